// Every command of a window on a key of its own: the key clicks the command
// from anywhere in the window, no two commands share one, none takes a key
// that the text fields, the Enter cycle or the window managers use, and a
// screen reader announces it with the command.
#include "ShellFixture.h"
#include "WindowOnScreen.h"
#include "badges/BadgeTemplate.h"

#include "platform/KeyTexts.h"
#include "platform/LinkLabel.h"
#include "platform/PictureButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {

// The keys a text field or the platform already gives a meaning: editing
// and moving in text (which a field would take from the command, or the
// command from the field), and those the window managers keep.
QList<QKeySequence> takenKeys()
{
    QList<QKeySequence> taken;
    const QKeySequence::StandardKey editing[] = {
        QKeySequence::Copy,
        QKeySequence::Cut,
        QKeySequence::Paste,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::SelectAll,
        QKeySequence::Deselect,
        QKeySequence::Delete,
        QKeySequence::Backspace,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine,
        QKeySequence::InsertParagraphSeparator,
        QKeySequence::InsertLineSeparator,
        QKeySequence::MoveToNextChar,
        QKeySequence::MoveToPreviousChar,
        QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToNextLine,
        QKeySequence::MoveToPreviousLine,
        QKeySequence::MoveToNextPage,
        QKeySequence::MoveToPreviousPage,
        QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfBlock,
        QKeySequence::MoveToEndOfBlock,
        QKeySequence::MoveToStartOfDocument,
        QKeySequence::MoveToEndOfDocument,
        QKeySequence::SelectNextChar,
        QKeySequence::SelectPreviousChar,
        QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord,
        QKeySequence::SelectNextLine,
        QKeySequence::SelectPreviousLine,
        QKeySequence::SelectNextPage,
        QKeySequence::SelectPreviousPage,
        QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfBlock,
        QKeySequence::SelectEndOfBlock,
        QKeySequence::SelectStartOfDocument,
        QKeySequence::SelectEndOfDocument,
        QKeySequence::Cancel,
        QKeySequence::NextChild,
        QKeySequence::PreviousChild,
    };
    for (const QKeySequence::StandardKey key : editing)
        taken += QKeySequence::keyBindings(key);
    // The Enter cycle, Tab and Escape.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Escape})
        taken << QKeySequence(key) << QKeySequence(Qt::SHIFT | key);
    // Openbox's and IceWM's own: switching, closing, the window menu, the
    // desktops.
    taken << QKeySequence(Qt::ALT | Qt::Key_Tab) << QKeySequence(Qt::ALT | Qt::Key_F4)
          << QKeySequence(Qt::ALT | Qt::Key_Space) << QKeySequence(Qt::ALT | Qt::Key_Escape)
          << QKeySequence(Qt::CTRL | Qt::Key_Escape);
    for (int f = Qt::Key_F1; f <= Qt::Key_F12; ++f)
        taken << QKeySequence(Qt::ALT | f);
    return taken;
}

bool usesCtrlAlt(const QKeySequence &key)
{
    const Qt::KeyboardModifiers modifiers = key[0].keyboardModifiers();
    return modifiers.testFlag(Qt::ControlModifier) && modifiers.testFlag(Qt::AltModifier);
}

QKeySequence keyOf(QWidget *command)
{
    if (auto *picture = qobject_cast<PictureButton *>(command))
        return picture->shortcut();
    if (auto *button = qobject_cast<QAbstractButton *>(command))
        return button->shortcut();
    return {};
}

// The commands on screen: picture buttons and buttons that are shown.
QList<QWidget *> commandsOf(QWidget *window)
{
    QList<QWidget *> commands;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // A table's corner button belongs to the table, not to the window.
        const bool inView = qobject_cast<QAbstractItemView *>(w->parentWidget());
        if ((qobject_cast<PictureButton *>(w) || qobject_cast<QAbstractButton *>(w)) &&
            w->isVisibleTo(window) && !inView)
            commands << w;
    }
    return commands;
}

