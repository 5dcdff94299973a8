/*
 * Turns the tool's arguments into one verb's run. runOnStandardStreams wraps descriptors 0 and 1,
 * run catches every exception, and runVerb rejects empty arguments, looks the first word up in
 * kVerbs and hands the remaining words to that verb's handler. The same table yields the usage
 * text, which is written when a handler answers NotUnderstood. Complaints are collected in a
 * string and reach standard error only at the end, after standard output has been closed, so that
 * a failed output can replace them. dump and verify read a record file of the layout named by its
 * kind word.
 */
#include "commandline/ToolCommands.h"

#include "archive/ArchiveTexts.h"
#include "archive/DataFolder.h"
#include "archive/EmployeeRecord.h"
#include "archive/RecordFile.h"
#include "archive/SystemError.h"
#include "commandline/AppendCommands.h"
#include "commandline/CareCommands.h"
#include "commandline/CheckCommands.h"
#include "commandline/DeadlineCommands.h"
#include "commandline/ImportCommands.h"
#include "commandline/PrivacyCommands.h"
#include "commandline/RenderCommands.h"
#include "commandline/StandardStreams.h"
#include "deadlines/DeadlineRecord.h"
#include "worklog/WorkLogRecord.h"

#include <QCoreApplication>
#include <QList>
#include <QStringConverter>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <new>

using namespace Qt::StringLiterals;

