// The badge window as the program opens it from the launcher: the cleared
// badge and the company data and logo read at each showing, the record
// arrows, the import, company data and logo commands, and the data stored
// on leaving; then the badge's print and preview windows.
#include "app/Startup.h"
#include "app/WindowRegistry.h"
#include "archive/ArchiveTexts.h"
#include "archive/ProgramDir.h"
#include "badges/BadgePrintWindows.h"
#include "badges/BadgeTexts.h"
#include "badges/DatiEnte.h"
#include "badges/Tessera.h"
#include "platform/Fonts.h"
#include "platform/PhotoView.h"
#include "reports/ReportLayout.h"
#include "resources/Resources.h"
#include "support/FakeReportOutput.h"
#include "support/SampleEmployees.h"
#include "support/SamplePhotos.h"
#include "support/TempProgramDir.h"

#include <QAccessible>
#include <QCursor>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The five employee labels in their order on the badge.
const QStringList kEmployeeLabels = {u"txtTesserato"_s, u"txtCarica"_s, u"txtNumTessera"_s, u"txtDataRil"_s,
                                     u"txtDataScade"_s};
// The four company labels in their order on the badge, matching the four company texts.
const QStringList kCompanyLabels = {u"titAssociazione"_s, u"titSottotitolo01"_s, u"titSottotitolo02"_s,
                                    u"titAnnotazioni"_s};
// What the five employee labels show on a cleared badge, in kEmployeeLabels order; both dates
// share one placeholder.
const QStringList kPlaceholders = {u"Cognome e nome"_s, u"Reparto"_s, u"Qualifica"_s, u"GG/MM/AAAA"_s,
                                   u"GG/MM/AAAA"_s};

// Each sample record has a padded name, so the badge must trim it: "  Dipendente 1 " shows as
// "Dipendente 1".
EmployeeRecord employee(int n)
{
    EmployeeRecord record = SampleEmployees::numbered(n);
    record[EmployeeField::Dipendente] = u"  Dipendente %1 "_s.arg(n);
    record[EmployeeField::Reparto] = u"Magazzino"_s;
    record[EmployeeField::Qualifica] = u"Operaio"_s;
    return record;
}

} // namespace

class TestTessera : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void showingStartsAfresh();
    void navigation_data();
    void navigation();
    void recordShown();
    void archiveErrorLeavesBadge();
    void importFillsBadge();
    void companyDataDialog_data();
    void companyDataDialog();
    void companyDialogGoesToTarget_data();
    void companyDialogGoesToTarget();
    void logoChosenAndBlanked();
    void leavingStoresCompanyDataAndLogo();
    void leavingFailsWhenCompanyDataCannotBeWritten();
    void hints();
    void longTextsFitTheirLabels_data();
    void longTextsFitTheirLabels();

    void printWindowReadsSettings_data();
    void printWindowReadsSettings();
    void printWindowTitlesTakeTheirText_data();
    void printWindowTitlesTakeTheirText();
    void marginButtons();
    void everyMarginPressCounts_data();
    void everyMarginPressCounts();
    void printLaysOutCard_data();
    void printLaysOutCard();
    void printFailures_data();
    void printFailures();
    void previewIgnoresSettings();

private:
    void openBadges();
    // The badge window is the one the registry opened; the test does not own it.
    frmTessera *badges() { return m_windows->window<frmTessera>(); }
    QString text(const QString &label) { return badges()->findChild<QLabel *>(label)->text(); }
    QStringList employeeTexts();
    bool showsPhotoPlaceholder();
    bool showsLogoPlaceholder();
    void click(const QString &name);
    // Archives are written with employee() generating every record.
    void writeArchive(int count) { QVERIFY(SampleArchive::write(DataFiles::archive(), count, employee)); }
    // A print window as the badge window opens it.
    std::unique_ptr<frmStampaTessera> printWindow();

    // Made fresh in init for each test and reset in cleanup in reverse order of creation: windows
    // first, then the doubles, then the folder.
    std::unique_ptr<TempProgramDir> m_dir;
    std::unique_ptr<PrintingDoubles> m_doubles;
    std::unique_ptr<WindowRegistry> m_windows;
};

void TestTessera::initTestCase()
{
    Resources::init();
    Fonts::install();
}

void TestTessera::init()
{
    // Each test gets its own temporary program folder, so the settings, archive and logo do not
    // carry over between tests.
    m_dir = std::make_unique<TempProgramDir>();
    m_doubles = std::make_unique<PrintingDoubles>();
    m_windows = std::make_unique<WindowRegistry>();
    // Closing the last window must not end the test application.
    m_windows->setQuitsApplication(false);
    Startup::registerWindows(*m_windows);
    // The pointer is parked far from where windows open, so no hover hint is set before a test
    // moves it.
    QCursor::setPos(QPoint(3000, 2000));
}

void TestTessera::cleanup()
{
    m_windows.reset();
    m_doubles.reset();
    m_dir.reset();
}

void TestTessera::openBadges()
{
    m_windows->openBadges();
    // Waits until the window is exposed, so the clicks and grabs that follow reach a laid-out
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(badges()));
}

QStringList TestTessera::employeeTexts()
{
    QStringList texts;
    for (const QString &label : kEmployeeLabels)
        texts.append(text(label));
    return texts;
}

bool TestTessera::showsPhotoPlaceholder()
{
    // The cleared photo is recognised by comparing it with the picture of the hidden imgBianco
    // view; the logo below uses imgBlank the same way.
    return badges()->imgFoto()->picture() == badges()->findChild<PhotoView *>(u"imgBianco"_s)->picture();
}

