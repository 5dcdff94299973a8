/*
 * Builds the modal tools window: a heading with help and close picture buttons, a list of section
 * names on the left, a stack of section pages on the right and a status line below them. The
 * constructor builds these parts in that order. The list's current row drives showSection, which
 * switches the stacked page and puts that section's description, kept in m_abouts, in the status
 * line. Backup restores and privacy erasures are connected to the other sections so their lists
 * reload. Each showing by the program, but not by the window system, goes back to the first
 * section and makes the badges section follow the archive.
 */
#include "tools/Strumenti.h"

#include "platform/AccessibleControls.h"
#include "platform/CommandKeys.h"
#include "platform/Fonts.h"
#include "platform/HintLine.h"
#include "platform/Palette.h"
#include "platform/PanelShape.h"
#include "platform/Widgets.h"
#include "platform/WindowParts.h"
#include "resources/Resources.h"
#include "tools/BackupSection.h"
#include "tools/PrivacySection.h"
#include "tools/ToolsTexts.h"

#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

// The keys of the other work windows.
// Made at the first use: a key needs the application the program runs in.
std::span<const CommandKeys::Key> commandKeys()
{
    // A function-local static, so the array is built on the first call and outlives it, which
    // keeps the returned span valid. Its names must match the button names in buildHeading,
    // because each button's key is taken from here by its name.
    static const CommandKeys::Key keys[] = {
        {u"imgGuida", CommandKeys::help()},
        {u"imgEsci", CommandKeys::close()},
    };
    return keys;
}

// The panel size and the rectangle of the section pages; most other geometry hangs off these. The
// pages span x 232 to 979 (232 + 747), leaving 16 pixels to the panel's right edge at 995. They
// end at y 626 (94 + 532), 16 pixels above the status shape at 642.
constexpr QSize kPanel(995, 692);
constexpr QRect kSections(232, 94, 747, 532);

} // namespace

// The hint line is made in the initializer list, before the body runs, because every part built in
// the body is registered with it.
frmStrumenti::frmStrumenti(QWidget *parent)
    : MaximisedDialog(parent, u"frmStrumenti"_s, ToolsTexts::caption(), kPanel, Palette::LauncherTop,
                      Palette::White),
      m_hintLine(new HintLine(this))
{
    Resources::init();
    background()->setObjectName(u"bkgStrumenti"_s);
    m_hintLine->addClearingArea(background());
    QWidget *panel = this->panel();
    panel->setObjectName(u"panStrumenti"_s);
    m_hintLine->addClearingArea(panel);
    m_hintLine->addClearingArea(WindowParts::addSheet(panel, u"shpSfondo"_s, QRect(QPoint(0, 0), kPanel)));

    // The order matters: showSection, first reached from buildSections, reads m_panInfo, which
    // only buildStatusBar sets. Until then the status text stays empty, and FormShow fills it in.
    buildHeading(panel);
    buildSections(panel);
    buildStatusBar(panel);
}

