#include "reports/SummaryList.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Report;

class TestSummaryList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listTemplate();
    void employeeLine_data();
    void employeeLine();
    void lineOrder();
};

void TestSummaryList::listTemplate()
{
    const Template list = SummaryList::listTemplate();
    QCOMPARE(list.name, u"Riepilogo dati"_s);
    QCOMPARE(QSizeF(list.page.paperWidth, list.page.paperHeight), QSizeF(297, 210));
    QCOMPARE(list.page.orientation, Orientation::Landscape);
    QCOMPARE(list.page.sizeCode, kPaperA4);
    QVERIFY(qAbs(toMm(list.page.printableWidth()) - 277) < 1e-9);
    QCOMPARE(list.preview.buttons, PreviewButtons(PreviewButton::All));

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
    QCOMPARE(txtTitolo->style.background, Colour::SlateGrey);
    QCOMPARE(txtTitolo->style.pixelHeight, 12.0);
    QCOMPARE(txtTitolo->style.hAlign, HAlign::Centre);
    const Object *txtRiepilogo = list.findObject(u"txtRiepilogo");
    QCOMPARE(txtRiepilogo->box, mmRect(3, 0, 273, 27));
    QCOMPARE(txtRiepilogo->style.fontName, u"Courier New"_s);
    QVERIFY(txtRiepilogo->lines.isEmpty());
    QVERIFY(!txtRiepilogo->style.background.isValid());
    const Object *txtPagina = list.findObject(u"txtPagina");
    QCOMPARE(txtPagina->box, mmRect(3, 2, 272, 5));
    QCOMPARE(txtPagina->lines, QStringList{u"Stampa eseguita in data [DATE]"_s});
    for (const Object *o : {txtTitolo, txtRiepilogo, txtPagina})
        QVERIFY(o->expressions);
}

void TestSummaryList::employeeLine_data()
{
    QTest::addColumn<QStringList>("fields"); // name, codice fiscale, qualification, department, hired, mobile
    QTest::addColumn<QString>("line");
    QTest::newRow("short values padded")
        << QStringList{u"Rossi Mario"_s, u"RSSMRA80A01H501U"_s, u"Operaio"_s,
                       u"Produzione"_s,  u"01/02/2003"_s,       u"333 1234567"_s}
        << u"Rossi Mario                     CF: RSSMRA80A01H501U  Qual. Operaio                   Rep. "
           u"Produzione"
           u"                Ass. 01/02/2003  Cel. 333 1234567"_s;
    QTest::newRow("trimmed, long values cut, mobile kept whole")
        << QStringList{u"  De Rossi Anna Maria Giuseppina Teresa "_s,
                       u"\tRSSNNA"_s,
                       u"Responsabile amministrativa senior"_s,
                       u"Amministrazione e finanza"_s,
                       u"1/2/03"_s,
                       u" +39 333 1234567 / 0547 123456 "_s}
        << u"De Rossi Anna Maria Giuseppina  CF: RSSNNA            Qual. Responsabile amministrat  Rep. "
           u"Amministrazione e f"
           u"inanz  Ass. 1/2/03      Cel. +39 333 1234567 / 0547 123456"_s;
    QTest::newRow("empty record") << QStringList{{}, {}, {}, {}, {}, {}}
                                  << QString(30, u' ') + u"  CF: "_s + QString(16, u' ') + u"  Qual. "_s +
                                         QString(24, u' ') + u"  Rep. "_s + QString(24, u' ') + u"  Ass. "_s +
                                         QString(10, u' ') + u"  Cel. "_s;
}

void TestSummaryList::employeeLine()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    EmployeeRecord r;
    r[EmployeeField::Dipendente] = fields[0];
    r[EmployeeField::CodFisc] = fields[1];
    r[EmployeeField::Qualifica] = fields[2];
    r[EmployeeField::Reparto] = fields[3];
    r[EmployeeField::DataAss] = fields[4];
    r[EmployeeField::Cel] = fields[5];
    r[EmployeeField::Note] = u"not listed"_s;
    const QString built = SummaryList::employeeLine(r);
    QCOMPARE(built, line);
    QCOMPARE(built.indexOf(u"Cel. "_s) + 5, 139); // the number starts at character 140
}

void TestSummaryList::lineOrder()
{
    QStringList lines{u"rossi"_s, u"Bianchi"_s, u"ROSSA"_s,  u"Àlvarez"_s,
                      u"Ross"_s,  u"_under"_s,  u"bianchi"_s};
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QString &a, const QString &b) { return SummaryList::lineLessThan(a, b); });
    // a–z as A–Z ('_' lies between 'Z' and 'a' by code, so it follows the
    // folded letters); equal lines keep their order; À after everything ASCII.
    QCOMPARE(lines, (QStringList{u"Bianchi"_s, u"bianchi"_s, u"Ross"_s, u"ROSSA"_s, u"rossi"_s, u"_under"_s,
                                 u"Àlvarez"_s}));
}

QTEST_MAIN(TestSummaryList)
#include "tst_summarylist.moc"
