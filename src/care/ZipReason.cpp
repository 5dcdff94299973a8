/*
 * Turns a libzip error into a reason the user can read. A system error, when one is set, takes
 * precedence. Otherwise the zip error code picks a CareTexts text, and several codes share the
 * same text.
 */
#include "care/ZipReason.h"

#include "archive/ArchiveTexts.h"
#include "care/CareTexts.h"

#include <zip.h>

namespace ZipReason {

QString of(const zip_error_t *error)
{
    // The system reason is used only for a system-type error with a nonzero code; anything else
    // falls through to the zip code.
    if (zip_error_system_type(error) == ZIP_ET_SYS && zip_error_code_system(error) != 0)
        return ArchiveTexts::systemReason(zip_error_code_system(error));
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_NOZIP:
        return CareTexts::zipNotZip();
    case ZIP_ER_INCONS:
        return CareTexts::zipInconsistent();
    case ZIP_ER_CRC:
        return CareTexts::zipCrc();
    // An early end, a failed seek and a failed read are all reported as a truncated file.
    case ZIP_ER_EOF:
    case ZIP_ER_SEEK:
    case ZIP_ER_READ:
        return CareTexts::zipTruncated();
    case ZIP_ER_COMPRESSED_DATA:
    case ZIP_ER_ZLIB:
        return CareTexts::zipCompressedData();
    case ZIP_ER_EXISTS:
        return CareTexts::zipSameNameTwice();
    default:
        // Codes with no text of their own are reported by number.
        return CareTexts::zipOther(zip_error_code_zip(error));
    }
}

QString ofCode(int code)
{
    // A bare code is wrapped in a zip_error_t so it goes through the same mapping as of();
    // zip_error_fini releases it before the reason is returned.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    QString reason = of(&error);
    zip_error_fini(&error);
    return reason;
}

} // namespace ZipReason
