// The colours the windows share (opaque RGB).
#pragma once

#include <QColor>

namespace Colors {

inline const QColor Beige{0xF5, 0xF5, 0xDC};     // rest colour of the mandatory fields
inline const QColor AliceBlue{0xF0, 0xF8, 0xFF}; // rest colour of the other fields
inline const QColor Yellow{0xFF, 0xFF, 0x00};    // field with the focus
inline const QColor SkyBlue{0x87, 0xCE, 0xEB};   // field border
inline const QColor Brown{0xA5, 0x2A, 0x2A};     // captions of the mandatory fields
inline const QColor White{0xFF, 0xFF, 0xFF};
inline const QColor SteelBlue{0x46, 0x82, 0xB4}; // left end of the bars under headings
inline const QColor DarkBlue{0x00, 0x00, 0x8B};  // link at rest
inline const QColor Orange{0xFF, 0xA5, 0x00};    // link while the mouse button is down on it

} // namespace Colors
