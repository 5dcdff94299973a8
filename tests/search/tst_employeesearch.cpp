/*
 * Exercises the employee archive search and the list lines it shows. Each case writes a temporary
 * archive, from sample people or from raw record bytes, and runs search over it with per-field
 * filters; EmployeeList formats one fixed-width line per record and sorts those lines. choose then
 * maps a chosen line back to its record number and values, either by scanning the archive or with
 * the number and file stamp that search returned as a hint. The hinted and scanned choices are
 * checked against each other after the archive changes. Missing, unreadable and damaged archives
 * are covered as well.
 */
#include "search/EmployeeList.h"
#include "search/EmployeeSearch.h"

#include "support/RecordBytes.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QDateTime>
#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One sample employee: the seven values employee() copies into the name, birth date, birth place,
// qualification, department, duties and notes fields.
struct Person
{
    QString name, born, place, qualification, department, duties, notes;
};

// The small archive the search cases run over, in file order.
const QList<Person> kPeople = {
    {u"Rossi Mario"_s, u"12/03/1980"_s, u"Cesena"_s, u"Operaio"_s, u"Produzione"_s, u"Saldatura"_s, {}},
    {u"De Rossi Anna"_s, u"1980-07-01"_s, u"Forlì"_s, u"Impiegata"_s, u"Amministrazione"_s, {}, {}},
    {u"Bianchi Luca"_s,
     u"05/05/1975"_s,
     u"Rimini"_s,
     u"Operaio"_s,
     u"Magazzino"_s,
     {},
     u"Rossi di capelli"_s},
    {u"Verdi Giuseppe"_s,
     u"30/11/1962"_s,
     u"Ravenna"_s,
     u"Sarto"_s,
     u"Produzione"_s,
     u"Taglio e cucito"_s,
     {}},
    {u"Àlvarez Pilar"_s,
     u"01/01/1990"_s,
     u"Sevilla"_s,
     u"Impiegata"_s,
     u"Vendite"_s,
     {},
     u"Lavorò con Erdős"_s},
};

// Every sample gets the same codice fiscale, so a filter on that field matches all five records,
// as the "whole field matches" row expects.
EmployeeRecord employee(const Person &p)
{
    EmployeeRecord r;
    r[EmployeeField::Dipendente] = p.name;
    r[EmployeeField::DataNasc] = p.born;
    r[EmployeeField::LuogoNasc] = p.place;
    r[EmployeeField::Qualifica] = p.qualification;
    r[EmployeeField::Reparto] = p.department;
    r[EmployeeField::Mansioni] = p.duties;
    r[EmployeeField::Note] = p.notes;
    r[EmployeeField::CodFisc] = u"RSSMRA80C12H501X"_s;
    return r;
}

// The archive's path inside the temporary program directory; search and choose both open the file
// by this path.
QString archiveIn(const TempProgramDir &dir)
{
    return dir.filePath(u"Archivio_Dipendenti.pro"_s);
}

// The names of listed lines: their first 30 characters without the padding.
QStringList names(const QStringList &lines)
{
    QStringList result;
    for (const QString &line : lines)
        result.append(line.left(30).trimmed());
    return result;
}

// Places each given text at its filter index; indexes that are not given stay as a default Filters
// leaves them.
EmployeeSearch::Filters filters(const QList<std::pair<int, QString>> &given)
{
    EmployeeSearch::Filters f;
    for (const auto &[index, text] : given)
        f[std::size_t(index)] = text;
    return f;
}

// An archive record as its bytes: name and notes stored exactly as given.
QByteArray rawRecord(const QByteArray &name, int nameLength = -1, const QByteArray &notes = {})
{
    // Starts from a blank record and sets only the name and the notes; a nameLength other than -1
    // is passed on as the name's stored length, which lets damagedArchive write a length of 200
    // into a 50-byte field.
    const RecordLayout &layout = EmployeeRecord::layout();
    QByteArray record = RecordBytes::blank(layout);
    RecordBytes::setField(record, layout, int(EmployeeField::Dipendente), name, nameLength);
    RecordBytes::setField(record, layout, int(EmployeeField::Note), notes);
    return record;
}

