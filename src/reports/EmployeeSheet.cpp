/*
 * kCells drives both the layout and the naming: sheetTemplate builds four objects per cell from
 * it, then moves four objects off the common rule. fill finds each value object as "txt" plus the
 * layout's field name, so every value object name must match a layout field for its value to
 * appear.
 */
#include "reports/EmployeeSheet.h"

#include "archive/TextRules.h"
#include "platform/Palette.h"

using namespace Qt::StringLiterals;
using namespace Report;

namespace EmployeeSheet {

namespace {

// Columns are top, left, width in mm. Rows lie 14 mm apart, from 153 to 265, and the right edges
// stop at 189 (142 + 47), the title bar's width. Each valueName needs its three-letter "txt"
// prefix, since suffixOf drops three characters.
constexpr Cell kCells[] = {
    {153, 1, 58, u"LUOGO DI NASCITA", u"txtLuogoNasc", EmployeeField::LuogoNasc},
    {153, 61, 32, u"DATA DI NASCITA", u"txtDataNasc", EmployeeField::DataNasc},
    {153, 95, 16, u"SESSO", u"txtSesso", EmployeeField::Sesso},
    {153, 113, 76, u"INDIRIZZO", u"txtIndirizzo", EmployeeField::Indirizzo},
    {167, 1, 58, u"CITTA'", u"txtCitta", EmployeeField::Citta},
    {167, 61, 32, u"CAP", u"txtCap", EmployeeField::Cap},
    {167, 95, 45, u"NAZIONE", u"txtNazione", EmployeeField::Nazione},
    {167, 142, 47, u"CODICE FISCALE", u"txtCodFisc", EmployeeField::CodFisc},
    {181, 1, 92, u"TITOLO DI STUDIO", u"txtStudio", EmployeeField::Studio},
    {181, 95, 94, u"LINGUE CONOSCIUTE", u"txtlingue", EmployeeField::Lingue},
    {195, 1, 92, u"REPARTO", u"txtReparto", EmployeeField::Reparto},
    {195, 95, 45, u"STATO CIVILE", u"txtCivile", EmployeeField::Civile},
    {195, 142, 47, u"CITTADINANZA", u"txtCittadinanza", EmployeeField::Cittadinanza},
    {209, 1, 92, u"QUALIFICA", u"txtQualifica", EmployeeField::Qualifica},
    {209, 95, 45, u"DATA RILASCIO", u"txtDataRil", EmployeeField::DataRil},
    {209, 142, 47, u"DATA SCADENZA", u"txtDataSca", EmployeeField::DataSca},
    {223, 1, 49, u"E-MAIL", u"txtEmail", EmployeeField::Email},
    {223, 52, 41, u"TEL. CASA", u"txtTel", EmployeeField::Tel},
    {223, 95, 45, u"TEL. CELLULARE", u"txtCel", EmployeeField::Cel},
    {223, 142, 47, u"DATA ASSUNZIONE", u"txtDataAss", EmployeeField::DataAss},
    {237, 1, 59, u"IBAN", u"txtIban", EmployeeField::Iban},
    {237, 62, 31, u"PARTITA IVA", u"txtPartitaIva", EmployeeField::PartitaIva},
    {237, 95, 94, u"RETRIBUZIONE", u"txtRetribuzione", EmployeeField::Retribuzione},
    {251, 1, 188, u"MANSIONI", u"txtMansioni", EmployeeField::Mansioni},
    {265, 1, 188, u"NOTE", u"txtNote", EmployeeField::Note},
};

TextStyle arial(double pt, bool bold, const QColor &colour)
{
    TextStyle s;
    s.fontName = u"Arial"_s;
    // Point sizes go through points() into a pixel height; every text is centred vertically in its
    // box.
    s.pixelHeight = points(pt);
    s.bold = bold;
    s.colour = colour;
    s.vAlign = VAlign::Centre;
    return s;
}

// The header bar, header label and value box of a cell take their names
// from its value object: txtCap gives shpTitCap, titCap and shpCap.
QString suffixOf(const Cell &cell)
{
    return QString::fromUtf16(cell.valueName).mid(3);
}

} // namespace

std::span<const Cell> cells()
{
    return kCells;
}

Template sheetTemplate()
{
    Template t;
    t.name = u"Scheda dipendente"_s;
    t.preview.buttons =
        PreviewButton::Print | PreviewButton::Zoom | PreviewButton::FullScreen | PreviewButton::Close;
    t.preview.allowEditing = false;
    t.page = a4Page(Orientation::Portrait, 10);

    auto &objects = t.page.objects;
    // The photo box spans the full 188 mm width, from 11 mm down, just under the 8 mm title bar
    // that starts at 1 mm.
    objects.push_back(pictureObject(u"imgLogo"_s, mmRect(1, 11, 188, 140)));
    objects.push_back(
        shapeObject(u"shpTitolo"_s, mmRect(1, 1, 188, 8), Palette::RoyalBlue, Palette::RoyalBlue));
    TextStyle title = arial(12, false, Palette::White);
    title.hAlign = HAlign::Centre;
    objects.push_back(textObject(u"txtDipendente"_s, mmRect(2, 2.2, 186, 6), title, u"Nome"_s));

    const TextStyle header = arial(8, true, Palette::White);
    const TextStyle value = arial(8, false, Palette::Black);
    // Per cell: header bar 4.8 mm tall at top, label inset 1 mm each side, value box from top + 5
    // to top + 11, value text from top + 6.4 to top + 10.4. For LUOGO DI NASCITA that gives a bar
    // at 153–157.8, a box at 158–164 and text at 159.4–163.4, with the next row at 167.
    for (const Cell &c : kCells) {
        const QString suffix = suffixOf(c);
        const QString valueName = QString::fromUtf16(c.valueName);
        objects.push_back(shapeObject(u"shpTit"_s + suffix, mmRect(c.left, c.top, c.width, 4.8),
                                      Palette::RoyalBlue, Palette::RoyalBlue));
        objects.push_back(textObject(u"tit"_s + suffix, mmRect(c.left + 1, c.top + 1, c.width - 2, 3.6),
                                     header, QString::fromUtf16(c.label)));
        objects.push_back(shapeObject(u"shp"_s + suffix, mmRect(c.left, c.top + 5, c.width, 6), QColor()));
        TextStyle style = value;
        // Only SESSO, in its 16 mm cell, is centred horizontally; all other values keep the
        // default alignment.
        if (c.field == EmployeeField::Sesso)
            style.hAlign = HAlign::Centre;
        objects.push_back(textObject(valueName, mmRect(c.left + 1, c.top + 6.4, c.width - 2, 4), style));
    }

    // The four objects that stand apart from the cell rule.
    t.findObject(u"titReparto")->box.setWidth(mm(89.80));
    Object *reparto = t.findObject(u"txtReparto");
    // Compared with the rule (201.4 top, 90 mm wide), txtReparto sits 0.4 mm higher and 0.1 mm
    // narrower.
    reparto->box = mmRect(2, 201, 89.90, 4);
    Object *noteLabel = t.findObject(u"titNote");
    // titNote goes from 266 to 265.60 mm and narrows from 186 to 185.80 mm.
    noteLabel->box = mmRect(2, 265.60, 185.80, 3.6);
    // moveTop keeps the 4 mm height, lifting txtNote from 271.4 to 271 mm.
    t.findObject(u"txtNote")->box.moveTop(mm(271));
    return t;
}

void fill(Template &sheet, const EmployeeRecord &fields, const QImage &photo)
{
    // Orientation is set back to portrait before anything is filled.
    sheet.page.setOrientation(Orientation::Portrait);
    // The photo is set only when the sheet still has imgLogo.
    if (Object *o = sheet.findObject(u"imgLogo"))
        o->setPicture(photo);
    // txtDipendente first, then every printed field in record order
    // (txtLingue finds the value object txtlingue).
    for (int f = int(EmployeeField::Dipendente); f <= int(EmployeeField::Note); ++f) {
        const QString name = u"txt"_s + QLatin1StringView(EmployeeRecord::layout().field(f).name);
        if (Object *o = sheet.findObject(name))
            o->setText(TextRules::trimmed(fields.values[std::size_t(f)]));
    }
}

} // namespace EmployeeSheet
