// The two small windows that print the badge from what the badge window
// shows: frmStampaTessera, with the orientation and the top and left
// margins in millimetres kept in Tesserini.ini, which sends the badge to
// the printer through the print dialog; and frmAnteprimaTessera, which
// shows it in the preview window, always portrait and without margins.
// Each holds its own copy of the badge template and closes once it has
// handed the badge over, whatever became of it.
#pragma once

#include "badges/BadgeTemplate.h"
#include "platform/FixedDialog.h"
#include "reports/ReportModel.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmStampaTessera : public FixedDialog
{
    Q_OBJECT

public:
    explicit frmStampaTessera(QWidget *parent);

    // What the badge window shows when it opens the window.
    void setBadge(BadgeTemplate::Content content) { m_content = std::move(content); }
    Report::Template &badge() { return m_badge; }

    void btnStampaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildMargin(QWidget *panel, const QString &suffix, int x, QLineEdit *&field);
    void step(QLineEdit *field, int by);
    // The steps of Stampa up to the printer; false, with the reason in
    // error, at the first that fails.
    bool print(QString *error);

    Report::Template m_badge;
    BadgeTemplate::Content m_content;
    QRadioButton *m_optVerticale = nullptr;
    QRadioButton *m_optOrizzontale = nullptr;
    QLineEdit *m_txtTop = nullptr;
    QLineEdit *m_txtLeft = nullptr;
    QLabel *m_lblAttendere = nullptr;
    bool m_running = false;
};

class frmAnteprimaTessera : public FixedDialog
{
    Q_OBJECT

public:
    explicit frmAnteprimaTessera(QWidget *parent);

    void setBadge(BadgeTemplate::Content content) { m_content = std::move(content); }
    Report::Template &badge() { return m_badge; }

    void btnStampaClick();
    void btnAnnullaClick();

private:
    Report::Template m_badge;
    BadgeTemplate::Content m_content;
    QLabel *m_lblAttendere = nullptr;
    bool m_running = false;
};
