// The daily round with the keyboard alone: log in, a new employee typed and
// saved, the badge shown and printed, the archive exported, the program
// left. Every step is a key pressed where the focus is, as someone who
// cannot use a mouse works; nothing is clicked.
#include "ShellFixture.h"

#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "archive/RecordFile.h"
#include "support/FakeReportOutput.h"
#include "support/PdfText.h"

#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// The key pressed where the focus is, or on the active window. Without a
// window manager the offscreen screen gives no window the focus back when
// a modal one closes: a window manager would, and so does this.
void press(const QKeySequence &key, QWidget *window = nullptr)
{
    if (window && !window->isActiveWindow()) {
        window->activateWindow();
        (void)QTest::qWaitFor([window] { return window->isActiveWindow(); }, 2000);
    }
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY2(target, qPrintable(key.toString()));
    QTest::keySequence(target, key);
}

void typeHere(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    typeText(target, text);
}

bool active(QWidget *window)
{
    return QTest::qWaitFor([window] { return window->isVisible() && window->isActiveWindow(); }, 2000);
}

} // namespace

class TestKeyboardRoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dailyRound();
};

void TestKeyboardRoad::dailyRound()
{
    ShellFixture shell;
    QTemporaryDir printed;
    FakeReportOutput output(printed.path());
    QWidget *login = shell.window(u"frmPassword"_s);
    QVERIFY(active(login));
    QCOMPARE(focusName(), u"txtPassword"_s);
    typeHere(u"vallora"_s);
    press(QKeySequence(Qt::Key_Return));

    QWidget *launcher = shell.window(u"frmAvvio"_s);
    QVERIFY(active(launcher));
    press(QKeySequence(Qt::ALT | Qt::Key_D));

    QWidget *records = shell.window(u"frmDipendenti"_s);
    QVERIFY(active(records));
    press(QKeySequence(Qt::CTRL | Qt::Key_N));
    // Round the Enter cycle once, typing what the record needs.
    const QHash<QString, QString> typed = {
        {u"txtDipendente"_s, u"Tastiera Anna"_s}, {u"txtSesso"_s, u"F"_s},
        {u"txtQualifica"_s, u"Impiegata"_s},      {u"txtReparto"_s, u"Contabilit\u00e0"_s},
        {u"txtDataRil"_s, u"01/03/2026"_s},       {u"txtDataSca"_s, u"28/02/2029"_s},
    };
    QCOMPARE(focusName(), u"txtDipendente"_s);
    int steps = 0;
    do {
        typeHere(typed.value(focusName()));
        press(QKeySequence(Qt::Key_Return));
    } while (focusName() != u"txtDipendente"_s && ++steps < 40);
    QVERIFY(steps < 40);
    press(QKeySequence(Qt::CTRL | Qt::Key_S));
    ArchiveFile archive(DataFiles::archive());
    QVERIFY(archive.open(RecordFile::Mode::ReadOnly));
    QCOMPARE(archive.count(), 1);
    archive.close();
    press(QKeySequence(Qt::CTRL | Qt::Key_W));

    QVERIFY(active(launcher));
    press(QKeySequence(Qt::ALT | Qt::Key_T));
    QWidget *badges = shell.window(u"frmTessera"_s);
    QVERIFY(active(badges));
    press(QKeySequence(Qt::ALT | Qt::Key_End));
    QCOMPARE(shell.control<QLabel>(u"frmTessera"_s, u"txtTesserato"_s)->text(), u"Tastiera Anna"_s);
    QString printWindow;
    shell.platform.queueModal([&](QDialog *dialog) {
        if (active(dialog))
            printWindow = dialog->objectName();
        // Stampa on its key from where the focus rests, the press showing
        // on the button a moment before it acts.
        press(QKeySequence(Qt::CTRL | Qt::Key_P));
        (void)QTest::qWaitFor([&] { return !output.printed.isEmpty(); }, 2000);
        return dialog->result();
    });
    press(QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(printWindow, u"frmStampaTessera"_s);
    QCOMPARE(output.printed.size(), 1);
    QVERIFY(PdfText::extract(output.printed.first().pdf).contains(u"Tastiera Anna"_s));
    press(QKeySequence(Qt::CTRL | Qt::Key_W), badges);

    QVERIFY(active(launcher));
    // Yes to the export, No to opening the sheet (the fake answers the
    // message boxes; Enter would answer a real one).
    shell.platform.queueAnswer(Answer::Yes);
    shell.platform.queueAnswer(Answer::No);
    shell.platform.queueModal([&](QDialog *dialog) {
        press(QKeySequence(Qt::CTRL | Qt::Key_E), dialog);
        press(QKeySequence(Qt::CTRL | Qt::Key_W), dialog);
        return dialog->result();
    });
    press(QKeySequence(Qt::ALT | Qt::Key_E), launcher);
    QVERIFY(QFile(DataFiles::spreadsheet()).size() > 0);
    QVERIFY(QFile(DataFiles::spreadsheet()).open(QIODevice::ReadOnly));

    QSignalSpy ended(&shell.windows, &WindowRegistry::programEnded);
    press(QKeySequence(Qt::CTRL | Qt::Key_Q), launcher);
    QCOMPARE(ended.size(), 1);
}

QTEST_MAIN(TestKeyboardRoad)
#include "tst_keyboardroad.moc"
