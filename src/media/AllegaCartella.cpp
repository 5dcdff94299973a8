/*
 * Builds and runs the attachments window: a steel heading, three slots laid out from one template
 * at fixed vertical steps, a hidden memory label and two commands. Each slot's controls are kept
 * as a Slot in m_slots in slot order, and every slot handler receives the index captured when its
 * slot was built. A chosen file reaches a slot's name only after attach() agrees, and the name's
 * textChanged then enables or disables that slot's open command. The texts leave the window only
 * through the target, on apply; cancel closes the window and hands nothing.
 */
#include "media/AllegaCartella.h"

#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "archive/TextRules.h"
#include "media/Attachments.h"
#include "media/MediaTexts.h"
#include "platform/CommandKeys.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "platform/PictureButton.h"
#include "platform/Platform.h"
#include "platform/WindowParts.h"
#include "resources/Resources.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <functional>
#include <span>

using namespace Qt::StringLiterals;
using namespace WindowParts;

namespace {

constexpr QSize kWindowSize(624, 516);
// Slot i starts at 74 + 130 * i, so slot 2 starts at 334. Each sheet is 120 high, which leaves 10
// between sheets. The last sheet ends at 454, above the commands at 472.
constexpr int kSlotTop = 74;
constexpr int kSlotPitch = 130;
// Taken from the record layout of Desc01 and used as the maximum length of all three description
// boxes.
const int kDescriptionWidth = kEmployeeLayout.width(int(EmployeeField::Desc01));

// Each slot's commands on its number: Alt to choose the file, Ctrl to open
// it, Ctrl+Shift to take it away.
// Made at the first use: a key needs the application the program runs in.
std::span<const CommandKeys::Key> commandKeys()
{
    // Static, so the table is built at the first call and the span returned below stays valid
    // afterwards.
    static const CommandKeys::Key keys[] = {
        {u"imgCancella01", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_1)},
        {u"btnSfoglia01", QKeySequence(Qt::ALT | Qt::Key_1)},
        {u"btnApri01", QKeySequence(Qt::CTRL | Qt::Key_1)},
        {u"imgCancella02", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_2)},
        {u"btnSfoglia02", QKeySequence(Qt::ALT | Qt::Key_2)},
        {u"btnApri02", QKeySequence(Qt::CTRL | Qt::Key_2)},
        {u"imgCancella03", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_3)},
        {u"btnSfoglia03", QKeySequence(Qt::ALT | Qt::Key_3)},
        {u"btnApri03", QKeySequence(Qt::CTRL | Qt::Key_3)},
        {u"btnApplica", QKeySequence(Qt::ALT | Qt::Key_A)},
        {u"btnAnnulla", CommandKeys::close()},
    };
    return keys;
}

// A button of the window as a command, named and hinted by its text.
void addCommandKey(QPushButton *button, std::function<void()> click)
{
    // The button's text serves as both its name and its hint. The key is looked up by the button's
    // object name, so that name must match an entry of commandKeys().
    CommandKeys::addButton(button, nullptr, button->text(), button->text(),
                           CommandKeys::keyOf(commandKeys(), button->objectName()), std::move(click));
}

// Control names numbered from 1, two digits: txtFile01, lblCampo05.
QString numbered(const char16_t *prefix, int number)
{
    // Pads the number with zeros to at least two digits: 1 gives "01" and 12 gives "12".
    return QString::fromUtf16(prefix) + u"%1"_s.arg(number, 2, 10, QChar(u'0'));
}

// The steel heading with the attachments command's picture.
QPixmap heading(QSize size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient fade(0, 0, size.width(), 0);
    fade.setColorAt(0, Palette::SteelBlue);
    fade.setColorAt(1, Palette::White);
    // The gradient fills the whole picture, so the pixmap's uninitialised contents never show.
    painter.fillRect(picture.rect(), fade);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scaled to fit 8 px less than the heading each way with its aspect kept; for the 600 x 50
    // logo that is within 592 x 42.
    const QPixmap icon = QPixmap(u":/images/employees/cmdFile.png"_s)
                             .scaled(size - QSize(8, 8), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap(8, (size.height() - icon.height()) / 2, icon);
    painter.setPen(Palette::White);
    painter.setFont(Fonts::verdana(14, true));
    // The text starts 12 px past the icon's right edge, because the icon is drawn at x = 8. The
    // caption is trimmed because it begins with a blank.
    painter.drawText(QRect(icon.width() + 20, 0, size.width(), size.height()), Qt::AlignVCenter,
                     TextRules::trimmed(MediaTexts::Attachments::caption()));
    return picture;
}

} // namespace

