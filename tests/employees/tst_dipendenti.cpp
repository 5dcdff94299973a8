// The employee records window driven as a user drives it: clicks on its
// commands, keys in its fields and the mouse over its areas, against a
// temporary program directory and the scripted platform double.
#include "RecordsWindowExpected.h"
#include "RecordsWindowTest.h"
#include "archive/ProgramDir.h"
#include "employees/Dipendenti.h"
#include "employees/EmployeeForm.h"
#include "platform/Palette.h"
#include "platform/PhotoView.h"
#include "platform/PictureButton.h"
#include "support/FakePlatform.h"
#include "support/SampleEmployees.h"
#include "support/SamplePhotos.h"
#include "support/TempProgramDir.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

// Lets QTest data columns and QFETCH hold EmployeeField values, and lists of them.
Q_DECLARE_METATYPE(EmployeeField)

namespace {

// Every record takes the same number of bytes, so an archive of n records is exactly n *
// kRecordSize long and record k starts at (k - 1) * kRecordSize; the byte checks below rely on
// both.
constexpr qint64 kRecordSize = EmployeeRecord::Size;

// The one error text that every failed archive access in these tests expects, whether navigation
// or Save met it; its line breaks are written as \n\r pairs.
const QString kArchiveError = u"Attenzione: il sistema non permette di accedere "
                              u"all'archivio.\n\r\n\rAccertarsi di possedere i privilegi "
                              u"di scrittura nella cartella di installazione del programma."_s;

// The archive is there and holds exactly these records (an empty file for 0).
void checkArchiveHolds(qint64 records)
{
    // isFile fails both for a missing archive and for a directory in its place; the size check
    // also rejects a trailing partial record, so the file must hold whole records only.
    const QFileInfo archive(DataFiles::archive());
    QVERIFY2(archive.isFile(), qPrintable(archive.filePath()));
    QCOMPARE(archive.size(), records * kRecordSize);
}

} // namespace

// QTest calls init before and cleanup after each test function and each of its data rows, so every
// case starts with a new program directory, platform double and window, and no state carries over
// from one case to the next.
class TestDipendenti : public RecordsWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void navigation_data();
    void navigation();
    void loadShowsRecordAsStored();
    void photoOfShownRecord_data();
    void photoOfShownRecord();
    void unreadableArchive_data();
    void unreadableArchive();
    void positionThatIsNoNumber();

    void saveNewRecordIntoMissingArchive();
    void saveOverwritesInPlace();
    void mandatoryFields_data();
    void mandatoryFields();
    void saveIntoUnreadableArchiveChangesNothing();
    void saveAfterDamagedEndKeepsItsBytes();
    void duplicateThenSave();
    void duplicateNeedsSavedRecord();
    void newEmptiesTheForm();

    void typingFilters_data();
    void typingFilters();
    void accentedLetterStaysAsTyped();
    void partitaIvaKeyFilter();
    void enterCycle_data();
    void enterCycle();
    void lengthLimits_data();
    void lengthLimits();
    void focusHighlight();

    void loadPhotoFromFile_data();
    void loadPhotoFromFile();
    void savePhotoCopy();
    void deletePhotoKeepsFile();
    void fullSizeViewGetsWholePicture();

    void hints_data();
    void hints();
    void commandsHandOver();
    void taxCodeButtonChoosesWindow_data();
    void taxCodeButtonChoosesWindow();
    void workLogPreconditions();
    void showResetsAndExitReturns();

private:
    void fillMandatory();
};

void TestDipendenti::init()
{
    openWindow();
}

void TestDipendenti::cleanup()
{
    closeWindow();
}

// Fills the six fields Save requires, so that a save gets past those checks and reaches the
// archive.
void TestDipendenti::fillMandatory()
{
    // The name has blanks at both ends: the stored record holds it trimmed while the form keeps
    // showing it as typed, as saveNewRecordIntoMissingArchive checks.
    edit(EmployeeField::Dipendente)->setText(u"  Bianchi Anna  "_s);
    edit(EmployeeField::Sesso)->setText(u"F"_s);
    edit(EmployeeField::Qualifica)->setText(u"Impiegata"_s);
    edit(EmployeeField::Reparto)->setText(u"Amministrazione"_s);
    edit(EmployeeField::DataRil)->setText(u"01/01/2026"_s);
    edit(EmployeeField::DataSca)->setText(u"31/12/2027"_s);
}

// ---------------------------------------------------------------- navigation

void TestDipendenti::navigation_data()
{
    // Each row gives the records in the archive, the position label before the click, the command,
    // the label after it, the record the form then shows, and whether the empty-archive message
    // must appear.
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("expectedLabel");
    QTest::addColumn<int>("shown"); // record whose name the form shows, 0: the typed text stays
    QTest::addColumn<bool>("emptyMessage");

    // With no records every command shows the empty-archive message and loads nothing; Previous
    // leaves the label as it was, while Next clears it.
    QTest::newRow("0: first") << 0 << QString() << u"cmdPrimo"_s << QString() << 0 << true;
    QTest::newRow("0: last") << 0 << QString() << u"cmdUltimo"_s << QString() << 0 << true;
    QTest::newRow("0: previous keeps label") << 0 << u"2"_s << u"cmdIndietro"_s << u"2"_s << 0 << true;
    QTest::newRow("0: next empties label") << 0 << u"2"_s << u"cmdAvanti"_s << QString() << 0 << true;
    QTest::newRow("0: next from new form") << 0 << QString() << u"cmdAvanti"_s << QString() << 0 << true;
    // With an empty label, a form not yet in the archive, Next and Previous both land on record 1;
    // at the first or last record they keep the label and load nothing, so the typed name stays.
    QTest::newRow("1: next from new form") << 1 << QString() << u"cmdAvanti"_s << u"1"_s << 1 << false;
    QTest::newRow("1: previous from new form") << 1 << QString() << u"cmdIndietro"_s << u"1"_s << 1 << false;
    QTest::newRow("1: next at the last") << 1 << u"1"_s << u"cmdAvanti"_s << u"1"_s << 0 << false;
    QTest::newRow("1: previous at the first") << 1 << u"1"_s << u"cmdIndietro"_s << u"1"_s << 0 << false;
    QTest::newRow("1: last") << 1 << QString() << u"cmdUltimo"_s << u"1"_s << 1 << false;
    // Ordinary steps: from 5, Next shows record 6; from 2 and from 7, Previous shows 1 and 6;
    // First and Last reach 1 and 9.
    QTest::newRow("9: next from 5") << 9 << u"5"_s << u"cmdAvanti"_s << u"6"_s << 6 << false;
    QTest::newRow("9: previous from 2") << 9 << u"2"_s << u"cmdIndietro"_s << u"1"_s << 1 << false;
    QTest::newRow("9: previous from 7") << 9 << u"7"_s << u"cmdIndietro"_s << u"6"_s << 6 << false;
    QTest::newRow("9: first") << 9 << u"7"_s << u"cmdPrimo"_s << u"1"_s << 1 << false;
    QTest::newRow("9: last") << 9 << QString() << u"cmdUltimo"_s << u"9"_s << 9 << false;
    QTest::newRow("9: next at the last") << 9 << u"9"_s << u"cmdAvanti"_s << u"9"_s << 0 << false;
}

