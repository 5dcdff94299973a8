/*
 * Checks the text rules used on archive fields: trimming control codes and blanks from the ends,
 * blank detection, ASCII-only case changes, and a substring search that folds only ASCII case.
 * Each rule is a table-driven slot comparing a TextRules call with expected strings.
 */
#include "archive/TextRules.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTextRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trimmed_data();
    void trimmed();
    void upperLower_data();
    void upperLower();
    void containsCaseFolded_data();
    void containsCaseFolded();
};

void TestTextRules::trimmed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blanks only") << u"   "_s << QString();
    // Every character up to code 32 counts as trimmable at the ends, so tab, newline, carriage
    // return, 0x01, 0x1F and space all go.
    QTest::newRow("control codes at both ends") << u"\t\n\r\x01 Rossi \x1f\x20"_s << u"Rossi"_s;
    QTest::newRow("inner blanks kept") << u"  Rossi  Mario "_s << u"Rossi  Mario"_s;
    QTest::newRow("no-break space is not trimmed") << u"\u00A0x\u00A0"_s << u"\u00A0x\u00A0"_s;
    QTest::newRow("code 33 is kept") << u"!x!"_s << u"!x!"_s;
    QTest::newRow("NUL trimmed") << QString(QChar(0)) + u"a"_s + QChar(0) << u"a"_s;
}

void TestTextRules::trimmed()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TextRules::trimmed(text), expected);
    // isBlank must agree with trimming: a text is blank exactly when nothing is left after
    // trimming.
    QCOMPARE(TextRules::isBlank(text), expected.isEmpty());
}

void TestTextRules::upperLower_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::newRow("ascii") << u"Rossi mario"_s << u"ROSSI MARIO"_s << u"rossi mario"_s;
    // Only A–Z and a–z change case, so à stays as it is in the upper case form, and È stays in the
    // lower case form.
    QTest::newRow("accented letters unchanged") << u"città È"_s << u"CITTà È"_s << u"città È"_s;
    QTest::newRow("sharp s and y diaeresis unchanged") << u"ßÿ"_s << u"ßÿ"_s << u"ßÿ"_s;
    // '@', '[', '`' and '{' sit just outside the two letter ranges and must not move.
    QTest::newRow("boundaries") << u"@AZ[`az{"_s << u"@AZ[`AZ{"_s << u"@az[`az{"_s;
}

void TestTextRules::upperLower()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QCOMPARE(TextRules::toUpperAscii(text), upper);
    QCOMPARE(TextRules::toLowerAscii(text), lower);
}

void TestTextRules::containsCaseFolded_data()
{
    QTest::addColumn<QString>("haystack");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("found");
    QTest::newRow("other case") << u"Rossi Mario"_s << u"MARIO"_s << true;
    QTest::newRow("middle") << u"Via Roma 12"_s << u"a r"_s << true;
    // An empty needle is found in any non-empty haystack.
    QTest::newRow("empty needle") << u"abc"_s << QString() << true;
    QTest::newRow("empty haystack") << QString() << u"a"_s << false;
    // Folding is ASCII-only, so À and à never match each other.
    QTest::newRow("accent case is exact") << u"CITTÀ"_s << u"città"_s << false;
    QTest::newRow("accent same case") << u"Città"_s << u"CITTà"_s << true;
    QTest::newRow("longer needle") << u"ab"_s << u"abc"_s << false;
}

void TestTextRules::containsCaseFolded()
{
    QFETCH(QString, haystack);
    QFETCH(QString, needle);
    QFETCH(bool, found);
    QCOMPARE(TextRules::containsCaseFolded(haystack, needle), found);
}

QTEST_GUILESS_MAIN(TestTextRules)
#include "tst_textrules.moc"