bool TestTessera::showsLogoPlaceholder()
{
    return badges()->imgLogo()->picture() == badges()->findChild<PhotoView *>(u"imgBlank"_s)->picture();
}

void TestTessera::click(const QString &name)
{
    QWidget *control = badges()->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    // Clicks 5 pixels in from the corner, which falls inside every control clicked here.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
}

std::unique_ptr<frmStampaTessera> TestTessera::printWindow()
{
    // The print window as the badge window builds it, handed a full badge.
    auto window = std::make_unique<frmStampaTessera>(nullptr);
    BadgeTemplate::Content content;
    // The four company texts come first, then the name, department, qualification and the two
    // dates.
    content.texts = {u"Rossi & Figli"_s, u"Via Emilia 12"_s, u"0547 123456"_s,
                     u"Note"_s,          u"Bianchi Luca"_s,  u"Magazzino"_s,
                     u"Operaio"_s,       u"01/01/2026"_s,    u"31/12/2028"_s};
    content.photo = SamplePhotos::portrait();
    // The logo is 119 × 118, the size the badge window stores logos at.
    content.logo = SamplePhotos::solid(QSize(119, 118), Qt::red);
    window->setBadge(content);
    window->show();
    return window;
}

// ---------------------------------------------------------------- badge window

void TestTessera::showingStartsAfresh()
{
    // The name is padded and Note is present but empty, while the address and contact keys are
    // missing. All three fall back to their placeholders, and the name is trimmed.
    m_dir->writeFile(u"Vallora.ini"_s, "[Azienda]\r\nDenominazione=  Rossi & Figli  \r\nNote=\r\n");
    writeArchive(2);
    openBadges();
    QCOMPARE(badges()->windowTitle(), u" Vallora - Stampa Tesserini"_s);
    QCOMPARE(text(u"titAssociazione"_s), u"Rossi & Figli"_s);
    QCOMPARE(text(u"titSottotitolo01"_s), u"Indirizzo"_s);
    QCOMPARE(text(u"titSottotitolo02"_s), u"Recapiti"_s);
    QCOMPARE(text(u"titAnnotazioni"_s), u"Note"_s);
    QCOMPARE(employeeTexts(), kPlaceholders);
    QCOMPARE(text(u"titDataRil"_s), u"Data rilascio:"_s);
    QCOMPARE(text(u"titDataScade"_s), u"Data scadenza:"_s);
    QVERIFY(showsPhotoPlaceholder());
    QVERIFY(showsLogoPlaceholder());
    QCOMPARE(badges()->panInfo()->text(), u"Pronto per stampare una nuova tessera..."_s);

    // A record shown, then the window left and opened again: cleared.
    click(u"cmdUltimo"_s);
    // Last on a two-record archive shows position 2.
    QCOMPARE(badges()->lblPosizione()->text(), u"2"_s);
    // close() returns true when leaving succeeds, which stores the company data and the logo.
    QVERIFY(badges()->close());
    openBadges();
    QCOMPARE(employeeTexts(), kPlaceholders);
    // Showing the window again clears the record position as well as the labels.
    QCOMPARE(badges()->lblPosizione()->text(), QString());
    // The placeholder logo was stored on leaving and is the logo now.
    const QImage stored(m_dir->filePath(u"Anagrafica/Logo.bmp"_s));
    QCOMPARE(stored.size(), QSize(119, 118));
    QCOMPARE(badges()->imgLogo()->picture(), stored);
}

void TestTessera::navigation_data()
{
    // A count of −1 writes no archive at all. From a cleared badge, both next and previous land on
    // record 1; previous on the first record and next on the last stay put. On an empty or missing
    // archive, every command gives one information message and no position.
    QTest::addColumn<int>("records"); // -1: no archive file
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("messages");
    const QString empty;
    QTest::newRow("next from cleared") << 3 << QStringList{u"cmdAvanti"_s} << u"1"_s << 0;
    QTest::newRow("previous from cleared") << 3 << QStringList{u"cmdIndietro"_s} << u"1"_s << 0;
    QTest::newRow("previous on the first")
        << 3 << QStringList{u"cmdAvanti"_s, u"cmdIndietro"_s} << u"1"_s << 0;
    QTest::newRow("next on the last") << 3 << QStringList{u"cmdUltimo"_s, u"cmdAvanti"_s} << u"3"_s << 0;
    QTest::newRow("last twice") << 3 << QStringList{u"cmdUltimo"_s, u"cmdUltimo"_s} << u"3"_s << 0;
    QTest::newRow("back from the last") << 3 << QStringList{u"cmdUltimo"_s, u"cmdIndietro"_s} << u"2"_s << 0;
    QTest::newRow("first on empty") << 0 << QStringList{u"cmdPrimo"_s} << empty << 1;
    QTest::newRow("next on empty") << 0 << QStringList{u"cmdAvanti"_s} << empty << 1;
    QTest::newRow("previous on empty") << 0 << QStringList{u"cmdIndietro"_s} << empty << 1;
    QTest::newRow("first, no archive") << -1 << QStringList{u"cmdPrimo"_s} << empty << 1;
}

void TestTessera::navigation()
{
    QFETCH(int, records);
    QFETCH(QStringList, commands);
    if (records >= 0)
        writeArchive(records);
    openBadges();
    // Commands run in order, each one a click on the named control.
    for (const QString &command : commands)
        click(command);
    QTEST(badges()->lblPosizione()->text(), "position");
    QFETCH(int, messages);
    QCOMPARE(m_doubles->platform.messages.size(), messages);
    // The empty-archive message leaves the badge cleared.
    if (messages) {
        QCOMPARE(m_doubles->platform.lastMessage().kind, MessageKind::Information);
        QCOMPARE(m_doubles->platform.lastMessage().text, u"L'archivio non contiene nessuna scheda."_s);
        QCOMPARE(employeeTexts(), kPlaceholders);
    }
    // The first navigation makes a missing archive.
    QVERIFY(QFileInfo::exists(DataFiles::archive()));
}

