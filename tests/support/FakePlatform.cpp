/*
 * Fake Platform that installs itself when built and removes itself when destroyed. Each call first
 * records what was asked in a public list. It then takes the front of the matching queue the test
 * filled, and falls back to a cancel or a default answer when that queue is empty. The destructor
 * warns about answers, file names or modal drivers still queued.
 */
#include "FakePlatform.h"

#include <QDialog>
#include <QPointer>
#include <QtDebug>

FakePlatform::FakePlatform()
{
    Platform::install(this);
}

FakePlatform::~FakePlatform()
{
    Platform::install(nullptr);
    // What the test scripted and the code never asked for is worth a look.
    if (!m_answers.isEmpty() || !m_openFiles.isEmpty() || !m_saveFiles.isEmpty() || !m_drivers.isEmpty())
        qWarning("FakePlatform: %lld answers, %lld file names and %lld modal drivers were never used",
                 static_cast<long long>(m_answers.size()),
                 static_cast<long long>(m_openFiles.size() + m_saveFiles.size()),
                 static_cast<long long>(m_drivers.size()));
}

QStringList FakePlatform::messageTexts() const
{
    QStringList texts;
    for (const Shown &shown : messages)
        texts.append(shown.text);
    return texts;
}

Answer FakePlatform::message(QWidget *, MessageKind kind, const QString &text)
{
    messages.append({kind, text});
    // The hook runs after the message is recorded but before an answer is taken. It therefore sees
    // this message in messages and can still queue the answer it gets.
    if (whileMessageShown)
        whileMessageShown();
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    switch (kind) {
    case MessageKind::Confirmation:
        return Answer::Yes;
    case MessageKind::ConfirmationDefaultNo:
        return Answer::No;
    default:
        return Answer::Ok;
    }
}

QString FakePlatform::openFileName(QWidget *, const FileDialogOptions &options)
{
    openDialogs.append(options);
    return m_openFiles.isEmpty() ? QString() : m_openFiles.takeFirst();
}

QString FakePlatform::saveFileName(QWidget *, const FileDialogOptions &options)
{
    saveDialogs.append(options);
    return m_saveFiles.isEmpty() ? QString() : m_saveFiles.takeFirst();
}

int FakePlatform::execModal(QDialog *dialog)
{
    // With no driver the dialog is never shown, only recorded and reported as rejected.
    if (m_drivers.isEmpty()) {
        modalShown.append(dialog->objectName());
        return QDialog::Rejected;
    }
    // Taken before it runs: the driver may open further modal windows.
    const auto driver = m_drivers.takeFirst();
    modalDriven.append(dialog->objectName());
    // The driver may delete the dialog. The QPointer then turns null and hide is skipped.
    QPointer<QDialog> guard = dialog;
    dialog->setAttribute(Qt::WA_ShowModal, true);
    dialog->show();
    const int result = driver(dialog);
    if (guard)
        guard->hide();
    return result;
}

void FakePlatform::shellOpen(const QString &command)
{
    opened.append(command);
}

Camera *FakePlatform::createCamera(QObject *parent)
{
    // Each call overwrites camera with the newest one. The parent owns it, and the QPointer turns
    // null once it is deleted.
    camera = new FakeCamera(cameraPresent, parent);
    return camera;
}
