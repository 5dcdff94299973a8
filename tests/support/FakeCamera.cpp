/*
 * Test camera whose state sits behind one mutex, which the test thread and the capture thread
 * started by deliver both take. activate counts only real starts of a present, stopped camera.
 * unplug and deactivate both drop the latest frame.
 */
#include "FakeCamera.h"

#include <QMutexLocker>

#include <thread>

FakeCamera::FakeCamera(bool present, QObject *parent) : Camera(parent), m_present(present) {}

void FakeCamera::activate()
{
    const QMutexLocker lock(&m_mutex);
    if (!m_present || m_active)
        return;
    m_active = true;
    ++m_activations;
}

void FakeCamera::deactivate()
{
    const QMutexLocker lock(&m_mutex);
    m_active = false;
    m_latest = QImage();
}

bool FakeCamera::isActive() const
{
    const QMutexLocker lock(&m_mutex);
    return m_active;
}

QImage FakeCamera::latestFrame() const
{
    const QMutexLocker lock(&m_mutex);
    return m_active ? m_latest : QImage();
}

void FakeCamera::deliver(const QImage &frame)
{
    // The thread gets its own copy of the frame. join makes deliver return only after frameReady
    // has been emitted from the other thread, with the mutex still held.
    std::thread capture([this, frame] {
        const QMutexLocker lock(&m_mutex);
        if (!m_active)
            return;
        m_latest = frame;
        Q_EMIT frameReady();
    });
    capture.join();
}

void FakeCamera::unplug()
{
    const QMutexLocker lock(&m_mutex);
    m_present = false;
    m_active = false;
    m_latest = QImage();
}
