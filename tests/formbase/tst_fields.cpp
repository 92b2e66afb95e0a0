/*
 * Pins down how form fields store, round, compare and print their values. Fields are written to a
 * StoreArchive and read back from a LoadArchive, and the version number passed along decides
 * whether a field takes part and in which layout. Rounding and the long text layout also depend on
 * static switches shared by the whole program, which SwitchScope sets and clears. Many tests write
 * m_value directly, because assigning a number to an amount field would round it first. The last
 * test covers the functions that compare, copy and reset whole lists of fields.
 */
#include "archivebuffer.h"
#include "core/datefields.h"
#include "core/fields.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Program-wide switches set for one test and put back afterwards.
struct SwitchScope
{
    explicit SwitchScope(bool quorvin, bool largeText = false, unsigned version = 0, unsigned size = 0)
    {
        set(quorvin, largeText, version, size);
    }
    // Returns to fixed values, everything off, not to what was set before, so the end of a nested
    // scope would clear the outer one's switches too. Being a destructor, it also runs when a
    // failed QCOMPARE leaves the test early, and the next test starts from known settings.
    ~SwitchScope() { set(false, false, 0, 0); }

    static void set(bool quorvin, bool largeText, unsigned version, unsigned size)
    {
        CFloatField::p_for_quorvin = quorvin;
        CStringField::p_for_large_size_serialize = largeText;
        CStringField::p_for_large_size_serialize_version = version;
        CStringField::p_for_large_size_serialize_size = size;
    }
};

class TestFields : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order declared here. A slot ending in _data fills a table, and
    // the slot of the same name without that ending runs once for each row.
    void versionRange_data();
    void versionRange();
    void numberArchives();
    void amountPrecisionByVersion_data();
    void amountPrecisionByVersion();

    void amountAssignment_data();
    void amountAssignment();
    void assignmentThroughBaseReference();
    void validateAndCorrect_data();
    void validateAndCorrect();
    void amountInequality_data();
    void amountInequality();
    void amountText_data();
    void amountText();
    void amountArithmeticAndIntVal();
    void constructorDefaults();

    void intAndBoolText_data();
    void intAndBoolText();

    void fixedText_data();
    void fixedText();
    void fixedTextShortArchive();
    void longText_data();
    void longText();
    void textXmlForms();
    void textOperations_data();
    void textOperations();
    void textComparison_data();
    void textComparison();
    void addressMarks();

    void xmlElements();
    void debugForm();
    void fieldLists();
};

// Both ends of the range are inclusive: 65536 and 66000 are archived, their outer neighbours are
// not.
void TestFields::versionRange_data()
{
    QTest::addColumn<unsigned>("version");
    QTest::addColumn<bool>("archived");
    QTest::newRow("below first") << 65535u << false;
    QTest::newRow("first") << 65536u << true;
    QTest::newRow("last") << 66000u << true;
    QTest::newRow("above last") << 66001u << false;
}

void TestFields::versionRange()
{
    QFETCH(unsigned, version);
    QFETCH(bool, archived);
    CIntField i(1, 7, 0, 0, 65536);
    // The constructor used here takes a first version only, so the last one is set by hand, as for
    // the date below.
    i.m_lastVersion = 66000;
    CFloatFieldNotused f(65536, 66000);
    f.m_value = 2.0;
    CStringFieldNotused s(4, 65536, 66000);
    CDateField dt(QDate(2026, 1, 31), false, 0, 0, 65536);
    dt.m_lastVersion = 66000;
    std::vector<CField *> fields{&i, &f, &s, &dt};

    StoreArchive out;
    SerializeFields(fields, version, out.ar);
    // In range the fields take 4 bytes for the int, 8 for the amount, 4 for the text of width 4
    // and 8 for the date, 24 in all. Out of range they write nothing, not even padding.
    QCOMPARE(out.bytes().size(), archived ? 4 + 8 + 4 + 8 : 0);

    // The values read do not matter, only the position. A field that is out of range must not move
    // it, or the fields after it would be read from the wrong place.
    LoadArchive in(QByteArray(24, '\x01'));
    SerializeFields(fields, version, in.ar);
    QCOMPARE(in.position(), qint64(archived ? 24 : 0));
}

