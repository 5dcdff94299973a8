// The records window's rules without the window: field table, navigation
// steps, typing filters, side commands, texts and the photo files.
#include "RecordsWindowExpected.h"
#include "archive/EmployeePhoto.h"
#include "archive/Navigation.h"
#include "archive/PictureFile.h"
#include "archive/ProgramDir.h"
#include "employees/EmployeeCommands.h"
#include "employees/EmployeeForm.h"
#include "employees/EmployeeTexts.h"
#include "platform/TypingFilters.h"
#include "support/ClosedFolder.h"
#include "support/FileSizeLimit.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// Registering these types with the meta-type system is what lets QTest::addColumn and QFETCH carry
// them as data-table columns; without it the data functions below would not compile.
Q_DECLARE_METATYPE(NavigationCommand)
Q_DECLARE_METATYPE(NavigationStep)
Q_DECLARE_METATYPE(TypingFilter)
Q_DECLARE_METATYPE(TypingFilters::KeyVerdict)
Q_DECLARE_METATYPE(TaxCodeWindow)
Q_DECLARE_METATYPE(EmployeeField)

class TestEmployeeForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldsFollowTheRecord();
    void fieldTable_data();
    void fieldTable();
    void mandatoryOrder_data();
    void mandatoryOrder();
    void navigation_data();
    void navigation();
    void typingFilters_data();
    void typingFilters();
    void partitaIvaKeys_data();
    void partitaIvaKeys();
    void taxCodeRoute_data();
    void taxCodeRoute();
    void mailCommand();
    void hints_data();
    void hints();
    void helpText();
    void recordPhotoFiles();
    void unreadableRecordPhoto_data();
    void unreadableRecordPhoto();
    void jpegOfTransparentPicture();
    void failedJpegKeepsEarlierFile();
    void photoReplacedWhereNoFileCanBeMade();
};

// Each entry of EmployeeForm::kFields must carry its own index as its field value, be named "txt"
// plus the record layout's field name at that index, and fit inside the 996 by 692 bounds; the set
// then requires 26 distinct control names, so no two entries may share one.
void TestEmployeeForm::fieldsFollowTheRecord()
{
    QSet<QString> names;
    for (int i = 0; i < EmployeeForm::kFieldCount; ++i) {
        const FormField &f = EmployeeForm::kFields[i];
        QCOMPARE(int(f.field), i);
        QCOMPARE(f.controlName(), u"txt"_s + QString::fromLatin1(EmployeeRecord::layout().field(i).name));
        QVERIFY(f.x + f.width <= 996 && f.y + EmployeeForm::kFieldHeight <= 692);
        names.insert(f.controlName());
    }
    QCOMPARE(names.size(), 26);
}

void TestEmployeeForm::fieldTable_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("beige");

    // Rows are numbered in the order of Expected::kFields, so fieldTable checks that the form
    // table keeps that exact order, not just the same members; the height is fixed at 22, so a
    // change to kFieldHeight fails every row.
    int position = 0;
    for (const Expected::Field &f : Expected::kFields) {
        const QString control = QString::fromUtf16(f.control);
        QTest::newRow(qPrintable(control)) << position++ << control << QString::fromUtf16(f.caption)
                                           << QRect(f.x, f.y, f.width, 22) << f.maxLength << f.beige;
    }
}

void TestEmployeeForm::fieldTable()
{
    QFETCH(int, position);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(int, maxLength);
    QFETCH(bool, beige);

    // A null result means formField knows no such control name; QVERIFY stops the row there,
    // before the pointer is used.
    const FormField *f = EmployeeForm::formField(control);
    QVERIFY(f);
    // The pointer difference is the entry's index in kFields, so the lookup must return the
    // table's own entry, not a copy held elsewhere.
    QCOMPARE(f - std::begin(EmployeeForm::kFields), position);
    QCOMPARE(f->captionText(), caption);
    QCOMPARE(QRect(f->x, f->y, f->width, EmployeeForm::kFieldHeight), geometry);
    QCOMPARE(f->maxLength(), maxLength);
    QCOMPARE(f->mandatoryLook, beige);
}

