// What the two small windows of the employee sheet share, the preview
// window frmAnteprimaDipendenti and the print window frmStampaDipendenti:
// the frame with its two buttons, the window's own copy of the sheet, the
// photo copied when the window is shown, and the sequence that fills,
// prepares and hands the sheet over, then closes the window. They differ
// only in their texts, pictures and where the sheet goes.
#pragma once

#include "archive/EmployeeRecord.h"
#include "platform/FixedDialog.h"
#include "reports/ReportLayout.h"
#include "reports/ReportModel.h"

#include <QImage>

class QPushButton;
class QWidget;

class SheetWindow : public FixedDialog
{
    Q_OBJECT

public:
    // What the records window shows when it opens the window: the texts of
    // its fields and the picture of its photo control.
    void setRecordsWindow(const EmployeeRecord &fields, const QImage &photo);

    // The hidden pictures: imgLogo holds the copy of the photo made when
    // the window is shown, imgTemp the picture used when there is none.
    QImage printedPhoto() const { return m_printedPhoto; }
    QImage noPhotoPicture() const { return m_noPhotoPicture; }

    // The window's sheet, filled anew at every press of btnStampa.
    Report::Template &sheet() { return m_sheet; }

    // The warning shown when the sheet cannot be produced.
    QString failureText() const { return m_failureText; }

    // Show step: the photo is copied into imgLogo.
    void FormShow();
    // Fills and prepares the sheet, hands it over, then closes the window;
    // a failure anywhere shows the warning first.
    void btnStampaClick();
    // Closes the window; nothing is prepared or printed.
    void btnAnnullaClick();

protected:
    SheetWindow(QWidget *parent, const QString &objectName, const QString &caption, const QString &buttonText,
                const QString &failureText);

    // Where the prepared sheet goes. False, with a reason in error, when it
    // could not get there.
    virtual bool output(const Report::PreparedReport &sheet, QString *error) = 0;

    // The white panel that holds the window's explanatory pictures.
    QWidget *shpSfondo() const { return m_shpSfondo; }

    void showEvent(QShowEvent *event) override;

private:
    Report::Template m_sheet;
    QString m_failureText;
    EmployeeRecord m_fields;
    QImage m_photo;
    QImage m_printedPhoto;   // what the sheet prints: the photo, or the no-photo picture
    QImage m_noPhotoPicture; // hidden imgTemp: printed for a record without a photo
    bool m_running = false;
    QWidget *m_shpSfondo = nullptr;
};
