/*
 * StoredFit checks a value character by character against Windows-1252 and a field width.
 * PiecewiseAppend encodes records into one buffer and hands it to the file's append whenever it
 * reaches kPiece bytes. Calls go begin, then add as often as needed, then finish or cancel.
 */
#include "archive/RecordAppend.h"

#include "archive/TextRules.h"
#include "archive/Windows1252.h"

#include <utility>

StoredFit StoredFit::of(QStringView value, int width)
{
    StoredFit fit;
    const QStringView kept = TextRules::trimmedView(value);
    for (qsizetype i = 0; i < kept.size(); ++i) {
        char32_t c = kept[i].unicode();
        // A surrogate pair counts as one character, and NoByte reports its whole code point.
        if (QChar::isHighSurrogate(c) && i + 1 < kept.size() && kept[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), kept[++i].unicode());
        // Characters below 0x80 always fit. The first one without a byte ends the check with
        // length 0.
        if (c >= 0x80 && Windows1252::toByte(c) < 0)
            return {NoByte, c, 0};
        ++fit.length;
    }
    if (fit.length > width)
        fit.kind = TooLong;
    return fit;
}

PiecewiseAppend::PiecewiseAppend(RecordFile &file) : m_file(file) {}

bool PiecewiseAppend::begin()
{
    m_piece.clear();
    // A piece grows past kPiece by at most one record before it is written.
    m_piece.reserve(kPiece + m_file.layout().recordSize());
    return m_file.beginAppend();
}

bool PiecewiseAppend::add(std::span<const QString> values)
{
    const qsizetype at = m_piece.size();
    m_piece.resize(at + m_file.layout().recordSize());
    m_file.layout().encode(values, m_piece.data() + at);
    // For example, with 1000-byte records the piece is written at the 4195th record, when 4195000
    // bytes reach 4194304.
    if (m_piece.size() < kPiece)
        return true;
    const bool written = m_file.appendMore(m_piece);
    m_piece.resize(0);
    return written;
}

qint64 PiecewiseAppend::finish()
{
    // std::exchange hands the buffer over and leaves m_piece empty.
    if (!m_piece.isEmpty() && !m_file.appendMore(std::exchange(m_piece, QByteArray())))
        return 0;
    return m_file.finishAppend();
}

void PiecewiseAppend::cancel()
{
    m_piece.clear();
    m_file.cancelAppend();
}
