/*
 * Checks IniFile, which reads and writes sectioned key=value text. valueIn and withValue work on
 * bytes alone. valueIn finds a key's value and returns a null string when there is none. withValue
 * returns the content with one key set and everything else left as it was, which a later valueIn
 * must read back. An IniFile object applies these to a file at a path; the remaining tests check
 * value, setValue and errorString when the path is a folder, is missing, is read-only, lies in a
 * folder where no file can be made, or cannot grow.
 */
#include "archive/IniFile.h"
#include "support/ClosedFolder.h"
#include "support/FileSizeLimit.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestIniFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valueIn_data();
    void valueIn();
    void withValue_data();
    void withValue();
    void fileRoundTrip();
    void unwritablePath();
    void writtenInPlaceWhereNoFileCanBeMade();
    void failedWriteInPlaceKeepsTheStore();
};

void TestIniFile::valueIn_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // Mixes CRLF line ends, a blank inside a section name and blanks around a value; the rows
    // below test each of these.
    const QByteArray settings = "[Margini Stampa]\r\nSuperiore=3\r\nSinistro= -2 \r\n\r\n"
                                "[Stampa Tesserino]\r\nOrientamento=Orizzontale\r\n";
    QTest::newRow("blank inside section name") << settings << u"Margini Stampa"_s << u"Superiore"_s << u"3"_s;
    QTest::newRow("value trimmed") << settings << u"Margini Stampa"_s << u"Sinistro"_s << u"-2"_s;
    QTest::newRow("second section") << settings << u"Stampa Tesserino"_s << u"Orientamento"_s
                                    << u"Orizzontale"_s;
    // A key is looked up only within its own section, so one that exists elsewhere gives a null
    // string.
    QTest::newRow("key of another section")
        << settings << u"Stampa Tesserino"_s << u"Superiore"_s << QString();
    QTest::newRow("missing section") << settings << u"Azienda"_s << u"Note"_s << QString();
    QTest::newRow("letter case of names") << settings << u"MARGINI stampa"_s << u"superiore"_s << u"3"_s;
    QTest::newRow("empty file") << QByteArray() << u"Accesso"_s << u"Valore"_s << QString();
    QTest::newRow("LF line ends") << QByteArray("[Accesso]\nValore=4C1F\n") << u"Accesso"_s << u"Valore"_s
                                  << u"4C1F"_s;
    QTest::newRow("no final line end")
        << QByteArray("[Accesso]\nValore=AB") << u"Accesso"_s << u"Valore"_s << u"AB"_s;
    // A line starting with ';' is a comment, so the value is 2, not 1.
    QTest::newRow("comment is not a key")
        << QByteArray("[A]\n;Valore=1\nValore=2\n") << u"A"_s << u"Valore"_s << u"2"_s;
    // The first k seen wins, even over a later repeat of the same section.
    QTest::newRow("first duplicate wins")
        << QByteArray("[A]\nk=1\nk=2\n[A]\nk=3\n") << u"A"_s << u"k"_s << u"1"_s;
    // Only the first '=' splits key from value.
    QTest::newRow("equals inside value") << QByteArray("[A]\nk=a=b\n") << u"A"_s << u"k"_s << u"a=b"_s;
    // Content that is valid UTF-8 is read as UTF-8; the lone 0xE8 in the next row is not valid
    // UTF-8, and is read as an 8-bit è.
    QTest::newRow("UTF-8 value") << QByteArray("[Azienda]\nDenominazione=Caff\xC3\xA8 S.r.l.\n")
                                 << u"Azienda"_s << u"Denominazione"_s << u"Caffè S.r.l."_s;
    QTest::newRow("8-bit value") << QByteArray("[Azienda]\nDenominazione=Caff\xE8\n") << u"Azienda"_s
                                 << u"Denominazione"_s << u"Caffè"_s;
    // A header missing its ']' still names the section.
    QTest::newRow("unclosed section")
        << QByteArray("[Azienda\nNote=x\n") << u"Azienda"_s << u"Note"_s << u"x"_s;
    // Nine bytes, including a NUL and 0xFF, with empty names: no key is found and a null string
    // comes back.
    QTest::newRow("garbage") << QByteArray("\x00\xFF[\n=\n]]\n", 9) << u""_s << u""_s << QString();
}

void TestIniFile::valueIn()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(IniFile::valueIn(content, section, key), expected);
}

