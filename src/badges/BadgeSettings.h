// What the badges keep between runs, in files of the program directory:
// the company data of Vallora.ini, the company logo Anagrafica/Logo.bmp and
// the print settings of Tesserini.ini. Reading never fails visibly: a
// missing or damaged file gives the defaults.
#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <optional>

namespace CompanyData {

// In the order of the keys of section Azienda: Denominazione, Indirizzo,
// Recapiti, Note.
using Texts = std::array<QString, 4>;

// The four values as stored, empty when missing.
Texts read();
// The same from a company data file elsewhere.
Texts read(const QString &path);
// Writes the four texts, each trimmed, in their order, as one change of the
// file: all four or, on failure, none; false with the reason in error.
bool write(const Texts &texts, QString *error = nullptr);

} // namespace CompanyData

namespace CompanyLogo {

// The size every stored logo has.
inline constexpr QSize kSize(119, 118);

// The stored logo; null when the folder cannot be made or the file is
// missing or not a picture.
QImage load();
// Stores the picture stretched to 119 × 118 as Logo.bmp and gives back the
// stored file as read again; null when any step fails.
QImage save(const QImage &logo);

} // namespace CompanyLogo

namespace PrintSettings {

enum class Orientation
{
    Portrait,
    Landscape
};

struct Stored
{
    QString top;  // Superiore, as it stands
    QString left; // Sinistro, as it stands
    // Only an exact "Verticale" or "Orizzontale", trimmed; otherwise none.
    std::optional<Orientation> orientation;
};
Stored read();

// Superiore (or Sinistro) trimmed, then Orientamento, as one change of the
// file; false with the reason in error when the file cannot be written.
bool writeTop(const QString &top, Orientation orientation, QString *error = nullptr);
bool writeLeft(const QString &left, Orientation orientation, QString *error = nullptr);

// A margin field as printing reads it: a decimal number in millimetres with
// "," for decimals; none for anything else.
std::optional<double> printedMargin(QStringView text);
// The +/- buttons: the field's whole number moved by step; none when the
// field does not hold a whole number (or the result leaves the range).
std::optional<QString> steppedMargin(QStringView text, int step);

} // namespace PrintSettings
