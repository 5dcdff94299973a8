// A picture kept at its own resolution and drawn scaled to fit the control,
// proportions kept and centred: the employee's photo and its placeholder.
#pragma once

#include <QImage>
#include <QWidget>

class PhotoView : public QWidget
{
    Q_OBJECT

public:
    explicit PhotoView(QWidget *parent = nullptr);

    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture);

Q_SIGNALS:
    // Any picture was put in, by this window or another.
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
