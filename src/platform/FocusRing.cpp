#include "platform/FocusRing.h"

#include "platform/Palette.h"
#include "platform/PictureButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QPainter>
#include <QTabBar>

namespace {

constexpr int kMargin = 3; // between the control and the ring's outer edge
constexpr int kWidth = 2;

QPointer<FocusRing> &ring()
{
    static QPointer<FocusRing> theRing;
    return theRing;
}

} // namespace

// Shows the ring on a keyboard focus and follows its control while it
// moves, changes size or hides.
class FocusWatcher : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn: {
            auto *control = qobject_cast<QWidget *>(watched);
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (control && FocusRing::wantsRing(control) && reason != Qt::MouseFocusReason &&
                control->parentWidget())
                show(control);
            break;
        }
        case QEvent::FocusOut:
            if (ring() && watched == ring()->target())
                ring()->follow(nullptr);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (ring() && watched == ring()->target())
                ring()->place();
            break;
        case QEvent::Hide:
            if (ring() && watched == ring()->target())
                ring()->follow(nullptr);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static void show(QWidget *control)
    {
        QWidget *parent = host(control);
        if (!ring())
            ring() = new FocusRing(parent);
        else if (ring()->parentWidget() != parent)
            ring()->setParent(parent);
        ring()->follow(control);
    }

    // The ring stands outside its control: it goes into the nearest of the
    // control's containers where the whole of it can be seen, so that a
    // control as wide as its container keeps its ring on every side. It
    // stays inside a scrolled view, whose edges cut the control too.
    static QWidget *host(QWidget *control)
    {
        QWidget *parent = control->parentWidget();
        while (!parent->isWindow() && parent->parentWidget() &&
               !qobject_cast<QAbstractScrollArea *>(parent->parentWidget()) &&
               !parent->rect().contains(FocusRing::around(control, parent)))
            parent = parent->parentWidget();
        return parent;
    }
};

void FocusRing::install()
{
    static FocusWatcher *watcher = [] {
        auto *w = new FocusWatcher;
        qApp->installEventFilter(w);
        return w;
    }();
    Q_UNUSED(watcher);
}

FocusRing *FocusRing::current()
{
    return ring();
}

bool FocusRing::wantsRing(const QWidget *control)
{
    return qobject_cast<const QAbstractButton *>(control) || qobject_cast<const PictureButton *>(control) ||
           qobject_cast<const QAbstractItemView *>(control) || qobject_cast<const QComboBox *>(control) ||
           qobject_cast<const QAbstractSpinBox *>(control) ||
           qobject_cast<const QAbstractSlider *>(control) || qobject_cast<const QTabBar *>(control);
}

QRect FocusRing::around(const QWidget *control, const QWidget *container)
{
    return QRect(control->mapTo(container, QPoint(0, 0)), control->size())
        .adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

FocusRing::FocusRing(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // Seen, not read: the control it surrounds is what a reader announces.
    setAccessibleName(QString());
    hide();
}

void FocusRing::follow(QWidget *target)
{
    m_target = target;
    if (!target) {
        hide();
        return;
    }
    place();
    show();
    raise();
}

void FocusRing::place()
{
    if (m_target)
        setGeometry(around(m_target, parentWidget()));
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(Palette::FocusRing, kWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
}
