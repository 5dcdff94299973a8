// The list of deadlines due: which deadlines it takes around a fixed today,
// in which words and order, with the badges' expiry dates joined, and what
// it does with what a damaged or hostile file holds.
#include "deadlines/DeadlineFixture.h"
#include "deadlines/DeadlineList.h"
#include "deadlines/DeadlineTexts.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A Tuesday before the leap day of 2024.
const QDate kToday(2024, 2, 27);

} // namespace

class TestDeadlineList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dueAroundToday_data();
    void dueAroundToday();
    void orderAndBadges();
    void typeFilter_data();
    void typeFilter();
    void hostileRecords_data();
    void hostileRecords();
    void ofEmployee();
};

// One deadline in force of employee 1 (no badge date) against 30 days from
// a fixed today: listed or not, and the state it is listed with.
void TestDeadlineList::dueAroundToday_data()
{
    // Each row has an expiry text and a status, whether the deadline is listed, and, when it is,
    // the state text and days left.
    QTest::addColumn<QString>("expiry");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("state");
    QTest::addColumn<qint64>("daysLeft");
    // 01/01/2024 falls 31 + 26 = 57 days before 27/02/2024.
    QTest::newRow("long overdue") << u"01/01/2024"_s << QString() << true << u"Scaduto da 57 giorni"_s
                                  << qint64(-57);
    QTest::newRow("overdue yesterday")
        << u"26/02/2024"_s << QString() << true << u"Scaduto ieri"_s << qint64(-1);
    QTest::newRow("today") << u"27/02/2024"_s << QString() << true << u"Scade oggi"_s << qint64(0);
    QTest::newRow("tomorrow") << u"28/02/2024"_s << QString() << true << u"Scade domani"_s << qint64(1);
    // 2024 is a leap year, so 29/02 falls 2 days after 27/02.
    QTest::newRow("leap day") << u"29/02/2024"_s << QString() << true << u"Scade tra 2 giorni"_s << qint64(2);
    // A day and month without leading zeros are read as well; 28/02, 29/02 and 01/03 give 3 days.
    QTest::newRow("within") << u"1/3/2024"_s << QString() << true << u"Scade tra 3 giorni"_s << qint64(3);
    // February 2024 has 29 days, so 27/03 is 29 days on and 28/03 is the 30th, the last day inside
    // the window. 29/03 is already out.
    QTest::newRow("exactly the days")
        << u"28/03/2024"_s << QString() << true << u"Scade tra 30 giorni"_s << qint64(30);
    QTest::newRow("a day beyond") << u"29/03/2024"_s << QString() << false << QString() << qint64(0);
    QTest::newRow("years beyond") << u"27/02/2034"_s << QString() << false << QString() << qint64(0);
    // An expiry that cannot be read, or that is missing, is still listed, with daysLeft 0 and a
    // state that says why.
    QTest::newRow("no such day") << u"30/02/2024"_s << QString() << true
                                 << u"Data di scadenza non leggibile"_s << qint64(0);
    QTest::newRow("no date") << QString() << QString() << true << u"Data di scadenza mancante"_s << qint64(0);
    // A renewed record is not listed even when its date has passed, and a removed one is not
    // listed either.
    QTest::newRow("renewed, overdue") << u"01/01/2024"_s << u"Rinnovata"_s << false << QString() << qint64(0);
    QTest::newRow("removed") << QString() << u"Rimossa"_s << false << QString() << qint64(0);
}

void TestDeadlineList::dueAroundToday()
{
    QFETCH(QString, expiry);
    QFETCH(QString, status);
    QFETCH(bool, listed);
    QFETCH(QString, state);
    QFETCH(qint64, daysLeft);
    QTemporaryDir dir;
    QVERIFY(putBytes(DataFiles::archive(dir.path()), employeeBytes({{u"Rossi Mario"_s, QString()}})));
    // A removed record is written with a blank employee and type, as the file holds them.
    const QString employee = status == u"Rimossa"_s ? QString() : u"1"_s;
    const QString type = status == u"Rimossa"_s ? QString() : u"Visita medica"_s;
    QVERIFY(putBytes(DataFiles::deadlines(dir.path()),
                     deadlineBytes({{employee, type, u"01/01/2023"_s, expiry, u"nota"_s, status}})));
    const DeadlineListing listing = DeadlineList::due(dir.path(), kToday, 30);
    QVERIFY2(!listing.failure, qPrintable(listing.failure.detail));
    QCOMPARE(listing.deadlines.size(), listed ? 1u : 0u);
    if (!listed)
        return;
    const Deadline &d = listing.deadlines.front();
    QCOMPARE(d.record, 1);
    QCOMPARE(d.employee, 1);
    QCOMPARE(d.name, u"Rossi Mario"_s);
    QCOMPARE(d.type, u"Visita medica"_s);
    QCOMPARE(d.doneText, u"01/01/2023"_s);
    QCOMPARE(d.expiryText, expiry);
    QCOMPARE(d.state, state);
    QCOMPARE(d.daysLeft, daysLeft);
    // overdue() agrees with a negative daysLeft. Visita medica's warning days are 30, as
    // orderAndBadges also shows.
    QCOMPARE(d.overdue(), daysLeft < 0);
    QCOMPARE(d.warningDays, 30);
    QCOMPARE(d.note, u"nota"_s);
}

