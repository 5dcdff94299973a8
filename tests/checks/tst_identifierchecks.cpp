// Check characters, check digits and IBAN remainders on real and
// hand-computed identifiers. Every expected check character was computed
// apart from the code under test.
#include "checks/IdentifierChecks.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test suite for the identifier checks: each check has a data slot that fills a table of rows
// and a test slot that QTest runs once per row, comparing the function's result with the row's
// expected value.
class TestIdentifierChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codFiscValido_data();
    void codFiscValido();
    void partitaIvaValida_data();
    void partitaIvaValida();
    void vatOfficeName_data();
    void vatOfficeName();
    void vatOfficeTableCoversItsCodes();
    void ibanLettereInNumeri_data();
    void ibanLettereInNumeri();
    void ibanResto97_data();
    void ibanResto97();
    void ibanValido_data();
    void ibanValido();
};

// Rows cover plain codes, omocodia codes (digits written as letters), character runs that put
// every letter and digit at both odd and even positions, and inputs that must fail.
void TestIdentifierChecks::codFiscValido_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");

    QTest::newRow("man") << u"RSSMRA80A01H501U"_s << true;
    QTest::newRow("woman, day plus 40") << u"BNCLRA85T41F205Y"_s << true;
    QTest::newRow("born 1913") << u"VRDGPP13R10B293P"_s << true;
    QTest::newRow("milan") << u"MRTMTT25D09F205Z"_s << true;
    QTest::newRow("omocodia, last digit") << u"RSSMRA80A01H50MM"_s << true;
    QTest::newRow("omocodia, last digit, woman") << u"BNCLRA85T41F20RT"_s << true;
    // Every digit position written as a letter: 80 as UL, 01 as LM and 501 as RLM.
    QTest::newRow("omocodia, every digit") << u"RSSMRAULALMHRLMD"_s << true;
    QTest::newRow("letters A to O") << u"ABCDEFGHIJKLMNOZ"_s << true;
    QTest::newRow("letters P to Z, digits") << u"PQRSTUVWXYZ0123K"_s << true;
    QTest::newRow("digits, letters backwards") << u"456789ZYXWVUTSRU"_s << true;
    // These four rows cannot be real codes, yet they count as valid. This shows that only the
    // sixteenth character is checked against the first fifteen, not the layout of name, date and
    // town.
    QTest::newRow("impossible: digits and check letter") << u"123456789012345A"_s << true;
    QTest::newRow("impossible: zeros") << u"000000000000000I"_s << true;
    QTest::newRow("impossible: nines") << u"999999999999999X"_s << true;
    QTest::newRow("impossible: Z") << u"ZZZZZZZZZZZZZZZV"_s << true;
    // The codes 58 to 64 between '9' and 'A' count 0 at either position.
    QTest::newRow("colon counts 0") << u"RSSMRA80A01H:01H"_s << true;
    QTest::newRow("at signs count 0") << u"@@@@@@@@@@@@@@@A"_s << true;
    // Every letter and digit at an odd and at an even position: the sequence
    // 0–9, A–Z in windows of fifteen, each window also shifted by one place.
    QTest::newRow("0 to E") << u"0123456789ABCDEP"_s << true;
    QTest::newRow("1 to F") << u"123456789ABCDEFA"_s << true;
    QTest::newRow("E to S") << u"EFGHIJKLMNOPQRSN"_s << true;
    QTest::newRow("F to T") << u"FGHIJKLMNOPQRSTC"_s << true;
    QTest::newRow("S to 6") << u"STUVWXYZ0123456T"_s << true;
    QTest::newRow("T to 7") << u"TUVWXYZ01234567F"_s << true;
    // The same characters five apart, so that neighbours of the sequence above
    // stand at different positions.
    QTest::newRow("every fifth from 0") << u"05AFKPUZ49EJOTYE"_s << true;
    QTest::newRow("every fifth from 5") << u"5AFKPUZ49EJOTY3J"_s << true;
    QTest::newRow("every fifth from I") << u"INSX27CHMRW16BGY"_s << true;
    QTest::newRow("every fifth from N") << u"NSX27CHMRW16BGLD"_s << true;
    // Day 10 puts a 0 at the position that omocodia writes as L, as in the next three rows.
    QTest::newRow("day 10") << u"RSSMRA80A10H501W"_s << true;
    QTest::newRow("omocodia, day 10") << u"RSSMRA80AMLH501K"_s << true;
    QTest::newRow("omocodia, day 10 and town") << u"RSSMRA80AMLHRLMI"_s << true;
    QTest::newRow("omocodia, woman, day 50") << u"BNCLRA85TRLF205P"_s << true;

    QTest::newRow("wrong check letter") << u"RSSMRA80A01H501V"_s << false;
    QTest::newRow("omocodia, original check") << u"RSSMRA80A01H50MU"_s << false;
    // The sixteenth character must be a letter, even where a digit's value would match.
    QTest::newRow("check is a digit") << u"RSSMRA80A01H5011"_s << false;
    QTest::newRow("two letters swapped") << u"RSSRMA80A01H501U"_s << false;
    // Length must be exactly 16: one character short or long fails before any check letter is
    // computed.
    QTest::newRow("15 characters") << u"RSSMRA80A01H501"_s << false;
    QTest::newRow("17 characters") << u"RSSMRA80A01H501UX"_s << false;
    QTest::newRow("empty") << QString() << false;
    // No case folding: lower-case letters fall outside '0'–'Z' and fail.
    QTest::newRow("lower case") << u"rssmra80a01h501u"_s << false;
    // Outside '0'–'Z': wrong, even where a character of value 0 in its place
    // would give the right check letter.
    QTest::newRow("blank inside") << u"RSSMRA80A01H 01H"_s << false;
    QTest::newRow("hyphen") << u"RSSMRA80A01H-01H"_s << false;
    QTest::newRow("bracket after Z") << u"RSSMRA80A01H[01H"_s << false;
    QTest::newRow("accented letter") << u"RSSMRA80A01HÈ01H"_s << false;
    QTest::newRow("control character") << u"RSSMRA80A01H\u000101H"_s << false;
    QTest::newRow("character beyond Latin-1") << u"RSSMRA80A01H\u20AC01H"_s << false;
}

