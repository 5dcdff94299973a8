#include "media/Slideshow.h"

#include "archive/Navigation.h"
#include "archive/TextRules.h"

namespace Slideshow {

SlideshowStep step(QStringView position, qint64 count)
{
    const auto p =
        TextRules::isBlank(position) ? std::optional<qint64>(0) : Navigation::parsePosition(position);
    if (!p || *p < 0)
        return {SlideshowStep::BadPosition, 0};
    if (count == 0)
        return {SlideshowStep::EmptyArchive, 0};
    if (*p < count)
        return {SlideshowStep::Show, *p + 1};
    if (*p == count)
        return {SlideshowStep::Restart, 0};
    return {SlideshowStep::Stay, 0};
}

} // namespace Slideshow
