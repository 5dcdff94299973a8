#include "platform/RecordSteps.h"

#include "archive/ProgramDir.h"
#include "archive/RecordCursor.h"
#include "platform/Platform.h"

#include <QLabel>

namespace RecordSteps {

void step(QWidget *window, QLabel *position, NavigationCommand command, const QString &emptyText,
          const std::function<void(const EmployeeRecord &record, qint64 number)> &show)
{
    const CursorOutcome outcome = RecordCursor::move(DataFiles::archive(), command, position->text());
    switch (outcome.kind) {
    case CursorOutcome::Record:
        show(outcome.record, outcome.number);
        return;
    case CursorOutcome::EmptyArchive:
        if (outcome.clearPosition)
            position->clear();
        Messages::information(window, emptyText);
        return;
    case CursorOutcome::Stay:
        return;
    case CursorOutcome::Failed:
        Messages::error(window, outcome.failure.text);
        return;
    }
}

} // namespace RecordSteps
