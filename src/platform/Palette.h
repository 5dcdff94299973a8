// Every colour the windows, the printed sheets, lists and badges use, one
// name for one value (opaque RGB). Named colours keep their usual names and
// values; the program's own shades are named by what they paint.
#pragma once

#include <QColor>

namespace Palette {

// Named colours.
inline const QColor White{0xFF, 0xFF, 0xFF};
inline const QColor Black{0x00, 0x00, 0x00};
inline const QColor AliceBlue{0xF0, 0xF8, 0xFF}; // rest colour of the other fields
inline const QColor Beige{0xF5, 0xF5, 0xDC};     // rest colour of the mandatory fields
inline const QColor Brown{0xA5, 0x2A, 0x2A};     // captions of the mandatory fields
inline const QColor Crimson{0xDC, 0x14, 0x3C};   // warnings and titles in red
inline const QColor DarkBlue{0x00, 0x00, 0x8B};  // links at rest, the badge's bands
inline const QColor DarkCyan{0x00, 0x8B, 0x8B};
inline const QColor DarkSlateBlue{0x48, 0x3D, 0x8B};
inline const QColor DimGrey{0x69, 0x69, 0x69};
inline const QColor Green{0x00, 0x80, 0x00};
inline const QColor LightBlue{0xBF, 0xD8, 0xEF};
inline const QColor LightGrey{0xD3, 0xD3, 0xD3};
inline const QColor PaleGrey{0xF0, 0xF0, 0xF0}; // read-only fields, scroll bar tracks
inline const QColor Navy{0x00, 0x00, 0x80};
inline const QColor Orange{0xFF, 0xA5, 0x00}; // link while the mouse button is down on it
inline const QColor RoyalBlue{0x41, 0x69, 0xE1};
inline const QColor SkyBlue{0x87, 0xCE, 0xEB}; // field border
inline const QColor SlateGrey{0x70, 0x80, 0x90};
inline const QColor SteelBlue{0x46, 0x82, 0xB4}; // gradients and the bars under headings
inline const QColor Yellow{0xFF, 0xFF, 0x00};    // field with the focus

// The program's shades.
inline const QColor WorkWindowTop{0x42, 0x7A, 0xA8};  // records, work-log, export, sheet windows' gradient
inline const QColor WorkArea{0xC8, 0xD6, 0xE3};       // records' work area, export grid, badge outlines
inline const QColor PhotoFrame{0xE0, 0xE9, 0xF1};     // the records window's photo frame and strip
inline const QColor RecordsInfoBar{0x30, 0x30, 0xDD}; // the records window's information line
inline const QColor PanelBorder{0xCD, 0xDF, 0xEE};    // outline of the launcher's and tools' panels
inline const QColor LauncherTop{0x5D, 0x85, 0xA6};
inline const QColor WebCamTop{0x4F, 0x73, 0x97};
inline const QColor FocusRing{0xD9, 0x5F, 0x00}; // around the button or list with the keyboard focus
inline const QColor SearchFieldsTop{0x96, 0xBA, 0xD7};
inline const QColor CheckTitle{0x1E, 0x3A, 0x57};
inline const QColor SplashTop{0x10, 0x1E, 0x2E};
inline const QColor SplashBottom{0x2C, 0x48, 0x68};
inline const QColor BadgeFrameTop{132, 173, 208};
inline const QColor BadgeShadow{199, 199, 221};
inline const QColor BadgeCard{224, 235, 241};
inline const QColor CompanyHeaderBand{206, 219, 233};
inline const QColor BadgePrintTop{112, 158, 196};
inline const QColor BadgeMarginsTop{126, 169, 204};
inline const QColor BadgePrintBar{150, 184, 212};
inline const QColor GridAlternateRow{0xEA, 0xF0, 0xF6};
// Marks in the tools' lists, readable (4.5:1 and more) on white, on the
// alternate rows and on the import's coloured cells: a warning in red, and
// a date that cannot be read in a violet no eye takes for that red.
inline const QColor ListWarning{0xC0, 0x10, 0x2E};
inline const QColor ListUnreadable{0x6B, 0x3F, 0xA0};
inline const QColor ImportProblem{0xFF, 0xDA, 0xDA}; // a value the import cannot store, in its preview
inline const QColor ImportChange{0xFF, 0xF4, 0xC2};  // a value an update changes, in the import's preview
inline const QColor PreviewDesk{0x5F, 0x6B, 0x77};
inline const QColor PreviewPageShadow{0x26, 0x2E, 0x36};
inline const QColor PreviewBar{0xE6, 0xEE, 0xF5};
inline const QColor PreviewBarEdge{0xB9, 0xCC, 0xDD};
// The picture the webcam window shows without a camera.
inline const QColor NoCameraTop{0x3A, 0x44, 0x4F};
inline const QColor NoCameraBottom{0x1E, 0x24, 0x2B};
inline const QColor CameraBody{0x8A, 0x9B, 0xAD};
inline const QColor CameraLensRing{0x2B, 0x33, 0x3C};
inline const QColor CameraLens{0x5E, 0x86, 0xAE};
// The line lists' scroll bar: a grey thumb on a pale grey track.
inline const QColor ScrollThumb{0xC0, 0xC0, 0xC0};
inline const QColor ScrollThumbHovered{0xA0, 0xA0, 0xA0};
inline const QColor ScrollThumbPressed{0x78, 0x78, 0x78};

} // namespace Palette