// Sets the archive's modification time; false when it cannot.
bool setModified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    // The file time is set through an open file, so both the open and the setting must succeed.
    return file.open(QIODevice::ReadWrite) && file.setFileTime(when, QFileDevice::FileModificationTime);
}

// count spellings of text that differ only in the case of its letters, no
// two alike, in the order of their making.
QStringList caseVariants(const QString &text, int count)
{
    QStringList result;
    // Variant i uppercases the k-th letter when bit k of i is set, counting letters only, so
    // blanks take no bit; for "rossi mario", i = 5 (binary 101) gives "RoSsi mario", and with ten
    // letters up to 1024 variants differ.
    for (int i = 0; i < count; ++i) {
        QString variant = text;
        int bit = 0;
        for (QChar &c : variant) {
            if (c.isLetter() && ((i >> bit++) & 1) != 0)
                c = c.toUpper();
        }
        result.append(variant);
    }
    return result;
}

} // namespace

using Given = QList<std::pair<int, QString>>;
// Lets the list of filter pairs be a QTest data column.
Q_DECLARE_METATYPE(Given)

class TestEmployeeSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void search_data();
    void search();
    void storedValuesUntrimmed();
    void missingArchiveCreatedEmpty();
    void unreadableArchive();
    void damagedArchive();
    void listLine_data();
    void listLine();
    void lineOrder_data();
    void lineOrder();
    void chooseLaterOfIdenticalLines();
    void chooseRecordWithoutName();
    void chooseWithHint_data();
    void chooseWithHint();
};

void TestEmployeeSearch::search_data()
{
    // Filter indexes: 0 name, 1 date of birth, 3 place of birth, 4 codice
    // fiscale, 7 department, 8 duties, 9 notes.
    QTest::addColumn<Given>("given");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("found");

    const QStringList all{u"Bianchi Luca"_s, u"De Rossi Anna"_s, u"Rossi Mario"_s, u"Verdi Giuseppe"_s,
                          u"Àlvarez Pilar"_s};
    // A record is listed when it matches at least as many filters as the count reported in given;
    // the rows below show that a filter of blanks only is left out of that count, yet it still
    // adds a match where the value holds a blank.
    QTest::newRow("no filter lists all") << Given{} << 0 << all;
    // Letters are compared without regard to case, so ROSSI finds both names.
    QTest::newRow("ROSSI in the name")
        << Given{{0, u"ROSSI"_s}} << 1 << QStringList{u"De Rossi Anna"_s, u"Rossi Mario"_s};
    // The filter is sought inside the stored value, so 1980 is found in 12/03/1980 and in
    // 1980-07-01 alike.
    QTest::newRow("1980 in any date form")
        << Given{{1, u"1980"_s}} << 1 << QStringList{u"De Rossi Anna"_s, u"Rossi Mario"_s};
    // The leading blank is kept, so " rossi" finds only the name in which a blank precedes Rossi.
    QTest::newRow("leading blank is part of the filter")
        << Given{{0, u" rossi"_s}} << 1 << QStringList{u"De Rossi Anna"_s};
    QTest::newRow("filters combined")
        << Given{{0, u"rossi"_s}, {7, u"produz"_s}} << 2 << QStringList{u"Rossi Mario"_s};
    QTest::newRow("one filter missing") << Given{{0, u"rossi"_s}, {7, u"vendite"_s}} << 2 << QStringList{};
    // Bianchi Luca matches on the name and Verdi Giuseppe only on the blank inside his duties;
    // each has one match against the one counted filter.
    QTest::newRow("blanks-only filter makes up for another")
        << Given{{0, u"bianchi"_s}, {8, u" "_s}} << 1 << QStringList{u"Bianchi Luca"_s, u"Verdi Giuseppe"_s};
    QTest::newRow("blanks-only alone lists all") << Given{{9, u"   "_s}} << 0 << all;
    // Case folding reaches accented letters only as these rows show: ÀLVAREZ finds Àlvarez but
    // àlvarez does not, and FORLÌ misses Forlì while forlì finds it.
    QTest::newRow("À folded only with itself")
        << Given{{0, u"ÀLVAREZ"_s}} << 1 << QStringList{u"Àlvarez Pilar"_s};
    QTest::newRow("à is not À") << Given{{0, u"àlvarez"_s}} << 1 << QStringList{};
    QTest::newRow("ì as stored") << Given{{3, u"FORLÌ"_s}} << 1 << QStringList{};
    QTest::newRow("ì found") << Given{{3, u"forlì"_s}} << 1 << QStringList{u"De Rossi Anna"_s};
    QTest::newRow("letter outside the code page as stored")
        << Given{{9, u"ERDŐS"_s}} << 1 << QStringList{u"Àlvarez Pilar"_s};
    // The codice fiscale field holds 16 characters, so a 17-character filter never matches, and
    // neither does a 300-character one on the notes.
    QTest::newRow("filter longer than its field") << Given{{4, u"RSSMRA80C12H501XY"_s}} << 1 << QStringList{};
    QTest::newRow("filter of 300 characters") << Given{{9, QString(300, u'a')}} << 1 << QStringList{};
    // Lowercase input against the uppercase stored code matches all five records.
    QTest::newRow("whole field matches") << Given{{4, u"rssmra80c12h501x"_s}} << 1 << all;
    QTest::newRow("nothing found") << Given{{0, u"Zanardi"_s}} << 1 << QStringList{};
}