// Every key the window acts on, with what it belongs to: its shortcuts
// (the picture buttons' and those of other pictures and labels) and its
// buttons' keys, while they are shown.
QList<std::pair<QKeySequence, QString>> keysOf(QWidget *window)
{
    QList<std::pair<QKeySequence, QString>> keys;
    for (QShortcut *shortcut : window->findChildren<QShortcut *>()) {
        auto *owner = qobject_cast<QWidget *>(shortcut->parent());
        // A list's own keys (Ctrl+1 sorts by its first column) act only
        // where the list has the keyboard: no command of the window.
        if (shortcut->context() == Qt::WidgetShortcut)
            continue;
        if (owner && shortcut->isEnabled() && (owner == window || owner->isVisibleTo(window)))
            keys.append({shortcut->key(), owner->objectName()});
    }
    for (QWidget *command : commandsOf(window)) {
        if (auto *button = qobject_cast<QAbstractButton *>(command); button && !button->shortcut().isEmpty())
            keys.append({button->shortcut(), button->objectName()});
    }
    return keys;
}

// The windows whose panels take turns in the same place, each with its own
// commands: the search's filters and results, the work log's list and entry.
QStringList panelsOf(const QString &window)
{
    if (window == u"frmTrovaDipendenti"_s || window == u"frmImportaDipendenti"_s)
        return {u"panAvvio"_s, u"panContainer"_s};
    if (window == u"frmLavori_Svolti"_s)
        return {u"panContainer"_s, u"panCosti"_s};
    return {};
}

// Runs look on window once per section or panel, each shown in turn, for a
// window with a list of sections or panels that take turns; once otherwise.
void eachSection(QWidget *window, const std::function<void()> &look)
{
    if (auto *sections = window->findChild<QListWidget *>(QStringLiteral("lstSezioni"))) {
        for (int row = 0; row < sections->count(); ++row) {
            sections->setCurrentRow(row);
            look();
        }
        return;
    }
    const QStringList panels = panelsOf(window->objectName());
    if (panels.isEmpty()) {
        look();
        return;
    }
    for (const QString &shown : panels) {
        for (const QString &panel : panels)
            window->findChild<QWidget *>(panel)->setVisible(panel == shown);
        look();
    }
}

// Where the focus rests while the keys are pressed in window: the field
// named, or the window.
QWidget *focusIn(QWidget *window, const QString &field)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    // A field on a panel not shown leaves the focus in the window.
    QWidget *focus = field.isEmpty() ? window : window->findChild<QWidget *>(field);
    if (focus && !focus->isVisibleTo(window))
        focus = window;
    if (focus)
        focus->setFocus();
    return focus;
}

// Runs look on the window of that name as withWindow does; "ReportPreview
// <window>" is the preview as that window's printout opens it, with the
// buttons of its template.
void withPreviewOf(ShellFixture &shell, const QString &name, const std::function<void(QWidget *)> &look)
{
    const QString printout =
        name.startsWith(kPreview + u" "_s) ? name.sliced(kPreview.size() + 1) : QString();
    if (printout.isEmpty())
        return withWindow(shell, name, look);
    Report::Template report;
    if (printout == u"frmAnteprimaTessera"_s) {
        report = BadgeTemplate::previewTemplate();
    } else {
        QCOMPARE(printout, u"frmAnteprimaDipendenti"_s);
        report = EmployeeSheet::sheetTemplate();
        EmployeeSheet::fill(report, SampleEmployees::complete(), QImage());
    }
    ReportPreview preview(shell.window(u"frmAvvio"_s), *Report::prepare(report, QDate(2026, 3, 15)),
                          report.preview, report.print);
    preview.show();
    look(&preview);
}

// Every window of the program as the window list registers it, in its
// order, and the preview the printouts open, which no window list holds: a
// window added to the list is looked at without a word here.
QStringList everyWindow()
{
    ShellFixture shell;
    QStringList names = shell.windows.windowNames();
    names << kPreview;
    return names;
}

} // namespace

class TestCommandKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyCommandHasItsOwnKey_data();
    void everyCommandHasItsOwnKey();
    void keyClicksFromAField_data();
    void keyClicksFromAField();
    void hiddenOrDisabledCommandIgnoresItsKey();
    void partitaIvaFieldSwallowsCommandKeys_data();
    void partitaIvaFieldSwallowsCommandKeys();
    void guideListsEveryKey_data();
    void guideListsEveryKey();

private:
    void commandKeysOf(QWidget *window, const QStringList &repeats, bool ownTips);
    void keysClick(QWidget *window, const QString &focus);
};

void TestCommandKeys::everyCommandHasItsOwnKey_data()
{
    QTest::addColumn<QString>("window");
    // Pictures that repeat a command with a key beside them.
    QTest::addColumn<QStringList>("repeats");
    // Whether the commands' tooltips are the window's own texts, which
    // stay as they are.
    QTest::addColumn<bool>("ownTips");
    const QHash<QString, QStringList> repeats = {
        {u"frmDipendenti"_s, {u"btnFocus"_s}},
        {u"frmAvvio"_s,
         {u"btnStaff"_s, u"appStaff"_s, u"btnExport"_s, u"appExport"_s, u"btnBadges"_s, u"appBadges"_s}},
    };
    const QStringList windows = everyWindow();
    QVERIFY(windows.contains(u"frmDipendenti"_s) && windows.contains(u"frmStrumenti"_s));
    for (const QString &window : windows)
        QTest::newRow(qPrintable(window)) << window << repeats.value(window) << (window == u"frmAvvio"_s);
}

void TestCommandKeys::everyCommandHasItsOwnKey()
{
    QFETCH(QString, window);
    QFETCH(QStringList, repeats);
    QFETCH(bool, ownTips);
    ShellFixture shell;
    withWindow(shell, window,
               [&](QWidget *w) { eachSection(w, [&] { commandKeysOf(w, repeats, ownTips); }); });
}

void TestCommandKeys::commandKeysOf(QWidget *w, const QStringList &repeats, bool ownTips)
{
    for (QWidget *command : commandsOf(w)) {
        const QString name = command->objectName();
        const QKeySequence key = keyOf(command);
        if (repeats.contains(name)) {
            QVERIFY2(key.isEmpty(), qPrintable(name));
            continue;
        }
        QVERIFY2(!key.isEmpty(), qPrintable(name + u" has no key"_s));
        // Shown with the command and announced with it.
        QVERIFY2(ownTips || command->toolTip().contains(KeyTexts::keyText(key)),
                 qPrintable(name + u": "_s + command->toolTip()));
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(command);
        QVERIFY(reader && reader->actionInterface());
        QCOMPARE(reader->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{KeyTexts::keyText(key)});
    }

    // A link is announced with the key of the picture beside it, which
    // clicks it.
    for (LinkLabel *link : w->findChildren<LinkLabel *>()) {
        if (!link->isVisibleTo(w))
            continue;
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(link);
        QVERIFY(reader && reader->actionInterface());
        const QStringList keys =
            reader->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        QVERIFY2(keys.size() == 1 && !keys.first().isEmpty(), qPrintable(link->objectName()));
    }

    const QList<QKeySequence> taken = takenKeys();
    QHash<QKeySequence, QString> used;
    for (const auto &[key, owner] : keysOf(w)) {
        QVERIFY2(!taken.contains(key), qPrintable(owner + u": "_s + key.toString() + u" is taken"_s));
        QVERIFY2(!usesCtrlAlt(key), qPrintable(owner + u": Ctrl+Alt is the window managers'"_s));
        QVERIFY2(!used.contains(key),
                 qPrintable(owner + u" and "_s + used.value(key) + u" share "_s + key.toString()));
        used.insert(key, owner);
    }
}

