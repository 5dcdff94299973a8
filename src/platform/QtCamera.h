// The camera through Qt Multimedia: the system's default video input in a
// capture session whose video sink receives the frames. A camera that goes
// away while capturing stops the frames; a frame in a pixel format that
// cannot be converted to a picture gives no picture, and nothing else.
#pragma once

#include "platform/Camera.h"

#include <QMutex>
#include <QPointer>
#include <QVideoFrame>

class QCamera;
class QMediaCaptureSession;
class QVideoSink;

class QtCamera : public Camera
{
    Q_OBJECT

public:
    explicit QtCamera(QObject *parent = nullptr);
    ~QtCamera() override;

    void activate() override;
    void deactivate() override;
    bool isActive() const override;
    QImage latestFrame() const override;

private:
    // Runs on the thread that delivers the frame.
    void takeFrame(const QVideoFrame &frame);

    mutable QMutex m_mutex; // guards m_active and m_latest
    bool m_active = false;
    // Kept as delivered: converting it to a picture may need a graphics
    // context, which only the window's thread may make.
    QVideoFrame m_latest;
    QPointer<QCamera> m_camera;
    QPointer<QMediaCaptureSession> m_session;
    QPointer<QVideoSink> m_sink;
};