frmAllegaCartella::frmAllegaCartella(QWidget *parent)
    : FixedDialog(parent, u"frmAllegaCartella"_s, MediaTexts::Attachments::caption(), kWindowSize,
                  Placement::ScreenCentre)
{
    // Runs before any picture is loaded below from a ":/" path.
    Resources::init();
    addBackground(this, u"bkgAllega"_s, Palette::LightGrey, Palette::White);
    auto *logo = new QLabel(this);
    logo->setObjectName(u"imgLogo"_s);
    logo->setGeometry(12, 12, 600, 50);
    logo->setPixmap(heading(logo->size()));

    // Built in index order, so m_slots[i] is slot i, which every handler relies on.
    for (int i = 0; i < 3; ++i)
        buildSlot(i, kSlotTop + i * kSlotPitch);

    m_lblMemory = new QLabel(this);
    m_lblMemory->setObjectName(u"lblMemory"_s);
    // Stays hidden; setMemory() only changes its text.
    m_lblMemory->hide();

    auto *btnAnnulla =
        addCommand(this, u"btnAnnulla"_s, MediaTexts::Attachments::cancel(), QRect(12, 472, 160, 30));
    auto *btnApplica =
        addCommand(this, u"btnApplica"_s, MediaTexts::Attachments::apply(), QRect(452, 472, 160, 30));
    addCommandKey(btnAnnulla, [this] { btnAnnullaClick(); });
    addCommandKey(btnApplica, [this] { btnApplicaClick(); });
    // Needs the slots already built: tab order runs from the last slot's description to cancel,
    // then to apply.
    setTabOrder(m_slots.last().txtDesc, btnAnnulla);
    setTabOrder(btnAnnulla, btnApplica);
    CommandKeys::check(this, commandKeys());
}

void frmAllegaCartella::buildSlot(int index, int top)
{
    addSheet(this, numbered(u"shpAllegato", index + 1), QRect(12, top, 600, 120));
    // Each slot takes two label numbers, so slot 0 gets lblCampo01 and lblCampo02 and slot 2 gets
    // lblCampo05 and lblCampo06.
    addLabel(this, numbered(u"lblCampo", 2 * index + 1), MediaTexts::Attachments::fileCaption(index),
             QRect(24, top + 8, 340, 18), Fonts::verdana(9));
    // Value-initialised, so every pointer is null until it is set below.
    Slot slot{};
    slot.txtFile = new QLineEdit(this);
    slot.txtFile->setObjectName(numbered(u"txtFile", index + 1));
    // The name cannot be typed: only Sfoglia, the clear picture and setAttachments() change it.
    slot.txtFile->setReadOnly(true);
    slot.txtFile->setFocusPolicy(Qt::NoFocus);
    slot.txtFile->setFont(Fonts::verdana(9, true));
    slot.txtFile->setStyleSheet(
        u"QLineEdit { background: %1; color: %2; }"_s.arg(Palette::PaleGrey.name(), Palette::DimGrey.name()));
    slot.txtFile->setGeometry(24, top + 28, 356, 24);
    slot.txtFile->setAccessibleName(MediaTexts::Attachments::fileCaption(index));

    const QString cancella = numbered(u"imgCancella", index + 1);
    slot.imgCancella = CommandKeys::addPicture(
        this, nullptr, cancella, QPixmap(u":/images/employees/btnCancFoto.png"_s),
        QRect(386, top + 28, 24, 24), MediaTexts::Attachments::clearHint(),
        CommandKeys::keyOf(commandKeys(), cancella), [this, index] { imgCancellaClick(index); });

    slot.btnSfoglia = addCommand(this, numbered(u"btnSfoglia", index + 1), MediaTexts::Attachments::browse(),
                                 QRect(418, top + 26, 92, 28));
    slot.btnApri = addCommand(this, numbered(u"btnApri", index + 1), MediaTexts::Attachments::open(),
                              QRect(516, top + 26, 84, 28));
    // Starts disabled; txtFileChange() enables it once the name is not blank.
    slot.btnApri->setEnabled(false);

    addLabel(this, numbered(u"lblCampo", 2 * index + 2), MediaTexts::Attachments::descriptionCaption(index),
             QRect(24, top + 62, 340, 18), Fonts::verdana(9));
    slot.txtDesc = new QLineEdit(this);
    slot.txtDesc->setObjectName(numbered(u"txtDesc", index + 1));
    slot.txtDesc->setFont(Fonts::verdana(9));
    slot.txtDesc->setMaxLength(kDescriptionWidth);
    slot.txtDesc->setGeometry(24, top + 82, 576, 24);
    slot.txtDesc->setAccessibleName(MediaTexts::Attachments::descriptionCaption(index));

    for (QPushButton *button : {slot.btnSfoglia, slot.btnApri})
        button->setCursor(Qt::PointingHandCursor);
    addCommandKey(slot.btnSfoglia, [this, index] { btnSfogliaClick(index); });
    addCommandKey(slot.btnApri, [this, index] { btnApriClick(index); });
    // A screen reader tells the three slots' commands apart by the slot's
    // caption.
    QWidget *const slotCommands[] = {slot.imgCancella, slot.btnSfoglia, slot.btnApri};
    for (QWidget *command : slotCommands)
        command->setAccessibleDescription(MediaTexts::Attachments::fileCaption(index));
    // QLineEdit emits textChanged for setText() and clear() as well, so names filled in by code
    // also update Apri. Setting an empty field to empty emits nothing, and Apri stays disabled.
    connect(slot.txtFile, &QLineEdit::textChanged, this, [this, index] { txtFileChange(index); });
    m_slots.append(slot);
}

