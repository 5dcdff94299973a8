// The full-size view frmZoom: the photo the records window shows (its
// placeholder too), filling the screen until a click closes it. Per use: its
// opener hands it the picture before showing it.
#pragma once

#include "media/PhotoScreen.h"

class frmZoom : public PhotoScreen
{
    Q_OBJECT

public:
    explicit frmZoom(QWidget *parent);

    void setPicture(const QImage &picture) { showPhoto(picture); }
};
