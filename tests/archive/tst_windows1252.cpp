/*
 * Checks the conversion between Windows-1252 bytes and Unicode. Decoding maps each byte to one
 * character through the code page table. Encoding writes a byte for each character the page holds
 * and falls back to a similar character where one exists, or to '?' otherwise. A byte cap cuts the
 * output only between whole characters.
 */
#include "archive/Windows1252.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestWindows1252 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyByteRoundTrips();
    void textOfEveryLength_data();
    void textOfEveryLength();
    void codePageCharacters_data();
    void codePageCharacters();
    void bestFit_data();
    void bestFit();
    void maxBytesCutsAtCharacters();
};

void TestWindows1252::everyByteRoundTrips()
{
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    // Every byte decodes to exactly one character, including the unassigned ones, so the 256 bytes
    // come back unchanged.
    const QString text = Windows1252::toUnicode(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(Windows1252::fromUnicode(text), all);
}

void TestWindows1252::textOfEveryLength_data()
{
    QTest::addColumn<int>("length");
    for (int length = 0; length <= 40; ++length)
        QTest::addRow("%d bytes", length) << length;
}

void TestWindows1252::textOfEveryLength()
{
    // Plain and accented letters with one of the code page's own characters
    // at each place in turn, and at none: the text is the table's, character
    // by character, whatever the length and the place.
    QFETCH(int, length);
    // own = -1 is the run with no code page character. Every other value puts one at that
    // position, so each length is tried at every place.
    for (int own = -1; own < length; ++own) {
        QByteArray bytes(length, Qt::Uninitialized);
        for (int i = 0; i < length; ++i)
            bytes[i] = char(i % 3 == 0 ? 0xE8 : 'a' + i % 26);
        if (own >= 0)
            bytes[own] = char(0x80 + own % 32);
        QString expected;
        for (const char b : std::as_const(bytes))
            expected.append(QChar(Windows1252::toUnicode(uchar(b))));
        // The whole-buffer conversion must match decoding byte by byte, at every length and
        // position.
        QCOMPARE(Windows1252::toUnicode(bytes), expected);
    }
}

void TestWindows1252::codePageCharacters_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("codePoint");
    QTest::newRow("euro") << 0x80 << 0x20AC;
    QTest::newRow("unassigned 0x81") << 0x81 << 0x81;
    QTest::newRow("low quote") << 0x82 << 0x201A;
    QTest::newRow("unassigned 0x9D") << 0x9D << 0x9D;
    QTest::newRow("left single quote") << 0x91 << 0x2018;
    QTest::newRow("en dash") << 0x96 << 0x2013;
    QTest::newRow("em dash") << 0x97 << 0x2014;
    QTest::newRow("Y diaeresis") << 0x9F << 0x178;
    QTest::newRow("nbsp") << 0xA0 << 0xA0;
    QTest::newRow("e grave") << 0xE8 << 0xE8;
    QTest::newRow("y diaeresis") << 0xFF << 0xFF;
    QTest::newRow("tilde") << 0x7E << 0x7E;
}

void TestWindows1252::codePageCharacters()
{
    QFETCH(int, byte);
    QFETCH(int, codePoint);
    QCOMPARE(int(Windows1252::toUnicode(uchar(byte))), codePoint);
    // toByte is the exact inverse for each row, so the unassigned 0x81 and 0x9D map back to
    // themselves.
    QCOMPARE(Windows1252::toByte(char32_t(codePoint)), byte);
}

void TestWindows1252::bestFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Italian accents are exact") << u"àèéìòù"_s << QByteArray("\xE0\xE8\xE9\xEC\xF2\xF9");
    QTest::newRow("letters with other accents") << u"āčőŁłĐș"_s << QByteArray("acoLlDs");
    // ặ, ệ and ợ decompose to ạ, ẹ and ơ, which the code page lacks as well.
    QTest::newRow("two accents, two steps") << u"Đặng Lệ Hợp"_s << QByteArray("Dang Le Hop");
    QTest::newRow("typographic dashes") << u"‐‑‒―−"_s << QByteArray("-----");
    QTest::newRow("typographic quotes in the code page") << u"‘’“”"_s << QByteArray("\x91\x92\x93\x94");
    // These four have no byte of their own, so they fall back to the plain ASCII apostrophe and
    // double quote.
    QTest::newRow("quotes outside the code page") << u"‛‟′″"_s << QByteArray("'\"'\"");
    QTest::newRow("wide blanks") << u"a\u2003b\u3000c"_s << QByteArray("a b c");
    QTest::newRow("full-width letter") << u"Ａ"_s << QByteArray("A");
    QTest::newRow("mathematical bold letter") << u"\U0001D400"_s << QByteArray("A");
    QTest::newRow("greek") << u"Ω"_s << QByteArray("?");
    // The emoji is a surrogate pair, two QChars, yet yields a single '?'.
    QTest::newRow("emoji is one character") << u"a\U0001F600b"_s << QByteArray("a?b");
    // The fi ligature is not broken into "fi" but treated as one character with no fit.
    QTest::newRow("ligature is not split") << u"\uFB01"_s << QByteArray("?");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u"x"_s << QByteArray("?x");
    // U+0080 has no byte, because byte 0x80 is the euro sign.
    QTest::newRow("C1 control without byte") << QString(QChar(0x80)) << QByteArray("?");
}

void TestWindows1252::bestFit()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Windows1252::fromUnicode(text), bytes);
}

void TestWindows1252::maxBytesCutsAtCharacters()
{
    // With a 4-byte cap, "abc" fills three bytes and the emoji adds one '?'. The cap then stops
    // the output before "de".
    QCOMPARE(Windows1252::fromUnicode(u"abc\U0001F600de"_s, 4), QByteArray("abc?"));
    QCOMPARE(Windows1252::fromUnicode(u"abc"_s, 0), QByteArray());
    QCOMPARE(Windows1252::fromUnicode(u"abc"_s, 10), QByteArray("abc"));
}

QTEST_GUILESS_MAIN(TestWindows1252)
#include "tst_windows1252.moc"
