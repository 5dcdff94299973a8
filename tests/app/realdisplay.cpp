// The program on a real X server, reached as a person reaches it: the
// password typed on the keyboard, pictures and commands clicked with the
// mouse, all through the X server. Each window must be on the screen,
// mapped by X and exposed, with its size and caption: offscreen, a window
// that X would never show still reports itself visible.
//
// Run by tests/run-on-x on a virtual screen, without a window manager and
// under one; the fixed dialogs' title-bar buttons are checked where the
// window manager follows what a window asks for.
//
// The desktop's opener is the real one too (xdg-open), on a desktop of the
// test's own: every command that opens a file, a web page or a new e-mail
// must reach the program registered for it, with the right path or address.
#include "app/Crypt.h"
#include "app/Startup.h"
#include "app/WindowRegistry.h"
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "deadlines/DeadlineChanges.h"
#include "export/ExportTexts.h"
#include "platform/FixedDialog.h"
#include "platform/MaximisedWindow.h"
#include "platform/ValloraApplication.h"
#include "support/ModalVisit.h"
#include "support/NamedControl.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"
#include "support/X11Display.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QUrl>
#include <QWindow>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

enum class Frame
{
    Fixed,
    Maximised
};

constexpr int kWait = 10000;

QWidget *child(QWidget *window, const QString &name)
{
    return namedControl(window, name);
}

bool contains(const QStringList &list, const char *name)
{
    return list.contains(QLatin1StringView(name));
}

// What is wrong with the window as the screen shows it; empty when nothing.
QString problemWith(QWidget *window, const QString &caption, Frame frame, QSize content = {})
{
    const QString name = window->objectName();
    if (!window->windowHandle() || !window->windowHandle()->isExposed())
        return name + u" is not exposed"_s;
    const X11Display::WindowFacts x = X11Display::facts(window);
    if (!x.exists || !x.viewable)
        return name + u" is not mapped by the X server"_s;
    if (x.geometry.isEmpty())
        return name + u" has no size on the X server"_s;
    if (x.geometry.size() != window->size())
        return u"%1 is %2 × %3 on the X server, %4 × %5 for the program"_s.arg(name)
            .arg(x.geometry.width())
            .arg(x.geometry.height())
            .arg(window->width())
            .arg(window->height());
    if (window->windowTitle() != caption || x.title != caption)
        return u"%1 has the caption \"%2\" (on the X server \"%3\")"_s.arg(name, window->windowTitle(),
                                                                           x.title);
    if (!QRect(QPoint(0, 0), window->screen()->size()).intersects(x.geometry))
        return name + u" lies outside the screen"_s;

    const QString manager = X11Display::windowManagerName();
    if (frame == Frame::Fixed) {
        if (window->minimumSize() != window->maximumSize() || x.geometry.size() != window->minimumSize())
            return u"%1 is not of its fixed size"_s.arg(name);
        // Move only; a title and a border, no buttons.
        if (x.motifHints.mid(0, 3) != QList<quint32>{3, 4, 10})
            return name + u" does not ask for a title bar without buttons"_s;
        if (contains(x.allowedActions, "_NET_WM_ACTION_RESIZE") ||
            contains(x.allowedActions, "_NET_WM_ACTION_MAXIMIZE_HORZ") ||
            contains(x.allowedActions, "_NET_WM_ACTION_MAXIMIZE_VERT"))
            return u"%1 can be resized or maximised: %2"_s.arg(name, x.allowedActions.join(u' '));
        // Openbox keeps its close and minimise buttons whatever a window
        // asks; IceWM, like most window managers, follows the request.
        if (manager.startsWith(u"IceWM"_s) && (contains(x.allowedActions, "_NET_WM_ACTION_CLOSE") ||
                                               contains(x.allowedActions, "_NET_WM_ACTION_MINIMIZE")))
            return u"%1 has title-bar buttons: %2"_s.arg(name, x.allowedActions.join(u' '));
    } else {
        const QSize screen = window->screen()->availableGeometry().size();
        if (manager.isEmpty()) {
            // Nobody maximises it: it opens at the size of its content.
            if (x.geometry.width() < qMin(content.width(), screen.width()) ||
                x.geometry.height() < qMin(content.height(), screen.height()))
                return u"%1 is smaller than its content"_s.arg(name);
        } else {
            if (!contains(x.state, "_NET_WM_STATE_MAXIMIZED_VERT") ||
                !contains(x.state, "_NET_WM_STATE_MAXIMIZED_HORZ"))
                return u"%1 is not maximised: %2"_s.arg(name, x.state.join(u' '));
            if (x.geometry.width() < screen.width() * 9 / 10 ||
                x.geometry.height() < screen.height() * 8 / 10)
                return u"%1 does not fill the screen"_s.arg(name);
        }
    }
    return {};
}

// Waits for the window to be shown as it should; returns what is wrong when
// it never is.
QString waitShown(QWidget *window, const QString &caption, Frame frame, QSize content = {})
{
    QString problem;
    QDeadlineTimer deadline(kWait);
    while (!(problem = problemWith(window, caption, frame, content)).isEmpty() && !deadline.hasExpired())
        QTest::qWait(20);
    return problem;
}

