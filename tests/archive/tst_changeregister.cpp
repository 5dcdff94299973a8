// The register of changes: one whole line per change, appended and never
// rewritten, naming the fields changed and never their values.
#include "archive/ChangeRegister.h"
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "support/FileSizeLimit.h"
#include "support/FileTree.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using ChangeRegister::Change;

namespace {

const ChangeRegister::Stamp kStamp{QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)), u"PC-UFFICIO"_s,
                                   u"mario"_s};

} // namespace

class TestChangeRegister : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { ChangeRegister::setStamp(kStamp); }
    void cleanup() { ChangeRegister::setStamp(std::nullopt); }
    void linesAppended();
    void namesNeverValues();
    void changedFields_data();
    void changedFields();
    void lineCutShortTakenBack();
    void fullDiskLeavesNoPart();
    void unwritableRegister();
    void systemStamp();
};

void TestChangeRegister::linesAppended()
{
    TempProgramDir dir;
    QVERIFY(!ChangeRegister::append(dir.path(), Change{u"Scheda"_s, 3, {u"Dipendente"_s, u"Iban"_s}}));
    const Change two[] = {{u"Importazione"_s, 4, {u"Dipendente"_s}}, {u"Importazione"_s, 5, {}}};
    QVERIFY(!ChangeRegister::append(dir.path(), two));
    QCOMPARE(fileBytes(DataFiles::changeRegister(dir.path())),
             QByteArray("2026-12-14 09:30:05\tPC-UFFICIO\tmario\tScheda\t3\tDipendente,Iban\n"
                        "2026-12-14 09:30:05\tPC-UFFICIO\tmario\tImportazione\t4\tDipendente\n"
                        "2026-12-14 09:30:05\tPC-UFFICIO\tmario\tImportazione\t5\t\n"));
    const std::vector<ChangeRegister::Line> lines = ChangeRegister::read(dir.path());
    QCOMPARE(lines.size(), size_t(3));
    QCOMPARE(lines[0].when, kStamp.when);
    QCOMPARE(lines[0].computer, kStamp.computer);
    QCOMPARE(lines[0].user, kStamp.user);
    QCOMPARE(lines[0].kind, u"Scheda"_s);
    QCOMPARE(lines[0].record, 3);
    QCOMPARE(lines[0].fields, (QStringList{u"Dipendente"_s, u"Iban"_s}));
    QCOMPARE(lines[2].fields, QStringList());
}

// A change of the IBAN puts the field's name in the register, never the
// old or new number; names with tabs or line breaks cannot split a line.
void TestChangeRegister::namesNeverValues()
{
    TempProgramDir dir;
    EmployeeRecord before;
    before[EmployeeField::Dipendente] = u"Rossi Mario"_s;
    before[EmployeeField::Iban] = u"IT60X0542811101000000123456"_s;
    EmployeeRecord after = before;
    after[EmployeeField::Iban] = u"IT02L1234512345123456789012"_s;
    const QStringList fields =
        ChangeRegister::changedFields(EmployeeRecord::layout(), before.values, after.values);
    ChangeRegister::setStamp(ChangeRegister::Stamp{kStamp.when, u"PC\tUFFICIO"_s, u"ma\nrio"_s});
    QVERIFY(!ChangeRegister::append(dir.path(), Change{u"Scheda"_s, 1, fields}));
    const QByteArray text = fileBytes(DataFiles::changeRegister(dir.path()));
    QCOMPARE(text, QByteArray("2026-12-14 09:30:05\tPC UFFICIO\tma rio\tScheda\t1\tIban\n"));
    QVERIFY(!text.contains("IT60") && !text.contains("IT02") && !text.contains("Rossi"));
}

void TestChangeRegister::changedFields_data()
{
    QTest::addColumn<QStringList>("changed"); // fields given a new value
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("nothing") << QStringList() << QStringList();
    QTest::newRow("first field") << QStringList{u"Dipendente"_s} << QStringList{u"Dipendente"_s};
    QTest::newRow("last field") << QStringList{u"Note"_s} << QStringList{u"Note"_s};
    QTest::newRow("in the layout's order") << QStringList{u"Iban"_s, u"CodFisc"_s, u"Sesso"_s}
                                           << QStringList{u"Sesso"_s, u"CodFisc"_s, u"Iban"_s};
}

