#include "platform/ShellOpen.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ShellOpen {

namespace {

bool isBlank(QChar c)
{
    // Every code point up to 32 counts as blank: the space and all control characters, tab and
    // newline included.
    return c.unicode() <= 32;
}

QString unquoted(const QString &command)
{
    qsizetype begin = 0;
    qsizetype end = command.size();
    while (begin < end && isBlank(command.at(begin)))
        ++begin;
    while (end > begin && isBlank(command.at(end - 1)))
        --end;
    QString text = command.mid(begin, end - begin);
    // Only one pair is removed, and only when both ends are quotes: a text with a quote at one end
    // only stays as it is.
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    return text;
}

bool startsWithScheme(const QString &text)
{
    static const QString schemes[] = {u"mailto:"_s, u"http:"_s, u"https:"_s, u"ftp:"_s, u"file:"_s};
    for (const QString &scheme : schemes) {
        if (text.startsWith(scheme, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QUrl urlFor(const QString &command)
{
    const QString text = unquoted(command);
    if (text.isEmpty())
        return {};
    if (startsWithScheme(text))
        return QUrl(text, QUrl::TolerantMode);
    if (text.startsWith(u"www."_s, Qt::CaseInsensitive))
        return QUrl(u"http://"_s + text, QUrl::TolerantMode);
    // A relative path is made absolute against the current working directory.
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

} // namespace ShellOpen
