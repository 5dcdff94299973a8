// What went wrong, in the one shape every outcome of an action on the
// installation's data gives it: the sentence the user is told, what failed
// and why for the maintainers, and whether another program sharing the
// installation kept the files. An outcome's failure is empty (false) when
// its action did not fail.
#pragma once

#include <QString>

class DataLock;
class RecordFile;

struct Failure
{
    QString text;      // for the user: the sentence a window or the tool shows
    QString detail;    // for the maintainers: the file, what failed and why; may be empty
    bool busy = false; // another program kept the files beyond the wait

    // Whether something went wrong: every failure has words for the user.
    explicit operator bool() const { return !text.isEmpty(); }

    // A failed opening, reading, writing or closing of a record file: the
    // in-use text when another program kept it, else the access text with
    // the system's words (cause) after it when given; the file's own account
    // for the maintainers.
    static Failure onFile(const RecordFile &file, const QString &cause = {});
    // The lock on the data file at path not had: the in-use text when
    // another program kept it, else refused(the file and the system's
    // reason), a text of the action's own.
    static Failure onLock(const DataLock &lock, const QString &path,
                          QString (*refused)(const QString &reason));
};
