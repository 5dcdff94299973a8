// The four type faces the windows and printouts are drawn in. Verdana,
// Tahoma, Arial and Courier New are not on Linux: each name is mapped once,
// here, to the nearest face of the same kind that the system ships.
#pragma once

#include <QFont>
#include <QString>

namespace Fonts {

// Maps the four names for every font built anywhere in the program by its
// name (style sheets, report templates). Safe to call more than once.
void install();

// The face each name is drawn with.
QString familyFor(const QString &name);

QFont verdana(int pointSize, bool bold = false);
QFont tahoma(int pointSize, bool bold = false);
QFont arial(int pointSize, bool bold = false);
QFont courierNew(int pointSize, bool bold = false);

} // namespace Fonts
