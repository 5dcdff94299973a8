// A change of several files made by renames, stopped at each of its renames
// as a program ended there would leave it: the next program to take the
// folder's lock finds it wholly done, or wholly taken back when it was being
// taken back, and nothing of the change's work left behind.
#include "archive/DataLock.h"
#include "archive/MoveNote.h"
#include "archive/WorkFolder.h"
#include "support/FileTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

void put(const QString &path, const QByteArray &bytes)
{
    QVERIFY(putFile(path, bytes));
}

const FileTree kOld = {{u"a.txt"_s, "vecchio a"},
                       {u"b.txt"_s, "vecchio b"},
                       {u"d/"_s, {}},
                       {u"d/x"_s, "vecchio x"},
                       {u"e.txt"_s, "fuori dal cambio"}};
const FileTree kNew = {{u"a.txt"_s, "nuovo a"},
                       {u"c.txt"_s, "nuovo c"},
                       {u"d/"_s, {}},
                       {u"d/y"_s, "nuovo y"},
                       {u"e.txt"_s, "fuori dal cambio"}};

// The moves a restore makes from a work folder: each old name aside, each
// new one in; b goes, c comes.
MoveNote::Change changeIn(const QString &folder, const QString &work)
{
    const QString aside = work + u"/precedenti/"_s;
    const QString fresh = work + u"/nuovi/"_s;
    return {folder,
            work,
            {{u"a.txt"_s, aside + u"a.txt"_s},
             {fresh + u"a.txt"_s, u"a.txt"_s},
             {u"b.txt"_s, aside + u"b.txt"_s},
             {fresh + u"c.txt"_s, u"c.txt"_s},
             {u"d"_s, aside + u"d"_s},
             {fresh + u"d"_s, u"d"_s}},
            {}};
}

} // namespace

class TestMoveNote : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { MoveNote::failRenameAfterForTests(-1); }
    void cleanup() { MoveNote::failRenameAfterForTests(-1); }
    void stoppedAtEachRename_data();
    void stoppedAtEachRename();
    void noteOfAnotherKindMovesNothing_data();
    void noteOfAnotherKindMovesNothing();
    void rewrittenFileTakenBack_data();
    void rewrittenFileTakenBack();

private:
    QTemporaryDir m_root;
};

void TestMoveNote::stoppedAtEachRename_data()
{
    QTest::addColumn<int>("renames"); // done before the program stops
    QTest::addColumn<bool>("back");   // it had begun taking the change back
    for (int renames = 0; renames <= 6; ++renames) {
        QTest::addRow("after %d renames", renames) << renames << false;
        if (renames > 0 && renames < 6)
            QTest::addRow("taken back after %d renames", renames) << renames << true;
    }
}

void TestMoveNote::stoppedAtEachRename()
{
    QFETCH(int, renames);
    QFETCH(bool, back);
    const QString folder = m_root.filePath(QString::fromLatin1(QTest::currentDataTag()));
    for (auto it = kOld.cbegin(); it != kOld.cend(); ++it)
        it.key().endsWith(u'/') ? void(QDir().mkpath(QDir(folder).filePath(it.key())))
                                : put(QDir(folder).filePath(it.key()), it.value());
    QString workName;
    {
        WorkFolder work(folder, WorkFolder::restorePrefix());
        QVERIFY(work.isValid());
        put(work.filePath(u"nuovi/a.txt"_s), "nuovo a");
        put(work.filePath(u"nuovi/c.txt"_s), "nuovo c");
        put(work.filePath(u"nuovi/d/y"_s), "nuovo y");
        QVERIFY(QDir().mkpath(work.filePath(u"precedenti"_s)));
        MoveNote::Change change = changeIn(folder, work.name());
        int error = 0;
        QVERIFY(MoveNote::write(change, &error));
        work.keep();
        workName = work.name();
        // The program stops where the rename after these would be.
        MoveNote::failRenameAfterForTests(renames);
        QString failed;
        QCOMPARE(MoveNote::carryOut(change, &error, &failed), renames == 6);
        MoveNote::failRenameAfterForTests(-1);
        if (back) {
            change.back = true;
            QVERIFY(MoveNote::write(change, &error));
        }
    } // the program is gone: its work folder's lock with it

    QVERIFY(MoveNote::pending(folder));
    {
        const DataLock next(QDir(folder).filePath(u"a.txt"_s), DataLock::Kind::Shared);
        QVERIFY2(next.held(), qPrintable(next.errorString()));
    }
    QCOMPARE(fileTree(folder), back ? kOld : kNew);
    QVERIFY(!MoveNote::pending(folder));
}

