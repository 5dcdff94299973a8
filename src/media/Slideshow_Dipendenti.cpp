#include "media/Slideshow_Dipendenti.h"

#include "archive/EmployeePhoto.h"
#include "archive/ProgramDir.h"
#include "media/MediaTexts.h"
#include "media/Slideshow.h"
#include "platform/CentredPanel.h"
#include "platform/Guarded.h"
#include "platform/PhotoView.h"
#include "platform/PictureButton.h"
#include "platform/Platform.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <QTimer>

using namespace Qt::StringLiterals;

frmSlideshow_Dipendenti::frmSlideshow_Dipendenti(QWidget *parent)
    : PhotoScreen(parent, u"frmSlideshow_Dipendenti"_s, MediaTexts::Slideshow::caption())
{
    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer"_s);
    m_timer->setInterval(Slideshow::kPeriod);
    connect(m_timer, &QTimer::timeout, this, &frmSlideshow_Dipendenti::TimerTimer);

    m_lblPosizione = new QLabel(panContainer());
    m_lblPosizione->setObjectName(u"lblPosizione"_s);
    m_lblPosizione->hide();
    m_lblNome = new QLabel(panContainer());
    m_lblNome->setObjectName(u"lblNome"_s);
    m_lblNome->hide();
    m_blankPhoto = new PhotoView(panContainer());
    m_blankPhoto->setObjectName(u"imgBianco"_s);
    m_blankPhoto->setPicture(placeholder());
    m_blankPhoto->hide();
    m_cmdAvanti = new PictureButton(QPixmap(), panContainer());
    m_cmdAvanti->setObjectName(u"cmdAvanti"_s);
    m_cmdAvanti->hide();
    connect(m_cmdAvanti, &PictureButton::clicked, this, &frmSlideshow_Dipendenti::cmdAvantiClick);
}

void frmSlideshow_Dipendenti::FormShow()
{
    PhotoScreen::FormShow();
    imgFoto()->setPicture(m_blankPhoto->picture());
    m_timer->start();
}

void frmSlideshow_Dipendenti::TimerTimer()
{
    // A message box of the last step may still be open: its ticks wait
    // rather than pile further boxes on it.
    if (!m_stepping)
        cmdAvantiClick();
}

void frmSlideshow_Dipendenti::cmdAvantiClick()
{
    const QScopedValueRollback stepping(m_stepping, true);
    guarded([this] {
        const SlideshowStep step = Slideshow::step(DataFiles::archive(), m_lblPosizione->text());
        switch (step.kind) {
        case SlideshowStep::EmptyArchive:
            m_lblPosizione->clear();
            m_timer->stop();
            Messages::information(this, MediaTexts::Slideshow::emptyArchive());
            done(QDialog::Accepted);
            return;
        case SlideshowStep::Show:
            m_lblPosizione->setText(QString::number(step.number));
            showRecordPhoto(step.number);
            return;
        case SlideshowStep::Restart:
            m_lblPosizione->setText(u"0"_s);
            return;
        case SlideshowStep::Stay:
            return;
        case SlideshowStep::Failed:
            // The timer goes on: the next tick tries again.
            Messages::error(this, step.failure);
            return;
        }
    });
}

void frmSlideshow_Dipendenti::done(int result)
{
    m_timer->stop();
    PhotoScreen::done(result);
}

void frmSlideshow_Dipendenti::showRecordPhoto(qint64 number)
{
    // Missing, unreadable or its folder not to be made: the placeholder
    // stands for its period, and no record is skipped.
    // Decoded no larger than the screen needs: quick for a camera's photo,
    // and possible for one too large to be decoded whole.
    const QImage photo = EmployeePhoto::readRecordPhoto(number, photoArea());
    showPhoto(photo.isNull() ? m_blankPhoto->picture() : photo);
}