void TestFields::numberArchives()
{
    CIntField i(3, -2, 0);
    CBoolField b(1);
    CFloatField f(12.5, 300);
    CDateField dt(QDate(2026, 1, 31), false, 0, 0, 65536);
    CDateField none(0);
    CDateTimeField stamp(0);
    // The date-time is in this list but has no bytes in the expected data, because it is not
    // archived. That is why the list read back further down has no counterpart for it.
    std::vector<CField *> fields{&i, &b, &f, &dt, &none, &stamp};

    // Numbers are stored with the lowest byte first. A bool takes 4 bytes like an int, and 12.5 is
    // the double 0x4029000000000000, so its bytes end in 29 40.
    StoreArchive out;
    SerializeFields(fields, 66000, out.ar);
    // 31 January 2026 is Julian day 2461072; no date is the lowest day number.
    const QByteArray expected = le32(-2) + le32(1) + QByteArray::fromHex("0000000000002940") + le64(2461072)
        + le64(std::numeric_limits<qint64>::min());
    QCOMPARE(out.bytes(), expected);

    CIntField i2(0, 0);
    CBoolField b2(0);
    CFloatField f2(0.0, 0);
    CDateField dt2(0), none2(0);
    // Set beforehand, so that the null date found after reading proves the stored value replaced
    // it.
    none2.m_date = QDate(2000, 1, 1);
    std::vector<CField *> back{&i2, &b2, &f2, &dt2, &none2};
    LoadArchive in(expected);
    SerializeFields(back, 66000, in.ar);
    QCOMPARE(i2.m_value, -2);
    QCOMPARE(b2.m_value, 1);
    QCOMPARE(f2.m_value, 12.5);
    QCOMPARE(dt2.m_date, QDate(2026, 1, 31));
    QVERIFY(none2.m_date.isNull());
    QVERIFY(!in.ar.HasReadError());

    // A day number beyond the calendar reads as no date; an invalid date is stored as none.
    CDateField far(0);
    LoadArchive farIn(le64(std::numeric_limits<qint64>::max()));
    far.Serialize(66000, farIn.ar);
    QVERIFY(far.m_date.isNull());
    CDateField invalid(0);
    // There is no 30 February, so QDate holds an invalid date here.
    invalid.m_date = QDate(2023, 2, 30);
    StoreArchive invalidOut;
    invalid.Serialize(66000, invalidOut.ar);
    QCOMPARE(invalidOut.bytes(), le64(std::numeric_limits<qint64>::min()));
}

// Amounts from versions up to 65713 pass through single precision, so 0.1 comes back as roughly
// 0.1000000015. From 65714 on the full double is kept. NaN and infinity become 0 on reading.
void TestFields::amountPrecisionByVersion_data()
{
    QTest::addColumn<unsigned>("version");
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("expected");
    QTest::newRow("65700 single precision") << 65700u << 0.1 << double(0.1f);
    QTest::newRow("65713 single precision") << 65713u << 1234.56 << double(1234.56f);
    QTest::newRow("65714 double") << 65714u << 0.1 << 0.1;
    QTest::newRow("NaN stored reads as 0") << 66000u << std::numeric_limits<double>::quiet_NaN() << 0.0;
    QTest::newRow("infinity stored reads as 0") << 65700u << std::numeric_limits<double>::infinity() << 0.0;
}

void TestFields::amountPrecisionByVersion()
{
    QFETCH(unsigned, version);
    QFETCH(double, stored);
    QFETCH(double, expected);
    QByteArray bytes(8, '\0');
    // Copies the double in the machine's own byte order, which matches the archive on a
    // little-endian machine.
    memcpy(bytes.data(), &stored, 8);
    LoadArchive in(bytes);
    CFloatField f(5.0, 0);
    f.Serialize(version, in.ar);
    QCOMPARE(f.m_value, expected);
    // The older versions occupy 8 bytes as well: the value loses precision, the layout does not
    // change.
    QCOMPARE(in.position(), qint64(8));
    // Guards the table itself. A value that a float holds exactly, such as 0.5, could not show the
    // narrowing and would fail here.
    if (version < 65714 && std::isfinite(stored))
        QVERIFY(f.m_value != stored);
}

// Picks the field object that amountAssignment assigns to; the digit is its number of decimals.
enum FieldKind { Plain, IntFloat, Decimal4, Decimal1, Decimal3, Percent };
// Test table columns pass through Qt's meta-type system, which has to know the enum.
Q_DECLARE_METATYPE(FieldKind)

