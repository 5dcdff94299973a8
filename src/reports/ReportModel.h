// Report templates: a page with its paper, margins and orientation, the
// bands of the summary lists and the text, picture and shape objects of every
// printout. Positions and sizes are in report units of 1/96 inch; paper sizes
// and margins in millimetres. Templates are plain data, built in code by the
// windows' printouts (EmployeeSheet, SummaryList) and filled before printing.
#pragma once

#include "platform/Palette.h"

#include <QColor>
#include <QFlags>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace Report {

// 3.77953 units per millimetre: 1 mm is 3.77953 units, 8 mm 30.23624.
inline constexpr double kUnitsPerMm = 3.77953;
constexpr double mm(double millimetres)
{
    return millimetres * kUnitsPerMm;
}
constexpr double toMm(double units)
{
    return units / kUnitsPerMm;
}
QRectF mmRect(double left, double top, double width, double height);
// Font heights are pixels at 96 pixels per inch: 8 pt is 10.67 px.
constexpr double points(double pt)
{
    return pt * 96.0 / 72.0;
}

// Printer paper numbering: A4, or a size given by width and height.
inline constexpr int kPaperA4 = 9;
inline constexpr int kPaperCustom = 256;

enum class Orientation
{
    Portrait,
    Landscape
};
enum class HAlign
{
    Left,
    Centre
};
enum class VAlign
{
    Top,
    Centre
};

// Text is drawn inside its box inset by 2 units left and right and 1 unit at
// top and bottom, with 2 units between lines; a line takes the font's pixel
// height plus that spacing. Nothing wraps: a long line is cut at the box.
inline constexpr double kTextInsetX = 2.0;
inline constexpr double kTextInsetY = 1.0;
inline constexpr double kLineSpacing = 2.0;

struct TextStyle
{
    QString fontName = QStringLiteral("Arial"); // mapped to an installed face when drawn
    double pixelHeight = 10.67;                 // at 96 pixels per inch: 10.67 is 8 pt
    bool bold = false;
    QColor colour = Palette::Black;
    QColor background; // invalid: transparent
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;

    double linePitch() const { return pixelHeight + kLineSpacing; }
};

struct Object
{
    enum class Kind
    {
        Text,
        Picture,
        Shape
    };

    Kind kind = Kind::Shape;
    QString name;
    QRectF box; // left, top, width, height in units

    // Shape: a rectangle with a 1-unit outline; with no width or no height,
    // a line of that width.
    QColor fill; // invalid: transparent
    QColor outline = Palette::Black;

    // Text
    QStringList lines;
    TextStyle style;
    bool expressions = false; // "[DATE]" and the like are evaluated when on

    // Picture: scaled to fit the box keeping its proportions, centred.
    QImage picture;

    // The text replaces every line; line breaks (LF, CR LF or CR) split it.
    void setText(const QString &text);
    void clearLines() { lines.clear(); }
    void addLine(const QString &line) { lines.append(line); }
    qsizetype lineCount() const { return lines.size(); }
    // The top stays where it is.
    void setHeight(double units) { box.setHeight(units); }
    // A copy: later changes of the caller's image do not reach the report.
    void setPicture(const QImage &image) { picture = image; }
};

Object textObject(const QString &name, const QRectF &box, const TextStyle &style, const QString &text = {},
                  bool expressions = false);
Object shapeObject(const QString &name, const QRectF &box, const QColor &fill,
                   const QColor &outline = Palette::Black);
Object pictureObject(const QString &name, const QRectF &box);

// A horizontal strip as wide as the printable area; its objects are placed
// relative to its top-left corner. Bands are stacked title, data, footer
// whatever their order in the page.
struct Band
{
    enum class Kind
    {
        ReportTitle,
        MasterData,
        Footer
    };

    Kind kind = Kind::MasterData;
    QString name;
    double height = 0; // units
    int rowCount = 1;  // data band: printed this many times
    bool allowSplit = false;
    std::vector<Object> objects;

    void setHeight(double units) { height = units; }
};

struct Page
{
    double paperWidth = 210; // mm, as the paper is turned
    double paperHeight = 297;
    int sizeCode = kPaperA4;
    Orientation orientation = Orientation::Portrait;
    double leftMargin = 0; // mm
    double rightMargin = 0;
    double topMargin = 0;
    double bottomMargin = 0;
    std::vector<Band> bands;
    std::vector<Object> objects; // directly on the page, drawn in this order

    // Turns the paper and its margins with it; the objects stay where they are.
    void setOrientation(Orientation o);
    void setTopMargin(double millimetres) { topMargin = millimetres; }
    void setLeftMargin(double millimetres) { leftMargin = millimetres; }

    // The area inside the margins, in units.
    double printableWidth() const { return mm(paperWidth - leftMargin - rightMargin); }
    double printableHeight() const { return mm(paperHeight - topMargin - bottomMargin); }
};

// An A4 sheet, 210 × 297 mm turned as asked, with the same margin on all
// four sides.
Page a4Page(Orientation orientation, double margins);

enum class PreviewButton
{
    Print = 0x1,
    Zoom = 0x2,
    FullScreen = 0x4,
    Close = 0x8,
    Navigation = 0x10,
    Save = 0x20,
    All = 0x3f,
};
Q_DECLARE_FLAGS(PreviewButtons, PreviewButton)

struct PreviewOptions
{
    PreviewButtons buttons = PreviewButton::All;
    bool allowEditing = false;
    double zoom = 1.0;
    bool modal = true;
    bool maximised = true;
};

struct PrintOptions
{
    QString printer = QStringLiteral("Default"); // the system's default printer
    int copies = 1;
    bool showDialog = true;
};

struct Template
{
    // Caption of the preview window and name of the print job.
    QString name;
    PreviewOptions preview;
    PrintOptions print;
    Page page;

    // The band or object of that name, letter case aside (a–z, A–Z); null when
    // nothing has it.
    Object *findObject(QStringView objectName);
    const Object *findObject(QStringView objectName) const;
    Band *findBand(QStringView bandName);
    const Band *findBand(QStringView bandName) const;
};

} // namespace Report

Q_DECLARE_OPERATORS_FOR_FLAGS(Report::PreviewButtons)