void TestEmployeeSearch::search()
{
    QFETCH(Given, given);
    QFETCH(int, count);
    QFETCH(QStringList, found);
    // The five people are written as records 1 to 5, in list order.
    TempProgramDir dir;
    QVERIFY(SampleArchive::write(archiveIn(dir), int(kPeople.size()),
                                 [](int n) { return employee(kPeople[n - 1]); }));

    const EmployeeSearch::Result result = EmployeeSearch::search(archiveIn(dir), filters(given));
    QVERIFY(!result.failure);
    // given is the number of filters a record had to match, as stated in the row.
    QCOMPARE(result.given, count);
    QCOMPARE(names(result.lines), found);
}

void TestEmployeeSearch::storedValuesUntrimmed()
{
    // Blanks stored around a value (in files written by earlier programs)
    // take part in the comparison; the line shows the value trimmed.
    TempProgramDir dir;
    // Written as raw bytes, so the blanks around the first name stay in the file.
    dir.writeFile(u"Archivio_Dipendenti.pro"_s, rawRecord("  Neri Paolo  ") + rawRecord("Neri Paola"));

    // The trailing blanks of the filter match only the stored "  Neri Paolo  "; "Neri Paola" has
    // no such text.
    const auto result = EmployeeSearch::search(archiveIn(dir), filters({{0, u"paolo  "_s}}));
    QVERIFY(!result.failure);
    QCOMPARE(result.lines.size(), 1);
    // The line shows the trimmed name padded to 30 characters, followed by "  CF:".
    QVERIFY(result.lines[0].startsWith(u"Neri Paolo                      CF:"_s));
}

void TestEmployeeSearch::missingArchiveCreatedEmpty()
{
    TempProgramDir dir;
    // A missing archive is not a failure: it is created empty, with size 0, and no lines are
    // listed.
    const auto result = EmployeeSearch::search(archiveIn(dir), {});
    QVERIFY(!result.failure);
    QVERIFY(result.lines.isEmpty());
    QVERIFY(QFile::exists(archiveIn(dir)));
    QCOMPARE(QFileInfo(archiveIn(dir)).size(), 0);
}

void TestEmployeeSearch::unreadableArchive()
{
    TempProgramDir dir;
    // A directory under the archive's name cannot be read as a file.
    QVERIFY(QDir(dir.path()).mkdir(u"Archivio_Dipendenti.pro"_s));
    const auto result = EmployeeSearch::search(archiveIn(dir), filters({{0, u"a"_s}}));
    QVERIFY(result.failure);
    QVERIFY(!result.failure.detail.isEmpty());
    QVERIFY(result.lines.isEmpty());
    // choose fails the same way and reports record 0.
    const auto choice = EmployeeSearch::choose(archiveIn(dir), u"x"_s);
    QVERIFY(choice.failure);
    QCOMPARE(choice.number, 0);
}

