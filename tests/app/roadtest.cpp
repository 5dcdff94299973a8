// The whole road, as an office clerk walks it, on a real X server with the
// keyboard and the mouse only: the program from its start-up with the
// delivered password, the password changed, an employee typed through the
// Enter cycle with a photo, the codice fiscale checked, a second employee
// duplicated from the first, the first found again, two work-log entries
// and the log printed, the badge with the company data, a logo and the
// imported employee printed with margins, the archive exported and read
// back by LibreOffice Calc, a file attached; then the program left and
// started again on the same directory, where everything must be found
// again. At the end every file is checked by value.
//
// The program's own windows and message boxes are the real ones. Only what
// belongs to the desktop is stood in for: the file chooser answers with
// the files a clerk would pick, the print dialog turns the printer to a PDF
// file and accepts, and the shell's "open" is written down. The system's
// file chooser and print dialog differ from desktop to desktop; driving
// them by keys would test them, not the program.
#include "app/AppTexts.h"
#include "app/PasswordStore.h"
#include "app/Startup.h"
#include "app/WindowRegistry.h"
#include "archive/EmployeeRecord.h"
#include "archive/PictureFile.h"
#include "archive/ProgramDir.h"
#include "badges/BadgeSettings.h"
#include "badges/BadgeTemplate.h"
#include "badges/PrintedBadge.h"
#include "checks/CheckTexts.h"
#include "checks/IdentifierChecks.h"
#include "employees/EmployeeForm.h"
#include "employees/EmployeeTexts.h"
#include "export/ExportGrid.h"
#include "export/ExportTexts.h"
#include "platform/FocusRing.h"
#include "platform/PhotoView.h"
#include "platform/QtPlatform.h"
#include "platform/ValloraApplication.h"
#include "reports/ReportOutput.h"
#include "support/CalcCsv.h"
#include "support/FakeCamera.h"
#include "support/ModalVisit.h"
#include "support/NamedControl.h"
#include "support/PdfText.h"
#include "support/SamplePhotos.h"
#include "support/TempProgramDir.h"
#include "support/X11Display.h"
#include "worklog/WorkLogRecord.h"
#include "worklog/WorkLogTexts.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using F = EmployeeField;

// Generous: the machine may be busy with other work.
constexpr int kWait = 20000;
// Openbox does not always make the window under a closed dialog the active
// one again; what waits for that goes on after a while.
constexpr int kSettle = 3000;

// The desktop's part: the file chooser, the print dialog and the shell.
class DesktopDouble : public QtPlatform
{
public:
    explicit DesktopDouble(QString printDirectory) : m_printDirectory(std::move(printDirectory))
    {
        Platform::install(this);
    }
    ~DesktopDouble() override { Platform::install(nullptr); }

    QStringList openFiles; // what the next file choosers pick
    QStringList chooserTitles;
    QStringList shellOpened;
    QStringList printed; // the PDF files, in order

    QString openFileName(QWidget *, const FileDialogOptions &options) override
    {
        chooserTitles.append(options.title);
        return openFiles.isEmpty() ? QString() : openFiles.takeFirst();
    }
    QString saveFileName(QWidget *, const FileDialogOptions &options) override
    {
        chooserTitles.append(options.title);
        return {};
    }
    int execModal(QDialog *dialog) override
    {
        auto *printDialog = qobject_cast<QPrintDialog *>(dialog);
        if (!printDialog)
            return QtPlatform::execModal(dialog);
        printed.append(QDir(m_printDirectory).filePath(u"print-%1.pdf"_s.arg(printed.size() + 1)));
        printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        printDialog->printer()->setOutputFileName(printed.last());
        return QDialog::Accepted;
    }
    void shellOpen(const QString &command) override { shellOpened.append(command); }
    Camera *createCamera(QObject *parent) override
    {
        // This machine has no camera.
        return new FakeCamera(false, parent);
    }

private:
    QString m_printDirectory;
};

// The employee typed in, field by field in the Enter cycle's order.
EmployeeRecord firstEmployee()
{
    EmployeeRecord r;
    r[F::Dipendente] = u"D'Annunzio Niccolò"_s;
    r[F::Sesso] = u"M"_s;
    r[F::DataNasc] = u"10/12/1985"_s;
    r[F::Cittadinanza] = u"italiana"_s;
    r[F::LuogoNasc] = u"Forlì"_s;
    r[F::Indirizzo] = u"Via dell'Università 7"_s;
    r[F::Citta] = u"Cantù"_s;
    r[F::Cap] = u"22063"_s;
    r[F::Nazione] = u"Italia"_s;
    r[F::CodFisc] = u"RSSMRA85T10A562S"_s;
    r[F::Civile] = u"coniugato"_s;
    r[F::PartitaIva] = u"01234567890"_s;
    r[F::Studio] = u"Laurea in Economia"_s;
    r[F::Lingue] = u"inglese, francese"_s;
    r[F::Email] = u"niccolo.dannunzio@example.it"_s;
    r[F::Tel] = u"031 712345"_s;
    r[F::Cel] = u"333 1234567"_s;
    r[F::Qualifica] = u"Capo reparto"_s;
    r[F::Reparto] = u"Logistica"_s;
    r[F::DataRil] = u"01/02/2026"_s;
    r[F::DataSca] = u"31/01/2029"_s;
    r[F::Mansioni] = u"Gestione del magazzino e delle consegne"_s;
    r[F::Iban] = u"IT60X0542811101000000123456"_s;
    r[F::DataAss] = u"01/09/2010"_s;
    r[F::Retribuzione] = u"€ 2.150,00 lordi"_s;
    r[F::Note] = u"Premio di 500 €; è referente per la sicurezza"_s;
    return r;
}

