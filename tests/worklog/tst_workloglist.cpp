// The work log as its window lists it: the list line, the listing of damaged
// files, the entry behind a chosen line, and saving with failures.
#include "archive/ChangeRegister.h"
#include "archive/ProgramDir.h"
#include "support/FileSizeLimit.h"
#include "support/RecordBytes.h"
#include "support/SampleWorkLog.h"
#include "support/TempProgramDir.h"
#include "worklog/WorkLogList.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Stores the five strings exactly as given, blanks included, so the rows below can show what the
// list line trims.
WorkLogRecord entryOf(const QString &data, const QString &attivita, const QString &luogo,
                      const QString &orario, const QString &totOre)
{
    WorkLogRecord entry;
    entry[WorkLogField::Data] = data;
    entry[WorkLogField::Attivita] = attivita;
    entry[WorkLogField::Luogo] = luogo;
    entry[WorkLogField::Orario] = orario;
    entry[WorkLogField::TotOre] = totOre;
    return entry;
}

QString logPath()
{
    return DataFiles::workLog(4);
}

QByteArray fileBytes()
{
    QFile file(logPath());
    // A file that cannot be opened gives an empty array, so a missing log compares equal to an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestWorkLogList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void line_data();
    void line();
    void readMakesFolderAndFile();
    void readSkipsUndatedEntries();
    void readDamagedLog();
    void appendMendsPartialTail();
    void changesRegistered();
    void chooseAmongEqualLines();
    void saveOverwritesInPlace();
    void failedAppendKeepsFile();
    void saveWithoutFile();
};

// The expected line is the trimmed activity padded or cut to 48 characters, then the date padded
// to 10 after "   Data: ", and the place and time each padded to 28 after "  Luogo: " and "
// Orario: ". The hours follow "  Ore: " with no padding. In the first row "Pulizia" has 7
// characters, so 41 blanks bring it to 48, and "Roma" takes 24 blanks to reach 28.
void TestWorkLogList::line_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("expected");
    const QString a48 = QString(48, u'a');
    QTest::newRow("short values padded")
        << QStringList{u"09/12/2026"_s, u"Pulizia"_s, u"Roma"_s, u"9-13"_s, u"4"_s}
        << u"Pulizia"_s + QString(41, u' ') + u"   Data: 09/12/2026  Luogo: Roma"_s + QString(24, u' ') +
               u"  Orario: 9-13"_s + QString(24, u' ') + u"  Ore: 4"_s;
    // " 1/2/26 " trims to 6 characters and gains 4 blanks, which with the two before "Luogo" make
    // the six shown; the 15-character hours stay whole.
    QTest::newRow("blanks trimmed, hours whole")
        << QStringList{u" 1/2/26 "_s, u"  Scavo  "_s, u" Forlì "_s, u" mattina "_s, u"  tre ore e mezza  "_s}
        << u"Scavo"_s + QString(43, u' ') + u"   Data: 1/2/26      Luogo: Forlì"_s + QString(23, u' ') +
               u"  Orario: mattina"_s + QString(21, u' ') + u"  Ore: tre ore e mezza"_s;
    // The other fields fill all 28 of their characters, so none of them is padded.
    QTest::newRow("activity of 50 cut to 48")
        << QStringList{u"01/01/2026"_s, a48 + u"bc"_s, QString(28, u'l'), QString(28, u'o'),
                       QString(28, u'9')}
        << a48 + u"   Data: 01/01/2026  Luogo: "_s + QString(28, u'l') + u"  Orario: "_s + QString(28, u'o') +
               u"  Ore: "_s + QString(28, u'9');
    // An empty activity still takes 48 blanks, and "x" gains 9 blanks to reach the date's 10.
    QTest::newRow("empty hours") << QStringList{u"x"_s, QString(), QString(), QString(), QString()}
                                 << QString(48, u' ') + u"   Data: x         "_s + u"  Luogo: "_s +
                                        QString(28, u' ') + u"  Orario: "_s + QString(28, u' ') +
                                        u"  Ore: "_s;
}

void TestWorkLogList::line()
{
    QFETCH(QStringList, values);
    QFETCH(QString, expected);
    QCOMPARE(WorkLogList::line(entryOf(values[0], values[1], values[2], values[3], values[4])), expected);
}

void TestWorkLogList::readMakesFolderAndFile()
{
    TempProgramDir dir;
    // With no log yet, reading is not a failure: it makes the folder and an empty file and lists
    // nothing.
    const WorkLogList::Listing listing = WorkLogList::read(logPath());
    QVERIFY(!listing.failure);
    QVERIFY(listing.lines.isEmpty());
    QVERIFY(QFileInfo(dir.filePath(u"Archivio_Lavori"_s)).isDir());
    QCOMPARE(QFileInfo(dir.filePath(u"Archivio_Lavori/Lavori_Dipendente_4.pro"_s)).size(), 0);
}

