// What every drawing of vallora-artwork shares: the program's palette and
// the first steps of any picture (a transparent canvas, smooth painting,
// a vertical gradient).
#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRectF>

namespace Art {

// Steel blues of the windows' gradients, inks, pale backgrounds, the amber
// accent and the reds of the exit and delete buttons.
inline const QColor kSteel(0x46, 0x82, 0xB4);
inline const QColor kSteelMid(0x42, 0x7A, 0xA8);
inline const QColor kSteelSoft(0x5D, 0x85, 0xA6);
inline const QColor kSteelDeep(0x2F, 0x5F, 0x8A);
inline const QColor kFaceLight(0x62, 0x9A, 0xCB);
inline const QColor kNavy(0x1E, 0x3A, 0x57);
inline const QColor kInk(0x22, 0x3A, 0x52);
inline const QColor kMuted(0x5A, 0x74, 0x8C);
inline const QColor kPale(0xCD, 0xDF, 0xEE);
inline const QColor kMist(0xE0, 0xE9, 0xF1);
inline const QColor kCloud(0xF3, 0xF7, 0xFB);
inline const QColor kLine(0xB9, 0xCC, 0xDD);
inline const QColor kAccent(0xF2, 0x9E, 0x38);
inline const QColor kAccentDeep(0xD9, 0x7A, 0x1C);
inline const QColor kExit(0xD9, 0x5B, 0x3A);
inline const QColor kRedLight(0xE8, 0x76, 0x4F);
inline const QColor kExitDeep(0xB0, 0x41, 0x25);
inline const QColor kSheetGreen(0x2E, 0x7D, 0x52);

inline QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

inline QImage canvas(int w, int h, const QColor &fill = Qt::transparent)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// Antialiased shapes, text and scaled pictures; no outline until one is set.
inline void smooth(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setPen(Qt::NoPen);
}

inline QLinearGradient vertical(const QRectF &r, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

} // namespace Art