void frmStrumenti::buildHeading(QWidget *panel)
{
    HintLine::keepsHint(WindowParts::addPicture(panel, u"icoStrumenti"_s, u":/images/icons/strumenti.png"_s,
                                                QRect(16, 16, 48, 48)));
    auto *heading = new QLabel(ToolsTexts::heading(), panel);
    heading->setObjectName(u"titStrumenti"_s);
    heading->setGeometry(76, 16, 600, 48);
    heading->setFont(Fonts::arial(20, true));
    heading->setStyleSheet(u"color: %1;"_s.arg(Palette::CheckTitle.name()));
    HintLine::keepsHint(heading);

    // One entry per heading button. click is a member-function pointer, captured by value in each
    // button's lambda and called on this window. The x values work out to 995 − 120 = 875 for help
    // and 995 − 64 = 931 for close, so the close button's right edge, at 979, lines up with the
    // section pages.
    struct Command
    {
        const char16_t *name;
        const char16_t *picture;
        int x;
        QString (*hint)();
        void (frmStrumenti::*click)();
    };
    static constexpr Command commands[] = {
        {u"imgGuida", u":/images/icons/guida.png", kPanel.width() - 120, &ToolsTexts::helpHint,
         &frmStrumenti::imgGuidaClick},
        {u"imgEsci", u":/images/icons/esci.png", kPanel.width() - 64, &ToolsTexts::closeHint,
         &frmStrumenti::imgEsciClick},
    };
    for (const Command &command : commands) {
        const QString name = QString::fromUtf16(command.name);
        PictureButton *button = CommandKeys::addPicture(
            panel, m_hintLine, name, QPixmap(QString::fromUtf16(command.picture)),
            QRect(command.x, 16, 48, 48), command.hint(), CommandKeys::keyOf(commandKeys(), name),
            [this, click = command.click] { (this->*click)(); });
        // Tab focus only: a mouse click on a picture button does not take the keyboard focus away
        // from the current field.
        button->setFocusPolicy(Qt::TabFocus);
    }
    CommandKeys::check(panel, commandKeys());
    // Starts at x 16 and is 995 − 32 = 963 wide, so it ends at 979 like the pages and the buttons.
    WindowParts::addSteelBar(panel, u"linSepara01"_s, QRect(16, 76, kPanel.width() - 32, 6));
}

void frmStrumenti::buildSections(QWidget *panel)
{
    m_lstSezioni = new QListWidget(panel);
    m_lstSezioni->setObjectName(u"lstSezioni"_s);
    // The list runs from x 16 to 216, 16 pixels left of the pages at 232, with the same top and
    // height as kSections.
    m_lstSezioni->setGeometry(16, kSections.top(), 200, kSections.height());
    m_lstSezioni->setAccessibleName(ToolsTexts::sectionsName());
    m_lstSezioni->setFont(Fonts::verdana(10, true));
    m_lstSezioni->setSpacing(4);
    m_lstSezioni->setStyleSheet(u"QListWidget { background: %1; color: %2; border: 1px solid %3; }"
                                u" QListWidget::item:selected { background: %4; color: %1; }"_s.arg(
                                    Palette::PhotoFrame.name(), Palette::CheckTitle.name(),
                                    Palette::PanelBorder.name(), Palette::WorkWindowTop.name()));
    m_hintLine->addClearingArea(m_lstSezioni->viewport());

    m_stkSezioni = new QStackedWidget(panel);
    m_stkSezioni->setObjectName(u"stkSezioni"_s);
    m_stkSezioni->setGeometry(kSections);

    // One line and one page per section, in the same order; the status
    // line says what the section shown is for.
    m_badges = new ExpiringBadgesSection(m_hintLine, m_openers.sheets, m_openers.record, m_stkSezioni);
    m_archive = new ArchiveCheckSection(m_hintLine, m_openers.record, m_stkSezioni);
    m_import = new ImportSection(m_hintLine, m_stkSezioni);
    m_backups = new BackupSection(m_hintLine, m_stkSezioni);
    m_deadlines = new DeadlinesSection(m_hintLine, m_openers.deadlines, m_openers.record, m_stkSezioni);
    m_privacy = new PrivacySection(m_hintLine, m_stkSezioni);
    // Each row holds a section's page, list label and status text, so the loop below adds all
    // three at the same index. showSection relies on the list row, the stack index and the
    // m_abouts index being equal.
    const struct
    {
        QWidget *page;
        QString (*section)();
        QString (*about)();
    } sections[] = {
        {m_badges, &ToolsTexts::Badges::section, &ToolsTexts::Badges::about},
        {m_archive, &ToolsTexts::Archive::section, &ToolsTexts::Archive::about},
        {m_import, &ToolsTexts::Import::section, &ToolsTexts::Import::about},
        {m_backups, &ToolsTexts::Backups::section, &ToolsTexts::Backups::about},
        {m_deadlines, &ToolsTexts::Deadlines::section, &ToolsTexts::Deadlines::about},
        {m_privacy, &ToolsTexts::Privacy::section, &ToolsTexts::Privacy::about},
    };
    for (const auto &section : sections) {
        m_lstSezioni->addItem(section.section());
        m_stkSezioni->addWidget(section.page);
        m_abouts.append(section.about());
    }
    // Restored data make the lists stale.
    connect(m_backups, &BackupSection::restored, m_badges, &ExpiringBadgesSection::refresh);
    connect(m_backups, &BackupSection::restored, m_archive, &ArchiveCheckSection::forget);
    connect(m_backups, &BackupSection::restored, m_import, &ImportSection::forget);
    connect(m_backups, &BackupSection::restored, m_deadlines, &DeadlinesSection::refresh);
    connect(m_backups, &BackupSection::restored, m_privacy, &PrivacySection::refresh);
    // Erased data make the lists stale.
    connect(m_privacy, &PrivacySection::erased, m_badges, &ExpiringBadgesSection::refresh);
    connect(m_privacy, &PrivacySection::erased, m_archive, &ArchiveCheckSection::forget);

    // Connected before setCurrentRow(0), so choosing the first row already switches the stacked
    // page.
    connect(m_lstSezioni, &QListWidget::currentRowChanged, this, &frmStrumenti::showSection);
    AccessibleControls::currentFollowsSelection(m_lstSezioni);
    m_lstSezioni->setCurrentRow(0);
}

