// What the tests of the printed badge share: a badge as the badge window
// hands it over, the print settings stored before the print window opens,
// the print window driven as the user does, and the card measured on the
// first page of a PDF.
#pragma once

#include "badges/BadgePrintWindows.h"
#include "badges/BadgeTemplate.h"
#include "support/PdfPicture.h"
#include "support/SamplePhotos.h"
#include "support/TempProgramDir.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace PrintedBadge {

// Measured at 300 dpi: a pixel is 0.085 mm.
inline constexpr int kDpi = 300;

inline BadgeTemplate::Content content()
{
    BadgeTemplate::Content badge;
    badge.texts = {QStringLiteral("Officine Romagnole"), QStringLiteral("Via Saffi 27, Cesena"),
                   QStringLiteral("Tel. 0547 612300"),   QStringLiteral("Tesserino aziendale"),
                   QStringLiteral(" Bianchi Giulia "),   QStringLiteral("Amministrazione"),
                   QStringLiteral("Responsabile"),       QStringLiteral("01/02/2026"),
                   QStringLiteral("31/01/2029")};
    badge.logo = SamplePhotos::solid(QSize(119, 118), Qt::darkRed);
    badge.photo = SamplePhotos::portrait();
    return badge;
}

// Tesserini.ini as the print window finds it when it opens.
inline void storeSettings(const TempProgramDir &dir, const QString &top, const QString &left, bool landscape)
{
    dir.writeFile(QStringLiteral("Tesserini.ini"),
                  QStringLiteral("[Margini Stampa]\r\nSuperiore=%1\r\nSinistro=%2\r\n"
                                 "[Stampa Tesserino]\r\nOrientamento=%3\r\n")
                      .arg(top, left, landscape ? u"Orizzontale" : u"Verticale")
                      .toUtf8());
}

// Opens the print window over owner and presses Stampa; the print dialog
// is answered by whatever the platform double has queued.
inline void print(QWidget *owner, const QString &top, const QString &left)
{
    frmStampaTessera window(owner);
    window.setBadge(content());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("txtTop"))->text(), top);
    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("txtLeft"))->text(), left);
    auto *stampa = window.findChild<QPushButton *>(QStringLiteral("btnStampa"));
    QVERIFY(stampa);
    QTest::mouseClick(stampa, Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

// The paper and the card's outline on the first page of a printed badge.
struct Measured
{
    QSizeF paper;
    std::optional<QRectF> card;
};

// The card stands as wide as it is high on the paper, or turned.
inline Measured measure(const QString &pdf, QSizeF card = QSizeF(86, 54))
{
    const QImage page = PdfPicture::firstPage(pdf, kDpi);
    if (page.isNull())
        return {};
    return {PdfPicture::paperMm(page, kDpi),
            PdfPicture::rectangleMm(page, kDpi, Qt::black, card * 0.75, PdfPicture::Measure::Outline)};
}

// Each side of what was measured within tolerance mm of where it belongs.
inline bool near(const QRectF &measured, const QRectF &expected, double tolerance = 0.3)
{
    return qAbs(measured.left() - expected.left()) < tolerance &&
           qAbs(measured.top() - expected.top()) < tolerance &&
           qAbs(measured.right() - expected.right()) < tolerance &&
           qAbs(measured.bottom() - expected.bottom()) < tolerance;
}

inline QString describe(const QRectF &r)
{
    return QStringLiteral("%1 × %2 mm at (%3, %4) mm")
        .arg(r.width(), 0, 'f', 2)
        .arg(r.height(), 0, 'f', 2)
        .arg(r.left(), 0, 'f', 2)
        .arg(r.top(), 0, 'f', 2);
}

} // namespace PrintedBadge
