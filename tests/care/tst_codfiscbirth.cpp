// The birth data read from a codice fiscale: dates, women's days, codes made
// unique by letters, and codes whose positions cannot hold a birth.
#include "care/CodFiscBirth.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCodFiscBirth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void yearFits_data();
    void yearFits();
};

void TestCodFiscBirth::reads_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("female");
    QTest::addColumn<QString>("place");

    QTest::newRow("man, January") << u"RSSMRA80A01H501U"_s << 80 << 1 << 1 << false << u"H501"_s;
    QTest::newRow("woman, day 41 is the 1st") << u"BNCLRA85M41F205C"_s << 85 << 8 << 1 << true << u"F205"_s;
    QTest::newRow("woman, day 71 is the 31st")
        << u"VRDNNA90T71L219R"_s << 90 << 12 << 31 << true << u"L219"_s;
    QTest::newRow("woman, 29 February") << u"BNCLRA99B69F205N"_s << 99 << 2 << 29 << true << u"F205"_s;
    QTest::newRow("year 00") << u"BNCLRA00B29F205G"_s << 0 << 2 << 29 << false << u"F205"_s;
    QTest::newRow("October") << u"VRDGPP05R10B293S"_s << 5 << 10 << 10 << false << u"B293"_s;
    QTest::newRow("March, woman") << u"FRRGLI70C50D704J"_s << 70 << 3 << 10 << true << u"D704"_s;
    // Made unique: digits replaced from the right by L M N P Q R S T U V.
    QTest::newRow("last digit replaced") << u"RSSMRA80A01H50MM"_s << 80 << 1 << 1 << false << u"H501"_s;
    QTest::newRow("two digits replaced") << u"RSSMRA80A01H5LMX"_s << 80 << 1 << 1 << false << u"H501"_s;
    QTest::newRow("every digit replaced") << u"RSSMRAULALMHRLMD"_s << 80 << 1 << 1 << false << u"H501"_s;
    QTest::newRow("foreign country") << u"RSSMRA80A01Z404R"_s << 80 << 1 << 1 << false << u"Z404"_s;
    // As the records window hands it over: trimmed and upper-cased.
    QTest::newRow("lower case amid blanks") << u" rssmraulalmhrlmd\t"_s << 80 << 1 << 1 << false << u"H501"_s;

    // Every letter of both tables, each in its place: the twelve months
    // and the ten letters standing for a digit. (The check character is
    // not read here.)
    const QString months = u"ABCDEHLMPRST"_s;
    for (int m = 0; m < months.size(); ++m)
        QTest::addRow("month letter %c", char(months[m].unicode()))
            << u"RSSMRA80"_s + months[m] + u"01H501X"_s << 80 << m + 1 << 1 << false << u"H501"_s;
    const QString digits = u"LMNPQRSTUV"_s;
    for (int d = 0; d < digits.size(); ++d)
        QTest::addRow("digit letter %c", char(digits[d].unicode()))
            << u"RSSMRA80A01H50%1X"_s.arg(digits[d]) << 80 << 1 << 1 << false << u"H50%1"_s.arg(d);
}

void TestCodFiscBirth::reads()
{
    QFETCH(QString, code);
    const std::optional<CodFiscBirth> birth = readCodFiscBirth(code);
    QVERIFY(birth);
    QTEST(birth->year, "year");
    QTEST(birth->month, "month");
    QTEST(birth->day, "day");
    QTEST(birth->female, "female");
    QTEST(birth->place, "place");
}

void TestCodFiscBirth::refuses_data()
{
    QTest::addColumn<QString>("code");
    // Each has the right check character: only its positions are wrong.
    QTest::newRow("month letter F") << u"RSSMRA80F01H501G"_s;
    QTest::newRow("day 32") << u"RSSMRA80A32H501C"_s;
    QTest::newRow("day 72") << u"RSSMRA80A72H501G"_s;
    QTest::newRow("day 00") << u"RSSMRA80A00H501V"_s;
    QTest::newRow("31 April") << u"RSSMRA80D31H501D"_s;
    QTest::newRow("30 February") << u"RSSMRA80B30H501X"_s;
    QTest::newRow("A in a digit's place") << u"RSSMRA8AA01H501U"_s;
    QTest::newRow("A in the place's digits") << u"RSSMRA80A01H5A1U"_s;
    QTest::newRow("digit for the place's letter") << u"RSSMRA80A011501O"_s;
    QTest::newRow("digit in the name") << u"R5SMRA80A01H501H"_s;
    QTest::newRow("15 characters") << u"RSSMRA80A01H501"_s;
    QTest::newRow("empty") << QString();
}

void TestCodFiscBirth::refuses()
{
    QFETCH(QString, code);
    QVERIFY(!readCodFiscBirth(code));
}

void TestCodFiscBirth::yearFits_data()
{
    QTest::addColumn<int>("codeYear");
    QTest::addColumn<int>("fullYear");
    QTest::addColumn<bool>("fits");
    QTest::newRow("1980") << 80 << 1980 << true;
    QTest::newRow("2080") << 80 << 2080 << true;
    QTest::newRow("1981") << 80 << 1981 << false;
    QTest::newRow("1880") << 80 << 1880 << false;
    QTest::newRow("2000") << 0 << 2000 << true;
    QTest::newRow("1900") << 0 << 1900 << true;
    QTest::newRow("2100") << 0 << 2100 << false;
    QTest::newRow("1999") << 99 << 1999 << true;
    QTest::newRow("2099") << 99 << 2099 << true;
    QTest::newRow("1899") << 99 << 1899 << false;
}

void TestCodFiscBirth::yearFits()
{
    QFETCH(int, codeYear);
    QFETCH(int, fullYear);
    QTEST(birthYearFits(codeYear, fullYear), "fits");
}

QTEST_GUILESS_MAIN(TestCodFiscBirth)
#include "tst_codfiscbirth.moc"
