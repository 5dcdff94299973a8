#include "media/WebCam.h"

#include "archive/PictureFile.h"
#include "archive/SaveFile.h"
#include "media/MediaTexts.h"
#include "platform/Camera.h"
#include "platform/CommandKeys.h"
#include "platform/Guarded.h"
#include "platform/Palette.h"
#include "platform/PhotoView.h"
#include "platform/Platform.h"
#include "platform/WindowParts.h"
#include "resources/Resources.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace WindowParts;

namespace {

constexpr QSize kWindowSize(800, 420);
constexpr QSize kPicture(366, 274);

// Writes the picture in the format its file name's extension names: JPEG
// for ".jpg", any other format the picture codecs know by its extension.
// The folder is the user's, not the installation's: no lock is taken there.
bool writePicture(const QString &path, const QImage &picture)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    const QByteArray bytes =
        suffix.isEmpty() ? QByteArray() : PictureFile::encode(picture, suffix.constData());
    return !bytes.isEmpty() && SaveFile::writeOutput(path, bytes);
}

// A camera frame as the pictures keep it: 32 bits a pixel, whatever the
// camera delivered; null for a frame that cannot be shown.
QImage shownFrame(const QImage &frame)
{
    if (frame.isNull() || frame.format() == QImage::Format_Invalid)
        return {};
    return frame.convertToFormat(frame.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

} // namespace

frmWebCam::frmWebCam(QWidget *parent)
    : FixedDialog(parent, u"frmWebCam"_s, MediaTexts::WebCam::caption(), kWindowSize, Placement::OwnerCentre)
{
    Resources::init();
    addBackground(this, u"bkgWebCam"_s, Palette::WebCamTop, Palette::White);

    const auto addPhoto = [this](const QString &name, const QRect &geometry) {
        auto *view = new PhotoView(this);
        view->setObjectName(name);
        view->setGeometry(geometry);
        return view;
    };
    addSheet(this, u"shpCamera"_s, QRect(16, 16, kPicture.width() + 12, kPicture.height() + 12));
    m_imgCamera = addPhoto(u"imgCamera"_s, QRect(QPoint(22, 22), kPicture));
    m_imgCamera->setPicture(cameraPlaceholder());
    addSheet(this, u"shpTarget"_s, QRect(406, 16, kPicture.width() + 12, kPicture.height() + 12));
    m_imgTarget = addPhoto(u"imgTarget"_s, QRect(QPoint(412, 22), kPicture));
    m_imgTarget->setPicture(pictureOrSheet(u":/images/photo/placeholder.png"_s, kPicture));
    m_blankPhoto = addPhoto(u"imgBianco"_s, QRect(QPoint(22, 22), kPicture));
    m_blankPhoto->setPicture(cameraPlaceholder());
    m_blankPhoto->hide();
    m_lblMemory = new QLabel(this);
    m_lblMemory->setObjectName(u"lblMemory"_s);
    m_lblMemory->hide();

    struct Command
    {
        const char16_t *name;
        QString text;
        QRect geometry;
        void (frmWebCam::*click)();
    };
    const Command commands[] = {
        {u"btnAccendi", MediaTexts::WebCam::switchOn(), QRect(16, 318, 185, 30), &frmWebCam::btnAccendiClick},
        {u"btnSpegni", MediaTexts::WebCam::switchOff(), QRect(209, 318, 185, 30), &frmWebCam::btnSpegniClick},
        {u"btnCattura", MediaTexts::WebCam::capture(), QRect(406, 318, 185, 30), &frmWebCam::btnCatturaClick},
        {u"btnSalvaFotogramma", MediaTexts::WebCam::saveFrame(), QRect(599, 318, 185, 30),
         &frmWebCam::btnSalvaFotogrammaClick},
        {u"btnClose", MediaTexts::WebCam::close(), QRect(16, 374, 185, 30), &frmWebCam::btnCloseClick},
        {u"btnImportaFoto", MediaTexts::WebCam::importPhoto(), QRect(599, 374, 185, 30),
         &frmWebCam::btnImportaFotoClick},
    };
    for (const Command &command : commands) {
        QPushButton *button =
            addCommand(this, QString::fromUtf16(command.name), command.text, command.geometry);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this,
                [this, click = command.click] { guarded([&] { (this->*click)(); }); });
    }

    m_camera = Platform::instance().createCamera(this);
    m_camera->setObjectName(u"camCamera"_s);
    connect(m_camera, &Camera::frameReady, this, &frmWebCam::camCameraSampleBufferReady,
            Qt::DirectConnection);

    // Saving the photo on disk has the key it has in the records window.
    static const CommandKeys::Key keys[] = {
        {u"btnAccendi", QKeySequence(Qt::ALT | Qt::Key_A)},
        {u"btnSpegni", QKeySequence(Qt::ALT | Qt::Key_S)},
        {u"btnCattura", QKeySequence(Qt::ALT | Qt::Key_C)},
        {u"btnSalvaFotogramma", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {u"btnImportaFoto", QKeySequence(Qt::ALT | Qt::Key_I)},
        {u"btnClose", CommandKeys::close()},
    };
    CommandKeys::give(this, keys);
}

frmWebCam::~frmWebCam()
{
    // No frame may be announced to a window that is going.
    m_camera->deactivate();
}

QImage frmWebCam::cameraPlaceholder()
{
    QImage picture(kPicture, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fade(0, 0, 0, kPicture.height());
    fade.setColorAt(0, Palette::NoCameraTop);
    fade.setColorAt(1, Palette::NoCameraBottom);
    p.fillRect(picture.rect(), fade);
    // A camera: a body with its viewfinder bump and a lens.
    const QPointF centre(kPicture.width() / 2.0, kPicture.height() / 2.0);
    QPainterPath body;
    body.addRoundedRect(QRectF(centre.x() - 60, centre.y() - 34, 120, 76), 12, 12);
    body.addRoundedRect(QRectF(centre.x() - 24, centre.y() - 48, 48, 20), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::CameraBody);
    p.drawPath(body.simplified());
    p.setBrush(Palette::CameraLensRing);
    p.drawEllipse(centre + QPointF(0, 4), 27, 27);
    p.setBrush(Palette::CameraLens);
    p.drawEllipse(centre + QPointF(0, 4), 17, 17);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(centre + QPointF(-6, -2), 5, 5);
    return picture;
}

void frmWebCam::setMemory(const QString &memory)
{
    m_lblMemory->setText(memory);
}

void frmWebCam::btnAccendiClick()
{
    m_camera->activate();
}

void frmWebCam::btnSpegniClick()
{
    m_camera->deactivate();
}

void frmWebCam::camCameraSampleBufferReady()
{
    // Frames that come faster than the window draws them are not queued up:
    // one news at a time, and the window takes the latest frame.
    if (!m_framePosted.exchange(true))
        QMetaObject::invokeMethod(this, &frmWebCam::showLatestFrame, Qt::QueuedConnection);
}

void frmWebCam::showLatestFrame()
{
    m_framePosted = false;
    const QImage frame = shownFrame(m_camera->latestFrame());
    if (frame.isNull())
        return;
    m_imgCamera->setPicture(frame);
    m_liveFrame = true;
}

void frmWebCam::btnCatturaClick()
{
    // Before the first frame the live picture is the drawing of a camera,
    // no photo of anyone.
    if (!m_liveFrame)
        return;
    m_imgTarget->setPicture(m_imgCamera->picture());
    m_capturedFrame = true;
}

void frmWebCam::btnSalvaFotogrammaClick()
{
    FileDialogOptions options(FileKind::Pictures);
    options.title = MediaTexts::WebCam::dialogTitle();
    options.filters = {MediaTexts::WebCam::dialogFilter()};
    options.proposedName = MediaTexts::WebCam::proposedName();
    options.defaultExtension = u"jpg"_s;
    options.overwritePrompt = true;
    const QString path = Platform::instance().saveFileName(this, options);
    if (path.isEmpty())
        return;
    if (!writePicture(path, m_imgTarget->picture())) {
        m_imgTarget->setPicture(m_blankPhoto->picture());
        m_capturedFrame = false;
    }
}

void frmWebCam::btnImportaFotoClick()
{
    m_camera->deactivate();
    // Nothing to import into, or nothing captured: the window stays open.
    if (!m_target || !m_capturedFrame)
        return;
    m_target(m_imgTarget->picture());
    closeWindow(QDialog::Accepted);
}

void frmWebCam::btnCloseClick()
{
    closeWindow(QDialog::Rejected);
}

void frmWebCam::done(int result)
{
    m_camera->deactivate();
    FixedDialog::done(result);
}
