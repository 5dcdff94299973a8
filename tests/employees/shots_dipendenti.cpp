// Pictures of the employee records window for review: empty as it opens,
// with a record and its photo, and with a field being edited. Run under
// xvfb-run with the folder for the PNG files (scripts/screenshots does):
//   xvfb-run -s "-screen 0 1280x800x24" shots_dipendenti <folder>
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "employees/Dipendenti.h"
#include "employees/EmployeePhoto.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// Builds a record with every field filled. Only the name and the sex depend on n: 2 picks the
// second name with F, and any other value picks the first name with M; all other values, the tax
// code included, are the same in both records.
EmployeeRecord sample(int n)
{
    EmployeeRecord r;
    r[EmployeeField::Dipendente] = n == 2 ? u"Ferretti Giulia"_s : u"Rossi Mario"_s;
    r[EmployeeField::Sesso] = n == 2 ? u"F"_s : u"M"_s;
    r[EmployeeField::DataNasc] = u"14/06/1986"_s;
    r[EmployeeField::Cittadinanza] = u"Italiana"_s;
    r[EmployeeField::LuogoNasc] = u"Forlì (FC)"_s;
    r[EmployeeField::Indirizzo] = u"Via Giuseppe Garibaldi 21, scala B"_s;
    r[EmployeeField::Citta] = u"Cesena"_s;
    r[EmployeeField::Cap] = u"47521"_s;
    r[EmployeeField::Nazione] = u"Italia"_s;
    r[EmployeeField::CodFisc] = u"FRRGLI86H54D704K"_s;
    r[EmployeeField::Civile] = u"Coniugata"_s;
    r[EmployeeField::PartitaIva] = u"01234567890"_s;
    r[EmployeeField::Studio] = u"Laurea in ingegneria gestionale"_s;
    r[EmployeeField::Lingue] = u"Inglese, tedesco"_s;
    r[EmployeeField::Email] = u"giulia.ferretti@example.it"_s;
    r[EmployeeField::Tel] = u"0547 612345"_s;
    r[EmployeeField::Cel] = u"333 1234567"_s;
    r[EmployeeField::Qualifica] = u"Responsabile qualità"_s;
    r[EmployeeField::Reparto] = u"Produzione"_s;
    r[EmployeeField::DataRil] = u"01/01/2026"_s;
    r[EmployeeField::DataSca] = u"31/12/2028"_s;
    r[EmployeeField::Mansioni] =
        u"Controllo qualità dei lotti, audit dei fornitori, formazione del personale"_s;
    r[EmployeeField::Iban] = u"IT60X0542811101000000123456"_s;
    r[EmployeeField::DataAss] = u"15/03/2012"_s;
    r[EmployeeField::Retribuzione] = u"2.150,00 € lordi mensili"_s;
    r[EmployeeField::Note] = u"Corso sicurezza aggiornato al 2025; patente B"_s;
    return r;
}

// A portrait-shaped picture larger than the frame, so that the scaling shows.
QImage samplePhoto()
{
    // 614 by 788 is exactly twice each side of the 307 by 394 placeholder picture that the window
    // tests check.
    QImage image(614, 788, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A vertical gradient over the whole height, then filled shapes without outline; each shape
    // covers those drawn before it, and the first ellipse, from y 520 to 940, runs past the
    // 788-pixel bottom edge, so only its upper part shows.
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(0xB8, 0xD4, 0xEA));
    sky.setColorAt(1, QColor(0xE8, 0xEF, 0xF5));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2F, 0x4A, 0x66));
    p.drawEllipse(QRectF(97, 520, 420, 420));
    p.setBrush(QColor(0x5A, 0x3A, 0x22));
    p.drawRoundedRect(QRectF(182, 190, 250, 330), 120, 120);
    p.setBrush(QColor(0xE3, 0xB8, 0x96));
    p.drawRect(QRectF(272, 440, 70, 100));
    p.drawEllipse(QRectF(207, 240, 200, 250));
    return image;
}

// Waits 200 ms so queued paint and layout events are handled before grab() renders the window. It
// prints the written path on stdout, or the failing path on stderr and returns false.
bool shoot(QWidget &window, const QDir &out, const QString &name)
{
    QTest::qWait(200);
    const QString path = out.filePath(name);
    if (!window.grab().save(path)) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }
    QTextStream(stdout) << path << '\n';
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Fonts::install();
    // QApplication takes its own options out of argc and argv, so the count is checked after it is
    // built: only the output folder may remain.
    if (argc != 2) {
        QTextStream(stderr) << "usage: shots_dipendenti <folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates the folder and any missing parents; the result is not checked, so a folder that
    // cannot be made shows up as a failed save in shoot.
    out.mkpath(u"."_s);

    // The program directory is a temporary folder removed when main returns, so the pictures
    // depend on no archive already on disk.
    QTemporaryDir programDir;
    ProgramDir::setPath(programDir.path());
    {
        // The enclosing block destroys the archive file object before the window reads it. Records
        // are appended in order, so sample(2) becomes record 2 and the photo stored under number 2
        // is its photo.
        ArchiveFile archive(DataFiles::archive());
        if (!archive.open() || !archive.append(sample(1)) || !archive.append(sample(2)) || !archive.close()) {
            QTextStream(stderr) << archive.errorString() << '\n';
            return 1;
        }
        EmployeePhoto::storeRecordPhoto(2, samplePhoto());
    }

    frmDipendenti window;
    // Maximised as on a desktop, where a window manager would do it.
    window.setGeometry(window.screen()->availableGeometry());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        QTextStream(stderr) << "the window was never shown\n";
        return 1;
    }
    window.activateWindow();
    // ok gathers the results; each later call is written shoot(...) && ok, so every picture is
    // still taken after an earlier one has failed.
    bool ok = shoot(window, out, u"records-empty.png"_s);

    // Shows the last record, number 2, together with its photo.
    window.cmdUltimoClick();
    ok = shoot(window, out, u"records-loaded.png"_s) && ok;

    QLineEdit *reparto = window.field(EmployeeField::Reparto);
    reparto->setFocus();
    // end(false) puts the cursor after the text without selecting it; the mouse then goes onto
    // Save so its hint fills the information line in the same picture.
    reparto->end(false);
    QTest::mouseMove(window.findChild<QWidget *>(u"cmdSalva"_s), QPoint(10, 10));
    ok = shoot(window, out, u"records-editing.png"_s) && ok;
    // Exit status is 0 only when all three files were written.
    return ok ? 0 : 1;
}
