/*
 * Builds the fixed-size company data dialog: a centred panel with a header band, a picture, four
 * one-line fields and two command buttons. The opener fills the fields through setTexts and can
 * set a target through setTarget before showing it. Apply reads the fields back trimmed, hands
 * them to the target when there is one and closes accepted; Cancel closes rejected. The first
 * field takes the focus when the program shows the dialog, but not when the window system does.
 */
#include "badges/DatiEnte.h"

#include "archive/TextRules.h"
#include "badges/BadgeTexts.h"
#include "platform/CommandKeys.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "platform/PanelShape.h"
#include "platform/Widgets.h"
#include "platform/WindowParts.h"
#include "resources/Resources.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

using namespace Qt::StringLiterals;
using namespace WindowParts;

namespace {

// The dialog's client area. The container is 34 pixels narrower and 36 pixels shorter, and
// CentredPanel places it inside.
constexpr QSize kClientArea(737, 363);
constexpr QSize kContainer(703, 327);

} // namespace

frmDatiEnte::frmDatiEnte(QWidget *parent)
    : FixedDialog(parent, u"frmDatiEnte"_s, BadgeTexts::companyDialogCaption(), kClientArea,
                  Placement::OwnerCentre)
{
    Resources::init();
    auto *background = addBackground(this, u"bkgDatiEnte"_s, Palette::SteelBlue, Palette::White);
    auto *panel = new CentredPanel(kContainer, background);
    panel->setObjectName(u"panContainer"_s);

    (new PanelShape(u"bkgHeader"_s, QRect(16, 18, 671, 31), Palette::CompanyHeaderBand, panel))
        ->setBorder(Palette::White);
    auto *instructions = new QLabel(BadgeTexts::companyDialogInstructions(), panel);
    instructions->setObjectName(u"lblIstruzioni"_s);
    instructions->setFont(Fonts::verdana(9));
    instructions->setGeometry(24, 25, 655, 18);

    (new PanelShape(u"shpCornice"_s, QRect(16, 55, 168, 184), Palette::White, panel))
        ->setBorder(Palette::DarkSlateBlue, 2);
    addPicture(panel, u"imgFoto"_s, u":/images/badges/datiente.png"_s, QRect(22, 60, 157, 174));
    new PanelShape(u"shpSfondoTitoli"_s, QRect(193, 56, 493, 129), Palette::DarkBlue, panel);
    new PanelShape(u"shpSfondoAnnotazioni"_s, QRect(193, 190, 493, 49), Palette::DarkBlue, panel);

    // One entry per field, in the order of m_fields and CompanyData::Texts; y is the field's top
    // in the panel.
    const struct
    {
        const char16_t *name;
        const char16_t *highlight;
        int y;
    } fields[] = {
        {u"txtAssociazione", u"effAssociazione", 70},
        {u"txtSottotitolo01", u"effSottotitolo01", 109},
        {u"txtSottotitolo02", u"effSottotitolo02", 148},
        {u"txtAnnotazioni", u"effAnnotazioni", 204},
    };
    // A screen reader names each field by what the badge shows when it is empty.
    const QString placeholders[] = {BadgeTexts::companyNamePlaceholder(), BadgeTexts::addressPlaceholder(),
                                    BadgeTexts::contactsPlaceholder(), BadgeTexts::notesPlaceholder()};
    QList<QWidget *> cycle;
    // m_fields, fields and placeholders all hold four entries, so i indexes each of them within
    // range.
    for (size_t i = 0; i < m_fields.size(); ++i) {
        auto *field = new QLineEdit(panel);
        field->setObjectName(QString::fromUtf16(fields[i].name));
        field->setAccessibleName(placeholders[i]);
        field->setFont(Fonts::verdana(12, true));
        field->setGeometry(207, fields[i].y, 466, 22);
        // The highlight frame reaches 4 pixels beyond the field on each side: x 203 against 207,
        // width 474 against 466, height 30 against 22.
        FocusHighlight::attach(field, QRect(203, fields[i].y - 4, 474, 30),
                               QString::fromUtf16(fields[i].highlight));
        m_fields[i] = field;
        cycle.append(field);
    }
    // Tab runs through the four fields in order, and the two calls below carry it on to Cancel and
    // then Apply.
    for (size_t i = 1; i < m_fields.size(); ++i)
        setTabOrder(m_fields[i - 1], m_fields[i]);
    // cycle holds the same four fields, in their tab order.
    installEnterCycle(cycle);

    (new PanelShape(u"bkgFooter"_s, QRect(16, 250, 671, 58), Palette::CompanyHeaderBand, panel))
        ->setBorder(Palette::White);
    auto *btnAnnulla = addCommand(panel, u"btnAnnulla"_s, BadgeTexts::cancel(), QRect(388, 263, 138, 32));
    auto *btnApplica =
        addCommand(panel, u"btnApplica"_s, BadgeTexts::applyAndClose(), QRect(536, 263, 138, 32));
    for (QPushButton *button : {btnAnnulla, btnApplica})
        button->setCursor(Qt::PointingHandCursor);
    setTabOrder(m_fields.back(), btnAnnulla);
    setTabOrder(btnAnnulla, btnApplica);
    connect(btnAnnulla, &QPushButton::clicked, this, &frmDatiEnte::btnAnnullaClick);
    connect(btnApplica, &QPushButton::clicked, this, &frmDatiEnte::btnApplicaClick);

    // A hidden label that only keeps the text setMemory gives it.
    m_lblMemory = new QLabel(panel);
    m_lblMemory->setObjectName(u"lblMemory"_s);
    m_lblMemory->hide();

    // The keys are tied to the buttons by object name: Alt+A for Apply and the common close key
    // for Cancel.
    static const CommandKeys::Key keys[] = {
        {u"btnApplica", QKeySequence(Qt::ALT | Qt::Key_A)},
        {u"btnAnnulla", CommandKeys::close()},
    };
    CommandKeys::give(this, keys);
}

void frmDatiEnte::setMemory(const QString &memory)
{
    m_lblMemory->setText(memory);
}

void frmDatiEnte::setTexts(const CompanyData::Texts &texts)
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setText(TextRules::trimmed(texts[i]));
}

void frmDatiEnte::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    // Only a show the program asks for moves the focus. A spontaneous one, coming from the window
    // system, leaves the focus where it was.
    if (!event->spontaneous())
        m_fields.front()->setFocus();
}

void frmDatiEnte::btnAnnullaClick()
{
    closeWindow(QDialog::Rejected);
}

void frmDatiEnte::btnApplicaClick()
{
    // Without a target nothing receives the texts, but the dialog still closes as accepted.
    if (m_target) {
        CompanyData::Texts texts;
        for (size_t i = 0; i < m_fields.size(); ++i)
            texts[i] = TextRules::trimmed(m_fields[i]->text());
        m_target(texts);
    }
    closeWindow(QDialog::Accepted);
}
