#include "checks/IdentifierChecks.h"

#include "archive/TextRules.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Character values of the codice fiscale, indexed by code - '0' for the codes
// '0' (48) to 'Z' (90). The seven punctuation codes between '9' and 'A' are
// part of the range and count 0.
constexpr int kFirstCodFiscChar = u'0';
constexpr int kLastCodFiscChar = u'Z';

// clang-format off
constexpr std::array<int, 43> kOddValues{
     1,  0,  5,  7,  9, 13, 15, 17, 19, 21,         // 0–9
     0,  0,  0,  0,  0,  0,  0,                     // : ; < = > ? @
     1,  0,  5,  7,  9, 13, 15, 17, 19, 21,         // A–J
     2,  4, 18, 20, 11,  3,  6,  8, 12, 14,         // K–T
    16, 10, 22, 25, 24, 23,                         // U–Z
};
constexpr std::array<int, 43> kEvenValues{
     0,  1,  2,  3,  4,  5,  6,  7,  8,  9,         // 0–9
     0,  0,  0,  0,  0,  0,  0,                     // : ; < = > ? @
     0,  1,  2,  3,  4,  5,  6,  7,  8,  9,         // A–J
    10, 11, 12, 13, 14, 15, 16, 17, 18, 19,         // K–T
    20, 21, 22, 23, 24, 25,                         // U–Z
};
// clang-format on
static_assert(kOddValues.size() == kLastCodFiscChar - kFirstCodFiscChar + 1);
static_assert(kEvenValues.size() == kLastCodFiscChar - kFirstCodFiscChar + 1);

struct VatOffice
{
    char16_t code[4];
    const char16_t *name;
};

// clang-format off
constexpr VatOffice kVatOffices[] = {
    {u"001", u"Torino"},          {u"002", u"Vercelli"},        {u"003", u"Novara"},
    {u"004", u"Cuneo"},           {u"005", u"Asti"},            {u"006", u"Alessandria"},
    {u"007", u"Aosta"},           {u"008", u"Imperia"},         {u"009", u"Savona"},
    {u"010", u"Genova 1"},        {u"011", u"La Spezia"},       {u"012", u"Varese"},
    {u"013", u"Como"},            {u"014", u"Sondrio"},         {u"015", u"Milano 1"},
    {u"016", u"Bergamo"},         {u"017", u"Brescia 1"},       {u"018", u"Pavia"},
    {u"019", u"Cremona"},         {u"020", u"Mantova"},         {u"021", u"Bolzano"},
    {u"022", u"Trento"},          {u"023", u"Verona"},          {u"024", u"Vicenza"},
    {u"025", u"Belluno"},         {u"026", u"Treviso"},         {u"027", u"Venezia"},
    {u"028", u"Padova"},          {u"029", u"Rovigo"},          {u"030", u"Udine"},
    {u"031", u"Gorizia"},         {u"032", u"Trieste"},         {u"033", u"Piacenza"},
    {u"034", u"Parma"},           {u"035", u"Reggio Emilia"},   {u"036", u"Modena"},
    {u"037", u"Bologna 1"},       {u"038", u"Ferrara"},         {u"039", u"Ravenna"},
    {u"040", u"Forlì"},           {u"041", u"Pesaro"},          {u"042", u"Ancona"},
    {u"043", u"Macerata"},        {u"044", u"Ascoli Piceno"},   {u"045", u"Massa Carrara"},
    {u"046", u"Lucca"},           {u"047", u"Pistoia"},         {u"048", u"Firenze 1"},
    {u"049", u"Livorno"},         {u"050", u"Pisa"},            {u"051", u"Arezzo"},
    {u"052", u"Siena"},           {u"053", u"Grosseto"},        {u"054", u"Perugia"},
    {u"055", u"Terni"},           {u"056", u"Viterbo"},         {u"057", u"Rieti"},
    {u"058", u"Roma 1"},          {u"059", u"Latina"},          {u"060", u"Frosinone"},
    {u"061", u"Caserta"},         {u"062", u"Benevento"},       {u"063", u"Napoli 1"},
    {u"064", u"Avellino"},        {u"065", u"Salerno"},         {u"066", u"Aquila"},
    {u"067", u"Teramo"},          {u"068", u"Pescara"},         {u"069", u"Chieti"},
    {u"070", u"Campobasso"},      {u"071", u"Foggia"},          {u"072", u"Bari"},
    {u"073", u"Taranto"},         {u"074", u"Brindisi"},        {u"075", u"Lecce"},
    {u"076", u"Potenza"},         {u"077", u"Matera"},          {u"078", u"Cosenza"},
    {u"079", u"Catanzaro"},       {u"080", u"Reggio Calabria"}, {u"081", u"Trapani"},
    {u"082", u"Palermo"},         {u"083", u"Messina"},         {u"084", u"Agrigento"},
    {u"085", u"Caltanissetta"},   {u"086", u"Enna"},            {u"087", u"Catania"},
    {u"088", u"Ragusa"},          {u"089", u"Siracusa"},        {u"090", u"Sassari"},
    {u"091", u"Nuoro"},           {u"092", u"Cagliari"},        {u"093", u"Pordenone"},
    {u"094", u"Isernia"},         {u"095", u"Oristano"},        {u"096", u"Monza (Milano 2)"},
    {u"097", u"Prato (Firenze 2)"}, {u"098", u"Brescia 2"},     {u"099", u"Chiavari (Genova 2)"},
    {u"100", u"Roma 2"},          {u"101", u"Bologna 2"},       {u"102", u"Napoli 2"},
    {u"120", u"Bologna 2"},       {u"121", u"Napoli 2"},
};
// clang-format on
static_assert(std::size(kVatOffices) == 104);

