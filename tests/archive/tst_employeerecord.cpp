/*
 * Checks the fixed-width employee record that EmployeeRecord::layout() describes. Each field is a
 * length byte at its offset followed by width bytes of text, so the next field starts at offset +
 * 1 + width, and the 3257-byte record ends with Desc03 (3006 + 1 + 250). The tests encode values
 * to bytes and decode them back. They also build raw records with RecordBytes to copy archives
 * that hold stale bytes, and check how decode and lengthAnomalies treat a length byte larger than
 * its field's width.
 */
#include "archive/EmployeeRecord.h"
#include "support/RecordBytes.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Turns a field enumerator into the layout index that RecordLayout and RecordBytes take;
// lengthByteBeyondWidth relies on the enumerators running in layout order, since it reaches the
// following field as index + 1.
int fieldIndex(EmployeeField f)
{
    return int(f);
}

} // namespace

class TestEmployeeRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void layout();
    void writerPlacesLengthBytes();
    void writerClearsLeftovers();
    void readsHandBuiltRecord();
    void lengthByteBeyondWidth_data();
    void lengthByteBeyondWidth();
    void writeRules_data();
    void writeRules();
};

void TestEmployeeRecord::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    // Each offset follows from the one before: Dipendente at 0 + 1 + 50 puts Sesso at 51, and 51 +
    // 1 + 1 puts DataNasc at 53.
    QTest::newRow("Dipendente") << u"Dipendente"_s << 0 << 50;
    QTest::newRow("Sesso") << u"Sesso"_s << 51 << 1;
    QTest::newRow("DataNasc") << u"DataNasc"_s << 53 << 10;
    QTest::newRow("CodFisc") << u"CodFisc"_s << 400 << 16;
    QTest::newRow("PartitaIva") << u"PartitaIva"_s << 468 << 11;
    QTest::newRow("Email") << u"Email"_s << 722 << 50;
    QTest::newRow("Mansioni") << u"Mansioni"_s << 959 << 250;
    QTest::newRow("Iban") << u"Iban"_s << 1210 << 27;
    QTest::newRow("Note") << u"Note"_s << 1500 << 250;
    QTest::newRow("File01") << u"File01"_s << 1751 << 250;
    QTest::newRow("Desc03") << u"Desc03"_s << 3006 << 250;
}

void TestEmployeeRecord::layout()
{
    QFETCH(QString, name);
    QFETCH(int, offset);
    QFETCH(int, width);
    const RecordLayout &l = EmployeeRecord::layout();
    const int i = l.indexOf(name);
    QVERIFY(i >= 0);
    QCOMPARE(l.offset(i), offset);
    QCOMPARE(l.width(i), width);
    QCOMPARE(l.recordSize(), 3257);
}

void TestEmployeeRecord::writerPlacesLengthBytes()
{
    EmployeeRecord r;
    r[EmployeeField::Dipendente] = u"Rossi Mario"_s;
    r[EmployeeField::CodFisc] = u"RSSMRA80A01H501U"_s;
    r[EmployeeField::Desc03] = u"Contratto"_s;
    const QByteArray bytes = EmployeeRecord::layout().encode(r.values);
    QCOMPARE(bytes.size(), 3257);
    QCOMPARE(int(uchar(bytes[0])), 11);
    QCOMPARE(bytes.mid(1, 11), QByteArray("Rossi Mario"));
    QCOMPARE(int(uchar(bytes[400])), 16);
    QCOMPARE(bytes.mid(401, 16), QByteArray("RSSMRA80A01H501U"));
    QCOMPARE(int(uchar(bytes[3006])), 9);
    QCOMPARE(bytes.mid(3007, 9), QByteArray("Contratto"));
    QCOMPARE(int(uchar(bytes[51])), 0); // empty Sesso
}

void TestEmployeeRecord::writerClearsLeftovers()
{
    const RecordLayout &l = EmployeeRecord::layout();
    // Filled with 'X' so that any byte encode leaves untouched shows up in the count below:
    // encoding into an existing buffer must write the whole record, not only the fields that are
    // set.
    QByteArray buffer(l.recordSize(), 'X');
    EmployeeRecord r;
    r[EmployeeField::Iban] = u"IT"_s;
    l.encode(r.values, buffer.data());
    QCOMPARE(buffer.mid(1211, 2), QByteArray("IT"));
    // Iban is 27 wide at 1210, so "IT" fills 1211–1212 and the other 25 bytes, up to 1237, are
    // zeroed.
    QCOMPARE(buffer.mid(1213, 25), QByteArray(25, '\0'));
    QCOMPARE(buffer.count('X'), 0);
}

void TestEmployeeRecord::readsHandBuiltRecord()
{
    const RecordLayout &l = EmployeeRecord::layout();
    // Leftovers everywhere, as in archives written by programs that never
    // clear their record buffer.
    QByteArray bytes = RecordBytes::blank(l, 'Z');
    // With every length byte zeroed, each field reads as empty despite the 'Z' filler behind it,
    // so only the fields set below may come back non-empty.
    for (int i = 0; i < l.fieldCount(); ++i)
        bytes[l.offset(i)] = 0;
    // Leading and trailing blanks, the tab included, are trimmed on decode.
    RecordBytes::setField(bytes, l, fieldIndex(EmployeeField::Dipendente), "  Rossi Mario \t");
    RecordBytes::setField(bytes, l, fieldIndex(EmployeeField::Sesso), "M");
    // Bytes are read as single-byte characters: going by the expectations below, 0xEC reads as ì,
    // 0xE8 as è and 0x80 as €.
    RecordBytes::setField(bytes, l, fieldIndex(EmployeeField::Citta), "Forl\xEC");
    RecordBytes::setField(bytes, l, fieldIndex(EmployeeField::Note), "Perch\xE8 \x80 50");
    RecordBytes::setField(bytes, l, fieldIndex(EmployeeField::Desc03), "fine");
    EmployeeRecord r;
    l.decode(bytes.constData(), r.values);
    QCOMPARE(r[EmployeeField::Dipendente], u"Rossi Mario"_s);
    QCOMPARE(r[EmployeeField::Sesso], u"M"_s);
    QCOMPARE(r[EmployeeField::Citta], u"Forlì"_s);
    QCOMPARE(r[EmployeeField::Note], u"Perchè € 50"_s);
    QCOMPARE(r[EmployeeField::Desc03], u"fine"_s);
    QCOMPARE(r[EmployeeField::Email], QString());
    QCOMPARE(r[EmployeeField::Iban], QString());
}

