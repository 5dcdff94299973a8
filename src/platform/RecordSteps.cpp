/*
 * Turns a navigation command into one move of the record cursor over the archive, starting from
 * the number in the position label. Each outcome is then handed to the window: a record to show,
 * an empty archive to tell, a stay, or a failure to report. wire() binds the window's four picture
 * commands to these steps.
 */
#include "platform/RecordSteps.h"

#include "archive/ProgramDir.h"
#include "archive/RecordCursor.h"
#include "platform/CommandKeys.h"
#include "platform/PictureButton.h"
#include "platform/Platform.h"

#include <QLabel>

#include <utility>

namespace RecordSteps {

void step(QWidget *window, QLabel *position, NavigationCommand command, const QString &emptyText,
          const Show &show)
{
    // The label's text is the cursor's only starting point: the window keeps no record number of
    // its own.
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
    // Stay covers a step past either end: no message, and nothing changes.
    case CursorOutcome::Stay:
        return;
    case CursorOutcome::Failed:
        Messages::error(window, outcome.failure.text);
        return;
    }
}

void wire(QWidget *window, QLabel *position, const QString &emptyText, const Show &show)
{
    static constexpr std::pair<const char16_t *, NavigationCommand> commands[] = {
        {u"cmdPrimo", NavigationCommand::First},
        {u"cmdIndietro", NavigationCommand::Previous},
        {u"cmdAvanti", NavigationCommand::Next},
        {u"cmdUltimo", NavigationCommand::Last},
    };
    for (const auto &[name, command] : commands) {
        // The window's table of keys names all four: a checked build has
        // stopped already at one missing.
        if (auto *picture = window->findChild<PictureButton *>(QString::fromUtf16(name)))
            CommandKeys::setClick(picture, [=] { step(window, position, command, emptyText, show); });
    }
}

} // namespace RecordSteps
