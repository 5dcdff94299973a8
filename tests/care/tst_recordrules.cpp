// The archive check record by record: the codice fiscale against the date of
// birth, sex and birthplace, duplicated codes, identifiers and badge dates.
#include "care/CareTexts.h"
#include "care/RecordRules.h"

#include <QHash>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A few places as a table of cadastral codes would hold them.
class SomePlaces final : public BirthplaceTable
{
public:
    // Gives the names listed for a code; a code missing from the table gets an empty list, because
    // QHash::value returns a default-constructed list. That empty list is why a code such as F205
    // leads to no place finding.
    QStringList names(QStringView code) const override
    {
        // A003 lists two names, so a recorded place that matches either one agrees. FORLI' writes
        // the accent as an apostrophe, and the rows below must still match it against an accented
        // letter.
        static const QHash<QString, QStringList> table = {
            {u"H501"_s, {u"ROMA"_s}},
            {u"D704"_s, {u"FORLI'"_s}},
            {u"A003"_s, {u"ABBADIA"_s, u"ABBADIA ALPINA"_s}},
            {u"Z404"_s, {u"STATI UNITI D'AMERICA"_s}},
        };
        return table.value(code.toString());
    }
};

using Fields = QHash<EmployeeField, QString>;

// Every record starts with the same employee name, which findings() expects back on each finding.
// The given fields are laid over it, so a Dipendente among them would replace it.
EmployeeRecord record(const Fields &fields)
{
    EmployeeRecord r;
    r[EmployeeField::Dipendente] = u"Rossi Mario"_s;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        r[it.key()] = it.value();
    return r;
}

// "Field WORD detail" for each finding, in order; each names the record and
// the field's value as whole holds them (r itself unless given).
QStringList findings(RecordRules &rules, qint64 number, const EmployeeRecord &r,
                     const EmployeeRecord *whole = nullptr)
{
    QStringList lines;
    // A failed QCOMPARE inside this lambda returns from the lambda alone. QTest still marks the
    // test failed, and the rules go on reporting the remaining findings.
    rules.check(number, r, [&](const RecordFinding &f) {
        QString line = QString::fromLatin1(EmployeeRecord::layout().field(int(f.field)).name) + u' ' +
                       CareTexts::verdictWord(f.kind);
        // A duplicate's line ends with the earlier holder's record number and name instead of the
        // finding's detail.
        if (f.kind == RecordFinding::Kind::Duplicate)
            line += u" %1 %2"_s.arg(f.otherRecord).arg(f.otherName);
        else if (!f.detail.isEmpty())
            line += u' ' + f.detail;
        QCOMPARE(f.record, number);
        // Name and value come from whole, so a check given only some fields must still report them
        // as the full record holds them.
        QCOMPARE(f.name, (whole ? *whole : r)[EmployeeField::Dipendente]);
        QCOMPARE(f.value, (whole ? *whole : r)[f.field]);
        lines << line;
    });
    return lines;
}

constexpr auto CodFisc = EmployeeField::CodFisc;
constexpr auto DataNasc = EmployeeField::DataNasc;
constexpr auto Sesso = EmployeeField::Sesso;
constexpr auto LuogoNasc = EmployeeField::LuogoNasc;
constexpr auto DataRil = EmployeeField::DataRil;
constexpr auto DataSca = EmployeeField::DataSca;

} // namespace

class TestRecordRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneRecord_data();
    void oneRecord();
    void sameCodeInTwoRecords();
    void withoutPlacesTable();
    void officialPlaces_data();
    void officialPlaces();
    void officialTable();
    void accentedLetters();
    void looseNames_data();
    void looseNames();
    void unreadableDatesExplained_data();
    void unreadableDatesExplained();
};

