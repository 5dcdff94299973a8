#include "app/Avvio.h"

#include "app/AppTexts.h"
#include "app/Maker.h"
#include "platform/AccessibleControls.h"
#include "platform/CommandKeys.h"
#include "platform/Palette.h"
#include "platform/Platform.h"
#include "platform/Widgets.h"
#include "platform/WindowParts.h"

#include <QCloseEvent>
#include <QKeySequence>

#include <span>

using namespace Qt::StringLiterals;
using namespace AppTexts;

namespace {

constexpr QSize kPanel(995, 692);
constexpr int kColumnWidth = 260;
constexpr int kColumnLeft[] = {47, 367, 687};

// A key for each command, Alt with a letter of its name as the tools have;
// the caption and the small picture under each application's picture open
// the same, so its key goes with the picture alone.
// Made at the first use: a key needs the application the program runs in.
std::span<const CommandKeys::Key> commandKeys()
{
    static const CommandKeys::Key keys[] = {
        {u"imgStaff", QKeySequence(Qt::ALT | Qt::Key_D)},
        {u"imgExport", QKeySequence(Qt::ALT | Qt::Key_E)},
        {u"imgBadges", QKeySequence(Qt::ALT | Qt::Key_T)},
        {u"imgStrumenti", QKeySequence(Launcher::toolsKey())},
        {u"imgInfo", QKeySequence(Qt::ALT | Qt::Key_I)},
        {u"imgGuida", CommandKeys::help()},
        {u"imgSito", QKeySequence(Qt::ALT | Qt::Key_W)},
        {u"imgCopyright", QKeySequence(Qt::ALT | Qt::Key_C)},
        {u"imgEsci", CommandKeys::exitProgram()},
    };
    return keys;
}

// A picture that repeats a command for the mouse, with the command's tip.
PictureButton *addRepeat(QWidget *panel, const QString &name, const QString &resource, const QRect &geometry,
                         const QString &tip)
{
    PictureButton *button = WindowParts::addPictureButton(panel, name, resource, geometry);
    button->setToolTip(tip);
    return button;
}

void addSeparator(QWidget *panel, const QString &name, int y)
{
    WindowParts::addSteelBar(panel, name,
                             QRect(kColumnLeft[0], y, kColumnLeft[2] + kColumnWidth - kColumnLeft[0], 6));
}

} // namespace

PictureButton *frmAvvio::addCommand(const QString &name, const QString &resource, const QRect &geometry,
                                    const QString &tip, const QString &spoken, void (frmAvvio::*click)())
{
    // The launcher's tips are its own texts: they are shown without the key,
    // which a screen reader announces with the command.
    PictureButton *button =
        CommandKeys::addPicture(panel(), nullptr, name, QPixmap(resource), geometry, spoken,
                                CommandKeys::keyOf(commandKeys(), name), [this, click] { (this->*click)(); });
    button->setToolTip(tip);
    return button;
}

