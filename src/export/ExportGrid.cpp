/*
 * Keeps the archive's records as grid rows. fill opens the archive, reads the 25 fields of each
 * record, trimmed, into one shared byte buffer and notes where each value ends, then closes the
 * archive. The model functions show column 0 as the row's number and the other columns as text
 * converted from those bytes. An edit, held in a hash keyed by row and column, takes the place of
 * the stored value, and setData adds to that hash only for editable columns. fileBytes gives the
 * export the same values as bytes, with edits converted back and trimmed.
 */
#include "export/ExportGrid.h"

#include "archive/TextRules.h"
#include "archive/Windows1252.h"
#include "export/ExportTexts.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

using namespace Qt::StringLiterals;

namespace {

using F = EmployeeField;

} // namespace

// Widths in the grid and in the file, and which columns take edits.
const std::array<ExportColumn, ExportGrid::ColumnCount> ExportGrid::kColumns = {{
    {u"colNum", 60, true, F::Dipendente, 0},
    {u"colDipendente", 250, true, F::Dipendente, 250},
    {u"colDataNasc", 150, true, F::DataNasc, 200},
    {u"colCittadinanza", 200, true, F::Cittadinanza, 250},
    {u"colLuogoNasc", 200, true, F::LuogoNasc, 250},
    {u"colIndirizzo", 250, true, F::Indirizzo, 300},
    {u"colCitta", 200, true, F::Citta, 250},
    {u"colCap", 150, false, F::Cap, 200},
    {u"colNazione", 200, true, F::Nazione, 250},
    {u"colCodFisc", 180, true, F::CodFisc, 250},
    {u"colCivile", 200, true, F::Civile, 250},
    {u"colPartitaIva", 180, false, F::PartitaIva, 250},
    {u"colStudio", 250, false, F::Studio, 350},
    {u"colLingue", 250, false, F::Lingue, 350},
    {u"colEmail", 200, false, F::Email, 250},
    {u"colTel", 150, false, F::Tel, 200},
    {u"colCel", 150, false, F::Cel, 200},
    {u"colQualifica", 250, false, F::Qualifica, 250},
    {u"colReparto", 250, false, F::Reparto, 250},
    {u"colDataRil", 150, false, F::DataRil, 200},
    {u"colDataSca", 150, false, F::DataSca, 200},
    {u"colMansioni", 300, false, F::Mansioni, 350},
    {u"colIban", 250, false, F::Iban, 300},
    {u"colDataAss", 150, false, F::DataAss, 200},
    {u"colRetribuzione", 250, false, F::Retribuzione, 300},
    {u"colNote", 300, false, F::Note, 400},
}};

ExportGrid::ExportGrid(QObject *parent) : QAbstractTableModel(parent) {}

bool ExportGrid::fill(const QString &archivePath)
{
    // The view is told before any row goes away; the reset ends only after the archive is closed.
    beginResetModel();
    // The grid keeps ten empty rows unless fillRows finds records to fill.
    m_rows = EmptyRows;
    m_filled = 0;
    m_rowData.clear();
    m_bytes.clear();
    m_edits.clear();

    ArchiveFile archive(archivePath);
    bool complete = archive.open();
    m_busy = archive.isBusy();
    // A failed open reads nothing and leaves the ten empty rows.
    const qint64 count = complete ? archive.count() : 0;
    // Out of memory part of the way, the rows filled so far stay.
    try {
        fillRows(archive, count);
    } catch (const std::bad_alloc &) {
    }
    // When memory runs out, m_filled stops below count and the fill reports false; rows past
    // m_filled show as empty.
    complete = complete && m_filled == count;
    // close() comes first in the expression, so it runs even when the fill is already incomplete.
    complete = archive.close() && complete;
    endResetModel();
    return complete;
}

