// A spreadsheet as LibreOffice Calc reads it: Calc, headless and with a
// profile of its own, converts the file to UTF-8 CSV with every cell as it
// shows it, and the CSV text is split back into rows of cells.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace CalcCsv {

// The arguments of soffice that write <outDir>/<name of file>.csv.
QStringList convertArguments(const QString &profileDir, const QString &outDir, const QString &file);
// The same for another filter of --convert-to ("html:HTML (StarCalc)", a
// CSV with other options), which names the extension of the file written.
QStringList convertArguments(const QString &profileDir, const QString &outDir, const QString &file,
                             const QString &filter);

// The rows of a CSV text: fields separated by commas, quoted with double
// quotes where they hold commas, quotes or line breaks.
QList<QStringList> parse(const QString &text);

} // namespace CalcCsv
