// The camera through Qt Multimedia: the system's default video input in a
// capture session whose video sink receives the frames. A camera that goes
// away while capturing, or frames that cannot be converted to a picture,
// stop the frames and nothing else.
#pragma once

#include "platform/Camera.h"

#include <QMutex>
#include <QPointer>

class QCamera;
class QMediaCaptureSession;
class QVideoFrame;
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
    QImage m_latest;
    QPointer<QCamera> m_camera;
    QPointer<QMediaCaptureSession> m_session;
    QPointer<QVideoSink> m_sink;
};
