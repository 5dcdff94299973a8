#include "care/SpreadsheetImport.h"

#include "archive/ArchiveTexts.h"
#include "archive/ProgramDir.h"
#include "archive/RecordAppend.h"
#include "archive/SystemError.h"
#include "archive/TextRules.h"
#include "archive/Windows1252.h"
#include "care/CareTexts.h"
#include "export/ExportGrid.h"
#include "export/ExportTexts.h"
#include "platform/Palette.h"

#include <QBrush>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using F = EmployeeField;

int problemsKept = SpreadsheetImport::kProblemsKept;

// A header as it is compared: blanks at the ends and runs of them inside
// aside, letter case folded.
QString comparable(QStringView header)
{
    return header.toString().simplified().toCaseFolded();
}

struct Meaning
{
    SpreadsheetImport::Column::Use use;
    EmployeeField field;
};

// Every header the import knows: the export's, its record number's and the
// archive's field names.
const QHash<QString, Meaning> &knownHeaders()
{
    static const QHash<QString, Meaning> known = [] {
        using Use = SpreadsheetImport::Column::Use;
        QHash<QString, Meaning> headers;
        const RecordLayout &layout = EmployeeRecord::layout();
        for (int field = 0; field < layout.fieldCount(); ++field)
            headers.insert(comparable(QString::fromLatin1(layout.field(field).name)),
                           {Use::Field, EmployeeField(field)});
        for (int column = 1; column < ExportGrid::ColumnCount; ++column)
            headers.insert(comparable(ExportTexts::columnHeader(column)),
                           {Use::Field, ExportGrid::kColumns[size_t(column)].field});
        headers.insert(comparable(ExportTexts::columnHeader(0)), {Use::Computed, F::Dipendente});
        return headers;
    }();
    return known;
}

// The name of a field the user knows: the export's header where it has
// one, else the archive's name.
QString fieldLabel(EmployeeField field)
{
    for (int column = 1; column < ExportGrid::ColumnCount; ++column) {
        if (ExportGrid::kColumns[size_t(column)].field == field)
            return ExportTexts::columnHeader(column);
    }
    return QString::fromLatin1(EmployeeRecord::layout().field(int(field)).name);
}

// The fields the records window asks for before it saves a record.
constexpr EmployeeField kMandatory[] = {F::Dipendente, F::Sesso,   F::Qualifica,
                                        F::Reparto,    F::DataRil, F::DataSca};

// The numbers first to last whose file (name(n, folder)) lies in folder,
// listed once.
std::vector<QString> filesUnder(qint64 first, qint64 last, const QString &folder,
                                QString (*name)(qint64, const QString &), const QString &directory)
{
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
QString asideName(const QString &path)
{
    const QString base = path + u".precedente"_s;
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + u'.' + QString::number(n);
    return name;
}

} // namespace

void SpreadsheetImport::setProblemsKeptForTests(int kept)
{
    problemsKept = kept < 0 ? kProblemsKept : kept;
}

SpreadsheetImport::SpreadsheetImport(QObject *parent) : QAbstractTableModel(parent) {}

void SpreadsheetImport::clear()
{
    m_path.clear();
    m_sheet = {};
    m_headerRead = false;
    m_headerCells = 0;
    m_columns.clear();
    m_tableColumn.clear();
    m_rows.clear();
    m_bytes.clear();
    m_ends.clear();
    m_texts.clear();
    m_cellProblems.clear();
    m_problems.clear();
    m_problemCount = 0;
    m_pending.clear();
    m_blankRows = 0;
    m_notices.clear();
}

bool SpreadsheetImport::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        beginResetModel();
        clear();
        m_path = path;
        addProblem({0, 0, CareTexts::importCannotRead(SystemError::reasonOf(file))});
        endResetModel();
        return false;
    }
    readDevice(file, path);
    if (file.error() != QFileDevice::NoError) {
        beginResetModel();
        clear();
        m_path = path;
        addProblem({0, 0, CareTexts::importCannotRead(SystemError::reasonOf(file))});
        endResetModel();
        return false;
    }
    return true;
}

void SpreadsheetImport::readBytes(QByteArrayView bytes, const QString &name)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    readDevice(buffer, name);
}

void SpreadsheetImport::readDevice(QIODevice &device, const QString &name)
{
    beginResetModel();
    clear();
    m_path = name;
    m_sheet = SheetReader::read(
        device,
        [this](qint64 line, QList<QString> &cells) {
            if (m_headerRead)
                row(line, cells);
            else if (std::any_of(cells.cbegin(), cells.cend(),
                                 [](const QString &c) { return !TextRules::isBlank(c); }))
                header(line, cells);
        },
        [this](const Problem &problem) {
            // Kept for the row it is in, which comes next.
            if (problem.line > 0 && m_headerRead)
                m_pending.push_back(problem);
            else
                addProblem(problem);
        });
    finish();
    endResetModel();
}

