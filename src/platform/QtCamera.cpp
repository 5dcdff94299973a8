#include "platform/QtCamera.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMutexLocker>
#include <QVideoFrame>
#include <QVideoSink>

QtCamera::QtCamera(QObject *parent) : Camera(parent) {}

QtCamera::~QtCamera()
{
    deactivate();
}

void QtCamera::activate()
{
    if (m_camera)
        return;
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        return;
    m_camera = new QCamera(device, this);
    m_session = new QMediaCaptureSession(this);
    m_sink = new QVideoSink(this);
    m_session->setCamera(m_camera);
    m_session->setVideoSink(m_sink);
    // The sink may announce frames on the thread that decoded them.
    connect(
        m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) { takeFrame(frame); },
        Qt::DirectConnection);
    // A camera unplugged or taken by another program stops the frames; the
    // window keeps the last one it showed.
    connect(m_camera, &QCamera::errorOccurred, this, [this](QCamera::Error error) {
        if (error != QCamera::NoError)
            deactivate();
    });
    {
        const QMutexLocker lock(&m_mutex);
        m_active = true;
    }
    m_camera->start();
}

void QtCamera::deactivate()
{
    {
        const QMutexLocker lock(&m_mutex);
        m_active = false;
        m_latest = QVideoFrame();
    }
    if (!m_camera)
        return;
    m_camera->stop();
    m_session->setVideoSink(nullptr);
    m_session->setCamera(nullptr);
    // Later: this may run inside one of the camera's own signals.
    m_sink->disconnect(this);
    m_camera->disconnect(this);
    m_sink->deleteLater();
    m_camera->deleteLater();
    m_session->deleteLater();
    m_sink = nullptr;
    m_camera = nullptr;
    m_session = nullptr;
}

bool QtCamera::isActive() const
{
    const QMutexLocker lock(&m_mutex);
    return m_active;
}

QImage QtCamera::latestFrame() const
{
    QVideoFrame frame;
    {
        const QMutexLocker lock(&m_mutex);
        if (!m_active)
            return {};
        frame = m_latest;
    }
    // A pixel format that cannot be converted gives a null picture.
    return frame.isValid() ? frame.toImage() : QImage();
}

void QtCamera::takeFrame(const QVideoFrame &frame)
{
    if (!frame.isValid())
        return;
    const QMutexLocker lock(&m_mutex);
    if (!m_active)
        return;
    m_latest = frame;
    // Under the lock, so that no frame is announced once deactivate() has
    // returned; the receivers only post an event.
    Q_EMIT frameReady();
}
