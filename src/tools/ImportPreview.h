// The import's preview as a table for the tools window: a first column with
// what becomes of each row (added, already in the archive, the record it
// updates and the fields it changes), then the file's columns as they will
// be stored, each headed by the field it fills; problem cells marked red
// with their problem as tooltip, the fields an update changes marked, the
// columns and rows passed over grey. A click on a heading sorts the rows by
// that column; the row headings keep each row's line in the file.
#pragma once

#include "platform/SortedRows.h"

class SpreadsheetImport;

class ImportPreview : public SortableTableModel
{
    Q_OBJECT

public:
    explicit ImportPreview(QObject *parent = nullptr);

    // The import to show (nullptr: none); call again once it read a file.
    void show(const SpreadsheetImport *import);
    // The table column of the file's column (from 1), -1 when none.
    int columnOfFile(int fileColumn) const;
    // The table row of the file's row, -1 when it is not in the preview.
    int rowOfLine(qint64 line) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    ColumnSort::Key sortKey(int sourceRow, int column) const override;

private:
    const SpreadsheetImport *m_import = nullptr;
};
