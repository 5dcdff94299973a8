// The table of codici fiscali the archive check finds duplicates with: codes
// packed as two numbers, found again however many others moved them along
// their probe or made the table grow, and told apart where only one half,
// or the halves' order, differs.
#include "care/CodeTable.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

CodeTable::Code packed(const QString &text)
{
    return CodeTable::pack(text).value();
}

// Codes alike but for three characters, as an archive of many people holds
// them: most of their bits are the same.
QString nthCode(int n)
{
    return (u"RSSMRA"_s + QString::number(n, 36).rightJustified(3, u'0') + u"A01H501U"_s).toUpper().left(16);
}

} // namespace

class TestCodeTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pack_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<quint64>("first");
        QTest::addColumn<quint64>("second");
        QTest::newRow("one letter") << u"A"_s << true << quint64('A') << quint64(0);
        QTest::newRow("eight fill the first") << u"ABCDEFGH"_s << true << 0x4847464544434241ULL << quint64(0);
        QTest::newRow("the ninth starts the second")
            << u"ABCDEFGHI"_s << true << 0x4847464544434241ULL << quint64('I');
        QTest::newRow("a whole code")
            << u"RSSMRA80A01H501U"_s << true << 0x303841524D535352ULL << 0x5531303548313041ULL;
        QTest::newRow("lower case as upper")
            << u"rssmra80a01h501u"_s << true << 0x303841524D535352ULL << 0x5531303548313041ULL;
        QTest::newRow("Latin-1 beyond ASCII") << u"\u00E8"_s << true << quint64(0xE8) << quint64(0);
        QTest::newRow("seventeen are too many")
            << u"RSSMRA80A01H501UX"_s << false << quint64(0) << quint64(0);
        QTest::newRow("beyond Latin-1") << u"RSSMRA80A01H501\u20AC"_s << false << quint64(0) << quint64(0);
    }
    void pack()
    {
        QFETCH(QString, typed);
        QFETCH(bool, fits);
        QFETCH(quint64, first);
        QFETCH(quint64, second);
        const std::optional<CodeTable::Code> code = CodeTable::pack(typed);
        QCOMPARE(code.has_value(), fits);
        if (fits) {
            QCOMPARE(code->first, first);
            QCOMPARE(code->second, second);
        }
    }

    // Two codes added one after the other: the second finds the first's
    // value only when they are the same code.
    void keysThatMatter_data()
    {
        QTest::addColumn<CodeTable::Code>("earlier");
        QTest::addColumn<CodeTable::Code>("later");
        QTest::addColumn<bool>("same");
        QTest::newRow("the same code")
            << packed(u"RSSMRA80A01H501U"_s) << packed(u"RSSMRA80A01H501U"_s) << true;
        QTest::newRow("the same typed in lower case")
            << packed(u"RSSMRA80A01H501U"_s) << packed(u"rssmra80a01h501u"_s) << true;
        QTest::newRow("the last character differs")
            << packed(u"RSSMRA80A01H501U"_s) << packed(u"RSSMRA80A01H501V"_s) << false;
        QTest::newRow("the first character differs")
            << packed(u"RSSMRA80A01H501U"_s) << packed(u"SSSMRA80A01H501U"_s) << false;
        QTest::newRow("one the other's start") << packed(u"ABCDEFGH"_s) << packed(u"ABCDEFGHI"_s) << false;
        QTest::newRow("halves swapped") << CodeTable::Code{1, 2} << CodeTable::Code{2, 1} << false;
        QTest::newRow("only the second half") << CodeTable::Code{1, 0} << CodeTable::Code{1, 1} << false;
    }
    void keysThatMatter()
    {
        QFETCH(CodeTable::Code, earlier);
        QFETCH(CodeTable::Code, later);
        QFETCH(bool, same);
        CodeTable table;
        table.prefetch(earlier); // nothing to fetch yet
        QCOMPARE(table.findOrAdd(earlier, 7), std::nullopt);
        QCOMPARE(table.findOrAdd(later, 8), same ? std::optional<qint32>(7) : std::nullopt);
        QCOMPARE(table.size(), same ? 1 : 2);
        QCOMPARE(table.findOrAdd(earlier, 9), std::optional<qint32>(7));
    }

    // Two codes of the same first half whose hashes agree in the part kept
    // in a slot and in the first slot they take in the smallest table: only
    // the codes themselves tell them apart.
    void sameTagAndSlot()
    {
        const quint64 first = packed(u"RSSMRA80"_s).first;
        QHash<quint64, quint64> seen; // tag and slot -> second half
        CodeTable::Code earlier{first, 0};
        CodeTable::Code later{first, 0};
        QRandomGenerator random(37);
        for (int tries = 0; later.second == 0; ++tries) {
            QVERIFY(tries < 1 << 23);
            const quint64 second = random.generate64() | 1;
            const quint64 hash = CodeTable::hashOf({first, second});
            const quint64 key = (hash >> 32) << 6 | (hash & 63);
            if (const auto met = seen.constFind(key); met != seen.cend() && *met != second) {
                earlier.second = *met;
                later.second = second;
            }
            seen.insert(key, second);
        }
        CodeTable table;
        QCOMPARE(table.findOrAdd(earlier, 1), std::nullopt);
        QCOMPARE(table.findOrAdd(later, 2), std::nullopt);
        QCOMPARE(table.findOrAdd(earlier, 3), std::optional<qint32>(1));
        QCOMPARE(table.findOrAdd(later, 4), std::optional<qint32>(2));
    }

    // Many codes: each keeps its value through the collisions of its probe
    // and every growth of the table, whether room was reserved first or not.
    void manyCodes_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("reserved");
        for (const int count : {1, 31, 32, 33, 64, 1000, 20000}) {
            QTest::addRow("%d codes", count) << count << 0;
            QTest::addRow("%d codes, room for them", count) << count << count;
        }
        QTest::newRow("more codes than reserved") << 5000 << 100;
    }
    void manyCodes()
    {
        QFETCH(int, count);
        QFETCH(int, reserved);
        CodeTable table;
        if (reserved > 0)
            table.reserve(reserved);
        for (int n = 0; n < count; ++n) {
            const CodeTable::Code code = packed(nthCode(n));
            table.prefetch(code);
            QCOMPARE(table.findOrAdd(code, n), std::nullopt);
            // The first code, added into the smallest table, is still found
            // after each growth.
            if ((n & (n - 1)) == 0)
                QCOMPARE(table.findOrAdd(packed(nthCode(0)), -1), std::optional<qint32>(0));
        }
        QCOMPARE(table.size(), count);
        for (int n = 0; n < count; ++n)
            QCOMPARE(table.findOrAdd(packed(nthCode(n)), -1), std::optional<qint32>(n));
        QCOMPARE(table.size(), count);
    }
};

QTEST_GUILESS_MAIN(TestCodeTable)
#include "tst_codetable.moc"
