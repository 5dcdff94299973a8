// Feeds arbitrary bytes to "vallora-tool check codfisc|partitaiva|iban" as
// its standard input and holds the report to the line-by-line reading it
// promises: one output line per input line, the line as read (escaped), the
// verdict the check window gives for the trimmed value and, for a valid
// partita IVA, its office.
//
// The first input byte chooses the check (its value modulo 3) and the
// length of the parts the reader takes, 1 to 64 characters (the byte
// divided by 4), so that lines and their returns straddle the parts' ends
// at every place.
#include "FuzzCheck.h"
#include "archive/TextRules.h"
#include "checks/CheckVerdict.h"
#include "commandline/CheckCommands.h"
#include "commandline/ToolCommands.h"

#include <QByteArray>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <QTextStream>

#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

// The report's words, by verdict.
const QString kVerdictWords[] = {u"VALIDO"_s, u"ERRATO"_s, u"LUNGHEZZA"_s};
static_assert(int(CheckVerdict::Valid) == 0 && int(CheckVerdict::Length) == 2);

// What the report must be for this text, built a whole line at a time.
QString expectedReport(const QString &kind, const QString &text, bool &allValid)
{
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast(); // after the last line feed, or no input at all
    QString report;
    allValid = true;
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringView value = TextRules::trimmedView(line);
        report += Tool::escaped(line) + u'\t';
        CheckVerdict verdict;
        if (kind == u"partitaiva"_s) {
            const PartitaIvaVerdict result = checkPartitaIva(value);
            verdict = result.verdict;
            report += kVerdictWords[int(verdict)];
            if (verdict == CheckVerdict::Valid)
                report += u'\t' + result.office;
        } else {
            verdict = kind == u"iban"_s ? checkIban(value) : checkCodFisc(value);
            report += kVerdictWords[int(verdict)];
        }
        report += u'\n';
        allValid = allValid && verdict == CheckVerdict::Valid;
    }
    return report;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const QStringList kinds{u"codfisc"_s, u"partitaiva"_s, u"iban"_s};
    const QString &kind = kinds[data[0] % 3];
    const qint64 partLength = 1 + data[0] / 4;
    const QByteArray input(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    // The text as the standard input's reader decodes it.
    QTextStream decoder(input);
    decoder.setEncoding(QStringConverter::Utf8);
    const QString text = decoder.readAll();

    QTextStream in(input);
    in.setEncoding(QStringConverter::Utf8);
    QString report;
    QString complaints;
    QTextStream out(&report);
    QTextStream err(&complaints);
    const int exitCode = Tool::checkValues(kind, in, out, err, partLength);
    out.flush();
    err.flush();

    bool allValid = true;
    check(report == expectedReport(kind, text, allValid));
    check(complaints.isEmpty());
    check(exitCode == (allValid ? Tool::Ok : Tool::Anomalies));
    return 0;
}