void TestFields::amountAssignment_data()
{
    // A plain amount rounds to whole units when quorvin is on and to cents otherwise, with halves
    // going away from zero. The other kinds keep their own number of decimals whatever the switch
    // says: 1.35678 with four becomes 1.3568, and -0.0125 with three becomes -0.013.
    QTest::addColumn<FieldKind>("kind");
    QTest::addColumn<bool>("quorvin");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("whole: half up") << Plain << true << 2.5 << 3.0;
    QTest::newRow("whole: half down") << Plain << true << -2.5 << -3.0;
    QTest::newRow("whole: 1e12 + 0.4") << Plain << true << 1e12 + 0.4 << 1e12;
    // This value does not fit into a 64-bit integer, so rounding by way of one would spoil it.
    QTest::newRow("whole: beyond 64 bits") << Plain << true << 1e20 << 1e20;
    QTest::newRow("whole: small negative is 0") << Plain << true << -0.4 << 0.0;
    // The nearest double to 2.675 lies slightly below it, so rounding the exact binary value would
    // give 2.67. The expected 2.68 requires the rounding to allow for that error.
    QTest::newRow("cents: 2.675") << Plain << false << 2.675 << 2.68;
    QTest::newRow("cents: -0.004") << Plain << false << -0.004 << 0.0;
    QTest::newRow("NaN is 0") << Plain << true << nan << 0.0;
    QTest::newRow("infinity is 0") << Plain << false << inf << 0.0;
    QTest::newRow("-infinity is 0") << Decimal4 << false << -inf << 0.0;
    QTest::newRow("int float always whole") << IntFloat << false << 2.5 << 3.0;
    QTest::newRow("int float whole negative") << IntFloat << false << -7.5 << -8.0;
    QTest::newRow("exchange rate keeps 4 decimals") << Decimal4 << true << 1.35678 << 1.3568;
    QTest::newRow("factor 0.6 survives whole units") << Decimal4 << true << 0.6 << 0.6;
    QTest::newRow("decimal keeps its own, not cents") << Decimal4 << false << 0.12345 << 0.1235;
    QTest::newRow("one decimal") << Decimal1 << true << 11.55 << 11.6;
    QTest::newRow("three decimals") << Decimal3 << true << -0.0125 << -0.013;
    QTest::newRow("percent four decimals") << Percent << false << 12.345678 << 12.3457;
    QTest::newRow("percent 11.5 under whole units") << Percent << true << 11.5 << 11.5;
    QTest::newRow("percent NaN") << Percent << true << nan << 0.0;
}

void TestFields::amountAssignment()
{
    QFETCH(FieldKind, kind);
    QFETCH(bool, quorvin);
    QFETCH(double, x);
    QFETCH(double, expected);
    SwitchScope scope(quorvin);
    CFloatField plain(0.0, 0);
    CIntFloatField whole(0.0, 0);
    CDecimalFloatField rate4(4, 0.0, 0), rate1(1, 0.0, 0), rate3(3, false, 0.0, 0, true, 0, 0, 65536);
    CPercentField percent(0.0, 0, false, 65536);
    double got = 0;
    switch (kind) {
    case Plain: got = (plain = x).m_value; break;
    case IntFloat: got = (whole = x).m_value; break;
    case Decimal4: got = (rate4 = x).m_value; break;
    case Decimal1: got = (rate1 = x).m_value; break;
    case Decimal3: got = (rate3 = x).m_value; break;
    case Percent: got = (percent = x).m_value; break;
    }
    QCOMPARE(got, expected);
    // QCOMPARE treats 0.0 and -0.0 as equal, so the sign bit needs its own check. Rounding -0.4 to
    // whole units is a case that could leave a negative zero behind.
    QVERIFY(!std::signbit(got) || got != 0.0); // never -0
}

void TestFields::assignmentThroughBaseReference()
{
    // Forms pass amount fields around as CFloatField&; the field's own
    // rounding still applies.
    SwitchScope scope(true);
    CDecimalFloatField rate(5, 0.0, 0);
    CPercentField percent(false, 0.0, 0, false, 0, 0, 65536);
    CFloatField &r = rate;
    CFloatField &p = percent;
    r = 1.234567;
    p = 8.75;
    QCOMPARE(rate.m_value, 1.23457);
    QCOMPARE(percent.m_value, 8.75);

    CFloatField plain(0.0, 0);
    // Whole units are still switched on, yet 1.23457 does not become 1: assigning a field, unlike
    // assigning a number, does not round. The percent field below likewise takes over all five
    // decimals although it keeps its own setting of four.
    plain = rate; // copies the value only
    QCOMPARE(plain.m_value, 1.23457);
    percent = plain;
    QCOMPARE(percent.m_value, 1.23457);
    QCOMPARE(percent.m_decimalsToSave, 4);
}

void TestFields::validateAndCorrect_data()
{
    QTest::addColumn<int>("kind"); // 0 amount, 1 amount keeping negatives, 2 signed amount, 3 percent
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("non-negative amount") << 0 << -10.0 << 0.0;
    QTest::newRow("non-negative positive") << 0 << 10.0 << 10.0;
    QTest::newRow("keep-negative flag") << 1 << -10.0 << -10.0;
    QTest::newRow("signed amount") << 2 << -10.0 << -10.0;
    QTest::newRow("amount NaN") << 2 << std::numeric_limits<double>::quiet_NaN() << 0.0;
    QTest::newRow("percent above 100") << 3 << 150.0 << 100.0;
    QTest::newRow("percent below 0") << 3 << -3.0 << 0.0;
    QTest::newRow("percent within") << 3 << 11.5 << 11.5;
}

