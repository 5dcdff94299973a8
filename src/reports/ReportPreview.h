// The preview window of the printouts: the prepared pages on screen, one
// below the other, at a zoom the user chooses (100 % is the paper's real
// size), with the commands the report offers: print, zoom, full screen,
// close, page by page navigation, save as PDF. Modal and maximised, captioned
// with the report's name. Printing goes through the report output seam, the
// same path as printing without preview.
#pragma once

#include "reports/PageSource.h"
#include "reports/ReportLayout.h"
#include "reports/ReportModel.h"

#include <QDialog>
#include <QKeySequence>
#include <QList>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;
class PreviewPages;

class ReportPreview : public QDialog
{
    Q_OBJECT

public:
    ReportPreview(QWidget *parent, Report::PreparedReport report, const Report::PreviewOptions &options,
                  const Report::PrintOptions &printOptions);
    // Pages built as they come into view, a few kept at a time; the source
    // must outlive the window.
    ReportPreview(QWidget *parent, const Report::PageSource &pages, const Report::PreviewOptions &options,
                  const Report::PrintOptions &printOptions);
    ~ReportPreview() override;

    int pageCount() const;

    // 1.0 is 100 %: the paper at its real size on the screen.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // The zoom steps the zoom commands go through.
    static QList<double> zoomSteps();

    // The page at the top of the view (0 for the first) and the command that
    // brings a page there.
    int currentPage() const;
    void showPage(int index);

    // Set when printing from the preview failed; the window is closed then.
    bool printFailed() const { return m_printFailed; }
    QString printError() const { return m_printError; }

    // The commands of the tool bar.
    void btnStampaClick();
    void btnRiduciClick();
    void btnIngrandisciClick();
    void cboZoomChange(int index);
    void btnSchermoInteroClick();
    void btnChiudiClick();
    void btnPrimaClick();
    void btnPrecedenteClick();
    void btnSuccessivaClick();
    void btnUltimaClick();
    void btnSalvaClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Fit
    {
        None,
        Width,
        Page
    };

    // A button of the bar: its text (none for an icon alone), its icon, its
    // tooltip, which the key from the preview's table follows, and what a
    // click does.
    QToolButton *addButton(const QString &name, const QString &text, const QString &icon, const QString &tip,
                           void (ReportPreview::*click)());
    void applyZoom(double zoom, Fit fit);
    double fittedZoom(Fit fit) const;
    double pixelsPerUnitAt(double zoom) const;
    void stepZoom(int direction);
    void showZoomInList();
    void updatePageLabel();

    void build();

    // The report the window was given, when it was given one whole.
    std::optional<Report::PreparedReport> m_report;
    std::unique_ptr<Report::PageSource> m_ownSource;
    const Report::PageSource *m_source = nullptr;
    Report::PreviewOptions m_options;
    Report::PrintOptions m_printOptions;
    double m_zoom = 1.0;
    Fit m_fit = Fit::None;
    bool m_customZoomItem = false;
    bool m_printFailed = false;
    QString m_printError;

    QScrollArea *m_scroll = nullptr;
    PreviewPages *m_pages = nullptr;
    QComboBox *m_cboZoom = nullptr;
    QLabel *m_lblPagina = nullptr;
    QToolButton *m_btnSchermoIntero = nullptr;
};
