// The files the badges keep between runs: the company data of Vallora.ini,
// the logo Anagrafica/Logo.bmp and the print settings of Tesserini.ini,
// their defaults on missing or damaged files, and the margin rules of the
// print window.
#include "archive/ProgramDir.h"
#include "archive/Windows1252.h"
#include "badges/BadgeSettings.h"
#include "support/FileSizeLimit.h"
#include "support/SamplePhotos.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QImageReader>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

// Lets the data columns below hold std::optional values, which QTest::addColumn, QFETCH and QTEST
// need a registered metatype for.
Q_DECLARE_METATYPE(std::optional<PrintSettings::Orientation>)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestBadgeSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void companyDataStoredTrimmedInOrder();
    void companyDataDefaults_data();
    void companyDataDefaults();
    void companyDataWriteFailure();
    void companyDataSavedAsOne_data();
    void companyDataSavedAsOne();
    void companyDataFailurePartWayKeepsAllFour();
    void printSettingsRead_data();
    void printSettingsRead();
    void printSettingsWritten();
    void printedMargin_data();
    void printedMargin();
    void steppedMargin_data();
    void steppedMargin();
    void logoStretchedAndReadBack();
    void logoFallbacks();
};

// Each text is trimmed before it is stored. The four keys go under [Azienda] in the order
// Denominazione, Indirizzo, Recapiti, Note, with CRLF line ends, and read() returns them at
// indexes 0 to 3 in that same order.
void TestBadgeSettings::companyDataStoredTrimmedInOrder()
{
    // CompanyData is given no path, yet the file turns up in dir, so while dir lives it is the
    // folder that CompanyData reads and writes.
    TempProgramDir dir;
    QVERIFY(CompanyData::write({u"  Rossi & Figli s.r.l. "_s, u"Via Emilia 12, Cesena"_s, u"\t0547 123456"_s,
                                u"Tesserino personale"_s}));
    // The leading tab of the phone number is gone as well as the spaces, so trimming covers any
    // whitespace, not only blanks.
    QCOMPARE(dir.readFile(u"Vallora.ini"_s),
             QByteArray("[Azienda]\r\nDenominazione=Rossi & Figli s.r.l.\r\n"
                        "Indirizzo=Via Emilia 12, Cesena\r\n"
                        "Recapiti=0547 123456\r\nNote=Tesserino personale\r\n"));
    const CompanyData::Texts read = CompanyData::read();
    QCOMPARE(read[0], u"Rossi & Figli s.r.l."_s);
    QCOMPARE(read[2], u"0547 123456"_s);
}

void TestBadgeSettings::companyDataDefaults_data()
{
    // An empty QString in the expected columns means the key reads back as empty.
    QTest::addColumn<QByteArray>("file"); // empty: no file at all
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notes");
    QTest::newRow("no file") << QByteArray() << QString() << QString();
    // Keys under a section with another name are not read, so every text comes back empty.
    QTest::newRow("another section") << QByteArray("[Ditta]\nDenominazione=X\n") << QString() << QString();
    // A key that is present is read even when the others are missing; the missing ones come back
    // empty.
    QTest::newRow("missing keys") << QByteArray("[Azienda]\nNote=Solo note\n") << QString() << u"Solo note"_s;
    // The byte 0xE0 reads back as à, so the file is decoded through the 8-bit code page, not as
    // UTF-8.
    QTest::newRow("8-bit code page") << QByteArray("[Azienda]\nDenominazione=Societ\xE0 Cooperativa\n")
                                     << u"Società Cooperativa"_s << QString();
    // The length 11 is passed because the bytes start with a NUL. Without it the constructor would
    // stop there, give an empty array and turn this row into "no file".
    QTest::newRow("garbage") << QByteArray("\x00\xFF\xFE[[=\n=\n\x01", 11) << QString() << QString();
}

void TestBadgeSettings::companyDataDefaults()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(QString, notes);
    TempProgramDir dir;
    // Only non-empty rows write a file, so the "no file" row leaves Vallora.ini absent.
    if (!file.isEmpty())
        dir.writeFile(u"Vallora.ini"_s, file);
    const CompanyData::Texts read = CompanyData::read();
    QCOMPARE(read[0], name);
    // No row ever sets Indirizzo, so the second text always reads back empty.
    QCOMPARE(read[1], QString());
    QCOMPARE(read[3], notes);
}

