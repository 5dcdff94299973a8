// The "render" verbs of vallora-tool: the employee sheet of one record and
// the summary list of a whole archive, written as PDF files.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace Tool {

// The usage lines of the render verbs.
QString renderUsage();

// arguments are the words after "render": sheet ARCHIVE N OUT.pdf, or list
// ARCHIVE OUT.pdf. The sheet's photo is Anagrafica/Scheda_Dipendente_<N>.jpg
// beside the archive; without one the photo box stays empty. Exit code Ok
// when the PDF is written, Failure for bad arguments, an unreadable archive,
// a record that is not there or a PDF that cannot be written. Drawing text
// needs a QGuiApplication.
int render(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace Tool
