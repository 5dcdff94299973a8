/*
 * Shows prepared report pages in a scrollable, zoomable window whose tool bar holds only the
 * buttons the preview options ask for. PreviewPages lays every page out in one centred column at
 * the current pixels per unit and paints only the pages a repaint touches, building them from the
 * page source on demand and keeping the last four built. ReportPreview owns the bar, the scroll
 * area and the zoom list, and every zoom change goes through applyZoom, which rescales the pages,
 * keeps the scroll position in proportion, updates the zoom list and refreshes the page label.
 * Printing and saving use the whole report when the window was given one, otherwise the page
 * source; a failed print closes the window and keeps the reason for the caller.
 */
#include "reports/ReportPreview.h"

#include "platform/CommandKeys.h"
#include "platform/Fonts.h"
#include "platform/MaximisedWindow.h"
#include "platform/Palette.h"
#include "platform/Platform.h"
#include "reports/ReportOutput.h"
#include "reports/ReportRenderer.h"
#include "reports/ReportTexts.h"
#include "resources/Resources.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <deque>

using namespace Qt::StringLiterals;
using namespace Report;
namespace Texts = ReportTexts::Preview;

namespace {

// The keys of the preview's buttons, those that the printout asks for.
// Made at the first use: a key needs the application the program runs in.
std::span<const CommandKeys::Key> commandKeys()
{
    // Built on the first call and kept from then on; addButton passes this table and the button's
    // object name to CommandKeys::keyOf, so a button renamed here but not there, or the other way
    // round, loses its key.
    static const CommandKeys::Key keys[] = {
        {u"btnStampa", CommandKeys::print()},
        {u"btnSalva", CommandKeys::save()},
        {u"btnRiduci", QKeySequence(QKeySequence::ZoomOut)},
        {u"btnIngrandisci", QKeySequence(QKeySequence::ZoomIn)},
        {u"btnSchermoIntero", QKeySequence(Qt::Key_F11)},
        {u"btnPrima", CommandKeys::first()},
        {u"btnPrecedente", CommandKeys::previous()},
        {u"btnSuccessiva", CommandKeys::next()},
        {u"btnUltima", CommandKeys::last()},
        {u"btnChiudi", CommandKeys::close()},
    };
    // The array is static, so the span returned over it stays valid after the function returns.
    return keys;
}

constexpr QSize kNormalSize(900, 700); // the window when not maximised
// Serves as the desk margin in setPixelsPerUnit and as the room left above a page by showPage and
// currentPage.
constexpr int kGap = 24;               // round and between the pages, in pixels
constexpr int kShadow = 4;             // the pages' shadow on the desk

// Items of the zoom list that fit the page to the view instead of a factor.
constexpr double kFitWidthItem = -1;
// Both are negative, and every zoom the window applies is at least half the smallest step, so
// findData and cboZoomChange can never mistake a fit item for a factor.
constexpr double kFitPageItem = -2;

// Rounds to a whole percent: 1.25 shows as 125 and 0.333 as 33.
QString percent(double zoom)
{
    return Texts::zoomPercent(qRound(zoom * 100));
}

} // namespace

