// Reads arbitrary bytes as an installation's deadline file beside a small
// archive, as the list of deadlines due, an employee's deadlines and the
// calendar read it: never a crash, the list in its order, every deadline
// naming a record of the file, and a calendar that holds an event for
// every dated deadline.
//
// The first input byte chooses the days ahead (its value) and the second
// the employee asked for (its value, from 0); the rest is the file.
#include "FuzzCheck.h"
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "deadlines/DeadlineCalendar.h"
#include "deadlines/DeadlineList.h"
#include "deadlines/DeadlineRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cstdint>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Setting
{
    std::unique_ptr<QCoreApplication> application;
    std::unique_ptr<QTemporaryDir> dir;
};

Setting *setting;

const QDate kToday(2026, 12, 14);

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setting = new Setting;
    setting->application = std::make_unique<QCoreApplication>(*argc, *argv);
    const QString base = QDir(u"/dev/shm"_s).exists() ? u"/dev/shm"_s : QDir::tempPath();
    setting->dir = std::make_unique<QTemporaryDir>(base + u"/vallora-fuzz-XXXXXX"_s);
    check(setting->dir->isValid());
    // Three employees, the second with a badge that runs out soon.
    QByteArray archive;
    for (int n = 1; n <= 3; ++n) {
        EmployeeRecord record;
        record[EmployeeField::Dipendente] = u"Dipendente %1"_s.arg(n);
        if (n == 2)
            record[EmployeeField::DataSca] = u"20/12/2026"_s;
        archive += EmployeeRecord::layout().encode(record.values);
    }
    QFile file(DataFiles::archive(setting->dir->path()));
    check(file.open(QIODevice::WriteOnly) && file.write(archive) == archive.size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QString folder = setting->dir->path();
    {
        QFile file(DataFiles::deadlines(folder));
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(reinterpret_cast<const char *>(data + 2), qint64(size - 2)) == qint64(size - 2));
    }
    const qint64 records = qint64(size - 2) / kDeadlineLayout.recordSize();

    const DeadlineListing due = DeadlineList::due(folder, kToday, data[0]);
    check(!due.failure);
    for (std::size_t i = 0; i < due.deadlines.size(); ++i) {
        const Deadline &deadline = due.deadlines[i];
        check(deadline.record >= 0 && deadline.record <= records);
        check(!deadline.name.isEmpty() && !deadline.state.isEmpty());
        if (deadline.expiry)
            check(*deadline.expiry <= kToday.addDays(data[0]));
        // Dated ones first, by date; the undated after them.
        if (i > 0 && deadline.expiry)
            check(due.deadlines[i - 1].expiry && *due.deadlines[i - 1].expiry <= *deadline.expiry);
    }

    const DeadlineListing mine = DeadlineList::ofEmployee(folder, data[1], kToday);
    for (const Deadline &deadline : mine.deadlines)
        check(deadline.employee == data[1] && deadline.record >= 1 && deadline.record <= records);

    const DeadlineListing all = DeadlineList::inForce(folder, kToday);
    const QByteArray calendar =
        DeadlineCalendar::content(all, u"fuzz"_s, QDateTime(kToday, QTime(9, 0), QTimeZone::utc()));
    qsizetype dated = 0;
    for (const Deadline &deadline : all.deadlines)
        dated += deadline.expiry ? 1 : 0;
    check(calendar.count("BEGIN:VEVENT") == dated + qsizetype(all.ended.size()));
    return 0;
}