void TestEmployeeForm::mandatoryOrder_data()
{
    QTest::addColumn<QStringList>("filled");
    QTest::addColumn<EmployeeField>("missing");

    // firstMissing reports mandatory fields in a fixed order: Dipendente, Sesso, Qualifica,
    // Reparto, DataRil, DataSca. Each row leaves one earlier field empty and may fill later ones,
    // so the earliest gap wins; for example, with Qualifica and Reparto both empty, Qualifica is
    // named.
    QTest::newRow("nothing") << QStringList() << EmployeeField::Dipendente;
    // Every other mandatory field is filled, but Dipendente keeps the blanks and tab set in
    // mandatoryOrder, so text made only of whitespace still counts as missing.
    QTest::newRow("name of blanks") << QStringList({u"Sesso"_s, u"Qualifica"_s, u"Reparto"_s, u"DataRil"_s,
                                                    u"DataSca"_s})
                                    << EmployeeField::Dipendente;
    QTest::newRow("name") << QStringList({u"Dipendente"_s}) << EmployeeField::Sesso;
    QTest::newRow("job title before department")
        << QStringList({u"Dipendente"_s, u"Sesso"_s, u"DataRil"_s, u"DataSca"_s}) << EmployeeField::Qualifica;
    QTest::newRow("department") << QStringList({u"Dipendente"_s, u"Sesso"_s, u"Qualifica"_s})
                                << EmployeeField::Reparto;
    QTest::newRow("issue date") << QStringList({u"Dipendente"_s, u"Sesso"_s, u"Qualifica"_s, u"Reparto"_s,
                                                u"DataSca"_s})
                                << EmployeeField::DataRil;
    QTest::newRow("expiry date") << QStringList({u"Dipendente"_s, u"Sesso"_s, u"Qualifica"_s, u"Reparto"_s,
                                                 u"DataRil"_s})
                                 << EmployeeField::DataSca;
}

void TestEmployeeForm::mandatoryOrder()
{
    QFETCH(QStringList, filled);
    QFETCH(EmployeeField, missing);

    EmployeeRecord record;
    // This whitespace value stays unless the row's list overwrites it with "x"; Note is filled to
    // show that a non-mandatory field satisfies nothing.
    record[EmployeeField::Dipendente] = u"  \t "_s;
    record[EmployeeField::Note] = u"not mandatory"_s;
    for (const QString &name : filled)
        record.values[std::size_t(EmployeeRecord::layout().indexOf(name))] = u"x"_s;
    const auto *first = EmployeeForm::firstMissing(record);
    QVERIFY(first);
    QCOMPARE(first->field, missing);
    // The warning must match the expected text for that specific field, not a generic message.
    QCOMPARE(first->warningText(), Expected::mandatoryWarning(missing));

    // Once every entry of kMandatoryFields holds text, nothing is reported, including Dipendente's
    // earlier blanks.
    for (const auto &m : EmployeeForm::kMandatoryFields)
        record[m.field] = u"x"_s;
    QVERIFY(!EmployeeForm::firstMissing(record));
}

