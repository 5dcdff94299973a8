// The lines of the expiring badges' list: which badges of an archive are
// listed against a fixed day, in what order, and what each line says.
#include "ToolsFixture.h"

#include "badges/BadgeExpiry.h"
#include "tools/ExpiringBadgeRows.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The fixed day that every expected text is counted from. For example, 02/01/2025 gives "437
// giorni": 365 days to 02/01/2026, then 72 more to 15 March.
const QDate kToday(2026, 3, 15);

} // namespace

class TestExpiringBadgeRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void state_data();
    void state();
    void listedFromArchive();
    void daysAhead_data();
    void daysAhead();
    void archiveNotRead();
};

// Each row pairs the text as typed with the date it parses to, or an invalid QDate when it does
// not parse. Two unreadable cases are told apart: text that is no date, such as 31/02 or "mai",
// reads "non leggibile", while a blank text reads "mancante".
void TestExpiringBadgeRows::state_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("expiry");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("unreadable");

    QTest::newRow("long expired") << u"02/01/2025"_s << QDate(2025, 1, 2) << u"Scaduto da 437 giorni"_s
                                  << false;
    QTest::newRow("yesterday") << u"14/03/2026"_s << QDate(2026, 3, 14) << u"Scaduto ieri"_s << false;
    QTest::newRow("today") << u"15/03/2026"_s << kToday << u"Scade oggi"_s << false;
    QTest::newRow("tomorrow") << u"16/03/2026"_s << QDate(2026, 3, 16) << u"Scade domani"_s << false;
    QTest::newRow("in 30 days") << u"14/04/2026"_s << QDate(2026, 4, 14) << u"Scade tra 30 giorni"_s << false;
    QTest::newRow("no such day") << u"31/02/2026"_s << QDate() << u"Data di scadenza non leggibile"_s << true;
    QTest::newRow("words") << u"mai"_s << QDate() << u"Data di scadenza non leggibile"_s << true;
    QTest::newRow("blank") << u" "_s << QDate() << u"Data di scadenza mancante"_s << true;
}

void TestExpiringBadgeRows::state()
{
    QFETCH(QString, typed);
    QFETCH(QDate, expiry);
    QFETCH(QString, state);
    QFETCH(bool, unreadable);
    // The expired flag is worked out here from the parsed date, and the row must carry it over
    // unchanged. An unparsed date leaves the flag false.
    ExpiringBadge badge{7, u"Verdi Luca"_s, typed, std::nullopt, expiry.isValid() && expiry < kToday};
    // Only a valid date fills expiry; otherwise it stays nullopt, and the row must then report the
    // line as unreadable.
    if (expiry.isValid())
        badge.expiry = expiry;
    const ExpiringBadgeRow row = ExpiringBadgeRows::row(badge, kToday);
    QCOMPARE(row.state, state);
    QCOMPARE(row.unreadable, unreadable);
    QCOMPARE(row.expired, badge.expired);
    // The line shows the expiry exactly as typed, not a date re-formatted from the parsed value.
    QCOMPARE(row.expiry, typed);
    QCOMPARE(row.number, 7);
    QCOMPARE(row.name, u"Verdi Luca"_s);
}

void TestExpiringBadgeRows::listedFromArchive()
{
    TempProgramDir dir;
    QVERIFY(ToolsSample::writeArchive());
    // With 30 days ahead, 14/04/2026 (exactly 30 days after kToday) is listed, so the bound is
    // inclusive.
    const ExpiringBadgeRows::Rows rows = ExpiringBadgeRows::list(DataFiles::archive(), kToday, 30);
    QVERIFY(!rows.failure);
    QStringList lines;
    // Each row is flattened to one text so that order and content are checked in a single
    // comparison.
    for (const ExpiringBadgeRow &row : rows.rows)
        lines.append(u"%1|%2|%3|%4|%5"_s.arg(row.number)
                         .arg(row.expiry, row.name, row.state)
                         .arg(row.expired ? u"scaduto"_s : QString()));
    // By date, the expired first; the date that cannot be read last, never
    // left out.
    QCOMPARE(lines, (QStringList{
                        u"8|02/01/2025|Ricci Ugo|Scaduto da 437 giorni|scaduto"_s,
                        u"3|01/03/2026|Verdi Luca|Scaduto da 14 giorni|scaduto"_s,
                        u"7|15/03/2026|Esposito Carlo|Scade oggi|"_s,
                        u"2|20/03/2026|Bianchi Anna|Scade tra 5 giorni|"_s,
                        u"5|14/04/2026|Gallo Piero|Scade tra 30 giorni|"_s,
                        u"4|31/02/2026|Neri Paola|Data di scadenza non leggibile|"_s,
                    }));
}

void TestExpiringBadgeRows::daysAhead_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QList<qint64>>("numbers");
    // With 0 days ahead, only the expired badges, today's badge and the unreadable one remain.
    // Each larger bound adds later badges in date order, and the unreadable record 4 stays last in
    // every case. At 5, the badge due on 20/03 enters, exactly 5 days ahead; record 6 enters only
    // from 31 days, and record 1 only at kMaxDays.
    QTest::newRow("none ahead") << 0 << QList<qint64>{8, 3, 7, 4};
    QTest::newRow("five") << 5 << QList<qint64>{8, 3, 7, 2, 4};
    QTest::newRow("thirty-one") << 31 << QList<qint64>{8, 3, 7, 2, 5, 6, 4};
    QTest::newRow("ten years") << ExpiringBadgeRows::kMaxDays << QList<qint64>{8, 3, 7, 2, 5, 6, 1, 4};
}

void TestExpiringBadgeRows::daysAhead()
{
    QFETCH(int, days);
    QFETCH(QList<qint64>, numbers);
    TempProgramDir dir;
    QVERIFY(ToolsSample::writeArchive());
    const ExpiringBadgeRows::Rows rows = ExpiringBadgeRows::list(DataFiles::archive(), kToday, days);
    QVERIFY(!rows.failure);
    QList<qint64> listed;
    for (const ExpiringBadgeRow &row : rows.rows)
        listed.append(row.number);
    QCOMPARE(listed, numbers);
}

void TestExpiringBadgeRows::archiveNotRead()
{
    TempProgramDir dir;
    // A directory takes the archive's name, so it cannot be read as the archive. The list must
    // then carry a failure with a non-empty text and no rows at all.
    QVERIFY(QDir(dir.path()).mkdir(u"Archivio_Dipendenti.pro"_s));
    const ExpiringBadgeRows::Rows rows = ExpiringBadgeRows::list(DataFiles::archive(), kToday, 30);
    QVERIFY(rows.failure);
    QVERIFY(!rows.failure.text.isEmpty());
    QVERIFY(rows.rows.empty());
}

QTEST_GUILESS_MAIN(TestExpiringBadgeRows)
#include "tst_expiringbadgerows.moc"
