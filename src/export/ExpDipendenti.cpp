/*
 * Builds the export window: a strip of picture commands, the grid over ExportGrid and a black
 * information line, each part registered with the hint line. Every showing that the window system
 * did not start refills the grid from the archive and resets the information line. Export first
 * ends any edit still open in a cell, then writes the grid to the spreadsheet file and, if the
 * user agrees, hands that file to the desktop. The help command goes through the opener set from
 * outside, and closing ends the modal run.
 */
#include "export/ExpDipendenti.h"

#include "archive/ArchiveTexts.h"
#include "archive/ProgramDir.h"
#include "export/ExportGrid.h"
#include "export/ExportTexts.h"
#include "export/Spreadsheet.h"
#include "platform/AccessibleControls.h"
#include "platform/CommandKeys.h"
#include "platform/Fonts.h"
#include "platform/HintLine.h"
#include "platform/Palette.h"
#include "platform/PanelShape.h"
#include "platform/Platform.h"
#include "platform/Widgets.h"
#include "platform/WindowParts.h"
#include "resources/Resources.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QTableView>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// The export's own key, and those of the other work windows.
// Made at the first use: a key needs the application the program runs in.
std::span<const CommandKeys::Key> commandKeys()
{
    // Names here must match the object names given in addCommand, which looks each key up by name.
    static const CommandKeys::Key keys[] = {
        {u"cmdEsporta", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {u"cmdGuida", CommandKeys::help()},
        {u"cmdEsci", CommandKeys::close()},
    };
    return keys;
}

// The panel's size in pixels; the shapes and controls below are placed in the panel's coordinates.
constexpr QSize kPanelSize(994, 692);
// Height of each grid row; the column header is two pixels taller (23).
constexpr int kRowHeight = 21;

// The pixel size replaces the point size, so the text fits the fixed pixel geometry below whatever
// the screen's point-to-pixel ratio.
QFont inPixels(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

} // namespace

frmExpDipendenti::frmExpDipendenti(QWidget *parent)
    : MaximisedDialog(parent, u"frmExpDipendenti"_s, ExportTexts::caption(), kPanelSize,
                      Palette::WorkWindowTop, Palette::White),
      m_hintLine(new HintLine(this)), m_grid(new ExportGrid(this))
{
    // Called before the build steps, which load their pictures from ":/" resource paths.
    Resources::init();
    background()->setObjectName(u"bkgExport"_s);
    m_hintLine->addClearingArea(background());
    QWidget *panel = this->panel();
    panel->setObjectName(u"panExport"_s);
    m_hintLine->addClearingArea(panel);

    buildCommandStrip(panel);
    buildGrid(panel);
    buildStatusBar(panel);
    // Runs after the three build steps, once every command of the key table has been added.
    CommandKeys::check(this, commandKeys());
}

PictureButton *frmExpDipendenti::addCommand(QWidget *panel, const QString &name, const QString &picture,
                                            const QRect &geometry, const QString &hint,
                                            void (frmExpDipendenti::*click)())
{
    // The key comes from commandKeys() by object name; the member pointer is wrapped in a lambda
    // that calls it on this window.
    return CommandKeys::addPicture(panel, m_hintLine, name, QPixmap(picture), geometry, hint,
                                   CommandKeys::keyOf(commandKeys(), name),
                                   [this, click] { (this->*click)(); });
}

void frmExpDipendenti::buildCommandStrip(QWidget *panel)
{
    m_hintLine->addClearingArea(new PanelShape(u"shpLibro"_s, QRect(16, 16, 138, 65), Palette::White, panel));
    m_hintLine->addClearingArea(
        new PanelShape(u"shpComandi"_s, QRect(160, 16, 818, 65), Palette::White, panel));

    // The pictures keep their proportions inside the boxes.
    auto *book = new QLabel(panel);
    book->setObjectName(u"icoLibro"_s);
    book->setGeometry(52, 20, 66, 57);
    book->setPixmap(QPixmap(u":/images/launcher/export.png"_s));
    book->setScaledContents(true);
    HintLine::keepsHint(book);

    auto *banner = WindowParts::addPicture(panel, u"imgLogo"_s, u":/images/launcher/titolo.png"_s,
                                           QRect(168, 21, 505, 55));
    banner->setAccessibleName(ExportTexts::banner());
    m_hintLine->addClearingArea(banner);

    auto *hand = new QLabel(QString(QChar(0x261E)), panel); // a hand pointing at the export command
    hand->setObjectName(u"icoHand"_s);
    hand->setGeometry(674, 26, 38, 44);
    hand->setAlignment(Qt::AlignCenter);
    hand->setFont(inPixels(Fonts::verdana(9), 30));
    hand->setStyleSheet(u"color: %1;"_s.arg(Palette::WorkWindowTop.name()));
    AccessibleControls::makeDecoration(hand);
    HintLine::keepsHint(hand);

    // Geometry in panel coordinates, inside the shpComandi box (x 160 to 978).
    addCommand(panel, u"cmdEsporta"_s, u":/images/launcher/export_app.png"_s, QRect(714, 23, 49, 50),
               ExportTexts::exportHint(), &frmExpDipendenti::cmdEsportaClick);
    addCommand(panel, u"cmdGuida"_s, u":/images/icons/guida.png"_s, QRect(820, 21, 50, 55),
               ExportTexts::helpHint(), &frmExpDipendenti::cmdGuidaClick);
    addCommand(panel, u"cmdEsci"_s, u":/images/icons/esci.png"_s, QRect(926, 23, 40, 50),
               ExportTexts::closeHint(), &frmExpDipendenti::cmdEsciClick);
}

void frmExpDipendenti::buildGrid(QWidget *panel)
{
    m_hintLine->addClearingArea(
        new PanelShape(u"shpGriglia"_s, QRect(16, 88, 962, 545), Palette::WorkArea, panel));

    m_grdRecords = new QTableView(panel);
    m_grdRecords->setObjectName(u"grdRecords"_s);
    m_grdRecords->setAccessibleName(ExportTexts::gridName());
    m_grdRecords->setGeometry(24, 96, 946, 529);
    m_grdRecords->setModel(m_grid);
    m_grdRecords->setFont(inPixels(Fonts::verdana(9), 12));
    m_grdRecords->setAlternatingRowColors(true);
    // %1 is used twice: white for the cell background and for the text of the selected cell.
    m_grdRecords->setStyleSheet(
        u"QTableView { background: %1; alternate-background-color: %2; color: %3;"
        u" gridline-color: %4; selection-background-color: %5; selection-color: %1; }"_s.arg(
            Palette::White.name(), Palette::GridAlternateRow.name(), Palette::Black.name(),
            Palette::WorkArea.name(), Palette::WorkWindowTop.name()));
    m_grdRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdRecords->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Any key typed on a cell opens its editor, but only where the model's flags() give
    // ItemIsEditable; on read-only columns nothing opens.
    m_grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    m_grdRecords->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_grdRecords->setWordWrap(false);
    m_grdRecords->setTabKeyNavigation(true);

    QHeaderView *rows = m_grdRecords->verticalHeader();
    rows->hide(); // column 0 numbers the rows
    rows->setMinimumSectionSize(kRowHeight);
    rows->setDefaultSectionSize(kRowHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView *columns = m_grdRecords->horizontalHeader();
    columns->setFont(inPixels(Fonts::verdana(9, true), 12));
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setHighlightSections(false);
    columns->setFixedHeight(kRowHeight + 2);
    // Widths come from the same kColumns table that orders the model's columns, so index c matches
    // in both.
    for (int c = 0; c < ExportGrid::ColumnCount; ++c)
        columns->resizeSection(c, ExportGrid::kColumns[size_t(c)].width);

    // Mouse movement over a table reaches its viewports, not the view itself, so the cell area and
    // the header area are registered too.
    m_hintLine->addClearingArea(m_grdRecords);
    m_hintLine->addClearingArea(m_grdRecords->viewport());
    m_hintLine->addClearingArea(columns->viewport());
}

void frmExpDipendenti::buildStatusBar(QWidget *panel)
{
    HintLine::keepsHint(new PanelShape(u"shpInfo"_s, QRect(16, 642, 962, 32), Qt::black, panel));
    // Starts with the ready text and is then handed to the hint line with setLabel.
    m_panInfo = new QLabel(ExportTexts::ready(), panel);
    m_panInfo->setObjectName(u"panInfo"_s);
    m_panInfo->setGeometry(22, 650, 950, 18);
    m_panInfo->setFont(inPixels(Fonts::tahoma(9), 12));
    m_panInfo->setStyleSheet(u"color: white;"_s);
    HintLine::keepsHint(m_panInfo);
    m_hintLine->setLabel(m_panInfo);
}

void frmExpDipendenti::FormShow()
{
    // A failure while filling keeps the rows filled so far, silently; an
    // archive kept by another program is not read, and the user is told
    // rather than shown an empty grid to export.
    m_grid->fill(DataFiles::archive());
    // fill resets the model and drops every edit, so the view goes back to the first row.
    m_grdRecords->scrollToTop();
    m_panInfo->setText(ExportTexts::ready());
    // busy() reports the fill just made; in that case the grid already shows its ten empty rows.
    if (m_grid->busy())
        Messages::warning(this, ArchiveTexts::busyError());
}

void frmExpDipendenti::showEvent(QShowEvent *event)
{
    MaximisedDialog::showEvent(event);
    // Restoring a minimised window is no new showing.
    if (!event->spontaneous())
        FormShow();
}

void frmExpDipendenti::commitEditing()
{
    // indexWidget returns the editor open on the current cell, or null when none is open; emitting
    // the delegate's commitData makes the view write that editor's text to the model through
    // setData, and the editor stays open.
    if (QWidget *editor = m_grdRecords->indexWidget(m_grdRecords->currentIndex()))
        Q_EMIT m_grdRecords->itemDelegate()->commitData(editor);
}

bool frmExpDipendenti::exportFile()
{
    try {
        // Without this, text typed in a cell whose editor is still open would be missing from the
        // file.
        commitEditing();
        return Spreadsheet::write(DataFiles::spreadsheet(), *m_grid);
    } catch (const std::exception &) {
        return false;
    }
}

void frmExpDipendenti::cmdEsportaClick()
{
    // Only No stops; any other answer goes on to the export.
    if (Messages::confirm(this, ExportTexts::confirmExport()) == Answer::No)
        return;
    if (!exportFile()) {
        Messages::plain(this, ExportTexts::exportFailed());
        return;
    }
    // In the same way, any answer but No opens the written file; the path is wrapped in double
    // quotes before it is passed on.
    if (Messages::confirm(this, ExportTexts::confirmOpen()) != Answer::No)
        TMisc::Open(u"\""_s + DataFiles::spreadsheet() + u"\""_s);
}

void frmExpDipendenti::cmdGuidaClick()
{
    // With no opener set, the command does nothing.
    if (m_help)
        m_help(this, ExportTexts::helpTitle(), ExportTexts::helpText());
}

void frmExpDipendenti::cmdEsciClick()
{
    // Ends the modal run with Accepted, the result the window's opener receives.
    done(QDialog::Accepted);
}