// Waits until the window is the active one and the X server sends the
// keys to it, and not to a window manager's frame or to nobody.
bool waitForKeyboard(QWidget *window)
{
    return QTest::qWaitFor([window] { return window->isActiveWindow() && X11Display::hasKeyboard(window); },
                           kWait);
}

bool hiddenFromScreen(QWidget *window)
{
    return !window->isVisible() && !X11Display::facts(window).viewable;
}

// A desktop of the test's own, in temporary XDG_DATA_HOME and
// XDG_CONFIG_HOME folders, as xdg-open finds it on a machine without a
// known desktop environment: one program, a script that writes down what it
// is given, is the default for PDF files, the .xls spreadsheet, web pages
// and e-mail. Nothing of the machine's own settings changes.
class PrivateDesktop
{
public:
    // What is wrong with setting it up; empty when nothing.
    QString setUp()
    {
        if (!m_root.isValid())
            return u"no temporary folder"_s;
        if (QStandardPaths::findExecutable(u"xdg-open"_s).isEmpty())
            return u"xdg-open is missing (xdg-utils, scripts/setup)"_s;
        // Which opener xdg-open uses depends on the desktop it believes it
        // runs on: here none of the known ones.
        for (const char *name : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION",
                                 "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "BROWSER"})
            qunsetenv(name);
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.filePath(u"data"_s)));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.filePath(u"config"_s)));
        QDir().mkpath(m_root.filePath(u"data/applications"_s));
        QDir().mkpath(m_root.filePath(u"config"_s));

        const QString handler = m_root.filePath(u"handler"_s);
        if (!write(handler, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >>'" +
                                QFile::encodeName(log()) + "'; done\n") ||
            !QFile::setPermissions(handler, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return u"the handler cannot be written"_s;
        const QStringList types{u"application/pdf"_s, u"application/vnd.ms-excel"_s,
                                u"x-scheme-handler/http"_s, u"x-scheme-handler/https"_s,
                                u"x-scheme-handler/mailto"_s};
        if (!write(m_root.filePath(u"data/applications/vallora-opened.desktop"_s),
                   "[Desktop Entry]\nType=Application\nName=Opened\nNoDisplay=true\nExec=" +
                       QFile::encodeName(handler) + " %u\nMimeType=" + types.join(u';').toUtf8() + ";\n"))
            return u"the desktop file cannot be written"_s;
        for (const QString &type : types) {
            QProcess mime;
            mime.start(u"xdg-mime"_s, {u"default"_s, u"vallora-opened.desktop"_s, type});
            if (!mime.waitForFinished(10000) || mime.exitCode() != 0)
                return u"xdg-mime default failed for %1: %2"_s.arg(
                    type, QString::fromLocal8Bit(mime.readAllStandardError()));
        }
        return {};
    }

    // Everything the program has been given so far, in order.
    QStringList received() const
    {
        QFile file(log());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QString log() const { return m_root.filePath(u"received"_s); }
    static bool write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    }

    QTemporaryDir m_root;
};

// A path as it is, an address with its escapes decoded: "Software%20Vallora"
// and "Software Vallora" read alike, a doubly escaped "%2520" does not.
QString readable(const QString &received)
{
    return received.startsWith(u'/') ? received : QUrl::fromPercentEncoding(received.toUtf8());
}

const QString kAttachment = u"Contratto 2026.pdf"_s;

// The deadline of the archive's employee, due in ten days; the employee's
// badge is far off, so that it is the only line the deadlines list.
const QString kDeadlineType = u"Visita medica"_s;
QString deadlineExpiry()
{
    return QDate::currentDate().addDays(10).toString(u"dd/MM/yyyy"_s);
}

} // namespace

class TestRealDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loginWindow();
    void changePasswordWindow();
    void loginByKeyboard();
    void launcherWindows_data();
    void launcherWindows();
    void launcherOpens_data();
    void launcherOpens();
    void exportWindow();
    void exportOpens();
    void toolsWindow();
    void deadlinesWindow();
    void recordsWindow();
    void recordsWindows_data();
    void recordsWindows();
    void recordsOpens_data();
    void recordsOpens();
    void attachmentKeys();
    void webcamWithoutCamera();
    void photoWindows_data();
    void photoWindows();
    void sheetPreview();
    void backToLauncher();
    void badgeWindow();
    void badgeWindows_data();
    void badgeWindows();
    void badgeBackToLauncher();
    void exitEndsProgram();

