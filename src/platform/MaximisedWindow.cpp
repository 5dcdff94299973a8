#include "platform/MaximisedWindow.h"

#include "platform/CentredPanel.h"
#include "platform/FocusRing.h"
#include "platform/GradientBackground.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <tuple>

namespace {

// Hands the window's state to the display when the window is first shown,
// after it has been made there and before it appears.
class MaximiseWhenMade : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && window->windowHandle()) {
            window->windowHandle()->setWindowStates(window->windowState() & ~Qt::WindowActive);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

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
    // Asked for without making the window on the display now: a window made
    // there before it is first shown is listed, hidden, to screen readers,
    // and the lists and grids in it read as if they were on screen. The
    // state goes to the display when the window is made, at its showing.
    if (window->testAttribute(Qt::WA_WState_Created)) {
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
        return;
    }
    window->overrideWindowState(window->windowState() | Qt::WindowMaximized);
    window->installEventFilter(new MaximiseWhenMade(window));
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