void TestTessera::recordShown()
{
    // Record 2 loses its department and release date, to show that empty fields give empty labels.
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2, [](int n) {
        EmployeeRecord record = employee(n);
        if (n == 2) {
            record[EmployeeField::Reparto] = QString();
            record[EmployeeField::DataRil] = QString();
        }
        return record;
    }));
    // Only record 1 gets a photo file.
    QVERIFY(SamplePhotos::write(DataFiles::photo(1), SamplePhotos::portrait(), "jpg"));
    openBadges();
    click(u"cmdPrimo"_s);
    QCOMPARE(employeeTexts(), (QStringList{u"Dipendente 1"_s, u"Magazzino"_s, u"Operaio"_s, u"01/01/2026"_s,
                                           u"31/12/2028"_s}));
    QVERIFY(!showsPhotoPlaceholder());
    click(u"cmdAvanti"_s);
    // Empty fields give empty labels; record 2 has no photo.
    QCOMPARE(employeeTexts(),
             (QStringList{u"Dipendente 2"_s, QString(), u"Operaio"_s, QString(), u"31/12/2028"_s}));
    QVERIFY(showsPhotoPlaceholder());
    // Cancelling the photo while the placeholder shows puts a blank white picture in its place,
    // which is not the placeholder.
    click(u"btnCancFoto"_s);
    QVERIFY(!showsPhotoPlaceholder());
    QVERIFY(SamplePhotos::looksLike(badges()->imgFoto()->picture(), Qt::white));
    // A new badge clears the labels and the position and brings back the placeholder photo.
    click(u"cmdNuovo"_s);
    QCOMPARE(employeeTexts(), kPlaceholders);
    QCOMPARE(badges()->lblPosizione()->text(), QString());
    QVERIFY(showsPhotoPlaceholder());
    QVERIFY(m_doubles->platform.messages.isEmpty());
}

void TestTessera::archiveErrorLeavesBadge()
{
    writeArchive(2);
    openBadges();
    click(u"cmdPrimo"_s);
    // The archive replaced by a folder of the same name: nothing can open it.
    QVERIFY(QFile::remove(DataFiles::archive()));
    QVERIFY(QDir(m_dir->path()).mkdir(u"Archivio_Dipendenti.pro"_s));
    // Both commands give the access error and leave the badge on record 1 with its name.
    for (const QString &command : {u"cmdAvanti"_s, u"cmdUltimo"_s}) {
        click(command);
        QCOMPARE(m_doubles->platform.lastMessage().kind, MessageKind::Error);
        QCOMPARE(m_doubles->platform.lastMessage().text, ArchiveTexts::accessError());
        QCOMPARE(badges()->lblPosizione()->text(), u"1"_s);
        QCOMPARE(text(u"txtTesserato"_s), u"Dipendente 1"_s);
    }
}

void TestTessera::importFillsBadge()
{
    // Record 3 has no dates at all; only record 2 gets a photo.
    QVERIFY(SampleArchive::write(DataFiles::archive(), 3, [](int n) {
        EmployeeRecord record = employee(n);
        if (n == 3) {
            record[EmployeeField::DataRil] = QString();
            record[EmployeeField::DataSca] = QString();
        }
        return record;
    }));
    QVERIFY(SamplePhotos::write(DataFiles::photo(2), SamplePhotos::portrait(), "jpg"));
    m_dir->writeFile(u"Vallora.ini"_s, "[Azienda]\r\nDenominazione=Rossi & Figli\r\n");
    openBadges();
    for (const int number : {2, 3}) {
        QString memory;
        QString caption;
        // The import dialog is driven by hand: its memory label and title are read, a name is
        // typed in lower case and searched, and the first result is clicked and then
        // double-clicked to pick it.
        m_doubles->platform.queueModal([&](QDialog *dialog) {
            memory = dialog->findChild<QLabel *>(u"lblMemory"_s)->text();
            caption = dialog->windowTitle();
            QTest::keyClicks(dialog->findChild<QLineEdit *>(u"txtDipendente"_s),
                             u"dipendente %1"_s.arg(number));
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"btnCerca"_s), Qt::LeftButton);
            auto *found = dialog->findChild<QListView *>(u"lstRecords"_s);
            const QPoint at = found->visualRect(found->model()->index(0, 0)).center();
            QTest::mouseClick(found->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(found->viewport(), Qt::LeftButton, {}, at);
            // The dialog's own result is returned as it stands after the double-click.
            return dialog->result();
        });
        click(u"cmdTrova"_s);
        QCOMPARE(m_doubles->platform.modalDriven.last(), u"frmImportaDipendenti"_s);
        // The badge window opens the import dialog with "tessera" in its memory label.
        QCOMPARE(memory, u"tessera"_s);
        QCOMPARE(caption, u" Importa dati dipendenti"_s);
        // The imported record's number becomes the position.
        QCOMPARE(badges()->lblPosizione()->text(), QString::number(number));
        QCOMPARE(text(u"txtCarica"_s), u"Magazzino"_s);
        QCOMPARE(text(u"txtNumTessera"_s), u"Operaio"_s);
        // Empty dates stay empty: the placeholder is not put back.
        QCOMPARE(text(u"txtDataRil"_s), number == 3 ? QString() : u"01/01/2026"_s);
        // Record 2 has a photo and record 3 has none, so only record 3 shows the placeholder.
        QCOMPARE(showsPhotoPlaceholder(), number == 3);
        // The company part is not touched.
        QCOMPARE(text(u"titAssociazione"_s), u"Rossi & Figli"_s);
    }
    QVERIFY(m_doubles->platform.messages.isEmpty());
}