void TestRecordRules::oneRecord_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QStringList>("expected");

    // With no field besides the name there is nothing to compare, so an empty record gives no
    // finding.
    QTest::newRow("empty record") << Fields{} << QStringList{};
    QTest::newRow("all agrees")
        << Fields{{CodFisc, u"RSSMRA80A01H501U"_s}, {DataNasc, u"01/01/1980"_s}, {Sesso, u"M"_s},
                  {LuogoNasc, u"Roma (RM)"_s},      {DataRil, u"01/03/2020"_s},  {DataSca, u"01/03/2025"_s}}
        << QStringList{};
    // The detail is the date the code gives, as day/month/two-digit year: 80A01 reads as 01/01/80,
    // not the recorded 01/02/1980.
    QTest::newRow("date of birth differs")
        << Fields{{CodFisc, u"RSSMRA80A01H501U"_s}, {DataNasc, u"01/02/1980"_s}}
        << QStringList{u"DataNasc DIVERSO 01/01/80"_s};
    QTest::newRow("date without leading zeros agrees")
        << Fields{{CodFisc, u"RSSMRA80A01H501U"_s}, {DataNasc, u"1/1/1980"_s}} << QStringList{};
    // Only the code's two-digit year is compared with the recorded year: 2080 matches 80 here,
    // while 1880 in the next row does not.
    QTest::newRow("year 2080 fits 80")
        << Fields{{CodFisc, u"RSSMRA80A01H501U"_s}, {DataNasc, u"01/01/2080"_s}} << QStringList{};
    QTest::newRow("year 1880 does not fit 80")
        << Fields{{CodFisc, u"RSSMRA80A01H501U"_s}, {DataNasc, u"01/01/1880"_s}}
        << QStringList{u"DataNasc DIVERSO 01/01/80"_s};
    // 29 February reads in 2000, a leap year, and not in 1900, which is not one. An impossible
    // date is ILLEGGIBILE rather than DIVERSO.
    QTest::newRow("year 2000, 29 February")
        << Fields{{CodFisc, u"BNCLRA00B29F205G"_s}, {DataNasc, u"29/02/2000"_s}} << QStringList{};
    QTest::newRow("year 1900 has no 29 February")
        << Fields{{CodFisc, u"BNCLRA00B29F205G"_s}, {DataNasc, u"29/02/1900"_s}}
        << QStringList{u"DataNasc ILLEGGIBILE"_s};
    // A woman's day in the code is her day plus 40: 71 − 40 = 31 agrees with 31/12/1990. The
    // lower-case f is accepted as F.
    QTest::newRow("woman, day 71") << Fields{{CodFisc, u"VRDNNA90T71L219R"_s},
                                             {DataNasc, u"31/12/1990"_s},
                                             {Sesso, u"f"_s}}
                                   << QStringList{};
    // Day 41 in the code marks a woman, so the sex finding gives F as its detail. The date agrees,
    // since 41 − 40 = 1 matches 01/08.
    QTest::newRow("woman recorded as a man")
        << Fields{{CodFisc, u"BNCLRA85M41F205C"_s}, {DataNasc, u"01/08/1985"_s}, {Sesso, u"M"_s}}
        << QStringList{u"Sesso DIVERSO F"_s};
    // Two findings come in field order: the recorded date with day 41 cannot be read, and the
    // code's day 01 says a man.
    QTest::newRow("man recorded as a woman, day read as 41")
        << Fields{{CodFisc, u"RSSMRA80A01H501U"_s}, {DataNasc, u"41/01/1980"_s}, {Sesso, u"F"_s}}
        << QStringList{u"DataNasc ILLEGGIBILE"_s, u"Sesso DIVERSO M"_s};
    // A lower-case code and a lower-case place agree as well; the letters standing in for digits
    // are read back before comparing.
    QTest::newRow("omocodic code agrees") << Fields{{CodFisc, u"rssmraulalmhrlmd"_s},
                                                    {DataNasc, u"01/01/1980"_s},
                                                    {Sesso, u"M"_s},
                                                    {LuogoNasc, u"roma"_s}}
                                          << QStringList{};
    // The detail is the place code as read back, H501, then the table's name for it in the table's
    // own spelling.
    QTest::newRow("omocodic code, other place")
        << Fields{{CodFisc, u"RSSMRA80A01H5LMX"_s}, {LuogoNasc, u"Milano"_s}}
        << QStringList{u"LuogoNasc DIVERSO H501 ROMA"_s};
    // Agrees with the table's FORLI' even though the record writes the accented letter and adds
    // the province in brackets.
    QTest::newRow("place with accent and apostrophe")
        << Fields{{CodFisc, u"FRRGLI70C50D704J"_s}, {LuogoNasc, u"Forlì (FC)"_s}, {Sesso, u"F"_s}}
        << QStringList{};
    // Agrees with the second of A003's two names.
    QTest::newRow("place with an older name")
        << Fields{{CodFisc, u"RSSMRA80A01A003I"_s}, {LuogoNasc, u"Abbadia Alpina"_s}} << QStringList{};
    // F205 is not in SomePlaces, so the place cannot be compared and nothing is reported.
    QTest::newRow("place the table does not know")
        << Fields{{CodFisc, u"BNCLRA85M41F205C"_s}, {LuogoNasc, u"Roma"_s}} << QStringList{};
    // Z404 stands for a country in the table, and a foreign town recorded as the birthplace is not
    // reported as a different place.
    QTest::newRow("born abroad: a town, not the country")
        << Fields{{CodFisc, u"RSSMRA80A01Z404R"_s}, {LuogoNasc, u"New York"_s}} << QStringList{};
    // A month letter that does not fit makes the whole code unreadable, and then neither the date
    // nor the sex is compared with it.
    QTest::newRow("wrong month letter")
        << Fields{{CodFisc, u"RSSMRA80F01H501G"_s}, {DataNasc, u"01/06/1980"_s}, {Sesso, u"F"_s}}
        << QStringList{u"CodFisc ILLEGGIBILE"_s};
    // The wrong check character says it all; what the rest of the code says
    // cannot be trusted.
    QTest::newRow("wrong check character")
        << Fields{{CodFisc, u"RSSMRA80A01H501V"_s}, {DataNasc, u"02/02/1981"_s}, {Sesso, u"F"_s}}
        << QStringList{u"CodFisc ERRATO"_s};
    // An eleven-digit code is no person's, so the date of birth and the sex are not compared with
    // it.
    QTest::newRow("company code is no person's")
        << Fields{{CodFisc, u"12345670967"_s}, {DataNasc, u"01/01/1980"_s}, {Sesso, u"M"_s}} << QStringList{};
    // Findings keep field order: the ten-digit CodFisc fails on length, then PartitaIva and Iban
    // each fail their check.
    QTest::newRow("identifiers fail their checks")
        << Fields{{CodFisc, u"1234567096"_s},
                  {EmployeeField::PartitaIva, u"12345670968"_s},
                  {EmployeeField::Iban, u"IT60X0542811101000000123457"_s}}
        << QStringList{u"CodFisc LUNGHEZZA"_s, u"PartitaIva ERRATO"_s, u"Iban ERRATO"_s};
    // Only the day/month/year form is read, so a date written year first is ILLEGGIBILE.
    QTest::newRow("date of birth unreadable")
        << Fields{{DataNasc, u"1980-01-01"_s}} << QStringList{u"DataNasc ILLEGGIBILE"_s};
    // 31 February does not exist and a two-digit year is not read, so both badge dates are
    // unreadable.
    QTest::newRow("badge dates unreadable")
        << Fields{{DataRil, u"31/02/2020"_s}, {DataSca, u"1/1/20"_s}}
        << QStringList{u"DataRil ILLEGGIBILE"_s, u"DataSca ILLEGGIBILE"_s};
    // The blank before the issue date does not stop it being read. The detail quotes the issue
    // date that the expiry comes before.
    QTest::newRow("badge expires before issue")
        << Fields{{DataRil, u" 15/03/2021"_s}, {DataSca, u"14/03/2021"_s}}
        << QStringList{u"DataSca ANTERIORE 15/03/2021"_s};
    // An expiry on the issue day is not earlier, so there is no finding.
    QTest::newRow("badge expires the day of issue")
        << Fields{{DataRil, u"15/03/2021"_s}, {DataSca, u"15/03/2021"_s}} << QStringList{};
    QTest::newRow("expiry a year earlier") << Fields{{DataRil, u"01/01/2022"_s}, {DataSca, u"31/12/2021"_s}}
                                           << QStringList{u"DataSca ANTERIORE 01/01/2022"_s};
    // Without an issue date there is nothing to compare the expiry with.
    QTest::newRow("only expiry") << Fields{{DataSca, u"01/01/2020"_s}} << QStringList{};
}

