/*
 * Builds the two fixed badge dialogs. frmStampaTessera lets the user choose portrait or landscape
 * and top and left margins in millimetres. It loads them from PrintSettings when the program shows
 * it, and changes margins only by steps of the minus and plus buttons or Alt and the arrows. On
 * Stampa it stores them, sets them on the page of m_badge, fills the template from m_content and
 * prints. frmAnteprimaTessera fills the same kind of template in portrait and opens a preview.
 * Both show a wait label from the moment their command is pressed and use m_running to ignore a
 * second run while one is going on.
 */
#include "badges/BadgePrintWindows.h"

#include "archive/TextRules.h"
#include "badges/BadgeSettings.h"
#include "badges/BadgeTexts.h"
#include "platform/AccessibleControls.h"
#include "platform/CommandKeys.h"
#include "platform/Fonts.h"
#include "platform/Guarded.h"
#include "platform/Palette.h"
#include "platform/PanelShape.h"
#include "platform/Platform.h"
#include "platform/Widgets.h"
#include "platform/WindowParts.h"
#include "reports/ReportLayout.h"
#include "reports/ReportOutput.h"
#include "resources/Resources.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace WindowParts;

namespace {

// The label starts hidden; it is shown when a command button is pressed and hidden again when the
// work ends.
QLabel *addWaitLabel(QWidget *parent, QPoint at)
{
    QFont italic = Fonts::verdana(9);
    italic.setItalic(true);
    QLabel *label = addLabel(parent, u"lblAttendere"_s, BadgeTexts::working(), at, italic, Palette::Crimson);
    label->hide();
    return label;
}

void withHandCursor(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *w : widgets)
        w->setCursor(Qt::PointingHandCursor);
}

} // namespace

// ---------------------------------------------------------------- print window

