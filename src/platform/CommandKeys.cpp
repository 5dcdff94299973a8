/*
 * Supplies the program's shared command keys and wires each command a window adds: its key from
 * the window's table, its hint on the information line, its tooltip and accessible name, and a
 * click run through guarded(). Pictures take their shortcut through PictureButton and buttons
 * through QAbstractButton. Clickable labels take a ClickArea filter each and one shared window
 * shortcut. Table mistakes go to tableFault, which halts only when VALLORA_CHECKED_TABLES is
 * defined.
 */
#include "platform/CommandKeys.h"

#include "platform/AccessibleControls.h"
#include "platform/Guarded.h"
#include "platform/HintLine.h"
#include "platform/KeyTexts.h"
#include "platform/PictureButton.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPixmap>
#include <QRect>
#include <QShortcut>

namespace CommandKeys {

QKeySequence newRecord()
{
    return QKeySequence(Qt::CTRL | Qt::Key_N);
}

QKeySequence save()
{
    return QKeySequence(Qt::CTRL | Qt::Key_S);
}

QKeySequence find()
{
    return QKeySequence(Qt::CTRL | Qt::Key_F);
}

QKeySequence preview()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
}

QKeySequence print()
{
    return QKeySequence(Qt::CTRL | Qt::Key_P);
}

QKeySequence first()
{
    return QKeySequence(Qt::ALT | Qt::Key_Home);
}

QKeySequence previous()
{
    return QKeySequence(Qt::ALT | Qt::Key_Left);
}

QKeySequence next()
{
    return QKeySequence(Qt::ALT | Qt::Key_Right);
}

QKeySequence last()
{
    return QKeySequence(Qt::ALT | Qt::Key_End);
}

QKeySequence help()
{
    return QKeySequence(Qt::Key_F1);
}

QKeySequence close()
{
    return QKeySequence(Qt::CTRL | Qt::Key_W);
}

QKeySequence exitProgram()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Q);
}

namespace {

// A fault of the program's own tables: it stops a checked build, where the
// tests find it; the program as delivered goes on without the key.
void tableFault(const QString &what)
{
#ifdef VALLORA_CHECKED_TABLES
    // qFatal aborts with the message, so a checked run cannot pass over a bad table.
    qFatal("%s", qPrintable(what));
#else
    Q_UNUSED(what);
#endif
}

} // namespace

QKeySequence keyOf(std::span<const Key> keys, QStringView name)
{
    for (const Key &key : keys) {
        if (name == QStringView(key.command))
            return key.key;
    }
    // A name missing from the table falls through to the fault and an empty sequence, which leaves
    // the command without a key in a build that goes on.
    tableFault(QStringLiteral("no key for the command %1").arg(name));
    return {};
}

void check(const QWidget *root, std::span<const Key> keys)
{
    for (const Key &key : keys) {
        const QString name = QString::fromUtf16(key.command);
        // findChild searches all descendants by object name, so a command may sit inside a nested
        // panel of root.
        if (!root->findChild<QWidget *>(name))
            tableFault(QStringLiteral("the keys of %1 name %2, which it does not hold")
                           .arg(root->objectName(), name));
    }
}

