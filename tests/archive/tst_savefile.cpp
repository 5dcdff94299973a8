// Whole-file writes: the new content replaces the file only when complete,
// beside it through a temporary file or, where none can be made, in place;
// a write that fails either way leaves the earlier file as it was.
#include "archive/SaveFile.h"
#include "support/ClosedFolder.h"
#include "support/FileSizeLimit.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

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
    void renameRefusedForAMoment_data();
    void renameRefusedForAMoment();
    void linkedFileReplacedThroughTheLink();
    void replacedFileKeepsItsPermissions_data();
    void replacedFileKeepsItsPermissions();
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

// The complete file takes the old one's place by a rename, which a shared
// folder refuses for a moment while another computer holds the file open:
// such refusals are waited out, up to a second and a half or so; one that
// stands, or one of another kind, is the write's failure, the old file kept.
void TestSaveFile::renameRefusedForAMoment_data()
{
    QTest::addColumn<int>("refusals");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("tries"); // renames tried, 0: more than one
    QTest::addColumn<QString>("reason");
    QTest::newRow("busy for a moment") << 3 << EBUSY << 4 << QString();
    QTest::newRow("denied for a moment") << 3 << EACCES << 4 << QString();
    QTest::newRow("busy all along") << 100 << EBUSY << 0 << u"il file o il disco è occupato"_s;
    QTest::newRow("another disk") << 1000 << EXDEV << 1
                                  << u"il file non può essere spostato su un altro disco"_s;
}

void TestSaveFile::renameRefusedForAMoment()
{
    QFETCH(int, refusals);
    QFETCH(int, error);
    QFETCH(int, tries);
    QFETCH(QString, reason);
    TempProgramDir dir;
    dir.writeFile(u"Vallora.ini"_s, "old");
    const auto noMore = qScopeGuard([] { SaveFile::failRenames(-1, 0); });
    SaveFile::failRenames(refusals, error);
    QString why;
    QElapsedTimer waited;
    waited.start();
    const bool written = SaveFile::write(dir.filePath(u"Vallora.ini"_s), "new", &why);
    const qint64 elapsed = waited.elapsed();
    const int tried = refusals - SaveFile::renamesLeftToFail() + (written ? 1 : 0);
    QCOMPARE(written, reason.isEmpty());
    QCOMPARE(why, reason);
    QCOMPARE(dir.readFile(u"Vallora.ini"_s), written ? QByteArray("new") : QByteArray("old"));
    QCOMPARE(dir.files(), QStringList{u"Vallora.ini"_s});
    if (tries > 0)
        QCOMPARE(tried, tries);
    else
        QVERIFY2(tried > 2 && elapsed < 15000, qPrintable(u"%1 tries in %2 ms"_s.arg(tried).arg(elapsed)));
}

// A file reached through a symbolic link: the file is replaced, the link
// stays a link to it.
void TestSaveFile::linkedFileReplacedThroughTheLink()
{
    TempProgramDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(u"A"_s)));
    QVERIFY(QDir().mkpath(dir.filePath(u"B"_s)));
    dir.writeFile(u"A/Vallora.ini"_s, "old");
    QCOMPARE(::symlink("../A/Vallora.ini", QFile::encodeName(dir.filePath(u"B/Vallora.ini"_s)).constData()),
             0);
    QVERIFY(SaveFile::write(dir.filePath(u"B/Vallora.ini"_s), "new"));
    QCOMPARE(dir.readFile(u"A/Vallora.ini"_s), QByteArray("new"));
    QVERIFY(QFileInfo(dir.filePath(u"B/Vallora.ini"_s)).isSymLink());
    QCOMPARE(dir.files(u"A"_s), QStringList{u"Vallora.ini"_s});
    QCOMPARE(dir.files(u"B"_s), QStringList{u"Vallora.ini"_s});
}

// The new content takes the old file's permissions, which other users of a
// shared folder may need; a new file gets those of any new file.
void TestSaveFile::replacedFileKeepsItsPermissions_data()
{
    QTest::addColumn<int>("before"); // -1: no file
    QTest::addColumn<int>("after");
    const mode_t mask = ::umask(0);
    ::umask(mask);
    QTest::newRow("readable by all") << 0644 << 0644;
    QTest::newRow("the owner's only") << 0600 << 0600;
    QTest::newRow("writable by the group") << 0664 << 0664;
    QTest::newRow("new file") << -1 << int(0666 & ~mask);
}

void TestSaveFile::replacedFileKeepsItsPermissions()
{
    QFETCH(int, before);
    QFETCH(int, after);
    TempProgramDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(u"Vallora.ini"_s));
    if (before >= 0) {
        dir.writeFile(u"Vallora.ini"_s, "old");
        QCOMPARE(::chmod(path.constData(), mode_t(before)), 0);
    }
    QVERIFY(SaveFile::write(dir.filePath(u"Vallora.ini"_s), "new"));
    struct stat info = {};
    QCOMPARE(::stat(path.constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 07777), after);
}

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