void TestCommandKeys::keyClicksFromAField_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus");
    // Where the focus rests for each window; the window itself for one not
    // named here.
    const QHash<QString, QStringList> fields = {
        {u"frmDipendenti"_s, {u"txtDipendente"_s, u"txtNote"_s}},
        {u"frmExpDipendenti"_s, {u"grdRecords"_s}},
        {u"frmStrumenti"_s, {u"lstSezioni"_s}},
        {u"frmPassword"_s, {u"txtPassword"_s}},
        {u"frmCambiaPassword"_s, {u"txtConferma"_s}},
        {u"frmGuida"_s, {u"txtGuida"_s}},
        {u"frmAllegaCartella"_s, {u"txtDesc02"_s}},
        {u"frmCodFisc"_s, {u"txtCodFisc"_s}},
        // Its field takes no command's key: from its Controlla.
        {u"frmPartitaIva"_s, {u"btnControlla"_s}},
        {u"frmIban"_s, {u"txtIban"_s}},
        {u"frmTrovaDipendenti"_s, {u"txtDipendente"_s}},
        {u"frmLavori_Svolti"_s, {u"txtTrova"_s}},
        {u"frmDatiEnte"_s, {u"txtAnnotazioni"_s}},
        // The arrows move between the orientations: with Alt, the margins.
        {u"frmStampaTessera"_s, {u"optVerticale"_s}},
        {u"frmImportaDipendenti"_s, {u"txtCodFisc"_s}},
        {kPreview, {u"cboZoom"_s}},
    };
    QList<std::pair<QString, QString>> focused;
    for (const QString &window : everyWindow()) {
        const QStringList in = fields.value(window, {QString()});
        for (const QString &field : in)
            focused.append({window, field});
    }
    for (const auto &[window, field] : focused)
        QTest::newRow(qPrintable(window + u", focus in "_s + (field.isEmpty() ? u"the window"_s : field)))
            << window << field;
}

void TestCommandKeys::keyClicksFromAField()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    ShellFixture shell;
    withWindow(shell, window, [&](QWidget *w) { eachSection(w, [&] { keysClick(w, focus); }); });
}

void TestCommandKeys::keysClick(QWidget *window, const QString &focus)
{
    QWidget *field = focusIn(window, focus);
    QVERIFY(field);
    // Only the press is looked at: what each command does belongs to its
    // own tests.
    for (QShortcut *shortcut : window->findChildren<QShortcut *>()) {
        QObject *owner = shortcut->parent();
        if (shortcut->context() == Qt::WidgetShortcut)
            continue;
        // A section not shown keeps its keys to itself.
        if (auto *w = qobject_cast<QWidget *>(owner); w && w != window && !w->isVisibleTo(window))
            continue;
        const QString what = owner->objectName() + u" on "_s + shortcut->key().toString();
        if (auto *picture = qobject_cast<PictureButton *>(owner)) {
            picture->disconnect(SIGNAL(clicked()));
            QSignalSpy clicked(picture, &PictureButton::clicked);
            QTest::keySequence(field, shortcut->key());
            QVERIFY2(clicked.size() == 1, qPrintable(what));
        } else {
            shortcut->disconnect(SIGNAL(activated()));
            QSignalSpy activated(shortcut, &QShortcut::activated);
            QTest::keySequence(field, shortcut->key());
            QVERIFY2(activated.size() == 1, qPrintable(what));
        }
    }
    // A button's key presses it as the space bar does, the click coming
    // a moment later; one disabled (OK before a password is typed) waits.
    for (QWidget *command : commandsOf(window)) {
        auto *button = qobject_cast<QAbstractButton *>(command);
        if (!button || button->shortcut().isEmpty() || !button->isEnabled())
            continue;
        button->disconnect(SIGNAL(clicked(bool)));
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keySequence(field, button->shortcut());
        QTRY_VERIFY2(clicked.size() == 1,
                     qPrintable(button->objectName() + u" on "_s + button->shortcut().toString()));
    }
}

