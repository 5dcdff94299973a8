// The quick find of the search window and the work log: the line a text
// leads to from the selection, and the same text found again.
#include "platform/QuickFind.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks QuickFind::step. It takes the lines, the selected index (-1 for none), the last text
// searched and the typed text. It returns whether it applies, the new selection and the text to
// remember.
class TestQuickFind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nextLine_data();
    void nextLine();
    void steps();
    void emptyList();
};

void TestQuickFind::nextLine_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("remembered");
    // Over: 0 Bianchi Luca, 1 De Rossi Anna, 2 Neri Paolo, 3 Rossi Mario.
    QTest::newRow("new text starts at the top") << 3 << u"rossi"_s << u"BIANCHI"_s << 0 << u"bianchi"_s;
    QTest::newRow("new text tests the first line") << -1 << QString() << u"bianchi"_s << 0 << u"bianchi"_s;
    QTest::newRow("same text goes on from the selection") << 1 << u"rossi"_s << u"Rossi"_s << 3 << u"rossi"_s;
    QTest::newRow("same text wraps to the top") << 3 << u"rossi"_s << u"rossi"_s << 1 << u"rossi"_s;
    QTest::newRow("single match found again") << 2 << u"neri"_s << u"neri"_s << 2 << u"neri"_s;
    // The remembered text still becomes the new one even though no line matches.
    QTest::newRow("no match keeps the selection") << 2 << u"rossi"_s << u"verdi"_s << 2 << u"verdi"_s;
    QTest::newRow("no selection becomes the first") << -1 << QString() << u"verdi"_s << 0 << u"verdi"_s;
    QTest::newRow("empty text finds nothing") << 2 << u"rossi"_s << QString() << 2 << QString();
    QTest::newRow("blank is part of the text") << 0 << QString() << u" rossi"_s << 1 << u" rossi"_s;
    // Only the unaccented letters are lowered in the remembered text. "RÒSSI" matches no line, so
    // the selection stays at 0.
    QTest::newRow("accented letter not folded") << 0 << QString() << u"DE RÒSSI"_s << 0 << u"de rÒssi"_s;
}

void TestQuickFind::nextLine()
{
    QFETCH(int, selected);
    QFETCH(QString, last);
    QFETCH(QString, typed);
    QFETCH(int, expected);
    QFETCH(QString, remembered);
    const QStringList lines{u"Bianchi Luca"_s, u"De Rossi Anna"_s, u"Neri Paolo"_s, u"Rossi Mario"_s};
    const QuickFind::Step step = QuickFind::step(lines, selected, last, typed);
    QVERIFY(step.applicable);
    QCOMPARE(step.selected, expected);
    QCOMPARE(step.lastText, remembered);
}

void TestQuickFind::steps()
{
    // Three clicks over two matching lines: first, second, first again.
    const QStringList lines{u"Bianchi Luca"_s, u"De Rossi Anna"_s, u"Neri Paolo"_s, u"Rossi Mario"_s};
    QList<int> visited;
    int selected = -1;
    QString last;
    // Each pass feeds back the returned selection and remembered text, as a window would between
    // clicks. The first pass finds 1, the second goes on to 3 and the third wraps to 1.
    for (int click = 0; click < 3; ++click) {
        const QuickFind::Step step = QuickFind::step(lines, selected, last, u"rossi");
        selected = step.selected;
        last = step.lastText;
        visited.append(selected);
    }
    QCOMPARE(visited, (QList<int>{1, 3, 1}));
}

void TestQuickFind::emptyList()
{
    // With no lines the step does not apply and reports no selection.
    const QuickFind::Step step = QuickFind::step({}, -1, {}, u"rossi");
    QVERIFY(!step.applicable);
    QCOMPARE(step.selected, -1);
}

QTEST_APPLESS_MAIN(TestQuickFind)
#include "tst_quickfind.moc"
