/*
 * Reads an employee spreadsheet, or its bytes, twice over the same checks. readFile builds an
 * index of the archive, takes the first non-blank row as the header, checks every later row
 * through Rows and decides whether it adds a record, updates one or matches one already there; it
 * keeps a capped preview, the problems and a fingerprint of every row. write then locks the
 * archive, indexes it again, reads the same file with the same Rows rules and keeps the old bytes
 * of each record it overwrites. It appends the new records and sets aside photos and work logs
 * under the new numbers, and takes everything back if any row differs from the first reading. read
 * or readBytes must come before write, which works from m_path, m_bytes and m_digest.
 */
#include "care/SpreadsheetImport.h"

#include "archive/ArchiveTexts.h"
#include "archive/ChangeRegister.h"
#include "archive/MoveNote.h"
#include "archive/ProgramDir.h"
#include "archive/RecordAppend.h"
#include "archive/RecordDate.h"
#include "archive/SystemError.h"
#include "archive/TextRules.h"
#include "archive/Windows1252.h"
#include "archive/WorkFolder.h"
#include "care/CareTexts.h"
#include "care/WorkbookReader.h"
#include "export/ExportGrid.h"
#include "export/ExportTexts.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using F = EmployeeField;
using Column = SpreadsheetImport::Column;
using Fate = SpreadsheetImport::Fate;

// Upper bound on the problems addProblem keeps, shared by every import; the count of all problems
// goes on past it.
int problemsKept = SpreadsheetImport::kProblemsKept;

// A header as it is compared: blanks at the ends and runs of them inside
// aside, letter case folded.
QString comparable(QStringView header)
{
    // simplified() trims and collapses inner blanks before case folding, so "  Data   Nascita "
    // and "data nascita" compare equal.
    return header.toString().simplified().toCaseFolded();
}

// What a known header stands for: how its column is used and which field it fills.
struct Meaning
{
    Column::Use use;
    EmployeeField field;
};

// Every header the import knows: the export's, its record number's and the
// archive's field names.
const QHash<QString, Meaning> &knownHeaders()
{
    // Built on the first call only. QHash::insert replaces an equal key, so an export header that
    // folds to the same text as a field name wins over it, and column 0's header, inserted last,
    // is always Computed and never a plain field.
    static const QHash<QString, Meaning> known = [] {
        QHash<QString, Meaning> headers;
        const RecordLayout &layout = EmployeeRecord::layout();
        for (int field = 0; field < layout.fieldCount(); ++field)
            headers.insert(comparable(QString::fromLatin1(layout.field(field).name)),
                           {Column::Use::Field, EmployeeField(field)});
        for (int column = 1; column < ExportGrid::ColumnCount; ++column)
            headers.insert(comparable(ExportTexts::columnHeader(column)),
                           {Column::Use::Field, ExportGrid::kColumns[size_t(column)].field});
        headers.insert(comparable(ExportTexts::columnHeader(0)), {Column::Use::Computed, F::Dipendente});
        return headers;
    }();
    return known;
}

QString fieldLabel(EmployeeField field)
{
    return CareTexts::importFieldName(field);
}

// The fields the records window asks for before it saves a record.
constexpr EmployeeField kMandatory[] = {F::Dipendente, F::Sesso,   F::Qualifica,
                                        F::Reparto,    F::DataRil, F::DataSca};

// The numbers first to last whose file (name(n, folder)) lies in folder,
// listed once.
std::vector<QString> filesUnder(qint64 first, qint64 last, const QString &folder,
                                QString (*name)(qint64, const QString &), const QString &directory)
{
    // The folder is listed once; if that yields nothing, no number is looked up. Otherwise each
    // number's path, built with directory, is matched against the listing by its file name alone,
    // one set lookup per number from first to last.
    std::vector<QString> found;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (entries.isEmpty())
        return found;
    const QSet<QString> present(entries.cbegin(), entries.cend());
    for (qint64 n = first; n <= last; ++n) {
        const QString path = name(n, directory);
        if (present.contains(QFileInfo(path).fileName()))
            found.push_back(path);
    }
    return found;
}

// A free name beside path for a file set aside: path.precedente, then .2, .3 …
QString asideName(const QString &path, const QSet<QString> &taken)
{
    // The taken set holds names already chosen in the same pass and not yet on disk. For example,
    // with foto.precedente on disk and foto.precedente.2 taken, the answer is foto.precedente.3.
    const QString base = path + u".precedente"_s;
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || taken.contains(name); ++n)
        name = base + u'.' + QString::number(n);
    return name;
}

// How an employee is known in the archive, whatever the letter case and
// the blanks: the codice fiscale, and the name with the date of birth.
QString codeKey(const EmployeeRecord &record)
{
    // Trimmed and upper-cased in ASCII, so " rssmra… " and "RSSMRA…" are one key; an empty result
    // means the record has no codice fiscale.
    return TextRules::toUpperAscii(TextRules::trimmed(record[F::CodFisc]));
}

QString nameOf(const EmployeeRecord &record)
{
    // Lower-cased in ASCII and trimmed, then inner runs of blanks collapsed, so "Rossi  Mario"
    // equals "rossi mario".
    return TextRules::toLowerAscii(TextRules::trimmed(record[F::Dipendente])).simplified();
}

QString nameKey(const EmployeeRecord &record)
{
    // An empty name gives an empty key, so such a row is never matched by name. A readable date is
    // written without padding, as in 1970-3-5, so different spellings of one day agree; an
    // unreadable one is compared as its trimmed text. The 0x1f separator keeps the name's end from
    // running into the date.
    const QString name = nameOf(record);
    if (name.isEmpty())
        return {};
    const std::optional<RecordDate::Day> birth = RecordDate::read(record[F::DataNasc]);
    const QString date = birth ? u"%1-%2-%3"_s.arg(birth->year).arg(birth->month).arg(birth->day)
                               : TextRules::trimmed(record[F::DataNasc]);
    return name + u'\x1f' + date;
}

