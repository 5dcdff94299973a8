// The lines of the tools window's list of expiring badges: for each badge
// the archive lists as expiring (or expired, or with a date that cannot be
// read), the texts of its columns and how it is marked.
#pragma once

#include "archive/Failure.h"

#include <QDate>
#include <QString>

#include <vector>

struct ExpiringBadge;

struct ExpiringBadgeRow
{
    qint64 number = 0;
    QString expiry; // the date as the record holds it
    QString name;
    QString state;
    bool expired = false;
    bool unreadable = false; // no date that can be read
};

namespace ExpiringBadgeRows {

// How many days ahead the list looks, unless the user asks otherwise, and
// the most it can be asked to (ten years).
inline constexpr int kDefaultDays = 30;
inline constexpr int kMaxDays = 3650;

struct Rows
{
    Failure failure; // the archive was not read
    std::vector<ExpiringBadgeRow> rows;
};

// The badges of the archive expiring within days of today, in the order
// they expire, those already expired first and those without a date that
// can be read last.
Rows list(const QString &archivePath, QDate today, int days);

// One badge's line, its state told against today.
ExpiringBadgeRow row(const ExpiringBadge &badge, QDate today);

} // namespace ExpiringBadgeRows