private:
    QWidget *window(const QString &name) { return m_windows->window(name); }
    // Opens a per-use window with a click on opener, checks it on the
    // screen and closes it with a click on its command close.
    // The same from a table of openers, window names, captions and closing
    // commands, the openers in the window named from.
    static void addVisitColumns();
    void visitRow(const QString &from);
    void visit(QWidget *opener, const QString &name, const QString &caption, const QString &close);
    static void backToOpener(QWidget *opener);
    // A click on the opener in the window named from, and on the link of
    // the per-use window it opens (none: the opener is the link), hands
    // the desktop's program what is expected.
    static void addOpenColumns();
    void openRow(const QString &from);
    // Whatever the desktop's program receives from now on.
    QStringList receivedSince(qsizetype count) const { return m_desktop.received().mid(count); }
    // A click on the command of one persistent window brings another in its
    // place: the new one maximised on the screen with its caption and size,
    // the old one gone from it. The caller stops when this failed.
    void replace(const QString &from, const QString &command, const QString &to, const QString &caption,
                 QSize size);
    // The first record shown in a window with the record arrows.
    void showFirstRecord(const QString &in);

    TempProgramDir m_dir;
    PrivateDesktop m_desktop;
    std::unique_ptr<WindowRegistry> m_windows;
};

void TestRealDisplay::initTestCase()
{
    QVERIFY2(X11Display::available(), "runs on an X server only (tests/run-on-x)");
    qInfo(
        "window manager: %s",
        qPrintable(X11Display::windowManagerName().isEmpty() ? u"none"_s : X11Display::windowManagerName()));
    m_dir.writeFile(u"unins000.dll"_s,
                    "[Accesso]\r\nValore=" + Crypt::Scramble(u"VALLORA"_s).toLatin1() + "\r\n");
    EmployeeRecord employee = SampleEmployees::complete();
    employee[EmployeeField::File01] = kAttachment;
    ArchiveFile archive(DataFiles::archive());
    QVERIFY(archive.open());
    QCOMPARE(archive.append(employee), 1);
    QVERIFY(archive.close());
    // What the help window and the attachment open: PDF files.
    m_dir.writeFile(u"Guida.pdf"_s, "%PDF-1.4\n%%EOF\n");
    m_dir.writeFile(u"Documenti_Allegati/"_s + kAttachment, "%PDF-1.4\n%%EOF\n");
    DeadlineRecord deadline;
    deadline[DeadlineField::Dipendente] = u"1"_s;
    deadline[DeadlineField::Tipo] = kDeadlineType;
    deadline[DeadlineField::DataScadenza] = deadlineExpiry();
    const DeadlineChanges::Outcome added = DeadlineChanges::add(DataFiles::deadlines(), deadline);
    QVERIFY2(!added.failure, qPrintable(added.failure.text));
    const QString desktop = m_desktop.setUp();
    QVERIFY2(desktop.isEmpty(), qPrintable(desktop));

    m_windows = std::make_unique<WindowRegistry>();
    m_windows->setQuitsApplication(false);
    Startup::showLogin(*qApp, *m_windows);
}

void TestRealDisplay::loginWindow()
{
    QWidget *login = m_windows->mainWindow();
    QVERIFY(login);
    const QString problem = waitShown(login, u" Vallora - Autenticazione"_s, Frame::Fixed);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTRY_COMPARE(login->focusWidget(), child(login, u"txtPassword"_s));
}

void TestRealDisplay::changePasswordWindow()
{
    QWidget *login = m_windows->mainWindow();
    clickOn(child(login, u"btnCambiaPassword"_s));
    QWidget *change = window(u"frmCambiaPassword"_s);
    const QString problem = waitShown(change, u" Cambia password"_s, Frame::Fixed);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTRY_VERIFY_WITH_TIMEOUT(hiddenFromScreen(login), kWait);

    clickOn(child(change, u"cmdEsci"_s));
    QTRY_VERIFY_WITH_TIMEOUT(hiddenFromScreen(change), kWait);
    QVERIFY(waitShown(login, u" Vallora - Autenticazione"_s, Frame::Fixed).isEmpty());
    QTRY_COMPARE(login->focusWidget(), child(login, u"txtPassword"_s));
}

void TestRealDisplay::loginByKeyboard()
{
    QWidget *login = m_windows->mainWindow();
    X11Display::type(u"vallora"_s);
    QTRY_COMPARE(qobject_cast<QLineEdit *>(child(login, u"txtPassword"_s))->text(), u"vallora"_s);
    X11Display::pressReturn();

    QWidget *launcher = window(u"frmAvvio"_s);
    const QString problem = waitShown(launcher, u" Vallora"_s, Frame::Maximised, QSize(995, 692));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTRY_VERIFY_WITH_TIMEOUT(hiddenFromScreen(login), kWait);
}

void TestRealDisplay::visit(QWidget *opener, const QString &name, const QString &caption,
                            const QString &close)
{
    QString problem;
    ModalVisit visit(name, [&](QWidget *w) {
        problem = waitShown(w, caption, Frame::Fixed);
        clickOn(child(w, close));
    });
    clickOn(opener);
    QTRY_VERIFY_WITH_TIMEOUT(visit.finished(), 3 * kWait);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(visit.failure().isEmpty(), qPrintable(visit.failure()));
    backToOpener(opener->window());
}