void TestRecordRules::oneRecord()
{
    QFETCH(Fields, fields);
    SomePlaces places;
    // The rules are given SomePlaces, so a birthplace is checked only against its four codes.
    RecordRules rules(places);
    const EmployeeRecord whole = record(fields);
    QTEST(findings(rules, 7, whole), "expected");
    // The same with only the fields the rules read, as the archive check
    // decodes a record.
    EmployeeRecord read;
    // Copies only the fields RecordRules::fields() lists; the findings must be the same when the
    // rest of the record is empty.
    for (const EmployeeField field : RecordRules::fields())
        read[field] = whole[field];
    // A fresh RecordRules is needed because the first one remembers the code seen in record 7.
    // Reused, it would report that code again as a duplicate, as sameCodeInTwoRecords shows.
    RecordRules again(places);
    // Passing whole makes findings() still expect the full record's name and values on every
    // finding.
    QTEST(findings(again, 7, read, &whole), "expected");
}

void TestRecordRules::sameCodeInTwoRecords()
{
    SomePlaces places;
    // One RecordRules serves every call, since it holds the state that ties a code to the first
    // record holding it.
    RecordRules rules(places);
    EmployeeRecord first = record({{CodFisc, u"RSSMRA80A01H501U"_s}});
    EmployeeRecord other = record({{CodFisc, u"BNCLRA85M41F205C"_s}});
    other[EmployeeField::Dipendente] = u"Bianchi Laura"_s;
    // A leading blank and lower case do not hide the duplicate: this code matches record 1's.
    EmployeeRecord again = record({{CodFisc, u" rssmra80a01h501u"_s}});
    again[EmployeeField::Dipendente] = u"Rossi Mario Giuseppe"_s;
    QCOMPARE(findings(rules, 1, first), QStringList{});
    QCOMPARE(findings(rules, 2, other), QStringList{});
    // Record 2's different code is no duplicate, and record 3's finding names record 1 and its
    // name, not record 3's own.
    QCOMPARE(findings(rules, 3, again), QStringList{u"CodFisc DOPPIO 1 Rossi Mario"_s});
    // A third holder names the first too.
    QCOMPARE(findings(rules, 4, first), QStringList{u"CodFisc DOPPIO 1 Rossi Mario"_s});
    // A wrong code twice is the same value twice.
    const EmployeeRecord wrong = record({{CodFisc, u"RSSMRA80A01H501V"_s}});
    // The wrong code is reported as ERRATO and is still remembered.
    QCOMPARE(findings(rules, 5, wrong), QStringList{u"CodFisc ERRATO"_s});
    // Record 6 therefore gets both findings, ERRATO first, and the duplicate points back to record
    // 5.
    QCOMPARE(findings(rules, 6, wrong),
             (QStringList{u"CodFisc ERRATO"_s, u"CodFisc DOPPIO 5 Rossi Mario"_s}));
}