void SpreadsheetImport::addProblem(const Problem &problem)
{
    ++m_problemCount;
    if (qsizetype(m_problems.size()) < problemsKept)
        m_problems.push_back(problem);
}

void SpreadsheetImport::header(qint64 line, const QList<QString> &cells)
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
            addProblem({line, i + 1, CareTexts::importUnknownColumn(column.header)});
        } else {
            column.use = known->use;
            column.field = known->field;
            if (column.use == Column::Use::Field) {
                int &first = fieldColumn[size_t(column.field)];
                if (first > 0) {
                    column.use = Column::Use::Duplicate;
                    addProblem({line, i + 1,
                                CareTexts::importDuplicateColumn(column.header, fieldLabel(column.field),
                                                                 columnName(first))});
                } else {
                    first = i + 1;
                }
            }
        }
        m_tableColumn[size_t(i)] = int(m_columns.size());
        m_columns.push_back(column);
    }
}

void SpreadsheetImport::row(qint64 line, QList<QString> &cells)
{
    const int columns = int(m_columns.size());
    const qsizetype row = qsizetype(m_rows.size());
    const qsizetype start = m_bytes.size();
    const size_t endsAt = m_ends.size();
    m_ends.resize(endsAt + size_t(columns), start);
    bool anyField = false;
    std::vector<std::pair<int, QString>> problems;
    for (const Problem &problem : std::exchange(m_pending, {}))
        problems.emplace_back(problem.column, problem.why);
    for (int i = 0; i < int(cells.size()); ++i) {
        const QStringView value = TextRules::trimmedView(cells[i]);
        if (value.isEmpty())
            continue;
        if (i >= m_headerCells) {
            problems.emplace_back(i + 1, CareTexts::importTooManyCells(cells.size(), m_headerCells));
            break;
        }
        const int column = m_tableColumn[size_t(i)];
        if (column < 0) {
            problems.emplace_back(i + 1, CareTexts::importValueWithoutHeader());
            continue;
        }
        const Column &meant = m_columns[size_t(column)];
        QByteArray bytes = Windows1252::fromUnicode(value);
        if (meant.use == Column::Use::Field) {
            anyField = true;
            const int width = EmployeeRecord::layout().width(int(meant.field));
            const StoredFit fit = StoredFit::of(value, width);
            if (fit.kind == StoredFit::NoByte) {
                m_texts.insert(key(row, column), value.toString());
                problems.emplace_back(i + 1, CareTexts::importNoByte(fit.character));
            } else if (fit.kind == StoredFit::TooLong) {
                problems.emplace_back(i + 1, CareTexts::importTooLong(fit.length, width));
            }
            // Bytes the archive trims, from a best fit (a typographic blank
            // at an end), are trimmed as the archive will.
            while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.back()) <= 32)
                bytes.chop(1);
        }
        m_bytes += bytes;
        m_ends[endsAt + size_t(column)] = m_bytes.size();
    }
    if (!anyField && problems.empty()) {
        // No employee: an empty row, or values the import passes over.
        ++m_blankRows;
        m_bytes.truncate(start);
        m_ends.resize(endsAt);
        return;
    }
    // A column without a value ends where the one before it does.
    for (int c = 1; c < columns; ++c)
        m_ends[endsAt + size_t(c)] = std::max(m_ends[endsAt + size_t(c)], m_ends[endsAt + size_t(c) - 1]);
    m_rows.push_back({line, start});
    for (const auto &[fileColumn, why] : problems) {
        const int column =
            fileColumn <= int(m_tableColumn.size()) ? m_tableColumn[size_t(fileColumn - 1)] : -1;
        if (column >= 0)
            m_cellProblems.insert(key(row, column), why);
        addProblem({line, fileColumn, why});
    }
}

