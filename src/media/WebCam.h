// The webcam window frmWebCam: the camera's live picture on the left, the
// frame captured from it on the right, saved to a JPEG file or put into the
// records window's photo. Per use: its opener sets the memory label and the
// target that receives the imported picture (without one, importing leaves
// the window open and imports nothing). The camera starts stopped and
// is always stopped when the window closes. Only a frame that came from the
// camera is captured and imported: without one the placeholders stay where
// they are and the records window keeps its photo.
//
// Frames arrive on the camera's thread, which only posts the news to the
// window's thread and goes on: the pictures are touched on the window's
// thread alone, and stopping the camera never waits on a frame that waits
// on the window.
#pragma once

#include "platform/FixedDialog.h"

#include <QImage>

#include <atomic>
#include <functional>

class Camera;
class PhotoView;
class QLabel;

class frmWebCam : public FixedDialog
{
    Q_OBJECT

public:
    // The memory label of the records window.
    static constexpr QStringView kMemoryRecords = u"euro_01";

    explicit frmWebCam(QWidget *parent);
    ~frmWebCam() override;

    using Target = std::function<void(const QImage &picture)>;
    void setTarget(Target target) { m_target = std::move(target); }
    void setMemory(const QString &memory);

    Camera *camCamera() const { return m_camera; }
    PhotoView *imgCamera() const { return m_imgCamera; }
    PhotoView *imgTarget() const { return m_imgTarget; }

    // The picture shown until the camera's first frame.
    static QImage cameraPlaceholder();

    void btnAccendiClick();
    void btnSpegniClick();
    void btnCatturaClick();
    void btnSalvaFotogrammaClick();
    void btnImportaFotoClick();
    void btnCloseClick();

    // Closing by any way stops the camera.
    void done(int result) override;

private:
    // On the camera's thread.
    void camCameraSampleBufferReady();
    // On the window's thread.
    void showLatestFrame();

    Target m_target;
    Camera *m_camera;
    PhotoView *m_imgCamera;
    PhotoView *m_imgTarget;
    PhotoView *m_blankPhoto; // hidden imgBianco: shown for a record without a photo
    QLabel *m_lblMemory;
    // Whether the live picture holds a frame of the camera, and the captured
    // picture a frame captured from it, rather than their placeholders.
    bool m_liveFrame = false;
    bool m_capturedFrame = false;
    std::atomic_bool m_framePosted{false};
};
