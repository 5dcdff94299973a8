// The slideshow frmSlideshow_Dipendenti: the photos of the whole archive in
// record order, one each period of its timer, starting again after the
// last, until a click closes it. No name or number is shown. Its position
// lives only in the window, so every opening starts from record 1; nothing
// is handed in.
#pragma once

#include "media/PhotoScreen.h"

class PhotoView;
class PictureButton;
class QLabel;
class QTimer;

class frmSlideshow_Dipendenti : public PhotoScreen
{
    Q_OBJECT

public:
    explicit frmSlideshow_Dipendenti(QWidget *parent);

    QTimer *Timer() const { return m_timer; }
    QLabel *lblPosizione() const { return m_lblPosizione; }
    PhotoView *blankPhoto() const { return m_blankPhoto; }

    // Sizes the photo, shows the waiting placeholder and starts the timer.
    void FormShow() override;
    void TimerTimer();
    // One step through the archive.
    void cmdAvantiClick();

    // Closing stops the slideshow.
    void done(int result) override;

private:
    void showRecordPhoto(qint64 number);

    QTimer *m_timer;
    QLabel *m_lblPosizione;
    PhotoView *m_blankPhoto; // hidden imgBianco: shown for a record without a photo
    PictureButton *m_cmdAvanti;
    QLabel *m_lblNome;
    bool m_stepping = false;
};
