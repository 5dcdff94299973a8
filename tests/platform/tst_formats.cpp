// Dates as dd/mm/yyyy and decimals with a comma, whatever the system's
// regional settings.
#include "platform/Formats.h"

#include <QDoubleSpinBox>
#include <QLocale>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestFormats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shortDate_data();
    void shortDate();
    void decimal_data();
    void decimal();
    void applyGivesQtCommaDecimals();
};

void TestFormats::shortDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one-digit day and month") << QDate(2026, 3, 5) << u"05/03/2026"_s;
    QTest::newRow("two-digit day and month") << QDate(1999, 12, 31) << u"31/12/1999"_s;
    QTest::newRow("first of the year") << QDate(2026, 1, 1) << u"01/01/2026"_s;
    QTest::newRow("leap day") << QDate(2024, 2, 29) << u"29/02/2024"_s;
    QTest::newRow("three-digit year") << QDate(987, 6, 7) << u"07/06/0987"_s;
    QTest::newRow("invalid") << QDate() << QString();
}

void TestFormats::shortDate()
{
    QFETCH(QDate, date);
    QFETCH(QString, expected);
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
    QTest::newRow("rounded") << 2.005001 << 2 << u"2,01"_s;
    QTest::newRow("negative decimals count as none") << 4.0 << -1 << u"4"_s;
}

void TestFormats::decimal()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(Formats::decimal(value, decimals), expected);
}

void TestFormats::applyGivesQtCommaDecimals()
{
    Formats::apply();
    Formats::apply();
    QCOMPARE(QLocale().decimalPoint(), u","_s);
    QCOMPARE(QLocale().toString(2.5, 'f', 2), u"2,50"_s);
    bool ok = false;
    QCOMPARE(QLocale().toDouble(u"12,5"_s, &ok), 12.5);
    QVERIFY(ok);

    // A spin box created afterwards shows and reads a comma.
    QDoubleSpinBox margin;
    margin.setDecimals(1);
    margin.setValue(10.5);
    QCOMPARE(margin.text(), u"10,5"_s);

    // Formats::shortDate does not depend on the locale.
    QCOMPARE(Formats::shortDate(QDate(2026, 4, 9)), u"09/04/2026"_s);
}

QTEST_MAIN(TestFormats)
#include "tst_formats.moc"