void TestMoveNote::noteOfAnotherKindMovesNothing_data()
{
    QTest::addColumn<QByteArray>("note");
    QTest::newRow("cut short") << QByteArray("Vallora: spostamenti\navanti\n.w\na.txt\t.w/a.txt\n");
    QTest::newRow("a name outside") << QByteArray(
        "Vallora: spostamenti\navanti\n.w\na.txt\t../fuori.txt\nfine\n");
    QTest::newRow("an absolute name")
        << QByteArray("Vallora: spostamenti\navanti\n.w\n/etc/a\ta.txt\nfine\n");
    QTest::newRow("neither way") << QByteArray("Vallora: spostamenti\nsu\n.w\na.txt\t.w/a.txt\nfine\n");
    QTest::newRow("empty") << QByteArray();
}

void TestMoveNote::noteOfAnotherKindMovesNothing()
{
    QFETCH(QByteArray, note);
    const QString folder = m_root.filePath(u"altra-%1"_s.arg(QString::fromLatin1(QTest::currentDataTag())));
    put(QDir(folder).filePath(u"a.txt"_s), "vecchio a");
    put(QDir(folder).filePath(MoveNote::fileName()), note);
    {
        const DataLock next(QDir(folder).filePath(u"a.txt"_s), DataLock::Kind::Exclusive);
        QVERIFY(next.held());
    }
    QCOMPARE(fileTree(folder), (FileTree{{u"a.txt"_s, "vecchio a"}}));
}

void TestMoveNote::rewrittenFileTakenBack_data()
{
    QTest::addColumn<int>("written"); // parts written over before the program stops
    QTest::addColumn<bool>("added");  // and bytes added at the end
    QTest::addColumn<bool>("cut");    // the last part kept cut short
    for (int written = 0; written <= 3; ++written) {
        QTest::addRow("%d parts written", written) << written << false << false;
        QTest::addRow("%d parts written, bytes added", written) << written << true << false;
    }
    QTest::newRow("the last part kept cut short") << 2 << true << true;
}

// A file written over in three parts (one of them twice) and added to,
// stopped anywhere: the next program puts every old byte back and cuts
// what was added, and the rename done with it is undone.
void TestMoveNote::rewrittenFileTakenBack()
{
    QFETCH(int, written);
    QFETCH(bool, added);
    QFETCH(bool, cut);
    const QString folder = m_root.filePath(u"riscritto-"_s + QString::fromLatin1(QTest::currentDataTag()));
    QByteArray old;
    for (int i = 0; i < 10; ++i)
        old += QByteArray(100, char('a' + i));
    put(QDir(folder).filePath(u"archivio"_s), old);
    put(QDir(folder).filePath(u"foto"_s), "foto");
    {
        WorkFolder work(folder, WorkFolder::restorePrefix());
        QVERIFY(work.isValid());
        const MoveNote::Change change{folder,
                                      work.name(),
                                      {{u"foto"_s, u"foto.precedente"_s}},
                                      {{u"archivio"_s, old.size(), work.name() + u"/vecchi"_s}},
                                      true};
        int error = 0;
        QVERIFY(MoveNote::write(change, &error));
        work.keep();
        MoveNote::OldBytes kept(work.filePath(u"vecchi"_s));
        QVERIFY(kept.open());
        QFile file(QDir(folder).filePath(u"archivio"_s));
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 parts[] = {300, 700, 300};
        for (int i = 0; i < written; ++i) {
            file.seek(parts[i]);
            QVERIFY(kept.keep(parts[i], file.read(100)));
            QVERIFY(kept.sync());
            file.seek(parts[i]);
            file.write(QByteArray(100, char('0' + i)));
        }
        if (cut) {
            file.seek(900);
            QVERIFY(kept.keep(900, file.read(100)));
            kept.sync();
            QFile keptFile(work.filePath(u"vecchi"_s));
            QVERIFY(keptFile.resize(keptFile.size() - 3));
        }
        if (added) {
            file.seek(old.size());
            file.write("aggiunto");
        }
        file.close();
        QVERIFY(QFile::rename(QDir(folder).filePath(u"foto"_s), QDir(folder).filePath(u"foto.precedente"_s)));
    }
    {
        const DataLock next(QDir(folder).filePath(u"archivio"_s), DataLock::Kind::Shared);
        QVERIFY2(next.held(), qPrintable(next.errorString()));
    }
    QCOMPARE(fileTree(folder), (FileTree{{u"archivio"_s, old}, {u"foto"_s, "foto"}}));
}

QTEST_GUILESS_MAIN(TestMoveNote)
#include "tst_movenote.moc"
