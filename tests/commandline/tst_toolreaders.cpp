// vallora-tool's readers never keep other programs waiting: a dump whose
// output nobody reads holds no lock, and a name that stands for a pipe is
// refused at once instead of waited on for ever.
#include "archive/EmployeeRecord.h"

#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString kArchive = u"Archivio_Dipendenti.pro"_s;

QString toolPath()
{
    return qEnvironmentVariable("VALLORA_BIN_DIR") + u"/vallora-tool"_s;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray archiveOf(int records)
{
    EmployeeRecord record;
    record[EmployeeField::Dipendente] = u"Rossi Mario"_s;
    record[EmployeeField::Note] = QString(200, u'n');
    return EmployeeRecord::layout().encode(record.values).repeated(records);
}

} // namespace

class TestToolReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void stalledDumpKeepsNoLock();
    void pipeRefused_data();
    void pipeRefused();
};

void TestToolReaders::initTestCase()
{
    QVERIFY2(QFileInfo::exists(toolPath()), qPrintable(toolPath()));
}

void TestToolReaders::stalledDumpKeepsNoLock()
{
    // A dump into a pipe whose reader never reads, as into a pager left
    // open: once the pipe is full the dump waits, and an append from another
    // program must not wait for it.
    QTemporaryDir dir;
    const QString archive = dir.filePath(kArchive);
    QVERIFY(writeFile(archive, archiveOf(1000)));
    QVERIFY(writeFile(dir.filePath(u"dump.txt"_s), "Dipendente\nBianchi Anna\n"));

    int ends[2];
    QCOMPARE(::pipe2(ends, O_CLOEXEC), 0);
    QProcess dump;
    dump.setChildProcessModifier([&ends] { ::dup2(ends[1], 1); });
    dump.start(toolPath(), {u"dump"_s, u"archive"_s, archive});
    QVERIFY(dump.waitForStarted());
    ::close(ends[1]);
    const auto cleanup = qScopeGuard([&] {
        ::close(ends[0]);
        dump.waitForFinished();
    });
    // The dump of a thousand records is far more than a pipe holds.
    // A pipe holds 64 KB at most, less when written in pieces of odd sizes.
    int held = 0;
    QTRY_VERIFY_WITH_TIMEOUT((::ioctl(ends[0], FIONREAD, &held), held >= 32 * 1024), 20000);
    QCOMPARE(dump.state(), QProcess::Running);

    QProcess append;
    append.setStandardInputFile(dir.filePath(u"dump.txt"_s));
    append.start(toolPath(), {u"append"_s, u"archive"_s, archive});
    QVERIFY(append.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(append.readAllStandardError()), QString());
    QCOMPARE(append.exitCode(), 0);
    QCOMPARE(QFileInfo(archive).size(), 1001 * qint64(EmployeeRecord::Size));
    QCOMPARE(dump.state(), QProcess::Running); // still waiting for its reader
}

void TestToolReaders::pipeRefused_data()
{
    QTest::addColumn<QStringList>("arguments"); // PIPE stands for the pipe's path
    QTest::newRow("dump") << QStringList{u"dump"_s, u"archive"_s, u"PIPE"_s};
    QTest::newRow("verify") << QStringList{u"verify"_s, u"worklog"_s, u"PIPE"_s};
    QTest::newRow("check archive") << QStringList{u"check"_s, u"archive"_s, u"PIPE"_s};
    QTest::newRow("append") << QStringList{u"append"_s, u"archive"_s, u"PIPE"_s};
    QTest::newRow("render sheet") << QStringList{u"render"_s, u"sheet"_s, u"PIPE"_s, u"1"_s, u"OUT"_s};
    QTest::newRow("render list") << QStringList{u"render"_s, u"list"_s, u"PIPE"_s, u"OUT"_s};
}

void TestToolReaders::pipeRefused()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    const QString pipe = dir.filePath(u"pipe.pro"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Whole words only: a temporary folder's random name may hold "OUT".
    for (QString &argument : arguments)
        argument = argument == u"PIPE"_s  ? pipe
                   : argument == u"OUT"_s ? dir.filePath(u"out.pdf"_s)
                                          : argument;
    QVERIFY(writeFile(dir.filePath(u"dump.txt"_s), "Dipendente\nBianchi Anna\n"));

    QProcess tool;
    tool.setStandardInputFile(dir.filePath(u"dump.txt"_s));
    tool.start(toolPath(), arguments);
    // Waited on, a pipe without a writer would keep the tool for ever.
    const bool finished = tool.waitForFinished(30000);
    if (!finished)
        tool.kill();
    QVERIFY2(finished, "the tool waits on the pipe");
    QCOMPARE(tool.exitCode(), 2);
    const QString error = QString::fromUtf8(tool.readAllStandardError());
    QCOMPARE(error.count(u'\n'), 1);
    QVERIFY2(error.startsWith(pipe + u": "_s), qPrintable(error));
    QVERIFY2(error.contains(u"non è un file di dati ma una pipe, un dispositivo o un socket"_s),
             qPrintable(error));
    QVERIFY(!QFileInfo::exists(dir.filePath(u"out.pdf"_s)));
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(pipe).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
}

QTEST_GUILESS_MAIN(TestToolReaders)
#include "tst_toolreaders.moc"