void TestFields::validateAndCorrect()
{
    QFETCH(int, kind);
    QFETCH(double, value);
    QFETCH(double, expected);
    // The first field turns negatives into 0. The keep-negative flag of the second and the false
    // non-negative flag of the third both let them through, and the percentage is held between 0
    // and 100.
    CFloatField amount(value, 0);
    CFloatField keeping(value, 0, true, 65536, 0);
    CFloatField signedAmount(false, value, 0, false, 0, 0, 65536);
    CPercentField percent(value, 0, true, 65536);
    CFloatField *fields[] = {&amount, &keeping, &signedAmount, &percent};
    // The result is 0 even when the value had to be changed, so a correction shows in m_value
    // alone.
    QCOMPARE(fields[kind]->ValidateAndCorrect(), 0);
    QCOMPARE(fields[kind]->m_value, expected);
}

// Two amounts count as different from about one cent upwards: a gap of 0.008 or 0.0089 is ignored,
// 0.01 is not. Two NaN values count as equal, unlike with the built-in comparison.
void TestFields::amountInequality_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("differ");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("1.000 and 1.008") << 1.0 << 1.008 << false;
    QTest::newRow("1.000 and 1.010") << 1.0 << 1.01 << true;
    QTest::newRow("negative side") << -5.0 << -5.0089 << false;
    QTest::newRow("both NaN") << nan << nan << false;
    QTest::newRow("NaN and a number") << nan << 1.0 << true;
}

void TestFields::amountInequality()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, differ);
    CFloatField x(0.0, 0), y(0.0, 0);
    x.m_value = a;
    y.m_value = b;
    QCOMPARE(x != y, differ);
    // Checked in both directions, which matters for the row with NaN on one side only.
    QCOMPARE(y != x, differ);
}

// Reading accepts thousands commas and outer blanks and keeps the decimals as given; rounding
// happens on writing. So 2.675 stays 2.675 in the field, and with 0 decimals 1999.6 is written as
// 2000. A result that rounds to zero loses its minus sign.
void TestFields::amountText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("thousands comma") << "1,234.5" << 2 << 1234.5 << "1234.50";
    QTest::newRow("blanks around") << "  -12.345 " << 2 << -12.345 << "-12.35";
    QTest::newRow("not a number") << "12a" << 2 << 0.0 << "0.00";
    QTest::newRow("empty") << "" << 2 << 0.0 << "0.00";
    QTest::newRow("nan text") << "nan" << 2 << 0.0 << "0.00";
    QTest::newRow("no rounding on read") << "2.675" << 4 << 2.675 << "2.6750";
    QTest::newRow("whole units") << "1999.6" << 0 << 1999.6 << "2000";
    QTest::newRow("tiny negative prints as zero") << "-0.001" << 2 << -0.001 << "0.00";
    QTest::newRow("large") << "98,765,432,109.99" << 2 << 98765432109.99 << "98765432109.99";
}

void TestFields::amountText()
{
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(double, value);
    QFETCH(QString, written);
    // Canadian French uses a decimal comma, so this shows that reading and writing do not follow
    // the default locale.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
    CFloatField f(7.0, 0);
    f.setNDecimalsToSave(decimals);
    // The return value is 0 even for text that is no number. The field starts at 7, so a 0 in it
    // afterwards was really set.
    QCOMPARE(f.readFromString(CString(text)), 0);
    QCOMPARE(f.m_value, value);
    CString out;
    QCOMPARE(f.toString(out), 0);
    QCOMPARE(out.m_str, written);
    QLocale::setDefault(QLocale::c());
}

void TestFields::amountArithmeticAndIntVal()
{
    SwitchScope scope(true);
    CFloatField a(0.0, 0), b(0.0, 0);
    // Set directly, since with whole units on an assignment of 10.25 would store 10.
    a.m_value = 10.25;
    b.m_value = 4.0;
    QCOMPARE(a + b, 14.25);
    QCOMPARE(a - b, 6.25);
    QCOMPARE(a * b, 41.0);
    QCOMPARE(a / b, 2.5625);
    QCOMPARE(a + 0.5, 10.75);
    QCOMPARE(a * 0.5, 5.125);
    QCOMPARE(a.m_value, 10.25); // no rounding, field unchanged

    CFloatField v(0.0, 0);
    // Without rounding the fraction is cut towards zero, so -2.5 gives -2; with rounding halves go
    // away from zero and it gives -3. Values outside the int range stop at INT_MIN or INT_MAX.
    const struct { double value; int cut, rounded; } cases[] = {
        {2.5, 2, 3}, {-2.5, -2, -3}, {2.49, 2, 2}, {-0.4, 0, 0}, {1e12, INT_MAX, INT_MAX}, {-1e12, INT_MIN, INT_MIN},
    };
    for (const auto &c : cases) {
        v.m_value = c.value;
        QCOMPARE(v.getIntVal(false), c.cut);
        QCOMPARE(v.getIntVal(true), c.rounded);
    }
}

