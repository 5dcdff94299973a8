/*
 * Builds and runs the badge window: a maximised panel with command tiles, record arrows,
 * instruction pictures, an on-screen badge made of labels and pictures, and a hint line along the
 * bottom. The constructor builds these parts in order, checks the command keys against them, then
 * clears the employee part. Each show the program asks for clears the badge again and reloads the
 * stored company texts and logo. Closing stores them, and the window stays open when the texts
 * cannot be written. Other windows are reached through the openers in m_openers; a command whose
 * opener is not set does nothing.
 */
#include "badges/Tessera.h"

#include "archive/ArchiveTexts.h"
#include "archive/EmployeePhoto.h"
#include "archive/Navigation.h"
#include "archive/PictureFile.h"
#include "archive/ProgramDir.h"
#include "archive/TextRules.h"
#include "badges/BadgeContent.h"
#include "badges/BadgeFit.h"
#include "badges/BadgeTexts.h"
#include "platform/AccessibleControls.h"
#include "platform/CommandKeys.h"
#include "platform/Fonts.h"
#include "platform/Guarded.h"
#include "platform/HintLine.h"
#include "platform/Palette.h"
#include "platform/PanelShape.h"
#include "platform/PhotoView.h"
#include "platform/Platform.h"
#include "platform/RecordSteps.h"
#include "platform/Widgets.h"
#include "platform/WindowParts.h"
#include "resources/Resources.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>

#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The photo and its hidden blank both take kPhotoSize at the same corner, so one lies exactly
// where the other is.
constexpr QSize kPanelSize(995, 692);
constexpr QSize kPhotoSize(136, 174);

// The records window's keys where the command is the same; the badge
// window's own on Ctrl or Ctrl+Shift with a letter.
// Made at the first use: a key needs the application the program runs in.
std::span<const CommandKeys::Key> commandKeys()
{
    // The names must match the object names given to the commands and areas, because keyOf finds
    // each key by name.
    static const CommandKeys::Key keys[] = {
        {u"cmdNuovo", CommandKeys::newRecord()},
        {u"cmdTrova", CommandKeys::find()},
        {u"cmdAnteprima", CommandKeys::preview()},
        {u"cmdStampa", CommandKeys::print()},
        {u"cmdPrimo", CommandKeys::first()},
        {u"cmdIndietro", CommandKeys::previous()},
        {u"cmdAvanti", CommandKeys::next()},
        {u"cmdUltimo", CommandKeys::last()},
        {u"imgLogo", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {u"titAssociazione", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)},
        {u"btnCancFoto", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)},
        {u"btnCancLogo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backspace)},
        {u"imgGuida", CommandKeys::help()},
        {u"imgEsci", CommandKeys::close()},
    };
    return keys;
}

QImage plainWhite()
{
    // This one white picture, at the logo's size, is what both the photo and the logo become when
    // either is cleared.
    QImage white(CompanyLogo::kSize, QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
}

// A text of the badge drawn as the card prints it: smaller where it does
// not fit its box, then cut after a whole character. The label keeps the
// whole text: it is what is printed and what a screen reader says.
class BadgeLabel : public QLabel
{
public:
    // The colour given here is the one paintEvent draws with.
    BadgeLabel(const QColor &colour, QWidget *parent) : QLabel(parent), m_colour(colour) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QRect area = contentsRect();
        // Device pixels per 96th of an inch, the unit the fitting counts in.
        const double scale = logicalDpiY() / 96.0;
        QFont face = font();
        face.setKerning(false);
        // The font's point size is converted to 96-dpi pixels (points × 96 / 72) and the box width
        // to the same unit, so the fitting counts as it does for the printed card. At 192 dpi the
        // scale is 2, a 200-pixel box is 100 units wide, and 12 points are 16 pixels.
        const BadgeFit::Fitted fitted = BadgeFit::fit(text(), face.family(), face.bold(),
                                                      face.pointSizeF() * 96.0 / 72.0, area.width() / scale);
        // The fitted height goes back to points the same way: 16 fitted pixels give 12 points.
        face.setPointSizeF(fitted.pixelHeight * 72.0 / 96.0);
        QPainter painter(this);
        painter.setFont(face);
        painter.setPen(m_colour);
        // Only the fitted text is drawn, with the label's own alignment.
        painter.drawText(area, int(alignment()), fitted.text);
    }

private:
    QColor m_colour;
};

} // namespace

