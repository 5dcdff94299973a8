// The four type faces of the windows and printouts, mapped to the faces
// the system ships.
#include "platform/Fonts.h"

#include <QFontInfo>
#include <QtTest>

using namespace Qt::StringLiterals;

// Each test here needs the mapped faces to be present on the machine, since QFontInfo reports the
// face a font actually resolved to, not the one asked for.
class TestFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void byName_data();
    void byName();
    void factories_data();
    void factories();
};

void TestFonts::initTestCase()
{
    // Installing twice in a row must leave the same mapping in place; every row that follows runs
    // after both calls.
    Fonts::install();
    Fonts::install();
}

void TestFonts::byName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::newRow("Verdana") << u"Verdana"_s << u"DejaVu Sans"_s;
    QTest::newRow("Tahoma") << u"Tahoma"_s << u"DejaVu Sans"_s;
    QTest::newRow("Arial") << u"Arial"_s << u"Liberation Sans"_s;
    QTest::newRow("Courier New") << u"Courier New"_s << u"Liberation Mono"_s;
}

// A font asked for by its old name anywhere in the program is drawn with
// the mapped face.
void TestFonts::byName()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    // Three checks of one mapping: the answer of familyFor, the substitution table QFont consults,
    // and the face that a QFont built from the old name resolves to.
    QCOMPARE(Fonts::familyFor(name), family);
    QVERIFY(QFont::substitutes(name).contains(family, Qt::CaseInsensitive));
    QCOMPARE(QFontInfo(QFont(name, 12)).family(), family);
}

void TestFonts::factories_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::newRow("verdana 12 bold") << Fonts::verdana(12, true) << u"DejaVu Sans"_s << true;
    QTest::newRow("tahoma 10") << Fonts::tahoma(10) << u"DejaVu Sans"_s << false;
    QTest::newRow("arial 16 bold") << Fonts::arial(16, true) << u"Liberation Sans"_s << true;
    QTest::newRow("courier new 9") << Fonts::courierNew(9) << u"Liberation Mono"_s << false;
}

void TestFonts::factories()
{
    QFETCH(QFont, font);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    // QFontInfo describes the font as matched, so this catches a factory whose family, weight or
    // size was lost in the match.
    const QFontInfo used(font);
    QCOMPARE(used.family(), family);
    QCOMPARE(used.bold(), bold);
    QCOMPARE(used.pointSize(), font.pointSize());
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
