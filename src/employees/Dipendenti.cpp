/*
 * Shows one employee record in a maximised window. The window holds a command bar, a photo area
 * with its buttons, the form fields listed in EmployeeForm::kFields, some side buttons and an
 * information line that HintLine fills with hints. The fields are made in kFields order into
 * m_fields. Hidden labels carry the attachment texts that travel with the record. RecordSteps
 * browses the archive through showRecord, which fills the form and puts the record number into
 * lblPosizione. Save, duplicate and the work log read that label back. Every other window is
 * reached through a callback in m_openers; an empty callback does nothing.
 */
#include "employees/Dipendenti.h"

#include "archive/EmployeePhoto.h"
#include "archive/Navigation.h"
#include "archive/PictureFile.h"
#include "archive/ProgramDir.h"
#include "archive/TextRules.h"
#include "employees/EmployeeCommands.h"
#include "employees/EmployeeForm.h"
#include "employees/EmployeeSave.h"
#include "employees/EmployeeTexts.h"
#include "platform/CommandKeys.h"
#include "platform/Fonts.h"
#include "platform/HintLine.h"
#include "platform/Palette.h"
#include "platform/PanelShape.h"
#include "platform/PhotoView.h"
#include "platform/Platform.h"
#include "platform/RecordSteps.h"
#include "platform/TypingFilters.h"
#include "platform/Widgets.h"
#include "platform/WindowParts.h"
#include "resources/Resources.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The keys every window shares; those other programs give these
// meanings (Ctrl+S save, Ctrl+O open a picture, Ctrl++ zoom in, F5 the
// slideshow); otherwise Ctrl or Ctrl+Shift with a letter no text field
// uses.
// Made at the first use: a key needs the application the program runs in.
std::span<const CommandKeys::Key> commandKeys()
{
    // The names are the controls' object names: addCommand looks each key up by name, and the
    // constructor hands the table to CommandKeys::check once every control exists.
    static const CommandKeys::Key keys[] = {
        {u"cmdNuovo", CommandKeys::newRecord()},
        {u"cmdDuplica", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)},
        {u"cmdSalva", CommandKeys::save()},
        {u"cmdTrova", CommandKeys::find()},
        {u"cmdFile", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {u"cmdAnteprima", CommandKeys::preview()},
        {u"cmdStampa", CommandKeys::print()},
        {u"cmdPrimo", CommandKeys::first()},
        {u"cmdIndietro", CommandKeys::previous()},
        {u"cmdAvanti", CommandKeys::next()},
        {u"cmdUltimo", CommandKeys::last()},
        {u"cmdSlideshow", QKeySequence(Qt::Key_F5)},
        {u"cmdGuida", CommandKeys::help()},
        {u"cmdEsci", CommandKeys::close()},
        {u"btnCaricaFoto", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {u"btnWebcam", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W)},
        {u"btnSalvaFoto", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {u"btnCancFoto", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)},
        {u"btnZoomFoto", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {u"btnCodFisc", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        {u"btnPartitaIva", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)},
        {u"btnIban", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B)},
        {u"btnEmail", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
        {u"btnLavori", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)},
    };
    return keys;
}

// The panel size is given to MaximisedWindow.
constexpr QSize kPanelSize(996, 692);
// Shared by the placeholder and both photo views, so a swapped picture fits the same frame.
constexpr QSize kPhotoSize(307, 394);

// Sizes given in the toolkit's pixels: 12 is the normal text of the window.
QFont inPixels(QFont font, int pixels)
{
    // The point size Fonts::verdana chose is replaced, so the text has the same pixel height on
    // any screen.
    font.setPixelSize(pixels);
    return font;
}

// The control's picture; help and exit look as they do in the launcher.
QPixmap picture(const QString &name)
{
    // Any other name maps to a resource of the same name under the employees images, as does the
    // heading icoIntestazione.
    if (name == u"cmdGuida")
        return QPixmap(u":/images/icons/guida.png"_s);
    if (name == u"cmdEsci")
        return QPixmap(u":/images/icons/esci.png"_s);
    return QPixmap(u":/images/employees/%1.png"_s.arg(name));
}

// The neutral face outline that stands for a missing photo; a plain sheet
// of the same size should the picture ever fail to load.
QImage placeholderPicture()
{
    return WindowParts::pictureOrSheet(u":/images/photo/placeholder.png"_s, kPhotoSize);
}

