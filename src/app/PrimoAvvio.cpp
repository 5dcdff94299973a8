/*
 * Builds the first-start window: a logo, an explanation, a bold warning that appears only when a
 * reason is given, and three commands. The new-archive command uses a fixed folder in the user's
 * documents. The existing-folder command asks for a folder through the platform's picker. Both
 * pass the folder to take, which prepares it with the delivered password store, remembers it for
 * the next start and closes the window as accepted. Esci closes the window as rejected. The caller
 * reads chosenFolder once the window returns.
 */
#include "app/PrimoAvvio.h"

#include "app/AppTexts.h"
#include "archive/DataFolder.h"
#include "platform/CommandKeys.h"
#include "platform/FileFolders.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "platform/Platform.h"
#include "platform/Widgets.h"
#include "platform/WindowParts.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace WindowParts;
namespace Texts = AppTexts::FirstStart;

namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 352;

// keyOf finds these entries by the strings given below, so a button's name here and there must
// match.
const CommandKeys::Key kKeys[] = {
    {u"btnNuovo", QKeySequence(Qt::ALT | Qt::Key_N)},
    {u"btnEsistente", QKeySequence(Qt::ALT | Qt::Key_C)},
    {u"btnEsci", CommandKeys::exitProgram()},
};

} // namespace

frmPrimoAvvio::frmPrimoAvvio(QWidget *parent, const QString &problem, const QString &deliveredStore)
    : FixedDialog(parent, u"frmPrimoAvvio"_s, Texts::caption(), QSize(kWidth, kHeight),
                  Placement::ScreenCentre),
      m_deliveredStore(deliveredStore)
{
    auto *background = addBackground(this, u"bkgPrimoAvvio"_s, Palette::SteelBlue, Palette::White);
    auto *panel = addSheet(background, u"panPrimoAvvio"_s, QRect(10, 12, kWidth - 20, kHeight - 24));
    addPicture(panel, u"imgLogo"_s, u":/images/info/heading.png"_s, QRect(60, 8, 420, 110));
    QLabel *explanation = addLabel(panel, u"lblSpiegazione"_s, Texts::explanation(),
                                   QRect(16, 124, kWidth - 52, 90), Fonts::verdana(9));
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel *trouble = addLabel(panel, u"lblProblema"_s, problem, QRect(16, 214, kWidth - 52, 48),
                               Fonts::verdana(9, true), Palette::ListWarning);
    trouble->setWordWrap(true);
    trouble->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With no reason given (nothing found at all), only the explanation shows.
    trouble->setVisible(!problem.isEmpty());

    // The folder's path is put in the command's hint with the platform's separators, such as
    // backslashes on Windows.
    const QString newFolder = QDir::toNativeSeparators(newArchiveFolder());
    auto *nuovo = addCommand(panel, u"btnNuovo"_s, Texts::newArchiveCommand(), QRect(16, 270, 220, 32));
    auto *esistente =
        addCommand(panel, u"btnEsistente"_s, Texts::existingFolderCommand(), QRect(246, 270, 170, 32));
    auto *esci = addCommand(panel, u"btnEsci"_s, Texts::exitCommand(), QRect(426, 270, 88, 32));
    // The & that marks the shortcut letter is stripped from the text passed with the hint.
    CommandKeys::addButton(nuovo, nullptr, nuovo->text().remove(u'&'), Texts::newArchiveHint(newFolder),
                           CommandKeys::keyOf(kKeys, u"btnNuovo"), [this] { btnNuovoClick(); });
    CommandKeys::addButton(esistente, nullptr, esistente->text().remove(u'&'), Texts::existingFolderHint(),
                           CommandKeys::keyOf(kKeys, u"btnEsistente"), [this] { btnEsistenteClick(); });
    CommandKeys::addButton(esci, nullptr, esci->text(), esci->text(), CommandKeys::keyOf(kKeys, u"btnEsci"),
                           [this] { closeWindow(QDialog::Rejected); });
    CommandKeys::check(this, kKeys);
    // Enter on the window chooses the new archive.
    nuovo->setDefault(true);
    nuovo->setFocus();
}

QString frmPrimoAvvio::newArchiveFolder()
{
    return QDir(FileFolders::documentsFolder()).filePath(u"Vallora"_s);
}

void frmPrimoAvvio::btnNuovoClick()
{
    take(newArchiveFolder());
}

void frmPrimoAvvio::btnEsistenteClick()
{
    FileDialogOptions options(FileKind::DataFolders);
    options.title = Texts::chooseFolderTitle();
    options.folders = true;
    const QString folder = Platform::instance().openFileName(this, options);
    // An empty answer means the picker was cancelled, and the window stays open for another
    // choice.
    if (!folder.isEmpty())
        take(folder);
}

void frmPrimoAvvio::take(const QString &folder)
{
    // A non-empty reason refuses the folder. The message says why, and the user can choose again.
    if (const QString problem = DataFolder::prepare(folder, m_deliveredStore); !problem.isEmpty()) {
        Platform::instance().message(this, MessageKind::ErrorOk, Texts::refused(problem));
        return;
    }
    QString error;
    // A folder that cannot be remembered is still taken for this run; the failure is only
    // reported.
    if (!DataFolder::remember(QDir(folder).absolutePath(), &error))
        Platform::instance().message(this, MessageKind::ErrorOk, Texts::notRemembered(error));
    // The path is kept absolute, so a relative choice still names the same folder later.
    m_chosen = QDir(folder).absolutePath();
    closeWindow(QDialog::Accepted);
}
