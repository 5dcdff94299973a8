// The table of deadline types: the delivered table while the file is
// missing, the file read with what a hand may have spoiled in it, written
// whole keeping the calendar's identifier, and the expiry a validity gives.
#include "deadlines/DeadlineFixture.h"
#include "deadlines/DeadlineTypes.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Months = std::optional<int>;
// Registers the optional month count as a metatype so the data columns below can hold it; an empty
// Months stands for a type with no validity in months.
Q_DECLARE_METATYPE(Months)

class TestDeadlineTypes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void delivered_data();
    void delivered();
    void readFile_data();
    void readFile();
    void writtenWhole();
    void writeRefused_data();
    void writeRefused();
    void calendarIdMadeOnce();
    void expiryAfter_data();
    void expiryAfter();
};

// The delivered types as the guide lists them.
void TestDeadlineTypes::delivered_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Months>("months");
    QTest::addColumn<int>("days");
    // Each row's tag is its position plus one, and delivered() reads the tag back as the index
    // into the table, so tags and order must stay in step with the delivered list.
    QTest::newRow("1") << u"Visita medica"_s << Months(12) << 30;
    QTest::newRow("2") << u"Formazione generale"_s << Months() << 30;
    QTest::newRow("3") << u"Formazione specifica"_s << Months(60) << 60;
    QTest::newRow("4") << u"Aggiornamento formazione"_s << Months(60) << 60;
    QTest::newRow("5") << u"Primo soccorso"_s << Months(36) << 60;
    QTest::newRow("6") << u"Antincendio"_s << Months(60) << 60;
    QTest::newRow("7") << u"Preposto"_s << Months(24) << 60;
    QTest::newRow("8") << u"Carrello elevatore"_s << Months(60) << 60;
    QTest::newRow("9") << u"Patente"_s << Months() << 60;
    QTest::newRow("10") << u"Permesso di soggiorno"_s << Months() << 60;
    QTest::newRow("11") << u"Documento d'identità"_s << Months() << 30;
    QTest::newRow("12") << u"Contratto a termine"_s << Months() << 30;
}

void TestDeadlineTypes::delivered()
{
    QFETCH(QString, name);
    QFETCH(Months, months);
    QFETCH(int, days);
    // A fresh temporary folder holds no types file, so read has only the delivered table to
    // return.
    QTemporaryDir dir;
    const DeadlineTypeTable table = DeadlineTypes::read(dir.path());
    QVERIFY(table.delivered);
    QCOMPARE(table.types.size(), 12u);
    // The tag "3" gives index 2, so that row checks the third delivered type, "Formazione
    // specifica", 60 months, 60 days.
    const int at = QString::fromLatin1(QTest::currentDataTag()).toInt() - 1;
    QCOMPARE(table.types[size_t(at)], (DeadlineType{name, months, days}));
    // Falling back to the delivered table must leave the folder untouched.
    QVERIFY(!QFile::exists(DataFiles::deadlineTypes(dir.path()))); // read, never written
}

void TestDeadlineTypes::readFile_data()
{
    QTest::addColumn<QByteArray>("content");
    // Each expected type is flattened the way readFile builds it: the months part is empty when
    // the type has none, for example "Patente||60".
    QTest::addColumn<QStringList>("types"); // name|months|days
    // CRLF line ends must read like plain ones, and an empty Mesi= gives no months rather than a
    // failure.
    QTest::newRow("as written") << QByteArray(
                                       "[Visita medica]\r\nMesi=12\r\nPreavviso=30\r\n[Patente]\r\nMesi=\r\n"
                                       "Preavviso=60\r\n")
                                << QStringList{u"Visita medica|12|30"_s, u"Patente||60"_s};
    QTest::newRow("months no number")
        << QByteArray("[Corso]\nMesi=dodici\nPreavviso=10\n") << QStringList{u"Corso||10"_s};
    // 0 and 121 both give no months. A section without Preavviso takes 30 warning days.
    QTest::newRow("months out of range")
        << QByteArray("[Corso]\nMesi=0\n[Altro]\nMesi=121\n") << QStringList{u"Corso||30"_s, u"Altro||30"_s};
    // A negative, a non-numeric and a too-large warning each fall back to 30 days, while the
    // months of the same section are kept.
    QTest::newRow("warning days spoiled")
        << QByteArray("[Corso]\nMesi=6\nPreavviso=-5\n[Altro]\nPreavviso=molti\n[Terzo]\nPreavviso=3651\n")
        << QStringList{u"Corso|6|30"_s, u"Altro||30"_s, u"Terzo||30"_s};
    // "Mesi 6" has no "=", so it is skipped and Corso ends with no months. The bare "=" and the
    // lone "[" add nothing.
    QTest::newRow("a damaged line") << QByteArray("[Corso]\nMesi 6\nPreavviso=7\n=\n[\n")
                                    << QStringList{u"Corso||7"_s};
    // The Calendario section holds the calendar's identifier and must not be listed as a type.
    QTest::newRow("the calendar is no type")
        << QByteArray("[Calendario]\nId=abc\n[Corso]\nMesi=6\n") << QStringList{u"Corso|6|30"_s};
    QTest::newRow("8-bit code page") << QByteArray("[Documento d'identit\xe0]\nPreavviso=15\n")
                                     << QStringList{u"Documento d'identità||15"_s};
    // Names are compared without regard to case: the first section is kept, and "CORSO" with its 7
    // months is dropped.
    QTest::newRow("a name twice") << QByteArray("[Corso]\nMesi=6\n[CORSO]\nMesi=7\n")
                                  << QStringList{u"Corso|6|30"_s};
    // An empty file still counts as the file, so the result is an empty table and not the
    // delivered one.
    QTest::newRow("empty file") << QByteArray() << QStringList();
}

