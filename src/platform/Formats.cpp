#include "platform/Formats.h"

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
    // A negative count is taken as zero; decimal(1234.5, 2) gives "1234.50" here, then "1234,50".
    QString text = QString::number(value, 'f', qMax(0, decimals));
    text.replace(u'.', u',');
    return text;
}

std::optional<double> parseDecimal(QStringView text)
{
    const auto blank = [](QChar c) { return c.unicode() <= 32; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;

    // Checked here, character by character: QString's own conversion would
    // take exponents, "inf" and "nan".
    QString plain;
    plain.reserve(end - begin);
    bool digits = false;
    bool comma = false;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            digits = true;
            plain.append(c);
        } else if (c == u',' && !comma) {
            comma = true;
            plain.append(u'.');
        } else if ((c == u'-' || c == u'+') && i == begin) {
            plain.append(c);
        } else {
            return std::nullopt;
        }
    }
    // A lone sign or comma, such as "-" or ",", has no digits and fails here.
    if (!digits)
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace Formats