void TestEmployeeSearch::damagedArchive()
{
    // A name whose length byte says 200 (its field holds 50) and a partial
    // record at the end: the whole records are listed, the file is untouched.
    const QByteArray longName = QByteArray("Rossi ") + QByteArray(60, 'x');
    // The third record is cut to its first 1000 bytes.
    const QByteArray bytes =
        rawRecord("Rossi Mario") + rawRecord(longName, 200) + rawRecord("Rossi Ugo").left(1000);
    TempProgramDir dir;
    dir.writeFile(u"Archivio_Dipendenti.pro"_s, bytes);

    const auto result = EmployeeSearch::search(archiveIn(dir), filters({{0, u"rossi"_s}}));
    QVERIFY(!result.failure);
    // The second line shows "Rossi " and 24 x's, the 30 characters of the name piece, though the
    // length byte said 200.
    QCOMPARE(names(result.lines), (QStringList{u"Rossi Mario"_s, u"Rossi xxxxxxxxxxxxxxxxxxxxxxxx"_s}));
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s), bytes);

    // The filter sees the 50 bytes of the field, never the bytes beyond.
    const auto beyond = EmployeeSearch::search(archiveIn(dir), filters({{0, QString(45, u'x')}}));
    QVERIFY(!beyond.failure);
    // The field holds "Rossi " and 44 x's, so 45 x's match nothing, even though 60 were written.
    QVERIFY(beyond.lines.isEmpty());

    const auto choice = EmployeeSearch::choose(archiveIn(dir), result.lines[1]);
    QVERIFY(!choice.failure);
    QCOMPARE(choice.number, 2);
    // The chosen record's name stops at the field's 50 characters: "Rossi " and 44 x's.
    QCOMPARE(choice.record[EmployeeField::Dipendente], u"Rossi "_s + QString(44, u'x'));
}

void TestEmployeeSearch::listLine_data()
{
    QTest::addColumn<QStringList>("fields"); // name, codice fiscale, qualification, department, hired, mobile
    QTest::addColumn<QString>("line");
    // Each piece is trimmed, then padded or cut to its width: name 30, codice fiscale 16,
    // qualification 24, department 24 and hired 10, joined by "  CF: ", "  Qual. ", "  Rep. ", "
    // Ass. " and "  Cel. "; the mobile number comes last, uncut.
    QTest::newRow("short values padded")
        << QStringList{u"Rossi Mario"_s, u"RSSMRA80A01H501U"_s, u"Operaio"_s,
                       u"Produzione"_s,  u"01/02/2003"_s,       u"333 1234567"_s}
        << u"Rossi Mario                     CF: RSSMRA80A01H501U  Qual. Operaio                   Rep. "
           u"Produzione"
           u"                Ass. 01/02/2003  Cel. 333 1234567"_s;
    // Here the name is cut to its first 30 characters, "De Rossi Anna Maria Giuseppina", and the
    // qualification and department to their first 24, "Responsabile amministrat" and
    // "Amministrazione e finanz".
    QTest::newRow("trimmed, long values cut, mobile kept whole")
        << QStringList{u"  De Rossi Anna Maria Giuseppina Teresa "_s,
                       u"\tRSSNNA"_s,
                       u"Responsabile amministrativa senior"_s,
                       u"Amministrazione e finanza"_s,
                       u"1/2/03"_s,
                       u" +39 333 1234567 / 0547 123456 "_s}
        << u"De Rossi Anna Maria Giuseppina  CF: RSSNNA            Qual. Responsabile amministrat  Rep. "
           u"Amministrazione e f"
           u"inanz  Ass. 1/2/03      Cel. +39 333 1234567 / 0547 123456"_s;
    QTest::newRow("accented letters kept")
        << QStringList{u"Àlvarez Niño"_s, {}, u"Capo reparto"_s, u"Qualità"_s, {}, u"€"_s}
        << u"Àlvarez Niño"_s + QString(18, u' ') + u"  CF: "_s + QString(16, u' ') +
               u"  Qual. Capo reparto"_s + QString(12, u' ') + u"  Rep. Qualità"_s + QString(17, u' ') +
               u"  Ass. "_s + QString(10, u' ') + u"  Cel. €"_s;
    // An empty record gives only padding and labels, ending with "  Cel. ".
    QTest::newRow("empty record") << QStringList{{}, {}, {}, {}, {}, {}}
                                  << QString(30, u' ') + u"  CF: "_s + QString(16, u' ') + u"  Qual. "_s +
                                         QString(24, u' ') + u"  Rep. "_s + QString(24, u' ') + u"  Ass. "_s +
                                         QString(10, u' ') + u"  Cel. "_s;
}

