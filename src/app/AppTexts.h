// The fixed texts of the program's own windows (login, password change,
// launcher, help, information and splash): captions, prompts, command
// labels, tooltips and messages, one function per text, grouped by window.
#pragma once

#include <QString>

namespace AppTexts {

// The login window frmPassword.
namespace Login {
QString caption();
QString prompt(); // lblRigo05
QString changePasswordCommand();
QString okCommand();
QString exitCommand();
QString wrongPassword();
QString readError(); // the password store could not be read
} // namespace Login

// The password change window frmCambiaPassword.
namespace PasswordChange {
QString caption();
QString oldPasswordCaption();
QString newPasswordCaption();
QString confirmationCaption();
QString okCommand();
QString closeCommand();
QString wrongOldPassword();
QString notConfirmed();   // new password and confirmation differ
QString cannotBeStored(); // too long, or characters the store cannot keep
QString changed();
QString changeError(); // the password store could not be read or written
} // namespace PasswordChange

// The launcher frmAvvio.
namespace Launcher {
QString caption();
QString informationTip();
QString helpTip();
QString staffTip();
QString exportTip();
QString badgesTip();
QString websiteTip();
QString copyrightTip();
QString exitTip();
// The tools button: what a screen reader calls it, and its tooltip with
// the key that opens it too (toolsKey).
QString toolsName();
QString toolsTip();
QString toolsKey(); // a key sequence as QKeySequence reads it
// What the help icon shows: the topic and its paragraphs, separated by an
// empty line ("\r\n\r\n").
QString helpTitle();
QString helpText();
} // namespace Launcher

// The help window frmGuida.
namespace Help {
QString caption();
QString topicPlaceholder(); // lblTitolo before a topic is set
QString pdfLink();
QString closeCommand();
} // namespace Help

// The information window frmInfo.
namespace Information {
QString caption();
QString closeCommand();
QString emailLink();
// The subject and the first words of the e-mail its link starts.
QString emailSubject();
QString emailBody();
} // namespace Information

// The first-start window frmPrimoAvvio, which asks where the data are when
// nothing says so, and the start-up's messages about the data folder.
namespace FirstStart {
QString caption();
QString explanation();
// The folder a setting or the command line names cannot be used; detail
// names the folder or file and why ("path: reason").
QString problem(const QString &detail);
QString newArchiveCommand();
QString newArchiveHint(const QString &folder);
QString existingFolderCommand();
QString existingFolderHint();
QString exitCommand();
QString chooseFolderTitle();
// A folder chosen in the window cannot hold the data (detail as above).
QString refused(const QString &detail);
// The folder is ready, but the choice could not be kept for the next start.
QString notRemembered(const QString &reason);
} // namespace FirstStart

// The splash window frmSplash.
namespace Splash {
QString caption();
QString websiteLink();
QString closeCommand();
} // namespace Splash

} // namespace AppTexts
