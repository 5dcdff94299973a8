// The tools window's section of the import of employees: a spreadsheet
// file chosen through the file dialog, the choices of how its rows go in
// (updating the records they name, adding the employees already in the
// archive as well), its rows shown as they will be stored (what becomes of
// each, each column headed by the field it fills, the columns passed over
// marked), the problems that keep it from being imported with their row and
// column, the rows left out, and the command that writes them into the
// archive after the user confirms.
#pragma once

#include <QWidget>

#include <memory>

class HintLine;
class ImportPreview;
class QCheckBox;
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
    ~ImportSection() override;

    QPushButton *cmdScegli() const { return m_cmdScegli; }
    QCheckBox *chkAggiorna() const { return m_chkAggiorna; }
    QCheckBox *chkAncheGiaPresenti() const { return m_chkAncheGiaPresenti; }
    QLabel *lblFile() const { return m_lblFile; }
    QTableView *grdAnteprima() const { return m_grdAnteprima; }
    QListWidget *lstProblemi() const { return m_lstProblemi; }
    QPushButton *cmdImporta() const { return m_cmdImporta; }
    QLabel *lblEsito() const { return m_lblEsito; }
    const SpreadsheetImport &preview() const { return *m_import; }
    ImportPreview *previewModel() const { return m_preview; }

    // Reads and shows the file at path, as when the user chooses it.
    void load(const QString &path);
    // Forgets the file and what came of it (the data were restored).
    void forget();

    void cmdScegliClick();
    void cmdImportaClick();
    // A choice changed: the file read again with it.
    void optionsChanged();
    // A problem chosen in the list: its cell chosen in the preview.
    void lstProblemiActivated(QListWidgetItem *item);

private:
    QPushButton *addButton(const QString &name, const QString &text, const QRect &geometry,
                           const QString &hint, void (ImportSection::*click)());
    void showRead();

    HintLine *m_hintLine;
    std::unique_ptr<SpreadsheetImport> m_import;
    ImportPreview *m_preview;
    QPushButton *m_cmdScegli = nullptr;
    QCheckBox *m_chkAggiorna = nullptr;
    QCheckBox *m_chkAncheGiaPresenti = nullptr;
    QLabel *m_lblFile = nullptr;
    QTableView *m_grdAnteprima = nullptr;
    QListWidget *m_lstProblemi = nullptr;
    QPushButton *m_cmdImporta = nullptr;
    QLabel *m_lblEsito = nullptr;
    bool m_imported = false; // the rows shown are in the archive already
};