void TestCommandKeys::hiddenOrDisabledCommandIgnoresItsKey()
{
    ShellFixture shell;
    QWidget *w = shell.window(u"frmDipendenti"_s);
    w->show();
    QWidget *field = focusIn(w, u"txtDipendente"_s);
    QVERIFY(field);
    auto *save = shell.control<PictureButton>(u"frmDipendenti"_s, u"cmdSalva"_s);
    save->disconnect(SIGNAL(clicked()));
    QSignalSpy clicked(save, &PictureButton::clicked);
    save->setEnabled(false);
    QTest::keySequence(field, QKeySequence::Save);
    save->setEnabled(true);
    save->hide();
    QTest::keySequence(field, QKeySequence::Save);
    QCOMPARE(clicked.size(), 0);
    save->show();
    QTest::keySequence(field, QKeySequence::Save);
    QCOMPARE(clicked.size(), 1);
}

void TestCommandKeys::partitaIvaFieldSwallowsCommandKeys_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("command");
    QTest::newRow("records window, Salva") << u"frmDipendenti"_s << u"cmdSalva"_s;
    QTest::newRow("check window, Chiudi") << u"frmPartitaIva"_s << u"btnChiudi"_s;
}

void TestCommandKeys::partitaIvaFieldSwallowsCommandKeys()
{
    // Only digits and the editing keys reach a partita IVA field: a
    // command's key pressed there has no effect at all.
    QFETCH(QString, window);
    QFETCH(QString, command);
    ShellFixture shell;
    withWindow(shell, window, [&](QWidget *w) {
        auto *field = qobject_cast<QLineEdit *>(focusIn(w, u"txtPartitaIva"_s));
        QVERIFY(field);
        field->clear();
        QWidget *target = w->findChild<QWidget *>(command);
        QVERIFY(target);
        const QKeySequence key = keyOf(target);
        QVERIFY(!key.isEmpty());
        // A picture acts on its key at once; a button is pressed at once
        // and clicked a moment later.
        const bool picture = qobject_cast<PictureButton *>(target);
        target->disconnect(SIGNAL(clicked()));
        QSignalSpy acted(target, picture ? SIGNAL(clicked()) : SIGNAL(pressed()));
        QTest::keySequence(field, key);
        QTest::keyClicks(field, u"0123"_s);
        QCOMPARE(acted.size(), 0);
        QCOMPARE(field->text(), u"0123"_s);
    });
}

void TestCommandKeys::guideListsEveryKey_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &window : everyWindow())
        QTest::newRow(qPrintable(window)) << window;
    // The preview as each printout opens it: the keys are those of the
    // buttons that printout asks for, not all a preview can offer.
    for (const QString &printout : {u"frmAnteprimaDipendenti"_s, u"frmAnteprimaTessera"_s})
        QTest::newRow(qPrintable(kPreview + u" of "_s + printout)) << kPreview + u" "_s + printout;
}

void TestCommandKeys::guideListsEveryKey()
{
    // The guide's table for the window holds its keys, no more and no
    // fewer (in the title of each key's cell, as Qt writes them).
    QFETCH(QString, window);
    QFile file(QStringLiteral(VALLORA_GUIDE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString guide = QString::fromUtf8(file.readAll());
    const qsizetype start = guide.indexOf(u"<!-- tasti "_s + window + u" -->"_s);
    QVERIFY(start >= 0);
    const qsizetype end = guide.indexOf(u"<!-- fine tasti -->"_s, start);
    QStringList listed;
    static const QRegularExpression title(u"title=\"([^\"]+)\""_s);
    for (const QRegularExpressionMatch &m : title.globalMatch(QStringView(guide).sliced(start, end - start)))
        if (!listed.contains(m.captured(1)))
            listed << m.captured(1);

    ShellFixture shell;
    QStringList keys;
    withPreviewOf(shell, window, [&](QWidget *w) {
        eachSection(w, [&] {
            for (const auto &[key, owner] : keysOf(w)) {
                // The company's four labels share one key, and the tools'
                // sections some.
                if (!keys.contains(key.toString()))
                    keys << key.toString();
            }
        });
    });
    listed.sort();
    keys.sort();
    QCOMPARE(listed, keys);
}

QTEST_MAIN(TestCommandKeys)
#include "tst_commandkeys.moc"