const QString kSecondName = u"Bianchi Làura"_s;
const QString kOldPassword = u"vallora"_s;
const QString kNewPassword = u"girasole7"_s;

const QStringList kWorkLog[2] = {
    {u"03/03/2026"_s, u"Inventario di fine mese"_s, u"Magazzino nord"_s, u"8.00 - 12.00"_s, u"4"_s},
    {u"04/03/2026"_s, u"Consegne a Cantù e Forlì"_s, u"Sede, furgone n° 2"_s, u"14.00 - 18.30"_s, u"4,5"_s},
};

const CompanyData::Texts kCompany = {u"Officine Romagnole S.r.l."_s, u"Via Saffi 27, 47521 Cesena"_s,
                                     u"Tel. 0547 612300"_s, u"Tesserino valido con documento d'identità"_s};

QWidget *child(QWidget *window, const QString &name)
{
    return namedControl(window, name);
}

QLineEdit *edit(QWidget *window, const QString &name)
{
    auto *found = qobject_cast<QLineEdit *>(child(window, name));
    if (!found)
        qFatal("%s is no text field", qPrintable(name));
    return found;
}

QString text(QWidget *window, const QString &name)
{
    return child(window, name)->property("text").toString();
}

bool onScreen(QWidget *window)
{
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed() &&
           X11Display::facts(window).viewable;
}

// The control that the keys reach in its window. Without a window manager
// nobody makes a newly shown window the active one; the X server then
// hands the keys to the window under the pointer, and there they reach this
// control all the same.
bool focused(QWidget *control)
{
    return control->window()->focusWidget() == control;
}

