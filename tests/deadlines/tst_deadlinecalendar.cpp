// The calendar file read back by Python's icalendar: every deadline in
// force an all-day event on its expiry with its reminder, the records
// renewed or removed cancelled under their identifiers, and a second export
// with the same identifiers and a later sequence.
#include "deadlines/DeadlineCalendar.h"
#include "deadlines/DeadlineFixture.h"
#include "deadlines/DeadlineTypes.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// The events of the file, one JSON object each, as the other reader sees
// them.
QList<QJsonObject> readBack(const QString &path)
{
    // readBack runs the program named by VALLORA_CALENDAR_READER with the calendar path as its
    // only argument. A timeout after 60 s or a nonzero exit prints the reader's stderr and returns
    // an empty list, so the comparisons that follow fail instead of hanging.
    QProcess reader;
    reader.start(qEnvironmentVariable("VALLORA_CALENDAR_READER"), {path});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        qWarning("%s", reader.readAllStandardError().constData());
        return {};
    }
    QList<QJsonObject> events;
    // Each nonempty line of output is taken as one event; a line that is not a JSON object turns
    // into an empty object.
    for (const QByteArray &line : reader.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            events.append(QJsonDocument::fromJson(line).object());
    }
    return events;
}

// eventLine joins eight fields with '|' in a fixed order. The uid is cut before its second '-', so
// "scadenza-2-<id>@vallora" becomes "scadenza-2", and the calendar id is checked on its own below.
// Absent fields become empty strings, which is why cancelled events show empty end, summary and
// alarm.
QString eventLine(const QJsonObject &e)
{
    // Each alarm appears as its action, days and seconds, for example " DISPLAY -30d0s", and the
    // whole string is trimmed at the end.
    QString alarms;
    for (const auto &a : e[u"alarms"_s].toArray())
        alarms += u" %1 %2d%3s"_s.arg(a[u"action"_s].toString())
                      .arg(a[u"days"_s].toInt())
                      .arg(a[u"seconds"_s].toInt());
    QString uid = e[u"uid"_s].toString();
    return u"%1|%2|%3|%4|%5|%6|%7|%8"_s
        .arg(uid.section(u'-', 0, 1), e[u"status"_s].toString(), e[u"start"_s].toString(),
             e[u"end"_s].toString(), e[u"allday"_s].toBool() ? u"day"_s : u"time"_s,
             e[u"summary"_s].toString(), e[u"description"_s].toString())
        .arg(alarms.trimmed());
}

} // namespace

class TestDeadlineCalendar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyEventReadBack();
    void unwritableLeavesNothing();
};

void TestDeadlineCalendar::initTestCase()
{
    // The test needs both the reader script and a python3 that can import icalendar before any
    // export is tried.
    QVERIFY2(QFile::exists(qEnvironmentVariable("VALLORA_CALENDAR_READER")), "the reader script is set");
    QProcess probe;
    // Debian's interpreter, where python3-icalendar is, as the script names it.
    probe.start(u"/usr/bin/python3"_s, {u"-c"_s, u"import icalendar"_s});
    QVERIFY(probe.waitForFinished(60000));
    QVERIFY2(probe.exitCode() == 0, "python3-icalendar is among the packages set up");
}

