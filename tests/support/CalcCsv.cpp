/*
 * Builds the soffice command line that has LibreOffice convert a spreadsheet to a file in a chosen
 * folder, and splits CSV text back into rows of cells. The shorter convertArguments only supplies
 * a default CSV filter to the longer one. Nothing here runs soffice or reads the output: the
 * caller does both and passes the text to parse.
 */
#include "support/CalcCsv.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace CalcCsv {

QStringList convertArguments(const QString &profileDir, const QString &outDir, const QString &file)
{
    // UTF-8, comma, double quotes, cells as shown.
    return convertArguments(profileDir, outDir, file,
                            u"csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,false,true"_s);
}

// The profile folder goes in as a file URL built from the local path, and the file to convert
// comes last.
QStringList convertArguments(const QString &profileDir, const QString &outDir, const QString &file,
                             const QString &filter)
{
    // Its own profile, so that no other LibreOffice and no earlier run are
    // involved.
    return {u"-env:UserInstallation="_s + QUrl::fromLocalFile(profileDir).toString(),
            u"--headless"_s,
            u"--norestore"_s,
            u"--convert-to"_s,
            filter,
            u"--outdir"_s,
            outDir,
            file};
}

QList<QStringList> parse(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote, so "a""b" gives a"b; the index
            // then skips the second quote.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row.append(field);
            field.clear();
        } else if (c == u'\n') {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
        } else if (c != u'\r') {
            field += c;
        }
    }
    // A last line with no trailing newline is still added, so "a," gives ["a", ""]. A text ending
    // in a newline adds no empty row, and empty text gives no rows.
    if (!field.isEmpty() || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

} // namespace CalcCsv