// QFETCH pulls the current row's columns into locals of the declared types; the names and types
// must match the addColumn calls.
void TestIdentifierChecks::codFiscValido()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(CodFiscValido(code), valid);
}

// Rows are eleven-digit numbers whose last digit is the check digit. Digits 8 to 10 are the office
// code named in the row.
void TestIdentifierChecks::partitaIvaValida_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");

    QTest::newRow("office 015") << u"00743110157"_s << true;
    QTest::newRow("office 096") << u"12345670967"_s << true;
    QTest::newRow("office 120") << u"76543211205"_s << true;
    QTest::newRow("office 101") << u"11111111016"_s << true;
    QTest::newRow("office 103") << u"12345671031"_s << true;
    // All zeros pass: only the check digit is tested, not whether the number could be assigned.
    QTest::newRow("eleven zeros") << u"00000000000"_s << true;
    QTest::newRow("nines, office 122") << u"99999991229"_s << true;

    QTest::newRow("wrong check digit") << u"12345670968"_s << false;
    // Swapping the first two digits must change the check digit, so the swap is caught.
    QTest::newRow("two digits swapped") << u"21345670967"_s << false;
    QTest::newRow("10 digits") << u"1234567096"_s << false;
    QTest::newRow("12 digits") << u"123456709677"_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("letter") << u"1234567096A"_s << false;
    QTest::newRow("blank") << u"12345 70967"_s << false;
    QTest::newRow("sign") << u"+2345670967"_s << false;
    // A country prefix makes 13 characters and non-digits, so it fails.
    QTest::newRow("country prefix") << u"IT12345670967"_s << false;
    // Only ASCII '0'–'9' count. An Arabic-Indic seven fails even though QChar calls it a digit.
    QTest::newRow("non-ASCII digit") << u"1234567096\u0667"_s << false;
}

void TestIdentifierChecks::partitaIvaValida()
{
    QFETCH(QString, number);
    QFETCH(bool, valid);
    QCOMPARE(PartitaIvaValida(number), valid);
}