void TestRecordRules::withoutPlacesTable()
{
    // With BirthplaceTable::none() no place is compared, so Milano against H501 passes.
    RecordRules rules(BirthplaceTable::none());
    QCOMPARE(findings(rules, 1, record({{CodFisc, u"RSSMRA80A01H501U"_s}, {LuogoNasc, u"Milano"_s}})),
             QStringList{});
}

void TestRecordRules::officialPlaces_data()
{
    QTest::addColumn<QString>("codFisc");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("as the table spells it") << u"RSSMRA80A01H501U"_s << u"Roma"_s << QStringList{};
    QTest::newRow("upper case with the province") << u"RSSMRA80A01H501U"_s << u"ROMA (RM)"_s << QStringList{};
    QTest::newRow("another town") << u"RSSMRA80A01H501U"_s << u"Milano"_s
                                  << QStringList{u"LuogoNasc DIVERSO H501 Roma"_s};
    QTest::newRow("accent as an apostrophe") << u"RSSMRA80A01D704D"_s << u"FORLI'"_s << QStringList{};
    // H223 agrees with Reggio Emilia once nell' is left out, and H224 agrees once di is, as
    // looseNames shows.
    QTest::newRow("short form without nell'") << u"RSSMRA80A01H223V"_s << u"Reggio Emilia"_s << QStringList{};
    QTest::newRow("short form without di") << u"RSSMRA80A01H224X"_s << u"reggio calabria"_s << QStringList{};
    // The short forms still tell the two towns apart: Reggio Emilia is no name of H224.
    QTest::newRow("the other Reggio") << u"RSSMRA80A01H224X"_s << u"Reggio Emilia"_s
                                      << QStringList{u"LuogoNasc DIVERSO H224 Reggio di Calabria"_s};
    QTest::newRow("S. for San") << u"RSSMRA80A01H926T"_s << u"S. Giovanni Rotondo"_s << QStringList{};
    QTest::newRow("a town that no longer exists")
        << u"RSSMRA80A01A003I"_s << u"Abbadia Alpina"_s << QStringList{};
    QTest::newRow("a town that no longer exists, another name")
        << u"RSSMRA80A01A003I"_s << u"Torino"_s << QStringList{u"LuogoNasc DIVERSO A003 Abbadia Alpina"_s};
    // The letters in the place digits are read back first, so H50M is checked as H501.
    QTest::newRow("omocodic code, place digits replaced")
        << u"RSSMRA80A01H50MM"_s << u"Milano"_s << QStringList{u"LuogoNasc DIVERSO H501 Roma"_s};
}

