#include "platform/CommandKeys.h"

#include "platform/AccessibleControls.h"
#include "platform/KeyTexts.h"
#include "platform/PictureButton.h"

#include <QAbstractButton>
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

QKeySequence keyOf(std::span<const Key> keys, QStringView name)
{
    for (const Key &key : keys) {
        if (name == QStringView(key.command))
            return key.key;
    }
    return {};
}

namespace {

void describe(QWidget *command, const QKeySequence &key, const QString &name, const QString &hint)
{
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
    for (const Key &key : keys) {
        const QString name = QString::fromUtf16(key.command);
        if (auto *picture = window->findChild<PictureButton *>(name)) {
            give(picture, key.key, picture->accessibleName(), picture->accessibleName());
        } else if (auto *button = window->findChild<QAbstractButton *>(name)) {
            const QString shown = button->accessibleName().isEmpty() ? QString(button->text()).remove(u'&')
                                                                     : button->accessibleName();
            give(button, key.key, shown, shown);
        }
    }
}

QShortcut *give(QWidget *area, const QKeySequence &key, const QString &hint)
{
    if (area->toolTip().isEmpty())
        area->setToolTip(KeyTexts::withKey(hint, key));
    AccessibleControls::setKey(area, key);
    auto *shortcut = new QShortcut(key, area);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

} // namespace CommandKeys