void SpreadsheetImport::finish()
{
    for (const Problem &problem : std::exchange(m_pending, {}))
        addProblem(problem);
    if (!m_headerRead && m_problemCount == 0)
        addProblem({0, 0, CareTexts::importNoHeader()});
    for (const Column &column : m_columns) {
        if (column.use == Column::Use::Computed)
            m_notices.append(CareTexts::importComputedColumn(column.header, columnName(column.fileColumn)));
    }
    if (m_headerRead) {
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
    if (m_blankRows > 0)
        m_notices.append(CareTexts::importBlankRows(m_blankRows));
}

QString SpreadsheetImport::columnName(int column)
{
    QString name;
    for (int n = column; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

qint64 SpreadsheetImport::line(int row) const
{
    return row >= 0 && row < records() ? m_rows[size_t(row)].line : 0;
}

QString SpreadsheetImport::value(int row, int column) const
{
    if (row < 0 || row >= records() || column < 0 || column >= int(m_columns.size()))
        return {};
    if (const auto text = m_texts.constFind(key(row, column)); text != m_texts.cend())
        return *text;
    const size_t at = size_t(row) * m_columns.size() + size_t(column);
    const qsizetype begin = column == 0 ? m_rows[size_t(row)].start : m_ends[at - 1];
    return Windows1252::toUnicode(m_bytes.constData() + begin, m_ends[at] - begin);
}

EmployeeRecord SpreadsheetImport::record(int row) const
{
    EmployeeRecord record;
    for (int column = 0; column < int(m_columns.size()); ++column) {
        if (m_columns[size_t(column)].use == Column::Use::Field)
            record[m_columns[size_t(column)].field] = value(row, column);
    }
    return record;
}

const QString *SpreadsheetImport::cellProblem(int row, int column) const
{
    const auto found = m_cellProblems.constFind(key(row, column));
    return found == m_cellProblems.cend() ? nullptr : &*found;
}

SpreadsheetImport::Outcome SpreadsheetImport::append(const QString &archivePath) const
{
    Outcome outcome;
    if (!canImport()) {
        outcome.error = CareTexts::importNothing();
        outcome.detail = archivePath + u": nothing to import"_s;
        return outcome;
    }
    ArchiveFile file(archivePath);
    if (!file.open()) {
        outcome.error = ArchiveTexts::openError(file);
        outcome.detail = file.errorString();
        return outcome;
    }
    const qint64 first = file.count() + 1;
    const qint64 last = first + records() - 1;
    // Under the lock, before the first record: a photo or a work log left
    // under a new number is moved aside, kept, never shown as the new
    // employee's.
    const QString directory = QFileInfo(archivePath).absolutePath();
    std::vector<QString> left =
        filesUnder(first, last, DataFiles::photoDirectory(directory), DataFiles::photo, directory);
    for (QString &log :
         filesUnder(first, last, DataFiles::workLogDirectory(directory), DataFiles::workLog, directory))
        left.push_back(std::move(log));
    for (const QString &path : left) {
        const QString aside = asideName(path);
        if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0) {
            const QString reason =
                ArchiveTexts::fileReason(QDir::toNativeSeparators(path), SystemError::reason(errno));
            file.close();
            outcome.error = ArchiveTexts::accessError(reason);
            outcome.detail = path + u": cannot be moved aside: "_s + reason;
            return outcome;
        }
        outcome.setAside.append({path, aside});
    }

    PiecewiseAppend writer(file);
    bool written = writer.begin();
    for (int row = 0; written && row < records(); ++row)
        written = writer.add(record(row).values);
    outcome.first = written ? writer.finish() : 0;
    outcome.keptTail = file.keptTail();
    const bool closed = file.close();
    if (outcome.first == 0 || !closed) {
        outcome.error = ArchiveTexts::accessError(file.systemError());
        outcome.detail = file.errorString();
        outcome.first = 0;
        return outcome;
    }
    outcome.ok = true;
    outcome.count = records();
    return outcome;
}

int SpreadsheetImport::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(std::min<qsizetype>(records(), std::numeric_limits<int>::max()));
}

int SpreadsheetImport::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant SpreadsheetImport::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    const QString *problem = cellProblem(row, column);
    const bool passedOver = m_columns[size_t(column)].use != Column::Use::Field;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return value(row, column);
    case Qt::ToolTipRole:
        return problem ? *problem : QVariant();
    case Qt::BackgroundRole:
        if (problem)
            return QBrush(Palette::ImportProblem);
        return passedOver ? QBrush(Palette::PaleGrey) : QVariant();
    case Qt::ForegroundRole:
        if (problem)
            return QBrush(Palette::Crimson);
        return passedOver ? QBrush(Palette::DimGrey) : QVariant();
    default:
        return {};
    }
}

QString SpreadsheetImport::columnHeading(int column) const
{
    if (column < 0 || column >= int(m_columns.size()))
        return {};
    const Column &c = m_columns[size_t(column)];
    switch (c.use) {
    case Column::Use::Field:
        return CareTexts::importFieldHeading(
            QString::fromLatin1(EmployeeRecord::layout().field(int(c.field)).name), c.header);
    case Column::Use::Computed:
        return CareTexts::importComputedHeading(c.header);
    case Column::Use::Unknown:
        return CareTexts::importUnknownHeading(c.header);
    case Column::Use::Duplicate:
        return CareTexts::importDuplicateHeading(c.header);
    }
    return {};
}

QVariant SpreadsheetImport::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return columnHeading(section);
    return line(section);
}
