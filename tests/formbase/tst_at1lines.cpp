/*
 * Tests the writing of AT1 filing lines, each a Value element whose identifier joins schedule
 * code, line and row. The tests write texts, amounts, integers and dates through a form into a
 * scratch file, then compare the exact bytes and the returned count, where 0 means the value was
 * left out. The identifier and the percentage text are also tested on their own, without a file.
 */
#include "filecapture.h"

#include "core/datefields.h"
#include "core/fields.h"
#include "forms/at1lines.h"
#include "forms/taxdataform.h"

#include <QtTest>

namespace {

// AT1 Schedule 29 (filing code "029") and the AT1 itself ("000").
const int kAT1Schedule29 = 213;
// The form's type decides the schedule code when the caller gives none.
const int kAT1 = 140;

// The identifier and value are inserted as they are, so rows must give the value already escaped.
QByteArray valueLine(const char *id, const QByteArray &value)
{
    return QByteArray("<Value LineItemID=\"") + id + "\">" + value + "</Value>\n";
}

} // namespace

class TestAT1Lines : public QObject
{
    Q_OBJECT
private slots:
    void lineItem_data();
    void lineItem();
    void textValue_data();
    void textValue();
    void explicitScheduleCode();
    void amountValue_data();
    void amountValue();
    void integerAndDateValues();
    void percentString_data();
    void percentString();
};

void TestAT1Lines::lineItem_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("id");
    // The identifier is three characters of code, three digits of line and three of row; row 0 is
    // written as 001.
    QTest::newRow("row 0 is row 1") << QByteArray("029") << 26 << 0 << "029026001";
    // A short code is filled with blanks, not zeros, to keep its three characters.
    QTest::newRow("short code padded left") << QByteArray("1") << 5 << 12 << "  1005012";
    QTest::newRow("AT1") << QByteArray("000") << 1 << 1 << "000001001";
    // Rows below 1 are raised to 1, negative ones included.
    QTest::newRow("negative row") << QByteArray("003") << 999 << -4 << "003999001";
}

void TestAT1Lines::lineItem()
{
    QFETCH(QByteArray, code);
    QFETCH(int, line);
    QFETCH(int, row);
    CString id;
    CTaxData_Form::formAT1NetfileLineItem(code.constData(), line, row, id);
    QTEST(id.m_str, "id");
}

void TestAT1Lines::textValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("type");
    // An empty value in a row also means that the call must return 0.
    QTest::addColumn<QByteArray>("value"); // empty: left out

    QTest::newRow("phone digits") << "(403) 555-1234" << 10 << int(AT1_VALUE_PHONE) << QByteArray("4035551234");
    // The seven digits are filled with zeros on the right up to the maximum of ten.
    QTest::newRow("short phone padded") << "555-1234" << 10 << int(AT1_VALUE_PHONE) << QByteArray("5551234000");
    // Without a digit there is nothing to pad, so no line is written rather than a row of zeros.
    QTest::newRow("phone without digits") << "n/a" << 10 << int(AT1_VALUE_PHONE) << QByteArray();
    // A maximum of 0 turns the digit filter off as well; the text is only trimmed.
    QTest::newRow("phone without maximum as typed") << " (403) 555-1234 " << 0 << int(AT1_VALUE_PHONE)
                                                    << QByteArray("(403) 555-1234");
    // Markup characters are written as numeric references, after the outer blanks are removed.
    QTest::newRow("trimmed and escaped") << "  ACME & Sons <Ltd>  " << 0 << 0
                                         << QByteArray("ACME &#38; Sons &#60;Ltd&#62;");
    QTest::newRow("cut to the maximum") << "Long name here" << 4 << 0 << QByteArray("Long");
    // The fifth character is the emoji, which takes two UTF-16 units and four UTF-8 bytes but
    // counts as one, so just the exclamation mark is cut.
    QTest::newRow("cut counts characters") << QString::fromUtf8("\u00c9t\u00e9 \U0001F600!") << 5 << 0
                                           << QByteArray("\xc3\x89t\xc3\xa9 \xf0\x9f\x98\x80");
    // Counting UTF-16 units would split the pair at three; counting characters keeps it whole and
    // drops the c.
    QTest::newRow("a pair counts once") << QString::fromUtf8("ab\U0001F600c") << 3 << 0
                                        << QByteArray("ab\xf0\x9f\x98\x80");
    QTest::newRow("blank") << "   " << 0 << 0 << QByteArray();
    // Carriage return and line feed are replaced one by one, giving two blanks.
    QTest::newRow("line breaks become blanks") << "a\r\nb" << 0 << 0 << QByteArray("a  b");
    // The text is not empty as typed, but nothing printable remains, so the line is left out.
    QTest::newRow("only a control") << "\x01" << 0 << 0 << QByteArray();
}

