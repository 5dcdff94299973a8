/*
 * Builds the help window: a banner, a topic title, a read-only wrapped text and a link that opens
 * the PDF guide. The opening window fills the title and the text through setTopic. The link looks
 * for the guide beside the data first, then falls back to the copy delivered with the program.
 */
#include "app/Guida.h"

#include "app/AppTexts.h"
#include "archive/DataFolder.h"
#include "archive/ProgramDir.h"
#include "platform/CommandKeys.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "platform/Platform.h"
#include "platform/Widgets.h"
#include "platform/WindowParts.h"

#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace WindowParts;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 612;

} // namespace

frmGuida::frmGuida(QWidget *parent)
    : FixedDialog(parent, u"frmGuida"_s, AppTexts::Help::caption(), QSize(kWidth, kHeight),
                  Placement::ScreenCentre)
{
    auto *background = addBackground(this, u"bkgGuida"_s, Palette::White, Palette::LightBlue);
    auto *frame = addSheet(background, u"shpLogo"_s, QRect(34, 14, 572, 102));
    addPicture(frame, u"imgLogo"_s, u":/images/guida/banner.png"_s, QRect(6, 6, 560, 90));

    // Shows the placeholder until setTopic replaces it.
    m_lblTitolo = new QLabel(AppTexts::Help::topicPlaceholder(), background);
    m_lblTitolo->setObjectName(u"lblTitolo"_s);
    m_lblTitolo->setFont(Fonts::arial(16, true));
    m_lblTitolo->setStyleSheet(u"color: %1;"_s.arg(Palette::Crimson.name()));
    m_lblTitolo->setGeometry(40, 124, 560, 32);

    m_txtGuida = new QPlainTextEdit(background);
    m_txtGuida->setObjectName(u"txtGuida"_s);
    m_txtGuida->setReadOnly(true);
    m_txtGuida->setFont(Fonts::verdana(12, true));
    m_txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_txtGuida->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_txtGuida->setGeometry(40, 164, 560, 380);
    // A screen reader names the text by the topic above it.
    m_lblTitolo->setBuddy(m_txtGuida);

    m_lnkWeb = addLink(background, u"imgPDF"_s, u":/images/icons/pdf.png"_s, QPoint(40, 566),
                       AppTexts::Help::pdfLink());
    auto *chiudi =
        addCommand(background, u"btnChiudi"_s, AppTexts::Help::closeCommand(), QRect(500, 562, 100, 32));

    connect(m_lnkWeb, &LinkLabel::clicked, this, &frmGuida::lnkWebClick);
    connect(chiudi, &QPushButton::clicked, this, [this] { closeWindow(); });

    // Alt+G opens the guide; the close key closes the window.
    static const CommandKeys::Key keys[] = {
        {u"imgPDF", QKeySequence(Qt::ALT | Qt::Key_G)},
        {u"btnChiudi", CommandKeys::close()},
    };
    CommandKeys::give(this, keys);
}

void frmGuida::setTopic(const QString &title, const QString &text)
{
    m_lblTitolo->setText(title);
    QString shown = text;
    // Windows line ends become single breaks, so "a\r\n\r\nb" shows as two paragraphs with one
    // empty line between them.
    shown.replace(u"\r\n"_s, u"\n"_s);
    m_txtGuida->setPlainText(shown);
}

void frmGuida::lnkWebClick()
{
    // Beside the data, as in a copied installation; else the one delivered
    // with the installed program.
    QString guide = DataFiles::guide();
    // Falls back only when the file beside the data is missing and the program folder gives a
    // name. An empty answer keeps the first path, and the open is tried anyway.
    if (!QFileInfo::exists(guide))
        if (const QString delivered = DataFolder::programFile(QFileInfo(guide).fileName());
            !delivered.isEmpty())
            guide = delivered;
    // Wrapped in double quotes before being handed to TMisc::Open, as frmInfo wraps its e-mail
    // command.
    TMisc::Open(u'"' + guide + u'"');
}
