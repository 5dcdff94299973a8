// The frame of the windows that show one photo filling the screen, the
// full-size view and the slideshow: opened maximised over a vertical
// gradient from steel blue to white, with the centred panel panContainer
// and the photo imgFoto in it, both the screen's size less a border of 60
// pixels across and 90 down. A click anywhere on the window closes it. A photo
// larger than that area is shown fitted to it, never refused.
#pragma once

#include <QDialog>
#include <QImage>

class CentredPanel;
class PhotoView;

class PhotoScreen : public QDialog
{
    Q_OBJECT

public:
    PhotoScreen(QWidget *parent, const QString &objectName, const QString &caption);

    CentredPanel *panContainer() const { return m_panContainer; }
    PhotoView *imgFoto() const { return m_imgFoto; }

    // The area of the panel and the photo on the window's screen.
    QSize photoArea() const;
    // Shows the picture fitted to the area; a null picture shows the
    // placeholder.
    void showPhoto(const QImage &picture);
    // The picture shown where there is no photo to show.
    static QImage placeholder();

    // Show step: sizes the panel and the photo to the screen.
    virtual void FormShow();
    void imgFotoClick() { done(QDialog::Accepted); }
    void panContainerClick() { done(QDialog::Accepted); }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_background;
    CentredPanel *m_panContainer;
    PhotoView *m_imgFoto;
};