// The attachment labels in the order the attachments window takes them.
constexpr std::array kAttachmentOrder = {EmployeeField::File01, EmployeeField::Desc01, EmployeeField::File02,
                                         EmployeeField::Desc02, EmployeeField::File03, EmployeeField::Desc03};

QString trimmedText(const QLabel *label)
{
    return TextRules::trimmed(label->text());
}

} // namespace

frmDipendenti::frmDipendenti()
    : MaximisedWindow(u"frmDipendenti"_s, EmployeeTexts::caption(), kPanelSize, Palette::WorkWindowTop,
                      Palette::White),
      m_hintLine(new HintLine(this))
{
    // Runs before any control loads a picture from the resources.
    Resources::init();
    // Leaving the window brings the launcher back; it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    background()->setObjectName(u"bkgDipendenti"_s);
    clearsHint(background());
    QWidget *panel = this->panel();
    panel->setObjectName(u"panDipendenti"_s);
    clearsHint(panel);

    buildFrame(panel);
    buildCommandBar(panel);
    buildPhoto(panel);
    buildFields(panel);
    buildSideButtons(panel);
    buildInformationLine(panel);

    // A hidden button that cmdSalvaClick gives the focus, so no field holds the focus while the
    // form is read.
    m_btnFocus = new QPushButton(panel);
    m_btnFocus->setObjectName(u"btnFocus"_s);
    m_btnFocus->setGeometry(536, 648, 25, 20);
    m_btnFocus->hide();

    CommandKeys::check(this, commandKeys());
    // The window starts on an empty new record.
    resetToNewRecord();
}

void frmDipendenti::buildFrame(QWidget *panel)
{
    auto *frame = new PanelShape(u"bkgCornice"_s, QRect(8, 8, 978, 675), Palette::WorkWindowTop, panel);
    frame->setGradient(Palette::WorkWindowTop, Palette::White, Qt::Vertical);
    frame->setBorder(Palette::White);
    clearsHint(frame);
    // The work area and, 8 pixels inside it, the white sheet are layered over the frame in this
    // order.
    clearsHint(new PanelShape(u"shpAreaLavoro"_s, QRect(16, 80, 962, 554), Palette::WorkArea, panel));
    clearsHint(new PanelShape(u"shpFoglio"_s, QRect(24, 88, 946, 538), Palette::White, panel));
}

PictureButton *frmDipendenti::addCommand(QWidget *panel, const QString &name, const QRect &geometry,
                                         void (frmDipendenti::*click)())
{
    // Left empty for commands listed with no handler, so their picture buttons get no click action
    // here.
    std::function<void()> clicked;
    if (click)
        clicked = [this, click] { (this->*click)(); };
    return CommandKeys::addPicture(panel, m_hintLine, name, picture(name), geometry,
                                   EmployeeTexts::hintFor(name), CommandKeys::keyOf(commandKeys(), name),
                                   std::move(clicked));
}