void TestTessera::companyDataDialog_data()
{
    // Applying trims the name's padding; applying four empty fields gives four empty labels, not
    // placeholders; cancelling keeps what the badge showed before.
    QTest::addColumn<QStringList>("typed"); // what the four fields hold when a button is clicked
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("labels");
    const QStringList before = {u"Rossi & Figli"_s, u"Indirizzo"_s, u"Recapiti"_s, u"Note"_s};
    QTest::newRow("applied") << QStringList{u" Bianchi s.p.a. "_s, u"Via Roma 1"_s, u"051 111"_s,
                                            u"Valido 2026"_s}
                             << u"btnApplica"_s
                             << QStringList{u"Bianchi s.p.a."_s, u"Via Roma 1"_s, u"051 111"_s,
                                            u"Valido 2026"_s};
    QTest::newRow("all empty") << QStringList{QString(), QString(), QString(), QString()} << u"btnApplica"_s
                               << QStringList{QString(), QString(), QString(), QString()};
    QTest::newRow("cancelled") << QStringList{u"X"_s, u"Y"_s, QString(), QString()} << u"btnAnnulla"_s
                               << before;
}

void TestTessera::companyDataDialog()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, button);
    m_dir->writeFile(u"Vallora.ini"_s, "[Azienda]\r\nDenominazione=Rossi & Figli\r\n");
    openBadges();
    QStringList handed;
    QString memory;
    m_doubles->platform.queueModal([&](QDialog *dialog) {
        memory = dialog->findChild<QLabel *>(u"lblMemory"_s)->text();
        for (const QString &name :
             {u"txtAssociazione"_s, u"txtSottotitolo01"_s, u"txtSottotitolo02"_s, u"txtAnnotazioni"_s})
            handed.append(dialog->findChild<QLineEdit *>(name)->text());
        // QCOMPARE returns from the function it sits in, and this lambda must return an int, so
        // the check runs in its own void lambda called at once.
        [&] { QCOMPARE(dialog->focusWidget()->objectName(), u"txtAssociazione"_s); }();
        const QList<QLineEdit *> fields = {dialog->findChild<QLineEdit *>(u"txtAssociazione"_s),
                                           dialog->findChild<QLineEdit *>(u"txtSottotitolo01"_s),
                                           dialog->findChild<QLineEdit *>(u"txtSottotitolo02"_s),
                                           dialog->findChild<QLineEdit *>(u"txtAnnotazioni"_s)};
        // Fields are overwritten with setText rather than typed into, so earlier contents do not
        // mix in.
        for (qsizetype i = 0; i < fields.size(); ++i)
            fields[i]->setText(typed[i]);
        QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);
        return dialog->result();
    });
    // Clicking one of the company labels opens the company data dialog.
    click(u"titSottotitolo02"_s);
    QCOMPARE(m_doubles->platform.modalDriven.last(), u"frmDatiEnte"_s);
    QCOMPARE(memory, u"tessera"_s);
    // The dialog starts from what the labels show, placeholders included.
    QCOMPARE(handed, (QStringList{u"Rossi & Figli"_s, u"Indirizzo"_s, u"Recapiti"_s, u"Note"_s}));
    QStringList labels;
    for (const QString &label : kCompanyLabels)
        labels.append(text(label));
    QTEST(labels, "labels");
    // Nothing reaches the disk before the window is left.
    QCOMPARE(m_dir->readFile(u"Vallora.ini"_s), QByteArray("[Azienda]\r\nDenominazione=Rossi & Figli\r\n"));
}

void TestTessera::companyDialogGoesToTarget_data()
{
    // Rows set the memory label and whether a target is given; only the target decides where the
    // texts go.
    QTest::addColumn<QString>("memory");
    QTest::addColumn<bool>("target");
    QTest::newRow("badge window") << u"tessera"_s << true;
    QTest::newRow("badge window, no target") << u"tessera"_s << false;
    QTest::newRow("another memory") << u"dipendenti"_s << true;
    QTest::newRow("no memory") << QString() << true;
    QTest::newRow("no memory, no target") << QString() << false;
}

