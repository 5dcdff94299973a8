// Where an installation's data are: the command line, the environment, the
// program's own folder, the computer's setting and the user's, in that
// order; a folder made ready for a first start; the user's choice kept.
#include "archive/ArchiveTexts.h"
#include "archive/DataFolder.h"
#include "archive/ProgramDir.h"
#include "support/FileSizeLimit.h"
#include "support/FileTree.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using From = DataFolder::From;

Q_DECLARE_METATYPE(DataFolder::From)

namespace {

const QByteArray kDeliveredStore = "[Accesso]\nValore=5654\n";

// A computer: the program's folder (with its shared files beside it when
// installed), the configuration folders and the folders a setting may name.
struct Computer
{
    QTemporaryDir root;

    QString path(const QString &relative) const { return QDir::cleanPath(root.filePath(relative)); }
    QString program() const { return path(u"usr/bin"_s); }

    Computer()
    {
        QDir().mkpath(program());
        QDir().mkpath(path(u"etc"_s));
        QDir().mkpath(path(u"home/.config"_s));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(path(u"etc"_s)));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(u"home/.config"_s)));
        qunsetenv("VALLORA_DATI");
    }
    ~Computer()
    {
        qunsetenv("XDG_CONFIG_DIRS");
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("VALLORA_DATI");
    }
};

} // namespace

class TestDataFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void whereTheDataAre_data();
    void whereTheDataAre();
    void argumentForms_data();
    void argumentForms();
    void prepare_data();
    void prepare();
    void prepareKeepsTheStore();
    void prepareOnAFullDisk();
    void rememberedForTheNextStart();
    void programFiles();
};

// Each row sets up a computer with words, then looks where the data are:
//   installed   the program's folder with the shared files beside it
//   data        an archive in the program's folder
//   readonly    the program's folder may not be written
//   arg:X env:X system:X user:X
//               the command line, VALLORA_DATI, the computer's setting, the
//               user's, naming folder X under the computer's root (or X as
//               written when it starts with "=")
//   made:X      folder X exists, empty;  data:X   it holds an archive;
//   other:X     it holds a file of no installation;  file:X  X is a file
void TestDataFolder::whereTheDataAre_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<From>("from");
    QTest::addColumn<QString>("folder"); // under the root; "program" for the program's folder
    QTest::addColumn<QString>("problem");

    const QStringList settings{u"system:srv/dati"_s, u"data:srv/dati"_s, u"user:home/mie"_s,
                               u"made:home/mie"_s};
    QTest::newRow("the command line before all") << QStringList{u"data"_s, u"arg:a"_s, u"env:b"_s} + settings
                                                 << From::CommandLine << u"a"_s << QString();
    QTest::newRow("then the environment")
        << QStringList{u"data"_s, u"env:b"_s} + settings << From::Environment << u"b"_s << QString();
    QTest::newRow("a program's folder holding data") << QStringList{u"installed"_s, u"data"_s} + settings
                                                     << From::ProgramFolder << u"program"_s << QString();
    QTest::newRow("a copied program in a folder it may write")
        << settings << From::ProgramFolder << u"program"_s << QString();
    QTest::newRow("an installed program: the computer's setting")
        << QStringList{u"installed"_s} + settings << From::SystemSetting << u"srv/dati"_s << QString();
    QTest::newRow("a program that may not write its folder")
        << QStringList{u"readonly"_s} + settings << From::SystemSetting << u"srv/dati"_s << QString();
    QTest::newRow("then the user's own")
        << QStringList{u"installed"_s, u"user:home/mie"_s, u"made:home/mie"_s} << From::UserSetting
        << u"home/mie"_s << QString();
    QTest::newRow("nothing") << QStringList{u"installed"_s} << From::Nowhere << QString() << QString();

    // A setting that names a folder that cannot be used decides all the
    // same: the user is asked, no archive is made where the server was.
    QTest::newRow("a server not reached")
        << QStringList{u"installed"_s, u"system:srv/dati"_s, u"user:home/mie"_s, u"made:home/mie"_s}
        << From::SystemSetting << u"srv/dati"_s << ArchiveTexts::DataFolders::unreachable();
    QTest::newRow("a relative folder") << QStringList{u"installed"_s, u"user:=dati"_s} << From::UserSetting
                                       << u"=dati"_s << ArchiveTexts::DataFolders::notAbsolute();
    QTest::newRow("a folder of other files")
        << QStringList{u"installed"_s, u"user:home/doc"_s, u"other:home/doc"_s} << From::UserSetting
        << u"home/doc"_s << ArchiveTexts::DataFolders::otherFiles();
    QTest::newRow("a file") << QStringList{u"installed"_s, u"user:home/f"_s, u"file:home/f"_s}
                            << From::UserSetting << u"home/f"_s << ArchiveTexts::DataFolders::notFolder();
    // The command line's folder is made when missing, never a file.
    QTest::newRow("the command line's new folder") << QStringList{u"installed"_s, u"arg:nuova/dati"_s}
                                                   << From::CommandLine << u"nuova/dati"_s << QString();
    QTest::newRow("the environment's folder is a file")
        << QStringList{u"installed"_s, u"env:f"_s, u"file:f"_s} << From::Environment << u"f"_s
        << ArchiveTexts::DataFolders::notFolder();
    QTest::newRow("the environment's folder holds other files")
        << QStringList{u"installed"_s, u"env:doc"_s, u"other:doc"_s} << From::Environment << u"doc"_s
        << ArchiveTexts::DataFolders::otherFiles();
}

