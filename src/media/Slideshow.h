// The slideshow's walk through the archive: the record cursor's Next from
// its position (the number of the record whose photo was shown last, as
// text), and after the last record back to the start.
#pragma once

#include <QString>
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
        Failed,       // the archive could not be read, or the position holds no record: `failure`
    };
    Kind kind = Stay;
    qint64 number = 0;
    QString failure = QString(); // what the user is told

    bool operator==(const SlideshowStep &) const = default;
};

namespace Slideshow {

// One step on the archive file at path.
SlideshowStep step(const QString &path, QStringView position);

// The period between two steps, in milliseconds.
inline constexpr int kPeriod = 6000;

} // namespace Slideshow
