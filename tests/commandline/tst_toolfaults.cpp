// vallora-tool run as a process with its standard streams or its output file
// at fault: every verb ends with exit code 2 and one line on standard error,
// and nothing that is not a regular file is replaced.
#include "archive/EmployeeRecord.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// What is wrong with the tool's standard streams when it starts.
enum class Fault
{
    None,
    OutputFull,   // standard output is /dev/full
    OutputClosed, // started without standard output
    OutputBroken, // a pipe nobody reads any more
    InputFolder,  // standard input is a folder
    InputClosed,  // started without standard input
};

const QString kArchive = u"Archivio_Dipendenti.pro"_s;
const QString kFull = u"il disco è pieno"_s;
const QString kNotOpen = u"il file non è aperto per questa operazione"_s;

void putOn(int descriptor, int opened)
{
    ::dup2(opened, descriptor);
    ::close(opened);
}

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestToolFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void faults_data();
    void faults();
};

void TestToolFaults::faults_data()
{
    QTest::addColumn<QStringList>("arguments"); // DIR stands for the folder of the archive
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("input"); // the standard input's file in DIR, if any
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("error");  // standard error, DIR for the folder; "" for none
    QTest::addColumn<QString>("output"); // standard output's first line, "" for none

    const QString archive = u"DIR/"_s + kArchive;
    const QString outFull = u"cannot write the standard output: "_s + kFull + u'\n';
    const QString outClosed = u"cannot write the standard output: "_s + kNotOpen + u'\n';
    const QString outBroken =
        u"cannot write the standard output: il programma che riceveva i dati ha smesso di leggerli\n"_s;
    const QStringList verbs[] = {
        {u"dump"_s, u"archive"_s, archive},
        {u"verify"_s, u"archive"_s, archive},
        {u"append"_s, u"archive"_s, archive},
        {u"check"_s, u"codfisc"_s},
        {u"check"_s, u"archive"_s, archive},
        {u"render"_s, u"sheet"_s, archive, u"1"_s, u"DIR/out.pdf"_s},
        {u"render"_s, u"list"_s, archive, u"DIR/out.pdf"_s},
        {u"render"_s, u"badge"_s, archive, u"1"_s, u"DIR/out.pdf"_s},
    };
    for (const QStringList &verb : verbs) {
        const QString name = verb.first(2).join(u' ');
        const QString input = verb[0] == u"append"_s ? u"dump.txt"_s : u"values.txt"_s;
        QTest::newRow(qPrintable(name + u", output /dev/full"_s))
            << verb << Fault::OutputFull << input << 2 << outFull << QString();
        QTest::newRow(qPrintable(name + u", output closed"_s))
            << verb << Fault::OutputClosed << input << 2 << outClosed << QString();
        if (const qsizetype at = verb.indexOf(archive); at >= 0) {
            QStringList empty = verb;
            empty[at] = QString();
            QTest::newRow(qPrintable(name + u", empty path"_s))
                << empty << Fault::None << input << 2 << u"argument %1 is empty"_s.arg(at + 1) << QString();
        }
    }
    QTest::newRow("render sheet, empty output path")
        << QStringList{u"render"_s, u"sheet"_s, archive, u"1"_s, QString()} << Fault::None << QString() << 2
        << u"argument 5 is empty"_s << QString();
    QTest::newRow("dump, reader gone")
        << verbs[0] << Fault::OutputBroken << QString() << 2 << outBroken << QString();
    QTest::newRow("check codfisc, reader gone")
        << verbs[3] << Fault::OutputBroken << u"values.txt"_s << 2 << outBroken << QString();

    const QString valuesFolder =
        u"cannot read the values from standard input: è una cartella, non un file\n"_s;
    QTest::newRow("check codfisc, input a folder")
        << verbs[3] << Fault::InputFolder << QString() << 2 << valuesFolder << QString();
    QTest::newRow("check codfisc, input closed")
        << verbs[3] << Fault::InputClosed << QString() << 2
        << u"cannot read the values from standard input: "_s + kNotOpen + u'\n' << QString();
    QTest::newRow("append, input a folder")
        << verbs[2] << Fault::InputFolder << QString() << 2
        << u"DIR/%1: nothing appended: cannot read the input (è una cartella, non un file)\n"_s.arg(kArchive)
        << QString();
    QTest::newRow("append, input closed")
        << verbs[2] << Fault::InputClosed << QString() << 2
        << u"DIR/%1: nothing appended: cannot read the input (%2)\n"_s.arg(kArchive, kNotOpen) << QString();

    // An output file that is not a regular file stays as it is.
    for (const QString &target : {u"fifo"_s, u"device"_s, u"folder"_s}) {
        QTest::newRow(qPrintable(u"render sheet into a "_s + target))
            << QStringList{u"render"_s, u"sheet"_s, archive, u"1"_s, u"DIR/"_s + target} << Fault::None
            << QString() << 2 << u"DIR/%1: not a regular file, left as it is\n"_s.arg(target) << QString();
    }
    QTest::newRow("render list into a device")
        << QStringList{u"render"_s, u"list"_s, archive, u"DIR/device"_s} << Fault::None << QString() << 2
        << u"DIR/device: not a regular file, left as it is\n"_s << QString();
    QTest::newRow("render badge into a fifo")
        << QStringList{u"render"_s, u"badge"_s, archive, u"1"_s, u"DIR/fifo"_s, u"--landscape"_s}
        << Fault::None << QString() << 2 << u"DIR/fifo: not a regular file, left as it is\n"_s << QString();

    // Help is no failure.
    for (const QString &help : {u"--help"_s, u"-h"_s, u"help"_s})
        QTest::newRow(qPrintable(help)) << QStringList{help} << Fault::None << QString() << 0 << QString()
                                        << u"usage: vallora-tool dump archive|worklog|deadlines FILE"_s;
    // And the streams without a fault.
    QTest::newRow("dump, no fault") << verbs[0] << Fault::None << QString() << 0 << QString()
                                    << u"Dipendente\tSesso\tDataNasc"_s;
}