void TestAT1Lines::textValue()
{
    QFETCH(QString, text);
    QFETCH(int, maximum);
    QFETCH(int, type);
    QFETCH(QByteArray, value);
    CTaxData_Form form(FORM_KIND_FORM, kAT1Schedule29);
    FileCapture out;
    QCOMPARE(form.WriteAT1NetfileLine(out.fp(), 26, 0, CString(text), maximum, type), value.isEmpty() ? 0 : 1);
    QCOMPARE(out.bytes(), value.isEmpty() ? QByteArray() : valueLine("029026001", value));
}

// A code passed by the caller takes the place of the form's own, which the second call uses.
void TestAT1Lines::explicitScheduleCode()
{
    CTaxData_Form form(FORM_KIND_FORM, kAT1);
    FileCapture out;
    QCOMPARE(form.WriteAT1NetfileLine(out.fp(), "EDI", 3, 2, CString("x"), 0, 0), 1);
    QCOMPARE(form.WriteAT1NetfileLine(out.fp(), 3, 2, CString("y"), 0, 0), 1);
    QCOMPARE(out.bytes(), valueLine("EDI003002", "x") + valueLine("000003002", "y"));
}

void TestAT1Lines::amountValue_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("value");

    // Whole-dollar types drop the cents instead of rounding, so 1234.99 gives 1234.
    QTest::newRow("cents truncated") << 1234.99 << 0 << QByteArray("1234");
    QTest::newRow("negative truncated toward zero") << -1234.99 << 20 << QByteArray("-1234");
    QTest::newRow("small left out") << -0.004 << 0 << QByteArray();
    QTest::newRow("small left out, type 20") << 0.008 << 20 << QByteArray();
    // Type 1 writes a zero line where types 0 and 20 leave the value out.
    QTest::newRow("type 1 writes zero") << 0.0 << 1 << QByteArray("0");
    QTest::newRow("type 1 small") << 0.004 << 1 << QByteArray("0");
    // The amount exceeds a 32-bit integer and must not wrap.
    QTest::newRow("beyond 32 bits") << 3000000000.0 << 20 << QByteArray("3000000000");
    // 0.0625 is 625 ten-thousandths, padded to five digits.
    QTest::newRow("ten-thousandths") << 0.0625 << 14 << QByteArray("00625");
    // If the scaled value lands just under 113, plain truncation would give 00112.
    QTest::newRow("ten-thousandths, binary just below") << 0.0113 << 14 << QByteArray("00113");
    // Five digits is a minimum width, so 125000 is written in full.
    QTest::newRow("ten-thousandths, large") << 12.5 << 14 << QByteArray("125000");
    // Types 16 and 19 take the amount as a fraction, while 17 and 18 divide by 100 first: 0.125
    // and 12.5 percent both give .125.
    QTest::newRow("fraction, six digits") << 0.125 << 16 << QByteArray(".125");
    QTest::newRow("percentage, six digits") << 12.5 << 17 << QByteArray(".125");
    QTest::newRow("percentage, four digits") << 12.5 << 18 << QByteArray(".125");
    QTest::newRow("percentage, four digits rounded") << 33.33333 << 18 << QByteArray(".3333");
    QTest::newRow("fraction, four digits") << 0.5 << 19 << QByteArray(".5");
    // A whole fraction is written as 1, without a decimal point.
    QTest::newRow("whole fraction") << 1.0 << 16 << QByteArray("1");
}