void TestRecordRules::officialPlaces()
{
    QFETCH(QString, codFisc);
    QFETCH(QString, place);
    // Default-constructed rules report the official table's spelling, Roma, where SomePlaces gave
    // ROMA.
    RecordRules rules;
    QTEST(findings(rules, 1, record({{CodFisc, codFisc}, {LuogoNasc, place}})), "expected");
}

void TestRecordRules::officialTable()
{
    // Every code of the table is a letter and three digits, in order, each
    // with a name: a lookup finds all of a code's names.
    const BirthplaceTable &table = BirthplaceTable::official();
    // The lookup ignores the case of the code's letter.
    QCOMPARE(table.names(u"H501"), QStringList{u"Roma"_s});
    QCOMPARE(table.names(u"h501"), QStringList{u"Roma"_s});
    // Z206 has two names, and both are returned.
    QCOMPARE(table.names(u"Z206"), (QStringList{u"Myanmar"_s, u"Birmania"_s}));
    QCOMPARE(table.names(u"D704"), QStringList{u"Forl\u00ec"_s});
    // A000 has the right form but no names; a three-character code and a non-ASCII letter find
    // none either.
    QCOMPARE(table.names(u"A000"), QStringList{});
    QCOMPARE(table.names(u"Z99"), QStringList{});
    QCOMPARE(table.names(u"\u00c0501"), QStringList{});
    QVERIFY(!table.names(u"A001").isEmpty());
    QVERIFY(!table.names(u"M430").isEmpty());
}

