// The employee records window frmDipendenti: one record of the archive at a
// time in 26 text fields, six hidden attachment labels and a photo, with
// navigation, new, save and duplicate, the photo commands, and the commands
// that open the other windows. The position label lblPosizione is the only
// pointer to the record shown: empty for a new record, else its number.
//
// The window is persistent: created once, shown from the launcher (every
// showing starts from an empty form) and hidden again by its exit command
// or its close button, when it emits closed(). The windows it opens are
// reached through the openers the program sets; a command whose opener is
// not set does nothing.
#pragma once

#include "archive/EmployeeRecord.h"
#include "platform/MaximisedWindow.h"

#include <QImage>
#include <QKeySequence>

#include <functional>
#include <optional>

class HintLine;
class PhotoView;
class PictureButton;
class QLabel;
class QLineEdit;
class QPushButton;

class frmDipendenti : public MaximisedWindow
{
    Q_OBJECT

public:
    frmDipendenti();

    // The per-use windows the commands open. Each is created, filled, run
    // modally and deleted by the opener; the records window has already
    // checked the command's preconditions.
    struct Openers
    {
        using Window = std::function<void(frmDipendenti &window)>;
        using Check = std::function<void(QWidget *parent, const QString &text)>;
        Window search;  // lblMemory = "dipendenti"; a pick calls showRecord()
        Window preview; // reads formRecord() and photo()
        Window print;
        Window slideshow;
        Window attachments; // lblMemory = "dipendenti"; its fields get attachmentTexts()
                            // and its Apply calls setAttachmentTexts()
        Window webcam;      // lblMemory = "euro_01"; its picture goes to setPhoto()
        Window workLog;     // reads employeeName() and recordNumber()
        std::function<void(QWidget *parent, const QImage &picture)> fullSize;
        Check codFisc;    // its txtCodFisc gets the text
        Check partitaIva; // its txtPartitaIva gets the text
        Check iban;       // its txtIban gets the text
        std::function<void(QWidget *parent, const QString &title, const QString &text)> help;
    };
    void setOpeners(Openers openers) { m_openers = std::move(openers); }
    Openers &openers() { return m_openers; }

    // What other windows read and write.
    // The number of the record shown; none for a new record.
    std::optional<qint64> recordNumber() const;
    // The name field as it reads.
    QString employeeName() const;
    // The record the form holds, as Save writes it.
    EmployeeRecord formRecord() const;
    // The picture imgFoto shows: the photo, or the placeholder.
    QImage photo() const;
    // A picture taken elsewhere (the webcam) becomes the photo shown.
    void setPhoto(const QImage &picture);
    // The trimmed texts of the attachment labels in the order the
    // attachments window takes them: File01, Desc01, File02, Desc02,
    // File03, Desc03.
    QStringList attachmentTexts() const;
    // What the attachments window applies, in that order; missing texts
    // empty their labels.
    void setAttachmentTexts(const QStringList &texts);

    // Shows record n, read from the archive by the caller: its values in
    // the form (each from its start), its number in the position label and
    // its photo or the placeholder.
    void showRecord(const EmployeeRecord &record, qint64 number);
    // Shows record n to be corrected: the cursor in that field and the
    // information line saying why the record was opened.
    void showRecordToCorrect(const EmployeeRecord &record, qint64 number, EmployeeField field,
                             const QString &why);

    // Empty form for a new record: fields, attachment labels and position
    // label emptied, placeholder photo, focus in txtDipendente.
    void resetToNewRecord();

    // Show step: runs each time the window is shown.
    void FormShow();

    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdSlideshowClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnCaricaFotoClick();
    void btnWebcamClick();
    void btnSalvaFotoClick();
    void btnCancFotoClick();
    void btnZoomFotoClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnIbanClick();
    void btnEmailClick();
    void btnLavoriClick();

Q_SIGNALS:
    // The window was left (exit command or close button): the launcher
    // comes back.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls, by the names the program gives them.
    QLineEdit *field(EmployeeField field) const;        // the 26 text fields
    QLabel *attachmentLabel(EmployeeField field) const; // File01 ... Desc03

    void buildFrame(QWidget *panel);
    void buildCommandBar(QWidget *panel);
    void buildPhoto(QWidget *panel);
    void buildFields(QWidget *panel);
    void buildSideButtons(QWidget *panel);
    void buildInformationLine(QWidget *panel);
    // A picture command of the window, its key from the window's table; the
    // arrows, added without a click, are wired by RecordSteps::wire.
    PictureButton *addCommand(QWidget *panel, const QString &name, const QRect &geometry,
                              void (frmDipendenti::*click)());
    // The mouse over this area empties the information line.
    void clearsHint(QWidget *area);
    // The mouse over this control leaves the information line as it is.
    void keepsHint(QWidget *control);

    void openWindow(const Openers::Window &opener);
    void fieldEdited(QLineEdit *field);
    void showPlaceholder();
    void showRecordPhoto();
    void archiveFailed(const QString &cause = QString());

    Openers m_openers;
    QList<QLineEdit *> m_fields;        // record order
    QList<QLabel *> m_attachmentLabels; // File01 ... Desc03
    QLabel *m_lblPosizione = nullptr;
    PhotoView *m_imgFoto = nullptr;
    PhotoView *m_blankPhoto = nullptr; // hidden imgBianco: the photo of a record without one
    QLabel *m_panInfo = nullptr;
    QPushButton *m_btnFocus = nullptr;
    HintLine *m_hintLine;
    // The record whose photo file exists but could not be read (damaged, or
    // too large for the memory left), while imgFoto shows the placeholder in
    // its place: Save leaves that file as it is. Any other picture put into
    // imgFoto ends this.
    std::optional<qint64> m_unreadPhoto;
};