quint64 hashOf(const QString &key)
{
    // Zero stands for an empty key only: the OR with 1 makes every other hash odd and never zero.
    // Equal hashes can still come from different keys, hence the checks on the records themselves.
    return key.isEmpty() ? 0 : quint64(qHash(key, 0x5641'4c4c)) | 1;
}

// The archive's employees by their keys, to find a row's employee among
// them. Hashes keep it small for any archive; a match is looked at again
// in the record itself before anything is written.
class ArchiveIndex
{
public:
    // maySame reads m_people at number - 1, so records must be added once each, in number order
    // from 1. The name entry is stored negated when the record has no code, which lets collect
    // pick only such records.
    void add(qint64 number, const EmployeeRecord &record)
    {
        const quint64 code = hashOf(codeKey(record));
        const quint64 name = hashOf(nameKey(record));
        m_people.push_back({code, hashOf(nameOf(record))});
        if (code != 0)
            m_codes.push_back({code, number});
        if (name != 0)
            m_names.push_back({name, code == 0 ? -number : number});
    }
    // Must come after the last add and before candidates, whose lower_bound needs each list
    // ordered by hash, then by the signed number.
    void sort()
    {
        std::sort(m_codes.begin(), m_codes.end());
        std::sort(m_names.begin(), m_names.end());
    }
    qint64 count() const { return qint64(m_people.size()); }

    // The records that may be the row's employee, best first: the same
    // codice fiscale; without one, or none found, the same name and date
    // of birth (of a record without a codice fiscale, when the row has
    // one).
    std::vector<qint64> candidates(const EmployeeRecord &row) const
    {
        // If the row has a code and some record shares it, only those records are returned.
        // Otherwise name and birth date decide: a row with a code is then offered only records
        // without one, and a row without a code is offered any record with the same name key.
        std::vector<qint64> found;
        const quint64 code = hashOf(codeKey(row));
        if (code != 0)
            collect(m_codes, code, found, false);
        if (found.empty())
            collect(m_names, hashOf(nameKey(row)), found, code != 0);
        return found;
    }
    // Whether record number may still be the row's person: the same codice
    // fiscale, or the same name.
    bool maySame(qint64 number, const EmployeeRecord &row) const
    {
        // The number must lie in 1..count(); the caller checks. Names are compared without the
        // birth date, as in samePerson.
        const auto &[code, name] = m_people[size_t(number - 1)];
        const quint64 rowCode = hashOf(codeKey(row));
        return (code != 0 && code == rowCode) || name == hashOf(nameOf(row));
    }

private:
    static void collect(const std::vector<std::pair<quint64, qint64>> &keys, quint64 key,
                        std::vector<qint64> &found, bool withoutCodeOnly)
    {
        // An empty key collects nothing. Every stored number is above -2^62, so the lower_bound
        // lands on the first entry with this hash, with or without a code.
        if (key == 0)
            return;
        for (auto it =
                 std::lower_bound(keys.cbegin(), keys.cend(), std::pair(key, qint64(-(qint64(1) << 62))));
             it != keys.cend() && it->first == key; ++it) {
            if (!withoutCodeOnly || it->second < 0)
                found.push_back(std::abs(it->second));
        }
    }

    // Index number - 1: the hash of codeKey and the hash of nameOf, which has no birth date.
    std::vector<std::array<quint64, 2>> m_people; // by number: code, name
    std::vector<std::pair<quint64, qint64>> m_codes;
    std::vector<std::pair<quint64, qint64>> m_names; // negative: no code
};

// What the rows of a file were, to find them the same at the second
// reading: a file changed meanwhile, by a person or by another program, is
// not written. A chain of 64-bit hashes, as cheap as reading.
struct Fingerprint
{
    // Each step seeds the next hash with the last value, so the order of rows and cells and each
    // row's line number all count: an empty line added or two rows swapped give another value.
    quint64 value = 0;
    // Called for every row the reader gives, header and blank rows included, in both readings
    // alike.
    void add(qint64 line, const QList<QString> &cells)
    {
        value = qHash(line, value);
        for (const QString &cell : cells)
            value = qHash(cell, value) ^ 0x1f;
    }
};

// Whether the record is the row's employee, by the same rules, exactly.
bool sameEmployee(const EmployeeRecord &record, const EmployeeRecord &row)
{
    // The exact, text-based form of candidates' rule, used under the lock: a code match counts;
    // otherwise name and birth date count only when the row or the record lacks a code.
    const QString code = codeKey(row);
    if (!code.isEmpty() && code == codeKey(record))
        return true;
    const bool byName = code.isEmpty() || codeKey(record).isEmpty();
    return byName && !nameKey(row).isEmpty() && nameKey(row) == nameKey(record);
}

// The exact form of maySame, used for a record number the row gives: the same code, or the same
// name whatever the birth date.
bool samePerson(const EmployeeRecord &record, const EmployeeRecord &row)
{
    const QString code = codeKey(record);
    return (!code.isEmpty() && code == codeKey(row)) || nameOf(record) == nameOf(row);
}

// Every record of the archive at path into an index, under the shared
// lock; an archive not there is empty.
bool indexArchive(const QString &path, ArchiveIndex &index, QString *error)
{
    // With no path or no archive file the index stays empty and every row will be an addition. The
    // index is sorted even after a failed scan; the error is then set and false returned.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return true;
    ArchiveFile file(path);
    if (!file.open(RecordFile::Mode::ReadOnly)) {
        *error = Failure::onFile(file).text;
        return false;
    }
    const bool read =
        file.scan([&](qint64 number, const EmployeeRecord &record) { index.add(number, record); });
    if (!read)
        *error = ArchiveTexts::accessError(file.systemError());
    file.close();
    index.sort();
    return read;
}

// The rows of the file at path, or of its bytes, to visit: a workbook
// through its reader, anything else as text.
void readRows(const QString &path, const QByteArray *bytes, const SheetReader::RowVisit &row,
              const SheetReader::ProblemVisit &problem, SheetReader::Sheet *sheet, bool *unreadable)
{
    // With bytes, the kind is told from their content, otherwise from the path. A workbook sets
    // only the format in sheet, leaving separator and encoding as they were. Bytes can never be
    // unreadable here; a file is when it cannot be opened or its device reports an error after
    // reading, each time with a whole-file problem.
    const WorkbookReader::Kind kind =
        bytes ? WorkbookReader::kindOfBytes(*bytes) : WorkbookReader::kindOf(path);
    if (kind != WorkbookReader::Kind::Other) {
        sheet->format = SheetReader::Format::Workbook;
        if (bytes)
            WorkbookReader::readBytes(*bytes, row, problem);
        else
            WorkbookReader::read(path, row, problem);
        return;
    }
    if (bytes) {
        *sheet = SheetReader::read(QByteArrayView(*bytes), row, problem);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem({0, 0, CareTexts::importCannotRead(SystemError::reasonOf(file))});
        *unreadable = true;
        return;
    }
    *sheet = SheetReader::read(file, row, problem);
    if (file.error() != QFileDevice::NoError) {
        problem({0, 0, CareTexts::importCannotRead(SystemError::reasonOf(file))});
        *unreadable = true;
    }
}

} // namespace

// The header and the rows of a file as both readings check them: each row
// comes out with its values as stored, its problems, and the record it
// names.
class SpreadsheetImport::Rows
{
public:
    // One checked row: values are indexed by table column (m_columns), problems by file column
    // from 1, with 0 for the whole row. named is 0 when no number was asked for or given, -1 when
    // the text is not a number from 1 up, else the record number.
    struct Checked
    {
        qint64 line = 0;
        bool employee = false;                         // any value in a field
        QStringList values;                            // one a table column
        std::vector<std::pair<int, QString>> problems; // file column, why
        EmployeeRecord record;
        qint64 named = 0; // the record number the row gives, when asked to use it
        QString namedText;
        int namedColumn = 0;
    };

    // With useNumbers, the Computed column's value is taken as the number of the record to update.
    explicit Rows(bool useNumbers) : m_useNumbers(useNumbers) {}

    bool headerRead() const { return m_headerRead; }
    const std::vector<Column> &columns() const { return m_columns; }

    // Called once, on the first non-blank row; m_columns is not cleared. Blank header cells get no
    // column and map to -1. An unknown header still gets a column, so its values appear in the
    // preview, plus a problem. A second column for a field already seen becomes Duplicate and its
    // problem names the first one: "Sesso" in B and "sesso " in E make E a duplicate of B.
    // Computed columns are not checked for duplicates.
    void header(qint64 line, const QList<QString> &cells, std::vector<Problem> &problems)
    {
        m_headerRead = true;
        m_headerCells = int(cells.size());
        m_tableColumn.assign(cells.size(), -1);
        std::vector<int> fieldColumn(EmployeeRecord::FieldCount, 0);
        for (int i = 0; i < int(cells.size()); ++i) {
            if (TextRules::isBlank(cells[i]))
                continue;
            Column column;
            column.fileColumn = i + 1;
            column.header = cells[i].simplified();
            const auto known = knownHeaders().constFind(comparable(cells[i]));
            if (known == knownHeaders().cend()) {
                column.use = Column::Use::Unknown;
                problems.push_back({line, i + 1, CareTexts::importUnknownColumn(column.header)});
            } else {
                column.use = known->use;
                column.field = known->field;
                if (column.use == Column::Use::Field) {
                    int &first = fieldColumn[size_t(column.field)];
                    if (first > 0) {
                        column.use = Column::Use::Duplicate;
                        problems.push_back({line, i + 1,
                                            CareTexts::importDuplicateColumn(
                                                column.header, fieldLabel(column.field), columnName(first))});
                    } else {
                        first = i + 1;
                    }
                }
            }
            m_tableColumn[size_t(i)] = int(m_columns.size());
            m_columns.push_back(column);
        }
    }

    // A row after the header; fitted lists the cells written with the
    // archive's best fit (file column, as the file has it, as stored).
    // The reader's problems of the row come first; a cell they name is
    // checked no further.
    void row(qint64 line, const QList<QString> &cells, const std::vector<Problem> &read, Checked &out,
             std::vector<std::tuple<int, QString, QString>> *fitted)
    {
        // Everything in out is reset, so one Checked can serve every row. A cell with a reader
        // problem on its column, or on the whole row, is kept as read and not passed to stored.
        // Blank cells are skipped before the width check, so trailing blanks past the header are
        // harmless; the first value past it, say in G with five headers, adds one problem and ends
        // the row.
        out = Checked();
        out.line = line;
        out.values = QStringList(qsizetype(m_columns.size()));
        for (const Problem &problem : read)
            out.problems.emplace_back(problem.column, problem.why);
        for (int i = 0; i < int(cells.size()); ++i) {
            const QStringView value = TextRules::trimmedView(cells[i]);
            if (value.isEmpty())
                continue;
            const bool flagged = std::any_of(read.cbegin(), read.cend(), [i](const Problem &problem) {
                return problem.column == i + 1 || problem.column == 0;
            });
            if (i >= m_headerCells) {
                out.problems.emplace_back(i + 1, CareTexts::importTooManyCells(cells.size(), m_headerCells));
                break;
            }
            const int column = m_tableColumn[size_t(i)];
            if (column < 0) {
                out.problems.emplace_back(i + 1, CareTexts::importValueWithoutHeader());
                continue;
            }
            const Column &meant = m_columns[size_t(column)];
            if (meant.use == Column::Use::Computed) {
                out.values[column] = value.toString();
                // "12" names record 12; "abc" or "0" give -1, which readFile reports as no such
                // record.
                if (m_useNumbers) {
                    bool ok = false;
                    out.named = value.toLongLong(&ok);
                    out.namedText = value.toString();
                    out.namedColumn = i + 1;
                    if (!ok || out.named < 1)
                        out.named = -1;
                }
                continue;
            }
            // Unknown and Duplicate columns are only shown: they do not make the row an employee
            // and never reach the record.
            if (meant.use != Column::Use::Field) {
                out.values[column] = value.toString();
                continue;
            }
            out.employee = true;
            // Any value under a field column makes the row an employee, and its stored form goes
            // both into the preview and into the record.
            out.values[column] = flagged ? value.toString() : stored(value, meant.field, i + 1, out, fitted);
            out.record[meant.field] = out.values[column];
        }
    }

private:
    // The value as the archive will store it, or as the file has it when it
    // cannot be stored (the problem then said).
    static QString stored(QStringView value, EmployeeField field, int fileColumn, Checked &out,
                          std::vector<std::tuple<int, QString, QString>> *fitted)
    {
        // Code points are walked with surrogate pairs joined. Controls are refused, save tab and
        // line breaks in Note. 0xFFFF is taken as a byte the reader already reported. A character
        // with neither a Windows-1252 byte nor a best fit other than '?' is refused. Each refusal
        // returns the text as it came, with a problem.
        bool bestFit = false;
        for (qsizetype i = 0; i < value.size(); ++i) {
            char32_t c = value[i].unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < value.size() && value[i + 1].isLowSurrogate())
                c = QChar::surrogateToUcs4(char16_t(c), value[++i].unicode());
            const bool control = c < 0x20 || c == 0x7F;
            const bool layout = c == u'\t' || c == u'\n' || c == u'\r';
            if (control && !(layout && field == F::Note)) {
                out.problems.emplace_back(fileColumn, CareTexts::importControlCharacter(c));
                return value.toString();
            }
            if (c == 0xFFFF)
                return value.toString(); // a byte the reader named already
            if (c >= 0x80 && Windows1252::toByte(c) < 0) {
                if (Windows1252::bestFit(c) == '?') {
                    out.problems.emplace_back(fileColumn, CareTexts::importNoByte(c));
                    return value.toString();
                }
                bestFit = true;
            }
        }
        if (!bestFit) {
            // Each character has its own byte: stored as it stands.
            const int width = EmployeeRecord::layout().width(int(field));
            // Width is checked in UTF-16 units, which equal bytes here since every character has
            // its own byte; too long a value is still returned as it came, with its problem.
            if (value.size() > width) {
                out.problems.emplace_back(fileColumn, CareTexts::importTooLong(value.size(), width));
            }
            return value.toString();
        }
        // Only the best-fit path converts; for example, a value whose last character fits as a
        // blank loses that blank and is measured without it.
        QByteArray bytes = Windows1252::fromUnicode(value);
        // Bytes the archive trims, from a best fit (a typographic blank at an
        // end), are trimmed as the archive will.
        while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.back()) <= 32)
            bytes.chop(1);
        // The trimmed bytes read back are what the archive will hold, so the width check and the
        // preview use that text, not the file's.
        const QString kept = Windows1252::toUnicode(bytes);
        const int width = EmployeeRecord::layout().width(int(field));
        if (kept.size() > width) {
            out.problems.emplace_back(fileColumn, CareTexts::importTooLong(kept.size(), width));
            return value.toString();
        }
        if (bestFit && fitted)
            fitted->emplace_back(fileColumn, value.toString(), kept);
        return kept;
    }

    bool m_useNumbers;
    bool m_headerRead = false;
    int m_headerCells = 0;
    std::vector<Column> m_columns;
    // Sized to the header's cells, so row() checks i against m_headerCells before indexing it.
    std::vector<int> m_tableColumn; // file column (from 0) -> table column, or -1
};