frmTessera::frmTessera()
    : MaximisedWindow(u"frmTessera"_s, BadgeTexts::caption(), kPanelSize, Palette::SteelBlue, Palette::White),
      m_hintLine(new HintLine(this))
{
    Resources::init();
    // Leaving the window brings the launcher back; it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    background()->setObjectName(u"bkgTessera"_s);
    // The background and the panel are registered with the hint line as clearing areas, as are
    // most of the shapes built below.
    m_hintLine->addClearingArea(background());
    QWidget *panel = this->panel();
    panel->setObjectName(u"panTessera"_s);
    m_hintLine->addClearingArea(panel);

    auto *frame = new PanelShape(u"shpContainer"_s, QRect(8, 8, 977, 675), Palette::BadgeFrameTop, panel);
    frame->setGradient(Palette::BadgeFrameTop, Palette::White, Qt::Vertical);
    frame->setBorder(Palette::WorkArea);
    m_hintLine->addClearingArea(frame);

    // buildCommands must come first, because it creates m_lblPosizione, which clearBadge at the
    // end of the constructor uses. clearBadge also needs the badge labels and pictures from
    // buildBadge.
    buildCommands(panel);
    buildWorkArea(panel);
    buildBadge(panel);
    buildBottom(panel);
    // Runs only after every command and area exists, so all the names in the key table are
    // present.
    CommandKeys::check(this, commandKeys());
    // The window starts with an empty employee part; the company part is filled only when the
    // window is shown.
    clearBadge();
}

PictureButton *frmTessera::addCommand(QWidget *panel, const QString &name, const QString &resource,
                                      const QRect &geometry, void (frmTessera::*click)())
{
    std::function<void()> clicked;
    // A null member leaves clicked empty; the record arrows are added that way.
    if (click)
        clicked = [this, click] { (this->*click)(); };
    // The hint and the key are both looked up by the command's object name.
    return CommandKeys::addPicture(panel, m_hintLine, name, QPixmap(resource), geometry,
                                   BadgeTexts::hintFor(name), CommandKeys::keyOf(commandKeys(), name),
                                   std::move(clicked));
}

void frmTessera::buildCommands(QWidget *panel)
{
    struct Tile
    {
        const char16_t *tile;
        int x;
        const char16_t *command;
        void (frmTessera::*click)();
    };
    // Each tile is a 164-pixel white shape with its 148-pixel command 8 pixels in from each side.
    // Tiles start 168 pixels apart: 16, 184, 352 and 520.
    static constexpr Tile tiles[] = {
        {u"shpNuovo", 16, u"cmdNuovo", &frmTessera::cmdNuovoClick},
        {u"shpTrova", 184, u"cmdTrova", &frmTessera::cmdTrovaClick},
        {u"shpAnteprima", 352, u"cmdAnteprima", &frmTessera::cmdAnteprimaClick},
        {u"shpStampa", 520, u"cmdStampa", &frmTessera::cmdStampaClick},
    };
    for (const Tile &t : tiles) {
        m_hintLine->addClearingArea(
            new PanelShape(QString::fromUtf16(t.tile), QRect(t.x, 16, 164, 53), Palette::White, panel));
        const QString name = QString::fromUtf16(t.command);
        // The picture resource is named after the command; cmdNuovo, for example, reads
        // cmdNuovo.png from the badges images.
        addCommand(panel, name, u":/images/badges/%1.png"_s.arg(name), QRect(t.x + 8, 26, 148, 32), t.click);
    }

    m_hintLine->addClearingArea(
        new PanelShape(u"shpFrecce"_s, QRect(688, 16, 289, 53), Palette::White, panel));
    struct Arrow
    {
        const char16_t *name;
        int x;
    };
    static constexpr Arrow arrows[] = {
        {u"cmdPrimo", 696},
        {u"cmdIndietro", 738},
        {u"cmdAvanti", 891},
        {u"cmdUltimo", 933},
    };
    for (const Arrow &a : arrows) {
        const QString name = QString::fromUtf16(a.name);
        // The arrow pictures come from the employees images rather than the badges ones.
        addCommand(panel, name, u":/images/employees/%1.png"_s.arg(name), QRect(a.x, 26, 37, 39), nullptr);
    }
    m_lblPosizione = new QLabel(panel);
    m_lblPosizione->setObjectName(u"lblPosizione"_s);
    m_lblPosizione->setGeometry(776, 32, 113, 24);
    m_lblPosizione->setAlignment(Qt::AlignCenter);
    m_lblPosizione->setFont(Fonts::verdana(11, true));
    // The position label lets mouse clicks pass through to whatever lies beneath it.
    m_lblPosizione->setAttribute(Qt::WA_TransparentForMouseEvents);
    // RecordSteps receives the position label and the empty-archive text, and hands each record it
    // reaches, with its number, to showRecord.
    RecordSteps::wire(this, m_lblPosizione, ArchiveTexts::emptyArchive(),
                      [this](const EmployeeRecord &record, qint64 at) { showRecord(record, at); });
}