frmStampaTessera::frmStampaTessera(QWidget *parent)
    : FixedDialog(parent, u"frmStampaTessera"_s, BadgeTexts::printCaption(), QSize(498, 462),
                  Placement::OwnerCentre),
      m_badge(BadgeTemplate::printTemplate())
{
    // The window's pictures come from ":/" resources, so these are initialised before any picture
    // is added.
    Resources::init();
    auto *background = addBackground(this, u"bkgStampaTessera"_s, Palette::BadgePrintTop, Palette::White);
    auto *panel = new CentredPanel(QSize(466, 430), background);
    panel->setObjectName(u"panContainer"_s);

    addPicture(panel, u"imgMargini"_s, u":/images/badges/imgMargini.png"_s, QRect(8, 8, 449, 161));

    auto *orientation = new QWidget(panel);
    orientation->setObjectName(u"panOrientamento"_s);
    orientation->setGeometry(8, 176, 449, 82);
    new PanelShape(u"sfoOrientamento"_s, QRect(8, 8, 433, 22), Palette::Brown, orientation);
    addLabel(orientation, u"lblTitOrientamento"_s, BadgeTexts::orientationTitle(), QPoint(14, 10),
             Fonts::verdana(9, true), Palette::White);
    new PanelShape(u"bkgOrientamento"_s, QRect(8, 32, 433, 42), Palette::White, orientation);
    m_optVerticale = new QRadioButton(BadgeTexts::portrait(), orientation);
    m_optVerticale->setObjectName(u"optVerticale"_s);
    m_optVerticale->setGeometry(62, 40, 107, 25);
    m_optOrizzontale = new QRadioButton(BadgeTexts::landscape(), orientation);
    m_optOrizzontale->setObjectName(u"optOrizzontale"_s);
    m_optOrizzontale->setGeometry(258, 40, 118, 25);
    for (QRadioButton *option : {m_optVerticale, m_optOrizzontale}) {
        option->setFont(Fonts::verdana(12, true));
        option->setCursor(Qt::PointingHandCursor);
        // The faces standing in for Verdana run wider: never cut the word.
        option->resize(std::max(option->width(), option->sizeHint().width()), option->height());
    }
    // Portrait is the default; showEvent replaces it with the stored choice when there is one.
    m_optVerticale->setChecked(true);

    auto *margins =
        new PanelShape(u"bkgSfondoMargini"_s, QRect(8, 264, 449, 97), Palette::BadgeMarginsTop, panel);
    margins->setGradient(Palette::BadgeMarginsTop, Palette::White, Qt::Vertical);
    // buildMargin sets m_txtTop and m_txtLeft through its reference parameter, so these calls must
    // come before anything below that uses those fields.
    buildMargin(panel, u"Top"_s, 18, m_txtTop);
    buildMargin(panel, u"Left"_s, 262, m_txtLeft);
    addLabel(panel, u"lblTitTop"_s, BadgeTexts::topMarginTitle(), QPoint(18, 276), Fonts::verdana(9, true),
             Palette::White);
    addLabel(panel, u"lblTitLeft"_s, BadgeTexts::leftMarginTitle(), QPoint(262, 276), Fonts::verdana(9, true),
             Palette::White);
    // A screen reader names each margin field by its title.
    m_txtTop->setAccessibleName(BadgeTexts::topMarginTitle());
    m_txtLeft->setAccessibleName(BadgeTexts::leftMarginTitle());
    m_lblAttendere = addWaitLabel(panel, QPoint(18, 340));

    new PanelShape(u"bkgStampa"_s, QRect(8, 368, 449, 12), Palette::BadgePrintBar, panel);
    auto *btnAnnulla = addCommand(panel, u"btnAnnulla"_s, BadgeTexts::cancel(), QRect(8, 392, 130, 30));
    auto *btnStampa = addCommand(panel, u"btnStampa"_s, BadgeTexts::print(), QRect(328, 392, 130, 30));
    withHandCursor({btnAnnulla, btnStampa});
    // The two steps that store the margins; Stampa runs them, they are never seen.
    for (auto [name, x] : {std::pair{u"btnApplicaTop"_s, 154}, std::pair{u"btnApplicaLeft"_s, 198}}) {
        auto *hidden = new QPushButton(panel);
        hidden->setObjectName(name);
        hidden->setGeometry(x, 392, 30, 30);
        hidden->hide();
    }
    connect(btnAnnulla, &QPushButton::clicked, this, &frmStampaTessera::btnAnnullaClick);
    // pressed comes before clicked: the label is shown and painted at once, so it is on screen
    // while btnStampaClick's printing holds up the event loop.
    connect(btnStampa, &QPushButton::pressed, m_lblAttendere, [this] {
        m_lblAttendere->show();
        m_lblAttendere->repaint();
    });
    connect(btnStampa, &QPushButton::clicked, this, &frmStampaTessera::btnStampaClick);

    // The margins step with Alt and the arrows, the way the badge moves on
    // the sheet: up and down for the top margin, left and right for the
    // left one.
    static const CommandKeys::Key keys[] = {
        {u"optVerticale", QKeySequence(Qt::ALT | Qt::Key_V)},
        {u"optOrizzontale", QKeySequence(Qt::ALT | Qt::Key_O)},
        {u"btnTopMinus", QKeySequence(Qt::ALT | Qt::Key_Up)},
        {u"btnTopPlus", QKeySequence(Qt::ALT | Qt::Key_Down)},
        {u"btnLeftMinus", QKeySequence(Qt::ALT | Qt::Key_Left)},
        {u"btnLeftPlus", QKeySequence(Qt::ALT | Qt::Key_Right)},
        {u"btnStampa", CommandKeys::print()},
        {u"btnAnnulla", CommandKeys::close()},
    };
    // Keys are given by object name, so "btnTopMinus" and the others must match the names
    // buildMargin makes from "btn%1Minus" and "btn%1Plus" with the suffix.
    CommandKeys::give(this, keys);
}

