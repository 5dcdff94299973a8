// The tools window's section of the personal data under the privacy law:
// every employee of the archive with their badge's expiry, found by name or
// narrowed to those whose badge expired more years ago than asked (who left
// long ago); all the chosen one's data gathered into one zip for them, or
// erased after two questions that name what goes; and the register of
// changes, by employee and by days.
#pragma once

#include <QWidget>

#include "privacy/PersonList.h"

#include <vector>

class HintLine;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTreeWidget;

class PrivacySection : public QWidget
{
    Q_OBJECT

public:
    enum Column
    {
        NumberColumn,
        NameColumn,
        ExpiryColumn,
        StateColumn,
        ColumnCount
    };

    PrivacySection(HintLine *hintLine, QWidget *parent);

    QLineEdit *txtCercaPrivacy() const { return m_txtCerca; }
    QCheckBox *chkUsciti() const { return m_chkUsciti; }
    QSpinBox *txtAnni() const { return m_txtAnni; }
    QTreeWidget *lstPersone() const { return m_lstPersone; }
    QLabel *lblConteggioPersone() const { return m_lblConteggio; }
    // The record numbers of the lines shown, in order.
    std::vector<qint64> shown() const;

    // Reads the archive again.
    void refresh();
    void cmdEsportaDatiClick();
    void cmdCancellaDatiClick();
    void cmdRegistroClick();

Q_SIGNALS:
    // A person's data were erased: the other lists are stale.
    void erased();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The list made again from the people read, each line's state for the
    // years asked.
    void fillList();
    // The lines that meet the name typed and the years asked, the others
    // hidden.
    void applyFilter();
    // The record of the line chosen, 0 after telling the user to choose.
    qint64 chosen();

    HintLine *m_hintLine;
    QLineEdit *m_txtCerca = nullptr;
    QCheckBox *m_chkUsciti = nullptr;
    QSpinBox *m_txtAnni = nullptr;
    QTreeWidget *m_lstPersone = nullptr;
    QLabel *m_lblConteggio = nullptr;
    bool m_read = false;
    std::vector<Person> m_people; // as read, in the list's order
    int m_listedYears = 0;        // the years the states were told for
};
