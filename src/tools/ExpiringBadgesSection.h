// The tools window's section of the expiring badges: how many days ahead to
// look, the badges of the archive that expire within them (those expired
// and those whose date cannot be read included), a check box on each to
// choose the badges to print, and the commands that preview and print the
// chosen ones on A4 sheets, or print the calibration page.
#pragma once

#include "archive/FileStamp.h"
#include "tools/ArchiveCheckSection.h"

#include <QWidget>

#include <functional>
#include <vector>

class HintLine;
class PictureButton;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

// Where the chosen badges go: set by the program, each shows its own
// messages.
struct BadgeSheetOpeners
{
    std::function<void(QWidget *parent, const std::vector<qint64> &numbers)> preview;
    std::function<void(QWidget *parent, const std::vector<qint64> &numbers)> print;
    std::function<void(QWidget *parent)> calibration;
};

class ExpiringBadgesSection : public QWidget
{
    Q_OBJECT

public:
    enum Column
    {
        ExpiryColumn,
        NameColumn,
        NumberColumn,
        StateColumn,
        ColumnCount
    };

    ExpiringBadgesSection(HintLine *hintLine, const BadgeSheetOpeners &openers, const RecordOpener &record,
                          QWidget *parent);

    QSpinBox *txtGiorni() const { return m_txtGiorni; }
    QTreeWidget *lstTesserini() const { return m_lstTesserini; }
    QLabel *lblConteggio() const { return m_lblConteggio; }
    // The record numbers of the badges ticked, in the list's order.
    std::vector<qint64> chosen() const;

    // Reads the archive again and lists the badges expiring within the
    // days asked for; nothing is chosen afterwards.
    void refresh();
    // Lists again, the badges chosen kept chosen, when the archive changed
    // since it was listed (a record saved, an import, another computer):
    // the list follows the archive whenever it is shown.
    void followArchive();
    // The badge's record opened in the records window, as a finding's is.
    void openRecord(QTreeWidgetItem *item);
    // The lines back in date order, once their heading is clicked a third time.
    void putInOwnOrder();

    void cmdAggiornaClick();
    void cmdTuttiClick();
    void cmdNessunoClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdTaraturaClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildList();
    QPushButton *addButton(const QString &name, const QString &text, const QRect &geometry,
                           const QString &hint, void (ExpiringBadgesSection::*click)());
    PictureButton *addPicture(const QString &name, const QString &picture, const QRect &geometry,
                              const QString &hint, void (ExpiringBadgesSection::*click)());
    void checkAll(bool checked);
    void showCount();
    // The chosen badges handed to the sheets' opener, or the user told that
    // none is chosen.
    void sendChosen(const std::function<void(QWidget *, const std::vector<qint64> &)> &opener);

    HintLine *m_hintLine;
    const BadgeSheetOpeners &m_openers;
    const RecordOpener &m_recordOpener;
    FileStamp m_listedStamp; // the archive's when it was listed
    bool m_listedOpened = false;
    QSpinBox *m_txtGiorni = nullptr;
    QTreeWidget *m_lstTesserini = nullptr;
    QLabel *m_lblConteggio = nullptr;
    int m_listedDays = -1; // the days of the list shown; -1 when none is
    bool m_listRead = false;
};
