#include "badges/BadgeSheet.h"

#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "badges/BadgeSheetTexts.h"
#include "platform/Formats.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace Report;

namespace BadgeSheet {

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// A line from (x1, y1) to (x2, y2), in mm, straight across or down.
Object line(const QString &name, double x1, double y1, double x2, double y2)
{
    return shapeObject(name, mmRect(x1, y1, x2 - x1, y2 - y1), QColor(), Palette::Black);
}

void addCropMarks(Page &page, const QRectF &card)
{
    const double in = kCropGap;
    const double out = kCropGap + kCropLength;
    const QString name = u"linTaglio"_s;
    for (const double y : {card.top(), card.bottom()}) {
        page.objects.push_back(line(name, card.left() - out, y, card.left() - in, y));
        page.objects.push_back(line(name, card.right() + in, y, card.right() + out, y));
    }
    for (const double x : {card.left(), card.right()}) {
        page.objects.push_back(line(name, x, card.top() - out, x, card.top() - in));
        page.objects.push_back(line(name, x, card.bottom() + in, x, card.bottom() + out));
    }
}

// How far the calibration page's rulers run past the card's corner, in mm.
constexpr int kRulerPast = 30;

// Whether an archive of count records holds record number; false with the
// reason in error when not.
bool held(const QString &archivePath, qint64 number, qint64 count, QString *error)
{
    if (number >= 1 && number <= count)
        return true;
    setError(error, u"%1: no record %2 (%3 records)"_s.arg(archivePath).arg(number).arg(count));
    return false;
}

// Millimetres as the instructions give them: whole, or with one decimal.
QString millimetres(double value)
{
    const double whole = std::round(value);
    return std::abs(value - whole) < 0.05 ? QString::number(qint64(whole)) : Formats::decimal(value, 1);
}

} // namespace

QRectF cardRect(int slot, Margins margins)
{
    using BadgeTemplate::kCardHeight;
    using BadgeTemplate::kCardWidth;
    const double width = kColumns * kCardWidth + (kColumns - 1) * kGap;
    const double height = kRows * kCardHeight + (kRows - 1) * kGap;
    const int column = slot % kColumns;
    const int row = slot / kColumns;
    return QRectF((kPaperWidth - width) / 2 + column * (kCardWidth + kGap) + margins.left,
                  (kPaperHeight - height) / 2 + row * (kCardHeight + kGap) + margins.top, kCardWidth,
                  kCardHeight);
}

Pages::Pages(qint64 badges, CardContent content, Margins margins)
    : m_badges(qMax<qint64>(0, badges)), m_content(std::move(content)), m_margins(margins)
{
}

QString Pages::title() const
{
    return BadgeSheetTexts::sheetName();
}

int Pages::count() const
{
    return int((m_badges + kCardsPerPage - 1) / kCardsPerPage);
}

QSizeF Pages::paper(int) const
{
    return QSizeF(kPaperWidth, kPaperHeight);
}

std::optional<Template> Pages::pageTemplate(int index, QString *error) const
{
    if (index < 0 || index >= count()) {
        setError(error, u"no page %1 of %2"_s.arg(index + 1).arg(count()));
        return std::nullopt;
    }
    Template sheet;
    sheet.name = title();
    sheet.page = a4Page(Orientation::Portrait, 0);
    const qint64 first = qint64(index) * kCardsPerPage;
    const int cards = int(qMin<qint64>(kCardsPerPage, m_badges - first));
    // The cards first, their marks after: nothing of a card is drawn over a
    // mark, and the marks lie where no card is.
    for (int slot = 0; slot < cards; ++slot) {
        BadgeTemplate::Content content;
        if (!m_content(first + slot, content, error))
            return std::nullopt;
        BadgeTemplate::placeCard(sheet.page, content, cardRect(slot, m_margins).topLeft());
    }
    for (int slot = 0; slot < cards; ++slot)
        addCropMarks(sheet.page, cardRect(slot, m_margins));
    return sheet;
}

std::optional<PreparedPage> Pages::page(int index, QString *error) const
{
    const auto sheet = pageTemplate(index, error);
    if (!sheet)
        return std::nullopt;
    // No object of the sheet holds an expression: the date is of no account.
    auto prepared = prepare(*sheet, QDate(), error);
    if (!prepared)
        return std::nullopt;
    if (prepared->pages.size() != 1) {
        setError(error,
                 u"page %1 of the sheet laid out on %2 pages"_s.arg(index + 1).arg(prepared->pages.size()));
        return std::nullopt;
    }
    return std::move(prepared->pages.first());
}

QSize printedPhotoSize()
{
    const Template badge = BadgeTemplate::printTemplate();
    const QRectF box = badge.findObject(u"imgFoto")->box;
    const double factor = kPictureDpi / 96.0;
    return QSize(int(std::ceil(box.width() * factor)), int(std::ceil(box.height() * factor)));
}

