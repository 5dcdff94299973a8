// The program's own seam: message boxes of every kind with Qt's
// buttons in Italian, and the file dialogs with the folders they start in.
// The test runs in a home and a configuration folder of its own, so that
// the user's folders and settings are never touched.
#include "platform/QtPlatform.h"
#include "platform/Translations.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

// Registers the enum and flag types used as data columns, so addColumn and QFETCH can hold them in
// a QVariant.
Q_DECLARE_METATYPE(MessageKind)
Q_DECLARE_METATYPE(FileKind)
Q_DECLARE_METATYPE(QMessageBox::Icon)
Q_DECLARE_METATYPE(QMessageBox::StandardButtons)

namespace {

// Removes the '&' that marks a shortcut letter, so "&Sì" compares as "Sì"; a box without that
// button gives a null string.
QString buttonText(QMessageBox &box, QMessageBox::StandardButton which)
{
    QAbstractButton *button = box.button(which);
    return button ? button->text().remove(u'&') : QString();
}

// Runs action on the next modal window once it is up.
template <class Action> void whenModalShown(Action action)
{
    // The modal call that follows blocks in its own event loop, so the action is queued before it;
    // QTRY_VERIFY then processes events until a modal window exists or the wait runs out.
    QTimer::singleShot(0, qApp, [action] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        action(QApplication::activeModalWidget());
    });
}

QString canonical(const QString &path)
{
    // Resolves symbolic links and relative parts, so paths reached by different routes compare
    // equal; a path that does not exist gives an empty string.
    return QFileInfo(path).canonicalFilePath();
}

// As the desktop names it, in a folder of the user's that stays: the
// dialog would show that folder for a documents folder that is missing.
QString documents()
{
    // The same folder main writes as XDG_DOCUMENTS_DIR under the test's own home.
    return QDir::home().filePath(u"Lavoro/Documenti"_s);
}

// One run of a file dialog as the user goes through it.
struct DialogRun
{
    // The kind picks which remembered start folder the dialog uses and updates.
    FileKind kind = FileKind::Pictures;
    bool save = false;
    QString proposedName;
    // The folder the user goes to and chooses a file in; empty to cancel.
    QString chooseIn;
};

// What the dialog showed when it came up, and what it gave.
struct DialogSeen
{
    QString startFolder; // canonical
    QString selected;    // the file selected when it came up
    QString chosen;
};

// Queues the user's part first, then calls the platform, which blocks in the dialog until that
// part accepts or rejects it.
DialogSeen runDialog(const DialogRun &run)
{
    DialogSeen seen;
    const QString choice = run.chooseIn.isEmpty() ? QString() : QDir(run.chooseIn).filePath(u"scelto.txt"_s);
    // For opening, the file is made beforehand so the dialog has an existing file to select; a
    // save dialog takes a name not yet on disk.
    if (!choice.isEmpty() && !run.save) {
        QFile file(choice);
        if (!file.open(QIODevice::WriteOnly))
            qWarning("cannot make %s", qPrintable(choice));
    }
    // seen is captured by reference, which stays valid because runDialog is still blocked in the
    // platform call when this runs; choice is copied.
    whenModalShown([&seen, choice](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // Any other modal window is closed so the blocked call returns instead of hanging the
        // test.
        if (!dialog) {
            modal->close();
            return;
        }
        // Read before anything is selected, so this is the folder the dialog started in.
        seen.startFolder = canonical(dialog->directory().absolutePath());
        seen.selected = dialog->selectedFiles().value(0);
        if (choice.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(choice);
        // QFileDialog's accept is protected; through QDialog the public one is called, and the
        // virtual call still runs the file dialog's own accept.
        static_cast<QDialog *>(dialog)->accept();
    });
    QtPlatform platform;
    FileDialogOptions options(run.kind);
    options.title = u"Scegliere il file"_s;
    options.proposedName = run.proposedName;
    // Each run builds a fresh QtPlatform, so whatever carries over between runs, such as a kind's
    // last folder, is kept outside this object.
    seen.chosen =
        run.save ? platform.saveFileName(nullptr, options) : platform.openFileName(nullptr, options);
    return seen;
}

// The kinds lastFolderOfEachKind goes through; DataFolders is not among them.
const FileKind kEveryKind[] = {FileKind::Pictures, FileKind::Attachments, FileKind::Spreadsheets,
                               FileKind::Backups,  FileKind::Pdf,         FileKind::Calendars};

} // namespace