// Closed, a per-use window hands the keyboard back to the window that
// opened it.
void TestRealDisplay::backToOpener(QWidget *opener)
{
    QVERIFY2(waitForKeyboard(opener),
             qPrintable(u"%1 does not have the keyboard back (active: %2)"_s.arg(
                 opener->objectName(),
                 QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : u"none"_s)));
}

void TestRealDisplay::addVisitColumns()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("close");
}

void TestRealDisplay::visitRow(const QString &from)
{
    QFETCH(QString, opener);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, close);
    visit(child(window(from), opener), name, caption, close);
}

void TestRealDisplay::launcherWindows_data()
{
    addVisitColumns();

    QTest::newRow("information") << u"imgInfo"_s << u"frmInfo"_s << u" Informazioni su Vallora"_s
                                 << u"btnChiudi"_s;
    QTest::newRow("help") << u"imgGuida"_s << u"frmGuida"_s << u" Guida all'utilizzo del software"_s
                          << u"btnChiudi"_s;
    QTest::newRow("splash") << u"imgCopyright"_s << u"frmSplash"_s << u" Vallora - © Vallora Software"_s
                            << u"btnChiudi"_s;
}

void TestRealDisplay::launcherWindows()
{
    visitRow(u"frmAvvio"_s);
}

void TestRealDisplay::addOpenColumns()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("expected");
}

void TestRealDisplay::openRow(const QString &from)
{
    QFETCH(QString, opener);
    QFETCH(QString, name);
    QFETCH(QString, link);
    QFETCH(QString, close);
    QFETCH(QString, expected);
    const qsizetype before = m_desktop.received().size();
    if (name.isEmpty()) {
        clickOn(child(window(from), opener));
    } else {
        ModalVisit visit(name, [&](QWidget *w) {
            clickOn(child(w, link));
            // The window closes whether or not anything came.
            (void)QTest::qWaitFor([&] { return !receivedSince(before).isEmpty(); }, kWait);
            clickOn(child(w, close));
        });
        clickOn(child(window(from), opener));
        QTRY_VERIFY_WITH_TIMEOUT(visit.finished(), 3 * kWait);
        QVERIFY2(visit.failure().isEmpty(), qPrintable(visit.failure()));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!receivedSince(before).isEmpty(), kWait);
    QTest::qWait(200); // nothing more comes
    const QStringList received = receivedSince(before);
    QCOMPARE(received.size(), 1);
    QCOMPARE(readable(received.first()), expected);
}

void TestRealDisplay::launcherOpens_data()
{
    addOpenColumns();
    const QString site = u"https://www.vallora.it"_s;
    QTest::newRow("launcher web site") << u"imgSito"_s << QString() << QString() << QString() << site;
    QTest::newRow("information e-mail")
        << u"imgInfo"_s << u"frmInfo"_s << u"imgEmail"_s << u"btnChiudi"_s
        << u"mailto:assistenza@vallora.it?subject=Software Vallora&body=Salve, desidererei avere le "
           u"seguenti informazioni sul software in oggetto:"_s;
    QTest::newRow("help guide") << u"imgGuida"_s << u"frmGuida"_s << u"imgPDF"_s << u"btnChiudi"_s
                                << m_dir.filePath(u"Guida.pdf"_s);
    QTest::newRow("splash web site") << u"imgCopyright"_s << u"frmSplash"_s << u"imgWeb"_s << u"btnChiudi"_s
                                     << site;
}

void TestRealDisplay::launcherOpens()
{
    openRow(u"frmAvvio"_s);
}

void TestRealDisplay::exportWindow()
{
    // Maximised over the launcher, closed by its exit command.
    QString problem;
    ModalVisit visit(u"frmExpDipendenti"_s, [&](QWidget *w) {
        problem = waitShown(w, u" Vallora - Esportazione in Excel"_s, Frame::Maximised, QSize(994, 692));
        clickOn(child(w, u"cmdEsci"_s));
    });
    clickOn(child(window(u"frmAvvio"_s), u"imgExport"_s));
    QTRY_VERIFY_WITH_TIMEOUT(visit.finished(), 3 * kWait);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(visit.failure().isEmpty(), qPrintable(visit.failure()));
}

void TestRealDisplay::exportOpens()
{
    // Export? Yes. Open the file? Yes: the spreadsheet goes to the desktop.
    const qsizetype before = m_desktop.received().size();
    QStringList said;
    QString problem;
    ModalVisit visit(u"frmExpDipendenti"_s, [&](QWidget *w) {
        AnsweredMessages answers({QMessageBox::Yes, QMessageBox::Yes}, kWait);
        clickOn(child(w, u"cmdEsporta"_s));
        if (!QTest::qWaitFor([&] { return answers.finished(); }, 3 * kWait) || !answers.failure().isEmpty())
            problem = u"the questions were not answered: "_s + answers.failure();
        said = answers.said();
        clickOn(child(w, u"cmdEsci"_s));
    });
    clickOn(child(window(u"frmAvvio"_s), u"imgExport"_s));
    QTRY_VERIFY_WITH_TIMEOUT(visit.finished(), 6 * kWait);
    QVERIFY2(visit.failure().isEmpty(), qPrintable(visit.failure()));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(said, (QStringList{ExportTexts::confirmExport(), ExportTexts::confirmOpen()}));
    QTRY_COMPARE_WITH_TIMEOUT(receivedSince(before),
                              QStringList{m_dir.filePath(u"Archivio_Dipendenti.xls"_s)}, kWait);
}

