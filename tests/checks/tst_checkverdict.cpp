// The verdicts of the three check windows for the text in their field: the
// length warning before the check, and what the field's own trimming and
// upper-casing do to the text.
#include "checks/CheckVerdict.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Table-driven QtTest cases for checkCodFisc, checkPartitaIva, checkIban and isNumericCodFisc.
// Each _data slot fills rows of input text and expected result, and QtTest then runs the slot of
// the same name without the suffix once per row; that slot fetches the columns and compares them.
// Declaring the metatype here lets CheckVerdict serve as a column type for addColumn and QFETCH.
// Across the tables, Length means the character count is off, Wrong means the count fits but the
// characters or the check fail, and Valid means both pass.
Q_DECLARE_METATYPE(CheckVerdict)

class TestCheckVerdict : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codFisc_data();
    void codFisc();
    void partitaIva_data();
    void partitaIva();
    void iban_data();
    void iban();
    void numericCodFisc_data();
    void numericCodFisc();
};

void TestCheckVerdict::codFisc_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CheckVerdict>("verdict");

    QTest::newRow("valid") << u"RSSMRA80A01H501U"_s << CheckVerdict::Valid;
    QTest::newRow("lower case") << u"rssmra80a01h501u"_s << CheckVerdict::Valid;
    QTest::newRow("omocodia, lower case") << u"rssmraulalmhrlmd"_s << CheckVerdict::Valid;
    // Trimming happens before the count, so these 19 characters become 16 and pass.
    QTest::newRow("blanks around") << u"  RSSMRA80A01H501U "_s << CheckVerdict::Valid;
    QTest::newRow("control characters around") << u"\tRSSMRA80A01H501U\r\n"_s << CheckVerdict::Valid;
    // The row expects Valid although the first fifteen characters are all digits, so the table
    // asks nothing of them beyond the final letter matching.
    QTest::newRow("impossible, right letter") << u"123456789012345A"_s << CheckVerdict::Valid;
    QTest::newRow("wrong check letter") << u"RSSMRA80A01H501V"_s << CheckVerdict::Wrong;
    QTest::newRow("check is a digit") << u"RSSMRA80A01H5011"_s << CheckVerdict::Wrong;
    // These 16-character rows give Wrong, not Length, because the length test comes first and
    // passes before the characters are judged.
    QTest::newRow("blank inside") << u"RSSMRA80A01H 01H"_s << CheckVerdict::Wrong;
    QTest::newRow("hyphen") << u"RSSMRA80A01H-01H"_s << CheckVerdict::Wrong;
    QTest::newRow("accented capital") << u"RSSMRA80A01HÈ01H"_s << CheckVerdict::Wrong;
    // Upper-casing leaves è as it is.
    QTest::newRow("accented small") << u"rssmra80a01hè01h"_s << CheckVerdict::Wrong;
    QTest::newRow("15 characters") << u"RSSMRA80A01H501"_s << CheckVerdict::Length;
    QTest::newRow("17 characters") << u"RSSMRA80A01H501UX"_s << CheckVerdict::Length;
    QTest::newRow("empty") << QString() << CheckVerdict::Length;
    // Sixteen blanks trim to nothing, so the result is Length rather than Wrong.
    QTest::newRow("blanks only") << u"                "_s << CheckVerdict::Length;
    // Trimming leaves 15 characters, so the result is Length.
    QTest::newRow("15 and a blank") << u"RSSMRA80A01H501 "_s << CheckVerdict::Length;
}

void TestCheckVerdict::codFisc()
{
    QFETCH(QString, text);
    QFETCH(CheckVerdict, verdict);
    // checkCodFisc returns a CheckVerdict directly, compared against the row's column.
    QCOMPARE(checkCodFisc(text), verdict);
}

void TestCheckVerdict::partitaIva_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CheckVerdict>("verdict");
    QTest::addColumn<QString>("office");

    // The office column holds the name expected from characters eight to ten, here 096. Codes 101
    // and 120 both give Bologna 2.
    QTest::newRow("office 096") << u"12345670967"_s << CheckVerdict::Valid << u"Monza (Milano 2)"_s;
    QTest::newRow("office 120") << u"76543211205"_s << CheckVerdict::Valid << u"Bologna 2"_s;
    QTest::newRow("office 101") << u"11111111016"_s << CheckVerdict::Valid << u"Bologna 2"_s;
    QTest::newRow("office 015") << u"00743110157"_s << CheckVerdict::Valid << u"Milano 1"_s;
    // Codes without a known name give an empty office while the verdict stays Valid.
    QTest::newRow("unknown office 103") << u"12345671031"_s << CheckVerdict::Valid << QString();
    QTest::newRow("unknown office 122") << u"99999991229"_s << CheckVerdict::Valid << QString();
    // All zeros still pass, with no office name.
    QTest::newRow("eleven zeros") << u"00000000000"_s << CheckVerdict::Valid << QString();
    QTest::newRow("wrong check digit") << u"12345670968"_s << CheckVerdict::Wrong << QString();
    QTest::newRow("letter") << u"1234567096A"_s << CheckVerdict::Wrong << QString();
    // This field does not upper-case, so a small letter is Wrong just like a capital.
    QTest::newRow("small letter") << u"1234567096a"_s << CheckVerdict::Wrong << QString();
    // The field does not trim: a pasted blank counts as a character.
    QTest::newRow("leading blank") << u" 1234567096"_s << CheckVerdict::Wrong << QString();
    QTest::newRow("blank inside") << u"12345 70967"_s << CheckVerdict::Wrong << QString();
    QTest::newRow("10 digits") << u"1234567096"_s << CheckVerdict::Length << QString();
    QTest::newRow("12 digits") << u"123456709677"_s << CheckVerdict::Length << QString();
    // The trailing blank makes 12 characters, hence Length. The leading blank two rows up keeps
    // the count at 11, so that text reaches the digit check and fails there.
    QTest::newRow("valid and a blank") << u"12345670967 "_s << CheckVerdict::Length << QString();
    QTest::newRow("16-digit codice fiscale") << u"1234567096712345"_s << CheckVerdict::Length << QString();
    QTest::newRow("empty") << QString() << CheckVerdict::Length << QString();
}

