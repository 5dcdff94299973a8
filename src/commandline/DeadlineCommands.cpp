/*
 * Runs the deadlines verb. It reads a data folder and then option and value pairs, and asks
 * DeadlineList::due for the deadlines that fall from today's local date to the chosen number of
 * days ahead. It writes one tab-separated line per deadline on out and, when --ics is given,
 * writes the calendar file through DeadlineCalendar afterwards. The exit code is Anomalies when a
 * listed deadline is overdue or has no readable expiry date, and Failure, with one line on err,
 * when anything cannot be done.
 */
#include "commandline/DeadlineCommands.h"

#include "archive/ArchiveTexts.h"
#include "commandline/ToolCommands.h"
#include "deadlines/DeadlineCalendar.h"
#include "deadlines/DeadlineList.h"

#include <QDateTime>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace Tool {

namespace {

// How many days ahead unless asked, and the most that may be asked (ten
// years), as in the tools window's list of expiring badges.
constexpr int kDefaultDays = 30;
constexpr int kMaxDays = 3650;

// One line for a failure: the maintainers' account, or the user's sentence.
void fail(QTextStream &err, const ::Failure &failure)
{
    // The detail wins when there is one. The user's sentence is simplified, so any line breaks in
    // it become single spaces and it fits on one line.
    err << (failure.detail.isEmpty() ? failure.text.simplified() : failure.detail) << '\n';
}

} // namespace

int deadlines(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // The folder must be the first word; an option in its place is not understood rather than
    // taken as a folder name.
    if (arguments.isEmpty() || arguments[0].startsWith(u"--"_s))
        return NotUnderstood;
    const QString folder = arguments[0];
    int days = kDefaultDays;
    QString type;
    QString calendar;
    bool daysGiven = false;
    // Options follow the folder two words at a time. A trailing option with no value (an even word
    // count, e.g. "DIR --days") is not understood, and so is an option given twice, because
    // daysGiven, or the non-empty type or calendar, sends the repeat to the last branch.
    for (qsizetype i = 1; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size())
            return NotUnderstood;
        const QString &option = arguments[i];
        const QString &value = arguments[i + 1];
        if (option == u"--days"_s && !daysGiven) {
            bool ok = false;
            days = value.toInt(&ok);
            // The shape is right but the value is not, so this is a Failure rather than
            // NotUnderstood: "--days 4000" or "--days -1" ends here.
            if (!ok || days < 0 || days > kMaxDays) {
                err << u"--days %1: not a number of days from 0 to %2"_s.arg(value).arg(kMaxDays) << '\n';
                return Failure;
            }
            daysGiven = true;
        } else if (option == u"--type"_s && type.isEmpty()) {
            type = value;
        } else if (option == u"--ics"_s && calendar.isEmpty()) {
            calendar = value;
        } else {
            return NotUnderstood;
        }
    }
    if (!QFileInfo(folder).isDir()) {
        err << ArchiveTexts::fileReason(folder, u"not a folder"_s) << '\n';
        return Failure;
    }
    // The UTC moment is taken before the listing is made, and only the calendar file written after
    // it uses that moment; the listing itself counts days from the local date.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDate today = QDate::currentDate();
    const DeadlineListing listing = DeadlineList::due(folder, today, days, type);
    if (listing.failure) {
        fail(err, listing.failure);
        return Failure;
    }
    bool late = false;
    for (const Deadline &deadline : listing.deadlines) {
        // Once out fails, listing stops, and late reflects only the lines written.
        if (out.status() != QTextStream::Ok)
            break;
        out << deadline.employee << '\t' << escaped(deadline.name) << '\t' << escaped(deadline.type) << '\t'
            << escaped(deadline.expiryText) << '\t' << deadline.state << '\n';
        // A deadline whose expiry could not be read counts like an overdue one, so it alone makes
        // the exit code Anomalies.
        late = late || deadline.overdue() || !deadline.expiry;
    }
    // The calendar is written after the lines are listed. If it fails, the exit code is Failure
    // even though the listing already went to out.
    if (!calendar.isEmpty()) {
        const DeadlineCalendar::Outcome written = DeadlineCalendar::exportTo(folder, calendar, now, type);
        if (written.failure) {
            fail(err, written.failure);
            return Failure;
        }
    }
    return late ? Anomalies : Ok;
}

} // namespace Tool