void TestDataFolder::whereTheDataAre()
{
    QFETCH(QStringList, setup);
    QFETCH(From, from);
    QFETCH(QString, folder);
    QFETCH(QString, problem);
    Computer computer;
    const auto place = [&](const QString &name) {
        return name.startsWith(u'=') ? name.mid(1) : computer.path(name);
    };
    QStringList arguments{u"vallora"_s};
    std::unique_ptr<ReadOnlyGuard> readOnly;
    for (const QString &word : setup) {
        const QString kind = word.section(u':', 0, 0);
        const QString name = word.section(u':', 1);
        if (kind == u"installed"_s)
            QVERIFY(
                putFile(DataFiles::passwordStore(computer.path(u"usr/share/vallora"_s)), kDeliveredStore));
        else if (kind == u"data"_s && name.isEmpty())
            QVERIFY(putFile(DataFiles::archive(computer.program()), {}));
        else if (kind == u"readonly"_s)
            readOnly = std::make_unique<ReadOnlyGuard>(computer.program());
        else if (kind == u"arg"_s)
            arguments << u"--dati"_s << place(name);
        else if (kind == u"env"_s)
            qputenv("VALLORA_DATI", QFile::encodeName(place(name)));
        else if (kind == u"system"_s)
            QVERIFY(
                putFile(computer.path(u"etc/Vallora/Vallora.conf"_s), "Dati=" + place(name).toUtf8() + '\n'));
        else if (kind == u"user"_s)
            QVERIFY(putFile(computer.path(u"home/.config/Vallora/Preferenze.ini"_s),
                            "[General]\nDati=" + place(name).toUtf8() + '\n'));
        else if (kind == u"made"_s)
            QVERIFY(QDir().mkpath(place(name)));
        else if (kind == u"data"_s)
            QVERIFY(putFile(DataFiles::archive(place(name)), {}));
        else if (kind == u"other"_s)
            QVERIFY(putFile(QDir(place(name)).filePath(u"lettera.odt"_s), "x"));
        else if (kind == u"file"_s)
            QVERIFY(putFile(place(name), "x"));
        else
            QFAIL(qPrintable(u"unknown setup word "_s + word));
    }
    const QString expected = folder.isEmpty()          ? QString()
                             : folder == u"program"_s  ? computer.program()
                             : folder.startsWith(u'=') ? QDir::cleanPath(QDir(folder.mid(1)).absolutePath())
                                                       : computer.path(folder);
    const DataFolder::Found found = DataFolder::find(arguments, computer.program());
    QCOMPARE(found.from, from);
    QCOMPARE(found.folder, expected);
    QCOMPARE(found.problem, problem);
    // Looking writes nothing: no folder made, no store put anywhere.
    if (!expected.isEmpty() && from != From::ProgramFolder && problem.isEmpty() &&
        !setup.contains(u"made:"_s + folder) && !setup.contains(u"data:"_s + folder))
        QVERIFY(!QFileInfo::exists(expected));
}

