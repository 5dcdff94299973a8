// A running program for one test: a temporary program directory with the
// password store, the scripted platform, and every window created and the
// login window shown. Ending the program only records that it ended.
#pragma once

#include "app/Crypt.h"
#include "app/Startup.h"
#include "app/WindowRegistry.h"
#include "platform/Fonts.h"
#include "resources/Resources.h"
#include "support/FakePlatform.h"
#include "support/FileSizeLimit.h"
#include "support/NamedControl.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <sys/resource.h>

#include <csignal>

class ShellFixture
{
public:
    explicit ShellFixture(const QString &storedPassword = QStringLiteral("VALLORA"))
    {
        Resources::init();
        Fonts::install();
        windows.setQuitsApplication(false);
        if (!storedPassword.isNull())
            writeStore(Crypt::Scramble(storedPassword));
        Startup::registerWindows(windows);
        windows.start();
    }

    static QByteArray storeContent(const QString &scrambled)
    {
        return "[Accesso]\r\nValore=" + scrambled.toLatin1() + "\r\n";
    }
    void writeStore(const QString &scrambled) const
    {
        dir.writeFile(QStringLiteral("unins000.dll"), storeContent(scrambled));
    }
    QByteArray store() const { return dir.readFile(QStringLiteral("unins000.dll")); }

    QWidget *window(const QString &name) { return windows.window(name); }

    template <class T = QWidget> T *control(const QString &window, const QString &name)
    {
        return namedControl<T>(windows.window(window), name);
    }

    TempProgramDir dir;
    FakePlatform platform;
    WindowRegistry windows;
};

// Types a text into a field key by key; letters outside ASCII go as key
// events carrying the character, which QTest::keyClicks cannot send.
inline void typeText(QWidget *field, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(field, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
