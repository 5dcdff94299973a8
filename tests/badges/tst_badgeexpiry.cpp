// Which badges run out soon: the records listed for a given today and
// number of days, in their order, with dates that cannot be read listed
// after them and blank ones left out; what the archive's failures give.
#include "archive/ArchiveTexts.h"
#include "badges/BadgeExpiry.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// An archive whose record n has expiry date expiries[n - 1] and name
// "Dipendente <n>" with blanks round it.
void writeArchive(const QString &path, const QStringList &expiries)
{
    QVERIFY(SampleArchive::write(path, int(expiries.size()), [&expiries](int n) {
        EmployeeRecord record = SampleEmployees::numbered(n);
        record[EmployeeField::Dipendente] = u"  Dipendente %1 "_s.arg(n);
        record[EmployeeField::DataSca] = expiries[n - 1];
        return record;
    }));
}

// The listing as "n" for a badge still valid, "n!" for one expired and
// "n?" for one whose date cannot be read.
QStringList listed(const ExpiryList &list)
{
    QStringList out;
    for (const ExpiringBadge &badge : list.badges)
        out << QString::number(badge.number) + (!badge.expiry ? u"?"_s : badge.expired ? u"!"_s : u""_s);
    return out;
}

} // namespace

class TestBadgeExpiry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listing_data();
    void listing();
    void whatIsListed();
    void archiveFailures();
};

void TestBadgeExpiry::listing_data()
{
    QTest::addColumn<QStringList>("expiries");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("days");
    QTest::addColumn<QStringList>("expected");

    const QDate march15(2026, 3, 15);
    QTest::newRow("yesterday, today, the last day, the day after, blank")
        << QStringList{u"14/03/2026"_s, u"15/03/2026"_s, u"14/04/2026"_s, u"15/04/2026"_s, u""_s} << march15
        << 30 << QStringList{u"1!"_s, u"2"_s, u"3"_s};
    QTest::newRow("by date, then by record number")
        << QStringList{u"10/04/2026"_s, u"01/04/2026"_s, u"10/04/2026"_s, u"01/01/2020"_s, u"01/04/2026"_s}
        << march15 << 30 << QStringList{u"4!"_s, u"2"_s, u"5"_s, u"1"_s, u"3"_s};
    QTest::newRow("no days: today and before")
        << QStringList{u"16/03/2026"_s, u"15/03/2026"_s, u"31/12/1999"_s} << march15 << 0
        << QStringList{u"3!"_s, u"2"_s};
    QTest::newRow("end of a short month")
        << QStringList{u"01/03/2026"_s, u"28/02/2026"_s} << QDate(2026, 1, 31) << 28 << QStringList{u"2"_s};
    QTest::newRow("leap day") << QStringList{u"01/03/2024"_s, u"29/02/2024"_s, u"29/02/2023"_s}
                              << QDate(2024, 2, 1) << 28 << QStringList{u"2"_s, u"3?"_s};
    QTest::newRow("across the new year") << QStringList{u"02/01/2027"_s, u"01/01/2027"_s, u"31/12/2026"_s}
                                         << QDate(2026, 12, 20) << 12 << QStringList{u"3"_s, u"2"_s};
    QTest::newRow("unreadable after the dated, by number; d/m/yyyy read; blanks left out")
        << QStringList{u"31/02/2024"_s, u"1/2/2024"_s,   u"   "_s,        u"01-02-2024"_s, u" 20/03/2026 "_s,
                       u"00/01/2026"_s, u"01/13/2026"_s, u"01/01/0000"_s, u"GG/MM/AAAA"_s, u"2026/03/20"_s}
        << march15 << 30
        << QStringList{u"2!"_s, u"5"_s, u"1?"_s, u"4?"_s, u"6?"_s, u"7?"_s, u"8?"_s, u"9?"_s, u"10?"_s};
    QTest::newRow("far away") << QStringList{u"31/12/2028"_s, u""_s} << march15 << 365 << QStringList{};
    QTest::newRow("a negative number of days counts as none")
        << QStringList{u"16/03/2026"_s, u"14/03/2026"_s} << march15 << -10 << QStringList{u"2!"_s};
}

void TestBadgeExpiry::listing()
{
    QFETCH(QStringList, expiries);
    QFETCH(QDate, today);
    QFETCH(int, days);
    QFETCH(QStringList, expected);
    TempProgramDir dir;
    const QString archive = dir.filePath(u"Archivio_Dipendenti.pro"_s);
    writeArchive(archive, expiries);
    const ExpiryList list = BadgeExpiry::list(archive, today, days);
    QVERIFY(!list.failure);
    QCOMPARE(listed(list), expected);
}

void TestBadgeExpiry::whatIsListed()
{
    TempProgramDir dir;
    const QString archive = dir.filePath(u"Archivio_Dipendenti.pro"_s);
    writeArchive(archive, {u" 10/03/2026"_s, u"31/04/2026 "_s});
    const ExpiryList list = BadgeExpiry::list(archive, QDate(2026, 3, 15), 30);
    QVERIFY(!list.failure);
    QCOMPARE(list.badges.size(), size_t(2));
    const ExpiringBadge &expired = list.badges[0];
    QCOMPARE(expired.number, 1);
    QCOMPARE(expired.name, u"Dipendente 1"_s);
    QCOMPARE(expired.expiryText, u"10/03/2026"_s);
    QCOMPARE(expired.expiry, std::optional<QDate>(QDate(2026, 3, 10)));
    QVERIFY(expired.expired);
    const ExpiringBadge &unreadable = list.badges[1];
    QCOMPARE(unreadable.number, 2);
    QCOMPARE(unreadable.expiryText, u"31/04/2026"_s);
    QVERIFY(!unreadable.expiry);
    QVERIFY(!unreadable.expired);
    // Listing changes nothing.
    QCOMPARE(dir.files(), QStringList{u"Archivio_Dipendenti.pro"_s});
}

void TestBadgeExpiry::archiveFailures()
{
    TempProgramDir dir;
    // A missing archive holds no record, and is not made.
    const QString missing = dir.filePath(u"Archivio_Dipendenti.pro"_s);
    const ExpiryList none = BadgeExpiry::list(missing, QDate(2026, 3, 15), 30);
    QVERIFY(!none.failure);
    QVERIFY(none.badges.empty());
    QVERIFY(!QFile::exists(missing));

    // A folder where the archive should be cannot be read, root or not.
    QVERIFY(QDir(dir.path()).mkdir(u"Archivio_Dipendenti.pro"_s));
    const ExpiryList failed = BadgeExpiry::list(missing, QDate(2026, 3, 15), 30);
    QVERIFY(failed.failure);
    QCOMPARE(failed.failure.text, ArchiveTexts::accessError());
    QVERIFY(failed.badges.empty());
}

QTEST_GUILESS_MAIN(TestBadgeExpiry)
#include "tst_badgeexpiry.moc"
