// Employees from a spreadsheet file appended to the archive: the export's
// Archivio_Dipendenti.xls as it is or as a spreadsheet program saved it
// again, CSV or tab-separated text, or vallora-tool dump's text
// (SheetReader). The first row that is not empty names the columns: the
// export's headers or the archive's field names, in any order, letter case
// and blanks around them aside; the export's record number ("N.") is
// passed over. Fields no column names stay empty.
//
// Everything is read and checked before anything is written: each value as
// the archive will store it (trimmed, each character with its byte in the
// code page, within its field's width), each column named once and known,
// no value outside the named columns. The rows, as they will be stored, are
// a table for a preview; then they go into the archive as one append, all
// or none, under the installation's lock. New records have no photo and no
// work log: a photo or work-log file left under one of their numbers (from
// records whose damaged end was cut off, say) is moved aside first, so that
// it never shows as theirs.
#pragma once

#include "archive/EmployeeRecord.h"
#include "care/SheetReader.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class SpreadsheetImport : public QAbstractTableModel
{
    Q_OBJECT

public:
    // A column of the file that has a header.
    struct Column
    {
        enum class Use
        {
            Field,     // its values go into field
            Computed,  // made by the export, not stored: passed over
            Unknown,   // no field of that name: a problem
            Duplicate, // its field named by an earlier column: a problem
        };
        int fileColumn = 0; // from 1
        QString header;     // as the file writes it
        Use use = Use::Field;
        EmployeeField field = EmployeeField::Dipendente;
    };
    using Problem = SheetReader::Problem;

    // Problems kept for the list; the count goes on past them.
    static constexpr int kProblemsKept = 100;
    // Tests: a smaller list.
    static void setProblemsKeptForTests(int kept);

    explicit SpreadsheetImport(QObject *parent = nullptr);

    // Reads and checks the file at path, in place of the one read before.
    // False when the file cannot be read at all (problems() says why).
    bool read(const QString &path);
    // The same for a file's bytes; name is how the problems name it.
    void readBytes(QByteArrayView bytes, const QString &name = {});

    const QString &path() const { return m_path; }
    SheetReader::Sheet sheet() const { return m_sheet; }
    // The columns with a header, in the file's order: the table's columns.
    const std::vector<Column> &columns() const { return m_columns; }
    // Rows that will become records (rows with no value in any field are
    // passed over).
    qsizetype records() const { return qsizetype(m_rows.size()); }
    // The file's row (its number in a spreadsheet) of record row.
    qint64 line(int row) const;
    // The value of table cell (row, column) as it will be stored (as the
    // file holds it where it cannot be).
    QString value(int row, int column) const;
    // A record as it will be stored.
    EmployeeRecord record(int row) const;

    // The first kProblemsKept problems, by row and column, and how many
    // there are in all.
    const std::vector<Problem> &problems() const { return m_problems; }
    qint64 problemCount() const { return m_problemCount; }
    // What the user should know that stops nothing: columns passed over,
    // fields no column names, rows passed over.
    const QStringList &notices() const { return m_notices; }
    bool canImport() const { return m_problemCount == 0 && !m_rows.empty(); }

    struct Outcome
    {
        bool ok = false;
        qint64 first = 0; // the first new record's number
        qint64 count = 0;
        QString error;  // for the user, when not ok
        QString detail; // the file, what failed and why, for the maintainers
        // Photo and work-log files that were under the new numbers, and
        // where each went.
        QList<std::pair<QString, QString>> setAside;
        QString keptTail; // where a damaged end of the archive was kept
    };
    // Appends every record to the archive at archivePath (created when
    // missing), as one append under the lock; nothing when there are
    // problems or no records.
    Outcome append(const QString &archivePath) const;

    // The table.
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A spreadsheet's name of column (from 1): A … Z, AA, AB …
    static QString columnName(int column);

    // The text a column is headed by: the field it goes to, and the file's
    // header when that says otherwise, or what becomes of it.
    QString columnHeading(int column) const;

private:
    struct Row
    {
        qint64 line = 0;
        qsizetype start = 0; // of its values in m_bytes
    };

    void clear();
    void readDevice(QIODevice &device, const QString &name);
    void header(qint64 line, const QList<QString> &cells);
    void row(qint64 line, QList<QString> &cells);
    void addProblem(const Problem &problem);
    void finish();
    static qint64 key(qsizetype row, int column) { return qint64(row) * 4096 + column; }
    // The problem found in a table cell, or nothing.
    const QString *cellProblem(int row, int column) const;

    QString m_path;
    SheetReader::Sheet m_sheet;
    bool m_headerRead = false;
    int m_headerCells = 0;
    std::vector<Column> m_columns;
    // File column (from 0) -> table column, or -1 without a header.
    std::vector<int> m_tableColumn;
    std::vector<Row> m_rows;
    // Every row's values, one after the other, as the archive's bytes; the
    // end of each value in m_ends (row × columns + column).
    QByteArray m_bytes;
    std::vector<qsizetype> m_ends;
    // Values that have no bytes of their own (a character outside the code
    // page), as the file holds them, and each problem cell's why.
    QHash<qint64, QString> m_texts;
    QHash<qint64, QString> m_cellProblems;
    std::vector<Problem> m_problems;
    qint64 m_problemCount = 0;
    std::vector<Problem> m_pending; // the reader's, for the row that comes next
    qint64 m_blankRows = 0;
    QStringList m_notices;
};
