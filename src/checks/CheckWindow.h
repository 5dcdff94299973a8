// What the three check windows (codice fiscale, partita IVA, IBAN) share: a
// small fixed window centred on the screen with a gradient behind the
// program's picture, a prompt, one field in large monospaced capitals and the
// commands "Controlla" and "Chiudi". Enter in the field moves the focus to
// "Controlla" without checking; Enter on a command presses it. The result of
// a check is told in a message box: a length warning leaves the window open
// with the focus back in the field, a result closes it.
#pragma once

#include "checks/CheckVerdict.h"
#include "platform/FixedDialog.h"

#include <QColor>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class CheckWindow : public FixedDialog
{
    Q_OBJECT

public:
    QLabel *lblTitolo() const { return m_lblTitolo; }
    QPushButton *btnControlla() const { return m_btnControlla; }
    QPushButton *btnChiudi() const { return m_btnChiudi; }

    // The opener's hand-over. The field keeps the whole text, even one
    // longer than the field takes from the keyboard, so that the check
    // judges what was handed over and not a cut copy of it; typing stays
    // blocked until the user has shortened it below the limit.
    void setFieldText(const QString &text);

    void btnControllaClick();
    void btnChiudiClick() { closeWindow(); }

protected:
    struct Look
    {
        QString objectName;
        QString caption;
        QColor gradientTop; // to white at the bottom
        QString prompt;     // lblTitolo
        QString fieldName;
        int maxLength; // characters the user can type
    };
    struct Texts
    {
        QString valid;  // information box
        QString wrong;  // warning box
        QString length; // warning box; the window stays open
    };

    CheckWindow(QWidget *parent, const Look &look);

    QLineEdit *field() const { return m_field; }

    virtual void check() = 0;
    // Shows the message of the verdict, then puts the focus back into the
    // field (length) or closes the window (a result).
    void report(CheckVerdict verdict, const Texts &texts);

    // A key pressed in the field, Enter apart; true when it must have no
    // effect at all.
    virtual bool fieldKeyDown(QKeyEvent *) { return false; }
    // Replaces the field's text by its trimmed, upper-cased form (a–z only),
    // keeping the cursor beside the character it stood after.
    void trimUpperField();

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fieldChanged();

    int m_maxLength;
    QLabel *m_lblTitolo;
    QLineEdit *m_field;
    QPushButton *m_btnControlla;
    QPushButton *m_btnChiudi;
};
