/*
 * Dispatches the command line to the verbs and runs the dump and verify verbs on archive and
 * worklog record files itself. run wraps the dispatch so that any exception ends in one line on
 * err and Failure. runOnStandardStreams binds the standard input and output, keeps err in memory
 * until the end, and replaces it with a single line when the standard output could not be written.
 * Every verb returns one of the exit codes Ok, Anomalies or Failure.
 */
#include "tool/ToolCommands.h"

#include "archive/EmployeeRecord.h"
#include "archive/RecordFile.h"
#include "archive/SystemError.h"
#include "tool/AppendCommands.h"
#include "tool/CareCommands.h"
#include "tool/CheckCommands.h"
#include "tool/ImportCommands.h"
#include "tool/RenderCommands.h"
#include "tool/StandardStreams.h"
#include "worklog/WorkLogRecord.h"

#include <QList>
#include <QStringConverter>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <new>

using namespace Qt::StringLiterals;

namespace Tool {

namespace {

// The first usage lines; each other verb's lines come from its own usage function, in the order
// usage and the help branch print them.
const char kUsage[] = "usage: vallora-tool dump archive|worklog FILE\n"
                      "       vallora-tool verify archive|worklog FILE\n"
                      "       vallora-tool append archive|worklog FILE < DUMP\n";

// Null for any other kind; callers answer that with the usage.
const RecordLayout *layoutFor(const QString &kind)
{
    if (kind == u"archive"_s)
        return &EmployeeRecord::layout();
    if (kind == u"worklog"_s)
        return &WorkLogRecord::layout();
    return nullptr;
}

// An unknown command prints the usage on err and fails; an explicit help request prints the same
// lines on out with Ok.
int usage(QTextStream &err)
{
    err << QString::fromLatin1(kUsage) << checkUsage() << renderUsage() << careUsage() << importUsage();
    return Failure;
}

bool isHelp(const QStringList &arguments)
{
    return arguments.size() == 1 &&
           (arguments[0] == u"--help"_s || arguments[0] == u"-h"_s || arguments[0] == u"help"_s);
}

QString outputFailure(int code)
{
    return u"cannot write the standard output: "_s + SystemError::reason(code);
}

// Writes a header line from the layout, then one line per record with its values tab-separated and
// escaped, so tabs and line breaks in a value cannot split a record.
int dump(const RecordLayout &layout, const QString &path, QTextStream &out, QTextStream &err)
{
    RecordFile file(path, layout);
    if (!file.open(RecordFile::Mode::Snapshot)) {
        err << file.errorString() << '\n';
        return Failure;
    }
    out << DumpText::header(layout) << '\n';
    // Sized once to the layout's field count and refilled by readNext for each record.
    QList<QString> values(layout.fieldCount());
    // Once the output fails the rest of the file is of no use.
    while (out.status() == QTextStream::Ok && file.readNext(values)) {
        for (int i = 0; i < values.size(); ++i) {
            if (i > 0)
                out << '\t';
            out << escaped(values[i]);
        }
        out << '\n';
    }
    if (!file.errorString().isEmpty()) {
        err << file.errorString() << '\n';
        return Failure;
    }
    // A damaged tail after a complete dump is reported on err but leaves the exit code Ok.
    reportPartialTail(file, err);
    return Ok;
}

int verify(const RecordLayout &layout, const QString &path, QTextStream &out, QTextStream &err)
{
    RecordFile file(path, layout);
    if (!file.open(RecordFile::Mode::Snapshot)) {
        err << file.errorString() << '\n';
        return Failure;
    }
    const qint64 size = layout.recordSize();
    const qint64 count = file.count();
    qint64 anomalies = 0;
    out << "records: " << count << " of " << size << " bytes\n";
    // readNextRaw gives null at the end or on an error; the errorString test after the loop tells
    // which.
    while (const char *record = file.readNextRaw()) {
        const qint64 number = file.position();
        for (const auto &a : layout.lengthAnomalies(record)) {
            // The offset is counted from the start of the file: record n begins at (n - 1) times
            // the record size, so record 3 of 100-byte records with the field at offset 20 gives
            // 220.
            out << "record " << number << ", field " << layout.field(a.field).name << ", offset "
                << (number - 1) * size + a.offset << ": length byte " << a.length << " exceeds width "
                << layout.width(a.field) << '\n';
            ++anomalies;
        }
    }
    if (!file.errorString().isEmpty()) {
        err << file.errorString() << '\n';
        return Failure;
    }
    // Bytes beyond the whole records: 1050 bytes holding 10 whole records of 100 bytes leave 50
    // trailing bytes at offset 1000, counted as one more anomaly.
    if (const qint64 rest = file.byteSize() - count * size; rest > 0) {
        out << "trailing partial record: " << rest << " bytes at offset " << count * size << '\n';
        ++anomalies;
    }
    out << (anomalies == 0 ? u"no anomalies"_s : u"%1 anomalies"_s.arg(anomalies)) << '\n';
    return anomalies == 0 ? Ok : Anomalies;
}

} // namespace

void reportPartialTail(const RecordFile &file, QTextStream &err)
{
    const qint64 count = file.count();
    // The rest is the file's byte size less the bytes of its whole records, as in verify.
    reportPartialTail(file.path(), count, file.byteSize() - count * file.layout().recordSize(), err);
}

void reportPartialTail(const QString &path, qint64 records, qint64 rest, QTextStream &err)
{
    if (rest > 0)
        err << u"%1: damaged partial record at the end: %2 bytes after %3 whole records"_s.arg(path)
                   .arg(rest)
                   .arg(records)
            << '\n';
}

namespace {

int runVerb(const QStringList &arguments, QIODevice &in, QTextStream &out, QTextStream &err)
{
    if (isHelp(arguments)) {
        out << QString::fromLatin1(kUsage) << checkUsage() << renderUsage() << careUsage() << importUsage();
        return Ok;
    }
    // Every argument names a file, a kind or a number: none is empty.
    if (const qsizetype empty = arguments.indexOf(QString()); empty >= 0) {
        err << u"argument %1 is empty: no file, kind or number has an empty name"_s.arg(empty + 1) << '\n';
        return Failure;
    }
    if (arguments.size() == 3 && (arguments[0] == u"dump"_s || arguments[0] == u"verify"_s)) {
        const RecordLayout *layout = layoutFor(arguments[1]);
        if (!layout)
            return usage(err);
        return arguments[0] == u"dump"_s ? dump(*layout, arguments[2], out, err)
                                         : verify(*layout, arguments[2], out, err);
    }
    if (arguments.size() == 3 && arguments[0] == u"append"_s) {
        const RecordLayout *layout = layoutFor(arguments[1]);
        if (!layout)
            return usage(err);
        return appendRecords(*layout, arguments[2], in, out, err);
    }
    if (!arguments.isEmpty() && arguments[0] == u"check"_s) {
        // The check values are read as UTF-8 text from the raw input device.
        QTextStream values(&in);
        values.setEncoding(QStringConverter::Utf8);
        const int code = check(arguments.mid(1), values, out, err);
        // The values are read to their end unless the output failed first.
        if (code != Failure && out.status() == QTextStream::Ok && !in.atEnd() && arguments.size() == 2 &&
            arguments[1] != u"archive"_s) {
            err << u"cannot read the values from standard input: "_s << in.errorString() << '\n';
            return Failure;
        }
        return code;
    }
    if (!arguments.isEmpty() && arguments[0] == u"render"_s)
        return render(arguments.mid(1), out, err);
    if (!arguments.isEmpty() && arguments[0] == u"import"_s) {
        // A negative code means the arguments were not understood, so control falls on to the
        // usage; backup and restore below follow the same rule.
        if (const int code = importRecords(arguments.mid(1), out, err); code >= 0)
            return code;
    }
    if (!arguments.isEmpty() && (arguments[0] == u"backup"_s || arguments[0] == u"restore"_s)) {
        const int code = arguments[0] == u"backup"_s ? backup(arguments.mid(1), out, err)
                                                     : restore(arguments.mid(1), out, err);
        if (code >= 0)
            return code;
    }
    return usage(err);
}

} // namespace

int run(const QStringList &arguments, QIODevice &in, QTextStream &out, QTextStream &err)
{
    // Whatever goes wrong ends the verb with one line and the failure code,
    // never with an abort.
    try {
        return runVerb(arguments, in, out, err);
    } catch (const std::bad_alloc &) {
        err << "out of memory\n";
    } catch (const std::exception &e) {
        // simplified folds a message of several lines into the single line the verb promises.
        err << QString::fromLocal8Bit(e.what()).simplified() << '\n';
    } catch (...) {
        err << "unexpected failure\n";
    }
    return Failure;
}

int runOnStandardStreams(const QStringList &arguments, const ClosedStreams &closed)
{
    // The closed flags say which standard streams were already closed when the tool started.
    StandardStream input(0, QIODevice::ReadOnly, closed.input);
    StandardStream output(1, QIODevice::WriteOnly, closed.output);
    QTextStream out(&output);
    out.setEncoding(QStringConverter::Utf8);
    // Held until the end: a failed output replaces whatever the verb said.
    QString complaints;
    QTextStream err(&complaints);
    int code = Failure;
    // When the standard output was closed from the start no verb runs, and the only complaint is a
    // bad-descriptor failure.
    if (closed.output)
        err << outputFailure(EBADF) << '\n';
    else
        code = run(arguments, input, out, err);
    out.flush();
    err.flush();
    // finish reports whether all output reached its destination; if it did not, the verb's
    // complaints are dropped for the one output-failure line and the code becomes Failure.
    if (!closed.output && !output.finish()) {
        complaints = outputFailure(output.failure()) + u'\n';
        code = Failure;
    }
    QTextStream standardError(stderr);
    standardError.setEncoding(QStringConverter::Utf8);
    // The held complaints reach the standard error, as UTF-8, only after the output is settled.
    standardError << complaints;
    return code;
}

} // namespace Tool
