// The attached files of the records: one flat folder, Documenti_Allegati in
// the program directory, shared by every employee, and in each record the
// bare names of up to three files in it. A name read from a record may come
// from a damaged file or another program, so only a bare name ever reaches
// the folder; a chosen file is attached under a name the record can hold
// exactly, so that the stored name always opens the file copied.
#pragma once

#include <QString>
#include <QStringView>

namespace Attachments {

// Bytes a record keeps of an attached file's name.
int nameWidth();

// Whether a name, trimmed, names a file directly inside the folder: not
// blank, not "." or "..", and without a folder or drive part ("/", "\",
// ":").
bool isBareName(QStringView name);

// The path of the attached file of that name (trimmed) inside the folder,
// or an empty text when the name is not a bare name.
QString filePath(QStringView name);

// The name under which a chosen file is attached: its name trimmed, with
// every character that the record's code page or a file name on any
// desktop cannot hold (control characters, \ / : * ? " < > |) made "_",
// and cut to the record's width keeping its extension. Empty when nothing
// is left.
QString storableName(QStringView chosen);

// Copies source over target through a temporary file beside target, which
// takes target's place only once the whole copy is written: a copy that
// fails part-way leaves an earlier target as it was and nothing beside it.
// False on failure, with error set to the file that failed and the
// system's reason.
bool copyFile(const QString &source, const QString &target, QString *error = nullptr);

} // namespace Attachments
