// Employees from a spreadsheet file added to the archive, or the records a
// file names updated: the export's Archivio_Dipendenti.xls as it is or as a
// spreadsheet program saved it again, .xlsx and .ods workbooks, CSV or
// tab-separated text, or vallora-tool dump's text (SheetReader,
// WorkbookReader). The first row that is not empty names the columns: the
// export's headers or the archive's field names, in any order, letter case
// and blanks around them aside. Fields no column names stay empty in a new
// record and as they were in an updated one.
//
// The file is read twice, as a stream each time, so that any number of rows
// takes little memory. The first reading checks every row and prepares a
// preview of the first rows: each value as the archive will store it
// (trimmed, each character with its byte in the code page or the archive's
// best fit for it, within its field's width, no control character but the
// tabs and line breaks of a note), each column named once and known, no
// value outside the named columns. A row whose employee is already in the
// archive (the same codice fiscale; without one, the same name and date of
// birth) is left out, unless the user asks to add it all the same. Asked
// to, a row with the export's record number ("N.") updates that record
// instead, once it is plain that the record is still the same person.
//
// The second reading writes: under the installation's lock, the rows are
// checked again against the archive as it is then, new records appended,
// updated ones written over, as one change whole or none for every program
// after this one, a crash included (MoveNote). New records have no photo
// and no work log: a photo or work-log file left under one of their numbers
// (from records whose damaged end was cut off, say) is moved aside within
// the same change, so that it never shows as theirs. A file that changed
// between the readings is not imported.
#pragma once

#include "archive/EmployeeRecord.h"
#include "archive/Failure.h"
#include "care/SheetReader.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class SpreadsheetImport
{
public:
    // A column of the file that has a header.
    struct Column
    {
        enum class Use
        {
            Field,     // its values go into field
            Computed,  // made by the export, not stored: the record number
            Unknown,   // no field of that name: a problem
            Duplicate, // its field named by an earlier column: a problem
        };
        int fileColumn = 0; // from 1
        QString header;     // as the file writes it
        Use use = Use::Field;
        EmployeeField field = EmployeeField::Dipendente;
    };
    using Problem = SheetReader::Problem;

    struct Options
    {
        // Rows with a record number update that record.
        bool update = false;
        // Rows whose employee is already in the archive are added as well.
        bool addPresent = false;
    };

    // What becomes of a row with an employee.
    enum class Fate
    {
        Add,
        Present,   // already in the archive: left out
        Update,    // written over its record
        Unchanged, // names its record, and changes nothing in it
    };

    // A row already in the archive, or one that updates a record.
    struct Named
    {
        qint64 line = 0;
        qint64 record = 0;
        QString employee; // the record's name
    };

    // Problems and rows left out kept for the lists; the counts go on past
    // them.
    static constexpr int kProblemsKept = 100;
    static constexpr int kNamedKept = 100;
    // Rows kept for the preview.
    static constexpr int kPreviewRows = 1000;
    // Tests: a smaller list.
    static void setProblemsKeptForTests(int kept);

    // An import into the archive at archivePath (empty: none, every row is
    // new).
    explicit SpreadsheetImport(QString archivePath = {});
    SpreadsheetImport(QString archivePath, Options options);

    // Reads and checks the file at path, in place of the one read before.
    // False when the file cannot be read at all (problems() says why).
    bool read(const QString &path);
    // The same for a file's bytes; name is how the problems name it.
    void readBytes(const QByteArray &bytes, const QString &name = {});

    const QString &path() const { return m_path; }
    SheetReader::Sheet sheet() const { return m_sheet; }
    Options options() const { return m_options; }
    // The columns with a header, in the file's order.
    const std::vector<Column> &columns() const { return m_columns; }
    // Rows that have an employee (rows with no value in any field are
    // passed over), and what becomes of them.
    qint64 records() const { return m_records; }
    qint64 toAdd() const { return m_counts[int(Fate::Add)]; }
    qint64 toUpdate() const { return m_counts[int(Fate::Update)]; }
    qint64 present() const { return m_counts[int(Fate::Present)]; }
    qint64 unchanged() const { return m_counts[int(Fate::Unchanged)]; }
    // The first of the rows left out, and of the rows that update.
    const std::vector<Named> &presentRows() const { return m_present; }
    const std::vector<Named> &updateRows() const { return m_updates; }

    // The preview: the first kPreviewRows rows with an employee.
    int previewRows() const { return int(m_rows.size()); }
    // The file's row (its number in a spreadsheet) of preview row.
    qint64 line(int row) const;
    Fate fate(int row) const;
    // The record a row names or is found as, 0 for none.
    qint64 recordOf(int row) const;
    // The fields an updating row changes.
    QList<EmployeeField> changes(int row) const;
    // The value of cell (row, column) as it will be stored (as the file
    // holds it where it cannot be).
    QString value(int row, int column) const;
    // The problem of a cell, or an empty text.
    QString cellProblem(int row, int column) const;
    // A new record as it will be stored.
    EmployeeRecord record(int row) const;
    // How the preview heads a column: the field's name as the user knows
    // it, or what becomes of the column.
    QString columnHeading(int column) const;

    // The first kProblemsKept problems, by row and column, and how many
    // there are in all.
    const std::vector<Problem> &problems() const { return m_problems; }
    qint64 problemCount() const { return m_problemCount; }
    // What the user should know that stops nothing: columns passed over,
    // fields no column names, rows passed over, values written with the
    // archive's best fit, rows left out.
    const QStringList &notices() const { return m_notices; }
    bool canImport() const { return m_problemCount == 0 && toAdd() + toUpdate() > 0; }

    struct Outcome
    {
        // For the user and, naming the file, what failed and why for the
        // maintainers.
        Failure failure;
        qint64 first = 0; // the first new record's number
        qint64 count = 0; // records added
        qint64 updated = 0;
        qint64 leftOut = 0; // already in the archive
        // Photo and work-log files that were under the new numbers, and
        // where each went.
        QList<std::pair<QString, QString>> setAside;
        QString keptTail; // where a damaged end of the archive was kept
        // Written, but the register of changes could not tell it.
        Failure registerFailure;
    };
    // Reads the file again and writes it into the archive (created when
    // missing) as one change under the lock; nothing when there are
    // problems or nothing to write.
    Outcome write() const;

    // A spreadsheet's name of column (from 1): A … Z, AA, AB …
    static QString columnName(int column);

    class Rows; // the checks both readings make

private:
    struct Row
    {
        qint64 line = 0;
        Fate fate = Fate::Add;
        qint64 record = 0;
        quint32 changes = 0; // a bit a field
        QStringList values;  // one a column, as stored
    };

    void readFile(const QString &name);
    void addProblem(const Problem &problem);

    QString m_archive;
    Options m_options;
    QString m_path;
    QByteArray m_bytes; // a file read from its bytes, for the second reading
    bool m_unreadable = false;
    SheetReader::Sheet m_sheet;
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    QHash<qint64, QString> m_cellProblems; // (row, column) -> why
    qint64 m_records = 0;
    qint64 m_counts[4] = {};
    std::vector<Named> m_present;
    std::vector<Named> m_updates;
    std::vector<Problem> m_problems;
    qint64 m_problemCount = 0;
    QStringList m_notices;
    quint64 m_digest = 0; // of every row read, to find the file unchanged
};