void frmDipendenti::buildCommandBar(QWidget *panel)
{
    struct Box
    {
        int x;
        int width;
    };
    // Six white boxes group the commands; ++number with width 2 and '0' padding names them
    // shpComandi01 to shpComandi06.
    static constexpr Box boxes[] = {{16, 210}, {231, 162}, {398, 162}, {565, 260}, {831, 50}, {886, 92}};
    int number = 0;
    for (const Box &box : boxes)
        clearsHint(new PanelShape(u"shpComandi%1"_s.arg(++number, 2, 10, QChar(u'0')),
                                  QRect(box.x, 16, box.width, 57), Palette::White, panel));

    struct Command
    {
        const char16_t *name;
        QRect geometry;
        void (frmDipendenti::*click)();
    };
    const QSize image(37, 39);
    // Icon commands sit 40 to 42 pixels apart. The gap from cmdIndietro at 614 to cmdAvanti at 740
    // holds lblPosizione at x 649, width 91.
    const Command commands[] = {
        {u"cmdNuovo", QRect(QPoint(24, 26), image), &frmDipendenti::cmdNuovoClick},
        {u"cmdDuplica", QRect(QPoint(64, 26), image), &frmDipendenti::cmdDuplicaClick},
        {u"cmdSalva", QRect(QPoint(104, 26), image), &frmDipendenti::cmdSalvaClick},
        {u"cmdTrova", QRect(QPoint(144, 26), image), &frmDipendenti::cmdTrovaClick},
        {u"cmdFile", QRect(QPoint(184, 26), image), &frmDipendenti::cmdFileClick},
        {u"cmdAnteprima", QRect(238, 28, 148, 32), &frmDipendenti::cmdAnteprimaClick},
        {u"cmdStampa", QRect(405, 28, 148, 32), &frmDipendenti::cmdStampaClick},
        {u"cmdPrimo", QRect(QPoint(572, 26), image), nullptr},
        {u"cmdIndietro", QRect(QPoint(614, 26), image), nullptr},
        {u"cmdAvanti", QRect(QPoint(740, 26), image), nullptr},
        {u"cmdUltimo", QRect(QPoint(782, 26), image), nullptr},
        {u"cmdSlideshow", QRect(QPoint(838, 26), image), &frmDipendenti::cmdSlideshowClick},
        {u"cmdGuida", QRect(QPoint(894, 26), image), &frmDipendenti::cmdGuidaClick},
        {u"cmdEsci", QRect(QPoint(936, 26), image), &frmDipendenti::cmdEsciClick},
    };
    for (const Command &command : commands)
        addCommand(panel, QString::fromUtf16(command.name), command.geometry, command.click);

    m_lblPosizione = new QLabel(panel);
    m_lblPosizione->setObjectName(u"lblPosizione"_s);
    m_lblPosizione->setGeometry(649, 34, 91, 24);
    m_lblPosizione->setAlignment(Qt::AlignCenter);
    m_lblPosizione->setFont(inPixels(Fonts::verdana(10, true), 14));
    // Clicks go through the label to what lies under it.
    m_lblPosizione->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Browsing shows each record through showRecord with its number; the empty-archive text is
    // passed with it.
    RecordSteps::wire(this, m_lblPosizione, EmployeeTexts::emptyArchive(),
                      [this](const EmployeeRecord &record, qint64 at) { showRecord(record, at); });
}

void frmDipendenti::buildPhoto(QWidget *panel)
{
    clearsHint(new PanelShape(u"shpFoto"_s, QRect(30, 94, 324, 410), Palette::PhotoFrame, panel));
    // Never shown: it only holds the placeholder picture that showPlaceholder copies into
    // m_imgFoto.
    m_blankPhoto = new PhotoView(panel);
    m_blankPhoto->setObjectName(u"imgBianco"_s);
    m_blankPhoto->setGeometry(QRect(QPoint(38, 102), kPhotoSize));
    m_blankPhoto->setPicture(placeholderPicture());
    m_blankPhoto->hide();
    m_imgFoto = new PhotoView(panel);
    m_imgFoto->setObjectName(u"imgFoto"_s);
    m_imgFoto->setGeometry(QRect(QPoint(38, 102), kPhotoSize));
    clearsHint(m_imgFoto);
    // Any new picture drops the mark of an unread photo file, so a save then writes what is shown.
    connect(m_imgFoto, &PhotoView::pictureChanged, this, [this] { m_unreadPhoto.reset(); });

    clearsHint(new PanelShape(u"shpPulsantiFoto"_s, QRect(30, 515, 324, 56), Palette::PhotoFrame, panel));
    const QSize button(42, 40);
    addCommand(panel, u"btnCaricaFoto"_s, QRect(38, 523, 108, 40), &frmDipendenti::btnCaricaFotoClick);
    addCommand(panel, u"btnWebcam"_s, QRect(QPoint(154, 523), button), &frmDipendenti::btnWebcamClick);
    addCommand(panel, u"btnSalvaFoto"_s, QRect(QPoint(204, 523), button), &frmDipendenti::btnSalvaFotoClick);
    addCommand(panel, u"btnCancFoto"_s, QRect(QPoint(254, 523), button), &frmDipendenti::btnCancFotoClick);
    addCommand(panel, u"btnZoomFoto"_s, QRect(QPoint(304, 523), button), &frmDipendenti::btnZoomFotoClick);
}