// "Applica e chiudi" hands the texts where the opener's target takes them,
// and nowhere without one; the memory label, which the badge window sets as
// well, does not decide. The dialog closes either way.
void TestTessera::companyDialogGoesToTarget()
{
    QFETCH(QString, memory);
    QFETCH(bool, target);
    frmDatiEnte dialog(nullptr);
    dialog.setMemory(memory);
    // The texts are set with padding and an empty third field, which is then filled below, also
    // with padding.
    dialog.setTexts({u" Rossi & Figli "_s, u"Via Emilia 12"_s, QString(), u"Note"_s});
    std::optional<CompanyData::Texts> handed;
    if (target)
        dialog.setTarget([&handed](const CompanyData::Texts &texts) { handed = texts; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChild<QLineEdit *>(u"txtSottotitolo02"_s)->setText(u" 0547 123456 "_s);
    QTest::mouseClick(dialog.findChild<QPushButton *>(u"btnApplica"_s), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Texts are handed over only when a target was set.
    QCOMPARE(handed.has_value(), target);
    // Both padded texts arrive trimmed.
    if (handed)
        QCOMPARE(*handed,
                 (CompanyData::Texts{u"Rossi & Figli"_s, u"Via Emilia 12"_s, u"0547 123456"_s, u"Note"_s}));
    // The memory label keeps what setMemory put there.
    QCOMPARE(dialog.findChild<QLabel *>(u"lblMemory"_s)->text(), memory);
}

void TestTessera::logoChosenAndBlanked()
{
    openBadges();
    const QString wide = m_dir->filePath(u"wide.png"_s);
    QVERIFY(SamplePhotos::write(wide, SamplePhotos::solid(QSize(400, 100), Qt::red), "png"));
    // The next file dialog returns this 400 × 100 picture.
    m_doubles->platform.queueOpenFile(wide);
    click(u"imgLogo"_s);
    QCOMPARE(m_doubles->platform.openDialogs.last().title,
             u"Selezionare un file di immagine in formato Jpeg o Bitmap."_s);
    // The picture is shown at its own size at first.
    QCOMPARE(badges()->imgLogo()->picture().size(), QSize(400, 100));
    // Stored stretched to 119 × 118 before the preview opens, then shown so.
    m_doubles->platform.queueModal([](QDialog *dialog) { return dialog->result(); });
    click(u"cmdAnteprima"_s);
    // The preview stores the logo stretched to 119 × 118, and the window then shows the stored
    // picture.
    QCOMPARE(badges()->imgLogo()->picture().size(), QSize(119, 118));
    QVERIFY(SamplePhotos::looksLike(badges()->imgLogo()->picture(), Qt::red));

    // A file that is no picture: the placeholder, and no message.
    m_dir->writeFile(u"broken.jpg"_s, "no picture here");
    // A file named as a picture but holding text.
    m_doubles->platform.queueOpenFile(m_dir->filePath(u"broken.jpg"_s));
    click(u"imgLogo"_s);
    QVERIFY(showsLogoPlaceholder());
    // A cancelled dialog changes nothing.
    click(u"btnCancLogo"_s);
    // btnCancLogo has just put the white blank in place; with no file queued, the dialog ends
    // without a file and the blank stays.
    click(u"imgLogo"_s);
    QVERIFY(SamplePhotos::looksLike(badges()->imgLogo()->picture(), Qt::white));
    QVERIFY(m_doubles->platform.messages.isEmpty());
}

void TestTessera::leavingStoresCompanyDataAndLogo()
{
    openBadges();
    // An empty address, to see how it is stored and how it is shown again.
    badges()->setCompanyTexts({u"Rossi & Figli"_s, QString(), u"0547 1"_s, u"Note"_s});
    click(u"btnCancLogo"_s);
    QSignalSpy closed(badges(), &frmTessera::closed);
    // Leaving through the exit image emits closed once, hides the badge window and shows the
    // launcher.
    click(u"imgEsci"_s);
    QCOMPARE(closed.size(), 1);
    QVERIFY(!badges()->isVisible());
    QVERIFY(m_windows->window(u"frmAvvio"_s)->isVisible());
    // Every company key is written, the empty address as "Indirizzo=" with nothing after it, with
    // CRLF line endings.
    QCOMPARE(m_dir->readFile(u"Vallora.ini"_s), QByteArray("[Azienda]\r\nDenominazione=Rossi & Figli\r\n"
                                                           "Indirizzo=\r\nRecapiti=0547 1\r\nNote=Note\r\n"));
    const QImage logo(m_dir->filePath(u"Anagrafica/Logo.bmp"_s));
    QCOMPARE(logo.size(), QSize(119, 118));
    QVERIFY(SamplePhotos::looksLike(logo, Qt::white));
    // Shown again: the stored logo, the empty address as its placeholder.
    openBadges();
    QVERIFY(SamplePhotos::looksLike(badges()->imgLogo()->picture(), Qt::white));
    // A stored empty address is shown as the address placeholder on the next showing.
    QCOMPARE(text(u"titSottotitolo01"_s), u"Indirizzo"_s);
}

void TestTessera::leavingFailsWhenCompanyDataCannotBeWritten()
{
    openBadges();
    // A folder takes the settings file's name, so writing the file fails.
    QVERIFY(QDir(m_dir->path()).mkdir(u"Vallora.ini"_s));
    QSignalSpy closed(badges(), &frmTessera::closed);
    click(u"imgEsci"_s);
    // The file once, and the system's reason in Italian.
    QCOMPARE(m_doubles->platform.messageTexts(),
             QStringList{m_dir->filePath(u"Vallora.ini"_s) + u": è una cartella, non un file"_s});
    QCOMPARE(m_doubles->platform.lastMessage().kind, MessageKind::Error);
    // The window stays open and closed is not emitted.
    QCOMPARE(closed.size(), 0);
    QVERIFY(badges()->isVisible());
    // The logo is not written either once the company data has failed.
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"Anagrafica/Logo.bmp"_s)));
}

void TestTessera::longTextsFitTheirLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    QTest::newRow("name fits") << u"txtTesserato"_s << u"Bianchi Giulia"_s << true;
    QTest::newRow("name too long") << u"txtTesserato"_s
                                   << u"Bernasconi Mazzoleni Giulia Maria Francesca Antonietta"_s << false;
    QTest::newRow("department fits") << u"txtCarica"_s << u"Amministrazione"_s << true;
    QTest::newRow("department too long")
        << u"txtCarica"_s << u"Amministrazione del personale, contabilita e bilancio"_s << false;
    QTest::newRow("qualification fits") << u"txtNumTessera"_s << u"Responsabile"_s << true;
    QTest::newRow("qualification of 24") << u"txtNumTessera"_s << u"Impiegato amministrativo"_s << false;
}