void TestDeadlineCalendar::everyEventReadBack()
{
    QTemporaryDir dir;
    // Rossi's badge expiry gives the event tesserino-1. Bianchi's 31/02/2024 is no real day, so
    // her badge gives no event.
    QVERIFY(putBytes(DataFiles::archive(dir.path()), employeeBytes({{u"Rossi Mario"_s, u"31/12/2024"_s},
                                                                    {u"Bianchi Laura"_s, u"31/02/2024"_s}})));
    // Record 1 (renewed) and record 3 (removed) become cancelled events. Records 2 and 4 become
    // events. Record 5, whose expiry cannot be read, is in neither count, so the counts are 3 and
    // 2.
    QVERIFY(putBytes(
        DataFiles::deadlines(dir.path()),
        deadlineBytes(
            {{u"1"_s, u"Visita medica"_s, u"10/01/2023"_s, u"10/01/2024"_s, QString(), u"Rinnovata"_s},
             {u"1"_s, u"Visita medica"_s, u"10/01/2024"_s, u"10/01/2025"_s, u"idoneo"_s},
             {QString(), QString(), QString(), QString(), QString(), u"Rimossa"_s},
             {u"2"_s, u"Documento d'identità"_s, QString(), u"29/02/2028"_s},
             {u"2"_s, u"Corso gru"_s, QString(), u"non so"_s}})));
    const QString path = dir.filePath(u"scadenze.ics"_s);
    // The export time is fixed at 2024-06-01 09:00 UTC, so the date of each cancelled event is
    // known.
    const QDateTime first(QDate(2024, 6, 1), QTime(9, 0), QTimeZone::utc());
    const DeadlineCalendar::Outcome outcome = DeadlineCalendar::exportTo(dir.path(), path, first);
    QVERIFY2(!outcome.failure, qPrintable(outcome.failure.detail));
    QCOMPARE(outcome.events, 3);
    QCOMPARE(outcome.cancelled, 2);
    const QList<QJsonObject> events = readBack(path);
    QStringList lines;
    for (const QJsonObject &e : events)
        lines << eventLine(e);
    // An all-day event ends on the day after its expiry, so 2024-12-31 ends on 2025-01-01. The
    // reminder fires 30 days before.
    const QStringList expected{
        u"tesserino-1||2024-12-31|2025-01-01|day|Tesserino – Rossi Mario||DISPLAY -30d0s"_s,
        u"scadenza-2||2025-01-10|2025-01-11|day|Visita medica – Rossi Mario|Eseguita il 10/01/2024\nNote: "
        u"idoneo|"
        u"DISPLAY -30d0s"_s,
        u"scadenza-4||2028-02-29|2028-03-01|day|Documento d'identità – Bianchi Laura||DISPLAY -30d0s"_s,
        // Dated the day of the export, as every event must be.
        u"scadenza-1|CANCELLED|2024-06-01||day|||"_s,
        u"scadenza-3|CANCELLED|2024-06-01||day|||"_s,
    };
    QCOMPARE(lines, expected);
    const QString id = DeadlineTypes::calendarId(dir.path()).id;
    QVERIFY(!id.isEmpty());
    QStringList uids;
    for (const QJsonObject &e : events) {
        QVERIFY(e[u"uid"_s].toString().endsWith(u"-%1@vallora"_s.arg(id)));
        QVERIFY(e[u"stamped"_s].toBool());
        uids << e[u"uid"_s].toString();
    }
    // A type's own warning days in its reminder.
    QVERIFY(!DeadlineTypes::write(dir.path(), {{u"Visita medica"_s, 12, 45}}));
    QVERIFY(!DeadlineCalendar::exportTo(dir.path(), path, first.addSecs(3600)).failure);
    const QList<QJsonObject> again = readBack(path);
    // The second export keeps the same events in the same order with the same uids, and each one's
    // sequence grows.
    QCOMPARE(again.size(), events.size());
    for (qsizetype i = 0; i < again.size(); ++i) {
        QCOMPARE(again[i][u"uid"_s].toString(), uids[i]);
        QVERIFY(again[i][u"sequence"_s].toInt() > events[i][u"sequence"_s].toInt());
    }
    // again[1] is scadenza-2, the Visita medica event, and its reminder now uses the 45 days.
    QCOMPARE(eventLine(again[1]).section(u'|', -1), u"DISPLAY -45d0s"_s);
}

// A file that cannot be written leaves what was there.
void TestDeadlineCalendar::unwritableLeavesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cartella.ics"_s);
    // A folder at the target path makes the write fail.
    QVERIFY(QDir().mkpath(path));
    const DeadlineCalendar::Outcome outcome =
        DeadlineCalendar::exportTo(dir.path(), path, QDateTime::currentDateTimeUtc());
    QVERIFY(outcome.failure);
    QVERIFY(QFileInfo(path).isDir());
}

QTEST_GUILESS_MAIN(TestDeadlineCalendar)
#include "tst_deadlinecalendar.moc"