// Builds one margin row: a minus button, the millimetre field and a plus button, and returns the
// row. The field is read-only, so step() is the only way its text changes.
QWidget *frmStampaTessera::buildMargin(QWidget *panel, const QString &suffix, int x, QLineEdit *&field)
{
    auto *box = new QWidget(panel);
    box->setObjectName(u"pan"_s + suffix);
    box->setGeometry(x, 296, 186, 41);
    auto *minus = addCommand(box, u"btn%1Minus"_s.arg(suffix), u"-"_s, QRect(8, 8, 30, 25));
    field = new QLineEdit(u"0"_s, box);
    field->setObjectName(u"txt"_s + suffix);
    field->setGeometry(44, 8, 57, 25);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    field->setFont(Fonts::verdana(12, true));
    auto *plus = addCommand(box, u"btn%1Plus"_s.arg(suffix), u"+"_s, QRect(107, 8, 30, 25));
    addLabel(box, u"lbl"_s + suffix, BadgeTexts::millimetres(), QPoint(146, 12), Fonts::verdana(9, true),
             Palette::Black);
    // The suffix chooses between the top-margin and left-margin wording of the buttons' accessible
    // names.
    minus->setAccessibleName(BadgeTexts::narrowerMargin(suffix == u"Top"_s));
    plus->setAccessibleName(BadgeTexts::widerMargin(suffix == u"Top"_s));
    for (QPushButton *button : {minus, plus}) {
        button->setFont(Fonts::verdana(12, true));
        button->setCursor(Qt::PointingHandCursor);
        // Each press is a millimetre, however quickly the next one comes.
        AccessibleControls::countEveryPress(button);
    }
    // The pointer is copied, so each lambda keeps the field made here rather than a reference to
    // the member.
    QLineEdit *edit = field;
    connect(minus, &QPushButton::clicked, this, [this, edit] { step(edit, -1); });
    connect(plus, &QPushButton::clicked, this, [this, edit] { step(edit, +1); });
    return box;
}

void frmStampaTessera::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example a window restored from
    // minimised; only the program's own show reloads the stored settings, so steps the user made
    // are not overwritten.
    if (event->spontaneous())
        return;
    const PrintSettings::Stored stored = PrintSettings::read();
    m_txtTop->setText(stored.top);
    m_txtLeft->setText(stored.left);
    // Any other stored orientation leaves the current choice as it is.
    if (stored.orientation == PrintSettings::Orientation::Portrait)
        m_optVerticale->setChecked(true);
    else if (stored.orientation == PrintSettings::Orientation::Landscape)
        m_optOrizzontale->setChecked(true);
    // A blank stored margin is shown as 0, so step() and print() always start from a number.
    for (QLineEdit *field : {m_txtTop, m_txtLeft}) {
        if (TextRules::isBlank(field->text()))
            field->setText(u"0"_s);
    }
}

void frmStampaTessera::step(QLineEdit *field, int by)
{
    // When steppedMargin gives nothing the field keeps its text and the exception is thrown inside
    // guarded.
    guarded([field, by] {
        const auto moved = PrintSettings::steppedMargin(field->text(), by);
        if (!moved)
            throw std::invalid_argument(
                QStringLiteral("'%1' non è un valore intero valido.").arg(field->text()).toStdString());
        field->setText(*moved);
    });
}

// The margins and orientation are stored before anything is printed, so they are kept even when
// printing then fails.
bool frmStampaTessera::print(QString *error)
{
    const auto orientation = m_optVerticale->isChecked() ? PrintSettings::Orientation::Portrait
                                                         : PrintSettings::Orientation::Landscape;
    // The writes short-circuit: when the top margin cannot be stored, the left one is not written.
    if (!PrintSettings::writeTop(m_txtTop->text(), orientation, error) ||
        !PrintSettings::writeLeft(m_txtLeft->text(), orientation, error))
        return false;
    m_lblAttendere->show();
    m_lblAttendere->repaint();

    Report::Page &page = m_badge.page;
    page.setOrientation(orientation == PrintSettings::Orientation::Portrait ? Report::Orientation::Portrait
                                                                            : Report::Orientation::Landscape);
    // The stored text is converted again for the page; a value that is not a number stops printing
    // with an error.
    const auto top = PrintSettings::printedMargin(m_txtTop->text());
    const auto left = PrintSettings::printedMargin(m_txtLeft->text());
    if (!top || !left) {
        *error = u"a margin is not a number"_s;
        return false;
    }
    page.setTopMargin(*top);
    page.setLeftMargin(*left);
    // The content is filled after the page's orientation and margins are set.
    BadgeTemplate::fill(m_badge, m_content);
    const auto prepared = Report::prepare(m_badge, Platform::instance().today(), error);
    // A cancelled dialog, or no printer at all (the user has been told), is
    // no failure of the badge.
    return prepared &&
           ReportOutput::instance().print(this, *prepared, m_badge.print, error) != PrintResult::Failed;
}

