/*
 * Builds the parts the login and password-change windows share: a white background with the logo
 * centred at the top, and masked password fields, each with its focus highlight, tied to its
 * caption.
 */
#include "app/PasswordFields.h"

#include "platform/WindowParts.h"

#include "platform/Fonts.h"
#include "platform/Widgets.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace PasswordFields {

QLabel *addLogo(QWidget *window)
{
    window->setAutoFillBackground(true);
    window->setPalette(QPalette(Qt::white));
    // (480 - 420) / 2 = 30, so the 420-pixel logo stands 30 pixels in from each side of the
    // window.
    return WindowParts::addPicture(window, u"imgLogo"_s, u":/images/login/logo.png"_s,
                                   QRect((kWidth - 420) / 2, 16, 420, 110));
}

QLineEdit *addField(QWidget *window, const QString &name, const QString &effName, int y, QLabel *caption)
{
    auto *field = new QLineEdit(window);
    field->setObjectName(name);
    field->setEchoMode(QLineEdit::Password);
    field->setFont(Fonts::verdana(14, true));
    field->setGeometry(kFieldLeft, y, kFieldWidth, kFieldHeight);
    FocusHighlight::attach(field, 4, effName);
    // Pressing the caption's underlined letter moves the keyboard to this field.
    caption->setBuddy(field);
    return field;
}

} // namespace PasswordFields
