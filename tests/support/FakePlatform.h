// The seam's scripted double: installed while it lives, it records every
// message box, file dialog, modal window and shell-open, answers from the
// queues the test fills, never blocks, and gives cameras that deliver the
// frames a test hands them.
#pragma once

#include "FakeCamera.h"
#include "platform/Platform.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>

class FakePlatform : public Platform
{
public:
    FakePlatform();
    ~FakePlatform() override;

    FakePlatform(const FakePlatform &) = delete;
    FakePlatform &operator=(const FakePlatform &) = delete;

    struct Shown
    {
        MessageKind kind;
        QString text;
    };

    // Answers of the next message boxes, in order. With none queued an OK
    // box answers Ok, a confirmation Yes, and one whose default is No, No.
    void queueAnswer(Answer answer) { m_answers.append(answer); }
    // Paths the next file dialogs return, in order; an empty text is a
    // cancel, and so is a dialog with nothing queued.
    void queueOpenFile(const QString &path) { m_openFiles.append(path); }
    void queueSaveFile(const QString &path) { m_saveFiles.append(path); }
    // The next modal window is handed to the driver instead of running its
    // own loop: the driver fills and clicks it, and its return value is the
    // window's result. The window is shown while the driver runs.
    void queueModal(std::function<int(QDialog *)> driver) { m_drivers.append(std::move(driver)); }

    // Runs while each message box is up, as the events a real box lets
    // through while the user reads it (timers among them).
    std::function<void()> whileMessageShown;

    QList<Shown> messages;
    QList<FileDialogOptions> openDialogs;
    QList<FileDialogOptions> saveDialogs;
    // Object names of the modal windows that came with no driver queued;
    // they were closed at once with QDialog::Rejected.
    QStringList modalShown;
    // Object names of the modal windows handed to a driver.
    QStringList modalDriven;
    QStringList opened;
    QDate fixedToday = QDate(2026, 3, 15);
    // Whether the cameras made from now on find a camera, and the last one
    // made.
    bool cameraPresent = true;
    QPointer<FakeCamera> camera;

    // The texts of the messages, in order, and the last one shown.
    QStringList messageTexts() const;
    Shown lastMessage() const { return messages.value(messages.size() - 1, Shown{MessageKind::Plain, {}}); }

    Answer message(QWidget *parent, MessageKind kind, const QString &text) override;
    QString openFileName(QWidget *parent, const FileDialogOptions &options) override;
    QString saveFileName(QWidget *parent, const FileDialogOptions &options) override;
    int execModal(QDialog *dialog) override;
    void shellOpen(const QString &command) override;
    QDate today() override { return fixedToday; }
    Camera *createCamera(QObject *parent) override;

private:
    QList<Answer> m_answers;
    QStringList m_openFiles;
    QStringList m_saveFiles;
    QList<std::function<int(QDialog *)>> m_drivers;
};