void frmAllegaCartella::setMemory(const QString &memory)
{
    m_lblMemory->setText(memory);
}

void frmAllegaCartella::setAttachments(const QStringList &texts)
{
    for (int i = 0; i < m_slots.size(); ++i) {
        // value() gives an empty text for a missing index, so a list shorter than six empties the
        // remaining slots.
        m_slots[i].txtFile->setText(TextRules::trimmed(texts.value(2 * i)));
        m_slots[i].txtDesc->setText(TextRules::trimmed(texts.value(2 * i + 1)));
        // Puts the cursor at the start so that a long description shows its beginning.
        m_slots[i].txtDesc->setCursorPosition(0);
    }
}

QStringList frmAllegaCartella::attachments() const
{
    QStringList texts;
    for (const Slot &s : m_slots)
        texts << TextRules::trimmed(s.txtFile->text()) << TextRules::trimmed(s.txtDesc->text());
    return texts;
}

void frmAllegaCartella::txtFileChange(int slot)
{
    const Slot &s = m_slots.at(slot);
    // A name made only of blanks counts as no file.
    s.btnApri->setEnabled(!TextRules::isBlank(s.txtFile->text()));
}

void frmAllegaCartella::btnSfogliaClick(int slot)
{
    FileDialogOptions options(FileKind::Attachments);
    options.title = MediaTexts::Attachments::dialogTitle();
    options.filters = {MediaTexts::Attachments::dialogFilter()};
    const QString source = Platform::instance().openFileName(this, options);
    // An empty path leaves the slot unchanged.
    if (source.isEmpty())
        return;
    // Under the name the record can hold exactly, so that the name saved
    // opens this very file later.
    const QString name = Attachments::storableName(QFileInfo(source).fileName());
    // Empty when nothing of the chosen name survives the storable rules.
    if (name.isEmpty())
        return;
    // A slot names only a file that is in the folder: a copy that failed
    // leaves it as it was.
    if (attach(source, name))
        m_slots.at(slot).txtFile->setText(name);
}

bool frmAllegaCartella::attach(const QString &source, const QString &name)
{
    QString error;
    // The folder is created on demand; a failure is shown and the slot keeps its name.
    if (!ProgramDir::ensureDirectory(DataFiles::attachmentsDirectory(), &error)) {
        Messages::warning(this, MediaTexts::Attachments::copyFailed(error));
        return false;
    }
    const QString target = Attachments::filePath(name);
    const QFileInfo existing(target);
    // A folder of that name is no file to replace: the copy says why.
    if (existing.isFile()) {
        // The file chosen from the folder itself is already attached.
        if (existing.canonicalFilePath() == QFileInfo(source).canonicalFilePath())
            return true;
        // Declining still returns true: the slot then names the file of that name already in the
        // folder, not the one chosen.
        if (Messages::confirm(this, MediaTexts::Attachments::overwriteQuestion()) != Answer::Yes)
            return true;
    }
    if (!Attachments::copyFile(source, target, &error)) {
        Messages::warning(this, MediaTexts::Attachments::copyFailed(error));
        return false;
    }
    return true;
}

void frmAllegaCartella::btnApriClick(int slot)
{
    // A name that would reach outside the folder, from a damaged or foreign
    // record, opens nothing.
    const QString path = Attachments::filePath(m_slots.at(slot).txtFile->text());
    // filePath() gives an empty text for any name that is not bare.
    if (path.isEmpty())
        return;
    // The native path is passed wrapped in double quotes.
    TMisc::Open(u'"' + QDir::toNativeSeparators(path) + u'"');
}

void frmAllegaCartella::imgCancellaClick(int slot)
{
    // Clearing fires textChanged, which disables this slot's Apri.
    m_slots.at(slot).txtFile->clear();
}

void frmAllegaCartella::btnApplicaClick()
{
    // Without a window to hand the texts to, the window stays open.
    if (!m_target)
        return;
    // The target receives the six trimmed texts before the window closes.
    m_target(attachments());
    closeWindow(QDialog::Accepted);
}

void frmAllegaCartella::btnAnnullaClick()
{
    // Closes without calling the target, so the caller's texts stay as they were.
    closeWindow(QDialog::Rejected);
}
