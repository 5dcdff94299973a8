/*
 * Writes keys as the platform's native text and appends them to hints.
 */
#include "platform/KeyTexts.h"

using namespace Qt::StringLiterals;

namespace KeyTexts {

QString keyText(const QKeySequence &key)
{
    return key.toString(QKeySequence::NativeText);
}

QString withKey(const QString &hint, const QKeySequence &key)
{
    QString text = hint.trimmed();
    // Only a single full stop is dropped: "Salva." becomes "Salva (Ctrl+S)", while an ellipsis
    // stays.
    if (text.endsWith(u'.') && !text.endsWith(u"..."_s))
        text.chop(1);
    return u"%1 (%2)"_s.arg(text, keyText(key));
}

} // namespace KeyTexts
