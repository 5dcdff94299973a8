// Reads arbitrary bytes as the input of vallora-tool append, for the archive
// and a work log: never a crash, and records it accepts, written out as
// dump writes them, read back to the very same bytes.
#include "FuzzCheck.h"
#include "archive/EmployeeRecord.h"
#include "commandline/AppendCommands.h"
#include "commandline/ToolCommands.h"
#include "worklog/WorkLogRecord.h"

#include <QList>

#include <cstdint>

namespace {

QByteArray dumpText(const RecordLayout &layout, const QByteArray &records)
{
    QStringList header;
    for (int i = 0; i < layout.fieldCount(); ++i)
        header << QString::fromLatin1(layout.field(i).name);
    QString text = header.join(u'\t') + u'\n';
    QList<QString> values(layout.fieldCount());
    for (qsizetype at = 0; at < records.size(); at += layout.recordSize()) {
        layout.decode(records.constData() + at, values);
        for (int i = 0; i < values.size(); ++i) {
            if (i > 0)
                text += u'\t';
            text += Tool::escaped(values[i]);
        }
        text += u'\n';
    }
    return text.toUtf8();
}

void parseAndDump(const RecordLayout &layout, QByteArrayView input)
{
    const Tool::ParsedDump parsed = Tool::parseDump(layout, input);
    if (!parsed.ok()) {
        check(parsed.records.isEmpty() && !parsed.error.isEmpty());
        return;
    }
    check(parsed.records.size() == parsed.count * layout.recordSize());
    const Tool::ParsedDump again = Tool::parseDump(layout, dumpText(layout, parsed.records));
    check(again.ok() && again.records == parsed.records);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    parseAndDump(EmployeeRecord::layout(), input);
    parseAndDump(WorkLogRecord::layout(), input);
    return 0;
}
