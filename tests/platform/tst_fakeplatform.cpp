// The seam's double as the window tests use it: scripted answers, file
// names and modal windows, never blocking.
#include "support/FakePlatform.h"

#include <QDialog>
#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestFakePlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersInOrderThenDefaults();
    void fileDialogs();
    void modalWindows();
};

void TestFakePlatform::answersInOrderThenDefaults()
{
    FakePlatform fake;
    // The one queued answer is used by the first confirm. The next confirm gets the default Yes,
    // and a warning gets Ok.
    fake.queueAnswer(Answer::No);
    QCOMPARE(Messages::confirm(nullptr, u"Salvare?"_s), Answer::No);
    QCOMPARE(Messages::confirm(nullptr, u"Salvare ancora?"_s), Answer::Yes);
    QCOMPARE(Messages::warning(nullptr, u"Attenzione!"_s), Answer::Ok);
    // Every message is recorded in order with its kind and text, answered from the queue or not.
    QCOMPARE(fake.messages.size(), 3);
    QCOMPARE(fake.messages.at(2).kind, MessageKind::Warning);
    QCOMPARE(fake.messageTexts().first(), u"Salvare?"_s);
    // today() returns a fixed date from the double, so date-dependent code gives repeatable
    // results.
    QCOMPARE(Platform::instance().today(), QDate(2026, 3, 15));
}

void TestFakePlatform::fileDialogs()
{
    FakePlatform fake;
    // One queued name answers one save dialog. A later dialog with nothing queued returns an empty
    // name.
    fake.queueSaveFile(u"/tmp/foto.jpg"_s);
    FileDialogOptions options(FileKind::Pictures);
    options.title = u"Salva foto"_s;
    options.defaultExtension = u"jpg"_s;
    QCOMPARE(Platform::instance().saveFileName(nullptr, options), u"/tmp/foto.jpg"_s);
    // Nothing queued: the user cancelled.
    QVERIFY(Platform::instance().saveFileName(nullptr, options).isEmpty());
    QVERIFY(Platform::instance().openFileName(nullptr, options).isEmpty());
    // Cancelled dialogs are recorded too, with save and open dialogs kept in separate lists.
    QCOMPARE(fake.saveDialogs.size(), 2);
    QCOMPARE(fake.saveDialogs.at(0).title, u"Salva foto"_s);
    QCOMPARE(fake.openDialogs.size(), 1);
}

void TestFakePlatform::modalWindows()
{
    FakePlatform fake;
    QDialog first;
    first.setObjectName(u"frmCodFisc"_s);
    auto *field = new QLineEdit(&first);
    bool shownWhileDriven = false;
    // The driver runs while the dialog is shown, and its return value becomes execModal's result.
    fake.queueModal([&](QDialog *dialog) {
        shownWhileDriven = dialog->isVisible();
        dialog->findChild<QLineEdit *>()->setText(u"RSSMRA80A01H501U"_s);
        // A window opened from the driven one runs its own course.
        QDialog nested;
        nested.setObjectName(u"frmNested"_s);
        // The queued driver has already been used, so this nested window has none. It is closed as
        // cancelled and recorded in modalShown.
        Platform::instance().execModal(&nested);
        dialog->accept();
        return dialog->result();
    });
    QCOMPARE(Platform::instance().execModal(&first), int(QDialog::Accepted));
    QVERIFY(shownWhileDriven);
    QVERIFY(!first.isVisible());
    QCOMPARE(field->text(), u"RSSMRA80A01H501U"_s);
    // modalDriven lists windows handled by a driver; modalShown lists those closed with no driver.
    QCOMPARE(fake.modalDriven, QStringList{u"frmCodFisc"_s});
    QCOMPARE(fake.modalShown, QStringList{u"frmNested"_s});

    // No driver: closed at once as cancelled.
    QDialog second;
    second.setObjectName(u"frmIban"_s);
    QCOMPARE(Platform::instance().execModal(&second), int(QDialog::Rejected));
    QCOMPARE(fake.modalShown, (QStringList{u"frmNested"_s, u"frmIban"_s}));
}

QTEST_MAIN(TestFakePlatform)
#include "tst_fakeplatform.moc"