// QtTest runs the slots in their declared order, which is why the first-time tests are declared
// before any dialog is accepted, and folderChosen, though defined first, runs last.
class TestQtPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // These come first: until a dialog is accepted no kind has a folder.
    void firstTimeInDocuments_data();
    void firstTimeInDocuments();
    void noDocumentsFolderStartsAtHome();
    void lastFolderOfEachKind();
    void proposedNames_data();
    void proposedNames();
    void rememberedFolderGone_data();
    void rememberedFolderGone();
    void messageBoxes_data();
    void messageBoxes();
    void answers_data();
    void answers();
    void saveDialogHonoursOptions();
    void cancelledOpenDialogGivesEmpty();
    void folderChosen();
    void everyFileFilter_data();
    void everyFileFilter();
};

// A dialog for a folder shows folders only and gives the one chosen.
void TestQtPlatform::folderChosen()
{
    // The root holds the folder and a file beside it; the dialog is checked for folders-only mode,
    // not for what it lists.
    QTemporaryDir root;
    const QString folder = root.filePath(u"condivisa"_s);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile(root.filePath(u"lettera.txt"_s)).open(QIODevice::WriteOnly));
    bool foldersOnly = false;
    whenModalShown([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        foldersOnly =
            dialog->fileMode() == QFileDialog::Directory && dialog->testOption(QFileDialog::ShowDirsOnly);
        dialog->setDirectory(root.path());
        dialog->selectFile(folder);
        static_cast<QDialog *>(dialog)->accept();
    });
    FileDialogOptions options(FileKind::DataFolders);
    options.folders = true;
    // Both sides are made canonical since the temporary path may go through a symbolic link.
    QCOMPARE(canonical(QtPlatform().openFileName(nullptr, options)), canonical(folder));
    QVERIFY(foldersOnly);
}

void TestQtPlatform::initTestCase()
{
    // The Italian translation gives Qt's standard buttons the labels the message box tests expect,
    // such as "Annulla" and "Sì".
    QVERIFY(Translations::installItalian(*qApp));
    QVERIFY(QDir().mkpath(documents()));
}

// Every row cancels its dialog, so none leaves a remembered folder behind for the rows after it.
void TestQtPlatform::firstTimeInDocuments_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<bool>("save");
    QTest::newRow("pictures, open") << FileKind::Pictures << false;
    QTest::newRow("pictures, save") << FileKind::Pictures << true;
    QTest::newRow("attachments") << FileKind::Attachments << false;
    QTest::newRow("spreadsheets") << FileKind::Spreadsheets << false;
    QTest::newRow("backups, save") << FileKind::Backups << true;
    QTest::newRow("backups, open") << FileKind::Backups << false;
    QTest::newRow("pdf") << FileKind::Pdf << true;
    QTest::newRow("data folders") << FileKind::DataFolders << false;
    QTest::newRow("calendars") << FileKind::Calendars << true;
}

// Never the working folder nor the program's: the user's documents.
void TestQtPlatform::firstTimeInDocuments()
{
    QFETCH(FileKind, kind);
    QFETCH(bool, save);
    // The working folder is moved to an empty temporary one, so a dialog that started there would
    // be caught; it is restored before any comparison can return early.
    const QString current = QDir::currentPath();
    QTemporaryDir working;
    QVERIFY(QDir::setCurrent(working.path()));
    const DialogSeen seen = runDialog({kind, save, {}, {}});
    QVERIFY(QDir::setCurrent(current));
    QCOMPARE(seen.startFolder, canonical(documents()));
    QVERIFY(seen.chosen.isEmpty());
}

void TestQtPlatform::noDocumentsFolderStartsAtHome()
{
    // With the documents folder gone, the start falls back to home; it is made again right after
    // the dialog, before any check can fail and leave later tests without it.
    QVERIFY(QDir(documents()).removeRecursively());
    const DialogSeen seen = runDialog({FileKind::Pdf, true, u"Scheda.pdf"_s, {}});
    QVERIFY(QDir().mkpath(documents()));
    QCOMPARE(seen.startFolder, canonical(QDir::homePath()));
    QCOMPARE(seen.selected, QDir::home().filePath(u"Scheda.pdf"_s));
}