// Changes the cap for every import; a negative value restores kProblemsKept.
void SpreadsheetImport::setProblemsKeptForTests(int kept)
{
    problemsKept = kept < 0 ? kProblemsKept : kept;
}

SpreadsheetImport::SpreadsheetImport(QString archivePath) : m_archive(std::move(archivePath)) {}

SpreadsheetImport::SpreadsheetImport(QString archivePath, Options options)
    : m_archive(std::move(archivePath)), m_options(options)
{
}

// m_bytes is made null so that write reads the file at path again. Only a file that cannot be
// opened or read gives false; other problems leave it true.
bool SpreadsheetImport::read(const QString &path)
{
    m_bytes = QByteArray();
    readFile(path);
    return !m_unreadable;
}

// name becomes m_path, used in messages; the rows come from the bytes alone.
void SpreadsheetImport::readBytes(const QByteArray &bytes, const QString &name)
{
    // Not null even when empty: the second reading takes these bytes.
    m_bytes = bytes.isNull() ? QByteArray("") : bytes;
    readFile(name);
}

// Every problem counts, but only the first problemsKept are kept, so m_problemCount minus the
// list's size is what was left out.
void SpreadsheetImport::addProblem(const Problem &problem)
{
    ++m_problemCount;
    if (qsizetype(m_problems.size()) < problemsKept)
        m_problems.push_back(problem);
}

