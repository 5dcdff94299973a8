// The pictures of the badge windows: the frame that stands for a missing
// company logo on the badge, and the picture of the company data dialog.
// vallora-artwork writes them under images/badges.

#include "ArtworkDrawing.h"
#include "Pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;
using namespace Art;

namespace {

QImage logoPlaceholder()
{
    return drawn(
        119, 118,
        [](QPainter &p) {
            const QRectF frame(6.5, 6.5, 106, 105);
            p.setBrush(QColor(0xF4, 0xF7, 0xFA));
            p.setPen(QPen(QColor(0xB3, 0xC3, 0xD2), 1.5, Qt::DashLine));
            p.drawRoundedRect(frame, 10, 10);
            p.setPen(Qt::NoPen);
            // A neutral mark: three overlapping shapes.
            const QPointF c(59.5, 48);
            p.setBrush(QColor(0xBF, 0xCD, 0xDA));
            p.drawEllipse(QPointF(c.x() - 10, c.y() + 2), 14, 14);
            p.setBrush(QColor(0xA6, 0xB8, 0xC9, 220));
            p.drawRoundedRect(QRectF(c.x() - 2, c.y() - 12, 24, 24), 4, 4);
            QPainterPath tri;
            tri.moveTo(c.x() - 4, c.y() - 22);
            tri.lineTo(c.x() + 8, c.y() - 2);
            tri.lineTo(c.x() - 16, c.y() - 2);
            tri.closeSubpath();
            p.fillPath(tri, QColor(0x90, 0xA5, 0xB9, 200));
            QFont f = font(17, QFont::Bold);
            f.setLetterSpacing(QFont::AbsoluteSpacing, 3);
            textCentred(p, 59.5 + 1.5, 88, u"LOGO"_s, f, QColor(0x8A, 0x9E, 0xB2));
        },
        Qt::white);
}

QImage companyPicture()
{
    return drawn(157, 174, [](QPainter &p) {
        launcherTile(p, QRectF(0, 0, 157, 174));

        // Office building.
        const QRectF tower(34, 22, 66, 108);
        softShadow(p, roundRect(tower, 3), QPointF(0, 3), 4, QColor(20, 50, 80, 60));
        p.fillPath(roundRect(tower, 3), diagonal(tower, QColor(0x5F, 0x93, 0xC2), kSteelDeep));
        const QRectF wing(96, 62, 34, 68);
        p.fillPath(roundRect(wing, 3), diagonal(wing, kSteelSoft, QColor(0x3E, 0x64, 0x86)));
        p.setBrush(QColor(255, 255, 255, 210));
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(tower.left() + 10 + c * 18, tower.top() + 10 + r * 14, 10, 8));
        p.setBrush(QColor(255, 255, 255, 160));
        for (int r = 0; r < 3; ++r)
            p.drawRect(QRectF(wing.left() + 8, wing.top() + 10 + r * 14, 18, 7));
        p.fillRect(QRectF(24, 129, 116, 3), QColor(0x9F, 0xB6, 0xCB));
        p.setBrush(Qt::NoBrush);

        // Company card in front.
        const QRectF card(14, 112, 98, 50);
        softShadow(p, roundRect(card, 6), QPointF(0, 3), 4, QColor(20, 50, 80, 80));
        p.fillPath(roundRect(card, 6), vertical(card, Qt::white, QColor(0xF1, 0xF5, 0xF9)));
        p.setPen(QPen(kLine, 1));
        p.drawPath(roundRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 6));
        p.setPen(Qt::NoPen);
        p.save();
        p.setClipPath(roundRect(card, 6));
        p.fillRect(QRectF(card.left(), card.top(), 6, card.height()), kAccent);
        p.restore();
        bar(p, QRectF(card.left() + 14, card.top() + 11, 58, 6), kInk);
        bar(p, QRectF(card.left() + 14, card.top() + 23, 72, 4), kLine);
        bar(p, QRectF(card.left() + 14, card.top() + 32, 50, 4), kLine);
    });
}

} // namespace

namespace Art {

Pictures badgesPictures()
{
    return {
        {"badges/logo_placeholder.png", logoPlaceholder},
        {"badges/datiente.png", companyPicture},
    };
}

} // namespace Art
