// The computer's camera as the webcam window uses it: started and stopped,
// announcing each new frame from the thread that captured it, and copying
// the latest frame on request. The program uses QtCamera; tests a double
// that delivers frames of their choosing.
#pragma once

#include <QImage>
#include <QObject>

class Camera : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts capturing from the system's default video input. Nothing
    // happens, and nothing is said, when it is already capturing or there
    // is no camera.
    virtual void activate() = 0;
    // Stops capturing; nothing happens when it is stopped. Once it returns
    // no further frameReady() is emitted.
    virtual void deactivate() = 0;
    virtual bool isActive() const = 0;
    // A copy of the most recent frame, for the window's thread; a null
    // picture while stopped, before the first frame, or for a frame whose
    // pixel format cannot be converted.
    virtual QImage latestFrame() const = 0;

Q_SIGNALS:
    // A new frame is there, emitted on the capture thread: a receiver must
    // hand the work to its own thread and never wait there.
    void frameReady();
};
