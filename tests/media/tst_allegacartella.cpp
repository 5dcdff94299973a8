// The attachments window frmAllegaCartella driven by its controls' names
// over a program directory of its own: choosing and copying files into the
// attachments folder, opening them, emptying slots, writing back.
#include "archive/ProgramDir.h"
#include "media/AllegaCartella.h"
#include "platform/PictureButton.h"
#include "resources/Resources.h"
#include "support/FakePlatform.h"
#include "support/FileSizeLimit.h"
#include "support/NamedControl.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The confirmation shown when the chosen file's name already exists in the attachments folder; its
// lines are separated by "\r\n".
const QString kOverwrite = u"Attenzione: nella cartella dei documenti allegati è presente un file con lo "
                           u"stesso nome.\r\n\r\nSi vuole sovrascrivere il file esistente?"_s;
// The start of the copy warning; copyFailureWarns expects the failing path, ": ", the reason and a
// final "." after it.
const QString kCopyFailed =
    u"Attenzione: non è stato possibile copiare il file nella cartella dei documenti allegati.\r\n\r\n"_s;

} // namespace

// Each test function gets its own program directory, a separate temporary directory for the files
// the user picks, and a FakePlatform that is given queued dialog results and answers and records
// dialogs, messages and opened paths.
class TestAllegaCartella : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void openingState_data();
    void openingState();
    void texts();
    void browseCopies();
    void browseCancelled();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void fileFromTheFolderItself();
    void copyFailureWarns_data();
    void copyFailureWarns();
    void unstorableNames_data();
    void unstorableNames();
    void openFile_data();
    void openFile();
    void clearSlot();
    void writeBack_data();
    void writeBack();
    void cancelWritesNothing();

private:
    // Finds a window control by its object name, which is how the tests below reach every control.
    template <class T = QWidget> T *control(const QString &name)
    {
        return namedControl<T>(m_window.get(), name);
    }
    // With target false the opener sets no target.
    void openWindow(const QStringList &texts = {}, const QString &memory = u"dipendenti"_s,
                    bool target = true);
    // A file outside the program directory, as the user picks it.
    QString outsideFile(const QString &name, const QByteArray &content);
    void clickButton(const QString &name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }
    QString attached(const QString &name) const { return m_dir->filePath(u"Documenti_Allegati/"_s + name); }

    // The program directory that holds Documenti_Allegati, the folder the copies go to.
    std::unique_ptr<TempProgramDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_outside;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<frmAllegaCartella> m_window;
    // Stays empty until the window's target is called; init resets it, so a write back from one
    // test never shows in the next.
    std::optional<QStringList> m_written;
};

void TestAllegaCartella::initTestCase()
{
    Resources::init();
}

void TestAllegaCartella::init()
{
    m_dir = std::make_unique<TempProgramDir>();
    m_outside = std::make_unique<QTemporaryDir>();
    m_platform = std::make_unique<FakePlatform>();
    m_written.reset();
}

void TestAllegaCartella::cleanup()
{
    // Releases everything in reverse order of creation, with the window first.
    m_window.reset();
    m_platform.reset();
    m_outside.reset();
    m_dir.reset();
}

// Creates a new window and gives it the memory label and six texts, file name then description for
// each of three slots; no texts means six empty strings. Unless target is false, what Applica
// writes back is stored in m_written.
void TestAllegaCartella::openWindow(const QStringList &texts, const QString &memory, bool target)
{
    m_window = std::make_unique<frmAllegaCartella>(nullptr);
    m_window->setMemory(memory);
    m_window->setAttachments(texts.isEmpty() ? QStringList(6, QString()) : texts);
    if (target)
        m_window->setTarget([this](const QStringList &written) { m_written = written; });
    m_window->show();
    // Waits until the window is shown, so the clicks reach visible widgets.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

QString TestAllegaCartella::outsideFile(const QString &name, const QByteArray &content)
{
    const QString path = m_outside->filePath(name);
    QFile file(path);
    // Any failure to write the whole content aborts the run, since the later comparisons depend on
    // this file.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestAllegaCartella::openingState_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<bool>>("openEnabled");

    QTest::newRow("no attachments") << QStringList(6, QString()) << QStringList(6, QString())
                                    << QList<bool>{false, false, false};
    // Texts are trimmed both when shown and when read back; the open button follows the file name
    // alone, so a slot with only a description stays disabled.
    QTest::newRow("two slots") << QStringList{u" Contratto.pdf "_s,  u" Contratto firmato "_s, QString(),
                                              u"Solo descrizione"_s, u"Documento.jpg"_s,       QString()}
                               << QStringList{u"Contratto.pdf"_s,    u"Contratto firmato"_s, QString(),
                                              u"Solo descrizione"_s, u"Documento.jpg"_s,     QString()}
                               << QList<bool>{true, false, true};
}

void TestAllegaCartella::openingState()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, shown);
    QFETCH(QList<bool>, openEnabled);
    openWindow(texts);
    for (int i = 0; i < 3; ++i) {
        // Controls carry a two-digit slot number: "01", "02", "03".
        const QString n = u"0%1"_s.arg(i + 1);
        // Slot i shows texts 2i and 2i + 1, file name first.
        QCOMPARE(control<QLineEdit>(u"txtFile"_s + n)->text(), shown[2 * i]);
        QCOMPARE(control<QLineEdit>(u"txtDesc"_s + n)->text(), shown[2 * i + 1]);
        QVERIFY(control<QLineEdit>(u"txtFile"_s + n)->isReadOnly());
        QCOMPARE(control<QPushButton>(u"btnApri"_s + n)->isEnabled(), openEnabled[i]);
    }
    QCOMPARE(m_window->attachments(), shown);
    // Opening the window alone does not create Documenti_Allegati.
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"Documenti_Allegati"_s)));
}