void TestDipendenti::navigation()
{
    QFETCH(int, records);
    QFETCH(QString, label);
    QFETCH(QString, command);
    QFETCH(QString, expectedLabel);
    QFETCH(int, shown);
    QFETCH(bool, emptyMessage);

    // With 0 records no file is written, so the check at the end proves that navigation creates an
    // empty archive.
    if (records > 0)
        m_dir->writeFile(u"Archivio_Dipendenti.pro"_s, SampleArchive::bytes(records));
    // The label holds the number of the record shown; setting it directly puts the window at that
    // number without loading anything.
    lblPosizione()->setText(label);
    // Typed and never saved: a loaded record replaces it without a question.
    edit(EmployeeField::Dipendente)->setText(u"typed"_s);
    // Focus is placed away from the name field to prove the click leaves it where it was.
    QWidget *focused = edit(EmployeeField::Note);
    focused->setFocus();

    click(command);

    QCOMPARE(position(), expectedLabel);
    // The sample archive names record n "Dipendente n", so the name field tells which record was
    // loaded; 0 means none was, and the typed text is still there.
    QCOMPARE(edit(EmployeeField::Dipendente)->text(), shown ? u"Dipendente %1"_s.arg(shown) : u"typed"_s);
    if (emptyMessage) {
        // Exactly one information message, so the command never shows the notice twice.
        QCOMPARE(m_platform->messages.size(), 1);
        QCOMPARE(int(m_platform->lastMessage().kind), int(MessageKind::Information));
        QCOMPARE(m_platform->lastMessage().text, u"L'archivio non contiene nessuna scheda."_s);
    } else {
        QVERIFY2(m_platform->messages.isEmpty(), qPrintable(m_platform->messageTexts().join(u'|')));
    }
    // The archive exists afterwards, whatever it held; navigation never moves the focus.
    checkArchiveHolds(records);
    QCOMPARE(QApplication::focusWidget(), focused);
}

// Record 3 fills every field of the form, visible or hidden, with its stored values unchanged.
void TestDipendenti::loadShowsRecordAsStored()
{
    m_dir->writeFile(u"Archivio_Dipendenti.pro"_s, SampleArchive::bytes(3));
    click(u"cmdUltimo"_s);
    const EmployeeRecord expected = SampleEmployees::numbered(3);
    // kFields lists the line edits; kAttachmentLabels lists the hidden labels holding the
    // attachment names and descriptions.
    for (const FormField &f : EmployeeForm::kFields)
        QCOMPARE(edit(f.field)->text(), expected[f.field]);
    // The attachment labels take their record values but stay hidden.
    for (const auto &hidden : EmployeeForm::kAttachmentLabels) {
        QCOMPARE(attachmentLabel(hidden.field)->text(), expected[hidden.field]);
        QVERIFY(!attachmentLabel(hidden.field)->isVisible());
    }
    // Loading runs no typing filter: the tax code shows as stored.
    QCOMPARE(edit(EmployeeField::CodFisc)->text(), u"rssmra80a01h503"_s);
    // formRecord rebuilds the whole record from the form, attachments included, and must equal
    // what was read; attachmentTexts gives the six attachment labels as file then description for
    // each of the three attachments.
    QCOMPARE(m_window->formRecord(), expected);
    QCOMPARE(m_window->attachmentTexts(),
             QStringList({expected[EmployeeField::File01], expected[EmployeeField::Desc01],
                          expected[EmployeeField::File02], expected[EmployeeField::Desc02],
                          expected[EmployeeField::File03], expected[EmployeeField::Desc03]}));
}

void TestDipendenti::photoOfShownRecord_data()
{
    // An empty value makes the test write a real 900 by 1200 JPEG; any other value is written as
    // the photo file's bytes.
    QTest::addColumn<QByteArray>("photoBytes"); // empty: a real photo is written
    QTest::addColumn<bool>("placeholder");
    QTest::newRow("photo") << QByteArray() << false;
    // 26 is the length of the whole literal, passed so that every byte is taken as written.
    QTest::newRow("damaged") << QByteArray("\xff\xd8\xff\xe0 damaged beyond repair", 26) << true;
    QTest::newRow("not a picture") << QByteArray("Scheda") << true;
}

void TestDipendenti::photoOfShownRecord()
{
    QFETCH(QByteArray, photoBytes);
    QFETCH(bool, placeholder);
    m_dir->writeFile(u"Archivio_Dipendenti.pro"_s, SampleArchive::bytes(3));
    // A large photo is kept at its own resolution.
    if (photoBytes.isEmpty())
        QVERIFY(SamplePhotos::write(m_dir->filePath(u"Anagrafica/Scheda_Dipendente_2.jpg"_s),
                                    SamplePhotos::solid(QSize(900, 1200), Qt::red), "jpg"));
    else
        m_dir->writeFile(u"Anagrafica/Scheda_Dipendente_2.jpg"_s, photoBytes);

    // From an empty label Next goes to record 1, which has no photo file, so the placeholder is
    // shown.
    click(u"cmdAvanti"_s);
    QCOMPARE(position(), u"1"_s);
    QVERIFY(showsPlaceholder()); // record 1 has no photo file
    click(u"cmdAvanti"_s);
    QCOMPARE(position(), u"2"_s);
    // Only a photo that can be read replaces the placeholder; damaged or foreign bytes leave it in
    // the frame and give no message.
    QCOMPARE(showsPlaceholder(), placeholder);
    if (!placeholder) {
        // The picture keeps its 900 by 1200 pixels instead of being reduced to the frame.
        QCOMPARE(imgFoto()->picture().size(), QSize(900, 1200));
        QVERIFY(SamplePhotos::looksLike(imgFoto()->picture(), Qt::red));
    }
    QVERIFY(m_platform->messages.isEmpty());
    // imgBianco is the hidden 307 by 394 source of the placeholder; showsPlaceholder compares the
    // frame's picture with it.
    QVERIFY(!imgBianco()->isVisible());
    QCOMPARE(imgBianco()->picture().size(), QSize(307, 394));
}

void TestDipendenti::unreadableArchive_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("first") << u"cmdPrimo"_s;
    QTest::newRow("previous") << u"cmdIndietro"_s;
    QTest::newRow("next") << u"cmdAvanti"_s;
    QTest::newRow("last") << u"cmdUltimo"_s;
}

// Each navigation command meets the directory standing where the archive should be: one error
// message, the form and label untouched, and nothing created inside the directory.
void TestDipendenti::unreadableArchive()
{
    QFETCH(QString, command);
    // A folder where the archive should be cannot be opened, as root too.
    QVERIFY(QDir(m_dir->path()).mkdir(u"Archivio_Dipendenti.pro"_s));
    edit(EmployeeField::Dipendente)->setText(u"typed"_s);

    click(command);

    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(int(m_platform->lastMessage().kind), int(MessageKind::Error));
    QCOMPARE(m_platform->lastMessage().text, kArchiveError);
    QCOMPARE(edit(EmployeeField::Dipendente)->text(), u"typed"_s);
    QCOMPARE(position(), QString());
    QVERIFY(QFileInfo(DataFiles::archive()).isDir());
    QVERIFY(QDir(DataFiles::archive()).isEmpty());
}

