// The frame of the program's small windows: a fixed size, a single border,
// no minimise, maximise or close button, placed at the centre of the screen
// or of the window that opened it. Such a window is closed only by its own
// commands: Escape and the window manager's close do nothing, and Enter
// never presses a button by itself (each window decides what Enter does).
#pragma once

#include <QDialog>

class FixedDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Placement
    {
        ScreenCentre,
        OwnerCentre
    };

    FixedDialog(QWidget *parent, const QString &objectName, const QString &caption, QSize size,
                Placement placement);

    // Closes the window from one of its commands.
    void closeWindow(int result = QDialog::Accepted) { done(result); }

    void reject() override {}

protected:
    void showEvent(QShowEvent *event) override;

private:
    Placement m_placement;
};