void TestAllegaCartella::texts()
{
    openWindow();
    QCOMPARE(m_window->windowTitle(), u" Allega file"_s);
    QCOMPARE(control<QLabel>(u"lblCampo01"_s)->text(), u"Nome 1° file allegato:"_s);
    QCOMPARE(control<QLabel>(u"lblCampo02"_s)->text(), u"Descrizione 1° file allegato:"_s);
    QCOMPARE(control<QLabel>(u"lblCampo03"_s)->text(), u"Nome 2° file allegato:"_s);
    QCOMPARE(control<QLabel>(u"lblCampo04"_s)->text(), u"Descrizione 2° file allegato:"_s);
    QCOMPARE(control<QLabel>(u"lblCampo05"_s)->text(), u"Nome 3° file allegato:"_s);
    QCOMPARE(control<QLabel>(u"lblCampo06"_s)->text(), u"Descrizione 3° file allegato:"_s);
    for (const QString &n : {u"01"_s, u"02"_s, u"03"_s}) {
        QCOMPARE(control<QPushButton>(u"btnSfoglia"_s + n)->text(), u"Sfoglia..."_s);
        QCOMPARE(control<QPushButton>(u"btnApri"_s + n)->text(), u"Apri"_s);
        QVERIFY(control<PictureButton>(u"imgCancella"_s + n)->isVisible());
        QCOMPARE(control<QLineEdit>(u"txtDesc"_s + n)->maxLength(), 250);
    }
    QCOMPARE(control<QPushButton>(u"btnAnnulla"_s)->text(), u"Annulla"_s);
    QCOMPARE(control<QPushButton>(u"btnApplica"_s)->text(), u"Applica e chiudi"_s);
    // lblMemory holds the memory string but is not shown.
    QVERIFY(!control<QLabel>(u"lblMemory"_s)->isVisible());
    QCOMPARE(control<QLabel>(u"lblMemory"_s)->text(), u"dipendenti"_s);
    // The window has a fixed size: its minimum and maximum both equal its size.
    QCOMPARE(m_window->size(), m_window->minimumSize());
    QCOMPARE(m_window->size(), m_window->maximumSize());
}

// Choosing a file copies it into Documenti_Allegati under the same name and leaves the source in
// place; only slot 2 changes, and no message appears.
void TestAllegaCartella::browseCopies()
{
    openWindow();
    const QString source = outsideFile(u"Contratto.pdf"_s, "contratto");
    m_platform->queueOpenFile(source);
    clickButton(u"btnSfoglia02"_s);

    QCOMPARE(m_platform->openDialogs.size(), 1);
    QCOMPARE(m_platform->openDialogs[0].title, u"Selezionare il file da allegare:"_s);
    QCOMPARE(m_platform->openDialogs[0].filters, QStringList{u"Tutti i file (*.*)"_s});
    // The first attachment makes the folder.
    QCOMPARE(control<QLineEdit>(u"txtFile02"_s)->text(), u"Contratto.pdf"_s);
    QVERIFY(control<QPushButton>(u"btnApri02"_s)->isEnabled());
    QVERIFY(!control<QPushButton>(u"btnApri01"_s)->isEnabled());
    QCOMPARE(m_dir->readFile(u"Documenti_Allegati/Contratto.pdf"_s), QByteArray("contratto"));
    QVERIFY(QFileInfo::exists(source));
    QVERIFY(m_platform->messages.isEmpty());
    QVERIFY(m_window->isVisible());
}