void TestFields::constructorDefaults()
{
    CFloatField amount(0, 300); // value 0, field 300, not a version range
    QCOMPARE(amount.m_fieldNumber, 300);
    QCOMPARE(amount.m_firstVersion, FIELD_FIRST_VERSION);
    QCOMPARE(amount.m_lastVersion, 0xFFFFFFFu);
    QVERIFY(amount.m_bNonNegative);
    QVERIFY(!amount.m_bKeepNegative);
    QCOMPARE(amount.m_decimalsToSave, 2);

    CFloatFieldNotused old(65536u, 65800u);
    QCOMPARE(old.m_lastVersion, 65800u);
    // Non-negative and keep-negative are separate flags, and this class sets both.
    QVERIFY(old.m_bNonNegative && old.m_bKeepNegative);
    QCOMPARE(old.m_value, 0.0);

    CPercentField percent(5.0, 12, false, 65600);
    QVERIFY(!percent.m_bNonNegative);
    QCOMPARE(percent.m_attr, int(FIELD_ATTR_CARRY_FORWARD));
    QCOMPARE(percent.m_decimalsToSave, 4);
    QCOMPARE(percent.m_firstVersion, 65600u);

    CIntFloatField whole(1.0, 5);
    QCOMPARE(whole.m_decimalsToSave, 0);
    CDecimalFloatField rate(6, 1.0, 5, true, 65700, 1);
    QCOMPARE(rate.m_decimalsToSave, 6);
    QVERIFY(rate.m_bNonNegative && rate.m_bKeepNegative);
    CFloatFieldInversePrint inverse(false, 1.0, 5);
    QVERIFY(inverse.m_bInversePrint && !inverse.m_bNonNegative);

    CIntFieldNotused oldInt(65536u, 65700u);
    // A retired int field starts at -1, not at 0 like the retired amount above.
    QCOMPARE(oldInt.m_value, -1);
    QCOMPARE(oldInt.getFieldType(), int(FIELD_TYPE_INT));
    // The literal is split because the a after it is also a hexadecimal digit and would be drawn
    // into the escape. The single byte 0xE9 must become the accented e, so this constructor does
    // not take its text as UTF-8.
    CStringField text(9, "Montr\xe9" "al", 40, FIELD_ATTR_CLEAR_TEXT, 3, 65540);
    QCOMPARE(text.m_value.m_str, QString::fromUtf8("Montr\xc3\xa9" "al"));
    QCOMPARE(text.m_extra, 3);
    QCOMPARE(text.getFieldType(), int(FIELD_TYPE_STRING));
}

// An int must be a whole number within range, otherwise it reads as 0. A bool works the other way
// round: no, false and 0 give 0, and the other texts in the table, even the empty one, give 1.
void TestFields::intAndBoolText_data()
{
    QTest::addColumn<bool>("isBool");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("int") << false << "42" << 42 << "42";
    QTest::newRow("int negative") << false << "-7" << -7 << "-7";
    QTest::newRow("int not a number") << false << "4x" << 0 << "0";
    QTest::newRow("int decimal text") << false << "1.5" << 0 << "0";
    QTest::newRow("int too large") << false << "99999999999" << 0 << "0";
    QTest::newRow("bool NO") << true << "NO" << 0 << "0";
    QTest::newRow("bool False") << true << "False" << 0 << "0";
    QTest::newRow("bool 0") << true << "0" << 0 << "0";
    QTest::newRow("bool yes") << true << "yes" << 1 << "1";
    QTest::newRow("bool empty is true") << true << "" << 1 << "1";
    QTest::newRow("bool 2") << true << "2" << 1 << "1";
}

void TestFields::intAndBoolText()
{
    QFETCH(bool, isBool);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, written);
    // Both fields start at 5, a value no row expects, so a read that changes nothing would be
    // noticed.
    CIntField i(5, 0);
    CBoolField b(5);
    CField &f = isBool ? static_cast<CField &>(b) : i;
    QCOMPARE(f.readFromString(CString(text)), 0);
    QCOMPARE(isBool ? b.m_value : i.m_value, value);
    CString out;
    f.toString(out);
    QCOMPARE(out.m_str, written);
}

