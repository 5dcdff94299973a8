/*
 * Checks RecordDate::read against a table of texts. A day is read only from day/month/year
 * separated by slashes, with one or two ASCII digits for day and month and four for the year,
 * outer blanks trimmed and the calendar's rules kept; any other text gives no day. A second test
 * checks that days that were read order as the calendar does.
 */
#include "archive/RecordDate.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestRecordDate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_data();
    void read();
    void ordered();
};

void TestRecordDate::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("dd/mm/yyyy") << u"31/12/1999"_s << QDate(1999, 12, 31);
    QTest::newRow("d/m/yyyy, blanks around") << u" 1/2/2003 "_s << QDate(2003, 2, 1);
    QTest::newRow("d/mm/yyyy") << u"5/11/2026"_s << QDate(2026, 11, 5);
    QTest::newRow("dd/m/yyyy") << u"05/1/2026"_s << QDate(2026, 1, 5);
    // The leap rows follow the Gregorian rule: 2024 and 2000 have a 29 February, 2023 has none,
    // and 2100, divisible by 100 but not by 400, has none either.
    QTest::newRow("29 February of a leap year") << u"29/02/2024"_s << QDate(2024, 2, 29);
    QTest::newRow("29 February otherwise") << u"29/02/2023"_s << QDate();
    QTest::newRow("29 February 2000 and 2100") << u"29/02/2000"_s << QDate(2000, 2, 29);
    QTest::newRow("no 29 February in 2100") << u"29/02/2100"_s << QDate();
    QTest::newRow("31 April") << u"31/04/2026"_s << QDate();
    QTest::newRow("day 32") << u"32/01/2026"_s << QDate();
    QTest::newRow("day 0") << u"00/01/2026"_s << QDate();
    QTest::newRow("month 13") << u"01/13/2020"_s << QDate();
    QTest::newRow("month 0") << u"01/00/2020"_s << QDate();
    QTest::newRow("year 0") << u"01/01/0000"_s << QDate();
    QTest::newRow("two-digit year") << u"01/01/20"_s << QDate();
    QTest::newRow("five-digit year") << u"01/01/20200"_s << QDate();
    QTest::newRow("three-digit day") << u"001/01/2020"_s << QDate();
    QTest::newRow("dashes") << u"01-01-2020"_s << QDate();
    QTest::newRow("dots") << u"05.11.2026"_s << QDate();
    QTest::newRow("year first") << u"2026/03/20"_s << QDate();
    QTest::newRow("letters") << u"primo/01/2020"_s << QDate();
    QTest::newRow("the design text") << u"GG/MM/AAAA"_s << QDate();
    QTest::newRow("three parts and more") << u"01/01/2020/1"_s << QDate();
    // The last rows show that a sign, digits of another script, an empty part and blanks inside
    // the text each give no day.
    QTest::newRow("sign") << u"+1/01/2020"_s << QDate();
    QTest::newRow("Arabic-Indic digits") << u"\u0660\u0665/11/2026"_s << QDate();
    QTest::newRow("empty day") << u"/01/2020"_s << QDate();
    QTest::newRow("blanks inside") << u"1 /2/2003"_s << QDate();
    QTest::newRow("blank") << u"   "_s << QDate();
    QTest::newRow("empty") << u""_s << QDate();
}

void TestRecordDate::read()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const std::optional<RecordDate::Day> read = RecordDate::read(text);
    // An absent result is compared as an invalid QDate, so every rejected row expects QDate().
    QCOMPARE(read ? read->date() : QDate(), date);
}

void TestRecordDate::ordered()
{
    // Days compare as the calendar orders them, year before month before day.
    const auto day = [](const char16_t *text) { return *RecordDate::read(QStringView(text)); };
    QVERIFY(day(u"31/12/2025") < day(u"1/1/2026"));
    QVERIFY(day(u"30/1/2026") < day(u"1/2/2026"));
    QVERIFY(day(u"1/2/2026") < day(u"2/2/2026"));
    // Leading zeros make no difference: 01/02/2026 and 1/2/2026 are the same day.
    QVERIFY(day(u"01/02/2026") == day(u"1/2/2026"));
}

QTEST_GUILESS_MAIN(TestRecordDate)
#include "tst_recorddate.moc"