// With no file queued, the open dialog returns nothing: the slot keeps its old name and no folder
// is made.
void TestAllegaCartella::browseCancelled()
{
    openWindow({u"Vecchio.pdf"_s, u"d"_s, {}, {}, {}, {}});
    clickButton(u"btnSfoglia01"_s);
    QCOMPARE(m_platform->openDialogs.size(), 1);
    QCOMPARE(control<QLineEdit>(u"txtFile01"_s)->text(), u"Vecchio.pdf"_s);
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"Documenti_Allegati"_s)));
}

void TestAllegaCartella::overwriteQuestion_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QByteArray>("kept");

    QTest::newRow("yes replaces") << Answer::Yes << QByteArray("nuovo");
    QTest::newRow("no keeps the older file") << Answer::No << QByteArray("vecchio");
}

// An older Documento.pdf in the folder makes the choice ask first, and the queued answer decides
// whether the new content replaces it.
void TestAllegaCartella::overwriteQuestion()
{
    QFETCH(Answer, answer);
    QFETCH(QByteArray, kept);
    m_dir->writeFile(u"Documenti_Allegati/Documento.pdf"_s, "vecchio");
    openWindow();
    m_platform->queueOpenFile(outsideFile(u"Documento.pdf"_s, "nuovo"));
    m_platform->queueAnswer(answer);
    clickButton(u"btnSfoglia03"_s);

    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->messages[0].kind, MessageKind::Confirmation);
    QCOMPARE(m_platform->messages[0].text, kOverwrite);
    QCOMPARE(m_dir->readFile(u"Documenti_Allegati/Documento.pdf"_s), kept);
    // Either way the slot names the file in the folder.
    QCOMPARE(control<QLineEdit>(u"txtFile03"_s)->text(), u"Documento.pdf"_s);
}

// Picking the very file that is in the folder copies nothing and asks nothing; the slot just takes
// its name.
void TestAllegaCartella::fileFromTheFolderItself()
{
    m_dir->writeFile(u"Documenti_Allegati/Comune.pdf"_s, "comune");
    openWindow();
    m_platform->queueOpenFile(attached(u"Comune.pdf"_s));
    clickButton(u"btnSfoglia01"_s);
    QVERIFY(m_platform->messages.isEmpty());
    QCOMPARE(control<QLineEdit>(u"txtFile01"_s)->text(), u"Comune.pdf"_s);
    QCOMPARE(m_dir->readFile(u"Documenti_Allegati/Comune.pdf"_s), QByteArray("comune"));
}

void TestAllegaCartella::copyFailureWarns_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("failedFile"); // relative to the program directory, or "source"
    QTest::addColumn<QString>("reason");
    // A plain file named Documenti_Allegati stops the folder from being made; the size-limit rows
    // cap written files at 64 KiB against a 512 KiB source, once with no older file and once after
    // agreeing to replace one.
    QTest::newRow("a file in the folder's place") << u"file for folder"_s << false << u"Documenti_Allegati"_s
                                                  << u"esiste già un file con questo nome"_s;
    QTest::newRow("a size limit smaller than the file")
        << u"size limit"_s << false << u"Documenti_Allegati/Grande.bin"_s
        << u"il file ha raggiunto la dimensione massima consentita"_s;
    QTest::newRow("a size limit, over the file the user agreed to replace")
        << u"size limit, older file"_s << true << u"Documenti_Allegati/Grande.bin"_s
        << u"il file ha raggiunto la dimensione massima consentita"_s;
    QTest::newRow("a folder in place of the file")
        << u"folder for file"_s << false << u"Documenti_Allegati/Grande.bin"_s
        << u"è una cartella, non un file"_s;
    QTest::newRow("the chosen file gone")
        << u"source gone"_s << false << u"source"_s << u"il file o la cartella non esiste"_s;
}

