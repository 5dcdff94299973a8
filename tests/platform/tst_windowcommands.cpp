// The one way a window adds a command: a picture, a button or a group of
// labels acting as one, each with its hint and key, and every click, key and
// screen-reader press run guarded, so a failure reaches the general error
// report with its own text and goes no further.
#include "platform/CommandKeys.h"
#include "platform/HintLine.h"
#include "platform/KeyTexts.h"
#include "platform/PictureButton.h"
#include "support/FakePlatform.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QtTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Made at the first use: a key needs the application the program runs in.
std::span<const CommandKeys::Key> commandKeys()
{
    static const CommandKeys::Key keys[] = {
        {u"cmdSalva", CommandKeys::save()},
        {u"btnChiudi", CommandKeys::close()},
        {u"titAssociazione", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)},
    };
    return keys;
}

// A window with one command of each kind, each of which fails.
struct Window
{
    Window()
    {
        window.resize(400, 200);
        hints.setLabel(new QLabel(&window));
        const auto fail = [this] {
            ++runs;
            throw std::runtime_error("Impossibile salvare la scheda.");
        };
        picture = CommandKeys::addPicture(&window, &hints, u"cmdSalva"_s, QPixmap(30, 30),
                                          QRect(0, 0, 30, 30), u"Salva la scheda in archivio"_s,
                                          CommandKeys::keyOf(commandKeys(), u"cmdSalva"), fail);
        button = new QPushButton(u"Chiudi"_s, &window);
        button->setObjectName(u"btnChiudi"_s);
        CommandKeys::addButton(button, &hints, u"Chiudi"_s, u"Chiude la finestra"_s,
                               CommandKeys::keyOf(commandKeys(), u"btnChiudi"), fail);
        for (int i = 0; i < 2; ++i) {
            labels[i] = new QLabel(&window);
            labels[i]->setGeometry(0, 60 + 30 * i, 100, 20);
        }
        labels[0]->setObjectName(u"titAssociazione"_s);
        const CommandKeys::Area areas[] = {{labels[0], u"Il nome dell'ente"_s}, {labels[1], u"Le note"_s}};
        CommandKeys::addArea(&hints, areas, CommandKeys::keyOf(commandKeys(), u"titAssociazione"), fail);
        CommandKeys::check(&window, commandKeys());
        window.show();
        window.activateWindow();
    }

    FakePlatform platform;
    QWidget window;
    HintLine hints;
    PictureButton *picture = nullptr;
    QPushButton *button = nullptr;
    QLabel *labels[2] = {};
    int runs = 0;
};

} // namespace

class TestWindowCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failureIsReportedOnce_data();
    void failureIsReportedOnce();
    void labelsShareOneKey();
};

void TestWindowCommands::failureIsReportedOnce_data()
{
    QTest::addColumn<QString>("how");
    for (const char *how : {"picture click", "picture key", "button click", "button key", "first label click",
                            "second label click", "labels key"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

void TestWindowCommands::failureIsReportedOnce()
{
    QFETCH(QString, how);
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    if (how == u"picture click"_s)
        QTest::mouseClick(w.picture, Qt::LeftButton);
    else if (how == u"picture key"_s)
        QTest::keySequence(&w.window, CommandKeys::save());
    else if (how == u"button click"_s)
        QTest::mouseClick(w.button, Qt::LeftButton);
    else if (how == u"button key"_s)
        QTest::keySequence(&w.window, CommandKeys::close());
    else if (how == u"first label click"_s)
        QTest::mouseClick(w.labels[0], Qt::LeftButton);
    else if (how == u"second label click"_s)
        QTest::mouseClick(w.labels[1], Qt::LeftButton);
    else
        QTest::keySequence(&w.window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    QTRY_COMPARE(w.runs, 1);
    QCOMPARE(w.platform.messages.size(), 1);
    QCOMPARE(w.platform.messages.first().kind, MessageKind::Error);
    QCOMPARE(w.platform.messages.first().text, u"Impossibile salvare la scheda."_s);
}

void TestWindowCommands::labelsShareOneKey()
{
    Window w;
    const QKeySequence key(Qt::CTRL | Qt::SHIFT | Qt::Key_D);
    QCOMPARE(w.labels[0]->toolTip(), KeyTexts::withKey(u"Il nome dell'ente"_s, key));
    QCOMPARE(w.labels[1]->toolTip(), KeyTexts::withKey(u"Le note"_s, key));
    // One shortcut for the two labels (the picture has its own).
    int onLabels = 0;
    for (QShortcut *shortcut : w.window.findChildren<QShortcut *>())
        onLabels += shortcut->parent() == w.labels[0] || shortcut->parent() == w.labels[1] ? 1 : 0;
    QCOMPARE(onLabels, 1);
    QCOMPARE(w.picture->toolTip(), KeyTexts::withKey(u"Salva la scheda in archivio"_s, CommandKeys::save()));
    QCOMPARE(w.picture->accessibleName(), u"Salva la scheda in archivio"_s);
    QCOMPARE(w.button->shortcut(), CommandKeys::close());
}

QTEST_MAIN(TestWindowCommands)
#include "tst_windowcommands.moc"