void frmTessera::buildWorkArea(QWidget *panel)
{
    m_hintLine->addClearingArea(
        new PanelShape(u"shpSfondo"_s, QRect(16, 77, 961, 557), Palette::White, panel));
    for (auto [name, geometry] : {std::pair{u"shpInfo01"_s, QRect(104, 142, 790, 4)},
                                  std::pair{u"shpInfo02"_s, QRect(46, 511, 900, 4)}})
        m_hintLine->addClearingArea(WindowParts::addSteelBar(panel, name, geometry));
    const struct
    {
        const char16_t *name;
        QRect geometry;
    } pictures[] = {
        {u"icoInstructions_01", QRect(104, 96, 790, 44)}, {u"icoInstructions_02", QRect(262, 147, 480, 20)},
        {u"icoInstructions_03", QRect(46, 517, 880, 44)}, {u"icoDecoro01", QRect(40, 94, 48, 48)},
        {u"icoDecoro02", QRect(64, 250, 140, 140)},       {u"icoDecoro03", QRect(800, 250, 140, 140)},
    };
    for (const auto &p : pictures) {
        const QString name = QString::fromUtf16(p.name);
        QLabel *picture =
            WindowParts::addPicture(panel, name, u":/images/badges/%1.png"_s.arg(name), p.geometry);
        // Only the three instruction pictures get a name from pictureName; the decorations get an
        // empty one.
        picture->setAccessibleName(BadgeTexts::pictureName(name));
        HintLine::keepsHint(picture);
    }
}

QLabel *frmTessera::addBadgeLabel(QWidget *panel, const QString &name, const QRect &geometry, int points,
                                  bool bold, const QColor &colour, Qt::Alignment alignment)
{
    // Every badge text is a BadgeLabel, so the screen shrinks and cuts each text just as the
    // printed card does.
    auto *label = new BadgeLabel(colour, panel);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // The size set here is the largest a text is drawn at; paintEvent fits smaller from it.
    label->setFont(Fonts::verdana(points, bold));
    label->setAlignment(alignment);
    // The transparent background lets the badge shapes behind the label show through.
    label->setStyleSheet(u"color: %1; background: transparent;"_s.arg(colour.name()));
    return label;
}