constexpr bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

bool CodFiscValido(QStringView code)
{
    if (code.size() != 16)
        return false;
    int sum = 0;
    for (qsizetype i = 0; i < 15; ++i) {
        const int c = code[i].unicode();
        if (c < kFirstCodFiscChar || c > kLastCodFiscChar)
            return false;
        const std::size_t index = std::size_t(c - kFirstCodFiscChar);
        // Positions count from 1: index 0 is the first, an odd position.
        sum += (i % 2 == 0) ? kOddValues[index] : kEvenValues[index];
    }
    return code[15] == QChar(u'A' + sum % 26);
}

bool PartitaIvaValida(QStringView number)
{
    if (number.size() != 11)
        return false;
    for (const QChar c : number) {
        if (!isAsciiDigit(c))
            return false;
    }
    int sum = 0;
    for (qsizetype i = 0; i < 10; ++i) {
        const int d = number[i].unicode() - u'0';
        if (i % 2 == 0) {
            sum += d;
        } else {
            const int p = 2 * d;
            sum += p / 10 + p % 10;
        }
    }
    const int check = sum % 10 == 0 ? 0 : 10 - sum % 10;
    return number[10].unicode() - u'0' == check;
}

QString vatOfficeName(QStringView officeCode)
{
    for (const VatOffice &office : kVatOffices) {
        if (officeCode == QStringView(office.code))
            return QStringView(office.name).toString();
    }
    return {};
}

namespace {

// A buffer on the stack for an IBAN's length and more: the archive check
// runs these on every record.
using Chars = QVarLengthArray<char16_t, 64>;

} // namespace

QString IbanLettereInNumeri(QStringView text)
{
    QString result;
    result.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (c >= u'A' && c <= u'Z') {
            // 10 to 35: always two digits.
            const int number = c.unicode() - u'A' + 10;
            result += QChar(u'0' + number / 10);
            result += QChar(u'0' + number % 10);
        } else {
            result += c;
        }
    }
    return result;
}

namespace {

// Each character's value in the bank's rule: a digit its own, a letter of
// either case 10 (A) to 35 (Z), anything else -1.
constexpr std::array<qint8, 128> kIbanValues = [] {
    std::array<qint8, 128> values{};
    for (int c = 0; c < 128; ++c) {
        if (c >= '0' && c <= '9')
            values[std::size_t(c)] = qint8(c - '0');
        else if (c >= 'A' && c <= 'Z')
            values[std::size_t(c)] = qint8(c - 'A' + 10);
        else if (c >= 'a' && c <= 'z')
            values[std::size_t(c)] = qint8(c - 'a' + 10);
        else
            values[std::size_t(c)] = -1;
    }
    return values;
}();

} // namespace

int IbanResto97(QStringView text)
{
    const auto upper = [text](qsizetype i) { return TextRules::toUpperAscii(text[i].unicode()); };
    // The first "IBAN", in any case, is left out.
    Chars withoutPrefix;
    for (qsizetype i = 0; i + 4 <= text.size(); ++i) {
        if (upper(i) == u'I' && upper(i + 1) == u'B' && upper(i + 2) == u'A' && upper(i + 3) == u'N') {
            withoutPrefix.append(text.utf16(), i);
            withoutPrefix.append(text.utf16() + i + 4, text.size() - i - 4);
            text = QStringView(withoutPrefix.constData(), withoutPrefix.size());
            break;
        }
    }

    // Each letter as its two digits (IbanLettereInNumeri), the number they
    // all make reduced as it grows: below 10^16 before a step, it stays
    // below 10^18 after one, well within 64 bits, and the remainder of the
    // whole is the one the nine-digit pieces of the bank's rule give.
    constexpr quint64 kReduceFrom = 10'000'000'000'000'000ULL;
    quint64 value = 0;
    const auto add = [&value](QStringView part) {
        for (const QChar c : part) {
            const int digits = c.unicode() < 128 ? kIbanValues[c.unicode()] : -1;
            if (digits < 0)
                return false;
            value = value * (digits < 10 ? 10 : 100) + quint64(digits);
            if (value >= kReduceFrom)
                value %= 97;
        }
        return true;
    };
    // The first four characters go to the end (a text of four or fewer
    // stays).
    const qsizetype moved = text.size() > 4 ? 4 : 0;
    if (!add(text.sliced(moved)) || !add(text.first(moved)))
        return 0;
    return int(value % 97);
}

bool IbanValido(QStringView text)
{
    Chars compact;
    for (const QChar c : text) {
        if (c != u' ')
            compact.append(c.unicode());
    }
    return IbanResto97(QStringView(compact.constData(), compact.size())) == 1;
}