// The width counts UTF-8 bytes, not characters, and shorter text is filled up with zero bytes.
// Text of exactly the full width is stored without a terminator.
void TestFields::fixedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("3 ascii in 10") << "abc" << 10 << QByteArray("abc") + QByteArray(7, '\0') << "abc";
    QTest::newRow("accents") << QString::fromUtf8("Ren\xc3\xa9\x65 L\xc3\xa9vesque") << 20
                             << QByteArray("Ren\xc3\xa9" "e L\xc3\xa9vesque") + QByteArray(4, '\0')
                             << QString::fromUtf8("Ren\xc3\xa9\x65 L\xc3\xa9vesque");
    QTest::newRow("exact width") << "abcdefghij" << 10 << QByteArray("abcdefghij") << "abcdefghij";
    QTest::newRow("cut in bytes") << "abcdefghijkl" << 10 << QByteArray("abcdefghij") << "abcdefghij";
    // The accented letter takes bytes 11 and 12, but the width is 11. Instead of storing half a
    // character, the field stops after 10 bytes and adds one zero.
    QTest::newRow("cut before a split accent")
        << QString::fromUtf8("Trois-Rivi\xc3\xa8res") << 11 << QByteArray("Trois-Rivi") + QByteArray(1, '\0')
        << "Trois-Rivi";
    // Two letters and a three-byte sign need 5 bytes where 4 fit, so the whole sign goes and two
    // zeros take its place.
    QTest::newRow("cut before a split 3-byte character")
        << QString::fromUtf8("ab\xe2\x82\xac") << 4 << QByteArray("ab\0\0", 4) << "ab";
    QTest::newRow("empty") << "" << 3 << QByteArray(3, '\0') << "";
}

void TestFields::fixedText()
{
    QFETCH(QString, text);
    QFETCH(int, maxLength);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    // The long layout is on from width 512, but the widths in this table go no higher than 20, so
    // the fixed layout must still be used.
    SwitchScope scope(false, true, 65942, 512);
    CStringField f(0, "", maxLength, 65536);
    f.m_value = text;
    StoreArchive out;
    f.Serialize(66000, out.ar);
    QCOMPARE(out.bytes(), bytes);

    CStringField back(0, "old", maxLength, 65536);
    // The extra bytes play the part of the next field: reading must stop exactly at the width and
    // leave them alone.
    LoadArchive in(out.bytes() + "next");
    back.Serialize(66000, in.ar);
    QCOMPARE(back.m_value.m_str, readBack);
    QCOMPARE(in.position(), qint64(maxLength));
}

void TestFields::fixedTextShortArchive()
{
    CStringField f(0, "old", 10, 65536);
    LoadArchive in(QByteArray("abc"));
    f.Serialize(66000, in.ar);
    // When the archive ends early, the field takes the bytes that were there and the error shows
    // on the archive, not in the text.
    QCOMPARE(f.m_value.m_str, QStringLiteral("abc"));
    QVERIFY(in.ar.HasReadError());
}

// The long layout needs both a width of at least 512 and a version of at least 65942. XML output
// depends on the width alone, which is why the row before 65942 is excluded from it as well.
void TestFields::longText_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<unsigned>("version");
    QTest::addColumn<bool>("longForm");
    QTest::addColumn<bool>("inXml");
    QTest::newRow("512 from 65942") << 512 << 65942u << true << false;
    QTest::newRow("512 before 65942") << 512 << 65941u << false << false;
    QTest::newRow("2000 later version") << 2000 << 66100u << true << false;
    QTest::newRow("511") << 511 << 66000u << false << true;
}

void TestFields::longText()
{
    QFETCH(int, maxLength);
    QFETCH(unsigned, version);
    QFETCH(bool, longForm);
    QFETCH(bool, inXml);
    // Clears the switches now and again at the end, which also undoes the option set in the next
    // line.
    SwitchScope scope(false);
    CStringField::setLargeSizeSerializeOption(65942, 512);
    CStringField f(0, "", maxLength, 65536);
    f.m_name = "fld_notes";
    f.m_value = QString::fromUtf8("Note \xc3\xa0 propos");
    const QByteArray utf8("Note \xc3\xa0 propos");

    StoreArchive out;
    f.Serialize(version, out.ar);
    // The text is 13 characters but 14 bytes in UTF-8. The long layout writes a 4-byte length and
    // those bytes, 18 in all, while the fixed one fills up to the full width.
    if (longForm)
        QCOMPARE(out.bytes(), le32(utf8.size()) + utf8);
    else
        QCOMPARE(out.bytes(), utf8 + QByteArray(maxLength - utf8.size(), '\0'));

    CStringField back(0, "", maxLength, 65536);
    LoadArchive in(out.bytes());
    back.Serialize(version, in.ar);
    QCOMPARE(back.m_value, f.m_value);
    QVERIFY(in.ar.m_stream.atEnd());

    QCOMPARE(f.canFieldSavedInXML(), inXml);
    // The text set here must survive when the field refuses to write, so a caller's string is not
    // changed on -1.
    CString xml("untouched");
    QCOMPARE(f.writeToString(xml), inXml ? 0 : -1);
    if (!inXml)
        QCOMPARE(xml.m_str, QStringLiteral("untouched"));
}

