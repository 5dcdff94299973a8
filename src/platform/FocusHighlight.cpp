#include "platform/FocusHighlight.h"

#include "platform/Colors.h"

#include <QEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// How far the border fades from the yellow inside to white at the edge.
constexpr int fadeWidth = 4;

QColor blend(const QColor &from, const QColor &to, qreal amount)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * amount,
                            from.greenF() + (to.greenF() - from.greenF()) * amount,
                            from.blueF() + (to.blueF() - from.blueF()) * amount);
}

} // namespace

FocusHighlight::FocusHighlight(QWidget *field, const QRect &geometry)
    : QWidget(field->parentWidget()), m_field(field)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(geometry);
    stackUnder(field);
    setVisible(field->hasFocus());
    field->installEventFilter(this);
    connect(field, &QObject::destroyed, this, &QObject::deleteLater);
}

FocusHighlight *FocusHighlight::attach(QWidget *field, const QRect &geometry, const QString &objectName)
{
    if (!field || !field->parentWidget())
        return nullptr;
    auto *highlight = new FocusHighlight(field, geometry);
    highlight->setObjectName(objectName);
    return highlight;
}

FocusHighlight *FocusHighlight::attach(QWidget *field, int margin, const QString &objectName)
{
    if (!field)
        return nullptr;
    return attach(field, field->geometry().adjusted(-margin, -margin, margin, margin), objectName);
}

bool FocusHighlight::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field) {
        if (event->type() == QEvent::FocusIn)
            show();
        else if (event->type() == QEvent::FocusOut)
            hide();
    }
    return QWidget::eventFilter(watched, event);
}

void FocusHighlight::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Colors::Yellow);
    const int fade = qMin(fadeWidth, qMin(width(), height()) / 2);
    for (int ring = 0; ring < fade; ++ring) {
        // Ring 0 is the outer edge (white), the last ring is nearly yellow.
        painter.setPen(blend(Colors::White, Colors::Yellow, qreal(ring) / fade));
        painter.drawRect(rect().adjusted(ring, ring, -ring - 1, -ring - 1));
    }
}

void applyFocusStyleA(QWidget *field, const QColor &rest)
{
    if (!field)
        return;
    // Style sheet type names write namespaces with "--".
    const QString type = QString::fromLatin1(field->metaObject()->className()).replace(u"::"_s, u"--"_s);
    field->setStyleSheet(u"%1 { background-color: %2; border: 1px solid %3; }"
                         " %1:focus { background-color: %4; }"_s.arg(
                             type, rest.name(), Colors::SkyBlue.name(), Colors::Yellow.name()));
}
