// Records appended from text (vallora-tool append, the import of a
// spreadsheet): whether a value is stored as it stands, and many records
// written as one append of bounded memory.
#pragma once

#include "archive/RecordFile.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <span>

// Whether a value is stored as it stands: trimmed as the archive trims it,
// each of its characters has a Windows-1252 byte (none becomes a best fit or
// "?") and they fit the field's width.
struct StoredFit
{
    enum Kind
    {
        Fits,
        NoByte,  // character has no byte in the code page
        TooLong, // length characters for the width
    };
    Kind kind = Fits;
    char32_t character = 0;
    qsizetype length = 0;

    static StoredFit of(QStringView value, int width);
};

// Records added one at a time to one append of an open file (beginAppend …
// finishAppend), encoded into pieces of bounded size and written piece by
// piece, so that any number of them takes little memory and the whole is
// still all or none.
class PiecewiseAppend
{
public:
    explicit PiecewiseAppend(RecordFile &file);
    // RecordFile::beginAppend(): false when nothing could be begun.
    bool begin();
    // The next record, one value per field. False when a piece could not
    // be written: the file is taken back and the append is over.
    bool add(std::span<const QString> values);
    // Writes what is left and makes the append lasting: the first new
    // record's number, or 0 when the file was taken back.
    qint64 finish();
    // Takes the file back to the bytes it had before begin().
    void cancel();

    // Bytes encoded before a piece is written.
    static constexpr qsizetype kPiece = qsizetype(4) << 20;

private:
    RecordFile &m_file;
    QByteArray m_piece;
};