void TestFields::textXmlForms()
{
    SwitchScope scope(false, true, 65942, 512);
    CStringField f(0, "", 8, 65536);
    f.m_name = "fld_name";
    // Reading trims and cuts in characters; writing trims, cuts and escapes.
    f.readFromString(CString(QString::fromUtf8("  \xc3\x89" "cole & Co. Ltd  ")));
    // The accented capital counts as one character, so eight characters reach to the blank after
    // the ampersand. That blank stays because trimming comes before the cut.
    QCOMPARE(f.m_value.m_str, QString::fromUtf8("\xc3\x89" "cole & "));
    f.m_value = QString::fromUtf8("\t<A&B> \"x\" extra");
    CString out;
    QCOMPARE(f.writeToString(out), 0);
    // The cut to eight characters is made before escaping, so an entity counts as one character
    // and cannot be split.
    QCOMPARE(out.m_str, QStringLiteral("<f n=\"fld_name\">&#60;A&#38;B&#62; &#34;x</f>"));
    // Writing changes the field: the outer blanks are gone for good, but the cut applies to the
    // output only.
    QCOMPARE(f.m_value.m_str, QStringLiteral("<A&B> \"x\" extra")); // blanks removed from the field

    // With the size left at 0, no text goes into the XML block.
    SwitchScope none(false);
    QVERIFY(!f.canFieldSavedInXML());
}

// Correction trims the ends and then halves pairs of blanks in one pass, so two blanks become one
// but three become two. FIELD_ATTR_TEXT_AS_IS switches both off. Empty text counts as all zeros,
// text of white space only does not.
void TestFields::textOperations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("attr");
    QTest::addColumn<QString>("validated");
    QTest::addColumn<bool>("emptyIfBlank");
    QTest::addColumn<bool>("allZero");
    QTest::newRow("blanks") << "  a  b   c  " << 0 << "a b  c" << false << false;
    QTest::newRow("kept as is") << "  a  b  " << int(FIELD_ATTR_TEXT_AS_IS) << "  a  b  " << false << false;
    QTest::newRow("unicode white space") << QString::fromUtf8("\xc2\xa0\t\xe2\x80\x83x\xc2\x85") << 0 << "x"
                                         << false << false;
    QTest::newRow("only white space") << QString::fromUtf8(" \xc2\xa0\n") << 0 << "" << true << false;
    QTest::newRow("zeros") << "000" << 0 << "000" << false << true;
    QTest::newRow("empty") << "" << 0 << "" << true << true;
    QTest::newRow("zero with blank") << "0 0" << 0 << "0 0" << false << false;
}

void TestFields::textOperations()
{
    QFETCH(QString, text);
    QFETCH(int, attr);
    QFETCH(QString, validated);
    QFETCH(bool, emptyIfBlank);
    QFETCH(bool, allZero);
    CStringField f(1, "", 100, attr, 0, 65536);
    f.m_value = text;
    // These queries must come before ValidateAndCorrect, which rewrites the text they are compared
    // with.
    QCOMPARE(f.IsEmptyIfRemoveBlank(), emptyIfBlank);
    QCOMPARE(f.IsAllZero(), allZero);
    QCOMPARE(f.GetTrimedString().m_str, text.trimmed());
    QCOMPARE(std::string(f), text.trimmed().toStdString());
    QCOMPARE(f.ValidateAndCorrect(), 0);
    QCOMPARE(f.m_value.m_str, validated);
}

// White space at the ends and the length of a run inside do not count, upper and lower case do.
void TestFields::textComparison_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("differ");
    QTest::newRow("inner white space") << " Suite  100\t" << "Suite 100" << false;
    QTest::newRow("case counts") << "suite" << "Suite" << true;
    QTest::newRow("different") << "a" << "b" << true;
}

void TestFields::textComparison()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, differ);
    CStringField x("", 50), y("", 50);
    x.m_value = a;
    y.m_value = b;
    QCOMPARE(x != y, differ);

}

void TestFields::addressMarks()
{
    // "C/O" goes before "C/O:" is looked for, so its colon stays.
    CStringField address("", 50);
    address.m_value = QStringLiteral("C/O: J. Roy, c/o A/S Bank C/o");
    address.removeCOInAddr();
    QCOMPARE(address.m_value.m_str, QStringLiteral(": J. Roy,   Bank "));
    // A single pass over pairs of blanks, so the three left by the removed marks shrink to two,
    // not one.
    address.removeContinuousSpaces();
    QCOMPARE(address.m_value.m_str, QStringLiteral(": J. Roy,  Bank "));
}

