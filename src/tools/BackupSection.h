// The tools window's section of the backup: the installation's data saved
// into one zip file chosen by the user, and the installation made again
// from such a file, after a question whose default answer is No.
#pragma once

#include <QWidget>

class HintLine;
class QLabel;

class BackupSection : public QWidget
{
    Q_OBJECT

public:
    BackupSection(HintLine *hintLine, QWidget *parent);

    // The outcome of the last backup or restore, as the message said it.
    QLabel *lblEsito() const { return m_lblEsito; }

    void cmdCopiaClick();
    void cmdRipristinaClick();

Q_SIGNALS:
    // The installation's data are now those of a backup: whatever was read
    // from them before is stale.
    void restored();

private:
    // The outcome told in the section and in a message box.
    void tell(bool ok, const QString &text);

    HintLine *m_hintLine;
    QLabel *m_lblEsito = nullptr;
};