// Every result of an earlier reading is reset first. If the archive cannot be indexed, that is the
// only problem, the file is not read and m_unreadable stays false.
void SpreadsheetImport::readFile(const QString &name)
{
    m_path = name;
    m_unreadable = false;
    m_sheet = {};
    m_columns.clear();
    m_rows.clear();
    m_cellProblems.clear();
    m_records = 0;
    std::fill(std::begin(m_counts), std::end(m_counts), 0);
    m_present.clear();
    m_updates.clear();
    m_problems.clear();
    m_problemCount = 0;
    m_notices.clear();
    m_digest = 0;

    ArchiveIndex index;
    QString archiveError;
    if (!indexArchive(m_archive, index, &archiveError)) {
        addProblem({0, 0, archiveError});
        return;
    }

    // The register's line of each record added or written over.
    std::vector<ChangeRegister::Change> told;
    // Rows is told the update option, so record numbers in the Computed column are used only when
    // updating.
    Rows rows(m_options.update);
    Fingerprint digest;
    // Reader problems with a line, once the header is known, wait here for the row they belong to,
    // so row() can sort them first and leave their cells unchecked.
    std::vector<Problem> pending; // the reader's, for the row that comes next
    std::vector<std::tuple<int, QString, QString>> fitted;
    qint64 fittedCells = 0;
    qint64 blankRows = 0;
    Rows::Checked checked;
    // The digest takes every row before anything else, as write's does, so both readings chain the
    // same rows. Rows before the header are blank by construction and are not counted as blank
    // rows.
    const auto visitRow = [&](qint64 line, QList<QString> &cells) {
        digest.add(line, cells);
        if (!rows.headerRead()) {
            if (std::any_of(cells.cbegin(), cells.cend(),
                            [](const QString &c) { return !TextRules::isBlank(c); })) {
                std::vector<Problem> found;
                rows.header(line, cells, found);
                for (const Problem &problem : std::exchange(pending, {}))
                    addProblem(problem);
                for (const Problem &problem : found)
                    addProblem(problem);
                m_columns = rows.columns();
            }
            return;
        }
        fitted.clear();
        rows.row(line, cells, std::exchange(pending, {}), checked, &fitted);
        // Rows with only a record number, or only unknown or duplicate values, count as blank too,
        // and are not counted in m_records.
        if (!checked.employee && checked.problems.empty()) {
            ++blankRows; // an empty row, or values the import passes over
            return;
        }
        Fate fate = Fate::Add;
        qint64 record = 0;
        // A given number is used alone, without candidates: out of range or empty gives no such
        // record, another person is refused, otherwise that record is updated.
        if (checked.named != 0) {
            if (checked.named < 0 || checked.named > index.count()) {
                checked.problems.emplace_back(
                    checked.namedColumn, CareTexts::importNoSuchRecord(checked.namedText, index.count()));
            } else if (!index.maySame(checked.named, checked.record)) {
                checked.problems.emplace_back(checked.namedColumn,
                                              CareTexts::importOtherPerson(checked.named));
            } else {
                fate = Fate::Update;
                record = checked.named;
            }
        } else if (const std::vector<qint64> found = index.candidates(checked.record); !found.empty()) {
            if (m_options.update && found.size() > 1) {
                checked.problems.emplace_back(0, CareTexts::importSeveralRecords(found));
            } else if (m_options.update) {
                fate = Fate::Update;
                record = found.front();
            } else if (!m_options.addPresent) {
                fate = Fate::Present;
                record = found.front();
            }
        }
        // m_records counts every row that is not blank, with problems or not; only the first
        // kPreviewRows keep their values for the preview.
        ++m_records;
        const bool previewed = m_rows.size() < size_t(kPreviewRows);
        if (previewed)
            m_rows.push_back({line, fate, record, 0, checked.values});
        for (const auto &[fileColumn, why] : checked.problems) {
            addProblem({line, fileColumn, why});
            if (!previewed)
                continue;
            // Keys are preview row * 4096 + table column, which assumes fewer than 4096 columns. A
            // problem on the whole row (column 0) or on a cell without a header matches no table
            // column and so marks no cell.
            for (int c = 0; c < int(m_columns.size()); ++c) {
                if (m_columns[size_t(c)].fileColumn == fileColumn)
                    m_cellProblems.insert(qint64(m_rows.size() - 1) * 4096 + c, why);
            }
        }
        // A row with problems is counted in no fate, named in no list and gives no best-fit
        // notice.
        if (!checked.problems.empty())
            return;
        ++m_counts[int(fate)];
        if (fate == Fate::Present && m_present.size() < size_t(kNamedKept))
            m_present.push_back({line, record, QString()});
        if (fate == Fate::Update && m_updates.size() < size_t(kNamedKept))
            m_updates.push_back({line, record, QString()});
        // Only the first kNamedKept best-fit cells of the whole file get a notice each; the rest
        // are summed up after reading.
        for (const auto &[fileColumn, asWritten, kept] : fitted) {
            if (++fittedCells <= kNamedKept)
                m_notices.append(CareTexts::importBestFit(line, columnName(fileColumn), asWritten, kept));
        }
    };
    // Whole-file problems, and any that come before the header, go straight to the list.
    const auto visitProblem = [&](const Problem &problem) {
        // Kept for the row it is in, which comes next.
        if (problem.line > 0 && rows.headerRead())
            pending.push_back(problem);
        else
            addProblem(problem);
    };
    // Problems still pending after the last row are kept as the file's; the digest is stored
    // whether the file was readable or not.
    readRows(m_path, m_bytes.isNull() ? nullptr : &m_bytes, visitRow, visitProblem, &m_sheet, &m_unreadable);
    for (const Problem &problem : std::exchange(pending, {}))
        addProblem(problem);
    m_digest = digest.value;
    if (m_unreadable)
        return;
    // Only when nothing else was reported, as for an empty file.
    if (!rows.headerRead() && m_problemCount == 0)
        addProblem({0, 0, CareTexts::importNoHeader()});
    if (fittedCells > kNamedKept)
        m_notices.append(CareTexts::importMoreBestFits(fittedCells - kNamedKept));

    // The records named, as they stand: their names for the lists, what the
    // previewed rows change.
    if (!m_present.empty() || !m_updates.empty()) {
        // If the archive cannot be opened now, names stay empty and every update keeps its fate.
        // Only previewed rows are compared; updates beyond the preview stay counted as updates.
        // One bit per field, so the layout needs at most 32 fields. A previewed update equal in
        // every field column becomes Unchanged, moving one count from Update to Unchanged.
        ArchiveFile file(m_archive);
        if (file.open(RecordFile::Mode::ReadOnly)) {
            EmployeeRecord stored;
            for (std::vector<Named> *named : {&m_present, &m_updates}) {
                for (Named &row : *named) {
                    if (file.read(row.record, stored))
                        row.employee = TextRules::trimmed(stored[F::Dipendente]);
                }
            }
            for (Row &row : m_rows) {
                if (row.fate != Fate::Update || !file.read(row.record, stored))
                    continue;
                for (int c = 0; c < int(m_columns.size()); ++c) {
                    const Column &column = m_columns[size_t(c)];
                    if (column.use == Column::Use::Field && stored[column.field] != row.values[c])
                        row.changes |= 1u << int(column.field);
                }
                if (row.changes == 0) {
                    row.fate = Fate::Unchanged;
                    --m_counts[int(Fate::Update)];
                    ++m_counts[int(Fate::Unchanged)];
                }
            }
            file.close();
        }
    }

    // Without updating, the record-number column is noticed and its values used for nothing.
    for (const Column &column : m_columns) {
        if (column.use == Column::Use::Computed && !m_options.update)
            m_notices.append(CareTexts::importComputedColumn(column.header, columnName(column.fileColumn)));
    }
    // A mandatory field counts as present only through a Field column; a Duplicate one does not
    // add to it.
    if (rows.headerRead()) {
        QStringList missing;
        for (const EmployeeField field : kMandatory) {
            if (std::none_of(m_columns.cbegin(), m_columns.cend(), [field](const Column &c) {
                    return c.use == Column::Use::Field && c.field == field;
                }))
                missing.append(fieldLabel(field));
        }
        if (!missing.isEmpty())
            m_notices.append(CareTexts::importMissingMandatory(missing));
    }
    if (blankRows > 0)
        m_notices.append(CareTexts::importBlankRows(blankRows));
    if (present() > 0)
        m_notices.append(CareTexts::importLeftOut(present()));
}

