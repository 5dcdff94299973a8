/*
 * Builds the splash window over a background shaded from SplashTop to SplashBottom. On it sit the
 * maker's picture, a light strip holding the web-site link, and a close command. Clicking the link
 * opens the maker's site. Alt+W and the close key are given to the link and the button through
 * their object names.
 */
#include "app/Splash.h"

#include "app/AppTexts.h"
#include "app/Maker.h"
#include "platform/CommandKeys.h"
#include "platform/Palette.h"
#include "platform/Platform.h"
#include "platform/Widgets.h"
#include "platform/WindowParts.h"

#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace WindowParts;

namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 396;

} // namespace

frmSplash::frmSplash(QWidget *parent)
    : FixedDialog(parent, u"frmSplash"_s, AppTexts::Splash::caption(), QSize(kWidth, kHeight),
                  Placement::OwnerCentre)
{
    auto *background = addBackground(this, u"bkgSplash"_s, Palette::SplashTop, Palette::SplashBottom);
    addPicture(background, u"imgLogo"_s, u":/images/splash/maker.png"_s, QRect(20, 20, 520, 300));

    // The link keeps its dark blue on a light strip, readable over the dark
    // background.
    auto *strip = addSheet(background, u"panSito"_s, QRect(20, 340, 390, 36), u"border-radius: 4px;"_s);
    m_lnkWeb = addLink(strip, u"imgWeb"_s, u":/images/icons/web.png"_s, QPoint(8, 6),
                       AppTexts::Splash::websiteLink());
    // The button ends at 440 + 100 = 540, which leaves the same 20-pixel margin on the right as
    // the picture.
    auto *chiudi =
        addCommand(background, u"btnChiudi"_s, AppTexts::Splash::closeCommand(), QRect(440, 342, 100, 32));

    connect(m_lnkWeb, &LinkLabel::clicked, this, &frmSplash::lnkWebClick);
    connect(chiudi, &QPushButton::clicked, this, [this] { closeWindow(); });

    // The names must match the object names imgWeb and btnChiudi given above.
    static const CommandKeys::Key keys[] = {
        {u"imgWeb", QKeySequence(Qt::ALT | Qt::Key_W)},
        {u"btnChiudi", CommandKeys::close()},
    };
    CommandKeys::give(this, keys);
}

void frmSplash::lnkWebClick()
{
    TMisc::Open(Maker::website());
}
