// What the login and password-change windows share: the logo at the top,
// the masked password fields with their yellow focus rectangle and the
// captions, at the windows' fixed positions.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace PasswordFields {

inline constexpr int kWidth = 480; // client width of both windows
inline constexpr int kFieldLeft = 40;
inline constexpr int kFieldWidth = 400;
inline constexpr int kFieldHeight = 32;
inline constexpr int kButtonHeight = 32;

// A white window with the product picture at the top.
QLabel *addLogo(QWidget *window);
// Where a field's caption stands: above it, as wide as it.
inline QRect captionAt(int y)
{
    return QRect(kFieldLeft, y, kFieldWidth, 20);
}
// A masked field in Verdana 14 bold with its highlight effName behind it,
// named for a screen reader by its caption.
QLineEdit *addField(QWidget *window, const QString &name, const QString &effName, int y, QLabel *caption);

} // namespace PasswordFields
