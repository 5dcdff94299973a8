// The check windows in the program: created in their place among the other
// windows, and opened by the records window's three check buttons with the
// text of the record's field.
#include "app/Startup.h"
#include "app/WindowRegistry.h"
#include "employees/Dipendenti.h"
#include "platform/Fonts.h"
#include "resources/Resources.h"
#include "support/FakePlatform.h"
#include "support/RecordsWindowControls.h"
#include "support/TempProgramDir.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Checks how the check windows fit into the program. Startup::registerWindows fills a
// WindowRegistry whose name order and persistence flags are examined, and the records window
// frmDipendenti opens a check window from each of its check buttons. FakePlatform::queueModal
// takes a callback that is handed the dialog when it runs modally; the callback presses the
// dialog's buttons and returns its result, so the test can record what the dialog showed while
// open. Each test gets a new temporary program directory, platform and registry from init(), and
// cleanup() removes them in reverse order.
Q_DECLARE_METATYPE(EmployeeField)
Q_DECLARE_METATYPE(MessageKind)

class TestCheckWiring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowsInCreationOrder();
    void buttonsOpenTheirWindow_data();
    void buttonsOpenTheirWindow();

private:
    std::unique_ptr<TempProgramDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<WindowRegistry> m_windows;
};

void TestCheckWiring::initTestCase()
{
    Resources::init();
    Fonts::install();
}

void TestCheckWiring::init()
{
    m_dir = std::make_unique<TempProgramDir>();
    m_platform = std::make_unique<FakePlatform>();
    m_windows = std::make_unique<WindowRegistry>();
    // Turned off so that windows closed during a test do not end the application under the test
    // run.
    m_windows->setQuitsApplication(false);
    Startup::registerWindows(*m_windows);
}

void TestCheckWiring::cleanup()
{
    m_windows.reset();
    m_platform.reset();
    m_dir.reset();
}

void TestCheckWiring::windowsInCreationOrder()
{
    // windowNames lists windows in creation order, so index comparisons give the order of
    // creation.
    const QStringList names = m_windows->windowNames();
    // indexOf gives -1 for a name that is absent, so a missing window also fails the ordering
    // checks.
    const auto at = [&](const char16_t *name) { return names.indexOf(QString::fromUtf16(name)); };
    for (const char16_t *name : {u"frmCodFisc", u"frmPartitaIva", u"frmIban"}) {
        QVERIFY2(at(name) >= 0, qPrintable(QString::fromUtf16(name)));
        // The check windows are not kept: each is made for one use and deleted once closed.
        QVERIFY(!m_windows->isPersistent(QString::fromUtf16(name)));
    }
    // Between the launcher and the records window, and the IBAN window
    // after the sheet preview and before the sheet printing, where those are.
    QVERIFY(at(u"frmAvvio") < at(u"frmCodFisc"));
    QCOMPARE(at(u"frmPartitaIva"), at(u"frmCodFisc") + 1);
    QVERIFY(at(u"frmPartitaIva") < at(u"frmDipendenti"));
    QVERIFY(at(u"frmDipendenti") < at(u"frmIban"));
    QVERIFY(at(u"frmAnteprimaDipendenti") < at(u"frmIban"));
    // The printing window is optional, and the order is checked only when it is registered.
    if (at(u"frmStampaDipendenti") >= 0)
        QVERIFY(at(u"frmIban") < at(u"frmStampaDipendenti"));
}

