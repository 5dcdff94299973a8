#include "archive/SaveFile.h"
#include "support/FileSizeLimit.h"
#include "support/TempProgramDir.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSaveFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void completeWriteReplacesFile();
    void failedWriteKeepsOldFile();
};

void TestSaveFile::completeWriteReplacesFile()
{
    TempProgramDir dir;
    dir.writeFile(u"photo.jpg"_s, "old");
    QSaveFile file(dir.filePath(u"photo.jpg"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("new content");
    QVERIFY(SaveFile::commit(file));
    QCOMPARE(dir.readFile(u"photo.jpg"_s), QByteArray("new content"));
}

void TestSaveFile::failedWriteKeepsOldFile()
{
    TempProgramDir dir;
    const QByteArray old(100, 'o');
    dir.writeFile(u"photo.jpg"_s, old);
    bool committed = true;
    {
        // The new content stays in QSaveFile's buffer until the flush, which
        // the size limit makes fail.
        const FileSizeLimit limit(200);
        QSaveFile file(dir.filePath(u"photo.jpg"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(4000, 'n')), qint64(4000));
        committed = SaveFile::commit(file);
    }
    QVERIFY(!committed);
    QCOMPARE(dir.readFile(u"photo.jpg"_s), old);
}

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
