/*
 * Helpers for filtered fields that touch no widget: trimming a field's text while keeping the
 * cursor in place, and judging each key typed in the partita IVA field.
 */
#include "platform/TypingFilters.h"

#include "archive/TextRules.h"

namespace TypingFilters {

Edited apply(TypingFilter filter, const QString &text, int cursor)
{
    // None and DigitsOnly leave the text and the cursor as they are.
    if (filter != TypingFilter::TrimUpper && filter != TypingFilter::Trim)
        return {text, cursor};
    qsizetype first = 0;
    while (first < text.size() && TextRules::isTrimmable(text.at(first).unicode()))
        ++first;
    QString result = TextRules::trimmed(text);
    if (filter == TypingFilter::TrimUpper)
        result = TextRules::toUpperAscii(result);
    // The cursor moves back by the leading blanks removed and is clamped to the new text: "  ab"
    // with the cursor at 4 gives "ab" at 2, and a cursor inside the leading blanks gives 0.
    const int moved = int(qBound<qsizetype>(0, cursor - first, result.size()));
    return {result, moved};
}

KeyVerdict partitaIvaKey(int key, const QString &text)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyVerdict::NextField;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return KeyVerdict::Pass;
    default:
        break;
    }
    // Only a key whose text is a single digit gets through.
    if (text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9')
        return KeyVerdict::Pass;
    return KeyVerdict::Swallow;
}

} // namespace TypingFilters
