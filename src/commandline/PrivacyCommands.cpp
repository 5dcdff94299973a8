/*
 * Dispatches the privacy verb to its export or erase form, each given the words after its own.
 * Erasure is a dry run unless --yes is the third word: without it, only PersonErasure::plan is
 * asked and describe lists what would go. With it, PersonErasure::erase runs with today's date and
 * describe lists what went. Every failure is told on err as one line, and the exit code is
 * Failure. A failed register update after an erasure is told, but the exit code stays Ok.
 */
#include "commandline/PrivacyCommands.h"

#include "commandline/ToolCommands.h"
#include "privacy/PersonErasure.h"

#include <QDate>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace Tool {

int privacy(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (arguments.isEmpty())
        return NotUnderstood;
    // The verb's own word is dropped, so each form sees only its arguments.
    const QStringList rest = arguments.mid(1);
    if (arguments[0] == u"export"_s)
        return privacyExport(rest, out, err);
    if (arguments[0] == u"erase"_s)
        return privacyErase(rest, out, err);
    return NotUnderstood;
}

namespace {

// What an erasure takes, or took, one line each.
void describe(const PersonErasure::Plan &plan, QTextStream &out)
{
    out << u"record %1: %2"_s.arg(plan.record).arg(plan.name) << '\n';
    // A plan with no other fields still erases the name, which this sentence says instead of an
    // empty list.
    out << u"  fields: %1"_s.arg(plan.fields.isEmpty() ? u"none but the name"_s : plan.fields.join(u", "_s))
        << '\n';
    if (plan.photo)
        out << u"  photo"_s << '\n';
    if (plan.workLog)
        out << u"  work log"_s << '\n';
    for (const QString &name : plan.attachments)
        out << u"  attached file: "_s << name << '\n';
    // Files also named by another record are kept and listed apart from the ones erased.
    for (const QString &name : plan.shared)
        out << u"  attached file kept, another record names it too: "_s << name << '\n';
    for (const QString &name : plan.missing)
        out << u"  attached file named but not there: "_s << name << '\n';
    if (plan.deadlines > 0)
        out << u"  deadlines: %1"_s.arg(plan.deadlines) << '\n';
    if (plan.spreadsheet)
        out << u"  the spreadsheet export (made again on request)"_s << '\n';
}

void fail(QTextStream &err, const ::Failure &failure)
{
    // The same one-line rule as the other verbs: the detail if any, else the user's sentence with
    // its line breaks collapsed to spaces.
    err << (failure.detail.isEmpty() ? failure.text.simplified() : failure.detail) << '\n';
}

} // namespace

int privacyErase(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // --yes counts only as the third word. "DIR N --yes" erases, while "DIR --yes N" or four words
    // are not understood.
    const bool yes = arguments.size() == 3 && arguments[2] == u"--yes"_s;
    if (arguments.size() != 2 && !yes)
        return NotUnderstood;
    const QString folder = arguments[0];
    bool ok = false;
    const qint64 number = arguments[1].toLongLong(&ok);
    // toLongLong fails on anything that is not a whole number, and zero or negative numbers are
    // refused too, e.g. "0" or "x".
    if (!ok || number < 1) {
        err << arguments[1] << u": not a record number"_s << '\n';
        return Failure;
    }
    if (!QFileInfo(folder).isDir()) {
        err << folder << u": not a folder"_s << '\n';
        return Failure;
    }
    // The dry run reads only the plan and returns Ok, so running it without --yes never changes
    // the installation.
    if (!yes) {
        const PersonErasure::Plan plan = PersonErasure::plan(folder, number);
        if (plan.failure) {
            fail(err, plan.failure);
            return Failure;
        }
        out << u"would erase "_s;
        describe(plan, out);
        out << u"nothing erased: add --yes to erase"_s << '\n';
        return Ok;
    }
    const PersonErasure::Outcome outcome = PersonErasure::erase(folder, number, QDate::currentDate());
    if (outcome.failure) {
        fail(err, outcome.failure);
        return Failure;
    }
    out << u"erased "_s;
    describe(outcome.done, out);
    out << u"earlier backups still hold the data"_s << '\n';
    // The data is already erased here, so a failed register update is told but does not change the
    // exit code.
    if (outcome.registerFailure)
        fail(err, outcome.registerFailure);
    return Ok;
}

} // namespace Tool
