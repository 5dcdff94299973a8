// The tools window's section of the import of employees: a spreadsheet
// file chosen through the file dialog, its rows shown as they will be
// stored (each column headed by the field it fills, the columns passed
// over marked), the problems that keep it from being imported with their
// row and column, and the command that appends them all to the archive
// after the user confirms.
#pragma once

#include <QWidget>

class HintLine;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableView;
class SpreadsheetImport;

class ImportSection : public QWidget
{
    Q_OBJECT

public:
    ImportSection(HintLine *hintLine, QWidget *parent);

    QPushButton *cmdScegli() const { return m_cmdScegli; }
    QLabel *lblFile() const { return m_lblFile; }
    QTableView *grdAnteprima() const { return m_grdAnteprima; }
    QListWidget *lstProblemi() const { return m_lstProblemi; }
    QPushButton *cmdImporta() const { return m_cmdImporta; }
    QLabel *lblEsito() const { return m_lblEsito; }
    const SpreadsheetImport &preview() const { return *m_import; }

    // Reads and shows the file at path, as when the user chooses it.
    void load(const QString &path);

    void cmdScegliClick();
    void cmdImportaClick();
    // A problem chosen in the list: its cell chosen in the preview.
    void lstProblemiActivated(QListWidgetItem *item);

private:
    QPushButton *addButton(const QString &name, const QString &text, const QRect &geometry,
                           const QString &hint, void (ImportSection::*click)());
    QLabel *addCaption(const QString &name, const QString &text, const QRect &geometry);
    void showRead();

    HintLine *m_hintLine;
    SpreadsheetImport *m_import;
    QPushButton *m_cmdScegli = nullptr;
    QLabel *m_lblFile = nullptr;
    QTableView *m_grdAnteprima = nullptr;
    QListWidget *m_lstProblemi = nullptr;
    QPushButton *m_cmdImporta = nullptr;
    QLabel *m_lblEsito = nullptr;
    bool m_imported = false; // the rows shown are in the archive already
};