void TestIniFile::withValue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("readBack"); // what a later read of the key gives
    // Content that starts empty gets CRLF line ends.
    QTest::newRow("new file") << QByteArray() << u"Accesso"_s << u"Valore"_s << u"4C"_s
                              << QByteArray("[Accesso]\r\nValore=4C\r\n") << u"4C"_s;
    // Only the value changes; the comment, the other key, the blank line and the later section
    // come back byte for byte.
    QTest::newRow("replace keeps the rest")
        << QByteArray("; company\r\n[Azienda]\r\nDenominazione=Old\r\nNote=n\r\n\r\n[Altro]\r\nx=1\r\n")
        << u"Azienda"_s << u"Denominazione"_s << u"New"_s
        << QByteArray("; company\r\n[Azienda]\r\nDenominazione=New\r\nNote=n\r\n\r\n[Altro]\r\nx=1\r\n")
        << u"New"_s;
    // A new key goes after the section's last line, before the blank line that parts it from the
    // next section, and uses the file's own LF ends.
    QTest::newRow("new key after the section's last line")
        << QByteArray("[Margini Stampa]\nSuperiore=3\n\n[Stampa Tesserino]\nOrientamento=Verticale\n")
        << u"Margini Stampa"_s << u"Sinistro"_s << u"-2"_s
        << QByteArray(
               "[Margini Stampa]\nSuperiore=3\nSinistro=-2\n\n[Stampa Tesserino]\nOrientamento=Verticale\n")
        << u"-2"_s;
    // Content that lacks a final line end gets one, then a blank line and the new section.
    QTest::newRow("new section at the end")
        << QByteArray("[A]\nk=1") << u"Stampa Tesserino"_s << u"Orientamento"_s << u"Orizzontale"_s
        << QByteArray("[A]\nk=1\n\n[Stampa Tesserino]\nOrientamento=Orizzontale\n") << u"Orizzontale"_s;
    // The header is kept as written, but the matched key line is rewritten with the key name as
    // given.
    QTest::newRow("section matched without regard to case")
        << QByteArray("[accesso]\nvalore=00\n") << u"Accesso"_s << u"Valore"_s << u"4C"_s
        << QByteArray("[accesso]\nValore=4C\n") << u"4C"_s;
    // A file that is not UTF-8 stays 8-bit, so à is written as the single byte 0xE0.
    QTest::newRow("8-bit file stays 8-bit")
        << QByteArray("[Azienda]\nNote=Caff\xE8\n") << u"Azienda"_s << u"Indirizzo"_s << u"Città"_s
        << QByteArray("[Azienda]\nNote=Caff\xE8\nIndirizzo=Citt\xE0\n") << u"Città"_s;
    // Each line break in a value, whether CRLF or a lone LF, becomes one blank, so a value cannot
    // start a new section or key line.
    QTest::newRow("line breaks cannot start new lines")
        << QByteArray() << u"Azienda"_s << u"Note"_s << u"a\r\n[Accesso]\nValore=00"_s
        << QByteArray("[Azienda]\r\nNote=a [Accesso] Valore=00\r\n") << u"a [Accesso] Valore=00"_s;
    QTest::newRow("value trimmed") << QByteArray() << u"Azienda"_s << u"Note"_s << u"  n  "_s
                                   << QByteArray("[Azienda]\r\nNote=n\r\n") << u"n"_s;
}

void TestIniFile::withValue()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, expected);
    QFETCH(QString, readBack);
    const QByteArray updated = IniFile::withValue(content, section, key, value);
    QCOMPARE(updated, expected);
    // Reading the result back ties what withValue writes to what valueIn parses.
    QCOMPARE(IniFile::valueIn(updated, section, key), readBack);
}

void TestIniFile::fileRoundTrip()
{
    TempProgramDir dir;
    IniFile ini(dir.filePath(u"Vallora.ini"_s));
    // A file that does not exist yet reads as a null string.
    QCOMPARE(ini.value(u"Azienda"_s, u"Denominazione"_s), QString());
    QVERIFY(ini.setValue(u"Azienda"_s, u"Denominazione"_s, u"Łódź Caffè & Co."_s));
    QVERIFY(ini.setValue(u"Azienda"_s, u"Indirizzo"_s, u"Via Roma 1"_s));
    QCOMPARE(ini.value(u"Azienda"_s, u"Denominazione"_s), u"Łódź Caffè & Co."_s);
    QCOMPARE(ini.value(u"Azienda"_s, u"Indirizzo"_s), u"Via Roma 1"_s);
    // A new file is written as UTF-8 with CRLF line ends.
    QCOMPARE(dir.readFile(u"Vallora.ini"_s), QByteArray("[Azienda]\r\nDenominazione=\xC5\x81\xC3\xB3"
                                                        "d\xC5\xBA Caff\xC3\xA8 & Co.\r\n"
                                                        "Indirizzo=Via Roma 1\r\n"));
}

