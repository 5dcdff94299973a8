#include "tools/BackupSection.h"

#include "archive/ProgramDir.h"
#include "care/Backup.h"
#include "platform/CommandKeys.h"
#include "platform/Platform.h"
#include "tools/SectionParts.h"
#include "tools/ToolsTexts.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace ToolsTexts;
using SectionParts::kWidth;

namespace {

// A copy or a restore takes as long as the data are large: the wait cursor
// and a word in the section while it runs.
class Busy
{
public:
    Busy(QLabel *label, const QString &text)
    {
        label->setText(text);
        label->repaint();
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Busy() { QGuiApplication::restoreOverrideCursor(); }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;
};

// Alt and the letter each command's text marks.
// Made at the first use: a key needs the application the program runs in.
std::span<const CommandKeys::Key> commandKeys()
{
    static const CommandKeys::Key keys[] = {
        {u"cmdCopia", QKeySequence(Qt::ALT | Qt::Key_C)},
        {u"cmdRipristina", QKeySequence(Qt::ALT | Qt::Key_R)},
    };
    return keys;
}

FileDialogOptions zipDialog(const QString &title)
{
    FileDialogOptions options(FileKind::Backups);
    options.title = title;
    options.filters = Backups::filters();
    options.defaultExtension = u"zip"_s;
    return options;
}

} // namespace

BackupSection::BackupSection(HintLine *hintLine, QWidget *parent) : QWidget(parent), m_hintLine(hintLine)
{
    SectionParts::addHeading(this, u"Copia"_s, Backups::section());
    m_hintLine->addClearingArea(this);

    SectionParts::addCaption(this, u"lblCopiaSpiegazione"_s, Backups::explanation(), QRect(0, 48, kWidth, 48),
                             true);
    SectionParts::addButton(this, m_hintLine, u"cmdCopia"_s, Backups::backupCommand(), QRect(0, 104, 200, 30),
                            Backups::backupHint(), CommandKeys::keyOf(commandKeys(), u"cmdCopia"),
                            &BackupSection::cmdCopiaClick);
    // Which data the copy holds: where this computer keeps them.
    QLabel *folder = SectionParts::addCaption(
        this, u"lblCartellaDati"_s, Backups::dataFolder(QDir::toNativeSeparators(ProgramDir::path())),
        QRect(216, 104, kWidth - 216, 30), false);
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    SectionParts::addCaption(this, u"lblRipristinoSpiegazione"_s, Backups::restoreExplanation(),
                             QRect(0, 156, kWidth, 48), true);
    SectionParts::addButton(this, m_hintLine, u"cmdRipristina"_s, Backups::restoreCommand(),
                            QRect(0, 212, 200, 30), Backups::restoreHint(),
                            CommandKeys::keyOf(commandKeys(), u"cmdRipristina"),
                            &BackupSection::cmdRipristinaClick);
    m_lblEsito = SectionParts::addCaption(this, u"lblEsito"_s, QString(), QRect(0, 266, kWidth, 120), true);
    m_lblEsito->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CommandKeys::check(this, commandKeys());
}

void BackupSection::tell(bool ok, const QString &text)
{
    QString shown = text;
    m_lblEsito->setText(shown.replace(u"\r\n"_s, u"\n"_s));
    if (ok)
        Messages::information(window(), text);
    else
        Messages::errorOk(window(), text);
}

void BackupSection::cmdCopiaClick()
{
    FileDialogOptions options = zipDialog(Backups::saveTitle());
    options.proposedName = Backups::proposedName(Platform::instance().today());
    const QString zip = Platform::instance().saveFileName(window(), options);
    if (zip.isEmpty())
        return;
    Backup::Outcome outcome;
    {
        const Busy busy(m_lblEsito, Backups::backingUp());
        outcome = Backup::backup(ProgramDir::path(), zip);
    }
    tell(!outcome.failure,
         !outcome.failure
             ? Backups::backupDone(outcome.records, outcome.files, outcome.bytes, outcome.zipBytes,
                                   QDir::toNativeSeparators(zip), outcome.links)
             : outcome.failure.text);
}

void BackupSection::cmdRipristinaClick()
{
    const QString zip = Platform::instance().openFileName(window(), zipDialog(Backups::openTitle()));
    if (zip.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(zip);
    // What the backup holds is told before the question: a zip that is no
    // backup of Vallora is refused without one.
    const Backup::Description backup = Backup::describe(zip);
    if (backup.failure) {
        tell(false, backup.failure.text);
        return;
    }
    const QString question =
        Backups::restoreQuestion(shown, backup.made, backup.records, Backup::recordsIn(ProgramDir::path()));
    if (Messages::confirmDefaultNo(window(), question) != Answer::Yes)
        return;
    Backup::Outcome outcome;
    {
        const Busy busy(m_lblEsito, Backups::restoring());
        outcome = Backup::restore(zip, ProgramDir::path());
    }
    // Even a restore that failed may have moved data about: whatever was
    // read from them is read again.
    Q_EMIT restored();
    tell(!outcome.failure, !outcome.failure
                               ? Backups::restoreDone(outcome.records, outcome.files, outcome.bytes, shown)
                               : outcome.failure.text);
    if (outcome.registerFailure)
        Messages::warning(window(), outcome.registerFailure.text);
}
