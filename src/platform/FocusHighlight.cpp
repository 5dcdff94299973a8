#include "platform/FocusHighlight.h"

#include "platform/Palette.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>

#include <functional>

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

// Follows whether a field is its window's focus field, and tells on each
// change. A window that merely loses the activation (a message box over it,
// another window, a context menu) keeps its focus field highlighted; the
// highlight moves only when the focus moves to another control of the
// same window or is taken away.
class FocusTracker : public QObject
{
    Q_OBJECT

public:
    FocusTracker(QWidget *field, std::function<void(bool)> onChange)
        : QObject(field), m_field(field), m_onChange(std::move(onChange))
    {
        field->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && now != m_field && now->window() == m_field->window())
                setFocused(false);
        });
    }

    void setOnChange(std::function<void(bool)> onChange)
    {
        m_onChange = std::move(onChange);
        m_onChange(m_focused);
    }

    void start() { setFocused(m_field->hasFocus(), true); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_field) {
            if (event->type() == QEvent::FocusIn) {
                setFocused(true);
            } else if (event->type() == QEvent::FocusOut) {
                const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
                if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                    setFocused(false);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void setFocused(bool focused, bool always = false)
    {
        if (focused == m_focused && !always)
            return;
        m_focused = focused;
        m_onChange(focused);
    }

    QWidget *m_field;
    std::function<void(bool)> m_onChange;
    bool m_focused = false;
};

const char *const styleATrackerName = "valloraFocusStyleA";

} // namespace

FocusHighlight::FocusHighlight(QWidget *field, const QRect &geometry)
    : QWidget(field->parentWidget()), m_field(field)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(geometry);
    stackUnder(field);
    hide();
    QPointer<FocusHighlight> self = this;
    auto *tracker = new FocusTracker(field, [self](bool focused) {
        if (self)
            self->setVisible(focused);
    });
    tracker->start();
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

void FocusHighlight::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Palette::Yellow);
    const int fade = qMin(fadeWidth, qMin(width(), height()) / 2);
    for (int ring = 0; ring < fade; ++ring) {
        // Ring 0 is the outer edge (white), the last ring is nearly yellow.
        painter.setPen(blend(Palette::White, Palette::Yellow, qreal(ring) / fade));
        painter.drawRect(rect().adjusted(ring, ring, -ring - 1, -ring - 1));
    }
}

void applyFocusStyleA(QWidget *field, const QColor &rest)
{
    if (!field)
        return;
    // Style sheet type names write namespaces with "--".
    const QString type = QString::fromLatin1(field->metaObject()->className()).replace(u"::"_s, u"--"_s);
    const QString look = u"%1 { background-color: %2; border: 1px solid %3; }"_s;
    const QString border = Palette::SkyBlue.name();
    const QString atRest = look.arg(type, rest.name(), border);
    const QString focused = look.arg(type, Palette::Yellow.name(), border);
    QPointer<QWidget> target = field;
    auto apply = [target, atRest, focused](bool hasFocus) {
        if (target)
            target->setStyleSheet(hasFocus ? focused : atRest);
    };
    // Applied again (another rest colour): the same tracker, the new look.
    auto *tracker =
        field->findChild<FocusTracker *>(QLatin1StringView(styleATrackerName), Qt::FindDirectChildrenOnly);
    if (tracker) {
        tracker->setOnChange(apply);
        return;
    }
    tracker = new FocusTracker(field, apply);
    tracker->setObjectName(QLatin1StringView(styleATrackerName));
    tracker->start();
}

#include "FocusHighlight.moc"
