#include "platform/FixedDialog.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

FixedDialog::FixedDialog(QWidget *parent, const QString &objectName, const QString &caption, QSize size,
                         Placement placement)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      m_placement(placement)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setFixedSize(size);
    setSizeGripEnabled(false);
}

void FixedDialog::showEvent(QShowEvent *event)
{
    // Buttons added after construction are covered too: none of them may
    // become the dialog's default and take over the Enter key.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    QWidget *owner = m_placement == Placement::OwnerCentre ? parentWidget() : nullptr;
    QRect area;
    if (owner && owner->isVisible()) {
        area = owner->window()->frameGeometry();
    } else {
        QScreen *screen = owner ? owner->screen() : (parentWidget() ? parentWidget()->screen() : nullptr);
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen)
            area = screen->availableGeometry();
    }
    if (area.isValid()) {
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}