// Deadlines and badges together by date, then name; those without a date
// last; each with its type's warning days.
void TestDeadlineList::orderAndBadges()
{
    QTemporaryDir dir;
    // Bianchi's badge on 01/06/2024 is beyond the 30 days and is not listed. Neri's 31/02/2024
    // cannot be read and is listed. Gialli has no badge.
    QVERIFY(putBytes(DataFiles::archive(dir.path()), employeeBytes({{u"Verdi Anna"_s, u"28/02/2024"_s},
                                                                    {u"Bianchi Laura"_s, u"01/06/2024"_s},
                                                                    {u"Neri Paolo"_s, u"31/02/2024"_s},
                                                                    {u"Gialli Ugo"_s, QString()}})));
    // Record 2 is already overdue. Record 4's expiry "xx" cannot be read.
    QVERIFY(putBytes(DataFiles::deadlines(dir.path()),
                     deadlineBytes({{u"4"_s, u"Patente"_s, QString(), u"28/02/2024"_s},
                                    {u"2"_s, u"Corso gru"_s, QString(), u"01/02/2024"_s},
                                    {u"1"_s, u"Antincendio"_s, QString(), u"28/02/2024"_s},
                                    {u"2"_s, u"Visita medica"_s, QString(), u"xx"_s}})));
    const DeadlineListing listing = DeadlineList::due(dir.path(), kToday, 30);
    QVERIFY(!listing.failure);
    QStringList lines;
    for (const Deadline &d : listing.deadlines)
        lines << u"%1 %2 %3 %4 %5 %6"_s.arg(d.record)
                     .arg(d.employee)
                     .arg(d.name, d.type, d.expiryText)
                     .arg(d.warningDays);
    // Badges show record 0. The date 01/02 comes first. On 28/02, Gialli comes before Verdi, and
    // Verdi's badge before Verdi's record 3. The two undated entries come last: Bianchi, then
    // Neri.
    const QStringList expected{
        u"2 2 Bianchi Laura Corso gru 01/02/2024 30"_s, // a type no longer in the table
        u"1 4 Gialli Ugo Patente 28/02/2024 60"_s,      u"0 1 Verdi Anna Tesserino 28/02/2024 30"_s,
        u"3 1 Verdi Anna Antincendio 28/02/2024 60"_s,  u"4 2 Bianchi Laura Visita medica xx 30"_s,
        u"0 3 Neri Paolo Tesserino 31/02/2024 30"_s,
    };
    QCOMPARE(lines, expected);
    // The last entry, Neri's badge with its impossible date, carries the unreadable-date state.
    QCOMPARE(listing.deadlines.back().state, u"Data di scadenza non leggibile"_s);
}

void TestDeadlineList::typeFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("types");
    // An empty filter keeps every type. Rossi's badge on 02/03 sits between the Patente on 01/03
    // and the Visita medica on 03/03.
    QTest::newRow("every type") << QString() << QStringList{u"Patente"_s, u"Tesserino"_s, u"Visita medica"_s};
    QTest::newRow("one type") << u"Patente"_s << QStringList{u"Patente"_s};
    // The filter matches type names without regard to case.
    QTest::newRow("another case") << u"visita MEDICA"_s << QStringList{u"Visita medica"_s};
    // The filter also selects badges, under the type name Tesserino.
    QTest::newRow("the badges") << u"Tesserino"_s << QStringList{u"Tesserino"_s};
    QTest::newRow("none of that type") << u"Antincendio"_s << QStringList();
}

void TestDeadlineList::typeFilter()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, types);
    QTemporaryDir dir;
    QVERIFY(putBytes(DataFiles::archive(dir.path()), employeeBytes({{u"Rossi Mario"_s, u"02/03/2024"_s}})));
    QVERIFY(putBytes(DataFiles::deadlines(dir.path()),
                     deadlineBytes({{u"1"_s, u"Patente"_s, QString(), u"01/03/2024"_s},
                                    {u"1"_s, u"Visita medica"_s, QString(), u"03/03/2024"_s}})));
    const DeadlineListing listing = DeadlineList::due(dir.path(), kToday, 30, filter);
    QStringList found;
    for (const Deadline &d : listing.deadlines)
        found << d.type;
    QCOMPARE(found, types);
}

