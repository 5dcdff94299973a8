// Dates as dd/mm/yyyy and decimals with a comma, whatever the system's
// regional settings; the default locale is left as the system has it.
#include "platform/Formats.h"

#include <QLocale>
#include <QtTest>

#include <optional>

using namespace Qt::StringLiterals;

// Lets QTest::addColumn and QFETCH carry std::optional<double>; without it the data table of
// parseDecimal does not compile.
Q_DECLARE_METATYPE(std::optional<double>)

class TestFormats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void shortDate_data();
    void shortDate();
    void decimal_data();
    void decimal();
    void parseDecimal_data();
    void parseDecimal();
    void sameWhateverTheDefaultLocale_data();
    void sameWhateverTheDefaultLocale();
};

// Runs after every row of every test function, undoing the default locale set in
// sameWhateverTheDefaultLocale so no later test sees it.
void TestFormats::cleanup()
{
    QLocale::setDefault(QLocale::system());
}

void TestFormats::shortDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one-digit day and month") << QDate(2026, 3, 5) << u"05/03/2026"_s;
    QTest::newRow("two-digit day and month") << QDate(1999, 12, 31) << u"31/12/1999"_s;
    QTest::newRow("first of the year") << QDate(2026, 1, 1) << u"01/01/2026"_s;
    QTest::newRow("leap day") << QDate(2024, 2, 29) << u"29/02/2024"_s;
    // The year is padded to four digits: 987 gives "0987", just as day 7 and month 6 give "07" and
    // "06".
    QTest::newRow("three-digit year") << QDate(987, 6, 7) << u"07/06/0987"_s;
    QTest::newRow("invalid") << QDate() << QString();
}

void TestFormats::shortDate()
{
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    // QString's == treats a null and an empty string as equal, so the invalid row accepts either
    // from shortDate.
    QCOMPARE(Formats::shortDate(date), expected);
}

void TestFormats::decimal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two decimals") << 12.5 << 2 << u"12,50"_s;
    QTest::newRow("no group separator") << 1234567.891 << 2 << u"1234567,89"_s;
    QTest::newRow("no decimals") << 7.0 << 0 << u"7"_s;
    QTest::newRow("zero") << 0.0 << 1 << u"0,0"_s;
    QTest::newRow("negative") << -3.75 << 2 << u"-3,75"_s;
    // 2.005001 lies above the halfway point, so the row checks rounding up without resting on how
    // 2.005 itself is stored as a double.
    QTest::newRow("rounded") << 2.005001 << 2 << u"2,01"_s;
    // A decimals count below zero is taken as zero: 4.0 with -1 gives "4", with no comma.
    QTest::newRow("negative decimals count as none") << 4.0 << -1 << u"4"_s;
}

void TestFormats::decimal()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(Formats::decimal(value, decimals), expected);
}

void TestFormats::parseDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("expected"); // nullopt: not a number

    // A default-constructed optional is nullopt, the expected value of every rejected row below.
    const std::optional<double> none;
    QTest::newRow("whole") << u"10"_s << std::optional(10.0);
    QTest::newRow("comma") << u"2,5"_s << std::optional(2.5);
    QTest::newRow("negative") << u"-3"_s << std::optional(-3.0);
    QTest::newRow("negative with comma") << u"-0,75"_s << std::optional(-0.75);
    QTest::newRow("plus sign") << u"+4,25"_s << std::optional(4.25);
    QTest::newRow("zero") << u"0"_s << std::optional(0.0);
    QTest::newRow("leading zeros") << u"007"_s << std::optional(7.0);
    QTest::newRow("blanks around") << u"  5,5 "_s << std::optional(5.5);
    QTest::newRow("nothing before the comma") << u",5"_s << std::optional(0.5);
    // Either side of the comma may be empty, but not both: ",5" and "5," parse while "," alone is
    // rejected.
    QTest::newRow("nothing after the comma") << u"5,"_s << std::optional(5.0);
    QTest::newRow("empty") << QString() << none;
    QTest::newRow("blanks") << u"   "_s << none;
    QTest::newRow("point") << u"2.5"_s << none;
    QTest::newRow("thousands and comma") << u"1.234,5"_s << none;
    QTest::newRow("two commas") << u"2,5,1"_s << none;
    QTest::newRow("comma alone") << u","_s << none;
    QTest::newRow("sign alone") << u"-"_s << none;
    QTest::newRow("two signs") << u"--1"_s << none;
    QTest::newRow("blank after the sign") << u"- 1"_s << none;
    QTest::newRow("blank inside") << u"1 000"_s << none;
    QTest::newRow("unit after it") << u"5mm"_s << none;
    QTest::newRow("exponent") << u"1e3"_s << none;
    QTest::newRow("infinity") << u"inf"_s << none;
    QTest::newRow("not a number") << u"nan"_s << none;
    QTest::newRow("letters") << u"dieci"_s << none;
    // Only the ASCII digits count: digits of other scripts are rejected even though Unicode counts
    // them as digits.
    QTest::newRow("arabic-indic digits") << u"\u0663"_s << none;
    QTest::newRow("full-width digits") << u"\uFF15"_s << none;
}

void TestFormats::parseDecimal()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, expected);
    const std::optional<double> parsed = Formats::parseDecimal(text);
    // Presence is compared first; when it differs QCOMPARE returns, so *parsed is dereferenced
    // only when both hold a value.
    QCOMPARE(parsed.has_value(), expected.has_value());
    if (expected)
        QCOMPARE(*parsed, *expected);
}

// Default locales with differing conventions, the C locale among them; the fixed formats must give
// the same text under each.
void TestFormats::sameWhateverTheDefaultLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English, United States") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("Italian, Italy") << QLocale(QLocale::Italian, QLocale::Italy);
    QTest::newRow("German, Switzerland") << QLocale(QLocale::German, QLocale::Switzerland);
    QTest::newRow("Arabic, Egypt") << QLocale(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("C") << QLocale::c();
}

void TestFormats::sameWhateverTheDefaultLocale()
{
    QFETCH(QLocale, locale);
    // setDefault changes what QLocale() gives for the whole process until cleanup restores the
    // system locale.
    QLocale::setDefault(locale);
    QCOMPARE(Formats::shortDate(QDate(2026, 4, 9)), u"09/04/2026"_s);
    QCOMPARE(Formats::decimal(1234.5, 2), u"1234,50"_s);
    QCOMPARE(Formats::parseDecimal(u"12,5"_s), std::optional(12.5));
    // A point is refused even under a default locale whose own decimal separator is a point.
    QVERIFY(!Formats::parseDecimal(u"12.5"_s));
    // The formats leave the default locale alone.
    QCOMPARE(QLocale(), locale);
}

QTEST_MAIN(TestFormats)
#include "tst_formats.moc"