// A label that is no number makes Next, Previous and Save all fail with the archive error, and
// leaves both the label and the archive's bytes unchanged.
void TestDipendenti::positionThatIsNoNumber()
{
    m_dir->writeFile(u"Archivio_Dipendenti.pro"_s, SampleArchive::bytes(3));
    for (const QString &command : {u"cmdAvanti"_s, u"cmdIndietro"_s, u"cmdSalva"_s}) {
        // Messages are cleared for each command, so each one must give exactly one error on its
        // own.
        m_platform->messages.clear();
        lblPosizione()->setText(u"tre"_s);
        // Refilled before each command so that Save passes its mandatory checks and gets as far as
        // the archive.
        fillMandatory();
        click(command);
        QCOMPARE(m_platform->messageTexts(), QStringList({kArchiveError}));
        QCOMPARE(position(), u"tre"_s);
    }
    QCOMPARE(m_dir->readFile(u"Archivio_Dipendenti.pro"_s), SampleArchive::bytes(3));
    // Past the end of the archive: reading fails, the form keeps its record.
    m_platform->messages.clear();
    // From 8, Previous asks for record 7, past the 3 records held, and fails the same way.
    lblPosizione()->setText(u"8"_s);
    click(u"cmdIndietro"_s);
    QCOMPARE(m_platform->messageTexts(), QStringList({kArchiveError}));
    QCOMPARE(position(), u"8"_s);
}

// ---------------------------------------------------------------- new, save, duplicate

void TestDipendenti::saveNewRecordIntoMissingArchive()
{
    // There is no archive at all at the start: Save must create it.
    QVERIFY(!QFile::exists(DataFiles::archive()));
    fillMandatory();
    // Accented text must come back unchanged from the archive.
    edit(EmployeeField::Note)->setText(u"Città: Forlì"_s);
    edit(EmployeeField::Note)->setFocus();

    click(u"cmdSalva"_s);

    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(int(m_platform->lastMessage().kind), int(MessageKind::Information));
    QCOMPARE(m_platform->lastMessage().text, u"La scheda corrente è stata inserita in archivio."_s);
    // The user goes on editing where he was.
    QCOMPARE(QApplication::focusWidget(), edit(EmployeeField::Note));
    // The new record takes number 1, the first slot of an empty archive.
    QCOMPARE(position(), u"1"_s);
    checkArchiveHolds(1);
    // Reads record 1 back from the file: the name is stored trimmed, the other values as typed.
    const EmployeeRecord stored = SampleArchive::read(DataFiles::archive(), 1);
    QCOMPARE(stored[EmployeeField::Dipendente], u"Bianchi Anna"_s);
    QCOMPARE(stored[EmployeeField::Note], u"Città: Forlì"_s);
    QCOMPARE(stored[EmployeeField::DataSca], u"31/12/2027"_s);
    // The photo shown, the placeholder here, is the record's photo file.
    QImageReader photo(DataFiles::photo(1));
    QCOMPARE(photo.format(), "jpeg");
    // 307 by 394, the placeholder's size.
    QCOMPARE(photo.size(), QSize(307, 394));
    // The form keeps showing the saved record.
    QCOMPARE(edit(EmployeeField::Dipendente)->text(), u"  Bianchi Anna  "_s);
    QVERIFY(showsPlaceholder());
}

// Record 3 is changed and saved twice; the archive keeps its length, records 1, 2, 4 and 5 keep
// their bytes, and record 3 holds the new department and photo.
void TestDipendenti::saveOverwritesInPlace()
{
    m_dir->writeFile(u"Archivio_Dipendenti.pro"_s, SampleArchive::bytes(5));
    QVERIFY(SamplePhotos::write(DataFiles::photo(3), SamplePhotos::solid(QSize(50, 60), Qt::blue), "jpg"));
    // First, then two Nexts, reach record 3, which has a blue photo.
    click(u"cmdPrimo"_s);
    click(u"cmdAvanti"_s);
    click(u"cmdAvanti"_s);
    QCOMPARE(position(), u"3"_s);
    QVERIFY(SamplePhotos::looksLike(imgFoto()->picture(), Qt::blue));
    edit(EmployeeField::Reparto)->setText(u"Magazzino"_s);
    QVERIFY(SamplePhotos::write(m_dir->filePath(u"nuova.bmp"_s),
                                SamplePhotos::solid(QSize(80, 100), Qt::green), "bmp"));
    // The double answers the next open dialog with this path, so btnCaricaFoto loads the green
    // bitmap into the frame.
    m_platform->queueOpenFile(m_dir->filePath(u"nuova.bmp"_s));
    click(u"btnCaricaFoto"_s);

    click(u"cmdSalva"_s);
    click(u"cmdSalva"_s); // twice: still one record 3

    QCOMPARE(
        m_platform->messageTexts(),
        QStringList(2, u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s));
    QCOMPARE(position(), u"3"_s);
    const QByteArray before = SampleArchive::bytes(5);
    const QByteArray after = m_dir->readFile(u"Archivio_Dipendenti.pro"_s);
    QCOMPARE(after.size(), before.size());
    // Record 3 fills the bytes from 2 * size up to 3 * size; everything before and after that span
    // must equal the original file.
    QCOMPARE(after.left(2 * kRecordSize), before.left(2 * kRecordSize));
    QCOMPARE(after.mid(3 * kRecordSize), before.mid(3 * kRecordSize));
    EmployeeRecord expected = SampleEmployees::numbered(3);
    expected[EmployeeField::Reparto] = u"Magazzino"_s;
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 3), expected);
    // The bitmap loaded is record 3's photo now, as JPEG.
    QImageReader photo(DataFiles::photo(3));
    QCOMPARE(photo.format(), "jpeg");
    QVERIFY(SamplePhotos::looksLike(photo.read(), Qt::green));
}

void TestDipendenti::mandatoryFields_data()
{
    // Each row gives the fields filled with "x" and the field whose warning must appear.
    QTest::addColumn<QList<EmployeeField>>("filled");
    QTest::addColumn<EmployeeField>("missing");

    using F = EmployeeField;
    QTest::newRow("empty form") << QList<F>() << F::Dipendente;
    // The name is reported even when every other required field is filled, since blanks alone do
    // not count.
    QTest::newRow("all but the name")
        << QList<F>{F::Sesso, F::Qualifica, F::Reparto, F::DataRil, F::DataSca} << F::Dipendente;
    QTest::newRow("name") << QList<F>{F::Dipendente} << F::Sesso;
    QTest::newRow("name and sex") << QList<F>{F::Dipendente, F::Sesso} << F::Qualifica;
    // Reparto is left empty while both dates are filled, and it is still the one reported, so it
    // is checked before the dates.
    QTest::newRow("job title") << QList<F>{F::Dipendente, F::Sesso, F::Qualifica, F::DataRil, F::DataSca}
                               << F::Reparto;
    QTest::newRow("department") << QList<F>{F::Dipendente, F::Sesso, F::Qualifica, F::Reparto} << F::DataRil;
    QTest::newRow("issue date") << QList<F>{F::Dipendente, F::Sesso, F::Qualifica, F::Reparto, F::DataRil}
                                << F::DataSca;
}

