/*
 * Builds the information window: the maker's heading, a close command and an e-mail link. A click
 * on the link hands emailCommand to TMisc::Open.
 */
#include "app/Info.h"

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

constexpr int kWidth = 460;
constexpr int kHeight = 262;

} // namespace

frmInfo::frmInfo(QWidget *parent)
    : FixedDialog(parent, u"frmInfo"_s, AppTexts::Information::caption(), QSize(kWidth, kHeight),
                  Placement::ScreenCentre)
{
    auto *background = addBackground(this, u"bkgInfo"_s, Palette::SteelBlue, Palette::White);
    auto *panel = addSheet(background, u"panInfo"_s, QRect(10, 12, 440, 184));
    addPicture(panel, u"imgLogo"_s, u":/images/info/heading.png"_s, QRect(10, 10, 420, 110));
    auto *chiudi =
        addCommand(panel, u"btnChiudi"_s, AppTexts::Information::closeCommand(), QRect(330, 136, 100, 32));
    m_lnkWeb = addLink(background, u"imgEmail"_s, u":/images/icons/email.png"_s, QPoint(30, 216),
                       AppTexts::Information::emailLink());

    connect(m_lnkWeb, &LinkLabel::clicked, this, &frmInfo::lnkWebClick);
    connect(chiudi, &QPushButton::clicked, this, [this] { closeWindow(); });

    // Alt+E starts the e-mail; the close key closes the window.
    static const CommandKeys::Key keys[] = {
        {u"imgEmail", QKeySequence(Qt::ALT | Qt::Key_E)},
        {u"btnChiudi", CommandKeys::close()},
    };
    CommandKeys::give(this, keys);
}

QString frmInfo::emailCommand()
{
    // The subject and body texts go into the mailto link as they stand, and the whole command is
    // wrapped in double quotes. For example, subject S and body B give "mailto:<maker's
    // address>?subject=S&body=B", with the quotes around it.
    return u"\"mailto:"_s + Maker::email() + u"?subject="_s + AppTexts::Information::emailSubject() +
           u"&body="_s + AppTexts::Information::emailBody() + u'"';
}

void frmInfo::lnkWebClick()
{
    TMisc::Open(emailCommand());
}