void TestTessera::longTextsFitTheirLabels()
{
    // The badge on the window is drawn as the card prints it: a text that
    // fits at its size, a longer one smaller or cut after a whole letter,
    // never a letter cut by the label's edge.
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(bool, fits);
    openBadges();
    auto *shown = badges()->findChild<QLabel *>(label);
    QVERIFY(shown);
    shown->setText(text);
    // A grab of the window at the label's place, so what is checked is what the window draws.
    const QImage picture =
        badges()->grab(QRect(shown->mapTo(badges(), QPoint(0, 0)), shown->size())).toImage();
    // The columns that hold ink of the dark text on the light card.
    int first = -1;
    int last = -1;
    // Goes column by column: the first pixel with a grey below 200 marks a column as inked, and
    // the first and last inked columns give the drawn width.
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (qGray(picture.pixel(x, y)) < 200) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    QVERIFY2(first >= 0, "nothing drawn");
    // Ink in the last column would mean a letter cut by the label's edge.
    QVERIFY2(last < picture.width() - 1, qPrintable(u"ink up to the edge, column %1"_s.arg(last)));
    // The label keeps the whole text even when it is drawn smaller or cut.
    QCOMPARE(shown->text(), text);
    const QFontMetricsF stated(shown->font(), shown);
    const double wide = stated.tightBoundingRect(text).width();
    // A text that fits is drawn at its stated size: its inked width is within 2 pixels of its
    // tight bounding box in the label's font.
    if (fits)
        QVERIFY2(qAbs((last - first + 1) - wide) < 2,
                 qPrintable(u"%1 wide, %2 at its size"_s.arg(last - first + 1).arg(wide)));
}

void TestTessera::hints()
{
    openBadges();
    QLabel *line = badges()->panInfo();
    // Moves the pointer 3 pixels into the named widget, which sets the hint line.
    const auto moveOver = [this](const QString &name) {
        QWidget *w = badges()->findChild<QWidget *>(name);
        QTest::mouseMove(w, QPoint(3, 3));
    };
    moveOver(u"cmdTrova"_s);
    QCOMPARE(line->text(), u"Importa i dati e la foto di un dipendente dall'archivio anagrafico."_s);
    moveOver(u"titAnnotazioni"_s);
    QCOMPARE(line->text(), u"Premi qui per inserire i dati dell'azienda."_s);
    // The name label shows the company hint too, the same one as the company labels.
    moveOver(u"txtTesserato"_s);
    QCOMPARE(line->text(), u"Premi qui per inserire i dati dell'azienda."_s);
    // The card's background clears the hint line.
    moveOver(u"shpTessera"_s);
    QCOMPARE(line->text(), QString());
    moveOver(u"imgLogo"_s);
    QCOMPARE(line->text(), u"Premi qui per caricare il logo dell'azienda."_s);
}

// ---------------------------------------------------------------- print and preview windows

void TestTessera::printWindowReadsSettings_data()
{
    // Without a file, both margins read 0 and the orientation is portrait. An empty top reads 0,
    // and "ORIZZONTALE" in capitals is not taken for landscape.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("no file") << QByteArray() << u"0"_s << u"0"_s << false;
    QTest::newRow("stored") << QByteArray("[Margini Stampa]\nSuperiore=5\nSinistro=-3\n[Stampa Tesserino]\n"
                                          "Orientamento=Orizzontale\n")
                            << u"5"_s << u"-3"_s << true;
    QTest::newRow("empty top, other case")
        << QByteArray(
               "[Margini Stampa]\nSuperiore=\nSinistro=2,5\n[Stampa Tesserino]\nOrientamento=ORIZZONTALE\n")
        << u"0"_s << u"2,5"_s << false;
}

void TestTessera::printWindowReadsSettings()
{
    QFETCH(QByteArray, file);
    if (!file.isEmpty())
        m_dir->writeFile(u"Tesserini.ini"_s, file);
    const auto window = printWindow();
    QTEST(window->findChild<QLineEdit *>(u"txtTop"_s)->text(), "top");
    QTEST(window->findChild<QLineEdit *>(u"txtLeft"_s)->text(), "left");
    QTEST(window->findChild<QRadioButton *>(u"optOrizzontale"_s)->isChecked(), "landscape");
    // The top margin can only be changed with its buttons.
    QVERIFY(window->findChild<QLineEdit *>(u"txtTop"_s)->isReadOnly());
}

void TestTessera::printWindowTitlesTakeTheirText_data()
{
    // Each title's place in the window, in pixels, and its text.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("text");
    QTest::newRow("orientation") << u"lblTitOrientamento"_s << QPoint(14, 10) << u"Orientamento:"_s;
    QTest::newRow("top margin") << u"lblTitTop"_s << QPoint(18, 276) << u"Margine superiore:"_s;
    QTest::newRow("left margin") << u"lblTitLeft"_s << QPoint(262, 276) << u"Margine sinistro:"_s;
    QTest::newRow("top unit") << u"lblTop"_s << QPoint(146, 12) << u"mm"_s;
    QTest::newRow("left unit") << u"lblLeft"_s << QPoint(146, 12) << u"mm"_s;
    QTest::newRow("wait") << u"lblAttendere"_s << QPoint(18, 340) << u"Elaborazione in corso. Attendere..."_s;
}

void TestTessera::printWindowTitlesTakeTheirText()
{
    // Each title stands at its place, as large as its text in its font:
    // never cut, whatever face stands in for Verdana.
    QFETCH(QString, label);
    QFETCH(QPoint, at);
    const auto window = printWindow();
    auto *title = window->findChild<QLabel *>(label);
    QVERIFY(title);
    QTEST(title->text(), "text");
    QCOMPARE(title->pos(), at);
    // The size is the size hint, so it follows the text in the font actually used.
    QCOMPARE(title->size(), title->sizeHint());
    // The width is at least the text's advance, so no letter is clipped.
    QVERIFY(title->width() >= QFontMetrics(title->font()).horizontalAdvance(title->text()));
}