// Letters as a spreadsheet names columns, a base 26 with no zero: 1 is A, 26 is Z, 27 is AA; for
// 28, (27 % 26) gives B, then n = 1 gives A, so AB. Zero or less gives an empty name.
QString SpreadsheetImport::columnName(int column)
{
    QString name;
    for (int n = column; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

qint64 SpreadsheetImport::line(int row) const
{
    return row >= 0 && row < previewRows() ? m_rows[size_t(row)].line : 0;
}

SpreadsheetImport::Fate SpreadsheetImport::fate(int row) const
{
    return row >= 0 && row < previewRows() ? m_rows[size_t(row)].fate : Fate::Add;
}

qint64 SpreadsheetImport::recordOf(int row) const
{
    return row >= 0 && row < previewRows() ? m_rows[size_t(row)].record : 0;
}

// Bits set by readFile's comparison of previewed updates, so an Unchanged or added row has none.
QList<EmployeeField> SpreadsheetImport::changes(int row) const
{
    QList<EmployeeField> fields;
    if (row < 0 || row >= previewRows())
        return fields;
    for (int field = 0; field < EmployeeRecord::FieldCount; ++field) {
        if (m_rows[size_t(row)].changes & (1u << field))
            fields.append(EmployeeField(field));
    }
    return fields;
}

QString SpreadsheetImport::value(int row, int column) const
{
    if (row < 0 || row >= previewRows() || column < 0 || column >= int(m_columns.size()))
        return {};
    // values.value() gives an empty string past the row's list.
    return m_rows[size_t(row)].values.value(column);
}

QString SpreadsheetImport::cellProblem(int row, int column) const
{
    // No bounds check needed: a key never inserted gives an empty string.
    return m_cellProblems.value(qint64(row) * 4096 + column);
}

// Only Field columns fill the record; outside the preview every field comes out empty through
// value().
EmployeeRecord SpreadsheetImport::record(int row) const
{
    EmployeeRecord record;
    for (int column = 0; column < int(m_columns.size()); ++column) {
        if (m_columns[size_t(column)].use == Column::Use::Field)
            record[m_columns[size_t(column)].field] = value(row, column);
    }
    return record;
}

QString SpreadsheetImport::columnHeading(int column) const
{
    if (column < 0 || column >= int(m_columns.size()))
        return {};
    const Column &c = m_columns[size_t(column)];
    switch (c.use) {
    case Column::Use::Field:
        return fieldLabel(c.field);
    case Column::Use::Computed:
        // The record-number column is named by whether this import updates, as readFile used it.
        return m_options.update ? CareTexts::importNumberHeading(c.header)
                                : CareTexts::importComputedHeading(c.header);
    case Column::Use::Unknown:
        return CareTexts::importUnknownHeading(c.header);
    case Column::Use::Duplicate:
        return CareTexts::importDuplicateHeading(c.header);
    }
    return {};
}

// const: works from the state of the last read only, and reads the file anew rather than trusting
// the preview.
SpreadsheetImport::Outcome SpreadsheetImport::write() const
{
    Outcome outcome;
    if (!canImport()) {
        outcome.failure = {CareTexts::importNothing(), m_archive + u": nothing to import"_s};
        return outcome;
    }
    // An empty archive path means the default archive here.
    const QString archivePath = m_archive.isEmpty() ? DataFiles::archive() : m_archive;
    ArchiveFile file(archivePath);
    if (!file.open()) {
        outcome.failure = Failure::onFile(file);
        return outcome;
    }
    // The archive as it is now, under the lock, not as the preview found it.
    ArchiveIndex index;
    // Indexed again because the archive may have changed since the preview; before, below, is the
    // count under the lock, and new records are numbered from before + 1.
    if (!file.scan([&](qint64 number, const EmployeeRecord &record) { index.add(number, record); })) {
        outcome.failure = Failure::onFile(file, file.systemError());
        return outcome;
    }
    index.sort();
    const qint64 before = file.count();

    // One change, noted before the first byte: the archive's length and the
    // old bytes of every record written over, kept in a work folder.
    const QString directory = QFileInfo(archivePath).absolutePath();
    // The rewriting is given the archive's current length in bytes, before records times the
    // record size.
    MoveNote::Rewriting rewriting(archivePath, before * EmployeeRecord::Size, WorkFolder::importPrefix(),
                                  u"schede"_s);
    // A failed outcome names no first new record and no file set aside.
    const auto failed = [&](const QString &error, const QString &detail) {
        outcome.failure = {error, detail};
        outcome.first = 0;
        outcome.setAside.clear();
        return outcome;
    };
    if (QString error, detail; !rewriting.begin(&error, &detail))
        return failed(error, detail);
    MoveNote::Change &change = rewriting.change();
    // The old-bytes file's name, used in the details of its errors.
    const QString oldName = change.rewrites.first().oldBytes;
    MoveNote::OldBytes &kept = rewriting.oldBytes();
    int code = 0;
    PiecewiseAppend writer(file);
    // Taken back: the append, then the records written over and the files
    // moved, by the note.
    const auto takeBack = [&](const QString &error, const QString &detail) {
        // Every failure after rewriting.begin() goes through here, undoing the append before the
        // note restores the overwritten records and any moves.
        writer.cancel();
        file.close();
        rewriting.takeBack();
        return failed(error, detail);
    };
    if (!kept.open())
        return takeBack(ArchiveTexts::accessError(SystemError::reason(kept.error())),
                        oldName + u": "_s + SystemError::reason(kept.error()));
    if (!writer.begin())
        return takeBack(ArchiveTexts::accessError(file.systemError()), file.errorString());

    // Records written over a batch at a time, each batch's old bytes on the
    // disk first.
    std::vector<std::pair<qint64, EmployeeRecord>> batch;
    // Once set, nothing more is written and the whole change is taken back after reading.
    bool writeFailed = false;
    const auto flush = [&] {
        if (batch.empty() || writeFailed)
            return !writeFailed;
        // The old bytes of the batch reach the disk before any record of it is overwritten, so
        // each overwritten record can be restored. Nothing pending, or an earlier failure, returns
        // without writing; a batch is cleared only once all of it is written.
        if (!kept.sync()) {
            writeFailed = true;
            return false;
        }
        for (const auto &[number, record] : batch) {
            if (!file.overwrite(number, record)) {
                writeFailed = true;
                return false;
            }
        }
        batch.clear();
        return true;
    };

    // The register's line of each record added or written over.
    std::vector<ChangeRegister::Change> told;
    // The same Rows rules as the preview, so a row passes here exactly when it passed there.
    Rows rows(m_options.update);
    Fingerprint digest;
    std::vector<Problem> pending;
    Rows::Checked checked;
    // Any problem in this reading ends the processing of rows and, after reading, takes the whole
    // change back.
    bool problem = false;
    bool unreadable = false;
    SheetReader::Sheet sheet;
    EmployeeRecord stored;
    // Rows after a problem or a failure are still fingerprinted so that the digest can be
    // compared; they are not imported.
    const auto visitRow = [&](qint64 line, QList<QString> &cells) {
        digest.add(line, cells);
        if (problem || writeFailed)
            return;
        if (!rows.headerRead()) {
            if (std::any_of(cells.cbegin(), cells.cend(),
                            [](const QString &c) { return !TextRules::isBlank(c); })) {
                std::vector<Problem> found;
                rows.header(line, cells, found);
                // Unknown and duplicate columns give problems, so a file with such columns, though
                // shown in the preview, is never written.
                problem = !found.empty() || !pending.empty();
            }
            return;
        }
        // No best-fit list here: the preview already noticed them.
        rows.row(line, cells, std::exchange(pending, {}), checked, nullptr);
        if (!checked.problems.empty()) {
            problem = true;
            return;
        }
        if (!checked.employee)
            return;
        // A record written over, its old bytes kept first.
        const auto update = [&](qint64 number) {
            // The caller must have read the record into stored just before. Only columns of the
            // file are written over: fields without a column keep the archive's value, while a
            // blank cell under a field's column writes its field as a fresh record holds it. An
            // update changing nothing is neither written nor counted.
            EmployeeRecord updated = stored;
            for (const Column &column : rows.columns()) {
                if (column.use == Column::Use::Field)
                    updated[column.field] = checked.record[column.field];
            }
            if (updated == stored)
                return;
            // The raw old bytes are kept at the record's offset, (number - 1) times the record
            // size, before the record is queued; a full batch of 256 is written at once.
            const QByteArray old = file.readRaw(number);
            if (old.isEmpty() || !kept.keep((number - 1) * EmployeeRecord::Size, old)) {
                writeFailed = true;
                return;
            }
            told.push_back(
                {CareTexts::importKind(), number,
                 ChangeRegister::changedFields(EmployeeRecord::layout(), stored.values, updated.values)});
            batch.emplace_back(number, updated);
            ++outcome.updated;
            if (batch.size() >= 256)
                flush();
        };
        // A given number is checked again under the lock against the current count and with the
        // exact samePerson; a failure counts as a problem, so the write stops.
        if (checked.named != 0) {
            if (checked.named < 0 || checked.named > before || !file.read(checked.named, stored) ||
                !samePerson(stored, checked.record)) {
                problem = true;
                return;
            }
            update(checked.named);
            return;
        }
        // Skipped only when adding rows already present without updating; then every row is
        // appended.
        if (!m_options.addPresent || m_options.update) {
            std::vector<qint64> same;
            // Candidates come from hashes, so each is read and checked by the exact rule.
            for (const qint64 candidate : index.candidates(checked.record)) {
                if (file.read(candidate, stored) && sameEmployee(stored, checked.record))
                    same.push_back(candidate);
            }
            if (m_options.update && same.size() > 1) {
                problem = true;
                return;
            }
            if (m_options.update && same.size() == 1) {
                // The loop left stored holding the last candidate read, not necessarily the one
                // found, hence the second read.
                if (!file.read(same.front(), stored)) {
                    writeFailed = true;
                    return;
                }
                update(same.front());
                return;
            }
            if (!same.empty()) {
                ++outcome.leftOut;
                return;
            }
        }
        // New records get a negative running number in the register list, -1, -2 …, made real once
        // the count before is known: with 120 records before, the third addition becomes 123.
        if (!writer.add(checked.record.values)) {
            writeFailed = true;
        } else {
            // Its number is known once the append is whole.
            told.push_back({CareTexts::importKind(), -(++outcome.count),
                            ChangeRegister::changedFields(EmployeeRecord::layout(), EmployeeRecord().values,
                                                          checked.record.values)});
        }
    };
    // As in readFile, but any problem outside a row stops the write.
    const auto visitProblem = [&](const Problem &found) {
        if (found.line > 0 && rows.headerRead())
            pending.push_back(found);
        else
            problem = true;
    };
    readRows(m_path, m_bytes.isNull() ? nullptr : &m_bytes, visitRow, visitProblem, &sheet, &unreadable);
    // The last, partly filled batch; a failure here is handled with the others below.
    if (!writeFailed)
        flush();
    if (writeFailed) {
        // An error on the old-bytes file is reported before one on the archive.
        const QString reason = kept.error() != 0 ? SystemError::reason(kept.error()) : file.systemError();
        return takeBack(ArchiveTexts::accessError(reason),
                        file.errorString().isEmpty() ? oldName + u": "_s + reason : file.errorString());
    }
    // Any problem, an unreadable file, problems after the last row, or a different chain of rows
    // all mean the file is not the one previewed.
    if (problem || unreadable || !pending.empty() || digest.value != m_digest)
        return takeBack(CareTexts::importFileChanged(), m_path + u": not as when it was read"_s);
    if (outcome.count + outcome.updated == 0)
        return takeBack(CareTexts::importNothingNew(), m_path + u": nothing new"_s);

    // Files under the new numbers go aside within the change.
    const qint64 first = before + 1;
    // With 120 records before and 3 added, files numbered 121 to 123 are looked for among the
    // photos and the work logs.
    const qint64 last = before + outcome.count;
    std::vector<QString> left;
    if (outcome.count > 0) {
        left = filesUnder(first, last, DataFiles::photoDirectory(directory), DataFiles::photo, directory);
        for (QString &log :
             filesUnder(first, last, DataFiles::workLogDirectory(directory), DataFiles::workLog, directory))
            left.push_back(std::move(log));
    }
    if (!left.empty()) {
        QSet<QString> taken;
        for (const QString &path : left) {
            const QString aside = asideName(path, taken);
            taken.insert(aside);
            // Moves go into the note relative to the archive's folder, and the note is written
            // before any file moves, so a break midway can still be taken back.
            change.moves.append(
                {QDir(directory).relativeFilePath(path), QDir(directory).relativeFilePath(aside)});
            outcome.setAside.append({path, aside});
        }
        QString where;
        if (!MoveNote::write(change, &code))
            return takeBack(ArchiveTexts::accessError(SystemError::reason(code)),
                            MoveNote::fileName() + u": "_s + SystemError::reason(code));
        MoveNote::Change forward = change;
        forward.back = false;
        // where names the file that could not be moved.
        if (!MoveNote::carryOut(forward, &code, &where)) {
            const QString reason =
                ArchiveTexts::fileReason(QDir::toNativeSeparators(where), SystemError::reason(code));
            return takeBack(ArchiveTexts::accessError(reason),
                            where + u": cannot be moved aside: "_s + reason);
        }
    }
    // The append made lasting, then the whole change: until the note goes,
    // the next program takes everything back.
    outcome.first = writer.finish();
    outcome.keptTail = file.keptTail();
    // finish() gives 0 on failure, and a failed close also takes the change back; only then is the
    // rewriting finished, so until then the note can restore everything. first is then set to the
    // first added number, or 0 when nothing was added.
    if (outcome.first == 0 || !file.close()) {
        const QString reason = file.systemError();
        const QString detail = file.errorString();
        return takeBack(ArchiveTexts::accessError(reason), detail);
    }
    rewriting.finish();
    outcome.first = outcome.count > 0 ? first : 0;
    for (ChangeRegister::Change &line : told)
        if (line.record < 0)
            line.record = before - line.record;
    // The register comes after the change is whole; its failure is only reported and undoes
    // nothing.
    outcome.registerFailure = ChangeRegister::append(directory, told);
    return outcome;
}
