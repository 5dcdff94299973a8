#include "platform/QtPlatform.h"

#include "platform/QtCamera.h"
#include "platform/ShellOpen.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Hands the keyboard back, once a modal window has closed, to the window
// that opened it: the window still modal below it, else the opener's
// window, raised and made the active one. Without a window manager the
// keys would go nowhere, and Openbox may leave them on its own frame.
class KeyboardBack
{
public:
    explicit KeyboardBack(QWidget *opener) : m_opener(opener ? opener->window() : nullptr) {}
    ~KeyboardBack()
    {
        QWidget *back = QApplication::activeModalWidget();
        if (!back)
            back = m_opener;
        if (!back || !back->isVisible())
            return;
        back->raise();
        back->activateWindow();
    }
    KeyboardBack(const KeyboardBack &) = delete;
    KeyboardBack &operator=(const KeyboardBack &) = delete;

private:
    QPointer<QWidget> m_opener;
};

enum class FileDialogMode
{
    Open,
    Save
};

Answer answerFor(QMessageBox::StandardButton button, MessageKind kind)
{
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        // Closed some other way: the refusing answer of the box.
        return kind == MessageKind::Confirmation || kind == MessageKind::ConfirmationDefaultNo ? Answer::No
               : kind == MessageKind::Plain || kind == MessageKind::ErrorOk                    ? Answer::Ok
                                                                            : Answer::Cancel;
    }
}

// The filter that names the default extension, so that the dialog starts
// on the kind of file the caller proposes.
QString filterFor(const FileDialogOptions &options)
{
    if (options.defaultExtension.isEmpty())
        return {};
    const QString pattern = u"*."_s + options.defaultExtension;
    for (const QString &filter : options.filters) {
        if (filter.contains(pattern, Qt::CaseInsensitive))
            return filter;
    }
    return {};
}

// Whether a filter such as "Tutti i file (*.*)" names every file: "*.*"
// means every file to the users of the program, with or without a dot in
// its name.
bool namesEveryFile(const QString &filter)
{
    const qsizetype open = filter.lastIndexOf(u'(');
    const qsizetype close = filter.lastIndexOf(u')');
    if (open < 0 || close < open)
        return false;
    static const QRegularExpression separators(u"[ ;]+"_s);
    const QStringList patterns = filter.mid(open + 1, close - open - 1).split(separators, Qt::SkipEmptyParts);
    return patterns.contains(u"*.*"_s);
}

// Qt's own dialog takes "*.*" literally and hides every name without a dot:
// while a filter naming every file is chosen, its list shows every file,
// the filter's text staying as the user reads it.
void showEveryFileFor(QFileDialog *dialog)
{
    const auto apply = [dialog](const QString &filter) {
        if (!namesEveryFile(filter))
            return;
        if (auto *model = dialog->findChild<QFileSystemModel *>())
            model->setNameFilters({u"*"_s});
    };
    // The dialog applies a chosen filter's patterns first.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, apply);
    apply(dialog->selectedNameFilter());
}

QString runFileDialog(QWidget *parent, const FileDialogOptions &options, FileDialogMode mode)
{
    const KeyboardBack back(parent);
    QPointer<QFileDialog> dialog =
        new QFileDialog(parent, options.title, FileFolders::startFolder(options.kind));
    if (mode == FileDialogMode::Save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite, !options.overwritePrompt);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(options.folders ? QFileDialog::Directory : QFileDialog::ExistingFile);
        dialog->setOption(QFileDialog::ShowDirsOnly, options.folders);
    }
    if (!options.filters.isEmpty()) {
        dialog->setNameFilters(options.filters);
        const QString filter = filterFor(options);
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        showEveryFileFor(dialog);
    }
    if (!options.defaultExtension.isEmpty())
        dialog->setDefaultSuffix(options.defaultExtension);
    if (!options.proposedName.isEmpty()) {
        const QFileInfo proposed(options.proposedName);
        if (proposed.isAbsolute())
            dialog->setDirectory(proposed.absolutePath());
        dialog->selectFile(proposed.isAbsolute() ? proposed.fileName() : options.proposedName);
    }
    const int result = dialog->exec();
    // The parent, and the dialog with it, may have gone while it ran.
    QString path;
    if (dialog && result == QDialog::Accepted)
        path = dialog->selectedFiles().value(0);
    delete dialog;
    FileFolders::remember(options.kind, path);
    return path;
}

} // namespace

QMessageBox *QtPlatform::createMessageBox(QWidget *parent, MessageKind kind, const QString &text)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok | QMessageBox::Cancel;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
    switch (kind) {
    case MessageKind::Information:
        icon = QMessageBox::Information;
        title = u"Informazione"_s;
        break;
    case MessageKind::Warning:
        icon = QMessageBox::Warning;
        title = u"Attenzione"_s;
        break;
    case MessageKind::Error:
        icon = QMessageBox::Critical;
        title = u"Errore"_s;
        break;
    case MessageKind::ErrorOk:
        icon = QMessageBox::Critical;
        title = u"Errore"_s;
        buttons = QMessageBox::Ok;
        break;
    case MessageKind::Confirmation:
    case MessageKind::ConfirmationDefaultNo:
        icon = QMessageBox::Question;
        title = u"Conferma"_s;
        buttons = QMessageBox::Yes | QMessageBox::No;
        defaultButton = kind == MessageKind::Confirmation ? QMessageBox::Yes : QMessageBox::No;
        break;
    case MessageKind::Plain:
        title = u"Vallora"_s;
        buttons = QMessageBox::Ok;
        break;
    }
    auto *box = new QMessageBox(icon, title, text, buttons, parent);
    box->setDefaultButton(defaultButton);
    return box;
}

Answer QtPlatform::message(QWidget *parent, MessageKind kind, const QString &text)
{
    const KeyboardBack back(parent);
    QPointer<QMessageBox> box = createMessageBox(parent, kind, text);
    box->exec();
    if (!box)
        return answerFor(QMessageBox::NoButton, kind);
    const auto button = box->standardButton(box->clickedButton());
    delete box;
    return answerFor(button, kind);
}

QString QtPlatform::openFileName(QWidget *parent, const FileDialogOptions &options)
{
    return runFileDialog(parent, options, FileDialogMode::Open);
}

QString QtPlatform::saveFileName(QWidget *parent, const FileDialogOptions &options)
{
    return runFileDialog(parent, options, FileDialogMode::Save);
}

int QtPlatform::execModal(QDialog *dialog)
{
    const KeyboardBack back(dialog->parentWidget());
    return dialog->exec();
}

void QtPlatform::shellOpen(const QString &command)
{
    const QUrl url = ShellOpen::urlFor(command);
    if (!url.isValid())
        return;
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return;
    QDesktopServices::openUrl(url);
}

QDate QtPlatform::today()
{
    return QDate::currentDate();
}

Camera *QtPlatform::createCamera(QObject *parent)
{
    return new QtCamera(parent);
}
