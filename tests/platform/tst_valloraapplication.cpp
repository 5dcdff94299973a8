// The general error report: an exception escaping a handler is shown with
// its own text and the program goes on.
#include "platform/Guarded.h"
#include "platform/ValloraApplication.h"
#include "support/FakePlatform.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Throws on every mouse press, so each click exercises the report path again.
class FailingWidget : public QWidget
{
protected:
    void mousePressEvent(QMouseEvent *) override
    {
        throw std::runtime_error("Archivio illeggibile: record 12");
    }
};

} // namespace

class TestValloraApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exceptionFromEventHandler();
    void exceptionFromSlot();
    void unknownExceptionFromTimer();
    void guardedReportsAndStops();
};

void TestValloraApplication::exceptionFromEventHandler()
{
    FakePlatform fake;
    FailingWidget widget;
    widget.resize(50, 50);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTest::mouseClick(&widget, Qt::LeftButton);
    // The escaped exception becomes exactly one Error message on the fake, carrying the
    // exception's own text unchanged.
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages.at(0).kind, MessageKind::Error);
    QCOMPARE(fake.messages.at(0).text, u"Archivio illeggibile: record 12"_s);

    // The program goes on: the next click is reported again.
    QTest::mouseClick(&widget, Qt::LeftButton);
    QCOMPARE(fake.messages.size(), 2);
}

void TestValloraApplication::exceptionFromSlot()
{
    FakePlatform fake;
    QPushButton button(u"Salva"_s);
    int after = 0;
    // The exception leaves the lambda during the clicked emission caused by the mouse click.
    connect(&button, &QPushButton::clicked, this, [] { throw std::runtime_error("Disco pieno"); });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(fake.messageTexts(), QStringList{u"Disco pieno"_s});
    QCOMPARE(fake.lastMessage().kind, MessageKind::Error);

    // The button is not left pressed down and still works.
    QVERIFY(!button.isDown());
    // Removes the throwing lambda, connected with this as receiver, before checking that the
    // button still emits clicked.
    disconnect(&button, &QPushButton::clicked, this, nullptr);
    connect(&button, &QPushButton::clicked, this, [&after] { ++after; });
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(after, 1);
}

void TestValloraApplication::unknownExceptionFromTimer()
{
    FakePlatform fake;
    bool later = false;
    // Throws an int, which carries no text, so the report falls back to the generic message
    // checked below.
    QTimer::singleShot(0, this, [] { throw 42; });
    // This later timer firing shows the event loop kept running after the throw. QTRY_VERIFY spins
    // the loop until then.
    QTimer::singleShot(10, this, [&later] { later = true; });
    QTRY_VERIFY(later);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages.at(0).kind, MessageKind::Error);
    QCOMPARE(fake.messages.at(0).text,
             u"Si è verificato un errore imprevisto: l'operazione è stata interrotta."_s);
}

void TestValloraApplication::guardedReportsAndStops()
{
    FakePlatform fake;
    bool reached = false;
    // guarded returns false when the callable throws, after reporting its text. The statement
    // after the throw never runs.
    QVERIFY(!guarded([&] {
        throw std::runtime_error("Impossibile scrivere la foto");
        reached = true;
    }));
    QVERIFY(!reached);
    QCOMPARE(fake.messageTexts(), QStringList{u"Impossibile scrivere la foto"_s});

    // A callable that returns normally makes guarded return true and adds no message, so the count
    // stays 1.
    QVERIFY(guarded([&] { reached = true; }));
    QVERIFY(reached);
    QCOMPARE(fake.messages.size(), 1);
}

int main(int argc, char *argv[])
{
    // Events and escaping exceptions pass through the program's own application class rather than
    // the one QTEST_MAIN would create.
    ValloraApplication app(argc, argv);
    TestValloraApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_valloraapplication.moc"
