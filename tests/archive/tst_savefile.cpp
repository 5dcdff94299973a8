// Whole-file writes: the new content replaces the file only when complete,
// beside it through a temporary file or, where none can be made, in place;
// a write that fails either way leaves the earlier file as it was.
#include "archive/SaveFile.h"
#include "support/ClosedFolder.h"
#include "support/FileSizeLimit.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSaveFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void completeWriteReplacesFile();
    void failedWriteKeepsOldFile();
    void unwritablePath();
    void inPlaceWhereNoFileCanBeMade_data();
    void inPlaceWhereNoFileCanBeMade();
    void failedInPlaceWriteKeepsOldFile_data();
    void failedInPlaceWriteKeepsOldFile();
    void noNewFileWhereNoneCanBeMade();
};

void TestSaveFile::completeWriteReplacesFile()
{
    TempProgramDir dir;
    dir.writeFile(u"photo.jpg"_s, "old");
    QString error;
    QVERIFY(SaveFile::write(dir.filePath(u"photo.jpg"_s), "new content", &error));
    QCOMPARE(error, QString());
    QCOMPARE(dir.readFile(u"photo.jpg"_s), QByteArray("new content"));
    QVERIFY(SaveFile::write(dir.filePath(u"new.jpg"_s), "made"));
    QCOMPARE(dir.readFile(u"new.jpg"_s), QByteArray("made"));
    QCOMPARE(dir.files(), QStringList({u"new.jpg"_s, u"photo.jpg"_s}));
}

void TestSaveFile::failedWriteKeepsOldFile()
{
    TempProgramDir dir;
    const QByteArray old(100, 'o');
    dir.writeFile(u"photo.jpg"_s, old);
    bool written = true;
    QString error;
    {
        // The temporary file cannot grow past the limit.
        const FileSizeLimit limit(200);
        written = SaveFile::write(dir.filePath(u"photo.jpg"_s), QByteArray(4000, 'n'), &error);
    }
    QVERIFY(!written);
    // The system's reason, not an unknown error.
    QCOMPARE(error, u"il file ha raggiunto la dimensione massima consentita"_s);
    QCOMPARE(dir.readFile(u"photo.jpg"_s), old);
    QCOMPARE(dir.files(), QStringList{u"photo.jpg"_s});
}

void TestSaveFile::unwritablePath()
{
    TempProgramDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"photo.jpg"_s));
    QString error;
    QVERIFY(!SaveFile::write(dir.filePath(u"photo.jpg"_s), "new", &error));
    QCOMPARE(error, u"è una cartella, non un file"_s);
    QVERIFY(QDir(dir.filePath(u"photo.jpg"_s)).isEmpty());
    QVERIFY(!SaveFile::write(dir.filePath(u"missing/photo.jpg"_s), "new", &error));
    QVERIFY(!QFile::exists(dir.filePath(u"missing"_s)));
}

void TestSaveFile::inPlaceWhereNoFileCanBeMade_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("longer") << QByteArray("[Accesso]\r\nValore=4C\r\n")
                            << QByteArray("[Accesso]\r\nValore=4C4D4E4F\r\n");
    QTest::newRow("shorter") << QByteArray("[Accesso]\r\nValore=4C4D4E4F\r\n")
                             << QByteArray("[Accesso]\r\nValore=4C\r\n");
    QTest::newRow("as long") << QByteArray(5000, 'o') << QByteArray(5000, 'n');
    QTest::newRow("empty before") << QByteArray() << QByteArray("[Accesso]\r\n");
    QTest::newRow("empty after") << QByteArray("[Accesso]\r\n") << QByteArray();
}

void TestSaveFile::inPlaceWhereNoFileCanBeMade()
{
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, content);
    TempProgramDir dir;
    dir.writeFile(u"unins000.dll"_s, old);
    bool written = false;
    QString error;
    {
        const ClosedFolder closed(dir.path());
        QVERIFY(closed.active());
        written = SaveFile::write(dir.filePath(u"unins000.dll"_s), content, &error);
    }
    QVERIFY2(written, qPrintable(error));
    QCOMPARE(dir.readFile(u"unins000.dll"_s), content);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"unins000.dll"_s});
}

void TestSaveFile::failedInPlaceWriteKeepsOldFile_data()
{
    QTest::addColumn<int>("oldSize");
    QTest::addColumn<int>("newSize");
    QTest::addColumn<int>("limit");
    // Growing is refused: the file is cut back to its old length.
    QTest::newRow("cannot grow") << 100 << 4000 << 200;
    QTest::newRow("cannot grow at all") << 100 << 101 << 100;
    // A file already past the limit: replacing its bytes fails part-way,
    // and the old bytes are written back.
    QTest::newRow("cannot replace, shorter") << 100 << 80 << 50;
    QTest::newRow("cannot replace, as long") << 100 << 100 << 50;
}

void TestSaveFile::failedInPlaceWriteKeepsOldFile()
{
    QFETCH(int, oldSize);
    QFETCH(int, newSize);
    QFETCH(int, limit);
    TempProgramDir dir;
    QByteArray old;
    for (int i = 0; i < oldSize; ++i)
        old.append(char('a' + i % 26));
    dir.writeFile(u"unins000.dll"_s, old);
    bool written = true;
    QString error;
    {
        const ClosedFolder closed(dir.path());
        QVERIFY(closed.active());
        const FileSizeLimit sizeLimit{rlim_t(limit)};
        written = SaveFile::write(dir.filePath(u"unins000.dll"_s), QByteArray(newSize, 'N'), &error);
    }
    QVERIFY(!written);
    QCOMPARE(error, u"il file ha raggiunto la dimensione massima consentita"_s);
    QCOMPARE(dir.readFile(u"unins000.dll"_s), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"unins000.dll"_s});
}

void TestSaveFile::noNewFileWhereNoneCanBeMade()
{
    TempProgramDir dir;
    dir.writeFile(u"Vallora.ini"_s, "[Azienda]\r\n");
    bool written = true;
    QString error;
    {
        const ClosedFolder closed(dir.path());
        QVERIFY(closed.active());
        written = SaveFile::write(dir.filePath(u"Tesserini.ini"_s), "[Margini Stampa]\r\n", &error);
    }
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Vallora.ini"_s});
}

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