void TestTessera::marginButtons()
{
    // Only the left margin is stored, as 2,5; the top starts at 0.
    m_dir->writeFile(u"Tesserini.ini"_s, "[Margini Stampa]\nSinistro=2,5\n");
    const auto window = printWindow();
    auto *top = window->findChild<QLineEdit *>(u"txtTop"_s);
    auto *left = window->findChild<QLineEdit *>(u"txtLeft"_s);
    const auto press = [&](const QString &name) {
        QTest::mouseClick(window->findChild<QPushButton *>(name), Qt::LeftButton);
    };
    // Two minus presses from 0 give −2, and a plus then gives −1.
    press(u"btnTopMinus"_s);
    press(u"btnTopMinus"_s);
    QCOMPARE(top->text(), u"-2"_s);
    press(u"btnTopPlus"_s);
    QCOMPARE(top->text(), u"-1"_s);
    // Not a whole number: the general error report, the field unchanged.
    press(u"btnLeftPlus"_s);
    QCOMPARE(left->text(), u"2,5"_s);
    QCOMPARE(m_doubles->platform.messages.size(), 1);
    QCOMPARE(m_doubles->platform.lastMessage().kind, MessageKind::Error);
    // Nothing is stored until a print.
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"Tesserini.ini"_s)) ||
            m_dir->readFile(u"Tesserini.ini"_s) == "[Margini Stampa]\nSinistro=2,5\n");
}

void TestTessera::everyMarginPressCounts_data()
{
    // Three ways of pressing a margin button in quick succession: repeated key clicks, one key
    // held down with auto-repeat, and an accessibility press.
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("step");
    QTest::newRow("key pressed again and again") << u"key"_s << u"btnTopPlus"_s << u"txtTop"_s << 1;
    QTest::newRow("key held down") << u"held"_s << u"btnLeftMinus"_s << u"txtLeft"_s << -1;
    QTest::newRow("screen reader") << u"reader"_s << u"btnTopPlus"_s << u"txtTop"_s << 1;
}

// Presses that follow each other at once, as a held key repeats or a
// screen reader presses, each move the margin by a millimetre.
void TestTessera::everyMarginPressCounts()
{
    QFETCH(QString, way);
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(int, step);
    const auto window = printWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *command = window->findChild<QPushButton *>(button);
    auto *margin = window->findChild<QLineEdit *>(field);
    // The button's shortcut, exactly one key, is the key pressed.
    const QKeySequence key = command->shortcut();
    QCOMPARE(key.count(), 1);
    const auto keyCode = Qt::Key(key[0].key());
    const auto modifiers = key[0].keyboardModifiers();
    for (int press = 1; press <= 4; ++press) {
        if (way == u"key") {
            QTest::keyClick(window.get(), keyCode, modifiers);
        } else if (way == u"held") {
            // The first press is a plain key press; the rest are flagged as auto-repeat, as a held
            // key sends them.
            QTest::simulateEvent(window->windowHandle(), true, keyCode, modifiers, QString(), press > 1);
        } else {
            QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(command);
            QVERIFY(reader && reader->actionInterface());
            // The press action of the button's accessibility interface; posted events are then
            // delivered so the press is handled before the check.
            reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCoreApplication::sendPostedEvents();
        }
        // After press n the field shows n × step, for example −3 after the third minus press.
        QCOMPARE(margin->text(), QString::number(press * step));
    }
    // Releasing the held key adds no press: the field stays at 4 × step.
    if (way == u"held")
        QTest::simulateEvent(window->windowHandle(), false, keyCode, modifiers, QString(), false);
    QCOMPARE(margin->text(), QString::number(4 * step));
}

void TestTessera::printLaysOutCard_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSizeF>("paper");
    // The corner is 10 mm plus each margin: top 5 and left −3 give (7, 15), and a top of 2,5 gives
    // y 12.5. Landscape uses 297 × 210 paper.
    QTest::addColumn<QPointF>("corner"); // mm from the paper's corner
    QTest::newRow("no margins") << u"0"_s << u"0"_s << false << QSizeF(210, 297) << QPointF(10, 10);
    QTest::newRow("5 and -3") << u"5"_s << u"-3"_s << false << QSizeF(210, 297) << QPointF(7, 15);
    QTest::newRow("landscape") << u"2"_s << u"4"_s << true << QSizeF(297, 210) << QPointF(14, 12);
    QTest::newRow("decimal comma") << u"2,5"_s << u"0"_s << false << QSizeF(210, 297) << QPointF(10, 12.5);
}