void TestDipendenti::mandatoryFields()
{
    QFETCH(QList<EmployeeField>, filled);
    QFETCH(EmployeeField, missing);
    edit(EmployeeField::Dipendente)->setText(u"   "_s); // blanks count as empty
    for (EmployeeField f : filled)
        edit(f)->setText(u"x"_s);
    edit(EmployeeField::Note)->setFocus();

    click(u"cmdSalva"_s);

    // The missing field's form entry gives the control name that must hold the focus after the
    // warning.
    const auto *expected = EmployeeForm::formField(missing);
    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(int(m_platform->lastMessage().kind), int(MessageKind::Warning));
    QCOMPARE(m_platform->lastMessage().text, Expected::mandatoryWarning(missing));
    QCOMPARE(QApplication::focusWidget()->objectName(), expected->controlName());
    // A refused save writes neither the archive nor the photo directory, and gives the form no
    // number.
    QVERIFY(!QFile::exists(DataFiles::archive()));
    QVERIFY(!QFile::exists(DataFiles::photoDirectory()));
    QCOMPARE(position(), QString());
}

// With a directory in place of the archive, Save reports the archive error and creates nothing,
// not even the first record's photo.
void TestDipendenti::saveIntoUnreadableArchiveChangesNothing()
{
    QVERIFY(QDir(m_dir->path()).mkdir(u"Archivio_Dipendenti.pro"_s));
    fillMandatory();
    click(u"cmdSalva"_s);
    QCOMPARE(m_platform->messageTexts(), QStringList({kArchiveError}));
    QCOMPARE(int(m_platform->lastMessage().kind), int(MessageKind::Error));
    QCOMPARE(position(), QString());
    QVERIFY(QDir(DataFiles::archive()).isEmpty());
    QVERIFY(!QFile::exists(DataFiles::photo(1)));

    // A read-only archive: the record cannot be written and the file stays.
    if (!permissionsEnforced())
        return;
    // The directory is replaced by a two-record archive made read-only; Save must fail again,
    // leaving the file's bytes untouched and writing no photo for the third record it would have
    // added.
    QVERIFY(QDir(m_dir->path()).rmdir(u"Archivio_Dipendenti.pro"_s));
    m_dir->writeFile(u"Archivio_Dipendenti.pro"_s, SampleArchive::bytes(2));
    ReadOnlyGuard guard(DataFiles::archive());
    m_platform->messages.clear();
    click(u"cmdSalva"_s);
    QCOMPARE(m_platform->messageTexts(), QStringList({kArchiveError}));
    QCOMPARE(m_dir->readFile(u"Archivio_Dipendenti.pro"_s), SampleArchive::bytes(2));
    QVERIFY(!QFile::exists(DataFiles::photo(3)));
}

// A partial record at the end of the archive is replaced by the new one, its
// bytes kept beside the archive, and the user told once, after the save.
void TestDipendenti::saveAfterDamagedEndKeepsItsBytes()
{
    // The first 1000 bytes of a record, less than a whole one, make the end of the archive
    // damaged.
    const QByteArray damaged = SampleArchive::bytes(1).first(1000);
    m_dir->writeFile(u"Archivio_Dipendenti.pro"_s, SampleArchive::bytes(2) + damaged);
    // A file under the first name already exists, so the kept bytes must go to a new name ending
    // in .2 while the old file stays.
    m_dir->writeFile(u"Archivio_Dipendenti.pro.resto"_s, "earlier");
    fillMandatory();
    // The new record fills the damaged slot as record 3, the archive ends on whole records again,
    // and the notice about the kept bytes comes after the insert message.
    click(u"cmdSalva"_s);
    QCOMPARE(m_platform->messageTexts(),
             QStringList({u"La scheda corrente è stata inserita in archivio."_s,
                          u"Attenzione: la fine dell'archivio era danneggiata. I byte incompleti sono stati "
                          u"conservati nel file Archivio_Dipendenti.pro.resto.2."_s}));
    QCOMPARE(int(m_platform->lastMessage().kind), int(MessageKind::Information));
    QCOMPARE(position(), u"3"_s);
    checkArchiveHolds(3);
    // The two complete records are untouched at the start of the file.
    QCOMPARE(m_dir->readFile(u"Archivio_Dipendenti.pro"_s).first(2 * 3257), SampleArchive::bytes(2));
    QCOMPARE(m_dir->readFile(u"Archivio_Dipendenti.pro.resto"_s), "earlier");
    QCOMPARE(m_dir->readFile(u"Archivio_Dipendenti.pro.resto.2"_s), damaged);

    // The next save has nothing to keep and says nothing more.
    m_platform->messages.clear();
    // Nuovo clears the form and the number, so the next save appends a fourth record.
    click(u"cmdNuovo"_s);
    fillMandatory();
    click(u"cmdSalva"_s);
    QCOMPARE(m_platform->messageTexts(),
             QStringList({u"La scheda corrente è stata inserita in archivio."_s}));
    checkArchiveHolds(4);
}

// Duplicating record 4 makes an unsaved copy; saving that copy appends record 5.
void TestDipendenti::duplicateThenSave()
{
    m_dir->writeFile(u"Archivio_Dipendenti.pro"_s, SampleArchive::bytes(4));
    QVERIFY(SamplePhotos::write(DataFiles::photo(4), SamplePhotos::solid(QSize(50, 60), Qt::blue), "jpg"));
    const QByteArray photo4 = m_dir->readFile(u"Anagrafica/Scheda_Dipendente_4.jpg"_s);
    // A stale photo under the number the new record will get is replaced.
    QVERIFY(SamplePhotos::write(DataFiles::photo(5), SamplePhotos::solid(QSize(50, 60), Qt::red), "jpg"));
    click(u"cmdUltimo"_s);
    QVERIFY(!showsPlaceholder());
    edit(EmployeeField::Note)->setFocus();

    // Duplicate keeps the fields but drops the number, the photo and the attachments, moves the
    // focus to the name and writes nothing yet.
    click(u"cmdDuplica"_s);

    QCOMPARE(m_platform->messageTexts(),
             QStringList({u"E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl "
                          u"termine premere Salva per inserire la scheda in archivio."_s}));
    QCOMPARE(int(m_platform->lastMessage().kind), int(MessageKind::Information));
    QCOMPARE(position(), QString());
    QVERIFY(showsPlaceholder());
    QCOMPARE(QApplication::focusWidget(), edit(EmployeeField::Dipendente));
    for (const auto &hidden : EmployeeForm::kAttachmentLabels)
        QCOMPARE(attachmentLabel(hidden.field)->text(), QString());
    QCOMPARE(edit(EmployeeField::Reparto)->text(), SampleEmployees::numbered(4)[EmployeeField::Reparto]);
    checkArchiveHolds(4); // nothing written yet

    edit(EmployeeField::Dipendente)->setText(u"Verdi Carla"_s);
    click(u"cmdSalva"_s);

    QCOMPARE(m_platform->lastMessage().text, u"La scheda corrente è stata inserita in archivio."_s);
    QCOMPARE(position(), u"5"_s);
    checkArchiveHolds(5);
    EmployeeRecord expected = SampleEmployees::numbered(4);
    expected[EmployeeField::Dipendente] = u"Verdi Carla"_s;
    // The copy stores every field of record 4 except the name and the attachments.
    for (const auto &hidden : EmployeeForm::kAttachmentLabels)
        expected[hidden.field].clear();
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 5), expected);
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 4), SampleEmployees::numbered(4));
    QCOMPARE(m_dir->readFile(u"Anagrafica/Scheda_Dipendente_4.jpg"_s), photo4);
    // The old red picture under number 5 is replaced by the 307 by 394 placeholder.
    const QImage photo5 = QImage(DataFiles::photo(5));
    QCOMPARE(photo5.size(), QSize(307, 394));
    QVERIFY(!SamplePhotos::looksLike(photo5, Qt::red));
}