namespace Tool {

namespace {

// Maps the kind word of dump, verify and append to its record layout; any other word gives null,
// which those verbs turn into NotUnderstood.
const RecordLayout *layoutFor(const QString &kind)
{
    if (kind == u"archive"_s)
        return &EmployeeRecord::layout();
    if (kind == u"worklog"_s)
        return &WorkLogRecord::layout();
    if (kind == u"deadlines"_s)
        return &DeadlineRecord::layout();
    return nullptr;
}

QString outputFailure(int code)
{
    return u"cannot write the standard output: "_s + SystemError::reason(code);
}

int dump(const RecordLayout &layout, const QString &path, QTextStream &out, QTextStream &err)
{
    RecordFile file(path, layout);
    if (!file.open(RecordFile::Mode::Snapshot)) {
        err << file.errorString() << '\n';
        return Failure;
    }
    out << DumpText::header(layout) << '\n';
    // One string per field, filled again by each readNext call.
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
    // A read error is reported after whatever records were written before it. An output failure
    // alone still returns Ok here, and runOnStandardStreams turns it into Failure through the
    // stream's kept error.
    if (!file.errorString().isEmpty()) {
        err << file.errorString() << '\n';
        return Failure;
    }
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
    // After each raw read, position() is the 1-based number of the record just read, so its byte
    // offset is (number - 1) * size: record 3 of 100-byte records with an anomaly at field offset
    // 5 is reported at offset 205.
    while (const char *record = file.readNextRaw()) {
        const qint64 number = file.position();
        for (const auto &a : layout.lengthAnomalies(record)) {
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
    // Bytes past the last whole record count as one more anomaly: a 1050-byte file of 100-byte
    // records has 10 records and 50 trailing bytes at offset 1000.
    if (const qint64 rest = file.byteSize() - count * size; rest > 0) {
        out << "trailing partial record: " << rest << " bytes at offset " << count * size << '\n';
        ++anomalies;
    }
    out << (anomalies == 0 ? u"no anomalies"_s : u"%1 anomalies"_s.arg(anomalies)) << '\n';
    // Anomalies alone exit with 1, while read errors exit with 2.
    return anomalies == 0 ? Ok : Anomalies;
}

// The folder of the data that vallora would use, found as it finds it, and
// what named it.
int dataFolder(QTextStream &out, QTextStream &err)
{
    const DataFolder::Found found = DataFolder::find({}, QCoreApplication::applicationDirPath());
    // An empty folder means no source named one at all; a named but unusable folder gets its file
    // reason instead.
    if (found.folder.isEmpty()) {
        err << u"no data folder is set on this computer yet: VALLORA_DATI, Dati= in "_s
            << u"/etc/xdg/Vallora/Vallora.conf or in the user's Vallora/Preferenze.ini, or vallora's own first start"_s
            << '\n';
        return Failure;
    }
    if (!found.usable()) {
        err << ArchiveTexts::fileReason(found.folder, found.problem) << '\n';
        return Failure;
    }
    // Indexed by the numeric value of found.from, so its entries must stay in the order of those
    // values.
    static const char *const kFrom[] = {"command line", "VALLORA_DATI", "program folder", "system setting",
                                        "user setting"};
    out << found.folder << '\t' << kFrom[int(found.from)] << '\n';
    return Ok;
}

} // namespace

void reportPartialTail(const RecordFile &file, QTextStream &err)
{
    const qint64 count = file.count();
    // The tail is what the file holds beyond its whole records: a 250-byte file of 120-byte
    // records holds 2 records and a 10-byte tail.
    reportPartialTail(file.path(), count, file.byteSize() - count * file.layout().recordSize(), err);
}

void reportPartialTail(const QString &path, qint64 records, qint64 rest, QTextStream &err)
{
    // Nothing is written for a file that ends on a record boundary.
    if (rest > 0)
        err << u"%1: damaged partial record at the end: %2 bytes after %3 whole records"_s.arg(path)
                   .arg(rest)
                   .arg(records)
            << '\n';
}

namespace {

// A verb's handler: the words after the verb, the standard input for a verb
// that reads one, the report and the complaints. Arguments not of the verb's
// shape give NotUnderstood, and the usage is written for it.
using Handler = int (*)(const QStringList &arguments, QIODevice &in, QTextStream &out, QTextStream &err);

struct Verb
{
    QLatin1StringView name;
    // Its usage, one line for each form, after "vallora-tool "; a line that
    // starts with a blank goes on with the form above, under the indent.
    std::initializer_list<QLatin1StringView> usage;
    Handler run;
};

int recordFileVerb(const QStringList &arguments, QTextStream &out, QTextStream &err,
                   int (*verb)(const RecordLayout &, const QString &, QTextStream &, QTextStream &))
{
    // Exactly two words are accepted, a known kind and the file; anything else is NotUnderstood.
    const RecordLayout *layout = arguments.size() == 2 ? layoutFor(arguments[0]) : nullptr;
    return layout ? verb(*layout, arguments[1], out, err) : NotUnderstood;
}

int checkVerb(const QStringList &arguments, QIODevice &in, QTextStream &out, QTextStream &err)
{
    QTextStream values(&in);
    values.setEncoding(QStringConverter::Utf8);
    const int code = check(arguments, values, out, err);
    // The values are read to their end unless the output failed first.
    if (code != Failure && code != NotUnderstood && out.status() == QTextStream::Ok && !in.atEnd() &&
        arguments.size() == 1) {
        err << u"cannot read the values from standard input: "_s << in.errorString() << '\n';
        return Failure;
    }
    return code;
}

using namespace Qt::Literals::StringLiterals;

// Every verb of the tool: the usage and the dispatch are both made from it.
const Verb kVerbs[] = {
    {"dump"_L1,
     {"dump archive|worklog|deadlines FILE"_L1},
     [](const QStringList &arguments, QIODevice &, QTextStream &out, QTextStream &err) {
         return recordFileVerb(arguments, out, err, dump);
     }},
    {"verify"_L1,
     {"verify archive|worklog|deadlines FILE"_L1},
     [](const QStringList &arguments, QIODevice &, QTextStream &out, QTextStream &err) {
         return recordFileVerb(arguments, out, err, verify);
     }},
    {"append"_L1,
     {"append archive|worklog|deadlines FILE < DUMP"_L1},
     [](const QStringList &arguments, QIODevice &in, QTextStream &out, QTextStream &err) {
         const RecordLayout *layout = arguments.size() == 2 ? layoutFor(arguments[0]) : nullptr;
         // The int cast gives both branches of the lambda the same return type.
         return layout ? appendRecords(*layout, arguments[1], in, out, err) : int(NotUnderstood);
     }},
    {"check"_L1, {"check codfisc|partitaiva|iban < VALUES"_L1, "check archive FILE"_L1}, checkVerb},
    {"render"_L1,
     {"render sheet ARCHIVE N OUT.pdf"_L1, "render list ARCHIVE OUT.pdf"_L1,
      "render badge ARCHIVE N OUT.pdf [--top MM] [--left MM] [--landscape]"_L1,
      "render badges ARCHIVE OUT.pdf [--expiring DAYS | --records N,M,...]"_L1,
      "                           [--top MM] [--left MM]"_L1,
      "render calibration OUT.pdf [--top MM] [--left MM] [--landscape]"_L1},
     [](const QStringList &arguments, QIODevice &, QTextStream &out, QTextStream &err) {
         return render(arguments, out, err);
     }},
    {"backup"_L1,
     {"backup PROGRAMDIR OUT.zip"_L1},
     [](const QStringList &arguments, QIODevice &, QTextStream &out, QTextStream &err) {
         return backup(arguments, out, err);
     }},
    {"restore"_L1,
     {"restore IN.zip PROGRAMDIR [--force]"_L1},
     [](const QStringList &arguments, QIODevice &, QTextStream &out, QTextStream &err) {
         return restore(arguments, out, err);
     }},
    {"dati"_L1,
     {"dati"_L1},
     [](const QStringList &arguments, QIODevice &, QTextStream &out, QTextStream &err) {
         return arguments.isEmpty() ? dataFolder(out, err) : int(NotUnderstood);
     }},
    {"import"_L1,
     {"import ARCHIVE FILE [--update] [--add-present]"_L1},
     [](const QStringList &arguments, QIODevice &, QTextStream &out, QTextStream &err) {
         return importRecords(arguments, out, err);
     }},
    {"deadlines"_L1,
     {"deadlines DATADIR [--days N] [--type T] [--ics OUT.ics]"_L1},
     [](const QStringList &arguments, QIODevice &, QTextStream &out, QTextStream &err) {
         return deadlines(arguments, out, err);
     }},
    {"privacy"_L1,
     {"privacy export DATADIR N OUT.zip"_L1, "privacy erase DATADIR N [--yes]"_L1},
     [](const QStringList &arguments, QIODevice &, QTextStream &out, QTextStream &err) {
         return privacy(arguments, out, err);
     }},
};

// A linear search over kVerbs; an unknown name gives null, which usageOf reads as every verb.
const Verb *verbNamed(QStringView name)
{
    for (const Verb &verb : kVerbs)
        if (verb.name == name)
            return &verb;
    return nullptr;
}

bool isHelp(const QStringList &arguments)
{
    // Only a single help word counts, so a help word after a verb name is passed to that verb like
    // any other argument.
    return arguments.size() == 1 &&
           (arguments[0] == u"--help"_s || arguments[0] == u"-h"_s || arguments[0] == u"help"_s);
}

// The usage lines of the verb, or of every verb when there is none.
QString usageOf(const Verb *named)
{
    QString text;
    for (const Verb &each : kVerbs) {
        if (named && &each != named)
            continue;
        for (const QLatin1StringView line : each.usage) {
            // The first line starts with the prefix and every later one with seven blanks of the
            // same width. A continuation line that starts with a blank gets no program name, so
            // the badges form's second line stays under its first.
            text += text.isEmpty() ? u"usage: "_s : u"       "_s;
            if (!line.startsWith(u' '))
                text += u"vallora-tool "_s;
            text += line + u'\n';
        }
    }
    return text;
}

} // namespace

QString usage(QStringView verb)
{
    return usageOf(verbNamed(verb));
}

namespace {

int runVerb(const QStringList &arguments, QIODevice &in, QTextStream &out, QTextStream &err)
{
    if (isHelp(arguments)) {
        out << usage();
        return Ok;
    }
    // Every argument names a file, a kind or a number: none is empty.
    if (const qsizetype empty = arguments.indexOf(QString()); empty >= 0) {
        err << u"argument %1 is empty: no file, kind or number has an empty name"_s.arg(empty + 1) << '\n';
        return Failure;
    }
    const Verb *verb = arguments.isEmpty() ? nullptr : verbNamed(arguments[0]);
    // Handlers see only the words after the verb; no words at all, or an unknown verb, give
    // NotUnderstood.
    const int code = verb ? verb->run(arguments.mid(1), in, out, err) : int(NotUnderstood);
    if (code != NotUnderstood)
        return code;
    // A known verb gives its own forms, anything else every verb's.
    err << usageOf(verb);
    return Failure;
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
        // simplified() folds a message of several lines into the one line err expects.
        err << QString::fromLocal8Bit(e.what()).simplified() << '\n';
    } catch (...) {
        err << "unexpected failure\n";
    }
    return Failure;
}

int runOnStandardStreams(const QStringList &arguments, const ClosedStreams &closed)
{
    StandardStream input(0, QIODevice::ReadOnly, closed.input);
    StandardStream output(1, QIODevice::WriteOnly, closed.output);
    QTextStream out(&output);
    out.setEncoding(QStringConverter::Utf8);
    // Held until the end: a failed output replaces whatever the verb said.
    QString complaints;
    QTextStream err(&complaints);
    int code = Failure;
    // With descriptor 1 missing, the verb is not run at all and the exit code stays Failure.
    if (closed.output)
        err << outputFailure(EBADF) << '\n';
    else
        code = run(arguments, input, out, err);
    // Flushing before finish() puts every buffered byte on descriptor 1, so a failed write is
    // known before the descriptor is closed.
    out.flush();
    err.flush();
    // A failure seen while writing or on close throws away the verb's complaints and its code in
    // favour of the one output line.
    if (!closed.output && !output.finish()) {
        complaints = outputFailure(output.failure()) + u'\n';
        code = Failure;
    }
    // Standard error is written only now, after the outcome of standard output is settled.
    QTextStream standardError(stderr);
    standardError.setEncoding(QStringConverter::Utf8);
    standardError << complaints;
    return code;
}

} // namespace Tool
