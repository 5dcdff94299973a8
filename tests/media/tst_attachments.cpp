// The attachment files: which names from a record may reach the folder,
// the name a chosen file is attached under, and the copy into the folder
// that never leaves a half-written file in place of an earlier one.
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "media/Attachments.h"
#include "support/ClosedFolder.h"
#include "support/FileSizeLimit.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each slot checks one rule of Attachments against files in a temporary program directory: the
// folder-name check, the name a chosen file is stored under, and copies that either replace the
// target whole or leave it as it was.
class TestAttachments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bareNames_data();
    void bareNames();
    void storableNames_data();
    void storableNames();
    void storableNameIsStoredExactly_data();
    void storableNameIsStoredExactly();
    void copyReplacesWhole();
    void failedCopyKeepsEarlierFile();
    void copyIntoClosedFolderFails();
};

// Accepted names may have blanks around them or dots inside; rejected ones are empty or blank, are
// "." or "..", or reach outside the folder through a parent step with either slash, an absolute
// path, a subfolder or a drive letter, including the drive-relative "C:file.txt".
void TestAttachments::bareNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bare");

    QTest::newRow("plain") << u"Contratto.pdf"_s << true;
    QTest::newRow("blanks around") << u"  Contratto.pdf "_s << true;
    QTest::newRow("dots inside") << u"a..b.pdf"_s << true;
    QTest::newRow("accented") << u"Carta d'identità.jpg"_s << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blank") << u"   "_s << false;
    QTest::newRow("dot") << u"."_s << false;
    QTest::newRow("dot dot") << u".."_s << false;
    QTest::newRow("parent") << u"../Archivio_Dipendenti.pro"_s << false;
    QTest::newRow("parent, backslash") << u"..\\unins000.dll"_s << false;
    QTest::newRow("absolute") << u"/etc/passwd"_s << false;
    QTest::newRow("subfolder") << u"sub/file.txt"_s << false;
    QTest::newRow("drive") << u"C:\\Windows\\win.ini"_s << false;
    QTest::newRow("drive relative") << u"C:file.txt"_s << false;
}

void TestAttachments::bareNames()
{
    QFETCH(QString, name);
    QFETCH(bool, bare);
    // filePath resolves against the program directory, so one must exist for the expected path
    // below to be built from it.
    const TempProgramDir dir;
    QCOMPARE(Attachments::isBareName(name), bare);
    const QString path = Attachments::filePath(name);
    // A bare name yields its trimmed form under Documenti_Allegati; any other name yields an empty
    // path, printed on failure.
    if (bare)
        QCOMPARE(path, dir.filePath(u"Documenti_Allegati/"_s + name.trimmed()));
    else
        QVERIFY2(path.isEmpty(), qPrintable(path));
}

void TestAttachments::storableNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("stored");

    // 300 characters, more than the stored width, so the rows below show where the cut falls.
    const QString longBase = QString(300, u'x');
    QTest::newRow("plain") << u"Contratto 2026.pdf"_s << u"Contratto 2026.pdf"_s;
    QTest::newRow("trimmed") << u"  Contratto.pdf  "_s << u"Contratto.pdf"_s;
    QTest::newRow("code page letters kept") << u"Identità €.jpg"_s << u"Identità €.jpg"_s;
    // Each letter that cannot be held becomes one underscore: eight letters give eight
    // underscores.
    QTest::newRow("outside the code page") << u"Документ.pdf"_s << u"________.pdf"_s;
    // The emoji is one code point stored as two UTF-16 units, and it gives a single underscore.
    QTest::newRow("outside the plane") << u"foto \U0001F600.jpg"_s << u"foto _.jpg"_s;
    QTest::newRow("folder characters") << u"a\\b:c.txt"_s << u"a_b_c.txt"_s;
    QTest::newRow("forbidden characters") << u"a*b?c\"d<e>f|g.txt"_s << u"a_b_c_d_e_f_g.txt"_s;
    QTest::newRow("control inside") << u"a\tb.txt"_s << u"a_b.txt"_s;
    // The stored name is at most 250 characters and keeps its extension: ".pdf" takes 4, so 246 of
    // the 300 x remain.
    QTest::newRow("too long, extension kept") << longBase + u".pdf"_s << QString(246, u'x') + u".pdf"_s;
    QTest::newRow("too long, no extension") << longBase << QString(250, u'x');
    // Cutting at 246 leaves 245 x and one blank; the trailing blank is trimmed before ".pdf", so
    // the stored name is 249 characters.
    QTest::newRow("too long, blank at the cut")
        << QString(245, u'x') + u"     yyyy.pdf"_s << QString(245, u'x') + u".pdf"_s;
    // 246 + 4 = 250: a name of exactly the width is kept as it is.
    QTest::newRow("exactly the width") << QString(246, u'y') + u".doc"_s << QString(246, u'y') + u".doc"_s;
    // A name with nothing left after trimming gives a null string, which callers can test for.
    QTest::newRow("blank") << u"   "_s << QString();
}