// Each kind starts where the user last chose a file of that kind; a cancel
// changes nothing; the folders are the user's, kept in the user's
// configuration for the next run.
void TestQtPlatform::lastFolderOfEachKind()
{
    QTemporaryDir folders;
    QMap<FileKind, QString> chosenIn;
    bool save = false;
    for (const FileKind kind : kEveryKind) {
        // Each kind gets its own folder, named by the enum's number, so a mix-up of two kinds
        // shows.
        const QString folder = folders.filePath(QString::number(int(kind)));
        QVERIFY(QDir().mkpath(folder));
        // Alternates save and open across the kinds, starting with save for Pictures, so both
        // calls are seen to remember the folder.
        save = !save;
        const DialogSeen seen = runDialog({kind, save, {}, folder});
        QCOMPARE(canonical(QFileInfo(seen.chosen).absolutePath()), canonical(folder));
        chosenIn.insert(kind, folder);
    }
    // Opening each kind again, cancelled, must start in that kind's own folder, not in the one
    // used last by any kind.
    for (const FileKind kind : kEveryKind)
        QCOMPARE(runDialog({kind, false, {}, {}}).startFolder, canonical(chosenIn.value(kind)));

    // The user goes elsewhere and cancels: the kind's folder stays.
    whenModalShown([&folders](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        dialog->setDirectory(folders.path());
        dialog->reject();
    });
    FileDialogOptions options(FileKind::Pictures);
    // A cancelled dialog returns an empty string and, as the next check shows, does not remember
    // the folder it was moved to.
    QVERIFY(QtPlatform().openFileName(nullptr, options).isEmpty());
    QCOMPARE(runDialog({FileKind::Pictures, false, {}, {}}).startFolder,
             canonical(chosenIn.value(FileKind::Pictures)));

    // The settings file sits under the configuration folder main points XDG_CONFIG_HOME at; each
    // chosen folder's path must appear in its text.
    QFile settings(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(u"Vallora/Preferenze.ini"_s));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QString kept = QString::fromUtf8(settings.readAll());
    for (const QString &folder : std::as_const(chosenIn))
        QVERIFY2(kept.contains(folder), qPrintable(kept));
}

void TestQtPlatform::proposedNames_data()
{
    // A bare name goes in the kind's remembered folder; an absolute path starts the dialog in its
    // own folder instead of the remembered one.
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<bool>("absolute");
    QTest::newRow("a name, in the start folder") << u"Foto.jpg"_s << false;
    QTest::newRow("a path, in its own folder") << u"Scheda dipendente.pdf"_s << true;
}

void TestQtPlatform::proposedNames()
{
    QFETCH(QString, proposed);
    QFETCH(bool, absolute);
    QTemporaryDir last;
    QTemporaryDir own;
    // A save in last makes it the remembered folder for Pdf, the folder a bare name must land in.
    QVERIFY(!runDialog({FileKind::Pdf, true, {}, last.path()}).chosen.isEmpty());
    if (absolute)
        proposed = QDir(own.path()).filePath(proposed);
    const QString folder = absolute ? own.path() : last.path();
    const DialogSeen seen = runDialog({FileKind::Pdf, true, proposed, {}});
    QCOMPARE(seen.startFolder, canonical(folder));
    // Name and folder are compared apart, the folder canonically, since the selection may spell
    // the path differently.
    QCOMPARE(QFileInfo(seen.selected).fileName(), QFileInfo(proposed).fileName());
    QCOMPARE(canonical(QFileInfo(seen.selected).absolutePath()), canonical(folder));
}

void TestQtPlatform::rememberedFolderGone_data()
{
    QTest::addColumn<bool>("fileInItsPlace");
    QTest::newRow("removed") << false;
    QTest::newRow("a file in its place") << true;
}

