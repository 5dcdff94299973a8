// Texts too long for their boxes on the printed badge, its preview and a
// sheet of badges, measured where pdftotext finds their words in the PDF:
// every word inside its box, a text that fits at its stated size, a longer
// one smaller but whole, a still longer one at the smallest size and cut
// after a whole character.
#include "badges/BadgeFit.h"
#include "badges/BadgeSheet.h"
#include "badges/PrintedBadge.h"
#include "platform/Fonts.h"
#include "reports/ReportRenderer.h"
#include "resources/Resources.h"
#include "support/TempProgramDir.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

enum class Output
{
    Print,
    Preview,
    Sheet
};

enum class Expect
{
    Stated,  // drawn whole at the stated size
    Smaller, // drawn whole, smaller
    Cut      // at the smallest size, cut after a whole character
};

// A word of the first page, in mm from the paper's top-left corner.
struct Word
{
    QString text;
    QRectF box;
};

QList<Word> words(const QString &pdf)
{
    QProcess process;
    process.start(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, u"-"_s});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    const double mm = 25.4 / 72;
    QList<Word> found;
    for (const QRegularExpressionMatch &m : word.globalMatch(html)) {
        const QPointF topLeft(m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm);
        const QPointF bottomRight(m.captured(3).toDouble() * mm, m.captured(4).toDouble() * mm);
        found.append({m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return found;
}

// The words whose middle lies in the height of box, from the left edge of
// the box onwards (a text drawn past its right edge is still found), left
// to right.
QList<Word> wordsIn(const QList<Word> &all, const QRectF &box)
{
    QList<Word> in;
    for (const Word &w : all) {
        const double middle = w.box.center().y();
        if (middle > box.top() && middle < box.bottom() && w.box.right() > box.left() - 1 &&
            w.box.left() < box.right() + 30)
            in.append(w);
    }
    std::sort(in.begin(), in.end(), [](const Word &a, const Word &b) { return a.box.left() < b.box.left(); });
    return in;
}

QString describe(const QRectF &r)
{
    return u"%1..%2 mm"_s.arg(r.left(), 0, 'f', 2).arg(r.right(), 0, 'f', 2);
}

} // namespace

class TestBadgeFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void longTexts_data();
    void longTexts();
    void sameSizeWhenFilledAgain();

private:
    // The PDF of a badge with content, and where the card's top-left
    // corners lie on its first page (mm).
    QString render(Output output, const BadgeTemplate::Content &content, QList<QPointF> &corners);
    TempProgramDir m_dir;
    int m_rendered = 0;
};

void TestBadgeFit::initTestCase()
{
    Resources::init();
    Fonts::install();
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("pdftotext is not installed (poppler-utils)");
}

QString TestBadgeFit::render(Output output, const BadgeTemplate::Content &content, QList<QPointF> &corners)
{
    const QString pdf = m_dir.filePath(u"badge%1.pdf"_s.arg(++m_rendered));
    QString error;
    if (output == Output::Sheet) {
        // Two cards side by side: the second's texts must not run into
        // anything of the first.
        const BadgeSheet::Pages sheet(2, [&](qint64, BadgeTemplate::Content &card, QString *) {
            card = content;
            return true;
        });
        corners = {BadgeSheet::cardRect(0).topLeft(), BadgeSheet::cardRect(1).topLeft()};
        if (!Report::renderToPdf(sheet, pdf, &error))
            qWarning("%s", qPrintable(error));
        return pdf;
    }
    Report::Template badge =
        output == Output::Print ? BadgeTemplate::printTemplate() : BadgeTemplate::previewTemplate();
    BadgeTemplate::fill(badge, content);
    const auto prepared = Report::prepare(badge, QDate(2026, 3, 15), &error);
    if (!prepared || !Report::renderToPdf(*prepared, pdf, &error))
        qWarning("%s", qPrintable(error));
    corners = {QPointF(BadgeTemplate::kCardLeft, BadgeTemplate::kCardTop)};
    return pdf;
}

void TestBadgeFit::longTexts_data()
{
    QTest::addColumn<Output>("output");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("statedPoints");
    QTest::addColumn<Expect>("expect");

    struct Case
    {
        const char *name;
        QString object;
        QString text;
        double points;
        Expect expect;
    };
    const Case cases[] = {
        {"name fits", u"txtTesserato"_s, u"Bianchi Giulia"_s, 9, Expect::Stated},
        {"name smaller", u"txtTesserato"_s, u"Bianchi Giulia Maria Francesca Anna"_s, 9, Expect::Smaller},
        {"name cut", u"txtTesserato"_s, u"Bernasconi Mazzoleni Giulia Maria Francesca Antonietta"_s, 9,
         Expect::Cut},
        {"department fits", u"txtCarica"_s, u"Amministrazione"_s, 7.3, Expect::Stated},
        {"department smaller", u"txtCarica"_s, u"Amministrazione del personale e contabilita"_s, 7.3,
         Expect::Smaller},
        {"department cut", u"txtCarica"_s,
         u"Amministrazione del personale, contabilita, bilancio e tesoreria"_s, 7.3, Expect::Cut},
        {"qualification fits", u"txtNumTessera"_s, u"Responsabile"_s, 7.3, Expect::Stated},
        {"qualification of 24", u"txtNumTessera"_s, u"Impiegato amministrativo"_s, 7.3, Expect::Smaller},
        {"qualification cut", u"txtNumTessera"_s, u"Impiegato amministrativo contabile"_s, 7.3, Expect::Cut},
    };
    const std::pair<const char *, Output> outputs[] = {
        {"badge", Output::Print}, {"preview", Output::Preview}, {"sheet", Output::Sheet}};
    for (const auto &[where, output] : outputs) {
        for (const Case &c : cases)
            QTest::addRow("%s, %s", where, c.name) << output << c.object << c.text << c.points << c.expect;
    }
}

