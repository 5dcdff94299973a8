/*
 * Builds the window that the three checks share: a gradient background, a sheet holding the logo,
 * the prompt and the field, and two commands on the background below the sheet. Subclasses
 * implement check(), which reads field() and passes a verdict and its texts to report(). The
 * field's limit is m_maxLength, but setFieldText and fieldChanged raise it to the text's length,
 * so a longer handed-over text is kept whole. An event filter on the field and on both commands
 * handles Enter and the keys that a subclass's fieldKeyDown claims.
 */
#include "checks/CheckWindow.h"

#include "checks/CheckTexts.h"
#include "platform/CommandKeys.h"
#include "platform/Fonts.h"
#include "platform/Guarded.h"
#include "platform/Palette.h"
#include "platform/Platform.h"
#include "platform/TypingFilters.h"
#include "platform/Widgets.h"
#include "platform/WindowParts.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace WindowParts;

namespace {

// The sheet spans 480 px with a 10 px margin on each side. It runs from y 12 to 238, so the
// commands at 252 sit below it, on the background.
constexpr int kWidth = 500;
constexpr int kHeight = 300;
constexpr int kSheetWidth = kWidth - 20;
constexpr int kFieldTop = 172;
constexpr int kFieldHeight = 42;
constexpr int kButtonTop = 252;

// Wide enough for the longest text the user can type, and no wider.
int fieldWidth(const QLineEdit *field, int maxLength)
{
    // The text is measured as maxLength 'W's in the field's monospaced font. Adding 24 px leaves
    // room for the frame, and the result is capped at 460 px so the field stays inside the sheet.
    const int text = QFontMetrics(field->font()).horizontalAdvance(QString(maxLength, u'W'));
    return std::min(text + 24, kSheetWidth - 20);
}

} // namespace

CheckWindow::CheckWindow(QWidget *parent, const Look &look)
    : FixedDialog(parent, look.objectName, look.caption, QSize(kWidth, kHeight), Placement::ScreenCentre),
      m_maxLength(look.maxLength)
{
    auto *background =
        addBackground(this, u"bkg"_s + look.objectName.mid(3), look.gradientTop, Palette::White);
    auto *sheet = addSheet(background, u"shpControllo"_s, QRect(10, 12, kSheetWidth, 226));
    // The logo, 420 px wide, is centred on the sheet: (480 − 420) / 2 = 30.
    addPicture(sheet, u"imgLogo"_s, u":/images/login/logo.png"_s,
               QRect((kSheetWidth - 420) / 2, 10, 420, 110));

    m_lblTitolo = new QLabel(look.prompt, sheet);
    m_lblTitolo->setObjectName(u"lblTitolo"_s);
    m_lblTitolo->setFont(Fonts::verdana(10));
    m_lblTitolo->setStyleSheet(u"color: %1;"_s.arg(Palette::CheckTitle.name()));
    m_lblTitolo->setAlignment(Qt::AlignCenter);
    m_lblTitolo->setWordWrap(true);
    m_lblTitolo->setGeometry(16, 124, kSheetWidth - 32, 42);

    m_field = new QLineEdit(sheet);
    m_field->setObjectName(look.fieldName);
    // A screen reader names the field by the prompt above it.
    m_lblTitolo->setBuddy(m_field);
    m_field->setFont(Fonts::courierNew(20, true));
    m_field->setMaxLength(look.maxLength);
    const int width = fieldWidth(m_field, look.maxLength);
    m_field->setGeometry((kSheetWidth - width) / 2, kFieldTop, width, kFieldHeight);

    // The two commands are 100 px wide with a 10 px gap, at x 280 and 390; the second ends 10 px
    // from the window's right edge.
    m_btnControlla = addCommand(background, u"btnControlla"_s, CheckTexts::Commands::check(),
                                QRect(kWidth - 220, kButtonTop, 100, 32));
    m_btnChiudi = addCommand(background, u"btnChiudi"_s, CheckTexts::Commands::close(),
                             QRect(kWidth - 110, kButtonTop, 100, 32));
    setTabOrder(m_field, m_btnControlla);
    setTabOrder(m_btnControlla, m_btnChiudi);

    m_field->installEventFilter(this);
    m_btnControlla->installEventFilter(this);
    m_btnChiudi->installEventFilter(this);
    connect(m_field, &QLineEdit::textChanged, this, &CheckWindow::fieldChanged);
    connect(m_btnControlla, &QPushButton::clicked, this, &CheckWindow::btnControllaClick);
    connect(m_btnChiudi, &QPushButton::clicked, this, &CheckWindow::btnChiudiClick);

    // Alt+C presses "Controlla", and "Chiudi" takes the program's common close key. The table is
    // static, so it is built only once.
    static const CommandKeys::Key keys[] = {
        {u"btnControlla", QKeySequence(Qt::ALT | Qt::Key_C)},
        {u"btnChiudi", CommandKeys::close()},
    };
    CommandKeys::give(this, keys);
}

