// What one badge shows, built the same way wherever a badge is made: the
// badge window, vallora-tool and a sheet of badges. The company part comes
// from the company data and the logo, the employee part from one record
// and its photo; whatever is missing takes the placeholder the badge window
// shows for it.
#pragma once

#include "archive/EmployeeRecord.h"
#include "badges/BadgeSettings.h"
#include "badges/BadgeTemplate.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace BadgeContent {

// The silhouette that stands for a missing photo, and the picture with the
// word LOGO that stands for a missing logo (119 × 118).
QImage photoPlaceholder();
QImage logoPlaceholder();

// The company part: the four stored texts, each trimmed, its placeholder
// where that leaves nothing; the logo, or its placeholder when null.
void setCompany(BadgeTemplate::Content &content, const CompanyData::Texts &company, const QImage &logo);
// The employee part: name, department, qualification, issue and expiry
// dates from the record, each trimmed (an empty field stays empty), or
// their placeholders without a record; the photo, or the silhouette when
// null.
void setEmployee(BadgeTemplate::Content &content, const EmployeeRecord *record, const QImage &photo);

// Both parts.
BadgeTemplate::Content build(const EmployeeRecord *record, const CompanyData::Texts &company,
                             const QImage &photo, const QImage &logo);

// The badge of record number as the files of a program directory give it:
// the company data, the logo and the record's photo. Nothing is made on
// disk. A picture that is there but cannot be read takes its placeholder
// like a missing one; unreadable, when given, receives "<file>: <reason>"
// for each.
BadgeTemplate::Content stored(const QString &directory, const EmployeeRecord &record, qint64 number,
                              QStringList *unreadable = nullptr);

// The parts of stored(), for a sheet of many badges that reads the company
// part once and each photo only when its card is drawn: the company data
// and logo, and the photo of record number, no larger than within when
// that is given (the picture is reduced while it is decoded). A missing or
// unreadable picture is null.
struct Company
{
    CompanyData::Texts texts;
    QImage logo;
};
Company storedCompany(const QString &directory, QStringList *unreadable = nullptr);
QImage storedPhoto(const QString &directory, qint64 number, QSize within = {},
                   QStringList *unreadable = nullptr);

} // namespace BadgeContent