// Office codes are looked up as three-character text. An unknown code gives a null QString, which
// QCOMPARE matches against the QString() rows.
void TestIdentifierChecks::vatOfficeName_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("office");

    QTest::newRow("001") << u"001"_s << u"Torino"_s;
    QTest::newRow("015") << u"015"_s << u"Milano 1"_s;
    QTest::newRow("040 accented") << u"040"_s << u"Forlì"_s;
    QTest::newRow("058") << u"058"_s << u"Roma 1"_s;
    QTest::newRow("096") << u"096"_s << u"Monza (Milano 2)"_s;
    QTest::newRow("097") << u"097"_s << u"Prato (Firenze 2)"_s;
    QTest::newRow("099") << u"099"_s << u"Chiavari (Genova 2)"_s;
    QTest::newRow("101") << u"101"_s << u"Bologna 2"_s;
    QTest::newRow("102") << u"102"_s << u"Napoli 2"_s;
    // Codes 120 and 121 give the same names as 101 and 102.
    QTest::newRow("120 as 101") << u"120"_s << u"Bologna 2"_s;
    QTest::newRow("121 as 102") << u"121"_s << u"Napoli 2"_s;
    QTest::newRow("000") << u"000"_s << QString();
    QTest::newRow("103") << u"103"_s << QString();
    QTest::newRow("119") << u"119"_s << QString();
    QTest::newRow("122") << u"122"_s << QString();
    QTest::newRow("999") << u"999"_s << QString();
    // Compared as text: no number parsing.
    QTest::newRow("two digits") << u"96"_s << QString();
    // A leading blank is not trimmed, so " 96" matches nothing.
    QTest::newRow("padded") << u" 96"_s << QString();
    QTest::newRow("four digits") << u"0096"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestIdentifierChecks::vatOfficeName()
{
    QFETCH(QString, code);
    QFETCH(QString, office);
    // The slot has the same name as the function under test, so the global scope operator is
    // needed to reach the free function rather than the member.
    QCOMPARE(::vatOfficeName(code), office);
}

// Walks every three-digit code from "000" to "999" and checks that a name exists exactly for codes
// 1–102, 120 and 121: 102 + 2 = 104 codes.
void TestIdentifierChecks::vatOfficeTableCoversItsCodes()
{
    int named = 0;
    for (int code = 0; code <= 999; ++code) {
        // Zero-padded to width 3 in base 10, for example 7 becomes "007".
        const QString text = u"%1"_s.arg(code, 3, 10, QChar(u'0'));
        const bool expected = (code >= 1 && code <= 102) || code == 120 || code == 121;
        // Passes only when "has a name" equals "expected". The code text is the failure message,
        // so a failing code is named.
        QVERIFY2(::vatOfficeName(text).isEmpty() != expected, qPrintable(text));
        named += expected;
    }
    QCOMPARE(named, 104);
}

// Each letter becomes two digits, its position plus 10 (A = 10 … Z = 35). Every other character is
// copied unchanged.
void TestIdentifierChecks::ibanLettereInNumeri_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits");

    QTest::newRow("A and Z") << u"AZ"_s << u"1035"_s;
    // I = 18, T = 29, then 6 and 0 stay, and X = 33, giving "18296033".
    QTest::newRow("country and check") << u"IT60X"_s << u"18296033"_s;
    QTest::newRow("digits stay") << u"0123456789"_s << u"0123456789"_s;
    // Lower case, punctuation, blanks and accented letters pass through untouched. Only 'A'–'Z'
    // are converted.
    QTest::newRow("others stay") << u"a-1È /"_s << u"a-1È /"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestIdentifierChecks::ibanLettereInNumeri()
{
    QFETCH(QString, text);
    QFETCH(QString, digits);
    QCOMPARE(IbanLettereInNumeri(text), digits);
}