// A copy that fails says why, with the file it failed on, and changes
// nothing: the slot keeps its name, the folder keeps what it had, and no
// part of the copy is left in it.
void TestAllegaCartella::copyFailureWarns()
{
    QFETCH(QString, failure);
    QFETCH(bool, asked);
    QFETCH(QString, failedFile);
    QFETCH(QString, reason);
    const QByteArray older(100, 'o');
    if (failure == u"file for folder"_s)
        m_dir->writeFile(u"Documenti_Allegati"_s, "a file where the folder should be");
    if (failure == u"size limit, older file"_s)
        m_dir->writeFile(u"Documenti_Allegati/Grande.bin"_s, older);
    if (failure == u"folder for file"_s)
        QVERIFY(QDir().mkpath(attached(u"Grande.bin"_s)));
    // The source is 512 KiB, eight times the 64 KiB cap used in the size-limit rows.
    const QString source = outsideFile(u"Grande.bin"_s, QByteArray(512 * 1024, 'n'));
    if (failure == u"source gone"_s)
        QVERIFY(QFile::remove(source));
    const QStringList before = {u"Vecchio.pdf"_s, u"Contratto"_s, {}, {}, {}, {}};
    openWindow(before);
    m_platform->queueOpenFile(source);
    if (asked)
        m_platform->queueAnswer(Answer::Yes);
    {
        // RLIM_INFINITY leaves file size unlimited for the cases that fail in another way; the
        // limit ends with this block, before anything is checked.
        const FileSizeLimit limit(failure.startsWith(u"size limit"_s) ? 64 * 1024 : RLIM_INFINITY);
        clickButton(u"btnSfoglia01"_s);
    }
    // "source" means the warning names the chosen file itself rather than a path in the program
    // directory.
    const QString path = failedFile == u"source"_s ? source : m_dir->filePath(failedFile);
    QStringList told;
    // When a question was asked, it comes before the warning.
    if (asked)
        told << kOverwrite;
    told << kCopyFailed + path + u": "_s + reason + u'.';
    QCOMPARE(m_platform->messageTexts(), told);
    QCOMPARE(m_platform->lastMessage().kind, MessageKind::Warning);
    QCOMPARE(control<QLineEdit>(u"txtFile01"_s)->text(), u"Vecchio.pdf"_s);
    QVERIFY(control<QPushButton>(u"btnApri01"_s)->isEnabled());

    if (failure == u"file for folder"_s) {
        QVERIFY(QFileInfo(m_dir->filePath(u"Documenti_Allegati"_s)).isFile());
    } else {
        const QDir folder(m_dir->filePath(u"Documenti_Allegati"_s));
        // Only what was there before stays: the older Grande.bin, or the directory of that name; a
        // refused copy leaves no partial file, and an older file keeps its content.
        const QStringList kept = failure == u"size limit, older file"_s || failure == u"folder for file"_s
                                     ? QStringList{u"Grande.bin"_s}
                                     : QStringList();
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), kept);
        if (failure == u"size limit, older file"_s)
            QCOMPARE(m_dir->readFile(u"Documenti_Allegati/Grande.bin"_s), older);
    }
    // What the records window gets is what it had.
    clickButton(u"btnApplica"_s);
    QVERIFY(m_written);
    QCOMPARE(*m_written, before);
}

void TestAllegaCartella::unstorableNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("stored");

    // A file system name is at most 255 bytes; the record keeps 250.
    QTest::newRow("longer than the record")
        << QString(248, u'a') + u".pdf"_s << QString(246, u'a') + u".pdf"_s;
    // Each of the eight letters outside the code page becomes "_", and the extension is kept.
    QTest::newRow("outside the code page") << u"Документ.pdf"_s << u"________.pdf"_s;
}

// The name shown, saved and opened later is the name the copy has.
void TestAllegaCartella::unstorableNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, stored);
    openWindow();
    m_platform->queueOpenFile(outsideFile(chosen, "contenuto"));
    clickButton(u"btnSfoglia01"_s);
    QCOMPARE(control<QLineEdit>(u"txtFile01"_s)->text(), stored);
    QCOMPARE(m_dir->readFile(u"Documenti_Allegati/"_s + stored), QByteArray("contenuto"));
    clickButton(u"btnApri01"_s);
    // Opening hands over the stored path in double quotes, so the file opened is the copy whose
    // name is shown.
    QCOMPARE(m_platform->opened, QStringList{u'"' + attached(stored) + u'"'});
}

void TestAllegaCartella::openFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");

    QTest::newRow("attached file") << u"Contratto.pdf"_s << true;
    // A missing file inside the folder is still handed to the shell, and no message is shown.
    QTest::newRow("missing file, the shell says nothing") << u"Mancante.pdf"_s << true;
    // Names that lead out of Documenti_Allegati, through "..", backslashes, an absolute path or a
    // drive letter, are not opened at all, also without a message.
    QTest::newRow("parent folder") << u"../Archivio_Dipendenti.pro"_s << false;
    QTest::newRow("backslashes") << u"..\\..\\unins000.dll"_s << false;
    QTest::newRow("absolute path") << u"/etc/passwd"_s << false;
    QTest::newRow("drive letter") << u"C:\\Windows\\win.ini"_s << false;
    QTest::newRow("dot dot") << u".."_s << false;
}

