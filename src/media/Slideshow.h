// The slideshow's walk through the archive as a rule: from its position
// (the number of the record whose photo was shown last, as text) and the
// number of records, what one step does.
#pragma once

#include <QStringView>
#include <QtGlobal>

struct SlideshowStep
{
    enum Kind
    {
        Show,         // show the photo of record `number`, which becomes the position
        Restart,      // after the last record: position "0", the photo stays one period more
        EmptyArchive, // "L'archivio non contiene nessuna scheda.", and the slideshow ends
        Stay,         // a position past the end: nothing happens
        BadPosition,  // the position holds no number: the archive error
    };
    Kind kind = Stay;
    qint64 number = 0;

    bool operator==(const SlideshowStep &) const = default;
};

namespace Slideshow {

// A blank position counts as "0": the first step shows record 1.
SlideshowStep step(QStringView position, qint64 count);

// The period between two steps, in milliseconds.
inline constexpr int kPeriod = 6000;

} // namespace Slideshow