// With an empty label the form is not in the archive, so the warning appears, the attachment label
// keeps its text and no archive is created.
void TestDipendenti::duplicateNeedsSavedRecord()
{
    fillMandatory();
    attachmentLabel(EmployeeField::File01)->setText(u"contratto.pdf"_s);
    click(u"cmdDuplica"_s);
    QCOMPARE(
        m_platform->messageTexts(),
        QStringList({u"Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è "
                     u"stata inserita in archivio."_s}));
    QCOMPARE(int(m_platform->lastMessage().kind), int(MessageKind::Warning));
    QCOMPARE(attachmentLabel(EmployeeField::File01)->text(), u"contratto.pdf"_s);
    QVERIFY(!QFile::exists(DataFiles::archive()));
}

// Nuovo clears every field and the label, shows the placeholder, moves the focus to the name,
// shows no message and leaves the archive alone.
void TestDipendenti::newEmptiesTheForm()
{
    m_dir->writeFile(u"Archivio_Dipendenti.pro"_s, SampleArchive::bytes(2));
    QVERIFY(SamplePhotos::write(DataFiles::photo(2), SamplePhotos::solid(QSize(50, 60), Qt::blue), "jpg"));
    click(u"cmdUltimo"_s);
    edit(EmployeeField::Note)->setFocus();
    click(u"cmdNuovo"_s);
    QCOMPARE(m_window->formRecord(), EmployeeRecord());
    QCOMPARE(position(), QString());
    QVERIFY(showsPlaceholder());
    QCOMPARE(QApplication::focusWidget(), edit(EmployeeField::Dipendente));
    QVERIFY(m_platform->messages.isEmpty());
    QCOMPARE(m_dir->readFile(u"Archivio_Dipendenti.pro"_s), SampleArchive::bytes(2));
}

// ---------------------------------------------------------------- fields

void TestDipendenti::typingFilters_data()
{
    // Each row gives a field, the keys typed into it and the text that must result.
    QTest::addColumn<EmployeeField>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    using F = EmployeeField;
    // The tax code is uppercased and blanks typed at its start or end are dropped; the sex is
    // uppercased and a blank is refused; the IBAN drops every blank; the e-mail keeps its case but
    // loses its outer blanks; the name takes every key as it comes.
    QTest::newRow("tax code upper case") << F::CodFisc << u"rssmra80a01"_s << u"RSSMRA80A01"_s;
    QTest::newRow("tax code trailing blank") << F::CodFisc << u"ab "_s << u"AB"_s;
    QTest::newRow("tax code leading blank") << F::CodFisc << u" ab"_s << u"AB"_s;
    QTest::newRow("sex") << F::Sesso << u"m"_s << u"M"_s;
    QTest::newRow("sex blank") << F::Sesso << u" "_s << QString();
    QTest::newRow("iban, blanks go as typed") << F::Iban << u"it60 x054 "_s << u"IT60X054"_s;
    QTest::newRow("e-mail") << F::Email << u" Mario.Rossi@Example.it "_s << u"Mario.Rossi@Example.it"_s;
    QTest::newRow("name unfiltered") << F::Dipendente << u"rossi mario "_s << u"rossi mario "_s;
}

void TestDipendenti::typingFilters()
{
    QFETCH(EmployeeField, field);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QLineEdit *target = edit(field);
    target->setFocus();
    // keyClicks sends key events to the focused field one character at a time, so the field's key
    // handling sees each of them.
    QTest::keyClicks(target, typed);
    QCOMPARE(target->text(), expected);

    // A blank typed between two characters of the tax code stays.
    if (field == EmployeeField::CodFisc && expected == u"AB"_s) {
        // Only the two blank rows end in AB. Left puts the cursor between A and B, where a blank
        // is kept, and c typed after it is uppercased, giving "A CB".
        QTest::keyClick(target, Qt::Key_Left);
        QTest::keyClick(target, Qt::Key_Space);
        QCOMPARE(target->text(), u"A B"_s);
        QTest::keyClicks(target, u"c"_s);
        QCOMPARE(target->text(), u"A CB"_s);
    }
}

void TestDipendenti::accentedLetterStaysAsTyped()
{
    QLineEdit *codFisc = edit(EmployeeField::CodFisc);
    codFisc->setFocus();
    QTest::keyClicks(codFisc, u"a"_s);
    // A key event with no key code, carrying only the text è; the letters around it are uppercased
    // while è is left as typed.
    QTest::sendKeyEvent(QTest::Click, codFisc, Qt::Key_unknown, u"è"_s, Qt::NoModifier);
    QTest::keyClicks(codFisc, u"b"_s);
    QCOMPARE(codFisc->text(), u"AèB"_s);
}

void TestDipendenti::partitaIvaKeyFilter()
{
    QLineEdit *vat = edit(EmployeeField::PartitaIva);
    vat->setFocus();
    // Letters, blanks and the hyphen are refused, leaving the three digits.
    QTest::keyClicks(vat, u"12a b-3"_s);
    QCOMPARE(vat->text(), u"123"_s);
    // Tab keeps the focus in this field, and Home does not move the cursor, so 4 lands at the end.
    QTest::keyClick(vat, Qt::Key_Tab);
    QTest::keyClick(vat, Qt::Key_Home);
    QCOMPARE(QApplication::focusWidget(), vat);
    QTest::keyClicks(vat, u"4"_s);
    QCOMPARE(vat->text(), u"1234"_s); // Home did not move the cursor
    // From the end of 1234, two Lefts put the cursor between 2 and 3; Backspace removes the 2, and
    // Delete then removes the 3.
    QTest::keyClick(vat, Qt::Key_Left);
    QTest::keyClick(vat, Qt::Key_Left);
    QTest::keyClick(vat, Qt::Key_Backspace);
    QCOMPARE(vat->text(), u"134"_s);
    QTest::keyClick(vat, Qt::Key_Delete);
    QCOMPARE(vat->text(), u"14"_s);
    // Right brings the cursor after the 4, at the end, so 5 goes there whatever End does.
    QTest::keyClick(vat, Qt::Key_Right);
    QTest::keyClick(vat, Qt::Key_End);
    QTest::keyClicks(vat, u"5"_s);
    QCOMPARE(vat->text(), u"145"_s);
    // Ctrl+V inserts nothing; of the eleven digits typed after 145, only the first eight fit
    // within the eleven-digit limit.
    QTest::keyClick(vat, Qt::Key_V, Qt::ControlModifier); // no paste either
    QTest::keyClicks(vat, u"67890123456"_s);
    QCOMPARE(vat->text(), u"14567890123"_s); // eleven digits at most
    // Enter moves on to the next field in record order, the education field.
    QTest::keyClick(vat, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), edit(EmployeeField::Studio));
}

// One row per entry of the expected table, named after its control.
void TestDipendenti::enterCycle_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("next");
    for (const Expected::Field &f : Expected::kFields)
        QTest::newRow(qPrintable(QString::fromUtf16(f.control)))
            << QString::fromUtf16(f.control) << QString::fromUtf16(f.enterTo);
}