void TestAttachments::storableNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, stored);
    QCOMPARE(Attachments::storableName(chosen), stored);
}

void TestAttachments::storableNameIsStoredExactly_data()
{
    // Reuses every row, so each name storableName can return is also put through the record's
    // encoding.
    storableNames_data();
}

// What the record keeps of the name is the name: it opens the file copied.
void TestAttachments::storableNameIsStoredExactly()
{
    QFETCH(QString, chosen);
    const QString name = Attachments::storableName(chosen);
    EmployeeRecord record;
    record[EmployeeField::File01] = name;
    EmployeeRecord back;
    // Encodes the record with its layout and decodes it into a fresh one; the name must come back
    // unchanged, at full width and with its accented letters.
    EmployeeRecord::layout().decode(EmployeeRecord::layout().encode(record.values).constData(), back.values);
    QCOMPARE(back[EmployeeField::File01], name);
}

void TestAttachments::copyReplacesWhole()
{
    const TempProgramDir dir;
    // Far larger than the earlier target and of an uneven size, so any leftover of the old content
    // or any lost tail would fail the comparison.
    const QByteArray content(3 * 1024 * 1024 + 17, 'a');
    dir.writeFile(u"source.bin"_s, content);
    dir.writeFile(u"target.bin"_s, "older and longer than nothing");
    QVERIFY(Attachments::copyFile(dir.filePath(u"source.bin"_s), dir.filePath(u"target.bin"_s)));
    QCOMPARE(dir.readFile(u"target.bin"_s), content);
    QString error;
    // A missing source fails with a message naming the source, and the target keeps the content of
    // the first copy.
    QVERIFY(!Attachments::copyFile(dir.filePath(u"missing.bin"_s), dir.filePath(u"target.bin"_s), &error));
    QCOMPARE(error, dir.filePath(u"missing.bin"_s) + u": il file o la cartella non esiste"_s);
    QCOMPARE(dir.readFile(u"target.bin"_s), content);
}

void TestAttachments::failedCopyKeepsEarlierFile()
{
    const TempProgramDir dir;
    dir.writeFile(u"source.bin"_s, QByteArray(256 * 1024, 'n'));
    const QByteArray older(1000, 'o');
    dir.writeFile(u"target.bin"_s, older);
    QString error;
    {
        // The size limit holds only inside this block, so the 256 KiB copy fails at 64 KiB and the
        // checks below run without it.
        const FileSizeLimit limit(64 * 1024);
        QVERIFY(!Attachments::copyFile(dir.filePath(u"source.bin"_s), dir.filePath(u"target.bin"_s), &error));
    }
    // The file the user knows, not the temporary one.
    QCOMPARE(error,
             dir.filePath(u"target.bin"_s) + u": il file ha raggiunto la dimensione massima consentita"_s);
    QCOMPARE(dir.readFile(u"target.bin"_s), older);
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{u"source.bin"_s, u"target.bin"_s}));
}

void TestAttachments::copyIntoClosedFolderFails()
{
    const TempProgramDir dir;
    dir.writeFile(u"source.bin"_s, "new");
    dir.writeFile(u"Documenti_Allegati/target.bin"_s, "old");
    {
        // The folder stays closed only while this object lives; active() makes sure it really was
        // closed, and the old content is read after it is reopened.
        const ClosedFolder closed(dir.filePath(u"Documenti_Allegati"_s));
        QVERIFY(closed.active());
        QString error;
        QVERIFY(!Attachments::copyFile(dir.filePath(u"source.bin"_s),
                                       dir.filePath(u"Documenti_Allegati/target.bin"_s), &error));
        QCOMPARE(error, dir.filePath(u"Documenti_Allegati/target.bin"_s) +
                            u": accesso negato: mancano i permessi necessari"_s);
    }
    QCOMPARE(dir.readFile(u"Documenti_Allegati/target.bin"_s), QByteArray("old"));
}

// No widgets are used, so no GUI application is made.
QTEST_GUILESS_MAIN(TestAttachments)
#include "tst_attachments.moc"