void frmStrumenti::buildStatusBar(QWidget *panel)
{
    // The black shape spans 16 to 979 like the bar above it. The label sits inside it, 6 pixels in
    // on each side (22, and 951 = 963 − 12) and 8 pixels down.
    HintLine::keepsHint(new PanelShape(u"shpInfo"_s, QRect(16, 642, 963, 32), Palette::Black, panel));
    m_panInfo = new QLabel(panel);
    m_panInfo->setObjectName(u"panInfo"_s);
    m_panInfo->setGeometry(22, 650, 951, 18);
    QFont font = Fonts::tahoma(9);
    // A pixel size overrides the point size given by Fonts::tahoma(9), so the text stays 12 pixels
    // high whatever the screen's resolution.
    font.setPixelSize(12);
    m_panInfo->setFont(font);
    m_panInfo->setStyleSheet(u"color: %1;"_s.arg(Palette::White.name()));
    HintLine::keepsHint(m_panInfo);
    m_hintLine->setLabel(m_panInfo);
}

void frmStrumenti::showSection(int row)
{
    // Rejects the −1 that QListWidget reports when no row is current, and any row past the entries
    // in m_abouts.
    if (row < 0 || row >= m_abouts.size())
        return;
    m_stkSezioni->setCurrentIndex(row);
    if (m_panInfo) // built after the sections
        m_panInfo->setText(m_abouts.at(row));
}

// setCurrentRow(0) emits nothing when row 0 is already current, as it is after construction. So
// showSection is called directly to fill the status line, which did not exist yet when the first
// row was chosen.
void frmStrumenti::FormShow()
{
    m_lstSezioni->setCurrentRow(0);
    showSection(0);
    m_badges->followArchive();
    m_badges->txtGiorni()->setFocus();
}

void frmStrumenti::changeEvent(QEvent *event)
{
    // Base handling runs first. After that, only an activation that this window gains goes on; a
    // deactivation stops here.
    MaximisedDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Only the page on show is reloaded; hidden sections are left as they are.
    if (m_badges->isVisible())
        m_badges->followArchive();
    if (m_deadlines->isVisible())
        m_deadlines->followFiles();
}

void frmStrumenti::showEvent(QShowEvent *event)
{
    MaximisedDialog::showEvent(event);
    // Restoring a minimised window is no new showing.
    if (!event->spontaneous())
        FormShow();
}

void frmStrumenti::imgGuidaClick()
{
    // The help opener is set by the program through openers(); while it is empty, the click does
    // nothing.
    if (m_openers.help)
        m_openers.help(this, ToolsTexts::helpTitle(), ToolsTexts::helpText());
}

void frmStrumenti::imgEsciClick()
{
    close();
}