void TestWorkLogList::readSkipsUndatedEntries()
{
    TempProgramDir dir;
    // Entry 2 gets a date made only of blanks, which counts as undated.
    QVERIFY(SampleWorkLog::write(logPath(), 4, [](int k) {
        WorkLogRecord entry = SampleWorkLog::numbered(k);
        if (k == 2)
            entry[WorkLogField::Data] = u"   "_s;
        return entry;
    }));
    const WorkLogList::Listing listing = WorkLogList::read(logPath());
    QVERIFY(!listing.failure);
    // The undated entry is left out, and the others keep their file order.
    QCOMPARE(listing.lines, QStringList({WorkLogList::line(SampleWorkLog::numbered(1)),
                                         WorkLogList::line(SampleWorkLog::numbered(3)),
                                         WorkLogList::line(SampleWorkLog::numbered(4))}));
}

void TestWorkLogList::readDamagedLog()
{
    // A length byte beyond its field and a partial record at the end.
    TempProgramDir dir;
    const RecordLayout &layout = WorkLogRecord::layout();
    QByteArray damaged = RecordBytes::blank(layout, 'z');
    // The length 250 exceeds the date's width of 10, so only those 10 bytes are read.
    RecordBytes::setField(damaged, layout, int(WorkLogField::Data), "01/02/2026", 250);
    RecordBytes::setField(damaged, layout, int(WorkLogField::Attivita), "Guasto", 200);
    // One whole 149-byte record, then the damaged one, then the first 60 bytes of another, which
    // is not listed.
    QByteArray bytes = SampleWorkLog::bytes(1) + damaged + SampleWorkLog::bytes(1).left(60);
    QVERIFY(QDir().mkpath(DataFiles::workLogDirectory()));
    dir.writeFile(u"Archivio_Lavori/Lavori_Dipendente_4.pro"_s, bytes);

    const WorkLogList::Listing listing = WorkLogList::read(logPath());
    QVERIFY(!listing.failure);
    QCOMPARE(listing.lines.size(), 2);
    // Each field is read to its width and no further.
    QVERIFY(listing.lines[1].startsWith(u"Guasto"_s + QString(42, u'z')));
    QVERIFY(listing.lines[1].contains(u"   Data: 01/02/2026  Luogo: "_s));
    QCOMPARE(fileBytes(), bytes); // reading changes nothing
}

// A new entry and a changed one tell the register of the installation the
// log belongs to, as a change of the employee's; an entry saved unchanged
// is no change.
void TestWorkLogList::changesRegistered()
{
    TempProgramDir dir;
    // A fixed stamp is set for the saves below and cleared before the register is read.
    ChangeRegister::setStamp(
        ChangeRegister::Stamp{QDateTime(QDate(2026, 12, 14), QTime(10, 0)), u"PC"_s, u"anna"_s});
    const WorkLogRecord entry = SampleWorkLog::numbered(1);
    // Number 0 adds a new entry, and the saves that follow overwrite entry 1.
    QVERIFY(!WorkLogList::saveEntry(logPath(), entry, 0, 4).failure);
    WorkLogRecord changed = entry;
    changed.values[1] += u" (rivisto)"_s;
    QVERIFY(!WorkLogList::saveEntry(logPath(), changed, 1, 4).failure);
    // Saving the same values again adds no register line, so there are two lines in all.
    QVERIFY(!WorkLogList::saveEntry(logPath(), changed, 1, 4).failure);
    ChangeRegister::setStamp(std::nullopt);
    const std::vector<ChangeRegister::Line> lines = ChangeRegister::read(dir.path());
    QCOMPARE(lines.size(), size_t(2));
    QCOMPARE(lines[0].kind, u"Lavori svolti"_s);
    QCOMPARE(lines[0].record, 4);
    // The new entry lists every field, while the change lists only field 1, Attivita, which
    // values[1] altered.
    QCOMPARE(lines[0].fields.size(), WorkLogRecord::layout().fieldCount());
    QCOMPARE(lines[1].fields, QStringList{QString::fromLatin1(WorkLogRecord::layout().field(1).name)});
}