// A folder the user removed since is no error: the dialog starts in the
// documents folder, the proposed name with it.
void TestQtPlatform::rememberedFolderGone()
{
    QFETCH(bool, fileInItsPlace);
    QTemporaryDir folders;
    const QString folder = folders.filePath(u"Copie"_s);
    QVERIFY(QDir().mkpath(folder));
    // A save in Copie makes it the remembered folder for Backups before it disappears.
    QVERIFY(!runDialog({FileKind::Backups, true, {}, folder}).chosen.isEmpty());
    QVERIFY(QDir(folder).removeRecursively());
    if (fileInItsPlace) {
        // Opening for writing creates an empty regular file at the folder's old path, so the path
        // exists but is not a folder.
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const DialogSeen seen = runDialog({FileKind::Backups, true, u"Vallora_copia.zip"_s, {}});
    QCOMPARE(seen.startFolder, canonical(documents()));
    QCOMPARE(seen.selected, QDir(documents()).filePath(u"Vallora_copia.zip"_s));
}

void TestQtPlatform::messageBoxes_data()
{
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QMessageBox::StandardButtons>("standardButtons");

    // The labels Qt gives Ok and Cancel under the Italian translation installed in initTestCase.
    const QStringList okCancel = {u"OK"_s, u"Annulla"_s};
    const QMessageBox::StandardButtons okAndCancel = QMessageBox::Ok | QMessageBox::Cancel;
    QTest::newRow("information") << MessageKind::Information << QMessageBox::Information << u"Informazione"_s
                                 << okCancel << okAndCancel;
    QTest::newRow("warning") << MessageKind::Warning << QMessageBox::Warning << u"Attenzione"_s << okCancel
                             << okAndCancel;
    QTest::newRow("error") << MessageKind::Error << QMessageBox::Critical << u"Errore"_s << okCancel
                           << okAndCancel;
    QTest::newRow("error with OK only")
        << MessageKind::ErrorOk << QMessageBox::Critical << u"Errore"_s << QStringList{u"OK"_s}
        << QMessageBox::StandardButtons(QMessageBox::Ok);
    QTest::newRow("confirmation") << MessageKind::Confirmation << QMessageBox::Question << u"Conferma"_s
                                  << QStringList{u"Sì"_s, u"No"_s}
                                  << QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No);
    QTest::newRow("confirmation, No by default")
        << MessageKind::ConfirmationDefaultNo << QMessageBox::Question << u"Conferma"_s
        << QStringList{u"Sì"_s, u"No"_s} << QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No);
    QTest::newRow("plain") << MessageKind::Plain << QMessageBox::NoIcon << u"Vallora"_s
                           << QStringList{u"OK"_s} << QMessageBox::StandardButtons(QMessageBox::Ok);
}

void TestQtPlatform::messageBoxes()
{
    QFETCH(MessageKind, kind);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);
    QFETCH(QMessageBox::StandardButtons, standardButtons);

    // The box is made but never shown, so its settings are read without a modal run; the
    // unique_ptr deletes it.
    std::unique_ptr<QMessageBox> box(QtPlatform::createMessageBox(nullptr, kind, u"Testo del messaggio."_s));
    QCOMPARE(box->icon(), icon);
    QCOMPARE(box->windowTitle(), title);
    QCOMPARE(box->text(), u"Testo del messaggio."_s);
    QStringList shown;
    for (QAbstractButton *button : box->buttons())
        shown.append(button->text().remove(u'&'));
    // Both lists are sorted so the check does not depend on the order buttons() reports.
    shown.sort();
    buttons.sort();
    QCOMPARE(shown, buttons);
    QCOMPARE(box->standardButtons(), standardButtons);
    // For confirmations each label is also tied to its standard button, so "Sì" must be Yes and
    // not No.
    if (kind == MessageKind::Confirmation || kind == MessageKind::ConfirmationDefaultNo) {
        QCOMPARE(buttonText(*box, QMessageBox::Yes), u"Sì"_s);
        QCOMPARE(buttonText(*box, QMessageBox::No), u"No"_s);
    }
}