void TestRealDisplay::toolsWindow()
{
    // Maximised over the launcher from its tools button, with its list of
    // expiring badges; the archive checked, a finding's record shown in the
    // records window above it, which takes the mouse and goes back with its
    // exit icon; closed by its exit icon.
    QString problem;
    ModalVisit visit(u"frmStrumenti"_s, [&](QWidget *w) {
        problem = waitShown(w, u" Vallora - Strumenti"_s, Frame::Maximised, QSize(995, 692));
        if (problem.isEmpty() && !child(w, u"lstTesserini"_s)->isVisible())
            problem = u"the list of expiring badges is not on the screen"_s;
        auto *sections = static_cast<QListWidget *>(child(w, u"lstSezioni"_s));
        clickOn(sections->viewport(), sections->visualItemRect(sections->item(1)).center());
        auto *findings = static_cast<QTreeView *>(child(w, u"lstSegnalazioni"_s));
        if (problem.isEmpty() && !QTest::qWaitFor([findings] { return findings->isVisible(); }, kWait))
            problem = u"the archive check's section is not on the screen"_s;
        clickOn(child(w, u"cmdControlla"_s));
        if (problem.isEmpty() &&
            !QTest::qWaitFor([findings] { return findings->model()->rowCount() > 0; }, kWait))
            problem = u"the archive check listed nothing"_s;
        QWidget *records = window(u"frmDipendenti"_s);
        if (problem.isEmpty()) {
            doubleClickOn(findings->viewport(),
                          findings->visualRect(findings->model()->index(0, 1)).center());
            problem =
                waitShown(records, u" Vallora - Archivio Dipendenti"_s, Frame::Maximised, QSize(996, 692));
        }
        if (problem.isEmpty() && child(records, u"lblPosizione"_s)->property("text").toString() != u"1"_s)
            problem = u"the records window does not show the finding's record"_s;
        if (problem.isEmpty()) {
            clickOn(child(records, u"cmdEsci"_s));
            if (!QTest::qWaitFor([records] { return hiddenFromScreen(records); }, kWait))
                problem = u"the records window opened from the tools stays on the screen"_s;
            else
                problem = waitShown(w, u" Vallora - Strumenti"_s, Frame::Maximised, QSize(995, 692));
        }
        // Back with the keyboard before its exit is clicked: a click while
        // the window manager is still handing the focus over may be taken
        // by it.
        if (problem.isEmpty() && !waitForKeyboard(w))
            problem = u"the tools window does not take the keyboard back from the records window"_s;
        clickOn(child(w, u"imgEsci"_s));
    });
    clickOn(child(window(u"frmAvvio"_s), u"imgStrumenti"_s));
    QTRY_VERIFY_WITH_TIMEOUT(visit.finished(), 3 * kWait);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(visit.failure().isEmpty(), qPrintable(visit.failure()));
}