void TestDipendenti::enterCycle()
{
    QFETCH(QString, control);
    QFETCH(QString, next);
    auto *field = m_window->findChild<QLineEdit *>(control);
    QVERIFY2(field, qPrintable(control));
    // 7 is a digit, so even the VAT field accepts it; the text must still be 7 after both keys.
    field->setText(u"7"_s);

    // Focus is set again before Tab because Enter moved it away.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), next);

    // Tab follows the same order, but in the VAT field, where it has no effect.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), control == u"txtPartitaIva"_s ? control : next);

    // Neither key saves or changes the text.
    QCOMPARE(field->text(), u"7"_s);
    QVERIFY(m_platform->messages.isEmpty());
    QVERIFY(!QFile::exists(DataFiles::archive()));
}

// One row per field, with its expected length limit.
void TestDipendenti::lengthLimits_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("maxLength");
    for (const Expected::Field &f : Expected::kFields)
        QTest::newRow(qPrintable(QString::fromUtf16(f.control)))
            << QString::fromUtf16(f.control) << f.maxLength;
}

void TestDipendenti::lengthLimits()
{
    QFETCH(QString, control);
    QFETCH(int, maxLength);
    auto *field = m_window->findChild<QLineEdit *>(control);
    QVERIFY2(field, qPrintable(control));
    QCOMPARE(field->maxLength(), maxLength);
    // The character after the last that fits is refused.
    field->setFocus();
    // One character more than the limit: 7 in the VAT field, which takes only digits, W in the
    // others; for the sex field, with a limit of 1, two W must leave one character.
    QTest::keyClicks(field, QString(maxLength + 1, control == u"txtPartitaIva"_s ? u'7' : u'W'));
    QCOMPARE(field->text().size(), maxLength);
}

// Checks the focused field turning yellow, the beige or AliceBlue colour at rest given by the
// table's beige flag, and a sky-blue border in both states.
void TestDipendenti::focusHighlight()
{
    // The field's background as drawn, away from its text and border.
    const auto background = [](QLineEdit *field) {
        // Clearing first keeps any text off the pixel sampled four from the right edge at
        // mid-height.
        field->clear();
        return field->grab().toImage().pixelColor(field->width() - 4, field->height() / 2);
    };
    QLineEdit *name = edit(EmployeeField::Dipendente);
    QLineEdit *city = edit(EmployeeField::Citta);
    QLineEdit *sex = edit(EmployeeField::Sesso);
    city->setFocus();
    // The focused field is yellow; the name field, marked beige in the table, is beige at rest,
    // and the sex field, not marked, is AliceBlue.
    QCOMPARE(background(city), Palette::Yellow);
    QCOMPARE(background(name), Palette::Beige);
    QCOMPARE(background(sex), Palette::AliceBlue);
    name->setFocus();
    QCOMPARE(background(name), Palette::Yellow);
    QCOMPARE(background(city), Palette::AliceBlue);
    // The border is sky blue in both states.
    QCOMPARE(name->grab().toImage().pixelColor(0, name->height() / 2), Palette::SkyBlue);
    QCOMPARE(city->grab().toImage().pixelColor(0, city->height() / 2), Palette::SkyBlue);
    // Typed contents never change the colour.
    city->setText(u"Cesena"_s);
    // Sampled without clearing: the short text leaves the right side as background, still
    // AliceBlue for the unfocused field.
    QCOMPARE(city->grab().toImage().pixelColor(city->width() - 4, city->height() / 2), Palette::AliceBlue);
}

// ---------------------------------------------------------------- photo

void TestDipendenti::loadPhotoFromFile_data()
{
    // foto.jpg is given text that is no picture, and manca.jpg is never written.
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("readable");
    QTest::newRow("jpeg") << u"foto.jpeg"_s << true;
    QTest::newRow("bitmap") << u"foto.bmp"_s << true;
    QTest::newRow("not a picture") << u"foto.jpg"_s << false;
    QTest::newRow("missing file") << u"manca.jpg"_s << false;
}

void TestDipendenti::loadPhotoFromFile()
{
    QFETCH(QString, file);
    QFETCH(bool, readable);
    const QString path = m_dir->filePath(file);
    if (file == u"foto.jpeg"_s)
        QVERIFY(SamplePhotos::write(path, SamplePhotos::solid(QSize(1600, 1200), Qt::blue), "jpg"));
    else if (file == u"foto.bmp"_s)
        QVERIFY(SamplePhotos::write(path, SamplePhotos::solid(QSize(1600, 1200), Qt::blue), "bmp"));
    else if (file == u"foto.jpg"_s)
        m_dir->writeFile(file, "GIF89a, or so it says");

    // Something other than the placeholder is in the frame first.
    imgFoto()->setPicture(SamplePhotos::solid(QSize(10, 10), Qt::red));
    // An empty path is how the double reports a cancelled dialog; the red picture must survive it.
    m_platform->queueOpenFile(QString()); // cancelled
    click(u"btnCaricaFoto"_s);
    QVERIFY(SamplePhotos::looksLike(imgFoto()->picture(), Qt::red));

    m_platform->queueOpenFile(path);
    click(u"btnCaricaFoto"_s);

    // Both dialogs, the cancelled one and the real one, were opened; the options of the last one
    // are checked.
    QCOMPARE(m_platform->openDialogs.size(), 2);
    const FileDialogOptions &dialog = m_platform->openDialogs.last();
    QCOMPARE(dialog.title, u"Selezionare un file di immagine in formato Jpeg o Bitmap."_s);
    QCOMPARE(dialog.filters.size(), 2);
    QVERIFY(dialog.filters.at(0).startsWith(u"Immagine JPEG (*.jpg"_s));
    QVERIFY(dialog.filters.at(0).contains(u"*.jpeg"_s));
    QCOMPARE(dialog.filters.at(1), u"Immagine Bitmap (*.bmp)"_s);
    // No message appears even for an unreadable file, which shows the placeholder instead.
    QVERIFY(m_platform->messages.isEmpty());
    if (readable) {
        // A readable file keeps its 1600 by 1200 pixels in the frame.
        QCOMPARE(imgFoto()->picture().size(), QSize(1600, 1200));
        QVERIFY(SamplePhotos::looksLike(imgFoto()->picture(), Qt::blue));
    } else {
        QVERIFY(showsPlaceholder());
    }
}

void TestDipendenti::savePhotoCopy()
{
    imgFoto()->setPicture(SamplePhotos::solid(QSize(1000, 1300), Qt::green));
    // A cancelled save dialog writes no file into the directory.
    m_platform->queueSaveFile(QString());
    click(u"btnSalvaFoto"_s);
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());

    const QString path = m_dir->filePath(u"Copia foto.jpg"_s);
    m_platform->queueSaveFile(path);
    click(u"btnSalvaFoto"_s);
    const FileDialogOptions &dialog = m_platform->saveDialogs.last();
    QCOMPARE(dialog.title, u"Selezionare la cartella in cui si desidera salvare il file Jpeg."_s);
    QCOMPARE(dialog.filters, QStringList({u"File Jpeg (*.jpg)"_s}));
    // The dialog proposes Foto.jpg, with jpg as the default extension and a prompt before
    // overwriting.
    QCOMPARE(dialog.proposedName, u"Foto.jpg"_s);
    QCOMPARE(dialog.defaultExtension, u"jpg"_s);
    QVERIFY(dialog.overwritePrompt);
    QImageReader copy(path);
    QCOMPARE(copy.format(), "jpeg");
    QCOMPARE(copy.size(), QSize(1000, 1300)); // every pixel, not the frame's size
    QVERIFY(!showsPlaceholder());

    // A folder that does not exist: the placeholder, no message.
    m_platform->queueSaveFile(m_dir->filePath(u"manca/Foto.jpg"_s));
    click(u"btnSalvaFoto"_s);
    QVERIFY(showsPlaceholder());
    QVERIFY(m_platform->messages.isEmpty());
}

