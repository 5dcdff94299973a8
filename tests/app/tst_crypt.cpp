/*
 * Checks Crypt's Scramble, Unscramble and canStore against fixed values and round trips. Each
 * character scrambles to two upper-case hexadecimal digits, and equal characters give different
 * digits depending on where they stand. Unscramble returns an empty optional when its input cannot
 * be read. canStore admits only texts that come back unchanged.
 */
#include "app/Crypt.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCrypt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void knownValues_data();
    void knownValues();
    void everyCodeRoundTrips();
    void longestTextRoundTrips();
    void unscrambleInput_data();
    void unscrambleInput();
    void codesAboveByteWrap();
    void canStore_data();
    void canStore();
};

void TestCrypt::knownValues_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("scrambled");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one letter") << u"A"_s << u"5B"_s;
    // Two equal letters give two different pairs, so the scrambling of a character depends on its
    // position and not only on its code.
    QTest::newRow("equal letters differ") << u"AA"_s << u"5B1C"_s;
    // VALLORA is also the password the login tests expect to find scrambled in a fresh store.
    QTest::newRow("delivered password") << u"VALLORA"_s << u"4C2F0840CFB03B"_s;
    QTest::newRow("accented") << u"àé"_s << u"FAEF"_s;
}

void TestCrypt::knownValues()
{
    QFETCH(QString, plain);
    QFETCH(QString, scrambled);
    QCOMPARE(Crypt::Scramble(plain), scrambled);
    QCOMPARE(Crypt::Unscramble(scrambled), std::optional<QString>(plain));
}

void TestCrypt::everyCodeRoundTrips()
{
    // Starts at 1 because NUL is never storable. The doubled code checks that position changes the
    // pair even across the whole byte range, and three characters must give exactly six digits.
    for (char16_t code = 1; code <= 255; ++code) {
        const QString plain = u"x"_s + QChar(code) + QChar(code);
        const QString scrambled = Crypt::Scramble(plain);
        QCOMPARE(scrambled.size(), 6);
        for (const QChar c : scrambled)
            QVERIFY2((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'), qPrintable(scrambled));
        QCOMPARE(Crypt::Unscramble(scrambled), std::optional<QString>(plain));
    }
}

void TestCrypt::longestTextRoundTrips()
{
    QString plain;
    // Codes 1 to 255 make a 255-character text, which is both the longest length canStore admits
    // and every storable code at once.
    for (char16_t code = 1; code <= 255; ++code)
        plain += QChar(code);
    QVERIFY(Crypt::canStore(plain));
    QCOMPARE(Crypt::Unscramble(Crypt::Scramble(plain)), std::optional<QString>(plain));
}

void TestCrypt::unscrambleInput_data()
{
    QTest::addColumn<QString>("scrambled");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("plain");
    // Fifteen digits are read as seven pairs, so the stray trailing digit is dropped rather than
    // refused.
    QTest::newRow("odd length drops the last digit") << u"4C2F0840CFB03B7"_s << true << u"VALLORA"_s;
    QTest::newRow("lower-case digits") << u"4c2f0840cfb03b"_s << true << u"VALLORA"_s;
    // One digit makes zero pairs: the result is an empty text, not a failure.
    QTest::newRow("single digit") << u"4"_s << true << QString();
    QTest::newRow("non-hex first pair") << u"G12F"_s << false << QString();
    QTest::newRow("non-hex last pair") << u"4C2F0840CFB03Z"_s << false << QString();
    QTest::newRow("blank inside") << u"4C 2F"_s << false << QString();
    // A sign is refused even though a number parser might take it.
    QTest::newRow("sign") << u"+C"_s << false << QString();
}

void TestCrypt::unscrambleInput()
{
    QFETCH(QString, scrambled);
    QFETCH(bool, valid);
    QFETCH(QString, plain);
    const auto result = Crypt::Unscramble(scrambled);
    QCOMPARE(result.has_value(), valid);
    if (valid)
        QCOMPARE(*result, plain);
}

void TestCrypt::codesAboveByteWrap()
{
    // Only the low byte of a code is scrambled, so 0x20AC becomes 0xAC and cannot come back as the
    // euro sign.
    const QString euro = u"€"_s; // U+20AC, taken as 0xAC
    QCOMPARE(Crypt::Scramble(euro), Crypt::Scramble(QString(QChar(0xAC))));
    QVERIFY(Crypt::Unscramble(Crypt::Scramble(euro)) != std::optional<QString>(euro));
}

void TestCrypt::canStore_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<bool>("storable");
    QTest::newRow("ordinary") << u"VALLORA"_s << true;
    QTest::newRow("accented latin-1") << u"CAFFè"_s << true;
    // 255 is the length limit, so 255 is kept and 256 is refused.
    QTest::newRow("255 characters") << QString(255, u'A') << true;
    QTest::newRow("256 characters") << QString(256, u'A') << false;
    QTest::newRow("euro sign") << u"EURO€"_s << false;
    // NUL is refused like any code above 255.
    QTest::newRow("NUL") << QString(QChar(0)) << false;
}

void TestCrypt::canStore()
{
    QFETCH(QString, plain);
    QFETCH(bool, storable);
    QCOMPARE(Crypt::canStore(plain), storable);
    if (storable)
        QCOMPARE(Crypt::Unscramble(Crypt::Scramble(plain)), std::optional<QString>(plain));
}

QTEST_GUILESS_MAIN(TestCrypt)
#include "tst_crypt.moc"