void TestFields::xmlElements()
{
    CIntField i(400, 3, 0);
    i.m_name = "fld_400";
    CString out;
    QCOMPARE(i.writeToString(out), 0);
    QCOMPARE(out.m_str, QStringLiteral("<f n=\"fld_400\">3</f>"));
    // A second name adds the p attribute here, but leaves the form written for the PDF unchanged.
    i.m_secondName = "Line400";
    QCOMPARE(i.writeToString(out), 0);
    QCOMPARE(out.m_str, QStringLiteral("<f n=\"fld_400\" p=\"Line400\">3</f>"));
    QCOMPARE(i.writeToXmlForPdf(out), 0);
    QCOMPARE(out.m_str, QStringLiteral("<f><c>fld_400</c><v>3</v></f>"));

    CFloatField f(1234.5, 300);
    // Apart from this name the field is an ordinary one, yet both writers refuse it with -1 and
    // leave the output string alone.
    f.m_name = "fld_300_notused";
    out = CString("untouched");
    QCOMPARE(f.writeToString(out), -1);
    QCOMPARE(f.writeToXmlForPdf(out), -1);
    QCOMPARE(out.m_str, QStringLiteral("untouched"));

    CDateField dt(QDate(2026, 1, 31), false, 0, 0, 65536);
    dt.m_name = "fld_TaxYearEnd";
    QCOMPARE(dt.writeToString(out), 0);
    // Dates are written as year, month and day without separators.
    QCOMPARE(out.m_str, QStringLiteral("<f n=\"fld_TaxYearEnd\">20260131</f>"));
}

void TestFields::debugForm()
{
    CFloatField f(12.5, 300);
    QString text;
    // The temporary QDebug is destroyed at the end of this statement, so the string is complete
    // before it is compared.
    QDebug(&text).nospace() << f;
    QCOMPARE(text, QStringLiteral("FF(id: 300, value: 12.50)"));
}

void TestFields::fieldLists()
{
    CIntField i1(1, 5, 0), i2(1, 5, 0);
    CBoolField b1(1), b2(1);
    CStringField s1("abc", 10), s2("abc", 10);
    CFloatField f1(2.0, 1), f2(2.0, 1);
    CPercentField p1(9.5, 1, false, 65536), p2(9.5, 1, false, 65536);
    CDateField d1(QDate(2026, 1, 1), false, 0, 0, 65536), d2(QDate(2026, 1, 1), false, 0, 0, 65536);
    CDateTimeField t1(0), t2(0);
    t2.m_dateTime = t1.m_dateTime.addDays(3);
    // The lists are matched by position, and both end in a null entry to check that it is passed
    // over.
    std::vector<CField *> a{&i1, &b1, &s1, &f1, &p1, &d1, &t1, nullptr};
    std::vector<CField *> b{&i2, &b2, &s2, &f2, &p2, &d2, &t2, nullptr};

    // Date-times are not compared; a null entry is skipped.
    QVERIFY(!FieldValuesDiffer(a, b));
    d2.m_date = QDate(2026, 1, 2);
    QVERIFY(FieldValuesDiffer(a, b));
    // Undone so that the next check sees the amount alone.
    d2.m_date = d1.m_date;
    // A gap of 0.005 is within the tolerance that amount comparison allows.
    f2.m_value = 2.005;
    QVERIFY(!FieldValuesDiffer(a, b));
    s2.m_value = CString("abd");
    QVERIFY(FieldValuesDiffer(a, b));
    // Only up to the shorter list.
    QVERIFY(!FieldValuesDiffer(std::vector<CField *>(a.begin(), a.begin() + 2), b));
    // Pairs of different classes do not count.
    QVERIFY(!FieldValuesDiffer(std::vector<CField *>{&i1}, std::vector<CField *>{&b2}));

    i1.m_value = 8;
    b1.m_value = 0;
    s1.m_value = CString("new");
    f1.m_value = 7.25;
    d1.m_date = QDate(2027, 3, 3);
    // The first list is the source, the second the target.
    CopyFieldValues(a, b);
    QCOMPARE(i2.m_value, 8);
    QCOMPARE(b2.m_value, 0);
    QCOMPARE(s2.m_value.m_str, QStringLiteral("new"));
    QCOMPARE(f2.m_value, 7.25);
    QCOMPARE(d2.m_date, QDate(2027, 3, 3));
    // Copying leaves date-times out, just as comparing does, so t2 stays three days ahead and the
    // lists still count as equal.
    QVERIFY(t2.m_dateTime != t1.m_dateTime);
    QVERIFY(!FieldValuesDiffer(a, b));

    // A reset empties text and sets amounts and percentages to 0, but the int keeps its 8 and the
    // date stays.
    ResetFieldValues(a);
    QCOMPARE(i1.m_value, 8);
    QCOMPARE(b1.m_value, 0);
    QVERIFY(s1.m_value.IsEmpty());
    QCOMPARE(f1.m_value, 0.0);
    QCOMPARE(p1.m_value, 0.0);
    QCOMPARE(d1.m_date, QDate(2027, 3, 3));
}

QTEST_APPLESS_MAIN(TestFields)
#include "tst_fields.moc"
