#include "media/Slideshow.h"

#include "archive/RecordCursor.h"

namespace Slideshow {

SlideshowStep step(const QString &path, QStringView position)
{
    const CursorOutcome outcome = RecordCursor::move(path, NavigationCommand::Next, position);
    switch (outcome.kind) {
    case CursorOutcome::Record:
        return {SlideshowStep::Show, outcome.number};
    case CursorOutcome::EmptyArchive:
        return {SlideshowStep::EmptyArchive};
    case CursorOutcome::Stay:
        // Next stays at the last record and past it; only at the last one
        // does the slideshow start again.
        if (Navigation::parsePosition(position) == outcome.count)
            return {SlideshowStep::Restart};
        return {SlideshowStep::Stay};
    case CursorOutcome::Failed:
        break;
    }
    return {SlideshowStep::Failed, 0, outcome.failure.text};
}

} // namespace Slideshow
