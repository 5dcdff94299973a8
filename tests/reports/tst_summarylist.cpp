/*
 * Checks the template SummaryList builds for the summary list: its name, a landscape A4 page, the
 * preview buttons, exactly three bands, and the text objects of the title, body and footer with
 * their boxes and styles.
 */
#include "platform/Palette.h"
#include "reports/SummaryList.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Report;

class TestSummaryList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listTemplate();
};

void TestSummaryList::listTemplate()
{
    const Template list = SummaryList::listTemplate();
    QCOMPARE(list.name, u"Riepilogo dati"_s);
    // Paper 297 by 210 mm, width first, which agrees with the landscape orientation checked next.
    QCOMPARE(QSizeF(list.page.paperWidth, list.page.paperHeight), QSizeF(297, 210));
    QCOMPARE(list.page.orientation, Orientation::Landscape);
    QCOMPARE(list.page.sizeCode, kPaperA4);
    // The printable width comes back through toMm as a floating value, so it is compared within
    // 1e-9 of 277 mm, 20 mm under the paper width.
    QVERIFY(qAbs(toMm(list.page.printableWidth()) - 277) < 1e-9);
    QCOMPARE(list.preview.buttons, PreviewButtons(PreviewButton::All));

    // Exactly three bands, so no band exists beside the three found by name below.
    QCOMPARE(list.page.bands.size(), std::size_t(3));
    const Band *title = list.findBand(u"ReportTitle");
    const Band *data = list.findBand(u"MasterData");
    const Band *footer = list.findBand(u"Footer");
    QVERIFY(title && data && footer);
    QCOMPARE(title->kind, Band::Kind::ReportTitle);
    QCOMPARE(data->kind, Band::Kind::MasterData);
    QCOMPARE(footer->kind, Band::Kind::Footer);
    QCOMPARE(title->height, mm(8));
    QCOMPARE(data->height, mm(28));
    QVERIFY(data->allowSplit);
    QCOMPARE(data->rowCount, 1);

    const Object *txtTitolo = list.findObject(u"txtTitolo");
    QCOMPARE(txtTitolo->box, mmRect(2, 1, 273, 5));
    QCOMPARE(txtTitolo->lines, QStringList{u"Riepilogo"_s});
    QCOMPARE(txtTitolo->style.background, Palette::SlateGrey);
    QCOMPARE(txtTitolo->style.pixelHeight, 12.0);
    QCOMPARE(txtTitolo->style.hAlign, HAlign::Centre);
    const Object *txtRiepilogo = list.findObject(u"txtRiepilogo");
    QCOMPARE(txtRiepilogo->box, mmRect(3, 0, 273, 27));
    QCOMPARE(txtRiepilogo->style.fontName, u"Courier New"_s);
    // The body text starts with no lines and no background colour, unlike the grey title.
    QVERIFY(txtRiepilogo->lines.isEmpty());
    QVERIFY(!txtRiepilogo->style.background.isValid());
    const Object *txtPagina = list.findObject(u"txtPagina");
    QCOMPARE(txtPagina->box, mmRect(3, 2, 272, 5));
    QCOMPARE(txtPagina->lines, QStringList{u"Stampa eseguita in data [DATE]"_s});
    // All three objects have expressions set, including the footer, whose text holds [DATE].
    for (const Object *o : {txtTitolo, txtRiepilogo, txtPagina})
        QVERIFY(o->expressions);
}

QTEST_MAIN(TestSummaryList)
#include "tst_summarylist.moc"
