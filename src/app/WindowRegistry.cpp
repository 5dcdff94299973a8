#include "app/WindowRegistry.h"

#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Password.h"
#include "platform/MaximisedWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

WindowRegistry::WindowRegistry() = default;

WindowRegistry::~WindowRegistry()
{
    // The last created goes first: later windows may refer to earlier ones.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        delete it->window.data();
}

void WindowRegistry::append(std::function<QWidget *()> make, std::function<QDialog *(QWidget *)> create,
                            const std::type_info *type)
{
    m_entries.append(Entry{nullptr, std::move(make), std::move(create), type});
    if (!m_putOff)
        createWindows();
}

void WindowRegistry::createEntry(Entry &entry)
{
    if (entry.window || !entry.make)
        return;
    entry.window = entry.make();
    entry.make = nullptr;
}

void WindowRegistry::createWindows()
{
    // A window that asks for another while it is being created gets what
    // exists so far, as it would with every window created at once.
    if (m_creating)
        return;
    m_creating = true;
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        createEntry(m_entries[i]);
    m_creating = false;
}

QWidget *WindowRegistry::window(const QString &objectName)
{
    createWindows();
    for (const Entry &entry : m_entries) {
        if (entry.window && !entry.create && entry.window->objectName() == objectName)
            return entry.window;
    }
    return nullptr;
}

QStringList WindowRegistry::windowNames()
{
    createWindows();
    QStringList names;
    for (const Entry &entry : m_entries)
        names.append(entry.window ? entry.window->objectName() : QString());
    return names;
}

bool WindowRegistry::isPersistent(const QString &objectName)
{
    return window(objectName) != nullptr;
}

QDialog *WindowRegistry::createPerUse(const std::type_info *type, const QString &objectName, QWidget *opener)
{
    createWindows();
    const auto it = std::find_if(m_entries.cbegin(), m_entries.cend(), [&](const Entry &entry) {
        if (!entry.create)
            return false;
        if (type)
            return entry.type && *entry.type == *type;
        return entry.window && entry.window->objectName() == objectName;
    });
    return it == m_entries.cend() ? nullptr : it->create(opener);
}

int WindowRegistry::runModal(QDialog *window)
{
    QPointer<QDialog> guard = window;
    const int result = Platform::instance().execModal(window);
    delete guard.data(); // gone already if the opener went while it ran
    return result;
}

bool WindowRegistry::openRegistered(const QString &objectName, QWidget *opener)
{
    QDialog *created = createPerUse(nullptr, objectName, opener);
    if (!created)
        return false;
    runModal(created);
    return true;
}

void WindowRegistry::start()
{
    if (m_entries.isEmpty())
        return;
    Entry &main = m_entries.first();
    {
        const QScopedValueRollback creating(m_creating, true);
        createEntry(main);
    }
    if (!main.window)
        return;
    main.window->show();
    // The other windows come once the main window has been drawn; whatever
    // asks for one of them earlier creates them all there and then.
    if (QWindow *handle = main.window->windowHandle(); handle && m_putOff) {
        handle->installEventFilter(this);
        QTimer::singleShot(1000, this, &WindowRegistry::finishStart);
    } else {
        finishStart();
    }
}

void WindowRegistry::finishStart()
{
    if (m_startFinished)
        return;
    m_startFinished = true;
    Q_EMIT mainWindowDrawn();
    createWindows();
}

bool WindowRegistry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, &WindowRegistry::finishStart);
    }
    return QObject::eventFilter(watched, event);
}

void WindowRegistry::replace(QWidget *from, QWidget *to)
{
    if (!to)
        return;
    // A full-screen window opens maximised again each time, whatever the
    // user made of it the last time.
    if (qobject_cast<MaximisedWindow *>(to))
        to->showMaximized();
    else
        to->show();
    if (from)
        from->hide();
}

void WindowRegistry::loginAccepted()
{
    replace(window<frmPassword>(), window<frmAvvio>());
}

void WindowRegistry::openChangePassword()
{
    replace(window<frmPassword>(), window<frmCambiaPassword>());
}

void WindowRegistry::changePasswordClosed()
{
    if (auto *login = window<frmPassword>())
        login->returnToLogin();
}

// The records and badge windows join the program in later steps; until then
// their pictures on the launcher have nothing to open.
void WindowRegistry::openEmployeeArchive()
{
    replace(window<frmAvvio>(), window(u"frmDipendenti"_s));
}

void WindowRegistry::openBadges()
{
    replace(window<frmAvvio>(), window(u"frmTessera"_s));
}

void WindowRegistry::openEmployeeArchiveAbove()
{
    QWidget *records = window(u"frmDipendenti"_s);
    if (!records)
        return;
    // Modal itself, it takes the keys and clicks from the modal window below.
    records->setWindowModality(Qt::ApplicationModal);
    replace(nullptr, records);
    // Over the window below even where nothing stacks a newly shown window
    // on top (no window manager), and with the keyboard.
    records->raise();
    records->activateWindow();
}

void WindowRegistry::returnToLauncher(QWidget *from)
{
    const bool above = from && from->windowModality() == Qt::ApplicationModal;
    replace(from, window<frmAvvio>());
    // Opened above another window, it was modal for that visit only.
    if (from && !from->isVisible())
        from->setWindowModality(Qt::NonModal);
    // Back to the window it was opened above, raised and with the keyboard:
    // a window manager may give the focus to no window, or to the launcher
    // that the window above keeps from taking it.
    if (above) {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modal->raise();
            modal->activateWindow();
        }
    }
}

void WindowRegistry::endProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    Q_EMIT programEnded();
    if (m_quitsApplication)
        QCoreApplication::quit();
}