bool hiddenFromScreen(QWidget *window)
{
    return !window->isVisible() && !X11Display::facts(window).viewable;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A point on the first words of a line of a list: lines run wider than
// the list.
QPoint onLine(QListView *list, int row)
{
    const QRect line = list->visualRect(list->model()->index(row, 0));
    return QPoint(line.left() + 20, line.center().y());
}

// A window manager is done with a window once it has made it the active
// one: a window closed over it has left the screen with its frame, and a
// maximised one has its size. Without one, the X server is done at once,
// and so it is with a window that has closed in the meantime.
void settle(QWidget *window)
{
    if (!X11Display::windowManagerName().isEmpty())
        (void)QTest::qWaitFor([window] { return !window->isVisible() || window->isActiveWindow(); }, kSettle);
}

// Counts the mouse button releases that reach a control.
class ReleaseCounter : public QObject
{
public:
    explicit ReleaseCounter(QWidget *control) { control->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

// Clicks into a text field, waits for the click to land and types. A window
// manager that handles clicks into windows (Openbox does, to raise them)
// holds the click until it has seen it while keys go on to the window: keys
// typed at once may overtake the click, which then puts the cursor back
// into the middle of the text. Keys typed while a window manager is still
// giving the window back its focus after a message box are lost on the way,
// as they would be for a person, who types them again.
// Presses Tab until the control has the keyboard, each time waiting for the
// focus to move; then the ring is around it. What went wrong, or nothing.
QString tabTo(QWidget *control)
{
    QWidget *window = control->window();
    for (int tab = 0; tab < 40 && !focused(control); ++tab) {
        QWidget *before = window->focusWidget();
        X11Display::pressKey(Qt::Key_Tab);
        if (!QTest::qWaitFor([&] { return window->focusWidget() != before; }, kWait))
            return u"Tab does not move on from %1"_s.arg(before ? before->objectName() : u"nothing"_s);
    }
    if (!focused(control))
        return u"Tab never reaches %1"_s.arg(control->objectName());
    const FocusRing *ring = FocusRing::current();
    if (!ring || !ring->isVisible() || ring->target() != control)
        return u"no ring around %1"_s.arg(control->objectName());
    return {};
}

bool typeInto(QLineEdit *field, const QString &typed)
{
    for (const int wait : {3000, kWait}) {
        ReleaseCounter clicks(field);
        clickOn(field);
        if (!QTest::qWaitFor([&] { return clicks.count() > 0 && focused(field); }, kWait))
            continue;
        X11Display::pressKey(Qt::Key_A, Qt::ControlModifier);
        X11Display::type(typed);
        if (QTest::qWaitFor([&] { return field->text() == typed; }, wait))
            return true;
        QWidget *active = QApplication::activeWindow();
        qWarning("typed \"%s\" into %s, which reads \"%s\"; the active window is %s", qPrintable(typed),
                 qPrintable(field->objectName()), qPrintable(field->text()),
                 active ? qPrintable(active->objectName()) : "none");
    }
    return false;
}

} // namespace

class TestRoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // The road is one walk: past a step that failed, the rest is skipped.
    void init();
    void cleanup();
    void changePassword();
    void logIn();
    void typeNewEmployee();
    void checkCodiceFiscale();
    void duplicate();
    void searchAndLoad();
    void workLog();
    void badge();
    void exportArchive();
    void renewBadges();
    void attachFile();
    void leave();
    void filesByValue();
    void startAgain();

private:
    QWidget *window(const QString &name) { return m_windows->window(name); }
    // Opens a modal window with a click on opener and runs inside in it;
    // what went wrong, or nothing.
    QString visit(QWidget *opener, const QString &name, const std::function<void(QWidget *)> &inside);
    // Clicks the control and answers the message box that it brings up with
    // the button given; the message's text, or what went wrong.
    QString answer(QWidget *opener, QMessageBox::StandardButton button, QString *shown);
    // The same with OK, for a message that must read expected.
    QString acknowledge(QWidget *opener, const QString &expected);
    // Leaves the launcher, which ends the program.
    void endProgram();
    bool waitShown(QWidget *window)
    {
        return QTest::qWaitFor([window] { return onScreen(window); }, kWait);
    }
    void startProgram();
    void logInWith(const QString &password);
    void openRecords();
    void showFirstRecord(QWidget *records);

    TempProgramDir m_dir;
    QTemporaryDir m_sources;
    QTemporaryDir m_printOut;
    QTemporaryDir m_calcProfile;
    QTemporaryDir m_calcOut;
    std::unique_ptr<DesktopDouble> m_desktop;
    std::unique_ptr<QtReportOutput> m_output;
    std::unique_ptr<WindowRegistry> m_windows;
    QProcess m_calc;
    QString m_photo;
    QString m_logo;
    QString m_attachment;
    bool m_broken = false;
};

void TestRoad::initTestCase()
{
    QVERIFY2(X11Display::available(), "runs on an X server only (tests/run-on-x)");
    QVERIFY(PdfText::available());
    QVERIFY(PdfPicture::available());
    qInfo(
        "window manager: %s",
        qPrintable(X11Display::windowManagerName().isEmpty() ? u"none"_s : X11Display::windowManagerName()));
    QVERIFY(CodFiscValido(firstEmployee()[F::CodFisc]));

    // The program directory as delivered: the password store and nothing else.
    QVERIFY(QFile::copy(QStringLiteral(VALLORA_RESOURCES_DIR "/unins000.dll"), DataFiles::passwordStore()));
    QFile::setPermissions(DataFiles::passwordStore(), QFile::ReadOwner | QFile::WriteOwner);

    // What the clerk picks from the disk: a photo, a logo, a document.
    m_photo = m_sources.filePath(u"foto niccolò.jpg"_s);
    QVERIFY(SamplePhotos::write(m_photo, SamplePhotos::portrait(), "jpg"));
    m_logo = m_sources.filePath(u"logo.bmp"_s);
    QImage logo = SamplePhotos::solid(CompanyLogo::kSize, Qt::darkRed);
    for (int y = 0; y < logo.height() / 2; ++y)
        for (int x = 0; x < logo.width(); ++x)
            logo.setPixelColor(x, y, QColor(0x20, 0x60, 0xc0));
    QVERIFY(SamplePhotos::write(m_logo, logo, "bmp"));
    m_attachment = m_sources.filePath(u"Contratto 2026.txt"_s);
    QFile document(m_attachment);
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.write(QByteArray("Contratto di lavoro\r\n") + QByteArray(5000, '\xe8') +
                   QByteArray("\r\nfine\r\n"));
    document.close();

    m_desktop = std::make_unique<DesktopDouble>(m_printOut.path());
    m_output = std::make_unique<QtReportOutput>([] { return true; });
    ReportOutput::install(m_output.get());
    startProgram();
}

void TestRoad::cleanupTestCase()
{
    if (m_calc.state() != QProcess::NotRunning) {
        m_calc.kill();
        m_calc.waitForFinished();
    }
    m_windows.reset();
    ReportOutput::install(nullptr);
}

void TestRoad::init()
{
    if (m_broken)
        QSKIP("the road broke at an earlier step");
}

void TestRoad::cleanup()
{
    m_broken = m_broken || QTest::currentTestFailed();
}

void TestRoad::startProgram()
{
    m_windows = std::make_unique<WindowRegistry>();
    m_windows->setQuitsApplication(false);
    Startup::showLogin(*qApp, *m_windows);
}

QString TestRoad::visit(QWidget *opener, const QString &name, const std::function<void(QWidget *)> &inside)
{
    QString problem;
    ModalVisit visit(
        name,
        [&](QWidget *w) {
            if (!QTest::qWaitFor([w] { return onScreen(w); }, kWait))
                problem = name + u" is not on the screen"_s;
            else
                inside(w);
        },
        kWait);
    clickOn(opener);
    if (!QTest::qWaitFor([&] { return visit.finished(); }, 3 * kWait))
        return name + u" never finished"_s;
    if (!visit.failure().isEmpty())
        return visit.failure();
    settle(opener->window());
    return problem;
}

QString TestRoad::answer(QWidget *opener, QMessageBox::StandardButton button, QString *shown)
{
    return visit(opener, u"QMessageBox"_s, [&](QWidget *w) {
        auto *box = static_cast<QMessageBox *>(w);
        if (shown)
            *shown = box->text();
        if (QAbstractButton *b = box->button(button))
            clickOn(b);
    });
}

QString TestRoad::acknowledge(QWidget *opener, const QString &expected)
{
    QString said;
    const QString problem = answer(opener, QMessageBox::Ok, &said);
    if (!problem.isEmpty())
        return problem;
    return said == expected ? QString() : u"the message reads \"%1\", not \"%2\""_s.arg(said, expected);
}

void TestRoad::endProgram()
{
    QWidget *launcher = window(u"frmAvvio"_s);
    QVERIFY(waitShown(launcher));
    QSignalSpy ended(m_windows.get(), &WindowRegistry::programEnded);
    clickOn(child(launcher, u"imgEsci"_s));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, kWait);
    m_windows.reset();
}

