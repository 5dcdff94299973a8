#include "platform/Formats.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace Formats {

QString shortDate(const QDate &date)
{
    if (!date.isValid())
        return {};
    return date.toString(u"dd/MM/yyyy"_s);
}

QString decimal(double value, int decimals)
{
    QString text = QString::number(value, 'f', qMax(0, decimals));
    text.replace(u'.', u',');
    return text;
}

void apply()
{
    const QLocale system = QLocale::system();
    if (system.decimalPoint() == u","_s) {
        QLocale::setDefault(system);
        return;
    }
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

} // namespace Formats
