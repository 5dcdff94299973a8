// The frame of the program's full-screen windows: a top-level window that
// opens maximised, painted with a vertical gradient, with a fixed-size
// panel kept at its centre that holds the controls at their positions.
#pragma once

#include <QSize>
#include <QWidget>

class CentredPanel;
class GradientBackground;
class QColor;

namespace MaximisedFrame {

// Makes a window open maximised, with a size of its own for when it is not:
// the content's size, centred on the screen. A window that only asks to be maximised has no size until a
// window manager gives it one, and on X a window without a size is never
// shown at all; without a window manager it then opens at this size.
void prepare(QWidget *window, QSize content);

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
