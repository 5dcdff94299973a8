// The system's reasons for a failed action on a file, as the user reads them:
// one Italian text per error number, the file named once, and the number
// taken where real failures happen (Qt's own refusals included).
#include "archive/ArchiveTexts.h"
#include "archive/IniFile.h"
#include "archive/ProgramDir.h"
#include "archive/SaveFile.h"
#include "archive/SystemError.h"
#include "support/FileSizeLimit.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTest>

#include <cerrno>

using namespace Qt::StringLiterals;

// Each data slot fills a table whose rows QTest runs one by one through the slot of the same name
// without the _data suffix.
class TestSystemError : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reasons_data();
    void reasons();
    void realFailures_data();
    void realFailures();
    void fileNamedOnce();
    void folderNotMade();
};

// One row per error number with its own text. Rows whose numbers may be equal, as EAGAIN and
// EWOULDBLOCK can be, expect the same text so the table holds either way.
void TestSystemError::reasons_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    QTest::newRow("EPERM") << EPERM << u"operazione non consentita dal sistema"_s;
    QTest::newRow("ENOENT") << ENOENT << u"il file o la cartella non esiste"_s;
    QTest::newRow("EIO") << EIO << u"errore di lettura o scrittura sul disco"_s;
    QTest::newRow("EBADF") << EBADF << u"il file non è aperto per questa operazione"_s;
    QTest::newRow("EAGAIN") << EAGAIN << u"il file è momentaneamente bloccato da un altro programma"_s;
    QTest::newRow("EWOULDBLOCK") << EWOULDBLOCK
                                 << u"il file è momentaneamente bloccato da un altro programma"_s;
    QTest::newRow("ENOMEM") << ENOMEM << u"memoria insufficiente"_s;
    QTest::newRow("EACCES") << EACCES << u"accesso negato: mancano i permessi necessari"_s;
    QTest::newRow("EBUSY") << EBUSY << u"il file o il disco è occupato"_s;
    QTest::newRow("EEXIST") << EEXIST << u"esiste già un file con questo nome"_s;
    QTest::newRow("EXDEV") << EXDEV << u"il file non può essere spostato su un altro disco"_s;
    QTest::newRow("ENOTDIR") << ENOTDIR << u"una parte del percorso non è una cartella"_s;
    QTest::newRow("EISDIR") << EISDIR << u"è una cartella, non un file"_s;
    QTest::newRow("EINVAL") << EINVAL << u"il nome o l'operazione non è valido per il sistema"_s;
    QTest::newRow("ENFILE") << ENFILE << u"il sistema ha troppi file aperti"_s;
    QTest::newRow("EMFILE") << EMFILE << u"il programma ha troppi file aperti"_s;
    QTest::newRow("ETXTBSY") << ETXTBSY << u"il file è in uso da un programma in esecuzione"_s;
    QTest::newRow("EFBIG") << EFBIG << u"il file ha raggiunto la dimensione massima consentita"_s;
    QTest::newRow("ENOSPC") << ENOSPC << u"il disco è pieno"_s;
    QTest::newRow("EROFS") << EROFS << u"il disco è di sola lettura"_s;
    QTest::newRow("EPIPE") << EPIPE << u"il programma che riceveva i dati ha smesso di leggerli"_s;
    QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << u"il nome del file è troppo lungo"_s;
    QTest::newRow("ENOLCK") << ENOLCK << u"il sistema non permette di bloccare il file"_s;
    QTest::newRow("ELOOP") << ELOOP << u"il percorso contiene troppi collegamenti simbolici"_s;
    QTest::newRow("ESTALE") << ESTALE << u"il file sulla cartella di rete non è più disponibile"_s;
    QTest::newRow("EDQUOT") << EDQUOT << u"è stato superato lo spazio su disco assegnato all'utente"_s;
    QTest::newRow("ETIMEDOUT") << ETIMEDOUT << u"la cartella di rete non ha risposto in tempo"_s;
    QTest::newRow("EOPNOTSUPP") << EOPNOTSUPP
                                << u"operazione non supportata dal disco o dalla cartella di rete"_s;
    // A number without a text of its own is still told, with its number.
    QTest::newRow("ECHILD") << ECHILD << u"errore di sistema n. %1"_s.arg(ECHILD);
    // 4321 is used as a number with no text of its own, so the expected text is the generic one
    // with the number filled in.
    QTest::newRow("unknown number") << 4321 << u"errore di sistema n. 4321"_s;
    // Zero means no number was recorded, and it gets a text of its own rather than "errore di
    // sistema n. 0".
    QTest::newRow("no number") << 0 << u"il sistema non ha indicato la causa"_s;
}

void TestSystemError::reasons()
{
    QFETCH(int, code);
    QFETCH(QString, reason);
    QCOMPARE(SystemError::reason(code), reason);
}