void TestRealDisplay::deadlinesWindow()
{
    // The deadlines section picked with a click lists the deadline of the
    // program directory; a double click on its line opens the employee's
    // deadlines above the tools window, on the screen with its caption and
    // the keyboard, and its Chiudi gives the keyboard back to the tools; so
    // do the kinds of deadline, and the privacy section's register of
    // changes.
    const QString caption = u" Vallora - Strumenti"_s;
    QString problem;
    QString employeeProblem;
    std::unique_ptr<ModalVisit> employee;
    QPointer<QWidget> employeeWindow;
    ModalVisit visit(u"frmStrumenti"_s, [&](QWidget *w) {
        problem = waitShown(w, caption, Frame::Maximised, QSize(995, 692));
        auto *sections = static_cast<QListWidget *>(child(w, u"lstSezioni"_s));
        clickOn(sections->viewport(), sections->visualItemRect(sections->item(4)).center());
        auto *list = static_cast<QTreeView *>(child(w, u"lstScadenze"_s));
        if (problem.isEmpty() && !QTest::qWaitFor([list] { return list->isVisible(); }, kWait))
            problem = u"the deadlines section is not on the screen"_s;
        const QAbstractItemModel *rows = list->model();
        QStringList listed;
        for (int row = 0; row < rows->rowCount(); ++row) {
            QStringList line;
            for (int column = 0; column < 4; ++column)
                line.append(rows->index(row, column).data().toString());
            listed.append(line.join(u" | "_s));
        }
        const QString expected = u"%1 | %2 | Ferretti Giulia | 1"_s.arg(deadlineExpiry(), kDeadlineType);
        if (problem.isEmpty() && listed != QStringList{expected})
            problem =
                u"the deadlines section lists \"%1\", not \"%2\""_s.arg(listed.join(u"\", \""_s), expected);
        if (problem.isEmpty()) {
            employee = std::make_unique<ModalVisit>(u"frmScadenzeDipendente"_s, [&](QWidget *d) {
                employeeWindow = d;
                employeeProblem = waitShown(d, u" Vallora - Scadenze del dipendente"_s, Frame::Fixed);
                if (employeeProblem.isEmpty() && d->size() != QSize(863, 616))
                    employeeProblem = u"the employee's deadlines are %1 × %2, not 863 × 616"_s.arg(d->width())
                                          .arg(d->height());
                if (employeeProblem.isEmpty() && !waitForKeyboard(d))
                    employeeProblem = u"the employee's deadlines do not take the keyboard"_s;
                clickOn(child(d, u"btnChiudi"_s));
            });
            doubleClickOn(list->viewport(), list->visualRect(rows->index(0, 1)).center());
            (void)QTest::qWaitFor([&employee] { return employee->finished(); }, 3 * kWait);
            // Gone from the X server too, not only hidden for the program.
            if (employeeWindow &&
                !QTest::qWaitFor([&] { return !employeeWindow || hiddenFromScreen(employeeWindow); }, kWait))
                problem = u"the employee's deadlines stay on the screen after Chiudi"_s;
        }
        if (problem.isEmpty() && !waitForKeyboard(w))
            problem = u"the tools window does not take the keyboard back from the employee's deadlines"_s;
        // The kinds of deadline, and in the privacy section the register of
        // changes: each on the screen with its caption and the keyboard,
        // gone again with its Chiudi.
        const auto visitSmall = [&](const QString &command, const QString &name, const QString &title,
                                    QSize size) {
            if (!problem.isEmpty())
                return;
            QString inner;
            QPointer<QWidget> shown;
            ModalVisit small(name, [&](QWidget *d) {
                shown = d;
                inner = waitShown(d, title, Frame::Fixed);
                if (inner.isEmpty() && d->size() != size)
                    inner = u"%1 is %2 × %3"_s.arg(name).arg(d->width()).arg(d->height());
                if (inner.isEmpty() && !waitForKeyboard(d))
                    inner = u"%1 does not take the keyboard"_s.arg(name);
                clickOn(child(d, u"btnChiudi"_s));
            });
            clickOn(child(w, command));
            if (!QTest::qWaitFor([&small] { return small.finished(); }, 3 * kWait))
                problem = u"%1 never came on the screen"_s.arg(name);
            else if (!small.failure().isEmpty())
                problem = small.failure();
            else if (!inner.isEmpty())
                problem = inner;
            else if (shown && !QTest::qWaitFor([&] { return !shown || hiddenFromScreen(shown); }, kWait))
                problem = u"%1 stays on the screen after Chiudi"_s.arg(name);
            else if (!waitForKeyboard(w))
                problem = u"the tools window does not take the keyboard back from %1"_s.arg(name);
        };
        visitSmall(u"cmdTipi"_s, u"frmTipiScadenza"_s, u" Vallora - Tipi di scadenza"_s, QSize(620, 520));
        if (problem.isEmpty()) {
            clickOn(sections->viewport(), sections->visualItemRect(sections->item(5)).center());
            auto *people = child(w, u"lstPersone"_s);
            if (!QTest::qWaitFor([people] { return people->isVisible(); }, kWait))
                problem = u"the privacy section is not on the screen"_s;
        }
        visitSmall(u"cmdRegistro"_s, u"frmRegistroModifiche"_s, u" Vallora - Registro delle modifiche"_s,
                   QSize(900, 560));
        if (problem.isEmpty())
            problem = waitShown(w, caption, Frame::Maximised, QSize(995, 692));
        clickOn(child(w, u"imgEsci"_s));
    });
    clickOn(child(window(u"frmAvvio"_s), u"imgStrumenti"_s));
    QTRY_VERIFY_WITH_TIMEOUT(visit.finished(), 6 * kWait);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(visit.failure().isEmpty(), qPrintable(visit.failure()));
    QVERIFY(employee);
    QVERIFY2(employee->finished() && employee->failure().isEmpty(), qPrintable(employee->failure()));
    QVERIFY2(employeeProblem.isEmpty(), qPrintable(employeeProblem));
}

void TestRealDisplay::replace(const QString &from, const QString &command, const QString &to,
                              const QString &caption, QSize size)
{
    QWidget *old = window(from);
    clickOn(child(old, command));
    const QString problem = waitShown(window(to), caption, Frame::Maximised, size);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTRY_VERIFY_WITH_TIMEOUT(hiddenFromScreen(old), kWait);
}

void TestRealDisplay::showFirstRecord(const QString &in)
{
    QWidget *shown = window(in);
    clickOn(child(shown, u"cmdPrimo"_s));
    QTRY_COMPARE(child(shown, u"lblPosizione"_s)->property("text").toString(), u"1"_s);
}