namespace {

// A picture or label that takes clicks: a left click released on it runs
// the command, and a screen reader has it as a button that its press
// clicks.
class ClickArea : public QObject
{
public:
    // The target owns the filter, so the filter is deleted with the widget it watches and never
    // outlives it.
    ClickArea(QWidget *target, std::function<void()> click) : QObject(target), m_click(std::move(click))
    {
        target->installEventFilter(this);
        target->setCursor(Qt::PointingHandCursor);
        AccessibleControls::makeButton(target, [this] { guarded(m_click); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            auto *widget = static_cast<QWidget *>(watched);
            // Only a left release inside the widget counts, so dragging off it before letting go
            // cancels the click; a counted release is consumed.
            if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint())) {
                guarded(m_click);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_click;
};

void describe(QWidget *command, const QKeySequence &key, const QString &name, const QString &hint)
{
    // An accessible name or tooltip already set wins, so a window that sets its own before adding
    // the command keeps it.
    if (command->accessibleName().isEmpty())
        command->setAccessibleName(name);
    if (command->toolTip().isEmpty())
        command->setToolTip(KeyTexts::withKey(hint.isEmpty() ? name : hint, key));
}

} // namespace

void give(PictureButton *command, const QKeySequence &key, const QString &name, const QString &hint)
{
    describe(command, key, name, hint);
    command->setShortcut(key);
}

void give(QAbstractButton *command, const QKeySequence &key, const QString &name, const QString &hint)
{
    describe(command, key, name, hint);
    // A button's own shortcut: Qt's accessibility gives it as the key
    // binding, and the press shows on the button.
    command->setShortcut(key);
}

void give(QWidget *window, std::span<const Key> keys)
{
    check(window, keys);
    for (const Key &key : keys) {
        const QString name = QString::fromUtf16(key.command);
        // Picture buttons are tried first; a named widget that is neither kind of button gets no
        // key and no report.
        if (auto *picture = window->findChild<PictureButton *>(name)) {
            give(picture, key.key, picture->accessibleName(), picture->accessibleName());
        } else if (auto *button = window->findChild<QAbstractButton *>(name)) {
            // Without an accessible name the text stands in with its ampersands removed, so
            // "&Salva" is named and hinted "Salva".
            const QString shown = button->accessibleName().isEmpty() ? QString(button->text()).remove(u'&')
                                                                     : button->accessibleName();
            give(button, key.key, shown, shown);
        }
    }
}

PictureButton *addPicture(QWidget *parent, HintLine *hints, const QString &name, const QPixmap &picture,
                          const QRect &geometry, const QString &hint, const QKeySequence &key,
                          std::function<void()> click)
{
    auto *button = new PictureButton(picture, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    if (hints)
        hints->addCommand(button, hint);
    // The hint serves as both the accessible name and the tooltip text, since a picture shows no
    // text of its own.
    give(button, key, hint, hint);
    if (click)
        setClick(button, std::move(click));
    return button;
}

void setClick(PictureButton *command, std::function<void()> click)
{
    // The command is the connection's context, so the lambda is disconnected when the button is
    // destroyed.
    QObject::connect(command, &PictureButton::clicked, command,
                     [click = std::move(click)] { guarded(click); });
}

void addButton(QAbstractButton *button, HintLine *hints, const QString &name, const QString &hint,
               const QKeySequence &key, std::function<void()> click)
{
    // QKeySequence::mnemonic gives Alt with the letter after & in the text, or an empty sequence
    // when none is marked; a text "&Salva" with the key Ctrl+S is a fault.
    const QKeySequence marked = QKeySequence::mnemonic(button->text());
    if (!marked.isEmpty() && marked != key)
        tableFault(QStringLiteral("%1 marks %2 in its text, its key is %3")
                       .arg(button->objectName(), marked.toString(), key.toString()));
    if (hints)
        hints->addCommand(button, hint);
    give(button, key, name, hint);
    if (click)
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [click = std::move(click)] { guarded(click); });
}

void addArea(HintLine *hints, std::span<const Area> areas, const QKeySequence &key,
             std::function<void()> click)
{
    // With no areas there is no widget to own the shortcut, so nothing is added.
    if (areas.empty())
        return;
    for (const auto &[area, hint] : areas) {
        if (hints)
            hints->addCommand(area, hint);
        // Each area gets its own filter holding a copy of click; click is moved into the shortcut
        // only after the loop.
        new ClickArea(area, click);
        if (area->toolTip().isEmpty())
            area->setToolTip(KeyTexts::withKey(hint, key));
        AccessibleControls::setKey(area, key);
    }
    // The shortcut belongs to the first area, so it is destroyed with that area.
    auto *shortcut = new QShortcut(key, areas.front().first);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, shortcut,
                     [click = std::move(click)] { guarded(click); });
}

} // namespace CommandKeys