void TestAT1Lines::amountValue()
{
    QFETCH(double, amount);
    QFETCH(int, type);
    QFETCH(QByteArray, value);
    CTaxData_Form form(FORM_KIND_FORM, kAT1Schedule29);
    // The field's own number is 0; the line in the identifier comes from the call's argument.
    CFloatField field(false, amount, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION);
    FileCapture out;
    QCOMPARE(form.WriteAT1NetfileLine(out.fp(), 40, 2, field, type), value.isEmpty() ? 0 : 1);
    QCOMPARE(out.bytes(), value.isEmpty() ? QByteArray() : valueLine("029040002", value));
}

void TestAT1Lines::integerAndDateValues()
{
    CTaxData_Form form(FORM_KIND_FORM, kAT1);
    FileCapture out;
    // An integer zero is written, unlike a zero amount of type 0.
    QCOMPARE(form.WriteAT1NetfileLine(out.fp(), 10, 1, 0, 0), 1);
    QCOMPARE(form.WriteAT1NetfileLine(out.fp(), 11, 1, -42, 99), 1);

    // An unset date and the edit's minimum date both count as empty, so only the third date call
    // adds a line to the bytes compared at the end.
    CDateField date(0, FIELD_ATTR_NONE);
    QCOMPARE(form.WriteAT1NetfileLine(out.fp(), 12, 1, date, 0), 0);
    date.m_date = CDateField::editMinimumDate();
    QCOMPARE(form.WriteAT1NetfileLine(out.fp(), 12, 1, date, 0), 0);
    date.m_date = QDate(2026, 3, 15);
    QCOMPARE(form.WriteAT1NetfileLine(out.fp(), 12, 1, date, 0), 1);

    QCOMPARE(out.bytes(), valueLine("000010001", "0") + valueLine("000011001", "-42")
                              + valueLine("000012001", "20260315"));
}

void TestAT1Lines::percentString_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");

    QTest::newRow("12.5") << 12.5 << 6 << ".125";
    QTest::newRow("5") << 5.0 << 6 << ".05";
    QTest::newRow("50") << 50.0 << 6 << ".5";
    // 0.1234567 percent is .001234567, which rounds to .001235 at six digits.
    QTest::newRow("rounded up") << 0.1234567 << 6 << ".001235";
    // The fraction .9999996 rounds up to 1 at six digits and must lose its decimals.
    QTest::newRow("rounds to the whole") << 99.99996 << 6 << "1";
    QTest::newRow("100") << 100.0 << 6 << "1";
    // Results are held between 0 and 1: anything above 100 gives 1, and negative input gives 0.
    QTest::newRow("above 100") << 250.0 << 4 << "1";
    QTest::newRow("zero") << 0.0 << 6 << "0";
    QTest::newRow("negative") << -3.0 << 6 << "0";
    // The fraction .0000001 vanishes at six digits, so a plain 0 is written.
    QTest::newRow("too small to show") << 0.00001 << 6 << "0";
    // One digit would give .1; the minimum of two gives .13.
    QTest::newRow("digits raised to 2") << 12.5 << 1 << ".13";
}

void TestAT1Lines::percentString()
{
    QFETCH(double, x);
    QFETCH(int, digits);
    CString out;
    GetPercentStringForAT1(x, digits, out);
    QTEST(out.m_str, "expected");
}

QTEST_APPLESS_MAIN(TestAT1Lines)
#include "tst_at1lines.moc"