void TestDataFolder::argumentForms_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("folder");
    QTest::newRow("none") << QStringList{u"vallora"_s} << QString();
    QTest::newRow("two words") << QStringList{u"vallora"_s, u"--dati"_s, u"/srv/dati"_s} << u"/srv/dati"_s;
    QTest::newRow("one word") << QStringList{u"vallora"_s, u"--dati=/srv/dati"_s} << u"/srv/dati"_s;
    QTest::newRow("the last one counts")
        << QStringList{u"vallora"_s, u"--dati=/a"_s, u"--dati"_s, u"/b"_s} << u"/b"_s;
    QTest::newRow("no folder after it") << QStringList{u"vallora"_s, u"--dati"_s} << QString();
    QTest::newRow("another option") << QStringList{u"vallora"_s, u"--datix=/a"_s} << QString();
}

void TestDataFolder::argumentForms()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);
    QCOMPARE(DataFolder::fromArguments(arguments), folder);
}

// folder: what is there before; refused: the reason's start, empty when
// the folder is made ready.
void TestDataFolder::prepare_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<QString>("refused");
    QTest::newRow("missing, with its parents") << u"nothing"_s << true << QString();
    QTest::newRow("empty") << u"empty"_s << true << QString();
    QTest::newRow("holding an archive") << u"archive"_s << true << QString();
    QTest::newRow("left by a first start ended part-way") << u"leftover"_s << true << QString();
    QTest::newRow("other files") << u"other"_s << true << ArchiveTexts::DataFolders::otherFiles();
    QTest::newRow("a file in its place") << u"file"_s << true << u"dati"_s;
    QTest::newRow("may not be written") << u"readonly"_s << true << u"la cartella non può essere scritta"_s;
    QTest::newRow("no delivered store")
        << u"empty"_s << false << ArchiveTexts::DataFolders::noDeliveredStore();
}

void TestDataFolder::prepare()
{
    QFETCH(QString, before);
    QFETCH(bool, delivered);
    QFETCH(QString, refused);
    QTemporaryDir root;
    const QString folder = root.filePath(before == u"nothing"_s ? u"ufficio/vallora/dati"_s : u"dati"_s);
    const QString store = root.filePath(u"consegnato/unins000.dll"_s);
    if (delivered)
        QVERIFY(putFile(store, kDeliveredStore));
    if (before == u"empty"_s || before == u"readonly"_s)
        QVERIFY(QDir().mkpath(folder));
    if (before == u"archive"_s)
        QVERIFY(putFile(DataFiles::archive(folder), "x"));
    if (before == u"other"_s)
        QVERIFY(putFile(QDir(folder).filePath(u"lettera.odt"_s), "x"));
    // The lock, and the store's new copy of a write ended before its rename.
    if (before == u"leftover"_s) {
        QVERIFY(putFile(QDir(folder).filePath(u"Vallora.lock"_s), {}));
        QVERIFY(putFile(DataFiles::passwordStore(folder) + u".k3x9q"_s, kDeliveredStore.left(7)));
    }
    if (before == u"file"_s)
        QVERIFY(putFile(folder, "x"));
    std::unique_ptr<ReadOnlyGuard> readOnly;
    if (before == u"readonly"_s)
        readOnly = std::make_unique<ReadOnlyGuard>(folder);

    const QString problem = DataFolder::prepare(folder, store);
    readOnly.reset();
    if (refused.isEmpty()) {
        QCOMPARE(problem, QString());
        QCOMPARE(fileBytes(DataFiles::passwordStore(folder)), kDeliveredStore);
        QCOMPARE(DataFolder::unfit(folder), QString());
        QVERIFY(DataFolder::holdsInstallation(folder));
    } else {
        QVERIFY2(problem.contains(refused), qPrintable(problem));
        // Nothing of a first start left behind.
        QVERIFY(!QFileInfo::exists(DataFiles::passwordStore(folder)));
    }
}