// Clearing the photo changes only the frame: record 1's file keeps its bytes, and record 2 still
// shows its own red photo.
void TestDipendenti::deletePhotoKeepsFile()
{
    m_dir->writeFile(u"Archivio_Dipendenti.pro"_s, SampleArchive::bytes(2));
    QVERIFY(SamplePhotos::write(DataFiles::photo(1), SamplePhotos::solid(QSize(50, 60), Qt::blue), "jpg"));
    QVERIFY(SamplePhotos::write(DataFiles::photo(2), SamplePhotos::solid(QSize(50, 60), Qt::red), "jpg"));
    const QByteArray photo1 = m_dir->readFile(u"Anagrafica/Scheda_Dipendente_1.jpg"_s);
    click(u"cmdPrimo"_s);
    click(u"btnCancFoto"_s);
    QVERIFY(showsPlaceholder());
    click(u"cmdAvanti"_s);
    QVERIFY(SamplePhotos::looksLike(imgFoto()->picture(), Qt::red));
    QCOMPARE(m_dir->readFile(u"Anagrafica/Scheda_Dipendente_1.jpg"_s), photo1);
}

void TestDipendenti::fullSizeViewGetsWholePicture()
{
    click(u"btnZoomFoto"_s); // no window to open yet: nothing happens
    QImage handed;
    QWidget *parent = nullptr;
    // The fullSize opener receives the window as parent and the picture at its full 2000 by 2400
    // pixels.
    m_window->openers().fullSize = [&](QWidget *p, const QImage &picture) {
        parent = p;
        handed = picture;
    };
    imgFoto()->setPicture(SamplePhotos::solid(QSize(2000, 2400), Qt::blue));
    click(u"btnZoomFoto"_s);
    QCOMPARE(parent, m_window.get());
    QCOMPARE(handed.size(), QSize(2000, 2400));
}

// ---------------------------------------------------------------- hints and commands

void TestDipendenti::hints_data()
{
    // Each row gives a control, a point inside it and the expected text; the value "keep" means
    // the text from before the move must stay.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("at");        // within the control
    QTest::addColumn<QString>("expected"); // "keep": the earlier text stays

    // Each control with a hint must show its own text at (5, 5).
    for (const Expected::Hint &hint : Expected::kHints) {
        const QString control = QString::fromUtf16(hint.control);
        QTest::newRow(qPrintable(control)) << control << QPoint(5, 5) << QString::fromUtf16(hint.text);
    }
    const QString cleared;
    // Background shapes, the frame, the position label, the photo and the captions clear the line
    // to an empty string.
    QTest::newRow("window background") << u"bkgDipendenti"_s << QPoint(2, 2) << cleared;
    QTest::newRow("frame") << u"bkgCornice"_s << QPoint(3, 3) << cleared;
    QTest::newRow("work area") << u"shpAreaLavoro"_s << QPoint(3, 60) << cleared;
    QTest::newRow("white sheet") << u"shpFoglio"_s << QPoint(500, 300) << cleared;
    QTest::newRow("command box") << u"shpComandi01"_s << QPoint(3, 3) << cleared;
    QTest::newRow("navigation box around the position") << u"lblPosizione"_s << QPoint(40, 10) << cleared;
    QTest::newRow("photo frame") << u"shpFoto"_s << QPoint(3, 3) << cleared;
    QTest::newRow("photo strip") << u"shpPulsantiFoto"_s << QPoint(3, 3) << cleared;
    QTest::newRow("photo") << u"imgFoto"_s << QPoint(150, 200) << cleared;
    QTest::newRow("caption over the sheet") << u"lblDipendente"_s << QPoint(5, 5) << cleared;
    // Text fields, the heading, the separator and the information bar leave whatever text was
    // already there.
    QTest::newRow("text field") << u"txtDipendente"_s << QPoint(10, 10) << u"keep"_s;
    QTest::newRow("heading") << u"icoIntestazione"_s << QPoint(100, 10) << u"keep"_s;
    QTest::newRow("separator") << u"linSepara"_s << QPoint(100, 3) << u"keep"_s;
    QTest::newRow("information bar") << u"shpInfo"_s << QPoint(900, 20) << u"keep"_s;
    QTest::newRow("information text") << u"panInfo"_s << QPoint(10, 5) << u"keep"_s;
}

void TestDipendenti::hints()
{
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    // The line's text when the window opens.
    QCOMPARE(panInfo()->text(), u"Pronto per archiviare una nuova scheda..."_s);

    // Start from a command's hint, then move onto the control.
    auto *start = m_window->findChild<QWidget *>(control == u"cmdEsci"_s ? u"cmdNuovo"_s : u"cmdEsci"_s);
    QTest::mouseMove(start, QPoint(5, 5));
    // QTRY_VERIFY keeps handling events until the hint replaces the ready text, or fails the row
    // at its timeout.
    QTRY_VERIFY(!panInfo()->text().startsWith(u"Pronto"_s));
    const QString before = panInfo()->text();

    auto *target = m_window->findChild<QWidget *>(control);
    QVERIFY2(target, qPrintable(control));
    QTest::mouseMove(target, at);
    // A second move one pixel further on, from a point already inside the control.
    QTest::mouseMove(target, at + QPoint(1, 1));
    QCOMPARE(panInfo()->text(), expected == u"keep"_s ? before : expected);
}