void TestIniFile::unwritablePath()
{
    TempProgramDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"Tesserini.ini"_s));
    IniFile ini(dir.filePath(u"Tesserini.ini"_s));
    QCOMPARE(ini.value(u"Margini Stampa"_s, u"Superiore"_s), QString());
    QVERIFY(!ini.setValue(u"Margini Stampa"_s, u"Superiore"_s, u"3"_s));
    // The file once, and why.
    QCOMPARE(ini.errorString(), dir.filePath(u"Tesserini.ini"_s) + u": è una cartella, non un file"_s);

    // A path inside a folder that does not exist fails, and its reason follows the path.
    IniFile nowhere(u"/nonexistent-vallora-dir/unins000.dll"_s);
    QVERIFY(!nowhere.setValue(u"Accesso"_s, u"Valore"_s, u"00"_s));
    QCOMPARE(nowhere.errorString(),
             u"/nonexistent-vallora-dir/unins000.dll: il file o la cartella non esiste"_s);

    // Runs only when permissionsEnforced() holds: with both the file and its folder read-only,
    // setValue fails and the old value 4C still reads back.
    if (permissionsEnforced()) {
        dir.writeFile(u"unins000.dll"_s, "[Accesso]\r\nValore=4C\r\n");
        ReadOnlyGuard guard(dir.filePath(u"unins000.dll"_s));
        ReadOnlyGuard dirGuard(dir.path());
        IniFile store(dir.filePath(u"unins000.dll"_s));
        QVERIFY(!store.setValue(u"Accesso"_s, u"Valore"_s, u"00"_s));
        QCOMPARE(store.value(u"Accesso"_s, u"Valore"_s), u"4C"_s);
    }
}

void TestIniFile::writtenInPlaceWhereNoFileCanBeMade()
{
    // A shared folder may let a user change the files but not make new ones:
    // the stores can still be written there.
    TempProgramDir dir;
    dir.writeFile(u"unins000.dll"_s, "; consegnato\r\n[Accesso]\r\nValore=4C\r\n");
    IniFile store(dir.filePath(u"unins000.dll"_s));
    {
        const ClosedFolder closed(dir.path());
        QVERIFY(closed.active());
        // The longer value goes first and the shorter one after it, so the second in-place write
        // must also cut the file back and leave no tail of the first.
        QVERIFY2(store.setValue(u"Accesso"_s, u"Valore"_s, u"4E554F5641"_s), qPrintable(store.errorString()));
        QVERIFY2(store.setValue(u"Accesso"_s, u"Valore"_s, u"00"_s), qPrintable(store.errorString()));
    }
    QCOMPARE(dir.readFile(u"unins000.dll"_s), QByteArray("; consegnato\r\n[Accesso]\r\nValore=00\r\n"));
    // Only the store remains in the folder, so the writes left no other file behind.
    QCOMPARE(dir.files(), QStringList{u"unins000.dll"_s});
}

void TestIniFile::failedWriteInPlaceKeepsTheStore()
{
    TempProgramDir dir;
    const QByteArray before = "[Accesso]\r\nValore=4C\r\n";
    dir.writeFile(u"unins000.dll"_s, before);
    IniFile store(dir.filePath(u"unins000.dll"_s));
    // Starts as true, so the check below passes only if setValue ran and returned false.
    bool written = true;
    {
        const ClosedFolder closed(dir.path());
        QVERIFY(closed.active());
        // With the folder closed the store can only be written in place, and this size limit makes
        // that write fail.
        const FileSizeLimit limit(8);
        written = store.setValue(u"Accesso"_s, u"Valore"_s, u"4E554F5641"_s);
    }
    QVERIFY(!written);
    QCOMPARE(store.errorString(), dir.filePath(u"unins000.dll"_s) + u": "_s +
                                      u"il file ha raggiunto la dimensione massima consentita"_s);
    // The failed in-place write leaves the file byte for byte as before, and the store still reads
    // the old value.
    QCOMPARE(dir.readFile(u"unins000.dll"_s), before);
    QCOMPARE(store.value(u"Accesso"_s, u"Valore"_s), u"4C"_s);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
