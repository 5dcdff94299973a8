#include "deadlines/DeadlineChanges.h"

#include "archive/ArchiveTexts.h"
#include "archive/ChangeRegister.h"
#include "archive/DataLock.h"
#include "archive/MoveNote.h"
#include "archive/RecordDate.h"
#include "archive/SystemError.h"
#include "archive/TextRules.h"
#include "archive/WorkFolder.h"
#include "deadlines/DeadlineTexts.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace DeadlineChanges {

namespace {

Outcome refused(const QString &text, const QString &detail)
{
    Outcome outcome;
    outcome.failure = {text, detail};
    return outcome;
}

Outcome failed(const RecordFile &file)
{
    Outcome outcome;
    outcome.failure = Failure::onFile(file, file.systemError());
    return outcome;
}

// A change written, told to the register of changes: its kind, the
// employee it was about and the names of the fields it changed (those of
// from and to, for a renewal the old record's and the new one's).
Outcome noted(Outcome outcome, const QString &path, const QString &kind, const DeadlineRecord &before,
              std::initializer_list<const DeadlineRecord *> after)
{
    if (outcome.failure)
        return outcome;
    // In the layout's order, each once.
    QStringList fields;
    const RecordLayout &layout = DeadlineRecord::layout();
    for (int i = 0; i < layout.fieldCount(); ++i)
        for (const DeadlineRecord *record : after)
            if (record->values[size_t(i)] != before.values[size_t(i)]) {
                fields.append(QString::fromLatin1(layout.field(i).name));
                break;
            }
    // A change that changed nothing is none.
    if (fields.isEmpty())
        return outcome;
    QString employee = TextRules::trimmed(before[DeadlineField::Dipendente]);
    for (const DeadlineRecord *record : after)
        if (employee.isEmpty())
            employee = TextRules::trimmed((*record)[DeadlineField::Dipendente]);
    outcome.registerFailure =
        ChangeRegister::append(DataLock::folderOf(path), {kind, employee.toLongLong(), fields});
    return outcome;
}

// What the record's fields must hold before it is written: empty when they
// do, else why not.
Failure check(const DeadlineRecord &record)
{
    const QString employee = TextRules::trimmed(record[DeadlineField::Dipendente]);
    bool ok = false;
    if (employee.toLongLong(&ok) <= 0 || !ok)
        return {DeadlineTexts::noEmployee(), u"employee number: "_s + employee};
    if (TextRules::isBlank(record[DeadlineField::Tipo]))
        return {DeadlineTexts::blankType(), u"no type"_s};
    const QString expiry = TextRules::trimmed(record[DeadlineField::DataScadenza]);
    if (!RecordDate::read(expiry))
        return {DeadlineTexts::unreadableExpiry(expiry), u"expiry date: "_s + expiry};
    const QString done = TextRules::trimmed(record[DeadlineField::DataEsecuzione]);
    if (!done.isEmpty() && !RecordDate::read(done))
        return {DeadlineTexts::unreadableExpiry(done), u"execution date: "_s + done};
    return {};
}

// The file open for a change and its record number read: empty outcome
// when both went well.
Outcome openAt(DeadlineFile &file, qint64 number, DeadlineRecord &record)
{
    if (!file.open())
        return failed(file);
    if (number < 1 || number > file.count())
        return refused(DeadlineTexts::noRecord(number), file.path() + u": no record %1"_s.arg(number));
    if (!file.read(number, record))
        return failed(file);
    return {};
}

// Record number written over with record, the file closed: one write of
// one record, which the next program finds whole or not at all.
Outcome overwrite(DeadlineFile &file, qint64 number, const DeadlineRecord &record)
{
    if (!file.overwrite(number, record) || !file.close())
        return failed(file);
    Outcome outcome;
    outcome.number = number;
    return outcome;
}

// A record written over and another appended as one change: a note of the
// change (MoveNote) names the file's length and where the old bytes of the
// record are kept, on the disk before the first byte is written; should the
// program end before the note goes, the next one to take the lock puts the
// old bytes back and cuts the file to its length.
Outcome overwriteAndAppend(DeadlineFile &file, qint64 number, const DeadlineRecord &marked,
                           const DeadlineRecord &added)
{
    MoveNote::Rewriting rewriting(file.path(), file.count() * DeadlineRecord::Size,
                                  WorkFolder::changePrefix(), u"scadenze"_s);
    QString error;
    QString detail;
    if (!rewriting.begin(&error, &detail))
        return refused(error, detail);
    const auto takeBack = [&](const Failure &failure) {
        file.cancelAppend();
        file.close();
        rewriting.takeBack();
        Outcome outcome;
        outcome.failure = failure;
        return outcome;
    };
    MoveNote::OldBytes &kept = rewriting.oldBytes();
    const QByteArray old = file.readRaw(number);
    if (old.isEmpty())
        return takeBack(Failure::onFile(file, file.systemError()));
    if (!kept.open() || !kept.keep((number - 1) * DeadlineRecord::Size, old) || !kept.sync()) {
        const QString reason = SystemError::reason(kept.error());
        return takeBack({ArchiveTexts::accessError(reason),
                         rewriting.change().rewrites.first().oldBytes + u": "_s + reason});
    }
    if (!file.beginAppend())
        return takeBack(Failure::onFile(file, file.systemError()));
    if (!file.appendMore(DeadlineRecord::layout().encode(added.values)) || !file.overwrite(number, marked))
        return takeBack(Failure::onFile(file, file.systemError()));
    // The append made lasting with the record written over, then the
    // change: until its note goes, the next program takes both back.
    Outcome outcome;
    outcome.number = file.finishAppend();
    outcome.keptTail = file.keptTail();
    if (outcome.number == 0 || !file.close())
        return takeBack(Failure::onFile(file, file.systemError()));
    rewriting.finish();
    return outcome;
}

} // namespace

