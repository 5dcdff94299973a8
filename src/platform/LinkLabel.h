// An underlined text link with a hand cursor: dark blue at rest, orange
// while the mouse button is held down on it or on one of its buddies (the
// icon beside it), dark blue again on release. clicked() follows a press
// and a release on the same widget, the link or a buddy. A screen reader
// announces it as a link named by its text; a picture button buddy is
// named by the same text, and pressing either clicks the link.
#pragma once

#include <QColor>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QPointer>

class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(const QString &text = QString(), QWidget *parent = nullptr);

    // A widget that acts as part of the link (its icon): pressing it turns
    // the link orange and clicking it clicks the link.
    void addBuddy(QWidget *buddy);

    // A press and release on the link, as a screen reader presses it;
    // nothing while the link is disabled.
    void click();

    // The key that clicks the link: its picture buddy's, when it has one.
    QKeySequence key() const;

    QColor currentColor() const { return m_color; }

Q_SIGNALS:
    void pressed();
    void released();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // True when the event was a left-button event the link handles.
    bool press(QWidget *widget, QMouseEvent *event);
    bool release(QWidget *widget, QMouseEvent *event);
    void setColor(const QColor &color);

    QColor m_color;
    QList<QPointer<QWidget>> m_buddies;
    QPointer<QWidget> m_pressedOn;
};
