// Where the keyboard focus is, for the controls that have no highlight of
// their own: a ring in a strong colour around the button, list, grid or
// choice that has the focus, drawn above it by its side so that the control
// itself looks as it always did. Text fields keep their own highlight and
// get none; a focus given with the mouse shows none either (the pointer is
// where the eyes are).
#pragma once

#include <QPointer>
#include <QWidget>

class FocusRing : public QWidget
{
    Q_OBJECT

public:
    // Watches the focus of the whole program, once; every window calls it
    // when created, so no window has to.
    static void install();

    // The control the ring is drawn around, while it is shown.
    QWidget *target() const { return m_target; }

    // Tests: the ring of the program, when one has been shown.
    static FocusRing *current();

    // Whether a control of this kind gets the ring: a button, a picture
    // that takes the focus as one, a list, a choice or a spin box.
    static bool wantsRing(const QWidget *control);

    // Where the ring around control stands in container, one of the
    // control's containers.
    static QRect around(const QWidget *control, const QWidget *container);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FocusRing(QWidget *parent);
    friend class FocusWatcher;
    void follow(QWidget *target);
    void place();

    QPointer<QWidget> m_target;
};
