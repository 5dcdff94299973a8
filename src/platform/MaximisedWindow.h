// The frame of the program's full-screen windows: a top-level window that
// opens maximised, painted with a vertical gradient, with a fixed-size
// panel kept at its centre that holds the controls at their positions.
#pragma once

#include <QDialog>
#include <QSize>
#include <QWidget>

#include <utility>

class CentredPanel;
class GradientBackground;
class QColor;
class QKeyEvent;

namespace MaximisedFrame {

// Makes a window open maximised, with a size of its own for when it is not:
// the content's size, centred on the screen. A window that only asks to be maximised has no size until a
// window manager gives it one, and on X a window without a size is never
// shown at all; without a window manager it then opens at this size.
void prepare(QWidget *window, QSize content);
// Fills the window with the gradient and a panel of that size kept at its
// centre, and prepares it as above.
std::pair<GradientBackground *, CentredPanel *> fill(QWidget *window, QSize panelSize, const QColor &top,
                                                     const QColor &bottom);

} // namespace MaximisedFrame

class MaximisedWindow : public QWidget
{
    Q_OBJECT

public:
    MaximisedWindow(const QString &objectName, const QString &caption, QSize panelSize, const QColor &top,
                    const QColor &bottom);

    GradientBackground *background() const { return m_background; }
    CentredPanel *panel() const { return m_panel; }

private:
    GradientBackground *m_background;
    CentredPanel *m_panel;
};

// The same frame for a full-screen window opened afresh at each use and run
// modally by its opener: title-bar buttons to minimise, maximise and close
// it, and no closing by Escape (a key the window's own controls use).
class MaximisedDialog : public QDialog
{
    Q_OBJECT

public:
    MaximisedDialog(QWidget *parent, const QString &objectName, const QString &caption, QSize panelSize,
                    const QColor &top, const QColor &bottom);

    GradientBackground *background() const { return m_background; }
    CentredPanel *panel() const { return m_panel; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    GradientBackground *m_background;
    CentredPanel *m_panel;
};
