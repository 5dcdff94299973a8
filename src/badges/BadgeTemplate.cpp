/*
 * Builds the badge report template in two variants from one layout function, fills a template's
 * pictures and nine texts from a Content, and copies a filled print card onto a page at any
 * corner. badge() lays out shapes, pictures and texts in millimetres. The preview variant differs
 * from the print one only in the first shape's name, the paper size code, the vertical alignment
 * of most texts, the date captions' width and three small vertical offsets. fill() finds objects
 * by name, so it relies on textObjects() naming the text objects badge() creates, in the order of
 * Content::texts.
 */
#include "badges/BadgeTemplate.h"

#include "archive/TextRules.h"
#include "badges/BadgeFit.h"
#include "badges/BadgeTexts.h"

using namespace Qt::StringLiterals;
using namespace Report;

namespace BadgeTemplate {

namespace {

// Picks which of the two layouts badge() builds. Every difference between them is decided by
// comparing against Preview.
enum class Variant
{
    Print,
    Preview
};

// Every style starts centred vertically; a caller that wants another vertical alignment changes it
// afterwards, as topAligned does.
TextStyle arial(double pixels, bool bold, const QColor &colour, HAlign h = HAlign::Left)
{
    TextStyle s;
    s.fontName = u"Arial"_s;
    s.pixelHeight = pixels;
    s.bold = bold;
    s.colour = colour;
    s.hAlign = h;
    s.vAlign = VAlign::Centre;
    return s;
}

// The preview aligns most texts to the top of their boxes.
TextStyle topAligned(TextStyle style, Variant variant)
{
    if (variant == Variant::Preview)
        style.vAlign = VAlign::Top;
    return style;
}

Template badge(Variant variant)
{
    const bool preview = variant == Variant::Preview;
    Template t;
    t.name = BadgeTexts::templateName();
    t.preview.buttons =
        PreviewButton::Print | PreviewButton::Zoom | PreviewButton::FullScreen | PreviewButton::Close;
    t.preview.allowEditing = false;
    t.preview.zoom = 1.0;
    t.page = a4Page(Orientation::Portrait, 0);
    // The preview keeps the page a4Page built and swaps only its size code for kPaperCustom.
    if (preview)
        t.page.sizeCode = kPaperCustom;

    const TextStyle bold8White = arial(10.67, true, Palette::White);
    const TextStyle plain7White = arial(9.33, false, Palette::White);
    const TextStyle datesCaption = arial(9.33, false, Palette::Black);
    const TextStyle date = arial(9.73, true, Palette::Black, HAlign::Centre);
    // The date captions are 2 mm wider in the preview, 25 mm against 23 mm.
    const double captionWidth = preview ? 25.00 : 23.00;

    auto &o = t.page.objects;
    // The card's background shape sits at kCardLeft, kCardTop, the corner from which placeCard
    // measures its shift.
    o.push_back(shapeObject(preview ? u"shpTesserino"_s : u"shpSfondo"_s,
                            mmRect(kCardLeft, kCardTop, kCardWidth, kCardHeight), Palette::White));
    o.push_back(pictureObject(u"imgFoto"_s, mmRect(12.00, 25.80, 26.00, 28.80)));
    o.push_back(pictureObject(u"imgLogo"_s, mmRect(72.20, 34.40, 22.00, 21.00)));
    o.push_back(
        shapeObject(u"shpHeader"_s, mmRect(11.00, 11.00, 83.80, 12.00), Palette::Navy, Palette::Navy));
    o.push_back(shapeObject(u"shpFooter"_s, mmRect(11.00, 57.00, 83.80, 6.00), Palette::Navy, Palette::Navy));
    o.push_back(textObject(u"txtAssociazione"_s, mmRect(12.00, 12.00, 54.00, 3.80),
                           topAligned(bold8White, variant), u"Denominazione"_s));
    o.push_back(textObject(u"txtSottotitolo01"_s, mmRect(12.00, 15.70, 54.00, 3.70),
                           topAligned(plain7White, variant), u"Indirizzo"_s));
    o.push_back(textObject(u"txtSottotitolo02"_s, mmRect(12.00, 19.00, 54.00, 3.70),
                           topAligned(plain7White, variant), u"Recapiti"_s));
    // The annotations line is never passed through topAligned, so it stays vertically centred in
    // both variants.
    o.push_back(textObject(u"txtAnnotazioni"_s, mmRect(12.00, preview ? 58.20 : 58.00, 82.00, 3.80),
                           arial(10.67, true, Palette::White, HAlign::Centre), u"Note"_s));
    o.push_back(textObject(u"txtTesserato"_s, mmRect(40.00, 25.00, 55.00, 4.00),
                           topAligned(arial(12, true, Palette::Black), variant), u"Tesserato"_s));
    o.push_back(textObject(u"txtCarica"_s, mmRect(40.00, 29.00, 55.00, 3.80),
                           topAligned(arial(9.73, true, Palette::Black), variant), u"Carica"_s));
    o.push_back(textObject(u"txtNumTessera"_s, mmRect(40.00, 33.80, 31.00, 3.50),
                           topAligned(arial(9.73, true, Palette::Brown), variant), u"Qualifica"_s));
    o.push_back(textObject(u"titDataRil"_s, mmRect(40.00, 38.00, captionWidth, 3.40),
                           topAligned(datesCaption, variant), BadgeTexts::dateIssuedCaption()));
    o.push_back(shapeObject(u"shpDataRil"_s, mmRect(40.00, 42.00, 25.00, 4.00), Palette::Beige));
    o.push_back(textObject(u"titDataScade"_s, mmRect(40.00, 47.00, captionWidth, 3.40),
                           topAligned(datesCaption, variant), BadgeTexts::dateExpiresCaption()));
    // The date texts sit 1.4 mm inside their 25 mm beige boxes and are 22.2 mm wide: 41.4 + 22.2 =
    // 63.6, which leaves 1.4 mm before the box ends at 65.
    o.push_back(
        textObject(u"txtDataRil"_s, mmRect(41.40, preview ? 42.50 : 42.60, 22.20, 3.00), date, u"DataRil"_s));
    o.push_back(shapeObject(u"shpDataScade"_s, mmRect(40.00, 51.00, 25.00, 4.00), Palette::Beige));
    o.push_back(textObject(u"txtDataScade"_s, mmRect(41.40, preview ? 51.50 : 51.60, 22.20, 3.00), date,
                           u"DataScade"_s));
    return t;
}

} // namespace

const std::array<QStringView, 9> &textObjects()
{
    // Static, so the returned reference stays valid for the program's life. Each name is one
    // badge() creates, in the order of Content::texts.
    static const std::array<QStringView, 9> names = {
        u"txtAssociazione", u"txtSottotitolo01", u"txtSottotitolo02", u"txtAnnotazioni", u"txtTesserato",
        u"txtCarica",       u"txtNumTessera",    u"txtDataRil",       u"txtDataScade",
    };
    return names;
}

Template printTemplate()
{
    return badge(Variant::Print);
}

Template previewTemplate()
{
    return badge(Variant::Preview);
}

void fill(Template &badge, const Content &content)
{
    // An object missing from the template is skipped, so fill also works on a template that lacks
    // some of these names.
    if (Object *o = badge.findObject(u"imgLogo"))
        o->setPicture(content.logo);
    if (Object *o = badge.findObject(u"imgFoto"))
        o->setPicture(content.photo);
    // Both variants state the same size for each text; a template filled
    // again starts from it, not from what the last text needed.
    static const Template stated = printTemplate();
    // content.texts and textObjects() both hold nine entries, so i indexes both within range.
    for (size_t i = 0; i < content.texts.size(); ++i) {
        if (Object *o = badge.findObject(textObjects()[i])) {
            o->setText(TextRules::trimmed(content.texts[i]));
            // The size passed for each text is always the print variant's, for example 12 pixels
            // for txtTesserato, whatever size an earlier fill left in this badge.
            BadgeFit::fitObject(*o, stated.findObject(textObjects()[i])->style.pixelHeight);
        }
    }
}

void placeCard(Page &page, const Content &content, QPointF corner)
{
    // Each call builds and fills a fresh print template, so cards placed on one page share no
    // objects.
    Template card = printTemplate();
    fill(card, content);
    // The shift takes the card from its stated corner to the requested one. A corner of (106, 10)
    // moves every object mm(96) to the right and not at all down.
    const QPointF shift(mm(corner.x() - kCardLeft), mm(corner.y() - kCardTop));
    for (Object &object : card.page.objects) {
        object.box.translate(shift);
        // Objects are moved out of the local card, which is discarded when the function returns.
        page.objects.push_back(std::move(object));
    }
}

} // namespace BadgeTemplate
