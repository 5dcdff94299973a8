/*
 * Builds numbered work-log entries and encodes them, one fixed-size record after another, into the
 * bytes of a work-log file or into the file itself.
 */
#include "support/SampleWorkLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace SampleWorkLog {

WorkLogRecord numbered(int k)
{
    WorkLogRecord entry;
    // k % 28 + 1 keeps the day within 1..28, padded to two digits: k = 4 gives "05/03/2026", and k
    // = 28 wraps back to "01/03/2026".
    entry[WorkLogField::Data] = u"%1/03/2026"_s.arg(k % 28 + 1, 2, 10, QLatin1Char('0'));
    entry[WorkLogField::Attivita] = u"Manutenzione impianto %1"_s.arg(k);
    entry[WorkLogField::Luogo] = u"Cantiere di Forlì %1"_s.arg(k);
    entry[WorkLogField::Orario] = u"08:00 - 12:00"_s;
    entry[WorkLogField::TotOre] = u"4"_s;
    return entry;
}

QByteArray bytes(int count, const Maker &make)
{
    QByteArray all;
    // One record of WorkLogRecord::Size bytes per entry, reserved up front.
    all.reserve(qsizetype(count) * WorkLogRecord::Size);
    for (int k = 1; k <= count; ++k)
        all += WorkLogRecord::layout().encode(make(k).values);
    return all;
}

bool write(const QString &path, int count, const Maker &make)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    // The whole log is built in memory first; the result is true only when the open, a complete
    // write and the flush all succeed.
    const QByteArray all = bytes(count, make);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(all) == all.size() &&
           file.flush();
}

} // namespace SampleWorkLog
