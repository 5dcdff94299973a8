// Conversion between Unicode and the 8-bit code page the data files are
// written in (Windows-1252, as on the Italian systems the files come from).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace Windows1252 {

// Every byte has exactly one character: 0x00–0x7F and 0xA0–0xFF are the
// Latin-1 codes, 0x80–0x9F are the code page's own (€, ‘, ’, “, ”, –, —, Š, …);
// the five unassigned positions (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1
// control of the same code, so any byte sequence converts back unchanged.
char16_t toUnicode(unsigned char byte);
QString toUnicode(const char *data, qsizetype size);
inline QString toUnicode(const QByteArray &bytes) { return toUnicode(bytes.constData(), bytes.size()); }

// The byte for a character, or -1 when the code page has none.
int toByte(char32_t codePoint);

// The byte written for a character: its own byte, otherwise a best fit (a
// letter with another accent becomes its base letter, typographic dashes,
// quotes and blanks their plain forms), otherwise '?'.
char bestFit(char32_t codePoint);

// Converts text, one byte per character (a surrogate pair is one character),
// stopping once maxBytes bytes are produced when maxBytes >= 0.
QByteArray fromUnicode(QStringView text, qsizetype maxBytes = -1);

} // namespace Windows1252