void TestWorkLogList::appendMendsPartialTail()
{
    TempProgramDir dir;
    const QByteArray whole = SampleWorkLog::bytes(2);
    QVERIFY(QDir().mkpath(DataFiles::workLogDirectory()));
    // Two whole records and 100 stray bytes, too few to make a third record.
    dir.writeFile(u"Archivio_Lavori/Lavori_Dipendente_4.pro"_s, whole + QByteArray(100, 'x'));
    const WorkLogRecord added = SampleWorkLog::numbered(7);
    // The 398 bytes hold 2 whole records, so the new entry is written at byte 298 as number 3.
    QCOMPARE(WorkLogList::save(logPath(), added, 0), qint64(3));
    // The new entry takes the place of the partial one: the earlier entries
    // stay where they were and the file is whole again.
    const QByteArray after = fileBytes();
    QCOMPARE(after.size(), 3 * 149);
    QCOMPARE(after.left(2 * 149), whole);
    QCOMPARE(WorkLogList::read(logPath()).lines.last(), WorkLogList::line(added));
}

void TestWorkLogList::chooseAmongEqualLines()
{
    // Entries 2 and 4 differ only after the 48 characters of the activity
    // that the line shows.
    TempProgramDir dir;
    // Odd k give copies of entry 1; even k get 48 'r' followed by AA or BB, and the line cuts that
    // ending off.
    const auto make = [](int k) {
        WorkLogRecord entry = SampleWorkLog::numbered(1);
        if (k % 2 == 0)
            entry[WorkLogField::Attivita] = QString(48, u'r') + (k == 2 ? u"AA"_s : u"BB"_s);
        return entry;
    };
    QVERIFY(SampleWorkLog::write(logPath(), 5, make));
    const QString line = WorkLogList::line(make(2));
    QCOMPARE(WorkLogList::line(make(4)), line);

    // The last of the equal ones, whatever blanks surround the line.
    WorkLogList::Choice choice = WorkLogList::choose(logPath(), u"  "_s + line + u" "_s);
    QVERIFY(!choice.failure);
    QCOMPARE(choice.number, qint64(4));
    QCOMPARE(choice.entry, make(4));
    // A line that no entry gives.
    choice = WorkLogList::choose(logPath(), u"assente"_s);
    QVERIFY(!choice.failure);
    // No match is not a failure; number 0 marks it.
    QCOMPARE(choice.number, qint64(0));
}

void TestWorkLogList::saveOverwritesInPlace()
{
    TempProgramDir dir;
    QVERIFY(SampleWorkLog::write(logPath(), 5));
    const QByteArray before = fileBytes();
    const WorkLogRecord changed =
        entryOf(u" 02/02/2026 "_s, u"Collaudo"_s, u"Bologna "_s, u"14-18"_s, u"4"_s);
    // Five records make 745 bytes, and number 2 covers bytes 149 to 297, the only ones that
    // change.
    QCOMPARE(WorkLogList::save(logPath(), changed, 2), qint64(2));
    const QByteArray after = fileBytes();
    QCOMPARE(after.size(), 745);
    QCOMPARE(after.left(149), before.left(149));
    QCOMPARE(after.mid(298), before.mid(298));
    // The date comes back without the blanks it was saved with.
    QCOMPARE(WorkLogList::choose(logPath(), WorkLogList::line(changed)).entry[WorkLogField::Data],
             u"02/02/2026"_s);
    // An entry the file does not hold is not written.
    QCOMPARE(WorkLogList::save(logPath(), changed, 6), qint64(0));
    QCOMPARE(fileBytes(), after);
}

void TestWorkLogList::failedAppendKeepsFile()
{
    TempProgramDir dir;
    QVERIFY(SampleWorkLog::write(logPath(), 4));
    const QByteArray before = fileBytes();
    {
        // The limit object lives only in this block and is built from the current 596 bytes plus
        // 20, fewer than one 149-byte record needs.
        const FileSizeLimit limit(before.size() + 20);
        QCOMPARE(WorkLogList::save(logPath(), SampleWorkLog::numbered(9), 0), qint64(0));
    }
    // The failed append left no partial record behind.
    QCOMPARE(fileBytes(), before);
}

void TestWorkLogList::saveWithoutFile()
{
    TempProgramDir dir;
    // A folder where the file should be, and no path at all.
    QVERIFY(QDir().mkpath(logPath()));
    QCOMPARE(WorkLogList::save(logPath(), SampleWorkLog::numbered(1), 0), qint64(0));
    QVERIFY(QFileInfo(logPath()).isDir());
    QCOMPARE(WorkLogList::save(QString(), SampleWorkLog::numbered(1), 0), qint64(0));
    // Unlike a missing file, a folder in the file's place makes both reading and choosing fail.
    QVERIFY(WorkLogList::read(logPath()).failure);
    QVERIFY(WorkLogList::choose(logPath(), u"x"_s).failure);
}

QTEST_GUILESS_MAIN(TestWorkLogList)
#include "tst_workloglist.moc"