void TestEmployeeForm::navigation_data()
{
    QTest::addColumn<NavigationCommand>("command");
    QTest::addColumn<QString>("label");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<NavigationStep>("expected");

    using K = NavigationStep::Kind;
    // Navigation::step takes the command, the record number shown in the label and the archive's
    // record count. Traced cases: Next from 5 of 9 loads 6; Next at 9 or from 12 stays; Previous
    // from 12 loads 11 and from 0 loads -1, since only the position of 1 is guarded.
    const auto load = [](qint64 n) { return NavigationStep{K::Load, n}; };
    const NavigationStep empty{K::EmptyArchive};
    const NavigationStep emptyAndClear{K::EmptyArchive, 0, true};
    const NavigationStep stay{K::Stay};
    const NavigationStep bad{K::BadPosition};
    const auto First = NavigationCommand::First;
    const auto Previous = NavigationCommand::Previous;
    const auto Next = NavigationCommand::Next;
    const auto Last = NavigationCommand::Last;

    // With zero records, First, Last and Previous give EmptyArchive; only Next also asks for the
    // shown position to be cleared, whether the label is empty or stale.
    QTest::newRow("first, empty archive") << First << u"3"_s << qint64(0) << empty;
    QTest::newRow("last, empty archive") << Last << QString() << qint64(0) << empty;
    QTest::newRow("previous, empty archive") << Previous << u"3"_s << qint64(0) << empty;
    QTest::newRow("next, empty archive, new form") << Next << QString() << qint64(0) << emptyAndClear;
    QTest::newRow("next, empty archive, stale label") << Next << u"4"_s << qint64(0) << emptyAndClear;
    // Previous at " 1 " stays even in an empty archive, so the at-first check runs before the
    // empty-archive check, and blanks around the number are accepted.
    QTest::newRow("previous at record 1 of empty archive") << Previous << u" 1 "_s << qint64(0) << stay;
    QTest::newRow("first") << First << u"4"_s << qint64(9) << load(1);
    QTest::newRow("last") << Last << QString() << qint64(9) << load(9);
    // An empty or blank label means a new form: both Next and Previous then load record 1.
    QTest::newRow("next from new form") << Next << QString() << qint64(9) << load(1);
    QTest::newRow("next from blanks") << Next << u"  "_s << qint64(9) << load(1);
    QTest::newRow("next from 5 of 9") << Next << u"5"_s << qint64(9) << load(6);
    QTest::newRow("next at the last") << Next << u"9"_s << qint64(9) << stay;
    QTest::newRow("next past the last") << Next << u"12"_s << qint64(9) << stay;
    QTest::newRow("previous from new form") << Previous << QString() << qint64(9) << load(1);
    QTest::newRow("previous from 2") << Previous << u"2"_s << qint64(9) << load(1);
    QTest::newRow("previous from 5") << Previous << u"5"_s << qint64(9) << load(4);
    QTest::newRow("previous at 1") << Previous << u"1"_s << qint64(9) << stay;
    QTest::newRow("previous past the end reads past it") << Previous << u"12"_s << qint64(9) << load(11);
    QTest::newRow("previous from 0 reads before the start") << Previous << u"0"_s << qint64(9) << load(-1);
    // "x7" and "7 7" are not numbers and give BadPosition even with zero records, so the label is
    // parsed before the count is considered.
    QTest::newRow("next, not a number") << Next << u"x7"_s << qint64(9) << bad;
    QTest::newRow("next, not a number, empty archive") << Next << u"x7"_s << qint64(0) << bad;
    QTest::newRow("previous, not a number") << Previous << u"7 7"_s << qint64(9) << bad;
}

void TestEmployeeForm::navigation()
{
    QFETCH(NavigationCommand, command);
    QFETCH(QString, label);
    QFETCH(qint64, count);
    QFETCH(NavigationStep, expected);
    const NavigationStep step = Navigation::step(command, label, count);
    // Kind is compared as an int and each member separately, so the test needs no equality
    // operator or printer for NavigationStep.
    QCOMPARE(int(step.kind), int(expected.kind));
    QCOMPARE(step.number, expected.number);
    QCOMPARE(step.clearPosition, expected.clearPosition);
}

void TestEmployeeForm::typingFilters_data()
{
    QTest::addColumn<TypingFilter>("filter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCursor");

    // TrimUpper trims only the ends and upper-cases; the cursor moves left by the characters
    // removed before it: " AB" at 1 gives "AB" at 0, and "AB " at 3 gives "AB" at 2.
    QTest::newRow("upper case") << TypingFilter::TrimUpper << u"rssmra"_s << 6 << u"RSSMRA"_s << 6;
    // The accented letter is left as typed while the plain letters around it are upper-cased.
    QTest::newRow("accents unchanged") << TypingFilter::TrimUpper << u"aèb"_s << 3 << u"AèB"_s << 3;
    QTest::newRow("trailing blank") << TypingFilter::TrimUpper << u"AB "_s << 3 << u"AB"_s << 2;
    QTest::newRow("leading blank") << TypingFilter::TrimUpper << u" AB"_s << 1 << u"AB"_s << 0;
    QTest::newRow("blank in the middle") << TypingFilter::TrimUpper << u"A B"_s << 2 << u"A B"_s << 2;
    QTest::newRow("tab trimmed") << TypingFilter::TrimUpper << u"m\t"_s << 2 << u"M"_s << 1;
    // Trim removes the trailing blank but keeps mixed case; None returns text and cursor
    // untouched.
    QTest::newRow("e-mail keeps case")
        << TypingFilter::Trim << u"Mario.Rossi@x.it "_s << 17 << u"Mario.Rossi@x.it"_s << 16;
    QTest::newRow("no filter") << TypingFilter::None << u" ab "_s << 4 << u" ab "_s << 4;
}

