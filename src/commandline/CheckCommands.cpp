#include "commandline/CheckCommands.h"

#include "archive/EmployeeRecord.h"
#include "archive/TextRules.h"
#include "care/ArchiveCheck.h"
#include "care/CareTexts.h"
#include "care/RecordRules.h"
#include "checks/CheckVerdict.h"
#include "commandline/ToolCommands.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace Tool {

namespace {

QString verdictWord(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Valid:
        return u"VALIDO"_s;
    case CheckVerdict::Wrong:
        return CareTexts::verdictWord(RecordFinding::Kind::Wrong);
    case CheckVerdict::Length:
        return CareTexts::verdictWord(RecordFinding::Kind::Length);
    }
    return {};
}

bool isValueKind(const QString &kind)
{
    return kind == u"codfisc"_s || kind == u"partitaiva"_s || kind == u"iban"_s;
}

struct Finding
{
    CheckVerdict verdict;
    QString office;
};

constexpr qsizetype kLongestIdentifier = std::max({kCodFiscLength, kPartitaIvaLength, kIbanLength});

// What the verdict needs of a value while its line is read part by part: its
// first characters from the first one that trimming keeps, and where the
// last such character stands.
class ValueStart
{
public:
    void add(QStringView text)
    {
        for (const QChar c : text) {
            if (!TextRules::isTrimmable(c.unicode())) {
                if (m_first < 0)
                    m_first = m_length;
                m_last = m_length;
            }
            if (m_first >= 0 && m_kept.size() <= kLongestIdentifier)
                m_kept.append(c);
            ++m_length;
        }
    }

    // The trimmed value; nothing when it is longer than any identifier.
    std::optional<QStringView> trimmed() const
    {
        if (m_first < 0)
            return QStringView();
        const qint64 length = m_last - m_first + 1;
        if (length > kLongestIdentifier)
            return std::nullopt;
        return QStringView(m_kept).first(length);
    }

private:
    QString m_kept;
    qint64 m_length = 0;
    qint64 m_first = -1;
    qint64 m_last = -1;
};

Finding checkValue(const QString &kind, QStringView value)
{
    if (kind == u"partitaiva"_s) {
        PartitaIvaVerdict result = checkPartitaIva(value);
        return {result.verdict, std::move(result.office)};
    }
    return {kind == u"iban"_s ? checkIban(value) : checkCodFisc(value), {}};
}

// record, name, field, value, verdict, and what the finding compares with.
void writeFinding(QTextStream &out, const RecordFinding &finding)
{
    out << finding.record << '\t' << escaped(finding.name) << '\t'
        << EmployeeRecord::layout().field(int(finding.field)).name << '\t' << escaped(finding.value) << '\t'
        << CareTexts::verdictWord(finding.kind);
    if (finding.kind == RecordFinding::Kind::Duplicate)
        out << '\t' << finding.otherRecord << '\t' << escaped(finding.otherName);
    else if (!finding.detail.isEmpty())
        out << '\t' << escaped(finding.detail);
    out << '\n';
}

} // namespace

int check(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err)
{
    if (arguments.size() == 1 && isValueKind(arguments[0]))
        return checkValues(arguments[0], in, out, err);
    if (arguments.size() == 2 && arguments[0] == u"archive"_s)
        return checkArchive(arguments[1], out, err);
    return NotUnderstood;
}

int checkValues(const QString &kind, QTextStream &in, QTextStream &out, QTextStream &err, qint64 partLength)
{
    if (!isValueKind(kind)) {
        err << u"unknown check: "_s << kind << '\n';
        return Failure;
    }
    // A line of any length is read in parts: each part is printed at once and
    // only what the verdict needs is kept. A line ends at a line feed, or a
    // carriage return and a line feed, or at the end of the input, where a
    // last carriage return is dropped too.
    bool allValid = true;
    ValueStart value;
    bool lineStarted = false;
    bool heldReturn = false; // ends the line if a line feed or the end follows
    const auto addText = [&](QStringView text) {
        if (text.isEmpty())
            return;
        lineStarted = true;
        if (heldReturn) {
            out << escaped(u"\r");
            value.add(u"\r");
            heldReturn = false;
        }
        if (text.endsWith(u'\r')) {
            heldReturn = true;
            text.chop(1);
        }
        out << escaped(text);
        value.add(text);
    };
    const auto endLine = [&] {
        const std::optional<QStringView> trimmed = value.trimmed();
        // A value longer than any identifier has the wrong length for each.
        const Finding finding = trimmed ? checkValue(kind, *trimmed) : Finding{CheckVerdict::Length, {}};
        out << '\t' << verdictWord(finding.verdict);
        if (kind == u"partitaiva"_s && finding.verdict == CheckVerdict::Valid)
            out << '\t' << finding.office;
        out << '\n';
        allValid = allValid && finding.verdict == CheckVerdict::Valid;
        value = ValueStart();
        lineStarted = heldReturn = false;
    };
    // Once the output fails the rest of the input is of no use.
    for (QString part; out.status() == QTextStream::Ok && !(part = in.read(partLength)).isEmpty();) {
        QStringView rest(part);
        for (qsizetype feed; (feed = rest.indexOf(u'\n')) >= 0; rest = rest.sliced(feed + 1)) {
            addText(rest.first(feed));
            endLine();
        }
        addText(rest);
    }
    if (lineStarted)
        endLine();
    if (in.status() != QTextStream::Ok) {
        err << u"cannot read the values\n"_s;
        return Failure;
    }
    return allValid ? Ok : Anomalies;
}

int checkArchive(const QString &path, QTextStream &out, QTextStream &err)
{
    const ArchiveCheck::Summary summary =
        ArchiveCheck::run(path, [&out](const RecordFinding &finding) { writeFinding(out, finding); });
    if (summary.failure) {
        err << summary.failure.detail << '\n';
        return Failure;
    }
    reportPartialTail(path, summary.records, summary.tailBytes, err);
    // Wrong identifiers are counted as they always were; the rest of the
    // findings on a line of their own, and only when there are any.
    const qint64 count = summary.records;
    if (summary.identifierFindings == 0)
        out << u"no wrong identifiers in %1 records"_s.arg(count) << '\n';
    else
        out << u"%1 wrong identifiers in %2 of %3 records"_s.arg(summary.identifierFindings)
                   .arg(summary.identifierRecords)
                   .arg(count)
            << '\n';
    if (summary.otherFindings > 0)
        out << u"%1 other findings in %2 of %3 records"_s.arg(summary.otherFindings)
                   .arg(summary.otherRecords)
                   .arg(count)
            << '\n';
    return summary.findings() == 0 ? Ok : Anomalies;
}

} // namespace Tool