void TestRoad::logInWith(const QString &password)
{
    QWidget *login = m_windows->mainWindow();
    QVERIFY(login);
    QVERIFY2(waitShown(login), "the login window is not on the screen");
    QVERIFY(typeInto(edit(login, u"txtPassword"_s), password));
    X11Display::pressReturn();
    QWidget *launcher = window(u"frmAvvio"_s);
    QVERIFY2(waitShown(launcher), "the launcher is not on the screen");
    QTRY_VERIFY_WITH_TIMEOUT(hiddenFromScreen(login), kWait);
}

void TestRoad::changePassword()
{
    QWidget *login = m_windows->mainWindow();
    QVERIFY(login);
    QVERIFY2(waitShown(login), "the login window is not on the screen");
    clickOn(child(login, u"btnCambiaPassword"_s));
    QWidget *change = window(u"frmCambiaPassword"_s);
    QVERIFY2(waitShown(change), "the password change window is not on the screen");
    // The login window gone first: the window manager then has the change
    // window as the active one.
    QTRY_VERIFY_WITH_TIMEOUT(hiddenFromScreen(login), kWait);
    settle(change);

    // The three fields by the Enter cycle.
    QLineEdit *old = edit(change, u"txtPasswordOld"_s);
    QVERIFY(typeInto(old, kOldPassword));
    X11Display::pressReturn();
    QTRY_VERIFY_WITH_TIMEOUT(focused(edit(change, u"txtPasswordNew"_s)), kWait);
    X11Display::type(kNewPassword);
    X11Display::pressReturn();
    QTRY_VERIFY_WITH_TIMEOUT(focused(edit(change, u"txtConferma"_s)), kWait);
    X11Display::type(kNewPassword);
    QTRY_COMPARE_WITH_TIMEOUT(edit(change, u"txtConferma"_s)->text(), kNewPassword, kWait);

    const QString problem = acknowledge(child(change, u"cmdOK"_s), AppTexts::PasswordChange::changed());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTRY_VERIFY_WITH_TIMEOUT(hiddenFromScreen(change), kWait);
    QCOMPARE(PasswordStore::read().value_or(QString()), kNewPassword.toUpper());
}

void TestRoad::logIn()
{
    logInWith(kNewPassword);
}

void TestRoad::openRecords()
{
    QWidget *launcher = window(u"frmAvvio"_s);
    clickOn(child(launcher, u"imgStaff"_s));
    QWidget *records = window(u"frmDipendenti"_s);
    QVERIFY2(waitShown(records), "the records window is not on the screen");
    QTRY_VERIFY_WITH_TIMEOUT(hiddenFromScreen(launcher), kWait);
}

void TestRoad::typeNewEmployee()
{
    openRecords();
    QWidget *records = window(u"frmDipendenti"_s);
    // A new record, the focus in the first field: each field typed and
    // Enter to the next, the last one back to the first.
    QLineEdit *first = edit(records, EmployeeForm::kFields[0].controlName());
    QTRY_VERIFY_WITH_TIMEOUT(focused(first), kWait);
    QCOMPARE(text(records, u"lblPosizione"_s), QString());
    const EmployeeRecord typed = firstEmployee();
    for (const FormField &f : EmployeeForm::kFields) {
        QLineEdit *field = edit(records, f.controlName());
        QTRY_VERIFY2_WITH_TIMEOUT(focused(field), qPrintable(f.controlName()), kWait);
        X11Display::type(typed[f.field]);
        QTRY_COMPARE_WITH_TIMEOUT(field->text(), typed[f.field], kWait);
        X11Display::pressReturn();
    }
    QTRY_VERIFY_WITH_TIMEOUT(focused(first), kWait);

    m_desktop->openFiles = {m_photo};
    clickOn(child(records, u"btnCaricaFoto"_s));
    auto *photo = qobject_cast<PhotoView *>(child(records, u"imgFoto"_s));
    QTRY_COMPARE_WITH_TIMEOUT(photo->picture().size(), SamplePhotos::portrait().size(), kWait);

    const QString problem = acknowledge(child(records, u"cmdSalva"_s), EmployeeTexts::recordAppended());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(text(records, u"lblPosizione"_s), u"1"_s);
}

