// A fixed-size panel that stays centred in its parent whenever the parent
// changes size; the windows place their controls at fixed positions in it.
// A parent smaller than the panel keeps the panel's top-left corner in view.
#pragma once

#include <QWidget>

class CentredPanel : public QWidget
{
    Q_OBJECT

public:
    CentredPanel(QSize size, QWidget *parent);

    // Moves the panel to the centre of its parent now.
    void recentre();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void watchParent();

    QWidget *m_watched = nullptr;
};