void frmTessera::buildBadge(QWidget *panel)
{
    const auto clearing = [this](PanelShape *shape) {
        m_hintLine->addClearingArea(shape);
        return shape;
    };
    // Shapes are created from back to front: shadow, card, bands, frame, logo box and date boxes.
    // A later sibling widget is stacked above an earlier one.
    clearing(new PanelShape(u"shpOmbra"_s, QRect(240, 168, 523, 335), Palette::BadgeShadow, panel));
    clearing(new PanelShape(u"shpTessera"_s, QRect(248, 176, 508, 319), Palette::BadgeCard, panel))
        ->setBorder(Palette::WorkArea);
    clearing(new PanelShape(u"shpSfondoTitoli"_s, QRect(256, 184, 493, 65), Palette::DarkBlue, panel));
    clearing(new PanelShape(u"shpSfondoAnnotazioni"_s, QRect(256, 456, 493, 31), Palette::DarkBlue, panel));
    clearing(new PanelShape(u"shpCornice"_s, QRect(256, 260, 148, 184), Palette::White, panel))
        ->setBorder(Palette::White, 2);
    clearing(new PanelShape(u"shpLogo"_s, QRect(618, 314, 131, 130), Palette::White, panel));
    // The date boxes get an invalid QColor as their fill, so their look comes from the border.
    clearing(new PanelShape(u"shpDataRil"_s, QRect(418, 362, 127, 28), QColor(), panel))
        ->setBorder(Palette::DarkSlateBlue, 2);
    clearing(new PanelShape(u"shpDataScade"_s, QRect(418, 416, 127, 28), QColor(), panel))
        ->setBorder(Palette::DarkSlateBlue, 2);

    const QColor white = Palette::White;
    // m_company holds the four company labels in the order of CompanyData::Texts and of
    // Content::texts[0] to texts[3].
    m_company = {
        addBadgeLabel(panel, u"titAssociazione"_s, QRect(262, 188, 485, 22), 14, true, white),
        addBadgeLabel(panel, u"titSottotitolo01"_s, QRect(262, 209, 485, 18), 9, true, white),
        addBadgeLabel(panel, u"titSottotitolo02"_s, QRect(262, 226, 485, 18), 9, true, white),
        addBadgeLabel(panel, u"titAnnotazioni"_s, QRect(262, 461, 485, 22), 12, true, white, Qt::AlignCenter),
    };
    // One command and one key for the four.
    std::vector<CommandKeys::Area> company;
    for (QLabel *label : m_company)
        company.emplace_back(label, BadgeTexts::hintFor(label->objectName()));
    // The four labels form one area with one command: a click on any of them, or titAssociazione's
    // key (Ctrl+Shift+D), opens the company dialog through companyClick.
    CommandKeys::addArea(m_hintLine, company, CommandKeys::keyOf(commandKeys(), u"titAssociazione"),
                         [this] { companyClick(); });
    // The reader says the company data each shows, and the hint after it.
    for (const auto &[label, hint] : company) {
        label->setAccessibleName(QString());
        label->setAccessibleDescription(hint);
    }

    const QColor black(0, 0, 0);
    // m_employee follows Content::texts from kCompanyTexts on: employee, department,
    // qualification, issue date and expiry date.
    m_employee = {
        addBadgeLabel(panel, u"txtTesserato"_s, QRect(418, 260, 327, 24), 16, true, black),
        addBadgeLabel(panel, u"txtCarica"_s, QRect(418, 284, 327, 22), 14, true, black),
        addBadgeLabel(panel, u"txtNumTessera"_s, QRect(418, 315, 191, 22), 12, true, Palette::Brown),
        addBadgeLabel(panel, u"txtDataRil"_s, QRect(424, 366, 115, 20), 9, true, black, Qt::AlignCenter),
        addBadgeLabel(panel, u"txtDataScade"_s, QRect(424, 420, 115, 20), 9, true, black, Qt::AlignCenter),
    };
    for (QLabel *label : m_employee)
        HintLine::keepsHint(label);
    // The date captions are fixed texts; they are not part of Content and never change.
    for (auto [name, caption, y] : {std::tuple{u"titDataRil"_s, BadgeTexts::dateIssuedCaption(), 344},
                                    std::tuple{u"titDataScade"_s, BadgeTexts::dateExpiresCaption(), 398}}) {
        QLabel *label = addBadgeLabel(panel, name, QRect(418, y, 190, 18), 9, false, black);
        label->setText(caption);
        HintLine::keepsHint(label);
    }

    const auto picture = [panel](const QString &name, const QRect &geometry, const QImage &image) {
        auto *view = new PhotoView(panel);
        view->setObjectName(name);
        view->setGeometry(geometry);
        view->setPicture(image);
        return view;
    };
    // Three hidden views keep the photo placeholder, the logo placeholder and the plain white
    // picture; the visible pictures are reset from them.
    m_blankPhoto =
        picture(u"imgBianco"_s, QRect(QPoint(262, 265), kPhotoSize), BadgeContent::photoPlaceholder());
    m_blankPhoto->hide();
    m_logoPlaceholder =
        picture(u"imgBlank"_s, QRect(QPoint(624, 320), CompanyLogo::kSize), BadgeContent::logoPlaceholder());
    m_logoPlaceholder->hide();
    m_whitePicture = picture(u"imgPuntino"_s, QRect(QPoint(624, 320), CompanyLogo::kSize), plainWhite());
    m_whitePicture->hide();
    // imgFoto and imgLogo start from the placeholders' pictures, at the same positions as the
    // hidden views.
    m_imgFoto = picture(u"imgFoto"_s, QRect(QPoint(262, 265), kPhotoSize), m_blankPhoto->picture());
    m_hintLine->addClearingArea(m_imgFoto);
    m_imgLogo =
        picture(u"imgLogo"_s, QRect(QPoint(624, 320), CompanyLogo::kSize), m_logoPlaceholder->picture());
    const CommandKeys::Area logo[] = {{m_imgLogo, BadgeTexts::hintFor(u"imgLogo"_s)}};
    CommandKeys::addArea(m_hintLine, logo, CommandKeys::keyOf(commandKeys(), u"imgLogo"),
                         [this] { imgLogoClick(); });

    // Both clear buttons use the same picture, and they set plain white rather than a placeholder.
    addCommand(panel, u"btnCancFoto"_s, u":/images/badges/btnCancella.png"_s, QRect(387, 431, 22, 22),
               &frmTessera::btnCancFotoClick);
    addCommand(panel, u"btnCancLogo"_s, u":/images/badges/btnCancella.png"_s, QRect(723, 418, 22, 22),
               &frmTessera::btnCancLogoClick);
}

