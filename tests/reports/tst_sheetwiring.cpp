// The employee sheet windows in the program: created at start-up in their
// place among the others, opened by the records window's preview and print
// commands, and handing over the sheet of the record the window shows.
#include "app/Startup.h"
#include "app/WindowRegistry.h"
#include "employees/Dipendenti.h"
#include "platform/Fonts.h"
#include "platform/PhotoView.h"
#include "reports/AnteprimaDipendenti.h"
#include "reports/StampaDipendenti.h"
#include "resources/Resources.h"
#include "support/FakeReportOutput.h"
#include "support/RecordsWindowControls.h"
#include "support/SamplePhotos.h"
#include "support/TempProgramDir.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Report;

namespace {

// The program's windows as start-up creates them, over a program directory
// of their own, with the platform and report output doubles.
struct Program
{
    // Builds every window through the same registration start-up uses, so the cases see the
    // windows, their order and their owners as the program does.
    Program()
    {
        // Closing or deleting windows here must not end the test process, since each case builds
        // and tears down its own Program.
        windows.setQuitsApplication(false);
        Startup::registerWindows(windows);
    }

    // Declared before windows: members are built in declaration order and destroyed in reverse, so
    // the directory and the doubles exist before any window is created and outlive every window.
    TempProgramDir dir;
    PrintingDoubles doubles;
    WindowRegistry windows;
};

} // namespace

class TestSheetWiring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void createdInOrder();
    void commandOpensWindow_data();
    void commandOpensWindow();
    void cancelledWindowHandsNothing();
};

// Runs once before all cases, so every window created later finds the program's resources
// registered and its fonts installed.
void TestSheetWiring::initTestCase()
{
    Resources::init();
    Fonts::install();
}

void TestSheetWiring::createdInOrder()
{
    Program program;
    WindowRegistry &windows = program.windows;
    // indexOf gives -1 for a missing name, which the check below rejects; that check also requires
    // the records window first, then preview, then print.
    const QStringList names = windows.windowNames();
    const qsizetype records = names.indexOf(u"frmDipendenti"_s);
    const qsizetype preview = names.indexOf(u"frmAnteprimaDipendenti"_s);
    const qsizetype print = names.indexOf(u"frmStampaDipendenti"_s);
    QVERIFY(records >= 0 && preview > records && print > preview);
    // Only the IBAN check, where it exists, comes between them.
    for (qsizetype i = preview + 1; i < print; ++i)
        QCOMPARE(names[i], u"frmIban"_s);
    // Neither sheet window is kept between uses; commandOpensWindow checks that each is deleted
    // once closed.
    QVERIFY(!windows.isPersistent(u"frmAnteprimaDipendenti"_s));
    QVERIFY(!windows.isPersistent(u"frmStampaDipendenti"_s));
}

void TestSheetWiring::commandOpensWindow_data()
{
    // One row per command: the button's object name, the object name of the dialog it must open
    // and that dialog's title, leading blank included.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::newRow("cmdAnteprima") << u"cmdAnteprima"_s << u"frmAnteprimaDipendenti"_s
                                  << u" Anteprima di stampa"_s;
    QTest::newRow("cmdStampa") << u"cmdStampa"_s << u"frmStampaDipendenti"_s << u" Stampa scheda"_s;
}