void TestRealDisplay::recordsWindow()
{
    replace(u"frmAvvio"_s, u"imgStaff"_s, u"frmDipendenti"_s, u" Vallora - Archivio Dipendenti"_s,
            QSize(996, 692));
    if (QTest::currentTestFailed())
        return;
    // The first record, for the windows that show it.
    showFirstRecord(u"frmDipendenti"_s);
}

void TestRealDisplay::recordsWindows_data()
{
    addVisitColumns();

    QTest::newRow("codice fiscale") << u"btnCodFisc"_s << u"frmCodFisc"_s << u" Controllo codice fiscale"_s
                                    << u"btnChiudi"_s;
    QTest::newRow("partita IVA") << u"btnPartitaIva"_s << u"frmPartitaIva"_s << u" Controllo partita IVA"_s
                                 << u"btnChiudi"_s;
    QTest::newRow("IBAN") << u"btnIban"_s << u"frmIban"_s << u" Controllo IBAN"_s << u"btnChiudi"_s;
    QTest::newRow("help") << u"cmdGuida"_s << u"frmGuida"_s << u" Guida all'utilizzo del software"_s
                          << u"btnChiudi"_s;
    QTest::newRow("sheet print") << u"cmdStampa"_s << u"frmStampaDipendenti"_s << u" Stampa scheda"_s
                                 << u"btnAnnulla"_s;
    QTest::newRow("search") << u"cmdTrova"_s << u"frmTrovaDipendenti"_s
                            << u" Trova schede dipendenti in archivio"_s << u"btnAnnulla"_s;
    QTest::newRow("work log") << u"btnLavori"_s << u"frmLavori_Svolti"_s << u" Riepilogo lavori svolti"_s
                              << u"btnChiudi"_s;
    QTest::newRow("attachments") << u"cmdFile"_s << u"frmAllegaCartella"_s << u" Allega file"_s
                                 << u"btnAnnulla"_s;
    QTest::newRow("webcam") << u"btnWebcam"_s << u"frmWebCam"_s << u" Cattura foto con webcam"_s
                            << u"btnClose"_s;
}

void TestRealDisplay::recordsWindows()
{
    visitRow(u"frmDipendenti"_s);
}

void TestRealDisplay::recordsOpens_data()
{
    addOpenColumns();
    QTest::newRow("employee e-mail") << u"btnEmail"_s << QString() << QString() << QString()
                                     << u"mailto:giulia.ferretti@example.it"_s;
    QTest::newRow("attachment") << u"cmdFile"_s << u"frmAllegaCartella"_s << u"btnApri01"_s << u"btnAnnulla"_s
                                << m_dir.filePath(u"Documenti_Allegati/"_s + kAttachment);
}

void TestRealDisplay::recordsOpens()
{
    openRow(u"frmDipendenti"_s);
}

