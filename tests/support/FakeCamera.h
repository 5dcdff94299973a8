// The camera's double: present or not, started and stopped like the real
// one, and delivering the frames a test hands it from a thread of its own,
// as a camera does. It can also go away while capturing, as an unplugged
// camera does.
#pragma once

#include "platform/Camera.h"

#include <QMutex>

class FakeCamera : public Camera
{
    Q_OBJECT

public:
    explicit FakeCamera(bool present, QObject *parent = nullptr);

    void activate() override;
    void deactivate() override;
    bool isActive() const override;
    QImage latestFrame() const override;

    // Delivers one frame from another thread and returns once it has been
    // announced; nothing while stopped.
    void deliver(const QImage &frame);
    // The camera is unplugged: it stops, and activating it does nothing.
    void unplug();

    int activations() const { return m_activations; }

private:
    mutable QMutex m_mutex;
    bool m_present;
    bool m_active = false;
    QImage m_latest;
    int m_activations = 0;
};
