// The archive as the export window's grid shows it: one row per record, in
// file order, with its number and the trimmed values of 25 of its fields;
// ten empty rows while nothing is filled. Cells of the editable columns
// take edits, which the grid keeps beside the values read (the archive is
// never written) and the export writes.
//
// The values read are kept as the archive holds them, the 8-bit bytes of
// one row after another, and become text only when shown: a grid of
// 100,000 records costs little more than their text.
#pragma once

#include "archive/EmployeeRecord.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <array>
#include <vector>

struct ExportColumn
{
    const char16_t *name; // the grid column's name
    int width;            // in the grid
    bool readOnly;
    EmployeeField field; // not used by column 0, the record number
    int fileWidth;       // of the column in the file
};

class ExportGrid : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int ColumnCount = 26;
    static constexpr int EmptyRows = 10;
    // Column 0 is the record number; 1 to 25 hold the fields and go into
    // the file.
    static const std::array<ExportColumn, ColumnCount> kColumns;

    explicit ExportGrid(QObject *parent = nullptr);

    // Fills the grid from the archive at path, created empty when missing:
    // one row per record, or the ten empty rows for an empty archive. Edits
    // are dropped. False when the archive could not be read to its end; the
    // rows read so far stay filled, the others empty.
    bool fill(const QString &archivePath);
    // Whether the last fill found the archive kept by another program
    // beyond the wait, and read nothing.
    bool busy() const { return m_busy; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // The cell's text as the grid shows it.
    QString text(int row, int column) const;
    // The cell's value for the file: its text trimmed, in the archive's
    // 8-bit bytes (an edit converted as the archive converts what it
    // saves and trimmed again, into scratch). Valid until the grid or
    // scratch changes.
    QByteArrayView fileBytes(int row, int column, QByteArray &scratch) const;

private:
    // One filled row: where its bytes start in m_bytes and where each of
    // its 25 values ends, counted from that start.
    struct Row
    {
        qint64 start = 0;
        std::array<quint16, ColumnCount - 1> ends{};
    };
    // Rows 1 to count of the open archive, until one cannot be read.
    void fillRows(ArchiveFile &archive, qint64 count);
    QByteArrayView stored(int row, int column) const;
    const QString *edit(int row, int column) const;
    static qint64 key(int row, int column) { return qint64(row) * ColumnCount + column; }

    int m_rows = EmptyRows;
    qint64 m_filled = 0; // rows that hold a record
    bool m_busy = false;
    std::vector<Row> m_rowData;
    QByteArray m_bytes;
    QHash<qint64, QString> m_edits;
};