void TestEmployeeSearch::listLine()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    EmployeeRecord r;
    r[EmployeeField::Dipendente] = fields[0];
    r[EmployeeField::CodFisc] = fields[1];
    r[EmployeeField::Qualifica] = fields[2];
    r[EmployeeField::Reparto] = fields[3];
    r[EmployeeField::DataAss] = fields[4];
    r[EmployeeField::Cel] = fields[5];
    // The notes are set but must not appear in the line.
    r[EmployeeField::Note] = u"not listed"_s;
    const QString built = EmployeeList::line(r);
    QCOMPARE(built, line);
    // The pieces before the number add up to 30 + 6 + 16 + 8 + 24 + 7 + 24 + 7 + 10 + 7 = 139
    // characters.
    QCOMPARE(built.indexOf(u"Cel. "_s) + 5, 139); // the number starts at character 140

    // The same line from the record as the archive stores it.
    const QByteArray stored = EmployeeRecord::layout().encode(r.values);
    EmployeeList::Scratch scratch;
    // The overload that reads the stored record bytes must build the same line as the one that
    // reads the record.
    QCOMPARE(EmployeeList::line(stored.constData(), scratch), line);
}

void TestEmployeeSearch::lineOrder_data()
{
    QTest::addColumn<QStringList>("lines");
    // In the first row Bianchi stays before bianchi because it came first, and Ross, ROSSA and
    // rossi order as ROSS, ROSSA, ROSSI, the shorter first.
    QTest::addColumn<QStringList>("expected");
    // a–z as A–Z ('_' lies between 'Z' and 'a' by code, so it follows the
    // folded letters); equal lines keep their order; À after everything ASCII.
    QTest::newRow("case, length, underscore, accent")
        << QStringList{u"rossi"_s, u"Bianchi"_s, u"ROSSA"_s,  u"Àlvarez"_s,
                       u"Ross"_s,  u"_under"_s,  u"bianchi"_s}
        << QStringList{u"Bianchi"_s, u"bianchi"_s, u"Ross"_s,   u"ROSSA"_s,
                       u"rossi"_s,   u"_under"_s,  u"Àlvarez"_s};
    // Enough equal lines that a sort which is not stable reorders them.
    const QStringList equal = caseVariants(u"rossi mario"_s, 40);
    // The forty variants, split in two by Bianchi Luca, come back together and in their input
    // order, between Bianchi Luca and Verdi Giuseppe.
    QTest::newRow("forty equal lines keep the archive's order")
        << QStringList{u"Verdi Giuseppe"_s} + equal.mid(0, 20) + QStringList{u"Bianchi Luca"_s} +
               equal.mid(20)
        << QStringList{u"Bianchi Luca"_s} + equal + QStringList{u"Verdi Giuseppe"_s};
}

void TestEmployeeSearch::lineOrder()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    // Sorts the list in place.
    EmployeeList::sort(lines);
    QCOMPARE(lines, expected);
}