void TestEmployeeForm::typingFilters()
{
    QFETCH(TypingFilter, filter);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, expected);
    QFETCH(int, expectedCursor);
    // apply returns the new text and cursor together, so a caller can replace the field's text and
    // restore the cursor in one step.
    const auto edited = TypingFilters::apply(filter, text, cursor);
    QCOMPARE(edited.text, expected);
    QCOMPARE(edited.cursor, expectedCursor);
}

void TestEmployeeForm::partitaIvaKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TypingFilters::KeyVerdict>("verdict");

    using V = TypingFilters::KeyVerdict;
    // Digits, Backspace, Delete, Left and Right pass; Return and Enter move to the next field;
    // everything else is swallowed, including Tab, Home, End and the superscript two, whose text
    // looks like a digit but is still refused.
    QTest::newRow("digit") << int(Qt::Key_7) << u"7"_s << V::Pass;
    QTest::newRow("keypad digit") << int(Qt::Key_0) << u"0"_s << V::Pass;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << u"\b"_s << V::Pass;
    QTest::newRow("delete") << int(Qt::Key_Delete) << QString() << V::Pass;
    QTest::newRow("left") << int(Qt::Key_Left) << QString() << V::Pass;
    QTest::newRow("right") << int(Qt::Key_Right) << QString() << V::Pass;
    QTest::newRow("return") << int(Qt::Key_Return) << u"\r"_s << V::NextField;
    QTest::newRow("enter") << int(Qt::Key_Enter) << u"\r"_s << V::NextField;
    QTest::newRow("letter") << int(Qt::Key_A) << u"a"_s << V::Swallow;
    QTest::newRow("space") << int(Qt::Key_Space) << u" "_s << V::Swallow;
    QTest::newRow("minus") << int(Qt::Key_Minus) << u"-"_s << V::Swallow;
    QTest::newRow("tab") << int(Qt::Key_Tab) << u"\t"_s << V::Swallow;
    QTest::newRow("home") << int(Qt::Key_Home) << QString() << V::Swallow;
    QTest::newRow("end") << int(Qt::Key_End) << QString() << V::Swallow;
    QTest::newRow("superscript two") << int(Qt::Key_twosuperior) << u"²"_s << V::Swallow;
}

void TestEmployeeForm::partitaIvaKeys()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(TypingFilters::KeyVerdict, verdict);
    QCOMPARE(TypingFilters::partitaIvaKey(key, text), verdict);
}

void TestEmployeeForm::taxCodeRoute_data()
{
    QTest::addColumn<QString>("codFisc");
    QTest::addColumn<TaxCodeWindow>("window");
    QTest::addColumn<QString>("text");

    // The input is trimmed first: empty or blank input opens the CodiceFiscale window with empty
    // text, and " 01234567890 " opens PartitaIva with the blanks removed.
    QTest::newRow("empty") << QString() << TaxCodeWindow::CodiceFiscale << QString();
    QTest::newRow("blanks") << u"   "_s << TaxCodeWindow::CodiceFiscale << QString();
    QTest::newRow("company, eleven digits")
        << u" 01234567890 "_s << TaxCodeWindow::PartitaIva << u"01234567890"_s;
    QTest::newRow("person") << u"RSSMRA80A01H501U"_s << TaxCodeWindow::CodiceFiscale << u"RSSMRA80A01H501U"_s;
    // Digits broken by a blank, and Arabic-Indic digits, both go to CodiceFiscale unchanged, so
    // only plain ASCII digits count toward the PartitaIva route.
    QTest::newRow("digits with a blank") << u"0123 4567"_s << TaxCodeWindow::CodiceFiscale << u"0123 4567"_s;
    QTest::newRow("arabic-indic digits are no digits")
        << u"\u0661\u0662"_s << TaxCodeWindow::CodiceFiscale << u"\u0661\u0662"_s;
}

void TestEmployeeForm::taxCodeRoute()
{
    QFETCH(QString, codFisc);
    QFETCH(TaxCodeWindow, window);
    QFETCH(QString, text);
    // The extra parentheses keep the braced initializer's comma from splitting the macro's
    // arguments.
    QCOMPARE(EmployeeCommands::taxCodeRoute(codFisc), (TaxCodeRoute{window, text}));
}

