#include "platform/MaximisedWindow.h"

#include "platform/CentredPanel.h"
#include "platform/FocusRing.h"
#include "platform/GradientBackground.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <tuple>

namespace MaximisedFrame {

void prepare(QWidget *window, QSize content)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    QRect normal(QPoint(0, 0), content);
    if (area.isValid()) {
        // On a screen smaller than the content the top-left corner, with the
        // title bar, stays in view.
        normal.moveCenter(area.center());
        normal.moveTopLeft(QPoint(qMax(normal.left(), area.left()), qMax(normal.top(), area.top())));
    }
    window->setGeometry(normal);
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

std::pair<GradientBackground *, CentredPanel *> fill(QWidget *window, QSize panelSize, const QColor &top,
                                                     const QColor &bottom)
{
    auto *background = new GradientBackground(top, bottom, window);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(background);
    auto *panel = new CentredPanel(panelSize, background);
    prepare(window, panelSize);
    return {background, panel};
}

} // namespace MaximisedFrame

MaximisedWindow::MaximisedWindow(const QString &objectName, const QString &caption, QSize panelSize,
                                 const QColor &top, const QColor &bottom)
    : QWidget(nullptr, Qt::Window)
{
    FocusRing::install();
    setObjectName(objectName);
    setWindowTitle(caption);
    std::tie(m_background, m_panel) = MaximisedFrame::fill(this, panelSize, top, bottom);
}

MaximisedDialog::MaximisedDialog(QWidget *parent, const QString &objectName, const QString &caption,
                                 QSize panelSize, const QColor &top, const QColor &bottom)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    FocusRing::install();
    setObjectName(objectName);
    setWindowTitle(caption);
    setSizeGripEnabled(false);
    std::tie(m_background, m_panel) = MaximisedFrame::fill(this, panelSize, top, bottom);
}

void MaximisedDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
