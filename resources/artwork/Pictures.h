// The pictures vallora-artwork writes, one list a window family, each
// picture with its path under the images folder.
#pragma once

#include <QImage>
#include <QPainter>

#include <functional>
#include <vector>

namespace Art {

struct Picture
{
    const char *path;
    std::function<QImage()> draw;
};
using Pictures = std::vector<Picture>;

// Login, launcher, icons, help, information and splash windows, and the
// photo placeholder (app_art.cpp).
Pictures appPictures();
// Badge windows (badges_art.cpp).
Pictures badgesPictures();
// Employee records window (employees_art.cpp).
Pictures employeesPictures();
// Printing windows (reports_art.cpp).
Pictures reportsPictures();
// Employee search window (search_art.cpp).
Pictures searchPictures();
// Work-log window (worklog_art.cpp).
Pictures worklogPictures();
// Tools window, and the launcher's button that opens it (tools_art.cpp).
Pictures toolsPictures();

// The program's icon in the desktop's menus, the launcher's emblem: a PNG
// for each size of the icon theme below 256, named by its size (the
// 256-pixel one is the window icon, icons/vallora.png) (app_art.cpp).
Pictures desktopIcons();
// The same emblem drawn in a 256 × 256 box for the scalable icon (SVG).
void drawScalableIcon(QPainter &p);

} // namespace Art