frmAvvio::frmAvvio()
    : MaximisedWindow(u"frmAvvio"_s, Launcher::caption(), kPanel, Palette::LauncherTop, Palette::White)
{
    background()->setObjectName(u"bkgAvvio"_s);
    QWidget *panel = this->panel();
    panel->setObjectName(u"panAvvio"_s);
    WindowParts::addSheet(panel, u"shpSfondo"_s, QRect(QPoint(0, 0), kPanel));

    WindowParts::addPicture(panel, u"imgTitolo"_s, u":/images/launcher/titolo.png"_s,
                            QRect((kPanel.width() - 560) / 2, 18, 560, 64));
    WindowParts::addPicture(panel, u"imgSottotitolo"_s, u":/images/launcher/sottotitolo.png"_s,
                            QRect(kColumnLeft[0], 94, 900, 28));
    addCommand(u"imgInfo"_s, u":/images/icons/info.png"_s, QRect(16, 16, 48, 48), Launcher::informationTip(),
               Launcher::informationTip(), &frmAvvio::imgInfoClick);
    addCommand(u"imgGuida"_s, u":/images/icons/guida.png"_s, QRect(kPanel.width() - 64, 16, 48, 48),
               Launcher::helpTip(), Launcher::helpTip(), &frmAvvio::imgGuidaClick);

    // One column per application: large picture, caption strip, small
    // picture, all three opening the same application.
    struct Column
    {
        const char16_t *name;
        const char16_t *picture;
        QString (*tip)();
        void (frmAvvio::*click)();
    };
    static constexpr Column columns[] = {
        {u"Staff", u"staff", &Launcher::staffTip, &frmAvvio::imgStaffClick},
        {u"Export", u"export", &Launcher::exportTip, &frmAvvio::imgExportClick},
        {u"Badges", u"badges", &Launcher::badgesTip, &frmAvvio::imgBadgesClick},
    };
    for (int i = 0; i < 3; ++i) {
        const Column &column = columns[i];
        const QString name = QString::fromUtf16(column.name);
        const QString picture = u":/images/launcher/"_s + QString::fromUtf16(column.picture);
        const QString tip = column.tip();
        const int x = kColumnLeft[i];
        addCommand(u"img"_s + name, picture + u".png"_s, QRect(x, 146, kColumnWidth, 220), tip, tip,
                   column.click);
        PictureButton *caption = addRepeat(panel, u"btn"_s + name, picture + u"_caption.png"_s,
                                           QRect(x, 390, kColumnWidth, 44), tip);
        PictureButton *small = addRepeat(panel, u"app"_s + name, picture + u"_app.png"_s,
                                         QRect(x + (kColumnWidth - 64) / 2, 458, 64, 64), tip);
        // One command for a screen reader, the large picture with its key:
        // the caption and the small picture only repeat it for the mouse.
        for (PictureButton *repeat : {caption, small}) {
            connect(repeat, &PictureButton::clicked, this, column.click);
            AccessibleControls::makeDecoration(repeat);
        }
    }
    addSeparator(panel, u"linSepara01"_s, 377);
    addSeparator(panel, u"linSepara02"_s, 441);

    addCommand(u"imgSito"_s, u":/images/launcher/sito.png"_s, QRect(kColumnLeft[0], 560, 900, 40),
               Launcher::websiteTip(), Launcher::websiteTip(), &frmAvvio::imgSitoClick);
    addCommand(u"imgCopyright"_s, u":/images/icons/copyright.png"_s, QRect(16, kPanel.height() - 64, 48, 48),
               Launcher::copyrightTip(), Launcher::copyrightTip(), &frmAvvio::imgCopyrightClick);
    addCommand(u"imgEsci"_s, u":/images/icons/esci.png"_s,
               QRect(kPanel.width() - 64, kPanel.height() - 64, 48, 48), Launcher::exitTip(),
               Launcher::exitTip(), &frmAvvio::imgEsciClick);

    // The tools, in the free space at the foot between the splash and exit
    // icons, and on a key of their own.
    addCommand(u"imgStrumenti"_s, u":/images/icons/strumenti.png"_s,
               QRect((kPanel.width() - 48) / 2, kPanel.height() - 64, 48, 48), Launcher::toolsTip(),
               Launcher::toolsName(), &frmAvvio::imgStrumentiClick);
    CommandKeys::check(panel, commandKeys());
}

void frmAvvio::imgStaffClick()
{
    Q_EMIT employeeArchiveRequested();
}

void frmAvvio::imgExportClick()
{
    Q_EMIT exportRequested();
}

void frmAvvio::imgBadgesClick()
{
    Q_EMIT badgesRequested();
}

void frmAvvio::imgInfoClick()
{
    Q_EMIT informationRequested();
}

void frmAvvio::imgGuidaClick()
{
    Q_EMIT helpRequested();
}

void frmAvvio::imgCopyrightClick()
{
    Q_EMIT splashRequested();
}

void frmAvvio::imgSitoClick()
{
    TMisc::Open(Maker::website());
}

void frmAvvio::imgEsciClick()
{
    Q_EMIT exitRequested();
}

void frmAvvio::imgStrumentiClick()
{
    Q_EMIT toolsRequested();
}

void frmAvvio::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT exitRequested();
}
