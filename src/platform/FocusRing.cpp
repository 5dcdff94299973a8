#include "platform/FocusRing.h"

#include "platform/Palette.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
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
        QWidget *parent = control->parentWidget();
        if (!ring())
            ring() = new FocusRing(parent);
        else if (ring()->parentWidget() != parent)
            ring()->setParent(parent);
        ring()->follow(control);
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
    return qobject_cast<const QAbstractButton *>(control) ||
           qobject_cast<const QAbstractItemView *>(control) || qobject_cast<const QComboBox *>(control) ||
           qobject_cast<const QAbstractSlider *>(control) || qobject_cast<const QTabBar *>(control);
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
        setGeometry(m_target->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin));
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(Palette::FocusRing, kWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
}
