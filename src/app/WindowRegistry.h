// The program's windows and the moves between them. Every window is created
// once at start-up, in a fixed order; the persistent ones (login, password
// change, launcher, employee records, badges) are then shown and hidden for
// the whole run, while the others are opened afresh at each use, owned by
// the window that opens them, and deleted when they close.
#pragma once

#include "platform/Platform.h"

#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <typeinfo>
#include <utility>

class WindowRegistry : public QObject
{
    Q_OBJECT

public:
    WindowRegistry();
    ~WindowRegistry() override;

    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;

    // Register a window, in creation order, and create it, running its
    // creation step. A persistent window is built with nothing (W());
    // wire(window), when given, then connects its signals to the moves
    // below or gives it the openers of its per-use windows. A per-use
    // window is built with its owner (W(QWidget *)); its start-up instance,
    // which has none, is never shown.
    template <class W> void addPersistent();
    template <class W, class Wire> void addPersistent(Wire wire);
    template <class W> void addPerUse();

    // With creation put off, the windows registered are created only when
    // start() has shown the main window (the first registered) and it has
    // been drawn, or at once when anything asks for one of them. The order
    // of creation stays the same; the login appears sooner.
    void setCreationPutOff(bool putOff) { m_putOff = putOff; }
    // Creates every window registered and not yet created.
    void createWindows();

    // The persistent window of that class, or nullptr when none is
    // registered.
    template <class W> W *window();
    QWidget *window(const QString &objectName);
    // The first window registered, the program's main window, without
    // creating the others.
    QWidget *mainWindow() const { return m_entries.isEmpty() ? nullptr : m_entries.first().window.data(); }
    // Object names of the windows, in creation order.
    QStringList windowNames();
    bool isPersistent(const QString &objectName);

    // Opens a fresh instance of the per-use window W registered with
    // addPerUse, owned by the opener: prepare(window) fills the controls it
    // expects, then it runs modally through the platform seam and is
    // deleted when it closes. Returns the window's result, or -1 when W is
    // not registered.
    template <class W, class Prepare> int open(QWidget *opener, Prepare &&prepare);
    template <class W> int open(QWidget *opener)
    {
        return open<W>(opener, [](W &) {});
    }
    // The same, as it is, for the per-use window registered under that
    // name; false when there is none. Whoever fills a window opens it by
    // its type.
    bool openRegistered(const QString &objectName, QWidget *opener);

    // Moves between the persistent windows.
    void start();                // the main window (login), alone
    void loginAccepted();        // launcher shown, login hidden for good
    void openChangePassword();   // password change shown, login hidden
    void changePasswordClosed(); // login shown again, empty and focused
    void openEmployeeArchive();  // records window in place of the launcher
    void openBadges();           // badge window in place of the launcher
    // Records window over the launcher and the window open on it (the
    // tools), which wait until it is left.
    void openEmployeeArchiveAbove();
    // The records and badge windows call this when they close.
    void returnToLauncher(QWidget *from);

    // Ends the program: emits programEnded, then leaves the event loop
    // unless quitting was switched off (tests watch the signal instead).
    void endProgram();
    void setQuitsApplication(bool quits) { m_quitsApplication = quits; }
    bool programHasEnded() const { return m_ended; }

Q_SIGNALS:
    // The main window shown by start() has been drawn (or, with creation
    // not put off, shown): what can wait until then may run now.
    void mainWindowDrawn();
    void programEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        QPointer<QWidget> window;
        std::function<QWidget *()> make;            // the start-up instance, until it exists
        std::function<QDialog *(QWidget *)> create; // per-use windows only
        const std::type_info *type = nullptr;       // per-use windows only
    };

    void append(std::function<QWidget *()> make, std::function<QDialog *(QWidget *)> create,
                const std::type_info *type = nullptr);
    // A fresh per-use window of that type or name, owned by the opener.
    QDialog *createPerUse(const std::type_info *type, const QString &objectName, QWidget *opener);
    static int runModal(QDialog *window);
    void createEntry(Entry &entry);
    // Once the main window is on screen: the rest of the start-up.
    void finishStart();
    // Shows a persistent window in place of another.
    void replace(QWidget *from, QWidget *to);

    QList<Entry> m_entries;
    bool m_putOff = false;
    bool m_creating = false;
    bool m_startFinished = false;
    bool m_quitsApplication = true;
    bool m_ended = false;
};

template <class W> void WindowRegistry::addPersistent()
{
    addPersistent<W>([](W &) {});
}

template <class W, class Wire> void WindowRegistry::addPersistent(Wire wire)
{
    append(
        [wire]() -> QWidget * {
            auto *window = new W();
            wire(*window);
            return window;
        },
        {});
}

template <class W> void WindowRegistry::addPerUse()
{
    static_assert(std::is_base_of_v<QDialog, W>, "a per-use window is a dialog built with its owner");
    append([]() -> QWidget * { return new W(nullptr); },
           [](QWidget *opener) -> QDialog * { return new W(opener); }, &typeid(W));
}

template <class W, class Prepare> int WindowRegistry::open(QWidget *opener, Prepare &&prepare)
{
    QDialog *created = createPerUse(&typeid(W), {}, opener);
    if (!created)
        return -1;
    std::forward<Prepare>(prepare)(*static_cast<W *>(created));
    return runModal(created);
}

template <class W> W *WindowRegistry::window()
{
    createWindows();
    for (const Entry &entry : m_entries) {
        if (auto *w = qobject_cast<W *>(entry.window.data()); w && !entry.create)
            return w;
    }
    return nullptr;
}