Pages storedSheet(const QString &archivePath, std::vector<qint64> numbers, Margins margins)
{
    struct Sheet
    {
        QString archive;
        QString directory;
        std::vector<qint64> numbers;
        BadgeContent::Company company;
        QSize photoSize;
    };
    const QString directory = QFileInfo(archivePath).absolutePath();
    auto sheet =
        std::make_shared<const Sheet>(Sheet{archivePath, directory, std::move(numbers),
                                            BadgeContent::storedCompany(directory), printedPhotoSize()});
    CardContent content = [sheet](qint64 index, BadgeTemplate::Content &card, QString *error) {
        const qint64 number = sheet->numbers.at(size_t(index));
        ArchiveFile file(sheet->archive);
        if (!file.open(RecordFile::Mode::ReadOnly)) {
            setError(error, file.errorString());
            return false;
        }
        if (!held(sheet->archive, number, file.count(), error))
            return false;
        EmployeeRecord record;
        if (!file.read(number, record)) {
            setError(error, file.errorString());
            return false;
        }
        file.close();
        card = BadgeContent::build(&record, sheet->company.texts,
                                   BadgeContent::storedPhoto(sheet->directory, number, sheet->photoSize),
                                   sheet->company.logo);
        return true;
    };
    const qint64 badges = qint64(sheet->numbers.size());
    return Pages(badges, std::move(content), margins);
}

qint64 recordCount(const QString &archivePath, QString *error)
{
    ArchiveFile file(archivePath);
    if (!file.open(RecordFile::Mode::ReadOnly)) {
        setError(error, file.errorString());
        return -1;
    }
    return file.count();
}

bool recordsPresent(const QString &archivePath, const std::vector<qint64> &numbers, QString *error)
{
    const qint64 count = recordCount(archivePath, error);
    return count >= 0 && std::all_of(numbers.begin(), numbers.end(),
                                     [&](qint64 number) { return held(archivePath, number, count, error); });
}

Template calibrationTemplate(Margins margins, bool landscape)
{
    Template page;
    page.name = BadgeSheetTexts::calibrationName();
    page.page = a4Page(landscape ? Orientation::Landscape : Orientation::Portrait, 0);
    auto &o = page.page.objects;
    // Where the single badge's card goes: the print template's corner
    // moved by the margins, as the badge's print window moves it.
    const double cx = BadgeTemplate::kCardLeft + margins.left;
    const double cy = BadgeTemplate::kCardTop + margins.top;
    o.push_back(shapeObject(u"shpSfondo"_s,
                            mmRect(cx, cy, BadgeTemplate::kCardWidth, BadgeTemplate::kCardHeight), QColor()));

    // The rulers run from the paper's edges along the card's top and left
    // edges, past the corner, their ticks outside the card; every tenth
    // millimetre numbered with its distance from the edge, on the other
    // side of the line, where the paper has room however small the margins.
    // Near the corner the numbers would sit on the cross and on each other:
    // the left ruler's none on the cross's upright, the top ruler's none
    // beside the cross's arm or the left ruler's row of numbers.
    TextStyle label;
    label.fontName = u"Arial"_s;
    label.pixelHeight = points(6);
    label.hAlign = HAlign::Centre;
    label.vAlign = VAlign::Centre;
    const int across = int(std::floor(cx)) + kRulerPast;
    const int down = int(std::floor(cy)) + kRulerPast;
    o.push_back(line(u"linRigaSinistra"_s, 0, cy, across, cy));
    o.push_back(line(u"linRigaAlto"_s, cx, 0, cx, down));
    const auto tickLength = [](int m) { return m % 10 == 0 ? 4.0 : m % 5 == 0 ? 3.0 : 1.5; };
    for (int m = 0; m <= across; ++m) {
        o.push_back(line(u"linTaccaSinistra"_s, m, cy - tickLength(m), m, cy));
        if (m % 10 == 0 && m > 0 && std::abs(m - cx) >= 2)
            o.push_back(textObject(u"txtRigaSinistra"_s, mmRect(m - 5, cy + 0.5, 10, 4), label,
                                   BadgeSheetTexts::rulerLabel(m)));
    }
    for (int m = 0; m <= down; ++m) {
        o.push_back(line(u"linTaccaAlto"_s, cx - tickLength(m), m, cx, m));
        if (m % 10 == 0 && m > 0 && (m <= cy - 2 || m >= cy + 6))
            o.push_back(textObject(u"txtRigaAlto"_s, mmRect(cx + 0.5, m - 2, 10, 4), label,
                                   BadgeSheetTexts::rulerLabel(m)));
    }
    // The cross on the card's corner.
    constexpr double arm = 6.0;
    o.push_back(line(u"linCroceOrizzontale"_s, cx - arm, cy, cx + arm, cy));
    o.push_back(line(u"linCroceVerticale"_s, cx, cy - arm, cx, cy + arm));

    TextStyle instructions;
    instructions.fontName = u"Arial"_s;
    instructions.pixelHeight = points(7);
    instructions.vAlign = VAlign::Centre;
    const double below = qMin(cy + BadgeTemplate::kCardHeight + 8, page.page.paperHeight - 15);
    o.push_back(textObject(u"txtIstruzioni"_s, mmRect(10, below, page.page.paperWidth - 20, 5), instructions,
                           BadgeSheetTexts::calibrationInstructions(millimetres(cy), millimetres(cx))));
    return page;
}

} // namespace BadgeSheet