void TestRoad::checkCodiceFiscale()
{
    QWidget *records = window(u"frmDipendenti"_s);
    QString code;
    QString inner;
    const QString problem = visit(child(records, u"btnCodFisc"_s), u"frmCodFisc"_s, [&](QWidget *w) {
        code = w->findChild<QLineEdit *>(u"txtCodFisc"_s)->text();
        // The verdict closes the window.
        inner = acknowledge(child(w, u"btnControlla"_s), CheckTexts::CodFisc::valid());
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(inner.isEmpty(), qPrintable(inner));
    QCOMPARE(code, firstEmployee()[F::CodFisc]);
}

void TestRoad::duplicate()
{
    QWidget *records = window(u"frmDipendenti"_s);
    QString problem = acknowledge(child(records, u"cmdDuplica"_s), EmployeeTexts::duplicateReady());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(text(records, u"lblPosizione"_s), QString());
    QVERIFY(typeInto(edit(records, u"txtDipendente"_s), kSecondName));

    problem = acknowledge(child(records, u"cmdSalva"_s), EmployeeTexts::recordAppended());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(text(records, u"lblPosizione"_s), u"2"_s);
}

void TestRoad::searchAndLoad()
{
    QWidget *records = window(u"frmDipendenti"_s);
    QString listed;
    QString stuck;
    const QString problem = visit(child(records, u"cmdTrova"_s), u"frmTrovaDipendenti"_s, [&](QWidget *w) {
        // Two filters: part of the name and part of the qualification.
        stuck = u"typing the filters"_s;
        if (!typeInto(edit(w, u"txtDipendente"_s), u"Annunzio"_s) ||
            !typeInto(edit(w, u"txtQualifica"_s), u"Capo"_s))
            return;
        stuck = u"listing"_s;
        clickOn(child(w, u"btnCerca"_s));
        auto *list = qobject_cast<QListView *>(child(w, u"lstRecords"_s));
        if (!QTest::qWaitFor([list] { return list->model() && list->model()->rowCount() == 1; }, kWait)) {
            stuck += u": %1 lines"_s.arg(list->model() ? list->model()->rowCount() : -1);
            return;
        }
        const QModelIndex line = list->model()->index(0, 0);
        listed = line.data().toString();
        stuck = u"double-clicking "_s + listed;
        doubleClickOn(list->viewport(), onLine(list, 0));
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem + u" while "_s + stuck));
    QVERIFY2(listed.contains(u"D'Annunzio Niccolò"_s), qPrintable(listed));
    QCOMPARE(text(records, u"lblPosizione"_s), u"1"_s);
    QCOMPARE(text(records, u"txtDipendente"_s), firstEmployee()[F::Dipendente]);
}

void TestRoad::workLog()
{
    QWidget *records = window(u"frmDipendenti"_s);
    // Each entry on its own visit: Aggiungi, the five fields by Enter, Salva.
    for (const QStringList &entry : kWorkLog) {
        QString inner;
        const QString problem = visit(child(records, u"btnLavori"_s), u"frmLavori_Svolti"_s, [&](QWidget *w) {
            clickOn(child(w, u"btnAggiungi"_s));
            QLineEdit *date = edit(w, u"txtData"_s);
            if (!QTest::qWaitFor([date] { return focused(date); }, kWait))
                return;
            for (const QString &value : entry) {
                X11Display::type(value);
                X11Display::pressReturn();
            }
            inner = acknowledge(child(w, u"btnSalva"_s), WorkLogTexts::added());
            clickOn(child(w, u"cmdClose"_s));
        });
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(inner.isEmpty(), qPrintable(inner));
    }

    // The log as listed, printed.
    QStringList lines;
    const QString problem = visit(child(records, u"btnLavori"_s), u"frmLavori_Svolti"_s, [&](QWidget *w) {
        auto *list = qobject_cast<QListView *>(child(w, u"lstRecords"_s));
        (void)QTest::qWaitFor([list] { return list->model() && list->model()->rowCount() == 2; }, kWait);
        for (int row = 0; row < list->model()->rowCount(); ++row)
            lines.append(list->model()->index(row, 0).data().toString());
        clickOn(child(w, u"btnStampa"_s));
        (void)QTest::qWaitFor(
            [this] { return m_desktop->printed.size() == 1 && QFile::exists(m_desktop->printed[0]); }, kWait);
        clickOn(child(w, u"btnChiudi"_s));
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(m_desktop->printed.size(), 1);
    const QString printed = PdfText::extract(m_desktop->printed[0]);
    for (const QStringList &entry : kWorkLog) {
        for (const QString &value : entry)
            QVERIFY2(printed.contains(value), qPrintable(value + u" is not printed in:\n"_s + printed));
    }
    QVERIFY2(printed.contains(firstEmployee()[F::Dipendente]), qPrintable(printed));
}

void TestRoad::badge()
{
    QWidget *records = window(u"frmDipendenti"_s);
    clickOn(child(records, u"cmdEsci"_s));
    QWidget *launcher = window(u"frmAvvio"_s);
    QVERIFY(waitShown(launcher));
    clickOn(child(launcher, u"imgBadges"_s));
    QWidget *badges = window(u"frmTessera"_s);
    QVERIFY2(waitShown(badges), "the badge window is not on the screen");

    // The company data, field by field.
    QString problem = visit(child(badges, u"titAssociazione"_s), u"frmDatiEnte"_s, [&](QWidget *w) {
        if (!typeInto(edit(w, u"txtAssociazione"_s), kCompany[0]))
            return;
        const QString fields[] = {u"txtSottotitolo01"_s, u"txtSottotitolo02"_s, u"txtAnnotazioni"_s};
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            if (!typeInto(edit(w, fields[i]), kCompany[i + 1]))
                return;
        }
        clickOn(child(w, u"btnApplica"_s));
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(text(badges, u"titAssociazione"_s), kCompany[0]);

    m_desktop->openFiles = {m_logo};
    clickOn(child(badges, u"imgLogo"_s));
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop->openFiles.isEmpty(), kWait);

    problem = visit(child(badges, u"cmdTrova"_s), u"frmImportaDipendenti"_s, [&](QWidget *w) {
        if (!typeInto(edit(w, u"txtDipendente"_s), u"Niccolò"_s))
            return;
        clickOn(child(w, u"btnCerca"_s));
        auto *list = qobject_cast<QListView *>(child(w, u"lstRecords"_s));
        if (!QTest::qWaitFor([list] { return list->model() && list->model()->rowCount() == 1; }, kWait))
            return;
        doubleClickOn(list->viewport(), onLine(list, 0));
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTRY_VERIFY_WITH_TIMEOUT(text(badges, u"txtTesserato"_s).contains(firstEmployee()[F::Dipendente]), kWait);

    // Margins 3 and −2, the top with its key pressed three times in a row,
    // each press a millimetre, the left with the buttons; then Stampa.
    QString top;
    QString left;
    problem = visit(child(badges, u"cmdStampa"_s), u"frmStampaTessera"_s, [&](QWidget *w) {
        clickOn(edit(w, u"txtTop"_s));
        if (!QTest::qWaitFor([&] { return focused(edit(w, u"txtTop"_s)); }, kWait))
            return;
        for (int i = 0; i < 3; ++i)
            X11Display::pressKey(Qt::Key_Down, Qt::AltModifier);
        (void)QTest::qWaitFor([&] { return edit(w, u"txtTop"_s)->text() == u"3"_s; }, kWait);
        for (int i = 0; i < 2; ++i) {
            const QString before = edit(w, u"txtLeft"_s)->text();
            clickOn(child(w, u"btnLeftMinus"_s));
            (void)QTest::qWaitFor([&] { return edit(w, u"txtLeft"_s)->text() != before; }, kWait);
        }
        top = edit(w, u"txtTop"_s)->text();
        left = edit(w, u"txtLeft"_s)->text();
        clickOn(child(w, u"btnStampa"_s));
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(top, u"3"_s);
    QCOMPARE(left, u"-2"_s);
    QCOMPARE(m_desktop->printed.size(), 2);

    const PrintedBadge::Measured measured = PrintedBadge::measure(m_desktop->printed[1]);
    QVERIFY2(measured.card, "no card outline on the printed badge");
    const QRectF expected(QPointF(10 - 2, 10 + 3),
                          QSizeF(BadgeTemplate::kCardWidth, BadgeTemplate::kCardHeight));
    QVERIFY2(PrintedBadge::near(*measured.card, expected),
             qPrintable(PrintedBadge::describe(*measured.card)));
    const QString printed = PdfText::extract(m_desktop->printed[1]);
    for (const QString &value : {kCompany[0], firstEmployee()[F::Dipendente], firstEmployee()[F::Reparto]})
        QVERIFY2(printed.contains(value), qPrintable(value + u" is not on the badge:\n"_s + printed));

    clickOn(child(badges, u"imgEsci"_s));
    QVERIFY(waitShown(launcher));
    QTRY_VERIFY_WITH_TIMEOUT(hiddenFromScreen(badges), kWait);
}

void TestRoad::exportArchive()
{
    QWidget *launcher = window(u"frmAvvio"_s);
    QStringList said;
    QString inner;
    const QString problem = visit(child(launcher, u"imgExport"_s), u"frmExpDipendenti"_s, [&](QWidget *w) {
        // Export? Yes. Open the file? Yes: the desktop gets it.
        AnsweredMessages answers({QMessageBox::Yes, QMessageBox::Yes}, kWait);
        clickOn(child(w, u"cmdEsporta"_s));
        if (!QTest::qWaitFor([&] { return answers.finished(); }, 3 * kWait) || !answers.failure().isEmpty())
            inner = u"the questions were not answered: "_s + answers.failure();
        said = answers.said();
        settle(w);
        clickOn(child(w, u"cmdEsci"_s));
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(inner.isEmpty(), qPrintable(inner));
    QCOMPARE(said, (QStringList{ExportTexts::confirmExport(), ExportTexts::confirmOpen()}));
    QCOMPARE(m_desktop->shellOpened, QStringList{u"\""_s + DataFiles::spreadsheet() + u"\""_s});

    // Calc reads the file while the road goes on; its rows are checked at
    // the end.
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    QVERIFY2(!soffice.isEmpty(), "LibreOffice Calc (libreoffice-calc-nogui, scripts/setup) is not installed");
    QVERIFY(QFile::copy(DataFiles::spreadsheet(), m_calcOut.filePath(u"exported.xls"_s)));
    m_calc.setProcessChannelMode(QProcess::MergedChannels);
    m_calc.start(soffice, CalcCsv::convertArguments(m_calcProfile.path(), m_calcOut.path(),
                                                    m_calcOut.filePath(u"exported.xls"_s)));
}

void TestRoad::renewBadges()
{
    // Alt+S on the launcher: the tools. The badges expiring within ten
    // years, all chosen and printed on A4 sheets.
    QWidget *launcher = window(u"frmAvvio"_s);
    QVERIFY(waitShown(launcher));
    const qsizetype printedBefore = m_desktop->printed.size();
    QStringList listed;
    QString problem;
    const auto choose = [&](QWidget *w) -> QString {
        auto *days = qobject_cast<QSpinBox *>(child(w, u"txtGiorni"_s));
        auto *list = qobject_cast<QTreeWidget *>(child(w, u"lstTesserini"_s));
        // The window opens with the days field ready for the keys; keys
        // the window manager loses while it gives the window the keyboard
        // are typed again.
        if (!QTest::qWaitFor([&] { return focused(days); }, kWait))
            return u"the days field does not have the keyboard"_s;
        for (int attempt = 0; attempt < 3 && days->text() != u"3650"_s; ++attempt) {
            X11Display::pressKey(Qt::Key_A, Qt::ControlModifier);
            X11Display::type(u"3650"_s);
            (void)QTest::qWaitFor([&] { return days->text() == u"3650"_s; }, 3000);
        }
        if (days->text() != u"3650"_s)
            return u"the days field reads \"%1\""_s.arg(days->text());
        X11Display::pressKey(Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return list->topLevelItemCount() > 0; }, kWait))
            return u"no badge listed within 3650 days"_s;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            listed.append(list->topLevelItem(i)->text(1));
        clickOn(child(w, u"cmdTutti"_s));
        if (!QTest::qWaitFor([&] { return list->topLevelItem(0)->checkState(0) == Qt::Checked; }, kWait))
            return u"Tutti chose nothing"_s;
        // The picture commands are reached with Tab like the buttons, and
        // Space presses them.
        if (const QString notReached = tabTo(child(w, u"cmdStampa"_s)); !notReached.isEmpty())
            return notReached;
        X11Display::pressKey(Qt::Key_Space);
        if (!QTest::qWaitFor([&] { return m_desktop->printed.size() > printedBefore; }, kWait))
            return u"nothing was printed"_s;
        return tabTo(child(w, u"imgEsci"_s));
    };
    ModalVisit visit(
        u"frmStrumenti"_s,
        [&](QWidget *w) {
            problem = QTest::qWaitFor([w] { return onScreen(w); }, kWait)
                          ? choose(w)
                          : u"frmStrumenti is not on the screen"_s;
            settle(w);
            if (problem.isEmpty()) {
                X11Display::pressReturn();
                if (!QTest::qWaitFor([w] { return !w->isVisible(); }, kWait))
                    problem = u"Enter on imgEsci leaves the window open"_s;
            }
            if (w->isVisible())
                clickOn(child(w, u"imgEsci"_s));
        },
        kWait);
    // The key goes to the window with the keyboard: the launcher, once a
    // click on its title has given it back after the export window.
    clickOn(child(launcher, u"imgTitolo"_s));
    QVERIFY2(QTest::qWaitFor([launcher] { return launcher->isActiveWindow(); }, kWait),
             "the launcher never got the keyboard");
    X11Display::pressKey(Qt::Key_S, Qt::AltModifier);
    QVERIFY2(QTest::qWaitFor([&] { return visit.finished(); }, 6 * kWait), "frmStrumenti never finished");
    QVERIFY2(visit.failure().isEmpty(), qPrintable(visit.failure()));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(listed.contains(firstEmployee()[F::Dipendente]), qPrintable(listed.join(u", "_s)));
    const QString printed = PdfText::extract(m_desktop->printed.last());
    QVERIFY2(printed.contains(firstEmployee()[F::Dipendente]), qPrintable(printed));
    settle(launcher);
}

void TestRoad::showFirstRecord(QWidget *records)
{
    clickOn(child(records, u"cmdPrimo"_s));
    QTRY_COMPARE_WITH_TIMEOUT(text(records, u"lblPosizione"_s), u"1"_s, kWait);
}

void TestRoad::attachFile()
{
    openRecords();
    QWidget *records = window(u"frmDipendenti"_s);
    showFirstRecord(records);
    m_desktop->openFiles = {m_attachment};
    const QString problem = visit(child(records, u"cmdFile"_s), u"frmAllegaCartella"_s, [&](QWidget *w) {
        clickOn(child(w, u"btnSfoglia01"_s));
        if (!QTest::qWaitFor([&] { return !edit(w, u"txtFile01"_s)->text().isEmpty(); }, kWait))
            return;
        if (!typeInto(edit(w, u"txtDesc01"_s), u"Contratto d'assunzione firmato"_s))
            return;
        clickOn(child(w, u"btnApplica"_s));
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QString saved = acknowledge(child(records, u"cmdSalva"_s), EmployeeTexts::recordOverwritten());
    QVERIFY2(saved.isEmpty(), qPrintable(saved));
}

void TestRoad::leave()
{
    clickOn(child(window(u"frmDipendenti"_s), u"cmdEsci"_s));
    endProgram();
}

void TestRoad::filesByValue()
{
    // The archive: every field as typed, the second one a copy under
    // another name, the first with its attachment.
    EmployeeRecord first = firstEmployee();
    first[F::File01] = u"Contratto 2026.txt"_s;
    first[F::Desc01] = u"Contratto d'assunzione firmato"_s;
    EmployeeRecord second = firstEmployee();
    second[F::Dipendente] = kSecondName;
    {
        ArchiveFile archive(DataFiles::archive());
        QVERIFY(archive.open());
        QCOMPARE(archive.count(), 2);
        EmployeeRecord read;
        QVERIFY(archive.read(1, read));
        for (int i = 0; i < EmployeeRecord::FieldCount; ++i)
            QCOMPARE(read.values[std::size_t(i)].trimmed(), first.values[std::size_t(i)]);
        QVERIFY(archive.read(2, read));
        for (int i = 0; i < EmployeeRecord::FieldCount; ++i)
            QCOMPARE(read.values[std::size_t(i)].trimmed(), second.values[std::size_t(i)]);
        QVERIFY(archive.close());
    }
    QCOMPARE(QFileInfo(DataFiles::archive()).size(), 2 * EmployeeRecord::Size);

    // The work log of the first employee: the two entries.
    {
        WorkLogFile log(DataFiles::workLog(1));
        QVERIFY(log.open());
        QCOMPARE(log.count(), 2);
        for (int n = 1; n <= 2; ++n) {
            WorkLogRecord entry;
            QVERIFY(log.read(n, entry));
            for (int i = 0; i < WorkLogRecord::FieldCount; ++i)
                QCOMPARE(entry.values[std::size_t(i)].trimmed(), kWorkLog[n - 1][i]);
        }
        QVERIFY(log.close());
    }
    QVERIFY(!QFile::exists(DataFiles::workLog(2)));

    // The photo: the JPEG of the picture loaded, written when the record was
    // added and again, from the stored one, when the attachment was saved.
    // The logo as picked.
    QTemporaryDir expected;
    QVERIFY(PictureFile::write(expected.filePath(u"added.jpg"_s), PictureFile::read(m_photo), "jpg"));
    QVERIFY(PictureFile::write(expected.filePath(u"photo.jpg"_s),
                               PictureFile::read(expected.filePath(u"added.jpg"_s)), "jpg"));
    QCOMPARE(m_dir.readFile(u"Anagrafica/Scheda_Dipendente_1.jpg"_s),
             bytesOf(expected.filePath(u"photo.jpg"_s)));
    QCOMPARE(PictureFile::read(DataFiles::logo()).convertToFormat(QImage::Format_RGB32),
             PictureFile::read(m_logo).convertToFormat(QImage::Format_RGB32));

    // The attachment, byte for byte.
    QCOMPARE(m_dir.readFile(u"Documenti_Allegati/Contratto 2026.txt"_s), bytesOf(m_attachment));

    // The INI files.
    QCOMPARE(PasswordStore::read().value_or(QString()), kNewPassword.toUpper());
    QCOMPARE(CompanyData::read(), kCompany);
    const PrintSettings::Stored settings = PrintSettings::read();
    QCOMPARE(settings.top, u"3"_s);
    QCOMPARE(settings.left, u"-2"_s);
    QVERIFY(settings.orientation == PrintSettings::Orientation::Portrait);

    // The spreadsheet as Calc read it: the header and the two employees.
    QVERIFY2(m_calc.waitForFinished(120'000), "soffice did not finish");
    QFile csv(m_calcOut.filePath(u"exported.csv"_s));
    QVERIFY2(csv.open(QIODevice::ReadOnly), m_calc.readAll().constData());
    const QList<QStringList> rows = CalcCsv::parse(QString::fromUtf8(csv.readAll()));
    QCOMPARE(rows.size(), 3);
    for (int column = 1; column < ExportGrid::ColumnCount; ++column) {
        const EmployeeField field = ExportGrid::kColumns[std::size_t(column)].field;
        QCOMPARE(rows[0].value(column - 1), ExportTexts::columnHeader(column));
        QCOMPARE(rows[1].value(column - 1), first[field]);
        QCOMPARE(rows[2].value(column - 1), second[field]);
    }
}

void TestRoad::startAgain()
{
    startProgram();
    logInWith(kNewPassword);
    openRecords();
    QWidget *records = window(u"frmDipendenti"_s);
    showFirstRecord(records);
    const EmployeeRecord typed = firstEmployee();
    for (const FormField &f : EmployeeForm::kFields)
        QCOMPARE(text(records, f.controlName()), typed[f.field]);
    const QImage shown = qobject_cast<PhotoView *>(child(records, u"imgFoto"_s))->picture();
    QCOMPARE(shown.size(), SamplePhotos::portrait().size());
    QCOMPARE(shown, PictureFile::read(DataFiles::photo(1)));

    QStringList lines;
    QString problem = visit(child(records, u"btnLavori"_s), u"frmLavori_Svolti"_s, [&](QWidget *w) {
        auto *list = qobject_cast<QListView *>(child(w, u"lstRecords"_s));
        (void)QTest::qWaitFor([list] { return list->model() && list->model()->rowCount() == 2; }, kWait);
        for (int row = 0; row < list->model()->rowCount(); ++row)
            lines.append(list->model()->index(row, 0).data().toString());
        clickOn(child(w, u"btnChiudi"_s));
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].contains(kWorkLog[0][1]), qPrintable(lines[0]));

    QStringList attached;
    problem = visit(child(records, u"cmdFile"_s), u"frmAllegaCartella"_s, [&](QWidget *w) {
        attached << edit(w, u"txtFile01"_s)->text() << edit(w, u"txtDesc01"_s)->text();
        clickOn(child(w, u"btnAnnulla"_s));
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(attached, (QStringList{u"Contratto 2026.txt"_s, u"Contratto d'assunzione firmato"_s}));

    clickOn(child(records, u"cmdEsci"_s));
    QWidget *launcher = window(u"frmAvvio"_s);
    QVERIFY(waitShown(launcher));
    clickOn(child(launcher, u"imgBadges"_s));
    QWidget *badges = window(u"frmTessera"_s);
    QVERIFY(waitShown(badges));
    QCOMPARE(text(badges, u"titAssociazione"_s), kCompany[0]);
    const QImage logo = qobject_cast<PhotoView *>(child(badges, u"imgLogo"_s))->picture();
    QCOMPARE(logo.convertToFormat(QImage::Format_RGB32),
             PictureFile::read(m_logo).convertToFormat(QImage::Format_RGB32));
    QString top;
    QString left;
    problem = visit(child(badges, u"cmdStampa"_s), u"frmStampaTessera"_s, [&](QWidget *w) {
        top = edit(w, u"txtTop"_s)->text();
        left = edit(w, u"txtLeft"_s)->text();
        clickOn(child(w, u"btnAnnulla"_s));
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(top, u"3"_s);
    QCOMPARE(left, u"-2"_s);

    clickOn(child(badges, u"imgEsci"_s));
    endProgram();
}

int main(int argc, char *argv[])
{
    Startup::beforeApplication();
    ValloraApplication app(argc, argv);
    Startup::prepareApplication(app);
    app.setQuitOnLastWindowClosed(false);
    TestRoad test;
    return QTest::qExec(&test, argc, argv);
}

#include "roadtest.moc"