// The saveFile column chooses between writing through QSaveFile and reading through QFile, so the
// same reasons are checked on both paths.
void TestSystemError::realFailures_data()
{
    QTest::addColumn<QString>("prepared");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saveFile");
    QTest::addColumn<QString>("reason");
    // What prepared puts in the folder: "dir" a folder named as the file,
    // "file" a file of that name, "limit" a file-size limit of 10 bytes,
    // "loop" two symbolic links naming each other.
    QTest::newRow("missing file read")
        << QString() << u"manca.ini"_s << false << u"il file o la cartella non esiste"_s;
    QTest::newRow("folder read as a file")
        << u"dir"_s << u"Vallora.ini"_s << false << u"è una cartella, non un file"_s;
    // Same folder as the row above, but written through QSaveFile. The expected text does not
    // change, so the number must be taken wherever the save path fails.
    QTest::newRow("folder replaced as a file")
        << u"dir"_s << u"Vallora.ini"_s << true << u"è una cartella, non un file"_s;
    // Vallora.ini is made a plain file, so asking for a file inside it fails on the path, not on
    // the last name.
    QTest::newRow("a file for a folder") << u"file"_s << u"Vallora.ini/dentro.ini"_s << false
                                         << u"una parte del percorso non è una cartella"_s;
    // 100 bytes are written under a 10-byte limit, so the failure can only come during the write
    // or the commit.
    QTest::newRow("size limit") << u"limit"_s << u"grande.bin"_s << true
                                << u"il file ha raggiunto la dimensione massima consentita"_s;
    // 300 characters is beyond the 255-byte name limit of common file systems.
    QTest::newRow("name too long") << QString() << QString(300, u'n') << false
                                   << u"il nome del file è troppo lungo"_s;
    QTest::newRow("links in a loop") << u"loop"_s << u"a"_s << false
                                     << u"il percorso contiene troppi collegamenti simbolici"_s;
}

void TestSystemError::realFailures()
{
    QFETCH(QString, prepared);
    QFETCH(QString, name);
    QFETCH(bool, saveFile);
    QFETCH(QString, reason);
    TempProgramDir dir;
    const QString path = dir.filePath(name);
    if (prepared == u"dir"_s)
        QVERIFY(QDir(dir.path()).mkdir(name));
    if (prepared == u"file"_s)
        dir.writeFile(u"Vallora.ini"_s, "[Azienda]\r\n");
    if (prepared == u"loop"_s) {
        // QFile::link(target, link) makes "a" point to "b", and the next line makes "b" point back
        // to "a". Resolving either never ends.
        QVERIFY(QFile::link(dir.filePath(u"b"_s), dir.filePath(u"a"_s)));
        QVERIFY(QFile::link(dir.filePath(u"a"_s), dir.filePath(u"b"_s)));
    }
    // A stale number from an earlier failure must not be taken for this one.
    errno = ETXTBSY;
    QString told;
    if (saveFile) {
        QSaveFile file(path);
        // The other rows get RLIM_INFINITY, so only the "limit" row is capped. The object lives
        // until the end of the branch, so it spans open, write and commit.
        const FileSizeLimit limit(prepared == u"limit"_s ? 10 : RLIM_INFINITY);
        // Unbuffered sends each write straight to the file, so a refusal shows up in writeAll
        // instead of waiting in a buffer.
        bool done = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        // The && skips commit once writeAll has failed. Either failure leaves done false, and the
        // reason is read from whichever step failed.
        if (done)
            done = SaveFile::writeAll(file, QByteArray(100, 'x')) && file.commit();
        QVERIFY(!done);
        // No expected text in this table is the ETXTBSY one, so a reason taken from the leftover
        // errno fails the compare below.
        told = SystemError::reasonOf(file);
    } else {
        QFile file(path);
        QVERIFY(!file.open(QIODevice::ReadOnly));
        told = SystemError::reasonOf(file);
    }
    QCOMPARE(told, reason);
}

void TestSystemError::fileNamedOnce()
{
    // The failure of the issue: a folder where Vallora.ini should be.
    TempProgramDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"Vallora.ini"_s));
    // companyData() must name the Vallora.ini inside the temporary program folder, which the count
    // check further down relies on.
    IniFile ini(DataFiles::companyData());
    QVERIFY(!ini.setValue(u"Azienda"_s, u"Denominazione"_s, u"Rossi"_s));
    QCOMPARE(ini.errorString(), DataFiles::companyData() + u": è una cartella, non un file"_s);
    // The path prefix and the reason together name the file exactly once, so the reason text must
    // not repeat the file name.
    QCOMPARE(ini.errorString().count(u"Vallora.ini"_s), 1);

    QFile missing(dir.filePath(u"manca.pro"_s));
    QVERIFY(!missing.open(QIODevice::ReadOnly));
    // onFile puts the path as given to QFile, then ": ", then the same reason text reasonOf would
    // return.
    QCOMPARE(SystemError::onFile(missing),
             dir.filePath(u"manca.pro"_s) + u": il file o la cartella non esiste"_s);
}

void TestSystemError::folderNotMade()
{
    // A file where a folder of the program should be.
    TempProgramDir dir;
    dir.writeFile(u"Documenti_Allegati"_s, "un file");
    QString error;
    // The attachments folder must be the Documenti_Allegati name that was just taken by a plain
    // file, so creating it hits EEXIST.
    QVERIFY(!ProgramDir::ensureDirectory(DataFiles::attachmentsDirectory(), &error));
    QCOMPARE(error, DataFiles::attachmentsDirectory() + u": esiste già un file con questo nome"_s);
    // Anagrafica does not exist beforehand, so success here means ensureDirectory also creates
    // missing parent folders.
    QVERIFY(ProgramDir::ensureDirectory(dir.filePath(u"Anagrafica/Sotto"_s), &error));
}

QTEST_GUILESS_MAIN(TestSystemError)
#include "tst_systemerror.moc"