void TestSheetWiring::commandOpensWindow()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    Program program;
    FakePlatform &platform = program.doubles.platform;
    FakeReportOutput &output = program.doubles.output;
    frmDipendenti *records = program.windows.window<frmDipendenti>();
    QVERIFY(records);
    // The window must be shown and exposed before the simulated click can reach its button.
    records->show();
    QVERIFY(QTest::qWaitForWindowExposed(records));

    // An unsaved record as typed, and a photo.
    RecordsWindowControls::field(records, EmployeeField::Dipendente)->setText(u" Verdi Anna  "_s);
    RecordsWindowControls::field(records, EmployeeField::Citta)->setText(u"Cesena"_s);
    RecordsWindowControls::field(records, EmployeeField::CodFisc)->setText(u"VRDNNA90A41C573X"_s);
    RecordsWindowControls::field(records, EmployeeField::Qualifica)->setText(u"Impiegata"_s);
    // A flat 200 by 260 picture, so any pixel of the sheet's photo, such as (20, 20), must carry
    // its colour, and the size must arrive unchanged.
    const QImage photo = SamplePhotos::solid(QSize(200, 260), QColor(200, 40, 40));
    records->setPhoto(photo);

    QString opened;
    QString openedCaption;
    QWidget *owner = nullptr;
    // The double hands the next modal dialog to this function instead of running it: it records
    // the dialog's name, title and parent, presses btnStampa and returns the result that press
    // leaves, and the variables captured by reference carry these back.
    platform.queueModal([&](QDialog *dialog) {
        opened = dialog->objectName();
        openedCaption = dialog->windowTitle();
        owner = dialog->parentWidget();
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"btnStampa"_s), Qt::LeftButton);
        return dialog->result();
    });
    // The point (5, 5) lies inside the command widget found by the row's name.
    QTest::mouseClick(records->findChild<QWidget *>(command), Qt::LeftButton, {}, QPoint(5, 5));

    QCOMPARE(opened, window);
    QCOMPARE(openedCaption, caption);
    QCOMPARE(owner, records);
    QVERIFY(records->findChildren<SheetWindow *>().isEmpty()); // deleted once closed
    QVERIFY(platform.messages.isEmpty());

    // Preview must give exactly one previewed report and no printed one; print must give the
    // reverse.
    const bool preview = command == u"cmdAnteprima"_s;
    QCOMPARE(output.previewed.size(), preview ? 1 : 0);
    QCOMPARE(output.printed.size(), preview ? 0 : 1);
    const PreparedReport sheet = preview ? output.previewed.first().report : output.printed.first().report;
    const PreparedPage &page = sheet.pages.first();
    // The name typed as " Verdi Anna  " reaches the sheet trimmed.
    QCOMPARE(page.item(u"txtDipendente"_s)->lines, QStringList{u"Verdi Anna"_s});
    QCOMPARE(page.item(u"txtCitta"_s)->lines, QStringList{u"Cesena"_s});
    QCOMPARE(page.item(u"txtCodFisc"_s)->lines, QStringList{u"VRDNNA90A41C573X"_s});
    QCOMPARE(page.item(u"txtQualifica"_s)->lines, QStringList{u"Impiegata"_s});
    const PreparedItem *picture = page.item(u"imgLogo"_s);
    QVERIFY(picture && !picture->picture.isNull());
    QCOMPARE(picture->picture.pixelColor(20, 20), QColor(200, 40, 40));
    QCOMPARE(picture->picture.size(), photo.size());

    // The record shown is left as it was.
    QCOMPARE(RecordsWindowControls::field(records, EmployeeField::Dipendente)->text(), u" Verdi Anna  "_s);
    records->hide();
}

void TestSheetWiring::cancelledWindowHandsNothing()
{
    Program program;
    FakePlatform &platform = program.doubles.platform;
    FakeReportOutput &output = program.doubles.output;
    frmDipendenti *records = program.windows.window<frmDipendenti>();
    // One queued handler per command, each pressing btnAnnulla.
    for (int i = 0; i < 2; ++i) {
        platform.queueModal([&](QDialog *dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"btnAnnulla"_s), Qt::LeftButton);
            return dialog->result();
        });
    }
    // The click slots are called directly, so the window needs no showing.
    records->cmdAnteprimaClick();
    records->cmdStampaClick();
    // Both dialogs were opened, in this order, even though each was cancelled.
    QCOMPARE(platform.modalDriven, (QStringList{u"frmAnteprimaDipendenti"_s, u"frmStampaDipendenti"_s}));
    QVERIFY(output.previewed.isEmpty());
    QVERIFY(output.printed.isEmpty());
    QVERIFY(platform.messages.isEmpty());
}

QTEST_MAIN(TestSheetWiring)
#include "tst_sheetwiring.moc"
