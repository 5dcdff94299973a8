// Everything that needs a person, a device or the desktop goes through this
// one seam: message boxes, file dialogs, modal showing of a per-use window,
// the desktop shell, the clock and the camera. The program uses the real Qt
// implementation; tests install a scripted double (tests/support).
#pragma once

#include "platform/FileFolders.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Camera;
class QDialog;
class QObject;
class QWidget;

enum class MessageKind
{
    Information,  // information icon, OK and Cancel
    Warning,      // warning icon, OK and Cancel
    Error,        // error icon, OK and Cancel
    ErrorOk,      // error icon and OK only
    Confirmation, // confirmation icon, Yes and No
    // The same with No as the default answer, for a question whose Yes
    // cannot be undone.
    ConfirmationDefaultNo,
    Plain, // the text and OK
};

enum class Answer
{
    Ok,
    Cancel,
    Yes,
    No
};

// A dialog starts in the folder last used for its kind of file (see
// FileFolders); a proposed name stands in that folder, a proposed path in
// its own.
struct FileDialogOptions
{
    explicit FileDialogOptions(FileKind fileKind) : kind(fileKind) {}

    FileKind kind;
    QString title;
    QStringList filters;         // "Immagini JPEG (*.jpg)", ...
    QString proposedName;        // file name or path proposed to the user
    QString defaultExtension;    // without the dot, added when the user types none
    bool overwritePrompt = true; // save dialogs only
    bool folders = false;        // open dialogs: a folder is chosen, not a file
};

class Platform
{
public:
    virtual ~Platform() = default;

    virtual Answer message(QWidget *parent, MessageKind kind, const QString &text) = 0;
    // The chosen path, or an empty string when the user cancelled.
    virtual QString openFileName(QWidget *parent, const FileDialogOptions &options) = 0;
    virtual QString saveFileName(QWidget *parent, const FileDialogOptions &options) = 0;
    // Shows a per-use window modally and returns its result when it closes.
    virtual int execModal(QDialog *dialog) = 0;
    // Hands a file path, web address or "mailto:" text to the desktop.
    virtual void shellOpen(const QString &command) = 0;
    virtual QDate today() = 0;
    // The computer's camera, stopped, owned by parent.
    virtual Camera *createCamera(QObject *parent) = 0;

    // The seam in use: the real one unless a test installed another.
    static Platform &instance();
    // Installs a double (not owned); nullptr goes back to the real seam.
    static void install(Platform *platform);
};

// Short forms for the windows.
namespace Messages {
inline Answer information(QWidget *parent, const QString &text)
{
    return Platform::instance().message(parent, MessageKind::Information, text);
}
inline Answer warning(QWidget *parent, const QString &text)
{
    return Platform::instance().message(parent, MessageKind::Warning, text);
}
inline Answer error(QWidget *parent, const QString &text)
{
    return Platform::instance().message(parent, MessageKind::Error, text);
}
inline Answer errorOk(QWidget *parent, const QString &text)
{
    return Platform::instance().message(parent, MessageKind::ErrorOk, text);
}
inline Answer confirm(QWidget *parent, const QString &text)
{
    return Platform::instance().message(parent, MessageKind::Confirmation, text);
}
inline Answer confirmDefaultNo(QWidget *parent, const QString &text)
{
    return Platform::instance().message(parent, MessageKind::ConfirmationDefaultNo, text);
}
inline Answer plain(QWidget *parent, const QString &text)
{
    return Platform::instance().message(parent, MessageKind::Plain, text);
}
} // namespace Messages

// The shell-open operation: the caller's enclosing double quotes are
// removed, a file path opens as a local file, web addresses and "mailto:"
// texts go to the desktop as they are. The result is not examined.
class TMisc
{
public:
    static void Open(const QString &sCommand) { Platform::instance().shellOpen(sCommand); }
};