// Without openers the commands do nothing; once openers are set, each one receives the window or
// the text it needs.
void TestDipendenti::commandsHandOver()
{
    // Nothing is wired: the commands open nothing and show nothing.
    for (const QString &command :
         {u"cmdTrova"_s, u"cmdFile"_s, u"cmdAnteprima"_s, u"cmdStampa"_s, u"cmdSlideshow"_s, u"cmdGuida"_s,
          u"btnWebcam"_s, u"btnCodFisc"_s, u"btnPartitaIva"_s, u"btnIban"_s})
        click(command);
    QVERIFY(m_platform->messages.isEmpty());

    QStringList opened;
    // Returns an opener that checks it was given this window and records the name. name is
    // captured by value because the parameter ends with the outer call, while opened lives to the
    // end of the function.
    const auto window = [&](const QString &name) {
        return [&opened, name, this](frmDipendenti &w) {
            QCOMPARE(&w, m_window.get());
            opened.append(name);
        };
    };
    auto &openers = m_window->openers();
    openers.search = window(u"search"_s);
    openers.attachments = window(u"attachments"_s);
    openers.preview = window(u"preview"_s);
    openers.print = window(u"print"_s);
    openers.slideshow = window(u"slideshow"_s);
    openers.webcam = window(u"webcam"_s);
    // The IBAN and VAT openers record the text they were given; the help opener checks its parent
    // and text, then records the title.
    openers.iban = [&](QWidget *, const QString &text) { opened.append(u"iban "_s + text); };
    openers.partitaIva = [&](QWidget *, const QString &text) { opened.append(u"vat "_s + text); };
    openers.help = [&](QWidget *parent, const QString &title, const QString &text) {
        QCOMPARE(parent, m_window.get());
        // Eleven paragraphs, the last one about the sheet's preview and print.
        const QStringList paragraphs = text.split(u"\r\n\r\n"_s);
        QCOMPARE(paragraphs.size(), 11);
        QCOMPARE(paragraphs.last(),
                 u"La scheda anagrafica di ogni singolo lavoratore può essere visualizzata in "
                 u"anteprima o stampata su carta."_s);
        opened.append(u"help "_s + title);
    };
    // setText puts the IBAN, with blanks at both ends, straight into the field; the opener must
    // receive it trimmed.
    edit(EmployeeField::Iban)->setText(u" IT60X0542811101 "_s);
    edit(EmployeeField::PartitaIva)->setText(u"01234567890"_s);
    // On an empty form too.
    for (const QString &command :
         {u"cmdTrova"_s, u"cmdFile"_s, u"cmdAnteprima"_s, u"cmdStampa"_s, u"cmdSlideshow"_s, u"btnWebcam"_s,
          u"btnIban"_s, u"btnPartitaIva"_s, u"cmdGuida"_s})
        click(command);
    // The openers run in click order, with the IBAN's blanks gone and the VAT number as typed.
    QCOMPARE(opened, QStringList({u"search"_s, u"attachments"_s, u"preview"_s, u"print"_s, u"slideshow"_s,
                                  u"webcam"_s, u"iban IT60X0542811101"_s, u"vat 01234567890"_s,
                                  u"help App Archivio Dipendenti"_s}));

    edit(EmployeeField::Email)->setText(u" mario.rossi@example.it "_s);
    click(u"btnEmail"_s);
    edit(EmployeeField::Email)->clear();
    click(u"btnEmail"_s);
    // The double records each opened address: the trimmed e-mail after mailto:, in quotes, and for
    // an empty field a bare mailto:.
    QCOMPARE(m_platform->opened, QStringList({u"\"mailto:mario.rossi@example.it\""_s, u"\"mailto:\""_s}));
    QVERIFY(m_platform->messages.isEmpty());
}

void TestDipendenti::taxCodeButtonChoosesWindow_data()
{
    QTest::addColumn<QString>("codFisc");
    QTest::addColumn<QString>("opened");
    // An empty code opens the tax-code window with empty text, eleven digits open the VAT window,
    // and a sixteen-character code opens the tax-code window.
    QTest::newRow("empty") << QString() << u"codice fiscale: "_s;
    QTest::newRow("company") << u"01234567890"_s << u"partita IVA: 01234567890"_s;
    QTest::newRow("person") << u"RSSMRA80A01H501U"_s << u"codice fiscale: RSSMRA80A01H501U"_s;
}

void TestDipendenti::taxCodeButtonChoosesWindow()
{
    QFETCH(QString, codFisc);
    QFETCH(QString, opened);
    QStringList windows;
    // Both openers are set, so the list shows which one the button chose, and exactly one of them
    // must run.
    m_window->openers().codFisc = [&](QWidget *, const QString &t) {
        windows.append(u"codice fiscale: "_s + t);
    };
    m_window->openers().partitaIva = [&](QWidget *, const QString &t) {
        windows.append(u"partita IVA: "_s + t);
    };
    edit(EmployeeField::CodFisc)->setText(codFisc);
    click(u"btnCodFisc"_s);
    QCOMPARE(windows, QStringList({opened}));
}

void TestDipendenti::workLogPreconditions()
{
    int opened = 0;
    std::optional<qint64> handedNumber;
    QString handedName;
    m_window->openers().workLog = [&](frmDipendenti &w) {
        ++opened;
        handedNumber = w.recordNumber();
        handedName = w.employeeName();
    };
    edit(EmployeeField::Dipendente)->setText(u"Rossi Mario"_s);
    edit(EmployeeField::Note)->setFocus();
    // With no number in the label, a warning appears, the work log is not opened and the focus
    // stays where it was.
    click(u"btnLavori"_s);
    QCOMPARE(m_platform->messageTexts(),
             QStringList({u"Attenzione: la registrazione dei lavori svolti può avvenire soltanto dopo aver "
                          u"salvato la scheda del dipendente."_s}));
    QCOMPARE(int(m_platform->lastMessage().kind), int(MessageKind::Warning));
    QCOMPARE(QApplication::focusWidget(), edit(EmployeeField::Note));

    m_dir->writeFile(u"Archivio_Dipendenti.pro"_s, SampleArchive::bytes(2));
    click(u"cmdUltimo"_s);
    // A loaded record whose name is only a blank gives a different warning and moves the focus to
    // the name field.
    edit(EmployeeField::Dipendente)->setText(u" "_s);
    m_platform->messages.clear();
    click(u"btnLavori"_s);
    QCOMPARE(m_platform->messageTexts(),
             QStringList({u"Attenzione: per registrare i lavori svolti è necessario indicare il nome del "
                          u"dipendente."_s}));
    QCOMPARE(QApplication::focusWidget(), edit(EmployeeField::Dipendente));
    QCOMPARE(opened, 0);

    // A name with a leading blank is accepted: the opener runs once and no message appears.
    edit(EmployeeField::Dipendente)->setText(u" Dipendente 2"_s);
    m_platform->messages.clear();
    click(u"btnLavori"_s);
    QCOMPARE(opened, 1);
    QVERIFY(m_platform->messages.isEmpty());
    // The work log gets the record's number as a number, and the name as typed.
    QCOMPARE(handedNumber, std::optional<qint64>(2));
    QCOMPARE(handedName, u" Dipendente 2"_s);
}

// Exit hides the window and emits closed; showing the window again clears the form, label and
// photo and focuses the name field, but the information line keeps its last hint.
void TestDipendenti::showResetsAndExitReturns()
{
    m_dir->writeFile(u"Archivio_Dipendenti.pro"_s, SampleArchive::bytes(2));
    QVERIFY(SamplePhotos::write(DataFiles::photo(2), SamplePhotos::solid(QSize(50, 60), Qt::blue), "jpg"));
    click(u"cmdUltimo"_s);
    QTest::mouseMove(m_window->findChild<QWidget *>(u"cmdSalva"_s), QPoint(3, 3));
    QTRY_COMPARE(panInfo()->text(), u"Salva la scheda in archivio."_s);
    // Counts emissions of closed: one for Exit and one for close().
    QSignalSpy closed(m_window.get(), &frmDipendenti::closed);

    click(u"cmdEsci"_s);
    QCOMPARE(closed.size(), 1);
    QVERIFY(!m_window->isVisible());

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_window->formRecord(), EmployeeRecord());
    QCOMPARE(position(), QString());
    QVERIFY(showsPlaceholder());
    QCOMPARE(m_window->focusWidget(), edit(EmployeeField::Dipendente));
    // The information line is not reset by showing the window.
    QCOMPARE(panInfo()->text(), u"Salva la scheda in archivio."_s);

    // The close button of the title bar does the same as the exit command.
    m_window->close();
    QCOMPARE(closed.size(), 2);
    QVERIFY(!m_window->isVisible());
    // Neither way of closing writes to the archive.
    QCOMPARE(m_dir->readFile(u"Archivio_Dipendenti.pro"_s), SampleArchive::bytes(2));
}

// QTEST_MAIN creates the application and runs every private slot in order; the .moc include after
// it is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestDipendenti)
#include "tst_dipendenti.moc"