// The pages one below the other on a dark desk, each centred, drawn by the
// report renderer at the preview's scale.
class PreviewPages : public QWidget
{
public:
    // Holds only a reference to the source, which must stay alive for as long as this widget may
    // paint.
    PreviewPages(const PageSource &pages, QWidget *parent) : QWidget(parent), m_pages(pages)
    {
        setObjectName(u"pagAnteprima"_s);
        // paintEvent fills the whole exposed rectangle with the desk colour, so Qt need not clear
        // the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Stacks the pages with kGap above, between and below them, then centres each in the width of
    // the widest page plus a gap on each side. Example: pages 600 and 400 pixels wide and 800 high
    // give a widget 648 wide and 24+800+24+800+24 = 1672 high; the wide page sits at x 24, the
    // narrow one at (648-400)/2 = 124.
    void setPixelsPerUnit(double scale)
    {
        m_scale = scale;
        int width = 0;
        int height = kGap;
        m_rects.clear();
        for (int i = 0; i < m_pages.count(); ++i) {
            const QSize size = pageSize(m_pages.paper(i));
            m_rects.append(QRect(QPoint(0, height), size));
            height += size.height() + kGap;
            width = qMax(width, size.width());
        }
        width += 2 * kGap;
        for (QRect &r : m_rects)
            r.moveLeft((width - r.width()) / 2);
        // The new size sets the scroll area's range; applyZoom reads this height right after the
        // call to put the view back where it was.
        resize(width, height);
        update();
    }

    // Each side is rounded to whole pixels and never drops below 1, so even a degenerate paper
    // size still gives a rectangle to paint.
    QSize pageSize(const QSizeF &paper) const
    {
        return QSize(qMax(1, int(std::lround(mm(paper.width()) * m_scale))),
                     qMax(1, int(std::lround(mm(paper.height()) * m_scale))));
    }

    const QList<QRect> &pageRects() const { return m_rects; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), Palette::PreviewDesk);
        for (qsizetype i = 0; i < m_rects.size(); ++i) {
            const QRect &r = m_rects[i];
            // A page is skipped when neither it nor its shadow meets the exposed area, so only
            // pages in view get built from the source.
            if (!event->rect().intersects(r.adjusted(0, 0, kShadow, kShadow)))
                continue;
            // The shadow goes first and the white page over it, leaving only a strip to the right
            // and below showing.
            painter.fillRect(r.translated(kShadow, kShadow), Palette::PreviewPageShadow);
            painter.fillRect(r, Qt::white);
            painter.save();
            // paintPage draws from the origin, so the painter moves to the page's corner; the clip
            // keeps items that overflow the paper off the desk and the neighbouring pages.
            painter.translate(r.topLeft());
            painter.setClipRect(QRect(QPoint(0, 0), r.size()));
            // A page the source cannot build stays a blank white sheet; it is not cached, so the
            // next repaint asks for it again.
            if (const PreparedPage *page = built(int(i)))
                paintPage(painter, *page, m_scale);
            painter.restore();
        }
    }

private:
    // Page index, built when first wanted; only the last few built are kept,
    // so that scrolling through a long source holds a screenful of pages.
    const PreparedPage *built(int index)
    {
        // A linear search is enough: the cache never holds more than kPagesKept entries.
        for (const auto &[number, page] : m_built) {
            if (number == index)
                return &page;
        }
        auto page = m_pages.page(index);
        if (!page)
            return nullptr;
        // Eviction is oldest first, not least recently used: with pages 0 to 3 cached, building
        // page 4 drops page 0 even if page 0 was just drawn.
        if (m_built.size() >= kPagesKept)
            m_built.erase(m_built.begin());
        m_built.emplace_back(index, std::move(*page));
        return &m_built.back().second;
    }

    static constexpr size_t kPagesKept = 4;
    const PageSource &m_pages;
    std::deque<std::pair<int, PreparedPage>> m_built;
    double m_scale = 1.0;
    QList<QRect> m_rects;
};

// Keeps the whole report and wraps it in an owned PreparedPages, so both constructors show their
// pages through m_source alone.
ReportPreview::ReportPreview(QWidget *parent, PreparedReport report, const PreviewOptions &options,
                             const PrintOptions &printOptions)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_report(std::move(report)), m_options(options), m_printOptions(printOptions)
{
    // Built on the stored copy in m_report, since the argument has been moved from by now.
    m_ownSource = std::make_unique<PreparedPages>(*m_report);
    m_source = m_ownSource.get();
    build();
}

// m_report stays empty here, and that is how btnStampaClick and btnSalvaClick choose the page
// source path.
ReportPreview::ReportPreview(QWidget *parent, const PageSource &pages, const PreviewOptions &options,
                             const PrintOptions &printOptions)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_source(&pages), m_options(options), m_printOptions(printOptions)
{
    build();
}

int ReportPreview::pageCount() const
{
    return m_source->count();
}