void TestBadgeSettings::companyDataWriteFailure()
{
    TempProgramDir dir;
    // A folder where the file belongs: no write can succeed, as root too.
    QVERIFY(QDir(dir.path()).mkdir(u"Vallora.ini"_s));
    QString error;
    QVERIFY(!CompanyData::write({u"A"_s, u"B"_s, u"C"_s, u"D"_s}, &error));
    // The error is the file's full path followed by the message, not the message alone.
    QCOMPARE(error, dir.filePath(u"Vallora.ini"_s) + u": è una cartella, non un file"_s);
}

// The four keys land in one change of the file, the other lines as they
// were, byte for byte.
void TestBadgeSettings::companyDataSavedAsOne_data()
{
    // An empty "before" means no file exists before the write.
    QTest::addColumn<QByteArray>("before"); // empty: no file at all
    QTest::addColumn<QByteArray>("after");
    const CompanyData::Texts texts = {u"Nuova"_s, u"Via Nuova 1"_s, u"222"_s, u"Nota nuova"_s};
    QTest::newRow("no file") << QByteArray()
                             << QByteArray("[Azienda]\r\nDenominazione=Nuova\r\nIndirizzo=Via Nuova 1\r\n"
                                           "Recapiti=222\r\nNote=Nota nuova\r\n");
    // The section is found whatever its letter case. Existing keys are rewritten in place and in
    // their own order, with the spaces around "=" dropped. Keys the data does not know, such as
    // Logo, are kept. Missing keys are appended at the end of the section, and the comment line
    // and other sections stay byte for byte.
    QTest::newRow("some keys there, others kept")
        << QByteArray("; consegnato\r\n[Altro]\r\nX=1\r\n\r\n[azienda]\r\nNote=vecchia\r\n"
                      "Denominazione = Vecchia\r\nLogo=si\r\n")
        << QByteArray("; consegnato\r\n[Altro]\r\nX=1\r\n\r\n[azienda]\r\nNote=Nota nuova\r\n"
                      "Denominazione=Nuova\r\nLogo=si\r\nIndirizzo=Via Nuova 1\r\nRecapiti=222\r\n");
    // When all four keys exist they are replaced in place, and the section after [Azienda] stays
    // after it.
    QTest::newRow("all four there")
        << QByteArray(
               "[Azienda]\r\nDenominazione=A\r\nIndirizzo=B\r\nRecapiti=C\r\nNote=D\r\n[Dopo]\r\nY=2\r\n")
        << QByteArray("[Azienda]\r\nDenominazione=Nuova\r\nIndirizzo=Via Nuova 1\r\nRecapiti=222\r\n"
                      "Note=Nota nuova\r\n[Dopo]\r\nY=2\r\n");
}

void TestBadgeSettings::companyDataSavedAsOne()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    TempProgramDir dir;
    if (!before.isEmpty())
        dir.writeFile(u"Vallora.ini"_s, before);
    QString error;
    // " 222 " is given with blanks, and both the file and read() show it trimmed to "222".
    QVERIFY2(CompanyData::write({u"Nuova"_s, u"Via Nuova 1"_s, u" 222 "_s, u"Nota nuova"_s}, &error),
             qPrintable(error));
    QCOMPARE(dir.readFile(u"Vallora.ini"_s), after);
    const CompanyData::Texts read = CompanyData::read();
    QCOMPARE(read, (CompanyData::Texts{u"Nuova"_s, u"Via Nuova 1"_s, u"222"_s, u"Nota nuova"_s}));
}

