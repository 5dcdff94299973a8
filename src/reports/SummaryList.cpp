/*
 * Builds the summary list's template and refills it before each print. listTemplate makes an A4
 * landscape page with a title band, a data band holding one monospaced text, and a footer band.
 * fill sets the title and the lines, then applyHeightRule sizes that text and its band from the
 * line count. The heights therefore match the lines only after fill or applyHeightRule has run.
 */
#include "reports/SummaryList.h"
#include "platform/Palette.h"

using namespace Qt::StringLiterals;
using namespace Report;

namespace SummaryList {

Template listTemplate()
{
    Template t;
    t.name = u"Riepilogo dati"_s;
    t.preview.buttons = PreviewButton::All;
    t.page = a4Page(Orientation::Landscape, 10);

    TextStyle title;
    title.fontName = u"Verdana"_s;
    title.pixelHeight = points(9);
    title.bold = true;
    title.colour = Palette::White;
    title.background = Palette::SlateGrey;
    title.hAlign = HAlign::Centre;

    TextStyle body;
    body.fontName = u"Courier New"_s;
    body.pixelHeight = points(8);

    // The footer copies the title's font, bold weight, white on slate grey and centring, and only
    // takes a smaller size.
    TextStyle footer = title;
    footer.pixelHeight = points(8);

    Band titleBand{Band::Kind::ReportTitle, u"ReportTitle"_s, mm(8), 1, false, {}};
    titleBand.objects.push_back(
        textObject(u"txtTitolo"_s, mmRect(2, 1, 273, 5), title, u"Riepilogo"_s, true));
    Band data{Band::Kind::MasterData, u"MasterData"_s, mm(28), 1, true, {}};
    data.objects.push_back(textObject(u"txtRiepilogo"_s, mmRect(3, 0, 273, 27), body, {}, true));
    Band footerBand{Band::Kind::Footer, u"Footer"_s, mm(8), 1, false, {}};
    footerBand.objects.push_back(
        textObject(u"txtPagina"_s, mmRect(3, 2, 272, 5), footer, u"Stampa eseguita in data [DATE]"_s, true));
    t.page.bands = {titleBand, data, footerBand};
    return t;
}

void fill(Template &list, const QString &title, const QStringList &lines)
{
    // An object missing from the template is skipped without error.
    if (Object *o = list.findObject(u"txtTitolo"))
        o->setText(title);
    if (Object *o = list.findObject(u"txtRiepilogo")) {
        // Clearing first makes a second fill replace the previous lines instead of appending to
        // them.
        o->clearLines();
        for (const QString &line : lines)
            o->addLine(line);
    }
    applyHeightRule(list);
}

void applyHeightRule(Template &list)
{
    Object *text = list.findObject(u"txtRiepilogo");
    Band *band = list.findBand(u"MasterData");
    // Without either of the two, nothing is resized.
    if (!text || !band)
        return;
    // Ten lines give 10 × 12.822 = 128.22 units; no lines give a height of 0.
    text->setHeight(double(text->lineCount()) * kUnitsPerLine);
    // The band is sized from the text's new height, so this must follow the line above: 128.22 +
    // 10 = 138.22 units.
    band->setHeight(text->box.height() + kBandExtra);
}

} // namespace SummaryList