void TestCheckVerdict::partitaIva()
{
    QFETCH(QString, text);
    QFETCH(CheckVerdict, verdict);
    QFETCH(QString, office);
    // The result carries both a verdict and an office name, and each is compared in turn.
    const PartitaIvaVerdict result = checkPartitaIva(text);
    QCOMPARE(result.verdict, verdict);
    QCOMPARE(result.office, office);
}

void TestCheckVerdict::iban_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CheckVerdict>("verdict");

    QTest::newRow("IT") << u"IT60X0542811101000000123456"_s << CheckVerdict::Valid;
    QTest::newRow("IT lower case") << u"it60x0542811101000000123456"_s << CheckVerdict::Valid;
    // Trimming brings these 29 characters down to 27.
    QTest::newRow("IT blanks around") << u" IT14A0306909606100000063236\t"_s << CheckVerdict::Valid;
    // 27 characters from other countries: the country is not examined.
    QTest::newRow("FR") << u"FR1420041010050500013M02606"_s << CheckVerdict::Valid;
    QTest::newRow("MC") << u"MC5811222000010123456789030"_s << CheckVerdict::Valid;
    QTest::newRow("GR") << u"GR1601101250000000012300695"_s << CheckVerdict::Valid;
    QTest::newRow("SM") << u"SM86U0322509800000000270100"_s << CheckVerdict::Valid;
    // The four-letter IBAN prefix counts toward the 27, and the row still expects Valid, in lower
    // case too.
    QTest::newRow("IBAN and 23 characters") << u"IBANGI75NWBK000000007099453"_s << CheckVerdict::Valid;
    QTest::newRow("iban and 23, lower case") << u"ibangi75nwbk000000007099453"_s << CheckVerdict::Valid;
    // Blanks inside count for the length and are removed for the check.
    QTest::newRow("GB in groups, 27 long") << u"GB29 NWBK 6016 1331 9268 19"_s << CheckVerdict::Valid;

    // Changing one digit or swapping the two check digits both give Wrong.
    QTest::newRow("one digit changed") << u"IT60X0542811101000000123457"_s << CheckVerdict::Wrong;
    QTest::newRow("check digits swapped") << u"IT06X0542811101000000123456"_s << CheckVerdict::Wrong;
    // A hyphen, a slash or an accented letter keeps the 27-character count but fails the check.
    QTest::newRow("hyphen") << u"IT60X0542811101000000-23456"_s << CheckVerdict::Wrong;
    QTest::newRow("slash") << u"IT60X0542811101000000/23456"_s << CheckVerdict::Wrong;
    QTest::newRow("accented letter") << u"IT60X0542811101000000È23456"_s << CheckVerdict::Wrong;

    // Valid IBANs whose length is not the Italian one.
    QTest::newRow("DE, 22") << u"DE89370400440532013000"_s << CheckVerdict::Length;
    QTest::newRow("GB, 22") << u"GB29NWBK60161331926819"_s << CheckVerdict::Length;
    QTest::newRow("ES, 24") << u"ES9121000418450200051332"_s << CheckVerdict::Length;
    // This is the first row's code split by six blanks into 33 characters, so the length fails
    // before blanks are removed.
    QTest::newRow("IT in groups, 33") << u"IT60 X054 2811 1010 0000 0123 456"_s << CheckVerdict::Length;
    QTest::newRow("26") << u"IT60X054281110100000012345"_s << CheckVerdict::Length;
    QTest::newRow("28") << u"IT60X05428111010000001234567"_s << CheckVerdict::Length;
    QTest::newRow("empty") << QString() << CheckVerdict::Length;
}

void TestCheckVerdict::iban()
{
    QFETCH(QString, text);
    QFETCH(CheckVerdict, verdict);
    // checkIban returns a bare CheckVerdict, with no office part.
    QCOMPARE(checkIban(text), verdict);
}

void TestCheckVerdict::numericCodFisc_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");

    QTest::newRow("partita IVA") << u"12345670967"_s << true;
    // There is no length rule: 16 digits, or a trimmed 123, both count as numeric.
    QTest::newRow("16 digits") << u"1234567890123456"_s << true;
    QTest::newRow("blanks around") << u" 123 "_s << true;
    QTest::newRow("personal code") << u"RSSMRA80A01H501U"_s << false;
    QTest::newRow("one letter") << u"1234567096A"_s << false;
    QTest::newRow("hyphen") << u"12345-67096"_s << false;
    // Digits outside ASCII give false.
    QTest::newRow("non-ASCII digits") << u"\u0661\u0662\u0663"_s << false;
    // Empty and blank-only text give false, so at least one digit must remain after trimming.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks only") << u"   "_s << false;
}

void TestCheckVerdict::numericCodFisc()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QCOMPARE(isNumericCodFisc(text), numeric);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The moc include below supplies the
// Q_OBJECT code for a class defined in this .cpp file.
QTEST_GUILESS_MAIN(TestCheckVerdict)
#include "tst_checkverdict.moc"