void TestCheckWiring::buttonsOpenTheirWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<EmployeeField>("field");
    QTest::addColumn<QString>("value");  // in the record's field
    QTest::addColumn<QString>("window"); // opened
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("fieldName"); // the window's field ...
    QTest::addColumn<QString>("handed");    // ... and what it holds
    QTest::addColumn<MessageKind>("kind");  // after Controlla
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("closes");

    const QString codFiscCaption = u" Controllo codice fiscale"_s;
    const QString partitaIvaCaption = u" Controllo partita IVA"_s;
    const QString codFiscLength =
        u"Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."_s;
    const QString partitaIvaLength =
        u"Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."_s;
    const QString monza = u"Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato "
                          u"dall'Ufficio IVA del Comune di Monza (Milano 2)."_s;

    QTest::newRow("tax code of a person")
        << u"btnCodFisc"_s << EmployeeField::CodFisc << u"RSSMRA80A01H501U"_s << u"frmCodFisc"_s
        << codFiscCaption << u"txtCodFisc"_s << u"RSSMRA80A01H501U"_s << MessageKind::Information
        << u"Il codice fiscale digitato è VALIDO."_s << true;
    // A value of blanks reaches the window empty, so the record's text is trimmed before it is
    // handed over.
    QTest::newRow("empty tax code") << u"btnCodFisc"_s << EmployeeField::CodFisc << u"   "_s
                                    << u"frmCodFisc"_s << codFiscCaption << u"txtCodFisc"_s << QString()
                                    << MessageKind::Warning << codFiscLength << false;
    // Eleven digits in the tax code field, even with a trailing blank, open the partita IVA window
    // instead of the codice fiscale one.
    QTest::newRow("tax code of a company") << u"btnCodFisc"_s << EmployeeField::CodFisc << u"12345670967 "_s
                                           << u"frmPartitaIva"_s << partitaIvaCaption << u"txtPartitaIva"_s
                                           << u"12345670967"_s << MessageKind::Information << monza << true;
    // Sixteen digits whose first eleven make a valid number: the window
    // judges all sixteen.
    QTest::newRow("tax code of sixteen digits")
        << u"btnCodFisc"_s << EmployeeField::CodFisc << u"1234567096712345"_s << u"frmPartitaIva"_s
        << partitaIvaCaption << u"txtPartitaIva"_s << u"1234567096712345"_s << MessageKind::Warning
        << partitaIvaLength << false;
    // A letter among the digits keeps the codice fiscale window, which gives its length message
    // for 11 characters.
    QTest::newRow("tax code with a letter")
        << u"btnCodFisc"_s << EmployeeField::CodFisc << u"1234567096A"_s << u"frmCodFisc"_s << codFiscCaption
        << u"txtCodFisc"_s << u"1234567096A"_s << MessageKind::Warning << codFiscLength << false;
    // An ERRATO partita IVA still closes the window after its message.
    QTest::newRow("partita IVA")
        << u"btnPartitaIva"_s << EmployeeField::PartitaIva << u"12345670968"_s << u"frmPartitaIva"_s
        << partitaIvaCaption << u"txtPartitaIva"_s << u"12345670968"_s << MessageKind::Warning
        << u"Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è "
           u"quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
           u"rilasciato."_s
        << true;
    QTest::newRow("IBAN") << u"btnIban"_s << EmployeeField::Iban << u"IT60X0542811101000000123456"_s
                          << u"frmIban"_s << u" Controllo IBAN"_s << u"txtIban"_s
                          << u"IT60X0542811101000000123456"_s << MessageKind::Information
                          << u"L'IBAN digitato è VALIDO."_s << true;
}

void TestCheckWiring::buttonsOpenTheirWindow()
{
    QFETCH(QString, button);
    QFETCH(EmployeeField, field);
    QFETCH(QString, value);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QString, fieldName);
    QFETCH(QString, handed);
    QFETCH(MessageKind, kind);
    QFETCH(QString, message);
    QFETCH(bool, closes);

    // The records window exists once registered, but it is shown only after loginAccepted and
    // openEmployeeArchive.
    auto *records = m_windows->window<frmDipendenti>();
    QVERIFY(records);
    m_windows->loginAccepted();
    m_windows->openEmployeeArchive();
    QVERIFY(records->isVisible());
    RecordsWindowControls::field(records, field)->setText(value);

    // The QPointer turns null when the dialog is deleted, letting the test see afterwards that it
    // is gone.
    QPointer<QDialog> opened;
    QWidget *owner = nullptr;
    QString shownCaption;
    QString shownText;
    bool openAfterCheck = false;
    // Runs while the dialog is modal: records owner, caption and field text, presses Controlla,
    // presses Chiudi if the window stayed open, and returns the dialog's result as the modal run's
    // outcome.
    m_platform->queueModal([&](QDialog *dialog) {
        opened = dialog;
        owner = dialog->parentWidget();
        shownCaption = dialog->windowTitle();
        auto *edit = dialog->findChild<QLineEdit *>(fieldName);
        // A missing field ends the run as Rejected; shownText stays empty and the comparisons
        // below then fail.
        if (!edit)
            return int(QDialog::Rejected);
        shownText = edit->text();
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"btnControlla"_s), Qt::LeftButton);
        openAfterCheck = dialog->isVisible();
        if (openAfterCheck)
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"btnChiudi"_s), Qt::LeftButton);
        return dialog->result();
    });
    QTest::mouseClick(records->findChild<QWidget *>(button), Qt::LeftButton, {}, QPoint(5, 5));

    // Exactly one modal window, and the one named in the row, was driven.
    QCOMPARE(m_platform->modalDriven, QStringList{window});
    // The records window is the dialog's parent.
    QCOMPARE(owner, records);
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shownText, handed);
    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->lastMessage().kind, kind);
    QCOMPARE(m_platform->lastMessage().text, message);
    QCOMPARE(openAfterCheck, !closes);
    QVERIFY(!opened); // deleted once closed
    // The check changes nothing in the record.
    QCOMPARE(RecordsWindowControls::field(records, field)->text(), value);
}

QTEST_MAIN(TestCheckWiring)
#include "tst_checkwiring.moc"