void frmDipendenti::buildFields(QWidget *panel)
{
    auto *heading = new QLabel(panel);
    heading->setObjectName(u"icoIntestazione"_s);
    heading->setGeometry(364, 94, 600, 32);
    heading->setPixmap(picture(heading->objectName()));
    heading->setScaledContents(true);
    keepsHint(heading);
    keepsHint(WindowParts::addSteelBar(panel, u"linSepara"_s, QRect(364, 132, 600, 6)));

    const QFont fieldFont = inPixels(Fonts::verdana(9, true), 12);
    const QFont captionFont = inPixels(Fonts::verdana(9), 12);
    QList<QWidget *> cycle;
    for (const FormField &f : EmployeeForm::kFields) {
        auto *caption = new QLabel(f.captionText(), panel);
        // The caption's name is the field's name with its first three characters replaced by
        // "lbl".
        caption->setObjectName(u"lbl"_s + f.controlName().mid(3));
        caption->setGeometry(f.x, f.y - EmployeeForm::kCaptionAbove, f.width, 16);
        caption->setFont(captionFont);
        // Mandatory fields get a brown caption and, at the focus style below, a beige background.
        if (f.mandatoryLook)
            caption->setStyleSheet(u"color: %1;"_s.arg(Palette::Brown.name()));
        // The area under a caption decides what its hint does.
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);

        auto *edit = new QLineEdit(panel);
        edit->setObjectName(f.controlName());
        // A screen reader names the field by its caption.
        caption->setBuddy(edit);
        edit->setGeometry(f.x, f.y, f.width, EmployeeForm::kFieldHeight);
        edit->setMaxLength(f.maxLength());
        edit->setFont(fieldFont);
        edit->setFrame(false);
        if (f.centred)
            edit->setAlignment(Qt::AlignCenter);
        applyFocusStyleA(edit, f.mandatoryLook ? Palette::Beige : Palette::AliceBlue);
        keepsHint(edit);
        // Only fields with a trimming filter are rewritten, and textEdited fires for typing, not
        // for setText, so showRecord never sets it off.
        if (f.filter == TypingFilter::TrimUpper || f.filter == TypingFilter::Trim)
            connect(edit, &QLineEdit::textEdited, this, [this, edit] { fieldEdited(edit); });
        m_fields.append(edit);
        cycle.append(edit);
    }
    installEnterCycle(cycle);
    // After the Enter cycle, so that this filter sees the keys first.
    field(EmployeeField::PartitaIva)->installEventFilter(this);

    // Made in kAttachmentLabels order, which attachmentLabel relies on to pair entry i with label
    // i.
    for (const auto &hidden : EmployeeForm::kAttachmentLabels) {
        auto *label = new QLabel(panel);
        label->setObjectName(hidden.controlName());
        label->hide();
        m_attachmentLabels.append(label);
    }
}

void frmDipendenti::buildSideButtons(QWidget *panel)
{
    const QSize side(22, 22);
    addCommand(panel, u"btnCodFisc"_s, QRect(QPoint(582, 308), side), &frmDipendenti::btnCodFiscClick);
    addCommand(panel, u"btnEmail"_s, QRect(QPoint(582, 404), side), &frmDipendenti::btnEmailClick);
    addCommand(panel, u"btnIban"_s, QRect(QPoint(582, 548), side), &frmDipendenti::btnIbanClick);
    addCommand(panel, u"btnPartitaIva"_s, QRect(QPoint(942, 308), side), &frmDipendenti::btnPartitaIvaClick);
    addCommand(panel, u"btnLavori"_s, QRect(766, 580, 197, 40), &frmDipendenti::btnLavoriClick);
}

void frmDipendenti::buildInformationLine(QWidget *panel)
{
    auto *bar = new PanelShape(u"shpInfo"_s, QRect(16, 642, 962, 32), Palette::RecordsInfoBar, panel);
    keepsHint(bar);
    m_panInfo = new QLabel(EmployeeTexts::readyHint(), panel);
    m_panInfo->setObjectName(u"panInfo"_s);
    m_panInfo->setGeometry(22, 650, 950, 18);
    m_panInfo->setFont(inPixels(Fonts::tahoma(9), 12));
    m_panInfo->setStyleSheet(u"color: white;"_s);
    keepsHint(m_panInfo);
    m_hintLine->setLabel(m_panInfo);
}

void frmDipendenti::clearsHint(QWidget *area)
{
    m_hintLine->addClearingArea(area);
}

