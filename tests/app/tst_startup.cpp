// What the program sets up before its application object, seen from what it
// does for the files.
#include "app/Startup.h"
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizeLimitFailsTheWriteInsteadOfEndingTheProgram();
};

// In a child process started as the program starts: the system's signal for
// a file grown past the limit would end it part-way through the record.
void TestStartup::sizeLimitFailsTheWriteInsteadOfEndingTheProgram()
{
    TempProgramDir dir;
    const QByteArray before = SampleArchive::bytes(2);
    dir.writeFile(u"Archivio_Dipendenti.pro"_s, before);

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        Startup::beforeApplication();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(before.size() + 1000);
        setrlimit(RLIMIT_FSIZE, &limit);
        ArchiveFile file(DataFiles::archive());
        const bool failed = file.open() && file.append(SampleEmployees::numbered(3)) == 0 && file.close();
        _exit(failed ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(!WIFSIGNALED(status), qPrintable(u"ended by signal %1"_s.arg(WTERMSIG(status))));
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s), before);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