void TestAllegaCartella::openFile()
{
    QFETCH(QString, name);
    QFETCH(bool, opens);
    m_dir->writeFile(u"Documenti_Allegati/Contratto.pdf"_s, "c");
    openWindow({{}, {}, name, {}, {}, {}});
    // The open button is enabled for any non-empty name; the refusal happens only on click.
    QVERIFY(control<QPushButton>(u"btnApri02"_s)->isEnabled());
    clickButton(u"btnApri02"_s);
    QCOMPARE(m_platform->opened, opens ? QStringList{u'"' + attached(name) + u'"'} : QStringList());
    QVERIFY(m_platform->messages.isEmpty());
}

void TestAllegaCartella::clearSlot()
{
    m_dir->writeFile(u"Documenti_Allegati/Contratto.pdf"_s, "c");
    openWindow({u"Contratto.pdf"_s, u"Contratto firmato"_s, {}, {}, {}, {}});
    // The clear button empties only the file name: the description stays, open is disabled, and
    // the copied file is not deleted.
    QTest::mouseClick(control<PictureButton>(u"imgCancella01"_s), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(u"txtFile01"_s)->text(), QString());
    QCOMPARE(control<QLineEdit>(u"txtDesc01"_s)->text(), u"Contratto firmato"_s);
    QVERIFY(!control<QPushButton>(u"btnApri01"_s)->isEnabled());
    QVERIFY(QFileInfo::exists(attached(u"Contratto.pdf"_s)));
}

void TestAllegaCartella::writeBack_data()
{
    // The texts go where the opener's target takes them, and nowhere without
    // one (the window then stays open); the memory label does not decide.
    QTest::addColumn<QString>("memory");
    QTest::addColumn<bool>("writes"); // the opener set a target

    QTest::newRow("records window") << u"dipendenti"_s << true;
    QTest::newRow("records window, no target") << u"dipendenti"_s << false;
    QTest::newRow("records window, blanks around") << u" dipendenti "_s << true;
    QTest::newRow("no memory") << QString() << true;
    QTest::newRow("no memory, no target") << QString() << false;
    QTest::newRow("another window") << u"tessera"_s << true;
}

void TestAllegaCartella::writeBack()
{
    QFETCH(QString, memory);
    QFETCH(bool, writes);
    openWindow({u"Uno.pdf"_s, u"Primo"_s, {}, {}, u"Tre.pdf"_s, u"Terzo"_s}, memory, writes);
    // Typed into slot 2's empty description; it is trimmed to "Secondo" when written back.
    QTest::keyClicks(control<QLineEdit>(u"txtDesc02"_s), u"  Secondo  "_s);
    // Clearing slot 3 empties its file name, at index 4, while its description "Terzo" stays.
    QTest::mouseClick(control<PictureButton>(u"imgCancella03"_s), Qt::LeftButton);
    clickButton(u"btnApplica"_s);
    if (writes) {
        QVERIFY(m_written);
        QCOMPARE(*m_written,
                 (QStringList{u"Uno.pdf"_s, u"Primo"_s, QString(), u"Secondo"_s, QString(), u"Terzo"_s}));
        QVERIFY(!m_window->isVisible());
        // With a target, Applica hands over the six texts and closes the window as accepted.
        QCOMPARE(m_window->result(), int(QDialog::Accepted));
    } else {
        // Without a target nothing is written, and the window stays open whatever the memory label
        // says.
        QVERIFY(!m_written);
        QVERIFY(m_window->isVisible());
    }
}

void TestAllegaCartella::cancelWritesNothing()
{
    openWindow();
    m_platform->queueOpenFile(outsideFile(u"Nuovo.pdf"_s, "n"));
    clickButton(u"btnSfoglia01"_s);
    // Annulla closes the window without calling the target, even after a file was copied.
    clickButton(u"btnAnnulla"_s);
    QVERIFY(!m_written);
    QVERIFY(!m_window->isVisible());
    // The copy stays in the folder.
    QVERIFY(QFileInfo::exists(attached(u"Nuovo.pdf"_s)));
}

QTEST_MAIN(TestAllegaCartella)
#include "tst_allegacartella.moc"