// A save that fails part of the way (the file may not grow that much): the
// first key would fit, the second not; all four stay as they were.
void TestBadgeSettings::companyDataFailurePartWayKeepsAllFour()
{
    TempProgramDir dir;
    const QByteArray before = "[Azienda]\r\nDenominazione=Vecchia ditta\r\nIndirizzo=Via Vecchia\r\n"
                              "Recapiti=111\r\nNote=n\r\n";
    dir.writeFile(u"Vallora.ini"_s, before);
    QString error;
    bool written = true;
    {
        // The limit lives only inside the braces, so the checks and the read below run without it.
        // The name shrinks by 8 bytes ("Vecchia ditta" becomes "Nuova"), but the address grows
        // from 11 to 200 characters, about 189 bytes over the 40 allowed.
        const FileSizeLimit limit(before.size() + 40);
        written = CompanyData::write({u"Nuova"_s, QString(200, u'x'), u"222"_s, u"Nota"_s}, &error);
    }
    QVERIFY(!written);
    QCOMPARE(error,
             dir.filePath(u"Vallora.ini"_s) + u": il file ha raggiunto la dimensione massima consentita"_s);
    // The file is byte-identical to before: nothing of the failed save is left, not even the name
    // that would have fitted.
    QCOMPARE(dir.readFile(u"Vallora.ini"_s), before);
    QCOMPARE(CompanyData::read()[0], u"Vecchia ditta"_s);
}

void TestBadgeSettings::printSettingsRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    QTest::addColumn<std::optional<PrintSettings::Orientation>>("orientation");
    using O = PrintSettings::Orientation;
    // With no file, both margins are empty and there is no orientation.
    QTest::newRow("no file") << QByteArray() << QString() << QString() << std::optional<O>();
    // The margins sit under [Margini Stampa] as Superiore and Sinistro, and the orientation sits
    // under [Stampa Tesserino]. "Orizzontale" reads as Landscape.
    QTest::newRow("stored") << QByteArray("[Margini Stampa]\nSuperiore=5\nSinistro=-3\n[Stampa Tesserino]\n"
                                          "Orientamento=Orizzontale\n")
                            << u"5"_s << u"-3"_s << std::optional(O::Landscape);
    // Blanks around the orientation value are trimmed, and "Verticale" reads as Portrait.
    QTest::newRow("blanks around") << QByteArray("[Stampa Tesserino]\nOrientamento=  Verticale \n")
                                   << QString() << QString() << std::optional(O::Portrait);
    // The orientation is matched with its letter case, so lowercase "orizzontale" gives no
    // orientation.
    QTest::newRow("letter case") << QByteArray("[Stampa Tesserino]\nOrientamento=orizzontale\n") << QString()
                                 << QString() << std::optional<O>();
    // The margins come back as the stored text without any number check, and an empty value reads
    // the same as a missing one.
    QTest::newRow("text for a number") << QByteArray("[Margini Stampa]\nSuperiore=due\nSinistro=\n")
                                       << u"due"_s << QString() << std::optional<O>();
}

void TestBadgeSettings::printSettingsRead()
{
    QFETCH(QByteArray, file);
    TempProgramDir dir;
    if (!file.isEmpty())
        dir.writeFile(u"Tesserini.ini"_s, file);
    const PrintSettings::Stored stored = PrintSettings::read();
    QTEST(stored.top, "top");
    QTEST(stored.left, "left");
    QTEST(stored.orientation, "orientation");
}

void TestBadgeSettings::printSettingsWritten()
{
    TempProgramDir dir;
    // The top margin is trimmed when written; each write also stores the orientation, and the
    // second write keeps the first one's margin.
    QVERIFY(PrintSettings::writeTop(u" 5 "_s, PrintSettings::Orientation::Landscape));
    QVERIFY(PrintSettings::writeLeft(u"-3"_s, PrintSettings::Orientation::Landscape));
    QCOMPARE(dir.readFile(u"Tesserini.ini"_s),
             QByteArray("[Margini Stampa]\r\nSuperiore=5\r\nSinistro=-3\r\n\r\n"
                        "[Stampa Tesserino]\r\nOrientamento=Orizzontale\r\n"));
    QDir(dir.path()).remove(u"Tesserini.ini"_s);
    // Replacing the file with a folder makes the next write fail, whatever the user's rights.
    QVERIFY(QDir(dir.path()).mkdir(u"Tesserini.ini"_s));
    QString error;
    QVERIFY(!PrintSettings::writeTop(u"0"_s, PrintSettings::Orientation::Portrait, &error));
    QCOMPARE(error, dir.filePath(u"Tesserini.ini"_s) + u": è una cartella, non un file"_s);
}

