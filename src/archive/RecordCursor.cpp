/*
 * Opens the archive, counts its records, asks Navigation::step what to do, and carries that out.
 * Each failure is turned into a Failed CursorOutcome whose Failure is read from the archive's
 * state.
 */
#include "archive/RecordCursor.h"

#include "archive/ArchiveTexts.h"

using namespace Qt::StringLiterals;

namespace RecordCursor {

namespace {

CursorOutcome failed(const RecordFile &archive, qint64 count = 0)
{
    CursorOutcome outcome;
    outcome.kind = CursorOutcome::Failed;
    outcome.count = count;
    outcome.failure = Failure::onFile(archive);
    return outcome;
}

} // namespace

CursorOutcome move(const QString &path, NavigationCommand command, QStringView position)
{
    ArchiveFile archive(path);
    // A failed open gives a count of 0.
    if (!archive.open())
        return failed(archive);
    const qint64 count = archive.count();
    const NavigationStep step = Navigation::step(command, position, count);
    CursorOutcome outcome;
    outcome.count = count;
    switch (step.kind) {
    case NavigationStep::Load:
        // The record counts as read only once the archive is closed too.
        if (!archive.read(step.number, outcome.record)) {
            // The failure is taken before the archive is closed. The result of that close is
            // ignored, so the read's failure is what gets reported.
            CursorOutcome failure = failed(archive, count);
            archive.close();
            return failure;
        }
        outcome.kind = CursorOutcome::Record;
        outcome.number = step.number;
        break;
    case NavigationStep::EmptyArchive:
        outcome.kind = CursorOutcome::EmptyArchive;
        outcome.clearPosition = step.clearPosition;
        break;
    case NavigationStep::Stay:
        outcome.kind = CursorOutcome::Stay;
        break;
    case NavigationStep::BadPosition: {
        CursorOutcome failure = failed(archive, count);
        // The text from the file's state is replaced by the access error and a detail that names
        // the path and the position. The count is kept.
        failure.failure = {ArchiveTexts::accessError(),
                           u"%1: the position \"%2\" is no record number"_s.arg(path, position)};
        archive.close();
        return failure;
    }
    }
    // A close that fails after a good read turns the outcome into Failed, and the record read is
    // dropped.
    if (!archive.close())
        return failed(archive, count);
    return outcome;
}

} // namespace RecordCursor
