// The list line of an employee, as the search and badge import windows list
// and print it, and the order of such lists.
#pragma once

#include "archive/EmployeeRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace EmployeeList {

// Name, codice fiscale, qualification, department and hiring date trimmed and
// padded or cut to 30, 16, 24, 24 and 10 characters behind their captions,
// then the mobile number trimmed and whole, so that it always starts at
// character 140.
QString line(const EmployeeRecord &record);

// The same from the raw bytes of one archive record (the values as the file
// holds them); scratch keeps its storage from one call to the next.
struct Scratch
{
    QString values[6];
};
QString line(const char *record, Scratch &scratch);

// A number that records giving equal lines share, from the raw bytes of one
// archive record without building its line; records giving different lines
// rarely share it.
quint64 lineKey(const char *record);

// The name piece of a chosen line in the archive's own bytes: it sorts out
// the raw records that cannot give that line from their stored name alone,
// without converting anything, so that finding a chosen line among many
// records builds few whole lines.
class NameKey
{
public:
    explicit NameKey(QStringView line);
    // False when the raw record certainly does not give the line; true when
    // it may.
    bool mayGive(const char *record) const;

private:
    QByteArray m_name; // trimmed, cut to the piece's width, without the blanks after it
    bool m_usable = false;
};

// Character by character by code, a–z taken as A–Z, a shorter line before a
// longer one it begins.
bool lessThan(QStringView a, QStringView b);

// Puts lines into that order once; equal lines keep their order.
void sort(QStringList &lines);
// The same, each number staying with its line.
void sort(QStringList &lines, QList<qint64> &numbers);

} // namespace EmployeeList
