// Lists sorted by their column headings: a click on a heading sorts up, a
// second down, a third puts the list back in its own order, the same from
// the keyboard with Ctrl and the column's number; texts compared as a
// person reads them, the line with the keyboard staying with its row.
#include "platform/ColumnSort.h"
#include "support/HeadingClick.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Employees with a number and a name, in the order they were read.
class People : public SortableTableModel
{
public:
    // Holds one row's data, kept in the order it was read.
    struct Person
    {
        qint64 number;
        QString name;
    };

    void setPeople(std::vector<Person> people)
    {
        beginResetModel();
        m_people = std::move(people);
        // The base class learns the new row count inside the reset, before views read the model
        // again.
        rowsReset(int(m_people.size()));
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_people.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // A view row is mapped through sourceRow to the stored person. sortKey, by contrast,
        // receives a stored row directly.
        const Person &person = m_people[size_t(sourceRow(index.row()))];
        return index.column() == 0 ? QVariant(QString::number(person.number)) : QVariant(person.name);
    }

protected:
    ColumnSort::Key sortKey(int row, int column) const override
    {
        const Person &person = m_people[size_t(row)];
        // Column 0 sorts on the number value; every other column sorts on the name text.
        if (column == 0)
            return person.number;
        return person.name;
    }

private:
    std::vector<Person> m_people;
};

// The stored order mixes upper and lower case, an accented initial and numbers inside text, with
// "Via 10 Bis" ahead of "Via 9 Bis".
const std::vector<People::Person> kPeople = {
    {9, u"Zanetti Ugo"_s},  {10, u"élise Bruno"_s}, {2, u"Elena Rossi"_s},
    {100, u"Enzo Verdi"_s}, {7, u"Via 10 Bis"_s},   {8, u"Via 9 Bis"_s},
};

struct List
{
    People people;
    QTableView view;

    List()
    {
        people.setPeople(kPeople);
        view.setModel(&people);
        // The sort is installed after the model is set on the view.
        ColumnSort::install(&view);
        view.resize(400, 300);
        view.show();
        view.activateWindow();
    }
    // Reads through the model, so the texts come back in the current sorted order.
    QStringList column(int c) const
    {
        QStringList texts;
        for (int row = 0; row < people.rowCount(); ++row)
            texts.append(people.index(row, c).data().toString());
        return texts;
    }
    void clickHeading(int section) { ::clickHeading(view.horizontalHeader(), section); }
};

const QStringList kOwnNames = {u"Zanetti Ugo"_s, u"élise Bruno"_s, u"Elena Rossi"_s,
                               u"Enzo Verdi"_s,  u"Via 10 Bis"_s,  u"Via 9 Bis"_s};
// Accents and case second, numbers inside a text by their value.
const QStringList kNamesUp = {u"Elena Rossi"_s, u"élise Bruno"_s, u"Enzo Verdi"_s,
                              u"Via 9 Bis"_s,   u"Via 10 Bis"_s,  u"Zanetti Ugo"_s};

} // namespace

class TestColumnSort : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headingsTakeTurns_data();
    void headingsTakeTurns();
    void numbersByValue();
    void currentLineFollowsItsRow();
    void sortKeptAcrossNewRows();
    void equalKeysKeepTheirOrder();
};

void TestColumnSort::headingsTakeTurns_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("mouse") << false;
    QTest::newRow("Ctrl+2") << true;
}

void TestColumnSort::headingsTakeTurns()
{
    QFETCH(bool, byKey);
    List list;
    QVERIFY(QTest::qWaitForWindowActive(&list.view));
    const auto press = [&] {
        if (byKey) {
            list.view.setFocus();
            // Ctrl with digit 2 selects column 1: the digits count columns from one.
            QTest::keyClick(&list.view, Qt::Key_2, Qt::ControlModifier);
        } else {
            list.clickHeading(1);
        }
    };
    QCOMPARE(list.column(1), kOwnNames);
    press();
    QCOMPARE(list.column(1), kNamesUp);
    QCOMPARE(list.view.horizontalHeader()->sortIndicatorSection(), 1);
    press();
    QStringList down = kNamesUp;
    std::reverse(down.begin(), down.end());
    QCOMPARE(list.column(1), down);
    press();
    QCOMPARE(list.column(1), kOwnNames);
    // After the third press the list is unsorted and the header shows no sort indicator (section
    // −1).
    QCOMPARE(list.view.horizontalHeader()->sortIndicatorSection(), -1);
}

void TestColumnSort::numbersByValue()
{
    List list;
    QVERIFY(QTest::qWaitForWindowActive(&list.view));
    list.view.setFocus();
    // No third column: the key does nothing.
    QTest::keyClick(&list.view, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(list.column(1), kOwnNames);
    QTest::keyClick(&list.view, Qt::Key_1, Qt::ControlModifier);
    // Sorted by value the order is 2, 7, 8, 9, 10, 100; sorted as text, 10 and 100 would come
    // before 2.
    QCOMPARE(list.column(0), (QStringList{u"2"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s, u"100"_s}));
}

void TestColumnSort::currentLineFollowsItsRow()
{
    List list;
    // Zanetti is row 0 in the stored order. Sorting up moves it to row 5, and the third click
    // returns it to row 0.
    list.view.setCurrentIndex(list.people.index(0, 1)); // Zanetti
    list.clickHeading(1);
    QCOMPARE(list.view.currentIndex().row(), 5);
    QCOMPARE(list.view.currentIndex().data().toString(), u"Zanetti Ugo"_s);
    list.clickHeading(1);
    list.clickHeading(1);
    QCOMPARE(list.view.currentIndex().row(), 0);
}

void TestColumnSort::sortKeptAcrossNewRows()
{
    List list;
    list.clickHeading(0);
    // The column-0 sort stays in force after the rows are replaced: 5, 3, 4 shows as 3, 4, 5.
    list.people.setPeople({{5, u"Uno"_s}, {3, u"Due"_s}, {4, u"Tre"_s}});
    QCOMPARE(list.column(0), (QStringList{u"3"_s, u"4"_s, u"5"_s}));
}

void TestColumnSort::equalKeysKeepTheirOrder()
{
    // The sort is stable. With keys 2, 1, 2, 1, 2, ascending order lists the 1s (rows 1, 3) and
    // then the 2s (rows 0, 2, 4). Descending order puts the 2s first but keeps each group in
    // stored order: 0, 2, 4, 1, 3.
    const std::vector<qint64> keys = {2, 1, 2, 1, 2};
    const auto key = [&](int row, int) { return ColumnSort::Key(keys[size_t(row)]); };
    QCOMPARE(ColumnSort::order(5, 0, Qt::AscendingOrder, key), (std::vector<int>{1, 3, 0, 2, 4}));
    QCOMPARE(ColumnSort::order(5, 0, Qt::DescendingOrder, key), (std::vector<int>{0, 2, 4, 1, 3}));
    // Column −1 means unsorted: the stored order comes back.
    QCOMPARE(ColumnSort::order(5, -1, Qt::AscendingOrder, key), (std::vector<int>{0, 1, 2, 3, 4}));
    // Case is ignored and embedded numbers compare by value, so "Via 9" comes before "via 10".
    QVERIFY(ColumnSort::less(u"Via 9"_s, u"via 10"_s));
    QVERIFY(ColumnSort::less(qint64(1000), u"1"_s)); // a number before any text
}

QTEST_MAIN(TestColumnSort)
#include "tst_columnsort.moc"
