// The seam as the program uses it: Qt's message boxes and file dialogs,
// the modal loop of a dialog, the desktop's services, the system clock and
// the camera through Qt Multimedia.
#pragma once

#include "platform/Platform.h"

class QMessageBox;

class QtPlatform : public Platform
{
public:
    Answer message(QWidget *parent, MessageKind kind, const QString &text) override;
    QString openFileName(QWidget *parent, const FileDialogOptions &options) override;
    QString saveFileName(QWidget *parent, const FileDialogOptions &options) override;
    int execModal(QDialog *dialog) override;
    // Opens nothing for an empty text or a file that does not exist, and
    // says nothing when the desktop cannot open it.
    void shellOpen(const QString &command) override;
    QDate today() override;
    Camera *createCamera(QObject *parent) override;

    // The box a message of this kind shows, ready to run; the window title
    // names the kind ("Informazione", "Attenzione", "Errore" for both error
    // boxes, "Conferma"; the program's name for a plain message).
    static QMessageBox *createMessageBox(QWidget *parent, MessageKind kind, const QString &text);
};
