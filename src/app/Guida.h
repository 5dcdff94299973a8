// The help window frmGuida: a title and a help text set by the window that
// opens it, and a link to the user guide in PDF beside the program.
#pragma once

#include "platform/FixedDialog.h"

class LinkLabel;
class QLabel;
class QPlainTextEdit;

class frmGuida : public FixedDialog
{
    Q_OBJECT

public:
    explicit frmGuida(QWidget *parent);

    QLabel *lblTitolo() const { return m_lblTitolo; }
    QPlainTextEdit *txtGuida() const { return m_txtGuida; }
    LinkLabel *lnkWeb() const { return m_lnkWeb; }

    // The title and the text, paragraphs separated by an empty line.
    void setTopic(const QString &title, const QString &text);

    void lnkWebClick();

private:
    QLabel *m_lblTitolo;
    QPlainTextEdit *m_txtGuida;
    LinkLabel *m_lnkWeb;
};