void TestBadgeFit::longTexts()
{
    QFETCH(Output, output);
    QFETCH(QString, object);
    QFETCH(QString, text);
    QFETCH(double, statedPoints);
    QFETCH(Expect, expect);

    BadgeTemplate::Content content = PrintedBadge::content();
    const auto names = BadgeTemplate::textObjects();
    content.texts[size_t(std::find(names.begin(), names.end(), object) - names.begin())] = text;
    QList<QPointF> corners;
    const QList<Word> all = words(render(output, content, corners));
    QVERIFY2(!all.isEmpty(), "no words in the PDF");

    const Report::Template badge =
        output == Output::Preview ? BadgeTemplate::previewTemplate() : BadgeTemplate::printTemplate();
    // An object's box as it lies in the card, in mm from the card's corner.
    const auto inCard = [&badge](QStringView name) {
        const QRectF units = badge.findObject(name)->box;
        return QRectF(Report::toMm(units.left()) - BadgeTemplate::kCardLeft,
                      Report::toMm(units.top()) - BadgeTemplate::kCardTop, Report::toMm(units.width()),
                      Report::toMm(units.height()));
    };

    for (const QPointF &corner : corners) {
        const QRectF box = inCard(object).translated(corner);
        // The caption of the issue date, a fixed text of the card, is drawn
        // at 7 pt in the same face: the height pdftotext gives a word is in
        // proportion to its size.
        const QList<Word> caption = wordsIn(all, inCard(u"titDataRil").translated(corner));
        QCOMPARE(caption.size(), 2);
        QCOMPARE(caption.first().text, u"Data"_s);
        const double pointsPerMm = 7.0 / caption.first().box.height();

        const QList<Word> drawn = wordsIn(all, box);
        QVERIFY2(!drawn.isEmpty(), qPrintable(object + u": nothing drawn"_s));
        QStringList parts;
        QRectF extent;
        double height = 0;
        for (const Word &w : drawn) {
            parts << w.text;
            extent = extent.isNull() ? w.box : extent.united(w.box);
            height = std::max(height, w.box.height());
        }
        const QString printed = parts.join(u' ');
        const double points = height * pointsPerMm;
        qInfo("%s at %.2f pt, %s in the box %s: \"%s\"", qPrintable(object), points,
              qPrintable(describe(extent)), qPrintable(describe(box)), qPrintable(printed));

        // Every letter within the box, none cut by its edges.
        QVERIFY2(
            extent.left() >= box.left() - 0.01 && extent.right() <= box.right() + 0.01,
            qPrintable(u"%1 drawn at %2, out of its box %3"_s.arg(object, describe(extent), describe(box))));
        switch (expect) {
        case Expect::Stated:
            QCOMPARE(printed, text);
            QVERIFY2(qAbs(points - statedPoints) < 0.01 * statedPoints, qPrintable(QString::number(points)));
            break;
        case Expect::Smaller:
            QCOMPARE(printed, text);
            QVERIFY2(points < 0.99 * statedPoints, qPrintable(QString::number(points)));
            QVERIFY2(points > 0.99 * BadgeFit::kMinimumPoints, qPrintable(QString::number(points)));
            break;
        case Expect::Cut:
            QVERIFY2(printed.size() < text.size() && text.startsWith(printed), qPrintable(printed));
            QVERIFY2(!printed.endsWith(u' '), qPrintable(printed));
            QVERIFY2(qAbs(points - BadgeFit::kMinimumPoints) < 0.01 * BadgeFit::kMinimumPoints,
                     qPrintable(QString::number(points)));
            break;
        }
    }
}

void TestBadgeFit::sameSizeWhenFilledAgain()
{
    // The windows keep their template: a short text after a long one is
    // drawn at the stated size again, the long one's letters all gone.
    Report::Template badge = BadgeTemplate::printTemplate();
    const double stated = badge.findObject(u"txtNumTessera")->style.pixelHeight;
    BadgeTemplate::Content content = PrintedBadge::content();
    content.texts[6] = u"Impiegato amministrativo contabile"_s;
    BadgeTemplate::fill(badge, content);
    QVERIFY(badge.findObject(u"txtNumTessera")->style.pixelHeight < stated);
    content.texts[6] = u"Operaio"_s;
    BadgeTemplate::fill(badge, content);
    QCOMPARE(badge.findObject(u"txtNumTessera")->style.pixelHeight, stated);
    QCOMPARE(badge.findObject(u"txtNumTessera")->lines, QStringList{u"Operaio"_s});
}

QTEST_MAIN(TestBadgeFit)
#include "tst_badgefit.moc"