// What a damaged file or one written by something else may hold: listed
// with the fallback, never a crash, never a read past a field.
void TestDeadlineList::hostileRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected"); // employee, name, type, expiry of each

    // A valid record of employee 1, Rossi Mario in the archive, that the damaged rows start from.
    const QByteArray one = deadlineBytes({{u"1"_s, u"Patente"_s, QString(), u"01/03/2024"_s}});
    // The 100 trailing bytes are less than a record and add nothing to the list.
    QTest::newRow("damaged partial record at the end")
        << one + QByteArray(100, '\x7f') << QStringList{u"1|Rossi Mario|Patente|01/03/2024"_s};
    QByteArray longLength = one;
    // The length byte of the Tipo field is set to 0xff; the type still reads as Patente.
    longLength[kDeadlineLayout.offset(int(DeadlineField::Tipo))] = char(0xff);
    QTest::newRow("length byte beyond the width")
        << longLength << QStringList{u"1|Rossi Mario|Patente|01/03/2024"_s};
    QByteArray wide = deadlineBytes({{u"1"_s, u"Patente"_s, QString(), QString()}});
    const int at = kDeadlineLayout.offset(int(DeadlineField::DataScadenza));
    wide[at] = char(200); // the width is 10: the next field is not read into it
    // The date's ten characters sit in the field's own bytes, after its length byte.
    wide.replace(at + 1, 10, "01/03/2024");
    QTest::newRow("expiry length beyond its width")
        << wide << QStringList{u"1|Rossi Mario|Patente|01/03/2024"_s};
    // An employee field that is not a number becomes 0 and is shown with the fallback name.
    QTest::newRow("employee no number")
        << deadlineBytes({{u"uno"_s, u"Patente"_s, QString(), u"01/03/2024"_s}})
        << QStringList{u"0|Dipendente non presente in archivio|Patente|01/03/2024"_s};
    // A number with no archive entry is kept as it is, with the fallback name.
    QTest::newRow("employee beyond the archive")
        << deadlineBytes({{u"9999999999"_s, u"Patente"_s, QString(), u"01/03/2024"_s}})
        << QStringList{u"9999999999|Dipendente non presente in archivio|Patente|01/03/2024"_s};
    // A negative employee is shown as 0, like one that is not a number.
    QTest::newRow("negative employee")
        << deadlineBytes({{u"-1"_s, u"Patente"_s, QString(), u"01/03/2024"_s}})
        << QStringList{u"0|Dipendente non presente in archivio|Patente|01/03/2024"_s};
    // A record of zeros, or fewer bytes than one record, lists nothing, with no failure.
    QTest::newRow("a record of zeros") << QByteArray(DeadlineRecord::Size, '\0') << QStringList();
    QTest::newRow("less than a record") << QByteArray(10, '1') << QStringList();
}

void TestDeadlineList::hostileRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QVERIFY(putBytes(DataFiles::archive(dir.path()), employeeBytes({{u"Rossi Mario"_s, QString()}})));
    QVERIFY(putBytes(DataFiles::deadlines(dir.path()), bytes));
    const DeadlineListing listing = DeadlineList::due(dir.path(), kToday, 30);
    QVERIFY(!listing.failure);
    QStringList found;
    for (const Deadline &d : listing.deadlines)
        found << u"%1|%2|%3|%4"_s.arg(d.employee).arg(d.name, d.type, d.expiryText);
    QCOMPARE(found, expected);
    QCOMPARE(fileBytes(DataFiles::deadlines(dir.path())), bytes); // a reader changes nothing
}

// Every record of the employee, history included, in file order; nobody
// else's.
void TestDeadlineList::ofEmployee()
{
    QTemporaryDir dir;
    QVERIFY(putBytes(DataFiles::archive(dir.path()),
                     employeeBytes({{u"Rossi Mario"_s, u"01/01/2024"_s}, {u"Bianchi Laura"_s, QString()}})));
    QVERIFY(putBytes(DataFiles::deadlines(dir.path()),
                     deadlineBytes({{u"2"_s, u"Patente"_s, QString(), u"01/03/2024"_s},
                                    {u"1"_s, u"Visita medica"_s, u"01/01/2023"_s, u"01/01/2024"_s, QString(),
                                     u"Rinnovata"_s},
                                    {QString(), QString(), QString(), QString(), QString(), u"Rimossa"_s},
                                    {u"1"_s, u"Visita medica"_s, u"01/01/2024"_s, u"01/01/2025"_s}})));
    // Employee 1 has records 2 and 4. Record 1 belongs to employee 2 and record 3 is removed, so
    // both are left out. The badge date adds no entry here.
    const DeadlineListing listing = DeadlineList::ofEmployee(dir.path(), 1, kToday);
    QVERIFY(!listing.failure);
    QCOMPARE(listing.deadlines.size(), 2u);
    QCOMPARE(listing.deadlines[0].record, 2);
    QCOMPARE(listing.deadlines[0].status, u"Rinnovata"_s);
    QCOMPARE(listing.deadlines[1].record, 4);
    QCOMPARE(listing.deadlines[1].status, QString());
    QCOMPARE(listing.deadlines[1].name, u"Rossi Mario"_s);
    // ended holds record 2, the one that was renewed.
    QCOMPARE(listing.ended, std::vector<qint64>{2});
}

QTEST_GUILESS_MAIN(TestDeadlineList)
#include "tst_deadlinelist.moc"