void frmTessera::buildBottom(QWidget *panel)
{
    addCommand(panel, u"imgGuida"_s, u":/images/badges/imgGuida.png"_s, QRect(34, 574, 197, 40),
               &frmTessera::imgGuidaClick);
    addCommand(panel, u"imgEsci"_s, u":/images/badges/imgEsci.png"_s, QRect(762, 574, 197, 40),
               &frmTessera::imgEsciClick);
    auto *bar = new PanelShape(u"shpInfo"_s, QRect(16, 642, 961, 32), Palette::DarkBlue, panel);
    HintLine::keepsHint(bar);
    m_panInfo = new QLabel(BadgeTexts::readyHint(), panel);
    m_panInfo->setObjectName(u"panInfo"_s);
    m_panInfo->setGeometry(22, 650, 949, 18);
    m_panInfo->setFont(Fonts::tahoma(9));
    m_panInfo->setStyleSheet(u"color: white;"_s);
    HintLine::keepsHint(m_panInfo);
    // panInfo becomes the hint line's label; it shows the ready hint until the first hint replaces
    // it.
    m_hintLine->setLabel(m_panInfo);
}

// ---------------------------------------------------------------- state

BadgeTemplate::Content frmTessera::content() const
{
    // i runs through the four company labels, then the five employee labels, filling texts[0] to
    // texts[8] in the order of textObjects().
    BadgeTemplate::Content content;
    size_t i = 0;
    for (const QLabel *label : m_company)
        content.texts[i++] = TextRules::trimmed(label->text());
    for (const QLabel *label : m_employee)
        content.texts[i++] = TextRules::trimmed(label->text());
    // The pictures are taken as they are shown, placeholder or white included.
    content.logo = m_imgLogo->picture();
    content.photo = m_imgFoto->picture();
    return content;
}

CompanyData::Texts frmTessera::companyTexts() const
{
    CompanyData::Texts texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = TextRules::trimmed(m_company[i]->text());
    return texts;
}

void frmTessera::setCompanyTexts(const CompanyData::Texts &texts)
{
    for (size_t i = 0; i < texts.size(); ++i)
        m_company[i]->setText(TextRules::trimmed(texts[i]));
}

void frmTessera::showCompany(const BadgeTemplate::Content &content)
{
    // Unlike setCompanyTexts, these texts are set exactly as given, with no trimming.
    for (size_t i = 0; i < m_company.size(); ++i)
        m_company[i]->setText(content.texts[i]);
    m_imgLogo->setPicture(content.logo);
}

void frmTessera::showEmployee(const BadgeTemplate::Content &content)
{
    for (size_t i = 0; i < m_employee.size(); ++i)
        m_employee[i]->setText(content.texts[BadgeTemplate::Content::kCompanyTexts + i]);
    m_imgFoto->setPicture(content.photo);
}

void frmTessera::clearBadge()
{
    BadgeTemplate::Content cleared;
    BadgeContent::setEmployee(cleared, nullptr, QImage());
    showEmployee(cleared);
    // Clearing the position label leaves recordPhoto with no position text to read.
    m_lblPosizione->clear();
}

void frmTessera::readCompanyData()
{
    BadgeTemplate::Content stored;
    // The stored texts and logo replace whatever the company part showed before.
    BadgeContent::setCompany(stored, CompanyData::read(), CompanyLogo::load());
    showCompany(stored);
}

