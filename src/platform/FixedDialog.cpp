#include "platform/FixedDialog.h"

#include "platform/FocusRing.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Asks the X window manager for a title bar without buttons and a window
// that can be moved but not resized, minimised, maximised or closed: Qt
// itself leaves the functions a window manager offers up to it, so the
// dialogs would otherwise get all three buttons. The property is the Motif
// one that window managers read for this (flags, functions, decorations,
// input mode, status).
void askForFixedFrame(QWidget *dialog)
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    static constexpr char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, sizeof name - 1, name), nullptr);
    if (!reply)
        return;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    constexpr std::uint32_t functionsGiven = 1, decorationsGiven = 2;
    constexpr std::uint32_t move = 4;
    constexpr std::uint32_t border = 2, title = 8;
    const std::uint32_t hints[5] = {functionsGiven | decorationsGiven, move, border | title, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(dialog->winId()), atom,
                        atom, 32, 5, hints);
    xcb_flush(connection);
}

} // namespace

FixedDialog::FixedDialog(QWidget *parent, const QString &objectName, const QString &caption, QSize size,
                         Placement placement)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_placement(placement)
{
    FocusRing::install();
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
    askForFixedFrame(this);
    QDialog::showEvent(event);
}
