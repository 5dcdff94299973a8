// The "render" verbs of vallora-tool: the employee sheet and the badge of
// one record and the summary list of a whole archive, written as PDF files.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace Tool {

// arguments are the words after "render": sheet ARCHIVE N OUT.pdf, list
// ARCHIVE OUT.pdf, or badge ARCHIVE N OUT.pdf [--top MM] [--left MM]
// [--landscape]. The folder of the archive is the installation that holds
// the record's photo; without one the sheet's photo box stays empty. The
// badge is the one the badge window shows for the record, with the company
// data and logo of that installation (their placeholders where they are
// missing), laid out with the margins and orientation given, then drawn on
// a printer writing PDF, as printing sends it to a real printer. Exit code Ok
// when the PDF is written, NotUnderstood for arguments of another shape,
// Failure for bad options, an unreadable archive,
// a record that is not there or a PDF that cannot be written.
//
// badges ARCHIVE OUT.pdf [--expiring DAYS | --records N,M,...] [--top MM]
// [--left MM]: the A4 sheets of badges of every record, of those whose
// badge expires within DAYS days (expired ones included; one whose expiry
// date cannot be read is named on err and left out), or of the records
// listed, as printing sends them. calibration OUT.pdf [--top MM] [--left MM]
// [--landscape]: the calibration page for those print settings. Failure
// as above, and for a list that names no record or a selection that
// leaves none. Drawing text needs a QGuiApplication.
int render(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace Tool