QString dateText(QDate date)
{
    return date.toString(u"dd/MM/yyyy"_s);
}

Outcome add(const QString &path, const DeadlineRecord &record)
{
    if (const Failure problem = check(record))
        return refused(problem.text, path + u": "_s + problem.detail);
    DeadlineRecord stored = record;
    stored[DeadlineField::Stato].clear();
    DeadlineFile file(path);
    if (!file.open())
        return failed(file);
    Outcome outcome;
    outcome.number = file.append(stored);
    if (outcome.number == 0 || !file.close())
        return failed(file);
    outcome.keptTail = file.keptTail();
    return noted(outcome, path, DeadlineTexts::addedKind(), DeadlineRecord(), {&stored});
}

Outcome change(const QString &path, qint64 number, const DeadlineRecord &record)
{
    if (const Failure problem = check(record))
        return refused(problem.text, path + u": "_s + problem.detail);
    DeadlineFile file(path);
    DeadlineRecord stored;
    if (Outcome opened = openAt(file, number, stored); opened.failure)
        return opened;
    if (stored[DeadlineField::Stato] == DeadlineRecord::removed())
        return refused(DeadlineTexts::notInForce(), path + u": record %1 removed"_s.arg(number));
    DeadlineRecord changed = record;
    changed[DeadlineField::Stato] = stored[DeadlineField::Stato];
    return noted(overwrite(file, number, changed), path, DeadlineTexts::changedKind(), stored, {&changed});
}

Outcome remove(const QString &path, qint64 number)
{
    DeadlineFile file(path);
    DeadlineRecord stored;
    if (Outcome opened = openAt(file, number, stored); opened.failure)
        return opened;
    DeadlineRecord removed;
    removed[DeadlineField::Stato] = DeadlineRecord::removed();
    return noted(overwrite(file, number, removed), path, DeadlineTexts::removedKind(), stored, {&removed});
}

Outcome renew(const QString &path, qint64 number, QDate today, const DeadlineTypeTable &types,
              std::optional<QDate> expiry)
{
    DeadlineFile file(path);
    DeadlineRecord stored;
    if (Outcome opened = openAt(file, number, stored); opened.failure)
        return opened;
    if (!TextRules::isBlank(stored[DeadlineField::Stato]))
        return refused(DeadlineTexts::notInForce(), path + u": record %1 not in force"_s.arg(number));
    const DeadlineType *type = types.find(stored[DeadlineField::Tipo]);
    if (!expiry && type && type->months)
        expiry = DeadlineTypes::expiryAfter(today, *type->months);
    if (!expiry || !expiry->isValid())
        return refused(DeadlineTexts::noValidity(stored[DeadlineField::Tipo]),
                       path + u": record %1, no months and no date"_s.arg(number));
    DeadlineRecord added = stored;
    added[DeadlineField::DataEsecuzione] = dateText(today);
    added[DeadlineField::DataScadenza] = dateText(*expiry);
    if (const Failure problem = check(added))
        return refused(problem.text, path + u": "_s + problem.detail);
    DeadlineRecord marked = stored;
    marked[DeadlineField::Stato] = DeadlineRecord::renewed();
    return noted(overwriteAndAppend(file, number, marked, added), path, DeadlineTexts::renewedKind(), stored,
                 {&marked, &added});
}

} // namespace DeadlineChanges