void TestEmployeeForm::mailCommand()
{
    // The address is trimmed, prefixed with "mailto:" and wrapped in double quotes; an empty
    // address still yields the quoted prefix alone.
    QCOMPARE(EmployeeCommands::mailCommand(u"  mario.rossi@example.it "_s),
             u"\"mailto:mario.rossi@example.it\""_s);
    QCOMPARE(EmployeeCommands::mailCommand(QString()), u"\"mailto:\""_s);
}

void TestEmployeeForm::hints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint"); // null: the control has none
    for (const Expected::Hint &hint : Expected::kHints)
        QTest::newRow(qPrintable(QString::fromUtf16(hint.control)))
            << QString::fromUtf16(hint.control) << QString::fromUtf16(hint.text);
    // Controls absent from the hint table must get a null string.
    QTest::newRow("text field") << u"txtDipendente"_s << QString();
    QTest::newRow("photo") << u"imgFoto"_s << QString();
}

void TestEmployeeForm::hints()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);
    QCOMPARE(EmployeeTexts::hintFor(control), hint);
    // QCOMPARE treats null and empty QStrings as equal, so this separate check is what requires a
    // null result, not an empty one, where there is no hint.
    QCOMPARE(EmployeeTexts::hintFor(control).isNull(), hint.isNull());
}

void TestEmployeeForm::helpText()
{
    const QString text = EmployeeTexts::helpText();
    // Paragraphs are separated by a blank CRLF line; the loop then requires eleven non-empty
    // paragraphs with no CR or LF inside them, so line breaks appear only as separators.
    const QStringList paragraphs = text.split(u"\r\n\r\n"_s);
    QCOMPARE(paragraphs.size(), 11);
    for (const QString &p : paragraphs) {
        QVERIFY(!p.isEmpty());
        QVERIFY2(!p.contains(u'\n') && !p.contains(u'\r'), qPrintable(p));
    }
    QCOMPARE(
        paragraphs.last(),
        u"La scheda anagrafica di ogni singolo lavoratore può essere visualizzata in anteprima o stampata su "
        u"carta."_s);
    // The first paragraph names every field as its caption does.
    for (const Expected::Field &f : Expected::kFields) {
        // The caption's last character is dropped before the case-insensitive search in the first
        // paragraph.
        const QString caption = QString::fromUtf16(f.caption).chopped(1);
        QVERIFY2(paragraphs.first().contains(caption, Qt::CaseInsensitive), qPrintable(caption));
    }
    QVERIFY(paragraphs.first().contains(u"partita IVA, titolo di studio"_s));
    // The help window's title is checked alongside its text.
    QCOMPARE(EmployeeTexts::helpTitle(), u"App Archivio Dipendenti"_s);
}

void TestEmployeeForm::recordPhotoFiles()
{
    TempProgramDir dir;
    QImage picture(640, 820, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The folder is made when the first photo is stored.
    QVERIFY(EmployeePhoto::storeRecordPhoto(12, picture));
    QVERIFY(QFile::exists(dir.filePath(u"Anagrafica/Scheda_Dipendente_12.jpg"_s)));
    QCOMPARE(QImageReader(dir.filePath(u"Anagrafica/Scheda_Dipendente_12.jpg"_s)).format(), "jpeg");
    const QImage back = EmployeePhoto::readRecordPhoto(12);
    QCOMPARE(back.size(), picture.size());
    // A record with no file gives a null image instead of an error.
    QVERIFY(EmployeePhoto::readRecordPhoto(1).isNull());

    // Reading makes the folder as well.
    QVERIFY(QDir(dir.filePath(u"Anagrafica"_s)).removeRecursively());
    // After the folder is deleted, reading still returns null but makes the folder again.
    QVERIFY(EmployeePhoto::readRecordPhoto(12).isNull());
    QVERIFY(QFileInfo(dir.filePath(u"Anagrafica"_s)).isDir());
}

void TestEmployeeForm::unreadableRecordPhoto_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("this is no photo at all");
    QTest::newRow("jpeg header only") << QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000");
}

