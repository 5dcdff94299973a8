/*
 * Gives the full-size view its object name and caption; PhotoScreen does the rest.
 */
#include "media/Zoom.h"

#include "media/MediaTexts.h"

using namespace Qt::StringLiterals;

frmZoom::frmZoom(QWidget *parent) : PhotoScreen(parent, u"frmZoom"_s, MediaTexts::Zoom::caption()) {}