// Called by both constructors once m_source is set. The bar is built first, then the scroll area,
// and the initial zoom last, because applyZoom and updatePageLabel use m_scroll, m_pages and
// m_lblPagina.
void ReportPreview::build()
{
    Resources::init();
    setObjectName(u"ReportPreview"_s);
    setWindowTitle(m_source->title());
    setModal(m_options.modal);
    setSizeGripEnabled(false);
    if (m_options.maximised)
        MaximisedFrame::prepare(this, kNormalSize);
    else
        resize(kNormalSize);

    auto *bar = new QFrame(this);
    bar->setObjectName(u"tbrAnteprima"_s);
    bar->setStyleSheet(
        u"QFrame#tbrAnteprima { background: %1; border: none; border-bottom: 1px solid %2; }"_s.arg(
            Palette::PreviewBar.name(), Palette::PreviewBarEdge.name()));
    auto *tools = new QHBoxLayout(bar);
    tools->setContentsMargins(8, 4, 8, 4);
    tools->setSpacing(4);

    // A button is created only when its flag is set, so m_cboZoom and m_btnSchermoIntero stay null
    // without Zoom or FullScreen; showZoomInList and btnSchermoInteroClick check for that.
    const PreviewButtons buttons = m_options.buttons;
    if (buttons & PreviewButton::Print)
        tools->addWidget(addButton(u"btnStampa"_s, Texts::printCommand(), u"stampa"_s, Texts::printTip(),
                                   &ReportPreview::btnStampaClick));
    if (buttons & PreviewButton::Save)
        tools->addWidget(addButton(u"btnSalva"_s, Texts::saveCommand(), u"salva"_s, Texts::saveTip(),
                                   &ReportPreview::btnSalvaClick));
    if (buttons & PreviewButton::Zoom) {
        tools->addSpacing(12);
        tools->addWidget(addButton(u"btnRiduci"_s, QString(), u"riduci"_s, Texts::zoomOutTip(),
                                   &ReportPreview::btnRiduciClick));
        m_cboZoom = new QComboBox(bar);
        m_cboZoom->setObjectName(u"cboZoom"_s);
        m_cboZoom->setToolTip(Texts::zoomTip());
        m_cboZoom->setAccessibleName(Texts::zoomTip());
        m_cboZoom->setFont(Fonts::verdana(9));
        m_cboZoom->setCursor(Qt::PointingHandCursor);
        // Each step item carries its factor as item data, which showZoomInList finds with findData
        // and cboZoomChange reads back.
        for (const double step : zoomSteps())
            m_cboZoom->addItem(percent(step), step);
        m_cboZoom->addItem(Texts::fitWidthItem(), kFitWidthItem);
        m_cboZoom->addItem(Texts::fitPageItem(), kFitPageItem);
        // The whole list opens without its own scroll bar.
        m_cboZoom->setMaxVisibleItems(m_cboZoom->count());
        // activated fires only on the user's choice, so setCurrentIndex in showZoomInList does not
        // call cboZoomChange again.
        connect(m_cboZoom, &QComboBox::activated, this, &ReportPreview::cboZoomChange);
        tools->addWidget(m_cboZoom);
        tools->addWidget(addButton(u"btnIngrandisci"_s, QString(), u"ingrandisci"_s, Texts::zoomInTip(),
                                   &ReportPreview::btnIngrandisciClick));
    }
    if (buttons & PreviewButton::FullScreen) {
        tools->addSpacing(12);
        m_btnSchermoIntero = addButton(u"btnSchermoIntero"_s, Texts::fullScreenCommand(), u"schermo_intero"_s,
                                       Texts::fullScreenTip(), &ReportPreview::btnSchermoInteroClick);
        m_btnSchermoIntero->setCheckable(true);
        tools->addWidget(m_btnSchermoIntero);
    }
    if (buttons & PreviewButton::Navigation) {
        tools->addSpacing(12);
        tools->addWidget(addButton(u"btnPrima"_s, QString(), u"prima"_s, Texts::firstPageTip(),
                                   &ReportPreview::btnPrimaClick));
        tools->addWidget(addButton(u"btnPrecedente"_s, QString(), u"precedente"_s, Texts::previousPageTip(),
                                   &ReportPreview::btnPrecedenteClick));
    }
    // Created whatever the options say, since updatePageLabel writes to it on every scroll and
    // zoom; with navigation it sits between the previous and next buttons.
    m_lblPagina = new QLabel(bar);
    m_lblPagina->setObjectName(u"lblPagina"_s);
    m_lblPagina->setFont(Fonts::verdana(9));
    m_lblPagina->setContentsMargins(8, 0, 8, 0);
    tools->addWidget(m_lblPagina);
    if (buttons & PreviewButton::Navigation) {
        tools->addWidget(addButton(u"btnSuccessiva"_s, QString(), u"successiva"_s, Texts::nextPageTip(),
                                   &ReportPreview::btnSuccessivaClick));
        tools->addWidget(addButton(u"btnUltima"_s, QString(), u"ultima"_s, Texts::lastPageTip(),
                                   &ReportPreview::btnUltimaClick));
    }
    tools->addStretch(1);
    if (buttons & PreviewButton::Close)
        tools->addWidget(addButton(u"btnChiudi"_s, Texts::closeCommand(), u"chiudi"_s, Texts::closeTip(),
                                   &ReportPreview::btnChiudiClick));

    m_pages = new PreviewPages(*m_source, this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(u"scrAnteprima"_s);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Pages narrower than the view stay centred and start at the top.
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The area the pages widget does not cover takes the same desk colour as PreviewPages paints.
    m_scroll->setBackgroundRole(QPalette::Dark);
    QPalette desk = m_scroll->palette();
    desk.setColor(QPalette::Dark, Palette::PreviewDesk);
    m_scroll->setPalette(desk);
    m_scroll->setWidget(m_pages);
    // Lets eventFilter catch Ctrl with the wheel before the scroll area scrolls.
    m_scroll->viewport()->installEventFilter(this);
    // The page label follows every scroll, whether it comes from the user, showPage or applyZoom.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &ReportPreview::updatePageLabel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_scroll, 1);

    // A zoom of zero or less in the options means 100 %; the value is not bounded here as setZoom
    // bounds it, and the window starts in no fit mode, so a resize keeps the factor.
    applyZoom(m_options.zoom > 0 ? m_options.zoom : 1.0, Fit::None);
}

ReportPreview::~ReportPreview() = default;

// In ascending order: stepZoom walks them in both directions on that order, and setZoom and
// fittedZoom bound any zoom to half the first step up to the last, 0.125 to 4.0.
QList<double> ReportPreview::zoomSteps()
{
    return {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
}

QToolButton *ReportPreview::addButton(const QString &name, const QString &text, const QString &icon,
                                      const QString &tip, void (ReportPreview::*click)())
{
    // Parented to the dialog; adding it to the bar's layout afterwards reparents it to the bar.
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(QIcon(u":/images/reports/preview_%1.png"_s.arg(icon)));
    button->setIconSize(QSize(24, 24));
    // A button given no text shows its icon alone.
    button->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    // An icon alone is named for a screen reader by its tooltip.
    CommandKeys::addButton(button, nullptr, text.isEmpty() ? tip : text, tip,
                           CommandKeys::keyOf(commandKeys(), name), [this, click] { (this->*click)(); });
    button->setFont(Fonts::verdana(9));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

double ReportPreview::pixelsPerUnitAt(double zoom) const
{
    return zoom * logicalDpiX() / 96.0;
}

// An empty source gives 1.0, so no division by a zero size. Width leaves both gaps and the
// vertical scroll bar's width, even while no bar shows. Example: a view 1000 by 700, a 16 pixel
// bar and a largest page of 800 by 1131 at 100 % give by width (1000-48-16)/800 = 1.17 and by
// height (700-48)/1131 = 0.576; a page fit takes 0.576.
double ReportPreview::fittedZoom(Fit fit) const
{
    if (pageCount() == 0)
        return 1.0;
    // The largest page at 100 %, and the room the view leaves it.
    QSizeF largest;
    for (int i = 0; i < pageCount(); ++i) {
        const QSizeF paper = m_source->paper(i);
        largest = largest.expandedTo(QSizeF(mm(paper.width()), mm(paper.height())) * pixelsPerUnitAt(1.0));
    }
    const QSize view = m_scroll->viewport()->size();
    const double byWidth =
        (view.width() - 2.0 * kGap - m_scroll->verticalScrollBar()->sizeHint().width()) / largest.width();
    const double byHeight = (view.height() - 2.0 * kGap) / largest.height();
    const double zoom = fit == Fit::Page ? qMin(byWidth, byHeight) : byWidth;
    return qBound(zoomSteps().first() / 2, zoom, zoomSteps().last());
}

void ReportPreview::applyZoom(double zoom, Fit fit)
{
    // Keep the point at the top of the view where it is on the page.
    QScrollBar *vertical = m_scroll->verticalScrollBar();
    // The scroll offset as a fraction of the pages' height: 500 of 2000 is 0.25, which becomes
    // 1000 once the pages grow to 4000.
    const double position = m_pages->height() > 0 ? double(vertical->value()) / m_pages->height() : 0;
    m_fit = fit;
    // For a fit the zoom argument is ignored, which is why callers pass 0.
    m_zoom = fit == Fit::None ? zoom : fittedZoom(fit);
    m_pages->setPixelsPerUnit(pixelsPerUnitAt(m_zoom));
    vertical->setValue(int(std::lround(position * m_pages->height())));
    showZoomInList();
    updatePageLabel();
}

// Example: setZoom(0.6) matches no step, so a "60 %" item is inserted at the top and selected; the
// next call removes it before looking again.
void ReportPreview::showZoomInList()
{
    if (!m_cboZoom)
        return;
    // A factor that is none of the steps (asked for in code) is shown in an
    // item of its own at the top of the list, for as long as it holds.
    if (m_customZoomItem) {
        m_cboZoom->removeItem(0);
        m_customZoomItem = false;
    }
    // A fit mode selects its own item rather than the percent it currently works out to.
    const double item = m_fit == Fit::Width ? kFitWidthItem : m_fit == Fit::Page ? kFitPageItem : m_zoom;
    int index = m_cboZoom->findData(item);
    if (index < 0) {
        m_cboZoom->insertItem(0, percent(m_zoom), m_zoom);
        m_customZoomItem = true;
        index = 0;
    }
    m_cboZoom->setCurrentIndex(index);
}

void ReportPreview::setZoom(double zoom)
{
    // Bounded as fittedZoom bounds, so a request of 10 shows at 4.0 and one of 0.01 at 0.125.
    applyZoom(qBound(zoomSteps().first() / 2, zoom, zoomSteps().last()), Fit::None);
}

// The 1e-6 tolerance keeps a zoom equal to a step from counting as below or above it. From a
// fitted 0.576, up goes to 0.75 and down to 0.5; at either end nothing qualifies, the zoom stays
// and is applied again. Any step leaves fit mode.
void ReportPreview::stepZoom(int direction)
{
    const QList<double> steps = zoomSteps();
    double next = m_zoom;
    if (direction > 0) {
        for (const double s : steps) {
            if (s > m_zoom + 1e-6) {
                next = s;
                break;
            }
        }
    } else {
        for (auto it = steps.crbegin(); it != steps.crend(); ++it) {
            if (*it < m_zoom - 1e-6) {
                next = *it;
                break;
            }
        }
    }
    applyZoom(next, Fit::None);
}

void ReportPreview::btnRiduciClick()
{
    stepZoom(-1);
}

void ReportPreview::btnIngrandisciClick()
{
    stepZoom(+1);
}

void ReportPreview::cboZoomChange(int index)
{
    // Exact comparison works because the data holds the very constants stored when the list was
    // filled.
    const double item = m_cboZoom->itemData(index).toDouble();
    if (item == kFitWidthItem)
        applyZoom(0, Fit::Width);
    else if (item == kFitPageItem)
        applyZoom(0, Fit::Page);
    else
        applyZoom(item, Fit::None);
}

// Looks at a point one third of the way down the view and takes the last page whose top, less its
// gap, is at or above it. Example: scrolled to 0 in a 600 pixel view the point is 200; the second
// page's top less its gap is 824, so the first page is current.
int ReportPreview::currentPage() const
{
    const QList<QRect> &rects = m_pages->pageRects();
    // The page that fills most of the upper half of the view.
    const int y = m_scroll->verticalScrollBar()->value() + m_scroll->viewport()->height() / 3;
    for (qsizetype i = rects.size() - 1; i >= 0; --i) {
        if (rects[i].top() - kGap <= y)
            return int(i);
    }
    // Reached only when there are no pages.
    return 0;
}

// Out of range indexes go to the first or last page, so previous on the first page stays there.
// The label is updated directly because setValue emits no change when the scroll bar is already at
// that value.
void ReportPreview::showPage(int index)
{
    const QList<QRect> &rects = m_pages->pageRects();
    if (rects.isEmpty())
        return;
    index = qBound(0, index, int(rects.size()) - 1);
    m_scroll->verticalScrollBar()->setValue(rects[index].top() - kGap);
    updatePageLabel();
}

void ReportPreview::updatePageLabel()
{
    // The total never reads below 1, so an empty source shows page 1 of 1.
    m_lblPagina->setText(Texts::pageOf(currentPage() + 1, qMax(1, pageCount())));
}

void ReportPreview::btnPrimaClick()
{
    showPage(0);
}

void ReportPreview::btnPrecedenteClick()
{
    showPage(currentPage() - 1);
}

void ReportPreview::btnSuccessivaClick()
{
    showPage(currentPage() + 1);
}

void ReportPreview::btnUltimaClick()
{
    showPage(pageCount() - 1);
}

// Cancelled, NoPrinter and Printed all leave the window open; only Failed closes it.
void ReportPreview::btnStampaClick()
{
    QString error;
    const PrintResult printed =
        m_report ? ReportOutput::instance().print(this, *m_report, m_printOptions, &error)
                 : ReportOutput::instance().printPages(this, *m_source, m_printOptions, &error);
    if (printed != PrintResult::Failed)
        return;
    // The caller reports the failure once the preview has gone.
    m_printFailed = true;
    m_printError = error;
    // The flag and reason are set before done so they are in place when the caller's exec returns.
    done(QDialog::Rejected);
}

// An empty name from the save dialog ends the command without writing. A whole report is saved
// through its own renderToPdf overload, a page source through the overload that writes pages one
// at a time.
void ReportPreview::btnSalvaClick()
{
    FileDialogOptions options(FileKind::Pdf);
    options.title = Texts::saveTitle();
    options.filters = QStringList{Texts::pdfFilter()};
    options.proposedName = m_source->title() + u".pdf"_s;
    options.defaultExtension = u"pdf"_s;
    const QString path = Platform::instance().saveFileName(this, options);
    if (path.isEmpty())
        return;
    if (!(m_report ? renderToPdf(*m_report, path) : renderToPdf(*m_source, path)))
        Messages::warning(this, Texts::saveFailed(path));
}

// Leaving full screen returns to maximised when the options asked for a maximised window,
// otherwise to the normal state.
void ReportPreview::btnSchermoInteroClick()
{
    const bool full = !(windowState() & Qt::WindowFullScreen);
    if (full)
        setWindowState(windowState() | Qt::WindowFullScreen);
    else
        setWindowState((windowState() & ~Qt::WindowFullScreen) |
                       (m_options.maximised ? Qt::WindowMaximized : Qt::WindowNoState));
    if (m_btnSchermoIntero)
        m_btnSchermoIntero->setChecked(full);
}

void ReportPreview::btnChiudiClick()
{
    done(QDialog::Accepted);
}

// Escape in full screen only leaves full screen; otherwise QDialog takes it and rejects, closing
// the window. The key matches only when the full screen button exists.
void ReportPreview::keyPressEvent(QKeyEvent *event)
{
    const PreviewButtons buttons = m_options.buttons;
    if (event->key() == Qt::Key_Escape && (windowState() & Qt::WindowFullScreen) &&
        (buttons & PreviewButton::FullScreen)) {
        btnSchermoInteroClick();
        return;
    }
    // The zoom buttons have their keys; Ctrl with the plus of the number
    // pad, or with Shift where the plus needs it, may reach here instead.
    if (buttons & PreviewButton::Zoom) {
        if (event->matches(QKeySequence::ZoomIn) ||
            (event->modifiers() & Qt::ControlModifier && event->key() == Qt::Key_Plus)) {
            btnIngrandisciClick();
            return;
        }
        if (event->matches(QKeySequence::ZoomOut)) {
            btnRiduciClick();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

// The base class runs first; in a fit mode the zoom is worked out again for the new view size,
// while a fixed factor stays as it is.
void ReportPreview::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (m_fit != Fit::None)
        applyZoom(0, m_fit);
}

// Ctrl with the wheel is consumed even when it carries no vertical movement, so the scroll area
// never scrolls on it; without Ctrl the wheel scrolls as usual.
bool ReportPreview::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl and the wheel zoom, as in every document viewer.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel &&
        (m_options.buttons & PreviewButton::Zoom)) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            if (wheel->angleDelta().y() != 0)
                stepZoom(wheel->angleDelta().y() > 0 ? +1 : -1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
