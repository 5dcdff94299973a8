/*
 * Works out one quick-find step without touching any widget: the box passes in the list's lines,
 * the row selected and the remembered text, then applies the returned selection and text itself.
 */
#include "platform/QuickFind.h"

#include "archive/TextRules.h"

namespace QuickFind {

Step step(const QStringList &lines, int selected, QStringView lastText, QStringView typed)
{
    Step result;
    if (lines.isEmpty())
        return result;
    result.applicable = true;
    const int count = int(lines.size());
    if (selected < 0 || selected >= count)
        selected = 0;
    result.selected = selected;
    result.lastText = TextRules::toLowerAscii(typed);
    const QStringView text = result.lastText;
    const auto holds = [&](int i) {
        return !text.isEmpty() && TextRules::containsCaseFolded(lines[i], text);
    };

    const bool sameText = text == lastText;
    const int start = sameText ? selected : 0;
    int current = start;
    bool found = !sameText && holds(start);
    while (!found) {
        current = (current + 1) % count;
        found = holds(current);
        if (current == start)
            break;
    }
    if (found)
        result.selected = current;
    return result;
}

} // namespace QuickFind
