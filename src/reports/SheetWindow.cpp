#include "reports/SheetWindow.h"

#include "platform/GradientBackground.h"
#include "platform/Palette.h"
#include "platform/Platform.h"
#include "platform/WindowParts.h"
#include "reports/EmployeeSheet.h"
#include "reports/ReportTexts.h"
#include "resources/Resources.h"

#include <QFrame>
#include <QPushButton>
#include <QShowEvent>

#include <exception>

using namespace Qt::StringLiterals;
using namespace WindowParts;

namespace {

constexpr QSize kClientArea(364, 287);
constexpr QSize kHiddenPicture(297, 184);

// The fallback of imgTemp: a neutral picture saying that there is no photo;
// a plain sheet of its size should the picture ever fail to load.
QImage fallbackPicture()
{
    return WindowParts::pictureOrSheet(u":/images/reports/imgTemp.png"_s, kHiddenPicture);
}

// A control that only holds a picture and is never shown.
QWidget *addHiddenPicture(QWidget *parent, const QString &name)
{
    auto *picture = new QWidget(parent);
    picture->setObjectName(name);
    picture->setGeometry(QRect(QPoint(0, 0), kHiddenPicture));
    picture->hide();
    return picture;
}

} // namespace

SheetWindow::SheetWindow(QWidget *parent, const QString &objectName, const QString &caption,
                         const QString &buttonText, const QString &failureText)
    : FixedDialog(parent, objectName, caption, kClientArea, Placement::OwnerCentre),
      m_sheet(EmployeeSheet::sheetTemplate()), m_failureText(failureText), m_noPhotoPicture(fallbackPicture())
{
    Resources::init();

    auto *background = addBackground(this, u"bkgSfondo"_s, Palette::WorkWindowTop, Qt::white);
    m_shpSfondo = addSheet(background, u"shpSfondo"_s, QRect(18, 18, 326, 215));
    auto *btnAnnulla =
        addCommand(background, u"btnAnnulla"_s, ReportTexts::Sheet::cancelCommand(), QRect(18, 243, 145, 28));
    auto *btnStampa = addCommand(background, u"btnStampa"_s, buttonText, QRect(200, 243, 145, 28));
    for (QPushButton *button : {btnAnnulla, btnStampa})
        button->setCursor(Qt::PointingHandCursor);
    setTabOrder(btnAnnulla, btnStampa);
    addHiddenPicture(background, u"imgLogo"_s);
    addHiddenPicture(background, u"imgTemp"_s);

    connect(btnAnnulla, &QPushButton::clicked, this, &SheetWindow::btnAnnullaClick);
    connect(btnStampa, &QPushButton::clicked, this, &SheetWindow::btnStampaClick);
}

void SheetWindow::setRecordsWindow(const EmployeeRecord &fields, const QImage &photo)
{
    m_fields = fields;
    m_photo = photo;
}

void SheetWindow::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void SheetWindow::FormShow()
{
    // The copy shares the photo's pixels until either changes; a photo
    // control that shows nothing leaves the fallback picture.
    m_printedPhoto = m_photo.isNull() ? m_noPhotoPicture : m_photo;
}

void SheetWindow::btnStampaClick()
{
    if (m_running)
        return;
    m_running = true;
    bool done = false;
    try {
        QString error;
        EmployeeSheet::fill(m_sheet, m_fields, m_printedPhoto);
        if (const auto prepared = Report::prepare(m_sheet, Platform::instance().today(), &error))
            done = output(*prepared, &error);
    } catch (const std::exception &) {
        // Typically a photo too large for the memory left: the warning says
        // so, and the records window stays as it is.
        done = false;
    }
    if (!done)
        Messages::warning(this, m_failureText);
    m_running = false;
    closeWindow(done ? QDialog::Accepted : QDialog::Rejected);
}

void SheetWindow::btnAnnullaClick()
{
    closeWindow(QDialog::Rejected);
}