void TestEmployeeRecord::lengthByteBeyondWidth_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("next"); // the following field's value
    // Read past its width, the field would take in the next field's length
    // byte: here 10, a byte that trimming removes anyway.
    QTest::newRow("next length byte a control code")
        << fieldIndex(EmployeeField::Sesso) << QByteArray("F") << QByteArray("01/02/1980");
    // Here 62, the character '>', which trimming keeps.
    QTest::newRow("next length byte printable")
        << fieldIndex(EmployeeField::Note) << QByteArray("Nota")
        << QByteArray("C:\\Vallora\\Documenti\\Contratti\\Rossi Mario\\"
                      "assunzione 1998.pdf");
}

void TestEmployeeRecord::lengthByteBeyondWidth()
{
    QFETCH(int, field);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, next);
    const RecordLayout &l = EmployeeRecord::layout();
    QByteArray bytes = RecordBytes::blank(l);
    // A length byte of 255 overstates the field's width, which is 1 for Sesso and 250 for Note.
    // The value must still read back as written, so decode stops at the width and never takes in
    // the next field's length byte.
    RecordBytes::setField(bytes, l, field, value, 255);
    RecordBytes::setField(bytes, l, field + 1, next);
    bytes[3006] = char(255); // Desc03 runs to the very end of the record
    EmployeeRecord r;
    l.decode(bytes.constData(), r.values);
    QCOMPARE(r.values[std::size_t(field)], QString::fromLatin1(value));
    QCOMPARE(r.values[std::size_t(field + 1)], QString::fromLatin1(next));
    // Two anomalies in field order: first the field under test at its own offset, then Desc03 from
    // the byte set above.
    const auto anomalies = l.lengthAnomalies(bytes.constData());
    QCOMPARE(anomalies.size(), std::size_t(2));
    QCOMPARE(anomalies[0].offset, l.offset(field));
    QCOMPARE(anomalies[0].length, 255);
    QCOMPARE(anomalies[1].field, fieldIndex(EmployeeField::Desc03));
}

void TestEmployeeRecord::writeRules_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("readBack");
    const int name = fieldIndex(EmployeeField::Dipendente);
    const int cf = fieldIndex(EmployeeField::CodFisc);
    const int note = fieldIndex(EmployeeField::Note);
    // Blanks are trimmed before the length is counted, giving 11 rather than 15.
    QTest::newRow("blanks trimmed") << name << u"  Rossi Mario  "_s << QByteArray("Rossi Mario")
                                    << u"Rossi Mario"_s;
    QTest::newRow("cut at the width")
        << cf << u"RSSMRA80A01H501UXYZ"_s << QByteArray("RSSMRA80A01H501U") << u"RSSMRA80A01H501U"_s;
    // Trimming comes before cutting: the 16th byte kept is a blank, so 16 bytes are stored and
    // only the read trims it away.
    QTest::newRow("cut ending in a blank")
        << cf << u"ABCDEFGHIJKLMNO PQ"_s << QByteArray("ABCDEFGHIJKLMNO ") << u"ABCDEFGHIJKLMNO"_s;
    // Characters the code page lacks become a plain letter where this row shows one (Ł as L), and
    // '?' otherwise (Ω).
    QTest::newRow("outside the code page")
        << name << u"Łukasz Ωmega"_s << QByteArray("Lukasz ?mega") << u"Lukasz ?mega"_s;
    QTest::newRow("euro and accents one byte each")
        << note << u"€ è"_s << QByteArray("\x80 \xE8") << u"€ è"_s;
    QTest::newRow("exactly the width")
        << name << QString(50, u'a') << QByteArray(50, 'a') << QString(50, u'a');
    QTest::newRow("255 source characters considered")
        << note << QString(300, u'b') << QByteArray(250, 'b') << QString(250, u'b');
    // A null value stores a zero length byte and reads back null.
    QTest::newRow("empty") << note << QString() << QByteArray() << QString();
}

void TestEmployeeRecord::writeRules()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);
    const RecordLayout &l = EmployeeRecord::layout();
    EmployeeRecord r;
    r.values[std::size_t(field)] = value;
    const QByteArray bytes = l.encode(r.values);
    // The length byte must equal the number of bytes stored, and those bytes follow it directly.
    QCOMPARE(int(uchar(bytes[l.offset(field)])), stored.size());
    QCOMPARE(bytes.mid(l.offset(field) + 1, stored.size()), stored);
    EmployeeRecord back;
    l.decode(bytes.constData(), back.values);
    QCOMPARE(back.values[std::size_t(field)], readBack);
}

QTEST_GUILESS_MAIN(TestEmployeeRecord)
#include "tst_employeerecord.moc"