void TestDeadlineTypes::readFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, types);
    QTemporaryDir dir;
    QVERIFY(putBytes(DataFiles::deadlineTypes(dir.path()), content));
    const DeadlineTypeTable table = DeadlineTypes::read(dir.path());
    QVERIFY(!table.delivered);
    QStringList found;
    for (const DeadlineType &type : table.types)
        found << u"%1|%2|%3"_s.arg(type.name, type.months ? QString::number(*type.months) : QString())
                     .arg(type.warningDays);
    QCOMPARE(found, types);
}

// The types written replace the file's, the identifier stays, and what is
// read back is what was written.
void TestDeadlineTypes::writtenWhole()
{
    QTemporaryDir dir;
    const QString path = DataFiles::deadlineTypes(dir.path());
    // The file starts with a calendar identifier and one old type, "Vecchio".
    QVERIFY(putBytes(path, "[Calendario]\r\nId=abc\r\n[Vecchio]\r\nMesi=3\r\n"));
    const std::vector<DeadlineType> types{{u"Visita medica"_s, 24, 45}, {u"Documento d'identità"_s, {}, 30}};
    // write returns a Failure that converts to false when the write succeeds.
    QVERIFY(!DeadlineTypes::write(dir.path(), types));
    const DeadlineTypeTable table = DeadlineTypes::read(dir.path());
    QCOMPARE(table.types, types);
    QCOMPARE(DeadlineTypes::calendarId(dir.path()).id, u"abc"_s);
    QVERIFY(!fileBytes(path).contains("Vecchio"));
}

void TestDeadlineTypes::writeRefused_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("the same name") << u"Corso"_s << u"Corso"_s;
    // A name equal to another after trimming and ignoring case, as "CORSO " to "Corso", is refused
    // like an exact repeat.
    QTest::newRow("the same name in another case") << u"Corso"_s << u"CORSO "_s;
    QTest::newRow("blank") << u"Corso"_s << u"  "_s;
    QTest::newRow("a bracket") << u"Corso"_s << u"Corso [1]"_s;
    // Any case of the calendar's section name is refused, since the file already uses that section
    // for the identifier.
    QTest::newRow("the calendar's section") << u"Corso"_s << u"calendario"_s;
}

void TestDeadlineTypes::writeRefused()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QTemporaryDir dir;
    const Failure failure = DeadlineTypes::write(dir.path(), {{first, 1, 1}, {second, 2, 2}});
    QVERIFY(failure);
    // A refused write leaves no file behind, not even a partial one.
    QVERIFY(!QFile::exists(DataFiles::deadlineTypes(dir.path())));
}

// The identifier is made once and kept; making it keeps the delivered
// table, which the file then holds.
void TestDeadlineTypes::calendarIdMadeOnce()
{
    QTemporaryDir dir;
    // The folder is empty, so this first call has to create the identifier.
    const DeadlineTypes::Identifier first = DeadlineTypes::calendarId(dir.path());
    QVERIFY(!first.failure);
    QCOMPARE(first.id.size(), 32);
    // A second call must return the same 32 characters, not a fresh identifier.
    QCOMPARE(DeadlineTypes::calendarId(dir.path()).id, first.id);
    const DeadlineTypeTable table = DeadlineTypes::read(dir.path());
    // Creating the identifier wrote the file, so the table now comes from the file, not from the
    // delivered fallback, and still equals the delivered types.
    QVERIFY(!table.delivered);
    QCOMPARE(table.types, DeadlineTypes::delivered());
    QTemporaryDir other;
    // Each folder gets its own identifier.
    QVERIFY(DeadlineTypes::calendarId(other.path()).id != first.id);
}

void TestDeadlineTypes::expiryAfter_data()
{
    QTest::addColumn<QDate>("done");
    QTest::addColumn<int>("months");
    QTest::addColumn<QDate>("expiry");
    QTest::newRow("same day") << QDate(2024, 5, 15) << 12 << QDate(2025, 5, 15);
    // 31 January plus one month has no 31 February, so it lands on the month's last day, 29
    // February in the leap year 2024.
    QTest::newRow("31 January, leap year") << QDate(2024, 1, 31) << 1 << QDate(2024, 2, 29);
    QTest::newRow("31 January") << QDate(2023, 1, 31) << 1 << QDate(2023, 2, 28);
    // 29 February plus 12 months falls in 2025, which has no leap day, so 28 February. Plus 48
    // months, 2028 has one.
    QTest::newRow("leap day, a year") << QDate(2024, 2, 29) << 12 << QDate(2025, 2, 28);
    QTest::newRow("leap day, four years") << QDate(2024, 2, 29) << 48 << QDate(2028, 2, 29);
    QTest::newRow("31 to 30") << QDate(2024, 3, 31) << 1 << QDate(2024, 4, 30);
    // 30 November plus 3 months crosses the year into February 2025, cut back to the 28th.
    QTest::newRow("across the year") << QDate(2024, 11, 30) << 3 << QDate(2025, 2, 28);
}

void TestDeadlineTypes::expiryAfter()
{
    QFETCH(QDate, done);
    QFETCH(int, months);
    QFETCH(QDate, expiry);
    QCOMPARE(DeadlineTypes::expiryAfter(done, months), expiry);
}

// The type table needs no widgets, so a GUI-less application runs these slots.
QTEST_GUILESS_MAIN(TestDeadlineTypes)
#include "tst_deadlinetypes.moc"