void frmStampaTessera::btnStampaClick()
{
    // A click that arrives while printing is under way (for example while the print dialog runs
    // its own event loop) is ignored.
    if (m_running)
        return;
    m_running = true;
    bool printed = false;
    try {
        QString error;
        // The error text is not shown: any failure, or an exception, gives the same printFailed
        // warning.
        printed = print(&error);
    } catch (const std::exception &) {
        // Typically a picture too large for the memory left.
        printed = false;
    }
    if (!printed)
        Messages::warning(this, BadgeTexts::printFailed());
    m_lblAttendere->hide();
    m_running = false;
    // The window closes whichever way printing ends; Accepted only when print() returned true,
    // which includes a cancelled print dialog.
    closeWindow(printed ? QDialog::Accepted : QDialog::Rejected);
}

void frmStampaTessera::btnAnnullaClick()
{
    closeWindow(QDialog::Rejected);
}

// ---------------------------------------------------------------- preview window

frmAnteprimaTessera::frmAnteprimaTessera(QWidget *parent)
    : FixedDialog(parent, u"frmAnteprimaTessera"_s, BadgeTexts::previewCaption(), QSize(364, 287),
                  Placement::OwnerCentre),
      m_badge(BadgeTemplate::previewTemplate())
{
    Resources::init();
    auto *background = addBackground(this, u"bkgAnteprimaTessera"_s, Palette::SteelBlue, Palette::White);
    addSheet(background, u"shpSfondo"_s, QRect(18, 18, 326, 214));
    addPicture(background, u"imgStampante"_s, u":/images/badges/imgStampante.png"_s, QRect(25, 30, 311, 182));
    m_lblAttendere = addWaitLabel(background, QPoint(112, 210));
    auto *btnAnnulla = addCommand(background, u"btnAnnulla"_s, BadgeTexts::cancel(), QRect(18, 243, 145, 28));
    auto *btnStampa =
        addCommand(background, u"btnStampa"_s, BadgeTexts::showPreview(), QRect(200, 243, 145, 28));
    withHandCursor({btnAnnulla, btnStampa});
    setTabOrder(btnAnnulla, btnStampa);
    connect(btnAnnulla, &QPushButton::clicked, this, &frmAnteprimaTessera::btnAnnullaClick);
    connect(btnStampa, &QPushButton::pressed, m_lblAttendere, [this] {
        m_lblAttendere->show();
        m_lblAttendere->repaint();
    });
    connect(btnStampa, &QPushButton::clicked, this, &frmAnteprimaTessera::btnStampaClick);

    static const CommandKeys::Key keys[] = {
        {u"btnStampa", CommandKeys::preview()},
        {u"btnAnnulla", CommandKeys::close()},
    };
    CommandKeys::give(this, keys);
}

void frmAnteprimaTessera::btnStampaClick()
{
    if (m_running)
        return;
    m_running = true;
    // No warning of its own: what fails goes to the general error report.
    guarded([this] {
        m_lblAttendere->show();
        // The preview is always portrait, whatever the print window was set to.
        m_badge.page.setOrientation(Report::Orientation::Portrait);
        BadgeTemplate::fill(m_badge, m_content);
        QString error;
        const auto prepared = Report::prepare(m_badge, Platform::instance().today(), &error);
        // The label is hidden before the preview opens, so it does not stay up behind it.
        m_lblAttendere->hide();
        if (!prepared ||
            !ReportOutput::instance().preview(this, *prepared, m_badge.preview, m_badge.print, &error))
            throw std::runtime_error(error.toStdString());
    });
    // Hidden again for the case where the work threw before its own hide.
    m_lblAttendere->hide();
    m_running = false;
    // The window closes after a preview and after a failure alike.
    closeWindow();
}

void frmAnteprimaTessera::btnAnnullaClick()
{
    closeWindow(QDialog::Rejected);
}