void TestQtPlatform::answers_data()
{
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<int>("click"); // a button; -1 Escape, -2 Enter
    QTest::addColumn<Answer>("expected");
    QTest::newRow("confirmation no") << MessageKind::Confirmation << int(QMessageBox::No) << Answer::No;
    QTest::newRow("confirmation yes") << MessageKind::Confirmation << int(QMessageBox::Yes) << Answer::Yes;
    QTest::newRow("warning cancel") << MessageKind::Warning << int(QMessageBox::Cancel) << Answer::Cancel;
    QTest::newRow("plain ok") << MessageKind::Plain << int(QMessageBox::Ok) << Answer::Ok;
    QTest::newRow("error with OK only, ok") << MessageKind::ErrorOk << int(QMessageBox::Ok) << Answer::Ok;
    // Escape on a box with OK alone is its OK.
    QTest::newRow("error with OK only, escape") << MessageKind::ErrorOk << -1 << Answer::Ok;
    // Escape closes a confirmation as a No.
    QTest::newRow("confirmation escape") << MessageKind::Confirmation << -1 << Answer::No;
    // Enter answers the default button.
    QTest::newRow("confirmation enter") << MessageKind::Confirmation << -2 << Answer::Yes;
    // ConfirmationDefaultNo makes No the default, so Enter gives No, while Escape gives No as for
    // a plain confirmation.
    QTest::newRow("No by default, enter") << MessageKind::ConfirmationDefaultNo << -2 << Answer::No;
    QTest::newRow("No by default, yes")
        << MessageKind::ConfirmationDefaultNo << int(QMessageBox::Yes) << Answer::Yes;
    QTest::newRow("No by default, escape") << MessageKind::ConfirmationDefaultNo << -1 << Answer::No;
}

void TestQtPlatform::answers()
{
    QFETCH(MessageKind, kind);
    QFETCH(int, click);
    QFETCH(Answer, expected);
    // click is copied into the action, which runs after answers has entered the modal call.
    whenModalShown([click](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        // Return activates the box's default button; Escape its escape button.
        if (click == -2)
            QTest::keyClick(box, Qt::Key_Return);
        else if (click < 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(click))->click();
    });
    QtPlatform platform;
    // message blocks until the box is answered and maps the button pressed to an Answer.
    QCOMPARE(platform.message(nullptr, kind, u"Domanda?"_s), expected);
}

// Each option must reach the dialog: the JPEG filter is selected though second in the list,
// matching the default extension, and overwritePrompt false becomes DontConfirmOverwrite.
void TestQtPlatform::saveDialogHonoursOptions()
{
    FileDialogOptions options(FileKind::Pictures);
    options.title = u"Salva foto"_s;
    options.filters = {u"Immagini bitmap (*.bmp)"_s, u"Immagini JPEG (*.jpg)"_s};
    options.proposedName = u"Scheda_Dipendente_7"_s;
    options.defaultExtension = u"jpg"_s;
    options.overwritePrompt = false;

    whenModalShown([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), options.title);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->nameFilters(), options.filters);
        QCOMPARE(dialog->selectedNameFilter(), u"Immagini JPEG (*.jpg)"_s);
        QCOMPARE(dialog->defaultSuffix(), u"jpg"_s);
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        static_cast<QDialog *>(dialog)->accept();
    });
    QtPlatform platform;
    const QString chosen = platform.saveFileName(nullptr, options);
    // The proposed name, with the default extension added.
    QCOMPARE(QFileInfo(chosen).fileName(), u"Scheda_Dipendente_7.jpg"_s);
}

void TestQtPlatform::cancelledOpenDialogGivesEmpty()
{
    whenModalShown([](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        dialog->reject();
    });
    QtPlatform platform;
    FileDialogOptions options(FileKind::Attachments);
    options.title = u"Apri"_s;
    QVERIFY(platform.openFileName(nullptr, options).isEmpty());
}

namespace {

// The names the dialog's list shows, in its order (by name, once the
// folder is read).
QStringList listed(QFileDialog *dialog)
{
    // The view named listView exists only in Qt's own widget-based dialog; without it a marker
    // comes back that matches no expected list, so the comparison fails instead of crashing.
    auto *view = dialog->findChild<QListView *>(u"listView"_s);
    if (!view)
        return {u"no list"_s};
    QStringList names;
    const QModelIndex root = view->rootIndex();
    // Rows are read under the view's root index, the folder shown, not under the model's top.
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names.append(view->model()->index(row, 0, root).data().toString());
    return names;
}

} // namespace

