// The program's own seam: message boxes of every kind with Qt's
// buttons in Italian, and the file dialogs.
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

Q_DECLARE_METATYPE(MessageKind)
Q_DECLARE_METATYPE(QMessageBox::Icon)
Q_DECLARE_METATYPE(QMessageBox::StandardButtons)

namespace {

QString buttonText(QMessageBox &box, QMessageBox::StandardButton which)
{
    QAbstractButton *button = box.button(which);
    return button ? button->text().remove(u'&') : QString();
}

// Runs action on the next modal window once it is up.
template <class Action> void whenModalShown(Action action)
{
    QTimer::singleShot(0, qApp, [action] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        action(QApplication::activeModalWidget());
    });
}

} // namespace

class TestQtPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void messageBoxes_data();
    void messageBoxes();
    void answers_data();
    void answers();
    void saveDialogHonoursOptions();
    void cancelledOpenDialogGivesEmpty();
    void everyFileFilter_data();
    void everyFileFilter();
};

void TestQtPlatform::initTestCase()
{
    QVERIFY(Translations::installItalian(*qApp));
}

void TestQtPlatform::messageBoxes_data()
{
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QMessageBox::StandardButtons>("standardButtons");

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

    std::unique_ptr<QMessageBox> box(QtPlatform::createMessageBox(nullptr, kind, u"Testo del messaggio."_s));
    QCOMPARE(box->icon(), icon);
    QCOMPARE(box->windowTitle(), title);
    QCOMPARE(box->text(), u"Testo del messaggio."_s);
    QStringList shown;
    for (QAbstractButton *button : box->buttons())
        shown.append(button->text().remove(u'&'));
    shown.sort();
    buttons.sort();
    QCOMPARE(shown, buttons);
    QCOMPARE(box->standardButtons(), standardButtons);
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
    whenModalShown([click](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        if (click == -2)
            QTest::keyClick(box, Qt::Key_Return);
        else if (click < 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(click))->click();
    });
    QtPlatform platform;
    QCOMPARE(platform.message(nullptr, kind, u"Domanda?"_s), expected);
}

void TestQtPlatform::saveDialogHonoursOptions()
{
    QTemporaryDir dir;
    FileDialogOptions options;
    options.title = u"Salva foto"_s;
    options.filters = {u"Immagini bitmap (*.bmp)"_s, u"Immagini JPEG (*.jpg)"_s};
    options.proposedName = u"Scheda_Dipendente_7"_s;
    options.defaultExtension = u"jpg"_s;
    options.directory = dir.path();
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
        QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
        static_cast<QDialog *>(dialog)->accept();
    });
    QtPlatform platform;
    const QString chosen = platform.saveFileName(nullptr, options);
    // The proposed name, with the default extension added.
    QCOMPARE(QFileInfo(chosen).fileName(), u"Scheda_Dipendente_7.jpg"_s);
    QCOMPARE(QFileInfo(chosen).dir().canonicalPath(), QDir(dir.path()).canonicalPath());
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
    FileDialogOptions options;
    options.title = u"Apri"_s;
    QVERIFY(platform.openFileName(nullptr, options).isEmpty());
}

namespace {

// The names the dialog's list shows, sorted.
QStringList listed(QFileDialog *dialog)
{
    auto *view = dialog->findChild<QListView *>(u"listView"_s);
    if (!view)
        return {u"no list"_s};
    QStringList names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names.append(view->model()->index(row, 0, root).data().toString());
    names.sort();
    return names;
}

} // namespace

void TestQtPlatform::everyFileFilter_data()
{
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QStringList>("first");
    // After the user picked the next filter in the list; empty for none.
    QTest::addColumn<QStringList>("next");

    const QStringList everyFile{u"contratto"_s, u"foto.jpg"_s, u"note.txt"_s};
    QTest::newRow("every file") << QStringList{u"Tutti i file (*.*)"_s} << everyFile << QStringList();
    QTest::newRow("pictures, then every file")
        << QStringList{u"Immagine JPEG (*.jpg *.jpeg)"_s, u"Tutti i file (*.*)"_s}
        << QStringList{u"foto.jpg"_s} << everyFile;
    QTest::newRow("every file, then pictures")
        << QStringList{u"Tutti i file (*.*)"_s, u"Immagine JPEG (*.jpg *.jpeg)"_s} << everyFile
        << QStringList{u"foto.jpg"_s};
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
    FileDialogOptions options;
    options.title = u"Selezionare il file da allegare:"_s;
    options.filters = filters;
    options.directory = dir.path();

    bool checked = false;
    whenModalShown([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // A failed check leaves the dialog to be closed here.
        [&] {
            QVERIFY(dialog);
            QCOMPARE(dialog->nameFilters(), filters);
            QCOMPARE(dialog->selectedNameFilter(), filters.first());
            QTRY_COMPARE(listed(dialog), first);
            if (!next.isEmpty()) {
                auto *types = dialog->findChild<QComboBox *>(u"fileTypeCombo"_s);
                QVERIFY(types);
                types->setFocus();
                QTest::keyClick(types, Qt::Key_Down);
                QCOMPARE(dialog->selectedNameFilter(), filters.at(1));
                QTRY_COMPARE(listed(dialog), next);
            }
            // The user clicks the first file listed.
            auto *view = dialog->findChild<QListView *>(u"listView"_s);
            const QModelIndex shown = view->model()->index(0, 0, view->rootIndex());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(shown).center());
            QCOMPARE(dialog->selectedFiles().size(), 1);
            checked = true;
        }();
        if (dialog)
            checked ? static_cast<QDialog *>(dialog)->accept() : dialog->reject();
        else
            modal->close();
    });
    QtPlatform platform;
    const QString chosen = platform.openFileName(nullptr, options);
    QVERIFY(checked);
    QCOMPARE(QFileInfo(chosen).fileName(), (next.isEmpty() ? first : next).first());
}

QTEST_MAIN(TestQtPlatform)
#include "tst_qtplatform.moc"
