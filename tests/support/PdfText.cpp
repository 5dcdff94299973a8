/*
 * Runs pdftotext with UTF-8 output written to standard output ("-"), keeping the page layout if
 * asked. A minute without finishing, a crash or a nonzero exit gives a null string.
 */
#include "support/PdfText.h"

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace PdfText {

bool available()
{
    return !QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty();
}

QString extract(const QString &pdfPath, bool keepLayout)
{
    QProcess process;
    QStringList arguments;
    if (keepLayout)
        arguments << u"-layout"_s;
    arguments << u"-enc"_s << u"UTF-8"_s << pdfPath << u"-"_s;
    process.start(u"pdftotext"_s, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace PdfText
