/*
 * Checks the work log's record format: five fields, each a length byte followed by a fixed width
 * of text, packed into 149-byte records. The layout rows fix the offsets. A hand-built record
 * shows how decode treats blanks, Latin-1 bytes and oversized length bytes. WorkLogFile appends
 * and overwrites records by 1-based number in a real file, and encode cuts text that is longer
 * than its field.
 */
#include "archive/ProgramDir.h"
#include "support/RecordBytes.h"
#include "support/TempProgramDir.h"
#include "worklog/WorkLogRecord.h"

#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The date pattern has two digits only for a single-digit k, which is what every caller passes.
WorkLogRecord entry(int k)
{
    WorkLogRecord r;
    r[WorkLogField::Data] = u"0%1/03/2026"_s.arg(k);
    r[WorkLogField::Attivita] = u"Attività %1"_s.arg(k);
    r[WorkLogField::Luogo] = u"Milano"_s;
    r[WorkLogField::Orario] = u"9-13"_s;
    r[WorkLogField::TotOre] = u"4"_s;
    return r;
}

} // namespace

class TestWorkLogRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void layout();
    void readsHandBuiltEntry();
    void appendAndOverwrite();
    void longActivityIsCut();
};

void TestWorkLogRecord::layout_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    // Each offset is the previous one plus one length byte plus that field's width: Data gives
    // 0+1+10=11, Attivita gives 11+1+50=62, and TotOre ends at 120+1+28=149, the record size.
    QTest::newRow("Data") << int(WorkLogField::Data) << 0 << 10;
    QTest::newRow("Attivita") << int(WorkLogField::Attivita) << 11 << 50;
    QTest::newRow("Luogo") << int(WorkLogField::Luogo) << 62 << 28;
    QTest::newRow("Orario") << int(WorkLogField::Orario) << 91 << 28;
    QTest::newRow("TotOre") << int(WorkLogField::TotOre) << 120 << 28;
}

void TestWorkLogRecord::layout()
{
    QFETCH(int, field);
    QFETCH(int, offset);
    QFETCH(int, width);
    QCOMPARE(WorkLogRecord::layout().offset(field), offset);
    QCOMPARE(WorkLogRecord::layout().width(field), width);
    QCOMPARE(WorkLogRecord::layout().recordSize(), 149);
}

void TestWorkLogRecord::readsHandBuiltEntry()
{
    const RecordLayout &l = WorkLogRecord::layout();
    QByteArray bytes = RecordBytes::blank(l, '#');
    RecordBytes::setField(bytes, l, int(WorkLogField::Data), "12/12/2026");
    RecordBytes::setField(bytes, l, int(WorkLogField::Attivita), " Manutenzione caldaia ");
    // Byte 0xEC is ì in Latin-1, as the comparison below expects.
    RecordBytes::setField(bytes, l, int(WorkLogField::Luogo), "Forl\xEC");
    RecordBytes::setField(bytes, l, int(WorkLogField::Orario), "");
    RecordBytes::setField(bytes, l, int(WorkLogField::TotOre), "3,5", 200);
    WorkLogRecord r;
    l.decode(bytes.constData(), r.values);
    QCOMPARE(r[WorkLogField::Data], u"12/12/2026"_s);
    // Decoding trims the blanks around the activity.
    QCOMPARE(r[WorkLogField::Attivita], u"Manutenzione caldaia"_s);
    QCOMPARE(r[WorkLogField::Luogo], u"Forlì"_s);
    // An empty field decodes to a null string.
    QCOMPARE(r[WorkLogField::Orario], QString());
    // A length byte beyond the width reads the whole field and no further.
    QCOMPARE(r[WorkLogField::TotOre], u"3,5"_s + QString(25, u'#'));
}

void TestWorkLogRecord::appendAndOverwrite()
{
    TempProgramDir dir;
    // The folder is made before WorkLogFile opens the file.
    QVERIFY(ProgramDir::ensureDirectory(DataFiles::workLogDirectory()));
    WorkLogFile file(DataFiles::workLog(3));
    QVERIFY(file.open());
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(file.append(entry(k)), qint64(k));
    QVERIFY(file.close());
    QCOMPARE(QFileInfo(DataFiles::workLog(3)).size(), 745);
    const QByteArray before = dir.readFile(u"Archivio_Lavori/Lavori_Dipendente_3.pro"_s);

    QVERIFY(file.open());
    WorkLogRecord changed = entry(9);
    changed[WorkLogField::Luogo] = u"  Roma  "_s;
    // Overwriting record 2 rewrites bytes 149 to 297 only, so the records before and after it
    // match the earlier copy.
    QVERIFY(file.overwrite(2, changed));
    QVERIFY(file.close());
    const QByteArray after = dir.readFile(u"Archivio_Lavori/Lavori_Dipendente_3.pro"_s);
    QCOMPARE(after.size(), 745);
    QCOMPARE(after.left(149), before.left(149));
    QCOMPARE(after.mid(298), before.mid(298));

    QVERIFY(file.open());
    WorkLogRecord r;
    QVERIFY(file.read(2, r));
    // The blanks around "Roma" are gone when the record is read back.
    QCOMPARE(r[WorkLogField::Luogo], u"Roma"_s);
    QCOMPARE(r[WorkLogField::Attivita], u"Attività 9"_s);
}

void TestWorkLogRecord::longActivityIsCut()
{
    WorkLogRecord r;
    r[WorkLogField::Attivita] = QString(60, u'x');
    r[WorkLogField::Data] = u"dd/mm/yyyyX"_s;
    const QByteArray bytes = WorkLogRecord::layout().encode(r.values);
    // Offset 11 is the length byte of Attivita: the 60 characters are cut to its width of 50.
    QCOMPARE(int(uchar(bytes[11])), 50);
    // The 11-character date is likewise cut to 10, and its text follows its length byte.
    QCOMPARE(int(uchar(bytes[0])), 10);
    QCOMPARE(bytes.mid(1, 10), QByteArray("dd/mm/yyyy"));
}

QTEST_GUILESS_MAIN(TestWorkLogRecord)
#include "tst_worklogrecord.moc"