void TestQtPlatform::everyFileFilter_data()
{
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QStringList>("first");
    // After the user picked the next filter in the list; empty for none.
    QTest::addColumn<QStringList>("next");

    // Sorted as the dialog lists them; contratto has no dot in its name.
    const QStringList everyFile{u"contratto"_s, u"foto.jpg"_s, u"note.txt"_s};
    QTest::newRow("every file") << QStringList{u"Tutti i file (*.*)"_s} << everyFile << QStringList();
    QTest::newRow("pictures, then every file")
        << QStringList{u"Immagine JPEG (*.jpg *.jpeg)"_s, u"Tutti i file (*.*)"_s}
        << QStringList{u"foto.jpg"_s} << everyFile;
    QTest::newRow("every file, then pictures")
        << QStringList{u"Tutti i file (*.*)"_s, u"Immagine JPEG (*.jpg *.jpeg)"_s} << everyFile
        << QStringList{u"foto.jpg"_s};
    // "*.?*" needs a dot and at least one character after it, so contratto drops out.
    QTest::newRow("names with a dot") << QStringList{u"File con estensione (*.?*)"_s}
                                      << QStringList{u"foto.jpg"_s, u"note.txt"_s} << QStringList();
}

// "*.*" is every file, also one whose name has no dot, while the filter's
// text stays as the caller wrote it.
void TestQtPlatform::everyFileFilter()
{
    QFETCH(QStringList, filters);
    QFETCH(QStringList, first);
    QFETCH(QStringList, next);
    QTemporaryDir dir;
    for (const QString &name : {u"contratto"_s, u"foto.jpg"_s, u"note.txt"_s}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    FileDialogOptions options(FileKind::Attachments);
    options.title = u"Selezionare il file da allegare:"_s;
    options.filters = filters;

    // Set only at the end of the checks, so a check that stops early leaves it false and the
    // dialog is rejected.
    bool checked = false;
    whenModalShown([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // A failed check leaves the dialog to be closed here.
        [&] {
            QVERIFY(dialog);
            // The user goes to the folder.
            dialog->setDirectory(dir.path());
            QCOMPARE(dialog->nameFilters(), filters);
            QCOMPARE(dialog->selectedNameFilter(), filters.first());
            // The file system model reads the folder in the background, so the list is polled
            // until it matches or the wait runs out.
            QTRY_COMPARE(listed(dialog), first);
            if (!next.isEmpty()) {
                auto *types = dialog->findChild<QComboBox *>(u"fileTypeCombo"_s);
                QVERIFY(types);
                types->setFocus();
                // Down on a focused, closed combo box picks the next item as a user would, which
                // changes the dialog's filter.
                QTest::keyClick(types, Qt::Key_Down);
                QCOMPARE(dialog->selectedNameFilter(), filters.at(1));
                QTRY_COMPARE(listed(dialog), next);
            }
            // The user clicks the first file listed.
            auto *view = dialog->findChild<QListView *>(u"listView"_s);
            const QModelIndex shown = view->model()->index(0, 0, view->rootIndex());
            // Clicking the first row selects that file, the one the filter in effect lists first.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(shown).center());
            QCOMPARE(dialog->selectedFiles().size(), 1);
            checked = true;
        }();
        // Accepted only when every check passed; otherwise rejected or closed, so the blocked
        // openFileName returns either way.
        if (dialog)
            checked ? static_cast<QDialog *>(dialog)->accept() : dialog->reject();
        else
            modal->close();
    });
    QtPlatform platform;
    const QString chosen = platform.openFileName(nullptr, options);
    QVERIFY(checked);
    // The expected file is the first one listed under the filter in effect last: next when given,
    // else first.
    QCOMPARE(QFileInfo(chosen).fileName(), (next.isEmpty() ? first : next).first());
}

// A main of its own, instead of QTEST_MAIN, so the environment is set before the QApplication
// exists.
int main(int argc, char *argv[])
{
    // Before the application: Qt reads where the user's settings are once.
    QTemporaryDir home;
    // Without a temporary home the test cannot keep away from the user's folders, so it stops.
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u".config"_s)));
    QDir().mkpath(home.filePath(u".config"_s));
    // QStandardPaths reads user-dirs.dirs for the documents location; this line names the same
    // folder as documents().
    QFile userDirs(home.filePath(u".config/user-dirs.dirs"_s));
    if (!userDirs.open(QIODevice::WriteOnly) ||
        userDirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Lavoro/Documenti\"\n") < 0)
        return 1;
    userDirs.close();
    // Declared after home, the application and the test are destroyed first on return, and home's
    // folder is removed last.
    QApplication app(argc, argv);
    TestQtPlatform test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qtplatform.moc"
