/*
 * Reads and writes the badges' stored settings: the four company texts, the logo stored at a fixed
 * size, and the badge print margins with their orientation. Every write goes through writeValues,
 * which hands all its entries to a single IniFile::setValues call and returns the file's
 * errorString on failure. A margin write always stores the orientation together with that one
 * margin. Values read back as stored, so parsing and stepping of margins happen in printedMargin
 * and steppedMargin.
 */
#include "badges/BadgeSettings.h"

#include "archive/IniFile.h"
#include "archive/PictureFile.h"
#include "archive/ProgramDir.h"
#include "archive/TextRules.h"
#include "platform/Formats.h"

#include <QPainter>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString kCompanySection = u"Azienda"_s;
const std::array<QString, 4> kCompanyKeys = {u"Denominazione"_s, u"Indirizzo"_s, u"Recapiti"_s, u"Note"_s};
const QString kMarginsSection = u"Margini Stampa"_s;
const QString kPrintSection = u"Stampa Tesserino"_s;
const QString kOrientationKey = u"Orientamento"_s;
const QString kPortrait = u"Verticale"_s;
const QString kLandscape = u"Orizzontale"_s;

// The entries written as one: all of them, or on failure none.
bool writeValues(const QString &path, const QList<IniFile::Entry> &entries, QString *error)
{
    IniFile file(path);
    if (file.setValues(entries))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool writeMargin(const QString &key, const QString &value, PrintSettings::Orientation orientation,
                 QString *error)
{
    // Anything other than Portrait is written as Orizzontale; read maps back only these two exact
    // texts.
    const QString stored = orientation == PrintSettings::Orientation::Portrait ? kPortrait : kLandscape;
    return writeValues(
        DataFiles::badgeSettings(),
        {{kMarginsSection, key, TextRules::trimmed(value)}, {kPrintSection, kOrientationKey, stored}}, error);
}

} // namespace

namespace CompanyData {

Texts read()
{
    return read(DataFiles::companyData());
}

Texts read(const QString &path)
{
    // The four of one save, read at once.
    const QByteArray content = IniFile(path).content();
    Texts texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = IniFile::valueIn(content, kCompanySection, kCompanyKeys[i]);
    return texts;
}

bool write(const Texts &texts, QString *error)
{
    QList<IniFile::Entry> entries;
    for (size_t i = 0; i < texts.size(); ++i)
        entries.append({kCompanySection, kCompanyKeys[i], TextRules::trimmed(texts[i])});
    return writeValues(DataFiles::companyData(), entries, error);
}

} // namespace CompanyData

namespace CompanyLogo {

QImage load()
{
    // Without the photo folder, load gives a null image even if the logo file exists.
    if (!ProgramDir::ensureDirectory(DataFiles::photoDirectory()))
        return {};
    return PictureFile::read(DataFiles::logo());
}

QImage save(const QImage &logo)
{
    if (logo.isNull() || !ProgramDir::ensureDirectory(DataFiles::photoDirectory()))
        return {};
    // Stretched over the whole area, whatever its proportions.
    QImage stretched(kSize, QImage::Format_ARGB32_Premultiplied);
    stretched.fill(Qt::transparent);
    {
        QPainter painter(&stretched);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), kSize), logo);
    }
    if (!PictureFile::write(DataFiles::logo(), stretched, "bmp"))
        return {};
    // Returns what the file now holds, not the drawn image, so the caller sees the stored result.
    return PictureFile::read(DataFiles::logo());
}

} // namespace CompanyLogo

namespace PrintSettings {

Stored read()
{
    const IniFile file(DataFiles::badgeSettings());
    Stored stored;
    // Margins are kept as raw text, untrimmed; an unparsable value is only rejected when printing.
    stored.top = file.value(kMarginsSection, u"Superiore"_s);
    stored.left = file.value(kMarginsSection, u"Sinistro"_s);
    const QString orientation = TextRules::trimmed(file.value(kPrintSection, kOrientationKey));
    // Neither text leaves orientation empty, so the caller keeps its own default.
    if (orientation == kPortrait)
        stored.orientation = Orientation::Portrait;
    else if (orientation == kLandscape)
        stored.orientation = Orientation::Landscape;
    return stored;
}

bool writeTop(const QString &top, Orientation orientation, QString *error)
{
    return writeMargin(u"Superiore"_s, top, orientation, error);
}

bool writeLeft(const QString &left, Orientation orientation, QString *error)
{
    return writeMargin(u"Sinistro"_s, left, orientation, error);
}

std::optional<double> printedMargin(QStringView text)
{
    return Formats::parseDecimal(text);
}

std::optional<QString> steppedMargin(QStringView text, int step)
{
    const QStringView digits = TextRules::trimmedView(text);
    bool ok = false;
    const int value = digits.toInt(&ok);
    // Overflow is refused before adding: INT_MAX - 1 stepped by 2 gives none, while " 12 " stepped
    // by -1 gives "11".
    if (!ok || (step > 0 && value > std::numeric_limits<int>::max() - step) ||
        (step < 0 && value < std::numeric_limits<int>::min() - step))
        return std::nullopt;
    return QString::number(value + step);
}

} // namespace PrintSettings