void TestEmployeeForm::unreadableRecordPhoto()
{
    QFETCH(QByteArray, bytes);
    TempProgramDir dir;
    // Each row leaves a file that exists but cannot be decoded; readRecordPhoto must return a null
    // image for it, exactly as for a missing file.
    dir.writeFile(u"Anagrafica/Scheda_Dipendente_3.jpg"_s, bytes);
    QVERIFY(EmployeePhoto::readRecordPhoto(3).isNull());
}

void TestEmployeeForm::jpegOfTransparentPicture()
{
    TempProgramDir dir;
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    const QString path = dir.filePath(u"copia.jpg"_s);
    // JPEG stores no transparency, so writeJpeg must flatten the picture onto white; the centre
    // pixel read back must be nearly white.
    QVERIFY(EmployeePhoto::writeJpeg(path, picture));
    const QImage back = PictureFile::read(path);
    QCOMPARE(back.size(), picture.size());
    // White, not black: a placeholder drawn on a transparent sheet stays light.
    QVERIFY(qGray(back.pixel(10, 10)) > 240);
}

void TestEmployeeForm::failedJpegKeepsEarlierFile()
{
    TempProgramDir dir;
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Writing into a folder that does not exist fails and leaves no file behind.
    QVERIFY(!EmployeePhoto::writeJpeg(dir.filePath(u"manca/copia.jpg"_s), picture));
    QVERIFY(!QFile::exists(dir.filePath(u"manca/copia.jpg"_s)));
    // A null image is refused, and no empty file is left behind either.
    QVERIFY(!EmployeePhoto::writeJpeg(dir.filePath(u"vuota.jpg"_s), QImage()));
    QVERIFY(!QFile::exists(dir.filePath(u"vuota.jpg"_s)));

    // A folder in place of Anagrafica's file name: nothing is stored.
    QVERIFY(QDir(dir.path()).mkpath(u"Anagrafica/Scheda_Dipendente_2.jpg"_s));
    // With a directory occupying the photo's name, storing fails and the directory is left as it
    // was.
    QVERIFY(!EmployeePhoto::storeRecordPhoto(2, picture));
    QVERIFY(QFileInfo(dir.filePath(u"Anagrafica/Scheda_Dipendente_2.jpg"_s)).isDir());
}

void TestEmployeeForm::photoReplacedWhereNoFileCanBeMade()
{
    TempProgramDir dir;
    QImage red(40, 50, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(EmployeePhoto::storeRecordPhoto(4, red));
    // These bytes are the stored file before any replacement attempt; the patterned 400 by 500
    // picture below encodes larger than the flat red one, so it cannot fit under the size cap set
    // from them.
    const QByteArray before = dir.readFile(u"Anagrafica/Scheda_Dipendente_4.jpg"_s);
    QImage larger(400, 500, QImage::Format_RGB32);
    for (int y = 0; y < larger.height(); ++y) {
        for (int x = 0; x < larger.width(); ++x)
            larger.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    }
    {
        // Inside this scope the photo folder is held by ClosedFolder; active() must be true or the
        // rest of the test proves nothing.
        const ClosedFolder closed(dir.filePath(u"Anagrafica"_s));
        QVERIFY(closed.active());
        {
            // The cap equals the old file's byte count, so writing the new JPEG fails partway; the
            // old file must still hold exactly its former bytes, so the replacement may not
            // truncate or overwrite it before the new data is complete.
            const FileSizeLimit limit(rlim_t(before.size()));
            QVERIFY(!EmployeePhoto::storeRecordPhoto(4, larger));
        }
        QCOMPARE(dir.readFile(u"Anagrafica/Scheda_Dipendente_4.jpg"_s), before);
        // With the cap lifted but the folder still held, the store succeeds.
        QVERIFY(EmployeePhoto::storeRecordPhoto(4, larger));
    }
    // The stored photo now decodes at the larger size.
    QCOMPARE(EmployeePhoto::readRecordPhoto(4).size(), larger.size());
    // Only the photo file remains, hidden entries included, so a replacement attempt must leave no
    // temporary or partial file behind, whether it failed or succeeded.
    QCOMPARE(QDir(dir.filePath(u"Anagrafica"_s)).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"Scheda_Dipendente_4.jpg"_s});
}

// The test runs without a GUI application object; the QImage, JPEG and file work above does not
// need one.
QTEST_GUILESS_MAIN(TestEmployeeForm)
#include "tst_employeeform.moc"