void ExportGrid::fillRows(ArchiveFile &archive, qint64 count)
{
    if (count <= 0)
        return;
    const RecordLayout &layout = EmployeeRecord::layout();
    // The record offset and width of each of fields 1 to 25, taken once rather than for each
    // record.
    std::array<int, ColumnCount - 1> offsets{};
    std::array<int, ColumnCount - 1> widths{};
    qsizetype rowRoom = 0; // the most one row's values can take
    for (int c = 1; c < ColumnCount; ++c) {
        offsets[size_t(c - 1)] = layout.offset(int(kColumns[size_t(c)].field));
        widths[size_t(c - 1)] = layout.width(int(kColumns[size_t(c)].field));
        rowRoom += widths[size_t(c - 1)];
    }
    // The model counts rows in int; records past that limit are not shown.
    const int rows = int(std::min<qint64>(count, std::numeric_limits<int>::max()));
    m_rowData.resize(size_t(rows));
    m_rows = rows;
    // Records are numbered from 1; if the seek fails, every row is left empty.
    if (!archive.seek(1))
        return;
    while (m_filled < m_rows) {
        const char *record = archive.readNextRaw();
        if (!record)
            break;
        Row &row = m_rowData[size_t(m_filled)];
        row.start = m_bytes.size();
        // Room for the longest possible row, cut back to the trimmed length below; first is taken
        // after the resize because the resize can move the buffer.
        m_bytes.resize(row.start + rowRoom);
        char *const first = m_bytes.data() + row.start;
        char *p = first;
        for (size_t c = 0; c < offsets.size(); ++c) {
            const auto [begin, end] = RecordLayout::trimmedBytes(record + offsets[c], widths[c]);
            std::memcpy(p, begin, size_t(end - begin));
            p += end - begin;
            // Ends are counted from the row's start: a name trimmed to 11 bytes followed by a
            // 10-byte date gives ends[0] = 11 and ends[1] = 21.
            row.ends[c] = quint16(p - first);
        }
        m_bytes.resize(row.start + (p - first));
        ++m_filled;
    }
}

int ExportGrid::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ExportGrid::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QByteArrayView ExportGrid::stored(int row, int column) const
{
    // Rows not filled and column 0 have no stored bytes and show as empty.
    if (row < 0 || row >= m_filled || column < 1 || column >= ColumnCount)
        return {};
    const Row &r = m_rowData[size_t(row)];
    // Column c runs from ends[c-2] to ends[c-1], and column 1 starts at 0: with ends 11 and 21,
    // column 2 is 10 bytes at offset 11.
    const qint64 begin = column == 1 ? 0 : r.ends[size_t(column - 2)];
    return QByteArrayView(m_bytes).sliced(r.start + begin, r.ends[size_t(column - 1)] - begin);
}

const QString *ExportGrid::edit(int row, int column) const
{
    const auto it = m_edits.constFind(key(row, column));
    // The pointer is into the hash and holds until the next setData or fill.
    return it == m_edits.cend() ? nullptr : &*it;
}

QString ExportGrid::text(int row, int column) const
{
    // Numbers start at 1 and appear only on rows that hold a record.
    if (column == 0)
        return row >= 0 && row < m_filled ? QString::number(row + 1) : QString();
    if (const QString *edited = edit(row, column))
        return *edited;
    const QByteArrayView bytes = stored(row, column);
    return Windows1252::toUnicode(bytes.data(), bytes.size());
}

QByteArrayView ExportGrid::fileBytes(int row, int column, QByteArray &scratch) const
{
    if (const QString *edited = edit(row, column)) {
        // Trimmed once converted: a typographic blank at either end becomes
        // a plain one, which no reader keeps there.
        scratch = Windows1252::fromUnicode(TextRules::trimmedView(*edited));
        QByteArrayView bytes = scratch;
        while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.back()) <= 32)
            bytes.chop(1);
        while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.front()) <= 32)
            bytes = bytes.sliced(1);
        return bytes;
    }
    // Stored values were trimmed when read, so they go out as they are.
    return stored(row, column);
}

QVariant ExportGrid::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Both roles give the same text, so an editor opens on what the cell shows.
    return text(index.row(), index.column());
}

QVariant ExportGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return ExportTexts::columnHeader(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ExportGrid::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (!kColumns[size_t(index.column())].readOnly)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ExportGrid::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString typed = value.toString();
    // An unchanged text stores nothing, so opening and leaving an editor adds no edit; the
    // comparison is with the current text, including any earlier edit.
    if (typed == text(index.row(), index.column()))
        return true;
    // Replaces any earlier edit of the same cell.
    m_edits.insert(key(index.row(), index.column()), typed);
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}