void TestChangeRegister::changedFields()
{
    QFETCH(QStringList, changed);
    QFETCH(QStringList, expected);
    const RecordLayout &layout = EmployeeRecord::layout();
    EmployeeRecord before;
    for (int i = 0; i < layout.fieldCount(); ++i)
        before.values[size_t(i)] = u"valore %1"_s.arg(i);
    EmployeeRecord after = before;
    for (const QString &name : changed)
        after.values[size_t(layout.indexOf(name))] += u" nuovo"_s;
    QCOMPARE(ChangeRegister::changedFields(layout, before.values, after.values), expected);
}

// A program ended part-way through its line left it without its end: the
// line is never read, and the next append takes it back.
void TestChangeRegister::lineCutShortTakenBack()
{
    TempProgramDir dir;
    const QString path = DataFiles::changeRegister(dir.path());
    const QByteArray whole = "2026-12-13 18:00:00\tPC\tanna\tScheda\t1\tDipendente\n";
    QVERIFY(putFile(path, whole + "2026-12-13 18:01:00\tPC\tanna\tSch"));
    QCOMPARE(ChangeRegister::read(dir.path()).size(), size_t(1));
    QVERIFY(!ChangeRegister::append(dir.path(), Change{u"Scheda"_s, 2, {u"Sesso"_s}}));
    QCOMPARE(fileBytes(path), whole + "2026-12-14 09:30:05\tPC-UFFICIO\tmario\tScheda\t2\tSesso\n");
    // A register that is nothing but a part of a line.
    QVERIFY(putFile(path, "2026-12-13"));
    QVERIFY(!ChangeRegister::append(dir.path(), Change{u"Scheda"_s, 3, {}}));
    QCOMPARE(fileBytes(path), QByteArray("2026-12-14 09:30:05\tPC-UFFICIO\tmario\tScheda\t3\t\n"));
}

// A disk that takes part of the lines: none of them stays, the register is
// as it was, and the failure says so.
void TestChangeRegister::fullDiskLeavesNoPart()
{
    TempProgramDir dir;
    const QString path = DataFiles::changeRegister(dir.path());
    QVERIFY(!ChangeRegister::append(dir.path(), Change{u"Scheda"_s, 1, {u"Dipendente"_s}}));
    const QByteArray before = fileBytes(path);
    Failure failure;
    {
        const FileSizeLimit limit(rlim_t(before.size() + 20));
        failure = ChangeRegister::append(dir.path(), Change{u"Scheda"_s, 2, {u"Dipendente"_s, u"Iban"_s}});
    }
    QVERIFY(failure);
    QVERIFY2(failure.text.contains(u"registro delle modifiche"_s), qPrintable(failure.text));
    QCOMPARE(fileBytes(path), before);
}

// A folder where the register should be: refused with the system's reason,
// as root too.
void TestChangeRegister::unwritableRegister()
{
    TempProgramDir dir;
    QVERIFY(QDir().mkpath(DataFiles::changeRegister(dir.path())));
    const Failure failure = ChangeRegister::append(dir.path(), Change{u"Scheda"_s, 1, {}});
    QVERIFY(failure);
    QVERIFY2(failure.detail.contains(u"Registro_Modifiche.txt"_s), qPrintable(failure.detail));
}

// Without a test's stamp, the line names this computer and user, now.
void TestChangeRegister::systemStamp()
{
    ChangeRegister::setStamp(std::nullopt);
    TempProgramDir dir;
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QVERIFY(!ChangeRegister::append(dir.path(), Change{u"Scheda"_s, 1, {}}));
    const std::vector<ChangeRegister::Line> lines = ChangeRegister::read(dir.path());
    QCOMPARE(lines.size(), size_t(1));
    QVERIFY(lines[0].when >= before && lines[0].when <= QDateTime::currentDateTime());
    QVERIFY(!lines[0].computer.isEmpty());
    QVERIFY(!lines[0].user.isEmpty());
}

QTEST_GUILESS_MAIN(TestChangeRegister)
#include "tst_changeregister.moc"
