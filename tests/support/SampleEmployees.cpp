/*
 * Builds sample employee records and the archive files that hold them. complete() fills every
 * field with ordinary values, and awkward() starts from it and swaps in values that look like
 * markup, formulas, numbers or booleans. numbered(n) makes a record whose values carry n, so the
 * records of a generated archive differ. SampleArchive encodes records with the record layout and
 * writes them, or reads one back through ArchiveFile.
 */
#include "support/SampleEmployees.h"

#include <QFile>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace SampleEmployees {

EmployeeRecord complete()
{
    EmployeeRecord r;
    const std::pair<EmployeeField, const char16_t *> values[] = {
        {EmployeeField::Dipendente, u"Ferretti Giulia"},
        {EmployeeField::Sesso, u"F"},
        {EmployeeField::DataNasc, u"14/06/1986"},
        {EmployeeField::Cittadinanza, u"Italiana"},
        {EmployeeField::LuogoNasc, u"Forlì (FC)"},
        {EmployeeField::Indirizzo, u"Via Giuseppe Garibaldi 21, scala B"},
        {EmployeeField::Citta, u"Cesena"},
        {EmployeeField::Cap, u"47521"},
        {EmployeeField::Nazione, u"Italia"},
        {EmployeeField::CodFisc, u"FRRGLI86H54D704K"},
        {EmployeeField::Civile, u"Coniugata"},
        {EmployeeField::PartitaIva, u"01234567890"},
        {EmployeeField::Studio, u"Laurea in ingegneria gestionale"},
        {EmployeeField::Lingue, u"Inglese, tedesco"},
        {EmployeeField::Email, u"giulia.ferretti@example.it"},
        {EmployeeField::Tel, u"0547 612345"},
        {EmployeeField::Cel, u"333 1234567"},
        {EmployeeField::Qualifica, u"Responsabile qualità"},
        {EmployeeField::Reparto, u"Produzione"},
        {EmployeeField::DataRil, u"01/01/2026"},
        {EmployeeField::DataSca, u"31/12/2028"},
        {EmployeeField::Mansioni,
         u"Controllo qualità dei lotti, audit dei fornitori, formazione del personale"},
        {EmployeeField::Iban, u"IT60X0542811101000000123456"},
        {EmployeeField::DataAss, u"15/03/2012"},
        {EmployeeField::Retribuzione, u"2.150,00 € lordi mensili"},
        {EmployeeField::Note, u"Corso sicurezza aggiornato al 2025; patente B"},
    };
    for (const auto &[field, value] : values)
        r[field] = QString::fromUtf16(value);
    return r;
}

EmployeeRecord awkward()
{
    EmployeeRecord r = complete();
    r[EmployeeField::Dipendente] = u"Rossi & Figli"_s;
    r[EmployeeField::DataNasc] = u"01/02/1980"_s;
    r[EmployeeField::Cittadinanza] = u"AT&T &euro; &amp;"_s;
    r[EmployeeField::Indirizzo] = u"Via  Roma   <b>12</b>, scala <B>"_s;
    r[EmployeeField::Citta] = u"Città di Castello"_s;
    r[EmployeeField::Cap] = u"00100"_s;
    r[EmployeeField::CodFisc] = u"1E5"_s;
    r[EmployeeField::Civile] = u"TRUE"_s;
    r[EmployeeField::PartitaIva] = u"01234567890"_s;
    r[EmployeeField::Studio] = u"=1+1"_s;
    r[EmployeeField::Lingue] = u"50%"_s;
    r[EmployeeField::Email] = u"a<b@example.it"_s;
    r[EmployeeField::Tel] = u"-0547"_s;
    r[EmployeeField::Cel] = u"003933312345678901"_s;
    r[EmployeeField::Mansioni] = u"x < 5 & y > 3; <!-- nota --> <?php"_s;
    r[EmployeeField::Iban] = u"IT60X0542811101000000123456"_s;
    r[EmployeeField::Retribuzione] = u"1.500,00"_s;
    // The note is padded with x to at least 250 characters, then cut to 249 and ended with '!', so
    // it is exactly 250 long and its last character shows whether the end survived.
    QString note = u"Nota lunga: àèìòù € «virgolette» \"doppie\", <i>corsivo</i> e &lt; "_s;
    while (note.size() < 250)
        note += u'x';
    r[EmployeeField::Note] = note.left(249) + u'!';
    return r;
}

EmployeeRecord numbered(int n)
{
    EmployeeRecord r;
    // Every field first gets its layout name followed by n, so a field whose layout name is X
    // holds "X 7" in record 7. The lines after this overwrite the fields the checks read with
    // values in their usual form.
    for (int i = 0; i < EmployeeRecord::FieldCount; ++i)
        r.values[std::size_t(i)] =
            u"%1 %2"_s.arg(QString::fromLatin1(EmployeeRecord::layout().field(i).name)).arg(n);
    r[EmployeeField::Dipendente] = u"Dipendente %1"_s.arg(n);
    r[EmployeeField::Sesso] = n % 2 ? u"M"_s : u"F"_s;
    // The year is 19 followed by 50 + n, so n from 1 to 49 gives 1951 to 1999. n = 50 gives
    // "19100".
    r[EmployeeField::DataNasc] = u"01/02/19%1"_s.arg(50 + n);
    r[EmployeeField::Cap] = u"4752%1"_s.arg(n % 10);
    // Only n % 10 varies here, so records ten apart share their fiscal code, CAP, partita IVA and
    // IBAN.
    r[EmployeeField::CodFisc] = u"rssmra80a01h50%1"_s.arg(n % 10);
    r[EmployeeField::PartitaIva] = u"0123456789%1"_s.arg(n % 10);
    r[EmployeeField::DataRil] = u"01/01/2026"_s;
    r[EmployeeField::DataSca] = u"31/12/2028"_s;
    r[EmployeeField::DataAss] = u"15/03/2010"_s;
    r[EmployeeField::Iban] = u"IT60X054281110100000012345%1"_s.arg(n % 10);
    return r;
}

} // namespace SampleEmployees

namespace SampleArchive {

namespace {

// Records first to last, as the archive file holds them.
QByteArray encoded(int first, int last, const Maker &make)
{
    QByteArray bytes;
    // The max with 0 makes an empty range, last before first, reserve nothing.
    bytes.reserve(qsizetype(std::max(0, last - first + 1)) * EmployeeRecord::Size);
    for (int n = first; n <= last; ++n)
        bytes += EmployeeRecord::layout().encode(make(n).values);
    return bytes;
}

} // namespace

QByteArray bytes(int count)
{
    return encoded(1, count, SampleEmployees::numbered);
}

bool write(const QString &path, int count, const Maker &make)
{
    constexpr int kPiece = 1000; // records written at a time
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Records are encoded and written a thousand at a time, so a large count never builds the
    // whole archive in memory. A short write ends with false.
    for (int first = 1; first <= count; first += kPiece) {
        const QByteArray piece = encoded(first, std::min(count, first + kPiece - 1), make);
        if (file.write(piece) != piece.size())
            return false;
    }
    return file.flush();
}

EmployeeRecord read(const QString &path, qint64 number)
{
    EmployeeRecord record;
    ArchiveFile file(path);
    // A file that fails to open leaves the record empty. A failed read resets it, which discards
    // anything read partway.
    if (file.open(RecordFile::Mode::ReadOnly) && !file.read(number, record))
        record = EmployeeRecord();
    return record;
}

} // namespace SampleArchive
