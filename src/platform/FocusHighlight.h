// The two ways a text field shows that it has the keyboard focus.
//
// Style B: a yellow rectangle a little larger than the field, behind it,
// with a border that fades from yellow to white; shown while the field has
// the focus, hidden otherwise.
//
// Style A: the field's own background is its rest colour with a sky blue
// border, and yellow with the same border while it has the focus.
//
// Both follow the field's window: a window that only loses the activation
// (a message box over it, another window) keeps its focus field
// highlighted, as it keeps its focus field.
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class FocusHighlight : public QWidget
{
    Q_OBJECT

public:
    // Creates the rectangle beside the field (geometry in the coordinates of
    // the field's parent), stacked behind the field and hidden until the
    // field gains the focus. It goes with the field. Null for a field that
    // has no parent.
    static FocusHighlight *attach(QWidget *field, const QRect &geometry, const QString &objectName);
    // The same with the field's own rectangle grown by margin on each side.
    static FocusHighlight *attach(QWidget *field, int margin, const QString &objectName);

    QWidget *field() const { return m_field; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FocusHighlight(QWidget *field, const QRect &geometry);

    QPointer<QWidget> m_field;
};

// Gives the field the style A look: rest colour (or yellow while focused)
// with a sky blue border. The field's text colour and font stay; the
// field's style sheet is replaced. Focus changes create no objects.
void applyFocusStyleA(QWidget *field, const QColor &rest);