void TestToolFaults::faults()
{
    QFETCH(QStringList, arguments);
    QFETCH(Fault, fault);
    QFETCH(QString, input);
    QFETCH(int, code);
    QFETCH(QString, error);
    QFETCH(QString, output);
    const QString program = qEnvironmentVariable("VALLORA_BIN_DIR") + u"/vallora-tool"_s;
    QVERIFY2(QFileInfo::exists(program), qPrintable(program));

    QTemporaryDir dir;
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    EmployeeRecord record;
    record[EmployeeField::Dipendente] = u"Rossi Mario"_s;
    const QByteArray archive = EmployeeRecord::layout().encode(record.values).repeated(2);
    write(kArchive, archive);
    write(u"dump.txt"_s, "Dipendente\nBianchi Anna\n");
    write(u"values.txt"_s, QByteArray("RSSMRA80A01H501U\n").repeated(20000)); // more than a pipe holds
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(u"fifo"_s)).constData(), 0600), 0);
    // A device of its own, like /dev/full: one replaced by mistake harms nothing else.
    QVERIFY2(
        ::mknod(QFile::encodeName(dir.filePath(u"device"_s)).constData(), S_IFCHR | 0600, makedev(1, 7)) == 0,
        "making a device needs root, as in CI");
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));

    QProcess tool;
    // As in a root shell, where Qt would remark on it: the error line stays alone.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"XDG_RUNTIME_DIR"_s);
    tool.setProcessEnvironment(environment);
    if (!input.isEmpty())
        tool.setStandardInputFile(dir.filePath(input));
    else
        tool.setStandardInputFile(QProcess::nullDevice());
    tool.setChildProcessModifier([fault] {
        switch (fault) {
        case Fault::None:
            break;
        case Fault::OutputFull:
            putOn(1, ::open("/dev/full", O_WRONLY));
            break;
        case Fault::OutputClosed:
            ::close(1);
            break;
        case Fault::OutputBroken: {
            int ends[2];
            if (::pipe(ends) == 0) {
                ::close(ends[0]);
                putOn(1, ends[1]);
            }
            break;
        }
        case Fault::InputFolder:
            putOn(0, ::open("/", O_RDONLY));
            break;
        case Fault::InputClosed:
            ::close(0);
            break;
        }
    });
    tool.start(program, arguments.replaceInStrings(u"DIR"_s, dir.path()));
    QVERIFY(tool.waitForFinished(60000));
    const QString err = QString::fromUtf8(tool.readAllStandardError());
    const QString out = QString::fromUtf8(tool.readAllStandardOutput());
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), code);
    if (error.isEmpty()) {
        QCOMPARE(err, QString());
    } else {
        // One line, and nothing else (no warning of Qt's).
        QVERIFY2(err.endsWith(u'\n') && err.count(u'\n') == 1, qPrintable(err));
        QVERIFY2(err.startsWith(QString(error).replace(u"DIR"_s, dir.path())), qPrintable(err));
    }
    if (!output.isEmpty())
        QVERIFY2(out.startsWith(output), qPrintable(out));

    // What is not a regular file is still what it was; the archive is whole.
    struct stat info = {};
    QVERIFY(::stat(QFile::encodeName(dir.filePath(u"fifo"_s)).constData(), &info) == 0 &&
            S_ISFIFO(info.st_mode));
    QVERIFY(::stat(QFile::encodeName(dir.filePath(u"device"_s)).constData(), &info) == 0 &&
            S_ISCHR(info.st_mode));
    QVERIFY(QFileInfo(dir.filePath(u"folder"_s)).isDir());
    QVERIFY(QDir(dir.filePath(u"folder"_s)).isEmpty());
    if (arguments[0] != u"append"_s || fault != Fault::OutputFull) {
        QFile file(dir.filePath(kArchive));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), archive);
    }
}

QTEST_GUILESS_MAIN(TestToolFaults)
#include "tst_toolfaults.moc"
