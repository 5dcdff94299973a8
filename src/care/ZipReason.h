// What libzip reports about a zip file, in the user's words: the system's
// reason when the system refused, else what is wrong with the zip. For the
// backups and the workbooks alike, which are both zip files.
#pragma once

#include <QString>

typedef struct zip_error zip_error_t;

namespace ZipReason {

QString of(const zip_error_t *error);
// The same for an error code of zip_open.
QString ofCode(int code);

} // namespace ZipReason