// A store already there is the installation's password, never replaced.
void TestDataFolder::prepareKeepsTheStore()
{
    QTemporaryDir root;
    const QString store = root.filePath(u"unins000.dll"_s);
    QVERIFY(putFile(store, kDeliveredStore));
    const QString folder = root.filePath(u"dati"_s);
    QVERIFY(putFile(DataFiles::passwordStore(folder), "[Accesso]\nValore=4142\n"));
    QCOMPARE(DataFolder::prepare(folder, store), QString());
    QCOMPARE(fileBytes(DataFiles::passwordStore(folder)), QByteArray("[Accesso]\nValore=4142\n"));
}

// A disk that takes nothing more: the store is there whole or not at all.
void TestDataFolder::prepareOnAFullDisk()
{
    QTemporaryDir root;
    const QString store = root.filePath(u"unins000.dll"_s);
    QVERIFY(putFile(store, kDeliveredStore));
    const QString folder = root.filePath(u"dati"_s);
    QString problem;
    {
        const FileSizeLimit limit(4);
        problem = DataFolder::prepare(folder, store);
    }
    QVERIFY(!problem.isEmpty());
    QVERIFY(!QFileInfo::exists(DataFiles::passwordStore(folder)));
    QCOMPARE(DataFolder::prepare(folder, store), QString());
    QCOMPARE(fileBytes(DataFiles::passwordStore(folder)), kDeliveredStore);
}

void TestDataFolder::rememberedForTheNextStart()
{
    Computer computer;
    QVERIFY(putFile(DataFiles::passwordStore(computer.path(u"usr/share/vallora"_s)), kDeliveredStore));
    const QString folder = computer.path(u"home/Documenti/Vallora"_s);
    QCOMPARE(DataFolder::prepare(folder, DataFiles::passwordStore(computer.path(u"usr/share/vallora"_s))),
             QString());
    QVERIFY(DataFolder::remember(folder));
    QCOMPARE(DataFolder::userSettingFile(), computer.path(u"home/.config/Vallora/Preferenze.ini"_s));
    const DataFolder::Found found = DataFolder::find({u"vallora"_s}, computer.program());
    QCOMPARE(found.from, From::UserSetting);
    QCOMPARE(found.folder, folder);
    QVERIFY(found.usable());
}

// The guide and the delivered store: beside the program, else in the
// installed program's shared folder.
void TestDataFolder::programFiles()
{
    Computer computer;
    QCOMPARE(DataFolder::programFile(u"Guida.pdf"_s, computer.program()), QString());
    QVERIFY(putFile(computer.path(u"usr/share/vallora/Guida.pdf"_s), "%PDF"));
    QCOMPARE(DataFolder::programFile(u"Guida.pdf"_s, computer.program()),
             computer.path(u"usr/share/vallora/Guida.pdf"_s));
    QVERIFY(putFile(computer.path(u"usr/bin/Guida.pdf"_s), "%PDF"));
    QCOMPARE(DataFolder::programFile(u"Guida.pdf"_s, computer.program()),
             computer.path(u"usr/bin/Guida.pdf"_s));
}

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
