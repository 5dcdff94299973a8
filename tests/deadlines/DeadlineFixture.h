// A data folder with employees and deadlines written as their files hold
// them, for the deadline tests.
#pragma once

#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "deadlines/DeadlineRecord.h"
#include "support/FileTree.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// One deadline as a test writes it. Note and state default to empty, so a row can be given with
// only its first four values.
struct DeadlineRow
{
    QString employee;
    QString type;
    QString done;
    QString expiry;
    QString note = {};
    QString state = {};
};

// Copies each row field into its DeadlineRecord field, unset ones as empty strings.
inline DeadlineRecord deadlineRecord(const DeadlineRow &row)
{
    DeadlineRecord record;
    record[DeadlineField::Dipendente] = row.employee;
    record[DeadlineField::Tipo] = row.type;
    record[DeadlineField::DataEsecuzione] = row.done;
    record[DeadlineField::DataScadenza] = row.expiry;
    record[DeadlineField::Note] = row.note;
    record[DeadlineField::Stato] = row.state;
    return record;
}

// Encodes the rows in order, one after another, giving the bytes of a deadlines file; an empty
// list gives no bytes.
inline QByteArray deadlineBytes(const QList<DeadlineRow> &rows)
{
    QByteArray bytes;
    for (const DeadlineRow &row : rows)
        bytes += DeadlineRecord::layout().encode(deadlineRecord(row).values);
    return bytes;
}

// Employees named as given, with the badge expiry dates given (empty: none).
inline QByteArray employeeBytes(const QList<std::pair<QString, QString>> &employees)
{
    QByteArray bytes;
    for (const auto &[name, badge] : employees) {
        EmployeeRecord record;
        record[EmployeeField::Dipendente] = name;
        record[EmployeeField::DataSca] = badge;
        bytes += EmployeeRecord::layout().encode(record.values);
    }
    return bytes;
}

// Truncate lets shorter content replace a longer file. The result is false if opening fails or the
// write is short.
inline bool putBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
