#include "privacy/PrivacyTexts.h"

using namespace Qt::StringLiterals;

namespace PrivacyTexts {

QString erasedName(QDate day)
{
    return u"Scheda cancellata il %1"_s.arg(day.toString(u"dd/MM/yyyy"_s));
}

} // namespace PrivacyTexts