void frmDipendenti::keepsHint(QWidget *control)
{
    HintLine::keepsHint(control);
}

QLineEdit *frmDipendenti::field(EmployeeField which) const
{
    const int index = int(which);
    // The enum value is the index into m_fields, filled in kFields order; past the fields made it
    // gives nullptr.
    return index < m_fields.size() ? m_fields.at(index) : nullptr;
}

QLabel *frmDipendenti::attachmentLabel(EmployeeField which) const
{
    // Entry i of kAttachmentLabels pairs with label i; a field with no entry gives nullptr.
    for (qsizetype i = 0; i < m_attachmentLabels.size(); ++i) {
        if (EmployeeForm::kAttachmentLabels[i].field == which)
            return m_attachmentLabels.at(i);
    }
    return nullptr;
}

std::optional<qint64> frmDipendenti::recordNumber() const
{
    // cmdSalvaClick treats a non-blank text that gives no number here as an archive error.
    return Navigation::parsePosition(m_lblPosizione->text());
}

QString frmDipendenti::employeeName() const
{
    return field(EmployeeField::Dipendente)->text();
}

QImage frmDipendenti::photo() const
{
    return m_imgFoto->picture();
}

void frmDipendenti::setPhoto(const QImage &picture)
{
    m_imgFoto->setPicture(picture);
}

void frmDipendenti::setAttachmentTexts(const QStringList &texts)
{
    qsizetype i = 0;
    // QStringList::value gives an empty string past the list's end, so a list shorter than six
    // clears the labels left over.
    for (EmployeeField f : kAttachmentOrder)
        attachmentLabel(f)->setText(texts.value(i++));
}

QStringList frmDipendenti::attachmentTexts() const
{
    QStringList texts;
    for (EmployeeField f : kAttachmentOrder)
        texts.append(trimmedText(attachmentLabel(f)));
    return texts;
}

EmployeeRecord frmDipendenti::formRecord() const
{
    EmployeeRecord record;
    for (const FormField &f : EmployeeForm::kFields)
        record[f.field] = field(f.field)->text();
    for (const auto &hidden : EmployeeForm::kAttachmentLabels)
        record[hidden.field] = attachmentLabel(hidden.field)->text();
    return record;
}

void frmDipendenti::showRecord(const EmployeeRecord &record, qint64 number)
{
    for (const FormField &f : EmployeeForm::kFields) {
        QLineEdit *edit = field(f.field);
        edit->setText(record[f.field]);
        edit->setCursorPosition(0); // a long value shows from its start
    }
    for (const auto &hidden : EmployeeForm::kAttachmentLabels)
        attachmentLabel(hidden.field)->setText(record[hidden.field]);
    // Set before showRecordPhoto, which reads the record number back from this label.
    m_lblPosizione->setText(QString::number(number));
    showRecordPhoto();
}

void frmDipendenti::showRecordToCorrect(const EmployeeRecord &record, qint64 number, EmployeeField field,
                                        const QString &why)
{
    showRecord(record, number);
    // A field the form does not show (an attachment) leaves the cursor in
    // the name.
    QLineEdit *edit =
        EmployeeForm::formField(field) ? this->field(field) : this->field(EmployeeField::Dipendente);
    edit->setFocus();
    // The reason for correcting the field goes to the information line.
    m_panInfo->setText(why);
}

void frmDipendenti::resetToNewRecord()
{
    for (QLineEdit *edit : std::as_const(m_fields))
        edit->clear();
    for (QLabel *label : std::as_const(m_attachmentLabels))
        label->clear();
    showPlaceholder();
    // With no position, the next save appends instead of overwriting.
    m_lblPosizione->clear();
    field(EmployeeField::Dipendente)->setFocus();
}

void frmDipendenti::FormShow()
{
    resetToNewRecord();
}

void frmDipendenti::showEvent(QShowEvent *event)
{
    MaximisedWindow::showEvent(event);
    // Restoring a minimised window is no new visit.
    if (!event->spontaneous())
        FormShow();
}

void frmDipendenti::closeEvent(QCloseEvent *event)
{
    // Closing is never refused; closed() tells listeners the window has gone.
    event->accept();
    Q_EMIT closed();
}

