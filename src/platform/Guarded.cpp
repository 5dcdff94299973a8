/*
 * Turns an escaped exception into an error box showing its own text or a fixed one. show swallows
 * anything the box itself throws, so report and reportUnknown keep their noexcept.
 */
#include "platform/Guarded.h"

#include "platform/Platform.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace GeneralError {

namespace {

void show(const QString &text) noexcept
{
    try {
        Messages::error(nullptr, text);
    } catch (...) {
        // The report itself failed: nothing more can be said.
    }
}

} // namespace

QString textOf(const std::exception &error)
{
    const QString text = QString::fromUtf8(error.what());
    // An empty what() falls back to the fixed text.
    return text.isEmpty() ? unknownText() : text;
}

QString unknownText()
{
    return u"Si è verificato un errore imprevisto: l'operazione è stata interrotta."_s;
}

void report(const std::exception &error) noexcept
{
    try {
        show(textOf(error));
    } catch (...) {
    }
}

void reportUnknown() noexcept
{
    show(unknownText());
}

} // namespace GeneralError