void TestTessera::printLaysOutCard()
{
    QFETCH(QString, top);
    QFETCH(QString, left);
    QFETCH(bool, landscape);
    // Both margins are written to the settings file before the window opens; the orientation is
    // chosen with the radio button instead.
    m_dir->writeFile(u"Tesserini.ini"_s,
                     u"[Margini Stampa]\nSuperiore=%1\nSinistro=%2\n"_s.arg(top, left).toUtf8());
    const auto window = printWindow();
    if (landscape)
        QTest::mouseClick(window->findChild<QRadioButton *>(u"optOrizzontale"_s), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QPushButton *>(u"btnStampa"_s), Qt::LeftButton);
    // Printing hides the window and sends one report to the fake output.
    QVERIFY(!window->isVisible());
    QVERIFY(m_doubles->platform.messages.isEmpty());
    QCOMPARE(m_doubles->output.printed.size(), 1);
    const Report::PreparedReport &report = m_doubles->output.printed.first().report;
    QCOMPARE(report.title, u"Tesserino"_s);
    QCOMPARE(report.pages.size(), 1);
    QTEST(report.pages.first().paper, "paper");
    const Report::PreparedItem *card = report.pages.first().item(u"shpSfondo");
    QVERIFY(card);
    QFETCH(QPointF, corner);
    // Positions are exact, since the card's box converts straight to the expected millimetres.
    QCOMPARE(Report::toMm(card->box.left()), corner.x());
    QCOMPARE(Report::toMm(card->box.top()), corner.y());
    QCOMPARE(Report::toMm(card->box.width()), 86.0);
    QCOMPARE(Report::toMm(card->box.height()), 54.0);
    QCOMPARE(report.pages.first().item(u"txtTesserato")->lines, QStringList{u"Bianchi Luca"_s});
    QCOMPARE(report.pages.first().item(u"txtAssociazione")->lines, QStringList{u"Rossi & Figli"_s});
    // Stored as the fields showed them.
    const QString stored = QString::fromUtf8(m_dir->readFile(u"Tesserini.ini"_s));
    // The margins are stored as the fields' text, so 2,5 keeps its comma.
    QVERIFY(stored.contains(u"Superiore="_s + top));
    QVERIFY(stored.contains(u"Sinistro="_s + left));
    // The orientation is stored as the word Orizzontale or Verticale.
    QVERIFY(stored.contains(landscape ? u"Orientamento=Orizzontale"_s : u"Orientamento=Verticale"_s));
}

void TestTessera::printFailures_data()
{
    // Which fault the row sets up, whether the warning appears, and whether a settings file is
    // there afterwards.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<bool>("stored");
    QTest::newRow("settings not writable") << u"folder"_s << true << false;
    QTest::newRow("margin not a number") << u"margin"_s << true << true;
    QTest::newRow("printer refuses") << u"printer"_s << true << true;
    QTest::newRow("dialog cancelled") << u"cancel"_s << false << true;
}

void TestTessera::printFailures()
{
    QFETCH(QString, fault);
    // A folder where the settings file goes: storing the settings fails, so no file is left.
    if (fault == u"folder")
        QVERIFY(QDir(m_dir->path()).mkdir(u"Tesserini.ini"_s));
    // A top margin written as a word.
    if (fault == u"margin")
        m_dir->writeFile(u"Tesserini.ini"_s, "[Margini Stampa]\nSuperiore=tre\n");
    if (fault == u"printer")
        m_doubles->output.queuePrintResult(PrintResult::Failed);
    if (fault == u"cancel")
        m_doubles->output.queuePrintResult(PrintResult::Cancelled);
    const auto window = printWindow();
    QTest::mouseClick(window->findChild<QPushButton *>(u"btnStampa"_s), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    // The wait label is hidden again whatever the outcome.
    QVERIFY(window->findChild<QLabel *>(u"lblAttendere"_s)->isHidden());
    QFETCH(bool, warned);
    QCOMPARE(m_doubles->platform.messages.size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(m_doubles->platform.lastMessage().kind, MessageKind::Warning);
        QCOMPARE(m_doubles->platform.lastMessage().text,
                 u"Attenzione: la stampa non è andata a buon fine.\n\r\n\rAccertarsi che la stampante sia "
                 u"configurata correttamente."_s);
    }
    QFETCH(bool, stored);
    // A settings file is present afterwards except where a folder took its place; only the printer
    // and cancel rows reach the output, with one job each.
    QCOMPARE(QFileInfo(m_dir->filePath(u"Tesserini.ini"_s)).isFile(), stored);
    // Nothing reaches the printer once settings or margins have failed.
    QCOMPARE(m_doubles->output.printed.size(), fault == u"printer" || fault == u"cancel" ? 1 : 0);
}

void TestTessera::previewIgnoresSettings()
{
    // These margins would put the card at (20, 20) on landscape paper if the preview used them, as
    // the print window does.
    const QByteArray settings = "[Margini Stampa]\nSuperiore=10\nSinistro=10\n[Stampa Tesserino]\n"
                                "Orientamento=Orizzontale\n";
    m_dir->writeFile(u"Tesserini.ini"_s, settings);
    openBadges();
    m_doubles->platform.queueModal([](QDialog *dialog) {
        // The check runs in a void lambda because this lambda must return an int.
        [&] { QCOMPARE(dialog->objectName(), u"frmAnteprimaTessera"_s); }();
        // The preview dialog's own print button is pressed before its result is returned.
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"btnStampa"_s), Qt::LeftButton);
        return dialog->result();
    });
    click(u"cmdAnteprima"_s);
    QCOMPARE(m_doubles->output.previewed.size(), 1);
    const Report::PreparedPage &page = m_doubles->output.previewed.first().report.pages.first();
    // A4 portrait with a custom size code, and the card at (10, 10), whatever the settings say.
    QCOMPARE(page.paper, QSizeF(210, 297));
    QCOMPARE(page.sizeCode, Report::kPaperCustom);
    const Report::PreparedItem *card = page.item(u"shpTesserino");
    QVERIFY(card);
    QCOMPARE(Report::toMm(card->box.topLeft().x()), 10.0);
    QCOMPARE(Report::toMm(card->box.topLeft().y()), 10.0);
    // The badge was never filled, so the name placeholder is what gets printed.
    QCOMPARE(page.item(u"txtTesserato")->lines, QStringList{u"Cognome e nome"_s});
    // The settings file is left byte for byte as it was written.
    QCOMPARE(m_dir->readFile(u"Tesserini.ini"_s), settings);
    QVERIFY(m_doubles->platform.messages.isEmpty());
}

QTEST_MAIN(TestTessera)
#include "tst_tessera.moc"