bool frmDipendenti::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        watched == field(EmployeeField::PartitaIva)) {
        // A key the field swallows has no effect at all, the window's
        // command keys included: claimed before they act, then dropped.
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keys the filter lets through go on to the field and the window as usual.
        if (TypingFilters::partitaIvaKey(key->key(), key->text()) == TypingFilters::KeyVerdict::Swallow) {
            event->accept();
            return true;
        }
    }
    return MaximisedWindow::eventFilter(watched, event);
}

void frmDipendenti::fieldEdited(QLineEdit *edit)
{
    // Found by object name; a field not in the form is left alone.
    const FormField *f = EmployeeForm::formField(edit->objectName());
    if (!f)
        return;
    const auto edited = TypingFilters::apply(f->filter, edit->text(), edit->cursorPosition());
    // The text is rewritten only when the filter changed it, and the cursor takes the filter's
    // position so typing continues where it was.
    if (edited.text == edit->text())
        return;
    edit->setText(edited.text);
    edit->setCursorPosition(edited.cursor);
}

void frmDipendenti::showPlaceholder()
{
    m_imgFoto->setPicture(m_blankPhoto->picture());
}

void frmDipendenti::showRecordPhoto()
{
    const auto number = recordNumber();
    // With no record number there is nothing to read, and the placeholder shows.
    const QImage photo = number ? EmployeePhoto::readRecordPhoto(*number) : QImage();
    if (!photo.isNull())
        return m_imgFoto->setPicture(photo);
    showPlaceholder();
    // Set after showPlaceholder, since a pictureChanged from that call clears m_unreadPhoto. The
    // mark says the placeholder stands for a file that exists but could not be read.
    if (number && EmployeePhoto::hasRecordPhoto(*number))
        m_unreadPhoto = number;
}

// ---------------------------------------------------------------- new, save, duplicate

void frmDipendenti::cmdNuovoClick()
{
    resetToNewRecord();
}

void frmDipendenti::cmdSalvaClick()
{
    m_btnFocus->setFocus();
    const EmployeeRecord record = formRecord();
    // The first empty mandatory field stops the save, gets the focus and nothing is written.
    if (const auto *missing = EmployeeForm::firstMissing(record)) {
        Messages::warning(this, missing->warningText());
        field(missing->field)->setFocus();
        return;
    }

    // A position shown means the record is overwritten; none means it is appended.
    const bool overwrite = !TextRules::isBlank(m_lblPosizione->text());
    const std::optional<qint64> shown = recordNumber();
    if (overwrite && !shown)
        return (void)Messages::error(this, EmployeeTexts::archiveError()); // a position that is no number
    // The placeholder shown for a photo file that could not be read is no
    // photo of the user's: the file stays.
    const bool keepPhotoFile = overwrite && m_unreadPhoto == shown;
    const SaveOutcome saved =
        EmployeeSave::save(record, shown, keepPhotoFile ? std::nullopt : std::optional(m_imgFoto->picture()));
    // A number that comes back is shown even when a failure follows, so the form points at the
    // record as written.
    if (saved.number != 0)
        m_lblPosizione->setText(QString::number(saved.number));
    if (saved.failure)
        return (void)Messages::error(this, saved.failure.text);
    // With no photo stored, the placeholder makes the form show what the archive holds.
    if (!saved.photoStored)
        showPlaceholder();
    Messages::information(this,
                          overwrite ? EmployeeTexts::recordOverwritten() : EmployeeTexts::recordAppended());
    // Only the file name of the kept damaged end is shown.
    if (!saved.keptTail.isEmpty())
        Messages::information(this, EmployeeTexts::damagedEndKept(QFileInfo(saved.keptTail).fileName()));
    // The warning comes after the success message, since the record itself was written.
    if (saved.registerFailure)
        Messages::warning(this, saved.registerFailure.text);
}

void frmDipendenti::cmdDuplicaClick()
{
    // Duplicating needs a record shown. Its field texts stay, while the attachments, position and
    // photo are cleared, so the next save appends a copy.
    if (TextRules::isBlank(m_lblPosizione->text())) {
        Messages::warning(this, EmployeeTexts::duplicateNeedsRecord());
        return;
    }
    for (QLabel *label : std::as_const(m_attachmentLabels))
        label->clear();
    m_lblPosizione->clear();
    showPlaceholder();
    field(EmployeeField::Dipendente)->setFocus();
    Messages::information(this, EmployeeTexts::duplicateReady());
}

