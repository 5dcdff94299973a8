#include "platform/AccessibleControls.h"

#include "platform/LinkLabel.h"
#include "platform/PictureButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QHash>
#include <QItemSelectionModel>
#include <QPointer>
#include <QSet>
#include <QShortcutEvent>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

// Where a control made a button keeps the key of its press.
constexpr char kKeyProperty[] = "valloraCommandKey";

// A control that acts when clicked. Its name is the accessible name set on
// it, else the text it shows, else its tooltip.
class ClickableLabel : public QAccessibleWidget
{
public:
    using Click = std::function<void(QWidget *)>;

    ClickableLabel(QWidget *control, QAccessible::Role role, Click click)
        : QAccessibleWidget(control, role), m_click(std::move(click))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return name();
        // The tooltip already read as the name is not read again.
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty() &&
            widget()->toolTip() == name())
            return QString();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = role() == QAccessible::Link;
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction()) {
            QKeySequence key = AccessibleControls::key(widget());
            if (auto *picture = qobject_cast<PictureButton *>(widget()))
                key = picture->shortcut();
            else if (auto *button = qobject_cast<QAbstractButton *>(widget()))
                key = button->shortcut();
            else if (auto *link = qobject_cast<LinkLabel *>(widget()))
                key = link->key();
            if (!key.isEmpty())
                return {key.toString(QKeySequence::NativeText)};
        }
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // The click comes once the reader's call has been answered, as a
        // push button's does: a click that opens a modal window would
        // otherwise hold the reader until that window closes.
        QMetaObject::invokeMethod(
            widget(),
            [control = QPointer<QWidget>(widget()), click = m_click] {
                if (control && control->isEnabled())
                    click(control);
            },
            Qt::QueuedConnection);
    }

private:
    QString name() const
    {
        QString name = widget()->accessibleName();
        if (const auto *label = qobject_cast<const QLabel *>(widget()); label && name.isEmpty())
            name = label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget()); button && name.isEmpty())
            name = QString(button->text()).remove(u'&');
        if (name.isEmpty())
            name = widget()->toolTip();
        return name;
    }

    Click m_click;
};

// The controls made buttons by makeButton, with their clicks.
QHash<const QObject *, std::function<void()>> &madeButtons()
{
    static QHash<const QObject *, std::function<void()>> buttons;
    return buttons;
}

// Clicks a button on its key at once, each repeat of a held key too.
class ClickOnKey : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent *>(event)->isAmbiguous())
            return false;
        if (auto *button = qobject_cast<QAbstractButton *>(watched))
            button->click();
        return true;
    }
};

// A picture drawn as a sign of a font, which a reader passes over as it
// does the other pictures that only decorate.
class Decoration : public QAccessibleWidget
{
public:
    explicit Decoration(QWidget *picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QString text(QAccessible::Text) const override { return QString(); }
};

QSet<const QObject *> &decorations()
{
    static QSet<const QObject *> pictures;
    return pictures;
}

// Drops an interface made before the control was given its own, so that
// the next question gets the right one.
template <class Wanted> void forgetOther(QWidget *control)
{
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(control);
        made && !dynamic_cast<Wanted *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QAccessibleInterface *describe(const QString &className, QObject *object)
{
    if (decorations().contains(object))
        return new Decoration(static_cast<QWidget *>(object));
    if (const auto made = madeButtons().constFind(object); made != madeButtons().cend()) {
        return new ClickableLabel(static_cast<QWidget *>(object), QAccessible::PushButton,
                                  [click = *made](QWidget *) { click(); });
    }
    if (className == u"MaximisedWindow"_s) {
        // A top-level window of its own, which a reader announces as one.
        if (auto *window = qobject_cast<QWidget *>(object); window && window->isWindow())
            return new QAccessibleWidget(window, QAccessible::Window);
    }
    if (className == u"PictureButton"_s) {
        if (auto *button = qobject_cast<PictureButton *>(object))
            return new ClickableLabel(button, QAccessible::PushButton,
                                      [](QWidget *w) { static_cast<PictureButton *>(w)->click(); });
    } else if (className == u"LinkLabel"_s) {
        if (auto *link = qobject_cast<LinkLabel *>(object))
            return new ClickableLabel(link, QAccessible::Link,
                                      [](QWidget *w) { static_cast<LinkLabel *>(w)->click(); });
    }
    return nullptr;
}

} // namespace

namespace AccessibleControls {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    Q_UNUSED(installed);
}

void makeButton(QWidget *control, std::function<void()> click)
{
    install();
    madeButtons().insert(control, std::move(click));
    // A name set while a reader listens makes an interface at once.
    forgetOther<ClickableLabel>(control);
    QObject::connect(control, &QObject::destroyed, [control] { madeButtons().remove(control); });
}

void countEveryPress(QAbstractButton *button)
{
    static ClickOnKey *const clickOnKey = new ClickOnKey;
    makeButton(button, [button] { button->click(); });
    button->installEventFilter(clickOnKey);
}

void setKey(QWidget *control, const QKeySequence &key)
{
    control->setProperty(kKeyProperty, QVariant::fromValue(key));
}

QKeySequence key(const QWidget *control)
{
    return control->property(kKeyProperty).value<QKeySequence>();
}

void makeDecoration(QWidget *picture)
{
    install();
    decorations().insert(picture);
    forgetOther<Decoration>(picture);
    QObject::connect(picture, &QObject::destroyed, [picture] { decorations().remove(picture); });
}

void currentFollowsSelection(QAbstractItemView *view)
{
    QItemSelectionModel *selection = view->selectionModel();
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, view,
                     [selection](const QItemSelection &selected) {
                         if (selected.isEmpty())
                             return;
                         // A click or a key has made the line current
                         // already; a whole line selected keeps the column.
                         const QModelIndex picked = selected.indexes().first();
                         const QModelIndex current = selection->currentIndex();
                         if (picked.row() != current.row() || picked.parent() != current.parent())
                             selection->setCurrentIndex(picked, QItemSelectionModel::NoUpdate);
                     });
}

} // namespace AccessibleControls