void frmTessera::saveLogo()
{
    // Shows what save returned, or the logo placeholder when that result is null.
    const QImage stored = CompanyLogo::save(m_imgLogo->picture());
    m_imgLogo->setPicture(stored.isNull() ? m_logoPlaceholder->picture() : stored);
}

bool frmTessera::storeOnLeaving()
{
    QString error;
    // The texts are written first. If that fails the logo is not saved, and the error text is
    // reported as a general error.
    if (!CompanyData::write(companyTexts(), &error)) {
        GeneralError::report(std::runtime_error(error.toStdString()));
        return false;
    }
    saveLogo();
    return true;
}

void frmTessera::showEvent(QShowEvent *event)
{
    MaximisedWindow::showEvent(event);
    // A spontaneous show, coming from the window system, keeps what the badge shows.
    if (event->spontaneous())
        return;
    // The employee is cleared before the company data is read, so every show the program asks for
    // starts with a blank employee.
    clearBadge();
    readCompanyData();
}

void frmTessera::closeEvent(QCloseEvent *event)
{
    // The company data and the logo are stored before the window goes; a
    // failure keeps it open with everything it shows.
    if (!m_leaving && !storeOnLeaving()) {
        event->ignore();
        return;
    }
    // Reached once storing has succeeded, or when m_leaving is set, which skips storing. closed is
    // emitted only after the close has been accepted.
    event->accept();
    MaximisedWindow::closeEvent(event);
    Q_EMIT closed();
}

// ---------------------------------------------------------------- navigation

void frmTessera::showRecord(const EmployeeRecord &record, qint64 number)
{
    // The number must be shown before recordPhoto is called below, because recordPhoto reads the
    // photo from the position this label shows.
    m_lblPosizione->setText(QString::number(number));
    BadgeTemplate::Content shown;
    BadgeContent::setEmployee(shown, &record, recordPhoto());
    showEmployee(shown);
}

void frmTessera::showImported(const EmployeeRecord &record, qint64 number)
{
    // An imported record is shown the same way as one RecordSteps reaches.
    showRecord(record, number);
}

QImage frmTessera::recordPhoto() const
{
    // With no number that parses from the position label, no photo is read and an empty image is
    // returned.
    const auto number = Navigation::parsePosition(m_lblPosizione->text());
    return number ? EmployeePhoto::readRecordPhoto(*number) : QImage();
}

// ---------------------------------------------------------------- commands

void frmTessera::cmdNuovoClick()
{
    clearBadge();
}

void frmTessera::openWindow(const Openers::Window &opener)
{
    // An opener that is not set makes the command do nothing.
    if (opener)
        opener(*this);
}

void frmTessera::cmdTrovaClick()
{
    openWindow(m_openers.importer);
}

void frmTessera::cmdAnteprimaClick()
{
    // Both preview and print store the logo first, as leaving the window does.
    saveLogo();
    openWindow(m_openers.preview);
}

void frmTessera::cmdStampaClick()
{
    saveLogo();
    openWindow(m_openers.print);
}

void frmTessera::companyClick()
{
    openWindow(m_openers.companyData);
}

void frmTessera::imgLogoClick()
{
    FileDialogOptions options(FileKind::Pictures);
    options.title = BadgeTexts::logoDialogTitle();
    options.filters = {BadgeTexts::jpegFilter(), BadgeTexts::bitmapFilter()};
    const QString path = Platform::instance().openFileName(this, options);
    // A cancelled dialog leaves the logo as it is.
    if (path.isEmpty())
        return;
    const QImage logo = PictureFile::read(path);
    // A file that cannot be read as a picture puts the placeholder in the logo's place. The chosen
    // logo is stored only when saveLogo next runs.
    m_imgLogo->setPicture(logo.isNull() ? m_logoPlaceholder->picture() : logo);
}

void frmTessera::btnCancFotoClick()
{
    m_imgFoto->setPicture(m_whitePicture->picture());
}

void frmTessera::btnCancLogoClick()
{
    // A cleared logo is stored as this white picture the next time saveLogo runs.
    m_imgLogo->setPicture(m_whitePicture->picture());
}

void frmTessera::imgGuidaClick()
{
    // Without a help opener, the guide command does nothing.
    if (m_openers.help)
        m_openers.help(this, BadgeTexts::helpTitle(), BadgeTexts::helpText());
}

void frmTessera::imgEsciClick()
{
    // close() goes through closeEvent, which stores the company data and logo before the window
    // goes.
    close();
}