// ---------------------------------------------------------------- photo

void frmDipendenti::btnCaricaFotoClick()
{
    FileDialogOptions options(FileKind::Pictures);
    options.title = EmployeeTexts::loadPhotoTitle();
    options.filters = EmployeeTexts::loadPhotoFilters();
    const QString path = Platform::instance().openFileName(this, options);
    // An empty path means the dialog was cancelled, and the photo stays.
    if (path.isEmpty())
        return;
    const QImage photo = PictureFile::read(path);
    // A file that reads as no picture replaces the shown photo with the placeholder.
    if (photo.isNull())
        showPlaceholder();
    else
        m_imgFoto->setPicture(photo);
}

void frmDipendenti::btnWebcamClick()
{
    openWindow(m_openers.webcam);
}

void frmDipendenti::btnSalvaFotoClick()
{
    FileDialogOptions options(FileKind::Pictures);
    options.title = EmployeeTexts::savePhotoTitle();
    options.filters = EmployeeTexts::savePhotoFilters();
    options.proposedName = EmployeeTexts::savePhotoName();
    options.defaultExtension = u"jpg"_s;
    options.overwritePrompt = true;
    const QString path = Platform::instance().saveFileName(this, options);
    if (path.isEmpty())
        return;
    // A failed write also puts the placeholder in place of the photo shown.
    if (!EmployeePhoto::writeJpeg(path, m_imgFoto->picture()))
        showPlaceholder();
}

void frmDipendenti::btnCancFotoClick()
{
    showPlaceholder();
}

void frmDipendenti::btnZoomFotoClick()
{
    if (m_openers.fullSize)
        m_openers.fullSize(this, m_imgFoto->picture());
}

// ---------------------------------------------------------------- other windows

void frmDipendenti::openWindow(const Openers::Window &opener)
{
    // An empty opener does nothing.
    if (opener)
        opener(*this);
}

void frmDipendenti::cmdTrovaClick()
{
    openWindow(m_openers.search);
}

void frmDipendenti::cmdFileClick()
{
    openWindow(m_openers.attachments);
}

void frmDipendenti::cmdAnteprimaClick()
{
    openWindow(m_openers.preview);
}

void frmDipendenti::cmdStampaClick()
{
    openWindow(m_openers.print);
}

void frmDipendenti::cmdSlideshowClick()
{
    openWindow(m_openers.slideshow);
}

void frmDipendenti::cmdGuidaClick()
{
    if (m_openers.help)
        m_openers.help(this, EmployeeTexts::helpTitle(), EmployeeTexts::helpText());
}

void frmDipendenti::cmdEsciClick()
{
    close();
}

void frmDipendenti::btnEmailClick()
{
    TMisc::Open(EmployeeCommands::mailCommand(field(EmployeeField::Email)->text()));
}

void frmDipendenti::btnCodFiscClick()
{
    // The tax code's text decides whether the tax code window or the partita IVA window opens,
    // with the text the route gives.
    const TaxCodeRoute route = EmployeeCommands::taxCodeRoute(field(EmployeeField::CodFisc)->text());
    const auto &open = route.window == TaxCodeWindow::PartitaIva ? m_openers.partitaIva : m_openers.codFisc;
    if (open)
        open(this, route.text);
}

void frmDipendenti::btnPartitaIvaClick()
{
    if (m_openers.partitaIva)
        m_openers.partitaIva(this, TextRules::trimmed(field(EmployeeField::PartitaIva)->text()));
}

void frmDipendenti::btnIbanClick()
{
    if (m_openers.iban)
        m_openers.iban(this, TextRules::trimmed(field(EmployeeField::Iban)->text()));
}

void frmDipendenti::btnLavoriClick()
{
    // The work log needs a record shown and a name; with no name, the focus goes to the name
    // field.
    if (TextRules::isBlank(m_lblPosizione->text())) {
        Messages::warning(this, EmployeeTexts::workLogNeedsRecord());
        return;
    }
    if (TextRules::isBlank(field(EmployeeField::Dipendente)->text())) {
        Messages::warning(this, EmployeeTexts::workLogNeedsName());
        field(EmployeeField::Dipendente)->setFocus();
        return;
    }
    openWindow(m_openers.workLog);
}