void TestEmployeeSearch::chooseRecordWithoutName()
{
    // A record with an empty name: its line starts with the blanks of the
    // name piece, which the trimmed comparison takes away; it is found all
    // the same, and a named record whose name is a prefix of nothing else
    // is not taken for it.
    const auto make = [](int n) {
        // Record 2's name is blanks only.
        EmployeeRecord r = SampleEmployees::numbered(n);
        if (n == 2)
            r[EmployeeField::Dipendente] = u"   "_s;
        return r;
    };
    TempProgramDir dir;
    QVERIFY(SampleArchive::write(archiveIn(dir), 3, make));
    const QString line = EmployeeList::line(make(2));
    // The 30 blanks of the name piece lead the line.
    QVERIFY(line.startsWith(QString(30, u' ') + u"  CF: "_s));
    // Both the full line and its trimmed form choose record 2.
    for (const QString &given : {line, line.trimmed()}) {
        const auto choice = EmployeeSearch::choose(archiveIn(dir), given);
        QVERIFY(!choice.failure);
        QCOMPARE(choice.number, 2);
    }
    // Record 3's own line still picks record 3.
    QCOMPARE(EmployeeSearch::choose(archiveIn(dir), EmployeeList::line(make(3))).number, 3);
}

void TestEmployeeSearch::chooseLaterOfIdenticalLines()
{
    // Names equal in their first 30 characters, the other listed fields
    // equal: one line for both, and the later record is chosen.
    const auto make = [](int n) {
        EmployeeRecord r = SampleEmployees::numbered(n);
        if (n == 2 || n == 4) {
            // The shared 30 characters, "Bartolomei Massimiliano Giovan", fill the name piece, and
            // the differing "ni" and "na" fall past it.
            r[EmployeeField::Dipendente] = u"Bartolomei Massimiliano Giovan"_s + (n == 2 ? u"ni"_s : u"na"_s);
            r[EmployeeField::Cel] = u"333"_s;
            r[EmployeeField::CodFisc] = u"BRTMSM70A01H501Q"_s;
            r[EmployeeField::Qualifica] = u"Tecnico"_s;
            r[EmployeeField::Reparto] = u"Collaudo"_s;
        }
        return r;
    };
    TempProgramDir dir;
    QVERIFY(SampleArchive::write(archiveIn(dir), 5, make));
    const auto result = EmployeeSearch::search(archiveIn(dir), filters({{0, u"bartolomei"_s}}));
    QVERIFY(!result.failure);
    QCOMPARE(result.lines.size(), 2);
    // Both records give the same line.
    QCOMPARE(result.lines[0], result.lines[1]);

    // Blanks around the chosen line are ignored; of records 2 and 4 the later one, 4, is taken,
    // with all its values.
    const auto choice = EmployeeSearch::choose(archiveIn(dir), u"  "_s + result.lines[0] + u" "_s);
    QVERIFY(!choice.failure);
    QCOMPARE(choice.number, 4);
    QCOMPARE(choice.record, make(4));

    const auto third = EmployeeSearch::choose(archiveIn(dir), EmployeeList::line(make(3)));
    QCOMPARE(third.number, 3);
    // A line that no record gives reports 0 without failure.
    const auto none = EmployeeSearch::choose(archiveIn(dir), u"Nessuno"_s);
    QVERIFY(!none.failure);
    QCOMPARE(none.number, 0);
}

// One way the archive may differ between the search that gave the hint and the choice that uses
// it.
enum class Change
{
    None,
    Recent,    // the archive written just before the search
    Appended,  // a record added after it, giving a listed line
    Modified,  // the modification time changed, nothing else
    Rewritten, // a hinted record rewritten, the archive's stamp taken again
};
Q_DECLARE_METATYPE(Change)

void TestEmployeeSearch::chooseWithHint_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("direct");
    QTest::newRow("archive as searched") << Change::None << true;
    QTest::newRow("archive written just before") << Change::Recent << false;
    QTest::newRow("record appended") << Change::Appended << false;
    QTest::newRow("modification time only") << Change::Modified << false;
    QTest::newRow("record rewritten, line differs") << Change::Rewritten << false;
}

