// The export window frmExpDipendenti: the whole archive in a grid, one row
// per record, some of whose columns take edits, and the export of the grid
// as it stands to the spreadsheet file Archivio_Dipendenti.xls, which the
// desktop may then open.
//
// The window is per use: created by the launcher's export command, run
// modally and deleted when it closes. It fills its grid each time it is
// shown; edits are never written to the archive. Its help window is
// reached through the opener the program sets.
#pragma once

#include "platform/MaximisedWindow.h"

#include <QKeySequence>

#include <functional>

class ExportGrid;
class HintLine;
class PictureButton;
class QLabel;
class QTableView;

class frmExpDipendenti : public MaximisedDialog
{
    Q_OBJECT

public:
    explicit frmExpDipendenti(QWidget *parent);

    using HelpOpener = std::function<void(QWidget *parent, const QString &title, const QString &text)>;
    void setHelpOpener(HelpOpener opener) { m_help = std::move(opener); }

    QTableView *grdRecords() const { return m_grdRecords; }
    ExportGrid *grid() const { return m_grid; }
    QLabel *panInfo() const { return m_panInfo; }

    // Show step: the grid filled from the archive, the ready text shown.
    void FormShow();

    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildCommandStrip(QWidget *panel);
    void buildGrid(QWidget *panel);
    void buildStatusBar(QWidget *panel);
    // A picture command with its hint, its key from the window's table.
    PictureButton *addCommand(QWidget *panel, const QString &name, const QString &picture,
                              const QRect &geometry, const QString &hint, void (frmExpDipendenti::*click)());
    // The edit typed into a cell and not yet ended counts as made.
    void commitEditing();
    bool exportFile();

    HelpOpener m_help;
    HintLine *m_hintLine;
    ExportGrid *m_grid;
    QTableView *m_grdRecords = nullptr;
    QLabel *m_panInfo = nullptr;
};