void TestRecordRules::accentedLetters()
{
    // Every Latin-1 letter compares as the letter its canonical
    // decomposition begins with; one without (Æ, ß, Ø) is no letter of a
    // name, as the signs.
    for (char16_t u = 0xC0; u <= 0xFF; ++u) {
        const QChar c(u);
        // base is the first character of the canonical decomposition: é decomposes to e followed
        // by an acute accent. A character with no such decomposition stays itself.
        const char16_t base =
            c.decompositionTag() == QChar::Canonical ? c.decomposition().at(0).unicode() : u;
        // For example, 0xE9 é gives E and so XEX. 0xD7 × has no decomposition and is above 0x7F,
        // so it becomes a blank, X X. 0xFF ÿ gives Y.
        const QString expected = base < 0x80 ? QString(QChar(base)).toUpper() : QString();
        // The x on each side shows that the name is upper-cased and that a blank stays between
        // letters rather than being dropped.
        QCOMPARE(comparablePlaceName(u"x"_s + c + u"x"_s),
                 u"X"_s + (expected.isEmpty() ? u" "_s : expected) + u"X"_s);
    }
}

void TestRecordRules::looseNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("loose");
    QTest::newRow("small words out") << u"Reggio nell'Emilia"_s << u"REGGIO EMILIA"_s;
    QTest::newRow("San, Sant', S.") << u"Sant'Angelo dei Lombardi"_s << u"S ANGELO LOMBARDI"_s;
    QTest::newRow("S.") << u"S. Angelo Lombardi"_s << u"S ANGELO LOMBARDI"_s;
    QTest::newRow("Santa and Santo") << u"Santa Maria Capua Vetere - Santo Stefano"_s
                                     << u"S MARIA CAPUA VETERE S STEFANO"_s;
    QTest::newRow("nothing to drop") << u"Roma"_s << u"ROMA"_s;
    QTest::newRow("a word that only starts like one") << u"Sanremo"_s << u"SANREMO"_s;
}

void TestRecordRules::looseNames()
{
    QFETCH(QString, name);
    // Loose names are built from the comparable form, as the place check builds them. Sant'
    // becomes S; dei, di and nell' are dropped; a hyphen leaves no word. Sanremo stays whole,
    // because the rule for S applies to whole words only.
    QTEST(loosePlaceName(comparablePlaceName(name)), "loose");
}

void TestRecordRules::unreadableDatesExplained_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("explanation");
    // The form is right, the day is not one of the calendar: said so.
    QTest::newRow("30 February") << u"30/02/1980"_s << u"Il giorno 30/02/1980 non esiste nel calendario."_s;
    QTest::newRow("31 April, blanks around")
        << u" 31/4/2024 "_s << u"Il giorno 31/4/2024 non esiste nel calendario."_s;
    // A wrong form gets the form message even when its numbers would make a date, as 01/01/80
    // would.
    QTest::newRow("another form") << u"1980-01-01"_s << u"La data non si legge nella forma gg/mm/aaaa."_s;
    QTest::newRow("a year of two digits")
        << u"01/01/80"_s << u"La data non si legge nella forma gg/mm/aaaa."_s;
}

void TestRecordRules::unreadableDatesExplained()
{
    QFETCH(QString, value);
    QFETCH(QString, explanation);
    // A finding built by hand: explanation() is given only a kind, a field and a value, with no
    // run of the rules.
    RecordFinding finding;
    finding.kind = RecordFinding::Kind::Unreadable;
    finding.field = EmployeeField::DataNasc;
    finding.value = value;
    QCOMPARE(CareTexts::explanation(finding), explanation);
}

QTEST_GUILESS_MAIN(TestRecordRules)
#include "tst_recordrules.moc"