void TestRealDisplay::attachmentKeys()
{
    // The keys as the X server delivers them: Ctrl+Shift with a digit comes
    // as the sign above it, and still takes the file away.
    QWidget *records = window(u"frmDipendenti"_s);
    QString problem;
    QString left;
    ModalVisit visit(u"frmAllegaCartella"_s, [&](QWidget *w) {
        problem = waitShown(w, u" Allega file"_s, Frame::Fixed);
        auto *file = qobject_cast<QLineEdit *>(child(w, u"txtFile01"_s));
        X11Display::pressKey(Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
        (void)QTest::qWaitFor([file] { return file->text().isEmpty(); }, kWait);
        left = file->text();
        X11Display::pressKey(Qt::Key_W, Qt::ControlModifier);
    });
    // Without a window manager nothing gives the records window the
    // keyboard back when the window above it closed.
    records->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(records->isActiveWindow(), kWait);
    X11Display::pressKey(Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(visit.finished(), 3 * kWait);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(visit.failure().isEmpty(), qPrintable(visit.failure()));
    QCOMPARE(left, QString());
    // Left with Annulla's key: the record keeps its attachment.
    QCOMPARE(child(records, u"lblFile01"_s)->property("text").toString().trimmed(), kAttachment);
}

void TestRealDisplay::webcamWithoutCamera()
{
    // This machine has no camera: switching it on shows nothing and says
    // nothing, and the window goes on.
    QString problem;
    QString modal;
    bool stayed = false;
    ModalVisit visit(u"frmWebCam"_s, [&](QWidget *w) {
        problem = waitShown(w, u" Cattura foto con webcam"_s, Frame::Fixed);
        clickOn(child(w, u"btnAccendi"_s));
        QTest::qWait(500);
        if (QWidget *active = QApplication::activeModalWidget())
            modal = active->objectName();
        stayed = w->isVisible();
        clickOn(child(w, u"btnClose"_s));
    });
    clickOn(child(window(u"frmDipendenti"_s), u"btnWebcam"_s));
    QTRY_VERIFY_WITH_TIMEOUT(visit.finished(), 3 * kWait);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(visit.failure().isEmpty(), qPrintable(visit.failure()));
    QCOMPARE(modal, u"frmWebCam"_s);
    QVERIFY(stayed);
}

void TestRealDisplay::photoWindows_data()
{
    addVisitColumns();
    QTest::newRow("full-size photo") << u"btnZoomFoto"_s << u"frmZoom"_s
                                     << u" Fai clic sulla foto per chiudere questa finestra"_s
                                     << u"imgFoto"_s;
    QTest::newRow("slideshow") << u"cmdSlideshow"_s << u"frmSlideshow_Dipendenti"_s
                               << u" Slide show foto dipendenti"_s << u"imgFoto"_s;
}

void TestRealDisplay::photoWindows()
{
    // Maximised, closed by a click on the photo.
    QFETCH(QString, opener);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, close);
    QString problem;
    ModalVisit visit(name, [&](QWidget *w) {
        problem = waitShown(w, caption, Frame::Maximised, w->screen()->availableGeometry().size());
        clickOn(child(w, close));
    });
    clickOn(child(window(u"frmDipendenti"_s), opener));
    QTRY_VERIFY_WITH_TIMEOUT(visit.finished(), 3 * kWait);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(visit.failure().isEmpty(), qPrintable(visit.failure()));
}

void TestRealDisplay::sheetPreview()
{
    // The preview window of the sheet opens maximised over the sheet window.
    QString sheetProblem;
    QString previewProblem;
    std::unique_ptr<ModalVisit> preview;
    ModalVisit sheet(u"frmAnteprimaDipendenti"_s, [&](QWidget *w) {
        sheetProblem = waitShown(w, u" Anteprima di stampa"_s, Frame::Fixed);
        preview = std::make_unique<ModalVisit>(u"ReportPreview"_s, [&](QWidget *p) {
            previewProblem = waitShown(p, u"Scheda dipendente"_s, Frame::Maximised, QSize(900, 700));
            clickOn(child(p, u"btnChiudi"_s));
        });
        clickOn(child(w, u"btnStampa"_s));
    });
    clickOn(child(window(u"frmDipendenti"_s), u"cmdAnteprima"_s));
    QTRY_VERIFY_WITH_TIMEOUT(sheet.finished(), 4 * kWait);
    QVERIFY2(sheet.failure().isEmpty(), qPrintable(sheet.failure()));
    QVERIFY2(sheetProblem.isEmpty(), qPrintable(sheetProblem));
    QVERIFY(preview);
    QVERIFY2(preview->finished() && preview->failure().isEmpty(), qPrintable(preview->failure()));
    QVERIFY2(previewProblem.isEmpty(), qPrintable(previewProblem));
    backToOpener(window(u"frmDipendenti"_s));
}

void TestRealDisplay::backToLauncher()
{
    replace(u"frmDipendenti"_s, u"cmdEsci"_s, u"frmAvvio"_s, u" Vallora"_s, QSize(995, 692));
}

void TestRealDisplay::badgeWindow()
{
    replace(u"frmAvvio"_s, u"imgBadges"_s, u"frmTessera"_s, u" Vallora - Stampa Tesserini"_s,
            QSize(995, 692));
    if (QTest::currentTestFailed())
        return;
    showFirstRecord(u"frmTessera"_s);
}

void TestRealDisplay::badgeWindows_data()
{
    addVisitColumns();

    QTest::newRow("company data") << u"titAssociazione"_s << u"frmDatiEnte"_s << u" Dati azienda"_s
                                  << u"btnAnnulla"_s;
    QTest::newRow("import") << u"cmdTrova"_s << u"frmImportaDipendenti"_s << u" Importa dati dipendenti"_s
                            << u"btnAnnulla"_s;
    QTest::newRow("badge preview") << u"cmdAnteprima"_s << u"frmAnteprimaTessera"_s
                                   << u" Anteprima di stampa"_s << u"btnAnnulla"_s;
    QTest::newRow("badge print") << u"cmdStampa"_s << u"frmStampaTessera"_s << u" Stampa tesserino"_s
                                 << u"btnAnnulla"_s;
    QTest::newRow("help") << u"imgGuida"_s << u"frmGuida"_s << u" Guida all'utilizzo del software"_s
                          << u"btnChiudi"_s;
}

void TestRealDisplay::badgeWindows()
{
    visitRow(u"frmTessera"_s);
}

void TestRealDisplay::badgeBackToLauncher()
{
    replace(u"frmTessera"_s, u"imgEsci"_s, u"frmAvvio"_s, u" Vallora"_s, QSize(995, 692));
}

void TestRealDisplay::exitEndsProgram()
{
    QSignalSpy ended(m_windows.get(), &WindowRegistry::programEnded);
    clickOn(child(window(u"frmAvvio"_s), u"imgEsci"_s));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, kWait);
}

int main(int argc, char *argv[])
{
    Startup::beforeApplication();
    ValloraApplication app(argc, argv);
    Startup::prepareApplication(app);
    app.setQuitOnLastWindowClosed(false);
    TestRealDisplay test;
    return QTest::qExec(&test, argc, argv);
}

#include "realdisplay.moc"