// Expected remainder modulo 97 after moving the first four characters to the end and turning
// letters into digits.
void TestIdentifierChecks::ibanResto97_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("remainder");

    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("shorter than four") << u"12"_s << 12;
    // 1234 − 12 × 97 = 1234 − 1164 = 70.
    QTest::newRow("four digits") << u"1234"_s << 70;
    // "12345" becomes "51234", and 51234 − 528 × 97 = 51234 − 51216 = 18.
    QTest::newRow("five digits, first four moved") << u"12345"_s << 18;
    // Moving four of four changes nothing. "10111213" mod 97 is 10111213 − 104239 × 97 = 30.
    QTest::newRow("letters") << u"ABCD"_s << 30;
    QTest::newRow("italian IBAN") << u"IT60X0542811101000000123456"_s << 1;
    QTest::newRow("lower case") << u"it60x0542811101000000123456"_s << 1;
    // A leading "IBAN" is dropped before the move, so the result is the plain IBAN's 1. The next
    // row shows that the word is dropped even in the middle.
    QTest::newRow("IBAN prefix") << u"IBANIT60X0542811101000000123456"_s << 1;
    QTest::newRow("IBAN inside") << u"IT60X05IBAN42811101000000123456"_s << 1;
    // Only the first "IBAN" is removed. The second stays and turns into digits, so the remainder
    // is no longer 1.
    QTest::newRow("only the first IBAN") << u"IBANIBANIT60X0542811101000000123456"_s << 36;
    // Case-insensitive removal leaves nothing, and empty text gives 0 as in the first row.
    QTest::newRow("only the word IBAN") << u"iban"_s << 0;
    // Many pieces, remainders of one and two digits carried along.
    QTest::newRow("44 digits") << u"98765432109876543210987654321098765432101234"_s << 49;
    QTest::newRow("nines") << u"0000999999999999999999999999999999"_s << 77;
    // Any character that is not a letter or an ASCII digit gives 0. That result differs from the 1
    // that marks a valid IBAN.
    QTest::newRow("hyphen") << u"IT60X0542811101000000-23456"_s << 0;
    QTest::newRow("blank") << u"IT60 X0542811101000000123456"_s << 0;
    QTest::newRow("accented letter") << u"IT60X054281110100000012345È"_s << 0;
    QTest::newRow("sign") << u"IT60+0542811101000000123456"_s << 0;
    QTest::newRow("non-ASCII digit") << u"IT60X054281110100000012345\u0661"_s << 0;
}

void TestIdentifierChecks::ibanResto97()
{
    QFETCH(QString, text);
    QFETCH(int, remainder);
    QCOMPARE(IbanResto97(text), remainder);
}

// Valid sample IBANs from several countries and lengths, then single-character changes and
// separators that must fail.
void TestIdentifierChecks::ibanValido_data()
{
    QTest::addColumn<QString>("iban");
    QTest::addColumn<bool>("valid");

    QTest::newRow("IT") << u"IT60X0542811101000000123456"_s << true;
    QTest::newRow("IT, second") << u"IT14A0306909606100000063236"_s << true;
    QTest::newRow("FR") << u"FR1420041010050500013M02606"_s << true;
    QTest::newRow("MC") << u"MC5811222000010123456789030"_s << true;
    QTest::newRow("GR") << u"GR1601101250000000012300695"_s << true;
    QTest::newRow("SM") << u"SM86U0322509800000000270100"_s << true;
    QTest::newRow("DE") << u"DE89370400440532013000"_s << true;
    QTest::newRow("GB") << u"GB29NWBK60161331926819"_s << true;
    QTest::newRow("ES") << u"ES9121000418450200051332"_s << true;
    QTest::newRow("GI") << u"GI75NWBK000000007099453"_s << true;
    QTest::newRow("NO") << u"NO9386011117947"_s << true;
    QTest::newRow("lower case") << u"de89370400440532013000"_s << true;
    QTest::newRow("groups of four") << u"IT60 X054 2811 1010 0000 0123 456"_s << true;
    QTest::newRow("IBAN prefix") << u"IBAN IT60 X054 2811 1010 0000 0123 456"_s << true;

    QTest::newRow("one digit changed") << u"IT60X0542811101000000123457"_s << false;
    QTest::newRow("check digits swapped") << u"IT06X0542811101000000123456"_s << false;
    QTest::newRow("DE digit changed") << u"DE89370400440532013001"_s << false;
    QTest::newRow("tab inside") << u"IT60X0542811101000000\t123456"_s << false;
    QTest::newRow("hyphen") << u"IT60-X054-2811-1010-0000-0123-456"_s << false;
    QTest::newRow("empty") << QString() << false;
    // Blanks alone leave empty text, which is invalid.
    QTest::newRow("blanks only") << u"    "_s << false;
}

void TestIdentifierChecks::ibanValido()
{
    QFETCH(QString, iban);
    QFETCH(bool, valid);
    QCOMPARE(IbanValido(iban), valid);
}

// Supplies main() with a QCoreApplication, so the tests run without a GUI.
QTEST_GUILESS_MAIN(TestIdentifierChecks)
#include "tst_identifierchecks.moc"