void TestEmployeeSearch::chooseWithHint()
{
    // Records 2, 5 and 7 give one line; the notes filter lists 1 to 6 and
    // leaves out 7, so the line of 2 and 5 is last given by record 7.
    QFETCH(Change, change);
    QFETCH(bool, direct);
    const auto make = [](int n) {
        EmployeeRecord r = SampleEmployees::numbered(n);
        // Record 7's notes lack "elenco", so the notes filter lists records 1 to 6 only.
        r[EmployeeField::Note] = n == 7 ? u"fuori"_s : u"in elenco %1"_s.arg(n);
        // Record 8 is like 2, 5 and 7, and it exists only when the Appended case adds it.
        if (n == 2 || n == 5 || n == 7 || n == 8) {
            r[EmployeeField::Dipendente] = u"Rossi Mario"_s;
            r[EmployeeField::CodFisc] = u"RSSMRA80A01H501U"_s;
            r[EmployeeField::Qualifica] = u"Operaio"_s;
            r[EmployeeField::Reparto] = u"Produzione"_s;
            r[EmployeeField::DataAss] = u"01/02/2003"_s;
            r[EmployeeField::Cel] = u"333"_s;
        }
        return r;
    };
    TempProgramDir dir;
    const QString path = archiveIn(dir);
    QVERIFY(SampleArchive::write(path, 7, make));
    // Every case but Recent moves the modification time an hour back; Recent keeps the time of the
    // write just made.
    const QDateTime saved = QDateTime::currentDateTime().addSecs(-3600);
    if (change != Change::Recent)
        QVERIFY(setModified(path, saved));

    const auto result = EmployeeSearch::search(path, filters({{9, u"elenco"_s}}));
    QVERIFY(!result.failure);
    QCOMPARE(result.lines.size(), 6);
    QCOMPARE(result.numbers.size(), 6);
    const qsizetype shared = result.lines.indexOf(EmployeeList::line(make(2)));
    QVERIFY(shared >= 0);
    // The two copies of that line sit next to each other in the sorted list, and both carry 7.
    QCOMPARE(result.numbers[shared], 7);
    QCOMPARE(result.numbers[shared + 1], 7);

    // The hint pairs each line's number with the stamp that search took.
    FileStamp stamp = result.stamp;
    ArchiveFile file(path);
    QVERIFY(file.open());
    if (change == Change::Appended)
        QCOMPARE(file.append(make(8)), 8);
    if (change == Change::Rewritten)
        QVERIFY(file.overwrite(7, SampleEmployees::numbered(7)));
    QVERIFY(file.close());
    if (change == Change::Modified)
        QVERIFY(setModified(path, saved.addSecs(1)));
    if (change == Change::Rewritten) {
        // As if the rewrite had left the archive's stamp as it was.
        QVERIFY(setModified(path, saved));
        // A search with no filters only takes a fresh stamp of the rewritten archive.
        stamp = EmployeeSearch::search(path, {}).stamp;
        QVERIFY(stamp.isValid());
    }

    // Whatever the path taken, the record the whole scan finds.
    for (qsizetype i = 0; i < result.lines.size(); ++i) {
        const auto scanned = EmployeeSearch::choose(path, result.lines[i]);
        const auto hinted = EmployeeSearch::choose(path, result.lines[i], {result.numbers[i], stamp});
        QVERIFY(!hinted.failure);
        QCOMPARE(hinted.number, scanned.number);
        QCOMPARE(hinted.record, scanned.record);
        // A choice without a hint never takes the direct path.
        QVERIFY(!scanned.direct);
        // Under Rewritten only the shared line, whose hinted record 7 no longer gives it, is held
        // to the row's direct value; the other lines are not checked there.
        if (i == shared || change != Change::Rewritten)
            QCOMPARE(hinted.direct, direct);
    }
    const auto shown = EmployeeSearch::choose(path, result.lines[shared], {result.numbers[shared], stamp});
    // Appending makes 8 the last record giving the line, and rewriting 7 leaves 5 as the last;
    // otherwise 7 stays.
    QCOMPARE(shown.number, change == Change::Appended ? 8 : change == Change::Rewritten ? 5 : 7);
}

QTEST_MAIN(TestEmployeeSearch)
#include "tst_employeesearch.moc"
