/*
 * Turns a navigation command, the text of the position label and the archive's record count into a
 * NavigationStep, without touching the archive. The caller then reads the record it names or shows
 * its message.
 */
#include "archive/Navigation.h"

#include "archive/TextRules.h"

namespace Navigation {

std::optional<qint64> parsePosition(QStringView label)
{
    const QStringView text = TextRules::trimmedView(label);
    bool ok = false;
    // Base 10 after trimming, so a signed text such as "-3" also parses and is then judged by the
    // command.
    const qint64 number = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

NavigationStep step(NavigationCommand command, QStringView label, qint64 count)
{
    using K = NavigationStep::Kind;
    const QStringView trimmed = TextRules::trimmedView(label);
    switch (command) {
    case NavigationCommand::First:
        return count == 0 ? NavigationStep{K::EmptyArchive} : NavigationStep{K::Load, 1};
    case NavigationCommand::Last:
        return count == 0 ? NavigationStep{K::EmptyArchive} : NavigationStep{K::Load, count};
    case NavigationCommand::Next: {
        // For example, label "3" with 5 records loads record 4. Label "5" with 5 records stays,
        // and an empty label loads record 1.
        const auto p = trimmed.isEmpty() ? std::optional<qint64>(0) : parsePosition(trimmed);
        if (!p)
            return {K::BadPosition};
        if (count == 0)
            return {K::EmptyArchive, 0, true};
        if (*p < count)
            return {K::Load, *p + 1};
        return {K::Stay};
    }
    case NavigationCommand::Previous: {
        // "1" is checked before the count, so Previous at record 1 stays even on an empty archive.
        if (trimmed == u"1")
            return {K::Stay};
        if (count == 0)
            return {K::EmptyArchive};
        if (trimmed.isEmpty())
            return {K::Load, 1};
        const auto p = parsePosition(trimmed);
        if (!p)
            return {K::BadPosition};
        // Index p - 2 is record p - 1; a position before the first record
        // or past the last one fails when it is read.
        return {K::Load, *p - 1};
    }
    }
    // Reached only for a command outside the four enumerators.
    return {K::Stay};
}

} // namespace Navigation
