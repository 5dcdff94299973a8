#include "platform/MaximisedWindow.h"

#include "platform/CentredPanel.h"
#include "platform/GradientBackground.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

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

} // namespace MaximisedFrame

MaximisedWindow::MaximisedWindow(const QString &objectName, const QString &caption, QSize panelSize,
                                 const QColor &top, const QColor &bottom)
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    m_background = new GradientBackground(top, bottom, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_background);
    m_panel = new CentredPanel(panelSize, m_background);
    MaximisedFrame::prepare(this, panelSize);
}
