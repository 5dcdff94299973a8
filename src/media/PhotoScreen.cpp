/*
 * Shows a single photo across a maximised dialog. The constructor builds the gradient background,
 * the centred panel and the photo view, and photoArea sizes both to the screen less kBorder.
 * showPhoto sets the picture, shrunk to fit that area, and FormShow resizes the panel and photo to
 * the current screen on each show the program asks for. Left clicks from all three widgets reach
 * eventFilter and close the dialog as accepted, and a screen reader can press the photo as a
 * button to do the same.
 */
#include "media/PhotoScreen.h"

#include "platform/AccessibleControls.h"
#include "platform/CentredPanel.h"
#include "platform/CommandKeys.h"
#include "platform/GradientBackground.h"
#include "platform/KeyTexts.h"
#include "platform/MaximisedWindow.h"
#include "platform/Palette.h"
#include "platform/PhotoView.h"
#include "platform/WindowParts.h"
#include "resources/Resources.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Subtracted from the screen's size to give the photo area: 60 pixels across and 90 down, so a
// 1920 by 1080 screen leaves 1860 by 990.
constexpr QSize kBorder(60, 90);
// The photo frames' own size, where no screen can be asked.
constexpr QSize kPlaceholderSize(288, 370);

// The photo as a screen reader sees it: a button, named by the window's
// caption, whose press closes the window as a click does.
class ClosingPhoto : public QAccessibleWidget
{
public:
    explicit ClosingPhoto(QWidget *photo) : QAccessibleWidget(photo, QAccessible::PushButton) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->window()->windowTitle().trimmed();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        // Reports the key set on the photo with AccessibleControls::setKey, as readable text; any
        // other action names no key.
        if (action == pressAction())
            return {KeyTexts::keyText(AccessibleControls::key(widget()))};
        return {};
    }
    void doAction(const QString &action) override
    {
        // The press closes the window only while the photo still sits in a PhotoScreen; otherwise
        // it does nothing.
        if (action == pressAction())
            if (auto *screen = qobject_cast<PhotoScreen *>(widget()->window()))
                screen->imgFotoClick();
    }
};

QAccessibleInterface *describePhoto(const QString &, QObject *object)
{
    auto *photo = qobject_cast<QWidget *>(object);
    // Only the photo named imgFoto inside a PhotoScreen gets this interface; returning null leaves
    // every other object to the other factories.
    if (photo && photo->objectName() == u"imgFoto"_s && qobject_cast<PhotoScreen *>(photo->window()))
        return new ClosingPhoto(photo);
    return nullptr;
}

QScreen *screenOf(const QWidget *window)
{
    // Falls back to the primary screen before the window is placed on one; callers still allow for
    // null, where no screen exists at all.
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

} // namespace

PhotoScreen::PhotoScreen(QWidget *parent, const QString &objectName, const QString &caption)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    Resources::init();
    // The factory is installed once per process, however many photo windows are made.
    static const bool described = [] {
        QAccessible::installFactory(describePhoto);
        return true;
    }();
    Q_UNUSED(described);
    setObjectName(objectName);
    setWindowTitle(caption);
    setSizeGripEnabled(false);
    auto *background = new GradientBackground(Palette::SteelBlue, Palette::White, this);
    background->setObjectName(u"bkgFoto"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(background);

    m_panContainer = new CentredPanel(photoArea(), background);
    m_panContainer->setObjectName(u"panContainer"_s);
    m_imgFoto = new PhotoView(m_panContainer);
    m_imgFoto->setObjectName(u"imgFoto"_s);
    // Sized from the screen at construction; FormShow sizes it again when shown, since the window
    // may then be on another screen.
    m_imgFoto->setGeometry(QRect(QPoint(0, 0), photoArea()));
    // A click anywhere closes the window: on the photo, on the panel beside
    // a smaller photo, and on the margin around the panel.
    m_background = background;
    m_background->installEventFilter(this);
    m_panContainer->installEventFilter(this);
    m_imgFoto->installEventFilter(this);
    // The key that leaves every work window closes this one too, as Escape
    // does; no tooltip over the photo tells it.
    AccessibleControls::setKey(m_imgFoto, CommandKeys::close());
    auto *closing = new QShortcut(CommandKeys::close(), m_imgFoto);
    closing->setContext(Qt::WindowShortcut);
    connect(closing, &QShortcut::activated, this, &PhotoScreen::imgFotoClick);

    QScreen *screen = screenOf(this);
    // With no screen at all the frame gets 348 by 460: the placeholder's 288 by 370 plus the
    // border.
    MaximisedFrame::prepare(this, screen ? screen->availableGeometry().size() : photoArea() + kBorder);
}

QSize PhotoScreen::photoArea() const
{
    QScreen *screen = screenOf(this);
    const QSize size = screen ? screen->size() : kPlaceholderSize + kBorder;
    // Kept at least 1 by 1, so a screen no bigger than the border still gives a positive size
    // instead of zero or a negative one.
    return (size - kBorder).expandedTo(QSize(1, 1));
}

QImage PhotoScreen::placeholder()
{
    Resources::init();
    return WindowParts::pictureOrSheet(u":/images/photo/placeholder.png"_s, kPlaceholderSize);
}

void PhotoScreen::showPhoto(const QImage &picture)
{
    if (picture.isNull()) {
        m_imgFoto->setPicture(placeholder());
        return;
    }
    // Scaled once here rather than at every paint: a camera's photo of
    // tens of megapixels would make each repaint slow.
    const QSize area = photoArea();
    // Only a picture too big in either dimension is shrunk, keeping its shape: 4000 by 3000 into
    // 1860 by 990 becomes 1320 by 990. Smaller pictures are not enlarged.
    if (picture.width() > area.width() || picture.height() > area.height())
        m_imgFoto->setPicture(picture.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        m_imgFoto->setPicture(picture);
}

void PhotoScreen::FormShow()
{
    const QSize area = photoArea();
    m_panContainer->setFixedSize(area);
    m_imgFoto->setGeometry(QRect(QPoint(0, 0), area));
    m_panContainer->recentre();
}

void PhotoScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, such as the window system restoring the window, skip FormShow; only shows
    // the program asks for resize and recentre.
    if (!event->spontaneous())
        FormShow();
}

bool PhotoScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release counts, and it is consumed so the widgets never see it; every
    // other event goes on to QDialog.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == m_imgFoto) {
            imgFotoClick();
            return true;
        }
        if (watched == m_panContainer || watched == m_background) {
            panContainerClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