void TestBadgeSettings::printedMargin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("millimetres");
    // Only plain numbers with an optional sign and a decimal comma are read. A decimal point, an
    // exponent, words and empty text give no value, and blanks round the number are ignored.
    QTest::newRow("whole") << u"5"_s << std::optional(5.0);
    QTest::newRow("negative") << u"-3"_s << std::optional(-3.0);
    QTest::newRow("decimal comma") << u"2,5"_s << std::optional(2.5);
    QTest::newRow("blanks") << u" 4 "_s << std::optional(4.0);
    QTest::newRow("decimal point") << u"2.5"_s << std::optional<double>();
    QTest::newRow("text") << u"due"_s << std::optional<double>();
    QTest::newRow("empty") << QString() << std::optional<double>();
    QTest::newRow("exponent") << u"1e3"_s << std::optional<double>();
}

void TestBadgeSettings::printedMargin()
{
    QFETCH(QString, text);
    QTEST(PrintSettings::printedMargin(text), "millimetres");
}

void TestBadgeSettings::steppedMargin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("step");
    QTest::addColumn<std::optional<QString>>("result");
    // Stepping works on whole numbers only and may go below zero. Blanks round the text are
    // dropped in the result, so " 7 " stepped by -1 gives "6".
    QTest::newRow("up") << u"0"_s << 1 << std::optional(u"1"_s);
    QTest::newRow("down below zero") << u"0"_s << -1 << std::optional(u"-1"_s);
    QTest::newRow("blanks") << u" 7 "_s << -1 << std::optional(u"6"_s);
    QTest::newRow("decimal comma") << u"2,5"_s << 1 << std::optional<QString>();
    QTest::newRow("text") << u"due"_s << 1 << std::optional<QString>();
    QTest::newRow("empty") << QString() << 1 << std::optional<QString>();
    // Adding 1 to the largest int would overflow, so no result is given at all.
    QTest::newRow("largest") << u"2147483647"_s << 1 << std::optional<QString>();
}

void TestBadgeSettings::steppedMargin()
{
    QFETCH(QString, text);
    QFETCH(int, step);
    QTEST(PrintSettings::steppedMargin(text, step), "result");
}

void TestBadgeSettings::logoStretchedAndReadBack()
{
    TempProgramDir dir;
    // A 400×100 picture is stored at 119×118: the logo is stretched to a fixed size whatever its
    // shape. It is written as BMP at Anagrafica/Logo.bmp, and both save() and load() return that
    // size.
    const QImage wide = SamplePhotos::solid(QSize(400, 100), Qt::red);
    const QImage stored = CompanyLogo::save(wide);
    QCOMPARE(stored.size(), QSize(119, 118));
    QVERIFY(SamplePhotos::looksLike(stored, Qt::red));
    QImageReader reader(dir.filePath(u"Anagrafica/Logo.bmp"_s));
    QCOMPARE(reader.format(), QByteArray("bmp"));
    QCOMPARE(reader.size(), QSize(119, 118));
    QCOMPARE(CompanyLogo::load().size(), QSize(119, 118));
}

void TestBadgeSettings::logoFallbacks()
{
    TempProgramDir dir;
    // Anagrafica removed: made again, and no logo yet.
    QVERIFY(CompanyLogo::load().isNull());
    QVERIFY(QDir(dir.filePath(u"Anagrafica"_s)).exists());
    // A file that is no picture.
    dir.writeFile(u"Anagrafica/Logo.bmp"_s, "not a picture");
    QVERIFY(CompanyLogo::load().isNull());
    // A huge logo is stretched like any other.
    QCOMPARE(CompanyLogo::save(SamplePhotos::solid(QSize(6000, 4000), Qt::blue)).size(), QSize(119, 118));
    // Anagrafica is a file: nothing can be loaded or stored.
    QDir(dir.filePath(u"Anagrafica"_s)).removeRecursively();
    dir.writeFile(u"Anagrafica"_s, "a file");
    QVERIFY(CompanyLogo::load().isNull());
    // When the logo cannot be stored, save() returns a null image rather than the stretched one.
    QVERIFY(CompanyLogo::save(SamplePhotos::solid(QSize(10, 10), Qt::blue)).isNull());
}

// The tests run under a core application without a GUI.
QTEST_GUILESS_MAIN(TestBadgeSettings)
#include "tst_badgesettings.moc"