void CheckWindow::setFieldText(const QString &text)
{
    // The limit is raised before the text is set, because setText cuts the text to maxLength. With
    // limit 16 and a 20-character text, maxLength becomes 20 and all of the text is kept.
    m_field->setMaxLength(std::max(m_maxLength, int(text.size())));
    m_field->setText(text);
}

void CheckWindow::btnControllaClick()
{
    guarded([this] { check(); });
}

void CheckWindow::report(CheckVerdict verdict, const Texts &texts)
{
    // Only Length returns early, leaving the window open; the other two verdicts fall through to
    // closeWindow after their message.
    switch (verdict) {
    case CheckVerdict::Length:
        Messages::warning(this, texts.length);
        m_field->setFocus();
        return;
    case CheckVerdict::Valid:
        Messages::information(this, texts.valid);
        break;
    case CheckVerdict::Wrong:
        Messages::warning(this, texts.wrong);
        break;
    }
    closeWindow();
}

void CheckWindow::trimUpperField()
{
    const auto edited =
        TypingFilters::apply(TypingFilter::TrimUpper, m_field->text(), m_field->cursorPosition());
    // When the filter changes nothing, nothing is set: the cursor stays where it is and the
    // field's undo history is kept.
    if (edited.text == m_field->text())
        return;
    m_field->setText(edited.text);
    // setText moves the cursor to the end, so the position computed by the filter is put back.
    m_field->setCursorPosition(edited.cursor);
}

void CheckWindow::fieldChanged()
{
    // A handed-over text longer than the limit keeps its length; the limit
    // comes back as the user shortens it.
    const int limit = std::max(m_maxLength, int(m_field->text().size()));
    // Example: limit 16 with a 20-character text gives 20; once the user deletes down to 15
    // characters, the limit is 16 again.
    if (m_field->maxLength() == limit)
        return;
    // The cursor is saved before the limit changes and put back afterwards, so changing the limit
    // does not move it.
    const int cursor = m_field->cursorPosition();
    m_field->setMaxLength(limit);
    m_field->setCursorPosition(cursor);
}

void CheckWindow::showEvent(QShowEvent *event)
{
    // The base class handles the event first; only then is the focus set.
    FixedDialog::showEvent(event);
    // The text handed over is selected: typing replaces it, an arrow key
    // keeps it for a correction.
    m_field->setFocus();
    m_field->selectAll();
}

bool CheckWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Accepting a ShortcutOverride makes Qt deliver the key to the field as a KeyPress instead of
    // firing a shortcut. Below, fieldKeyDown then returns true, and the key is dropped. Enter is
    // left out of this so it reaches the KeyPress branch.
    if (event->type() == QEvent::ShortcutOverride && watched == m_field) {
        // A key the field swallows has no effect at all, the commands'
        // keys included: claimed before they act, then dropped.
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter && fieldKeyDown(key)) {
            event->accept();
            return true;
        }
    }
    if (event->type() != QEvent::KeyPress)
        return FixedDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == m_field) {
        if (enter) {
            // Enter in the field only moves the focus to "Controlla"; the check waits for a second
            // Enter or a click.
            m_btnControlla->setFocus(Qt::OtherFocusReason);
            return true;
        }
        // Any other key goes to fieldKeyDown, and the field handles it only when that returns
        // false.
        return fieldKeyDown(key);
    }
    if (enter && (watched == m_btnControlla || watched == m_btnChiudi)) {
        // Enter held down in the field must not run on into the check.
        if (!key->isAutoRepeat())
            static_cast<QPushButton *>(watched)->click();
        // An auto-repeated Enter is still consumed, so it reaches neither the button's own
        // handling nor the base filter.
        return true;
    }
    // Every other event on the watched widgets goes on to the base dialog's filter.
    return FixedDialog::eventFilter(watched, event);
}
