// Schedule 1: its totals and net income for tax purposes, the checks of its
// detail rows, and its record of the internet-filing file.

#include "sch1/taxdata_sch1.h"

#include "netfilecapture.h"

#include <QtTest>


namespace {

// Finds the field by comparing m_name in m_fields, so the data rows can name lines as text. The
// cast is unchecked: a name passed here must belong to an amount field.
CFloatField &amount(TaxData_Sch1 &s1, const QString &name)
{
    for (CField *f : s1.m_fields)
        if (QString::fromStdString(f->m_name) == name)
            return *static_cast<CFloatField *>(f);
    // qFatal ends the program, so a misspelt name in a data row stops the run at once.
    qFatal("no field %s", qPrintable(name));
    return s1.fld_A;
}

} // namespace

class TestSch1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void netIncome_data();
    void netIncome();
    void netIncomeFeedsTheReturn();
    void validate_data();
    void validate();
    void nothingToFile();
    void additionsRecord();
    void deductionsRecord();
    void totalsWithoutRows();

private:
    bool m_wholeUnits = false;
};

// The flag is static and so shared by all forms in the process. Qt Test runs this once before the
// first test and cleanupTestCase() once after the last, so each test here works with the flag on
// and the old value comes back afterwards.
void TestSch1::initTestCase()
{
    m_wholeUnits = CFloatField::p_for_quorvin;
    CFloatField::p_for_quorvin = true;
}

void TestSch1::cleanupTestCase()
{
    CFloatField::p_for_quorvin = m_wholeUnits;
}

void TestSch1::netIncome_data()
{
    QTest::addColumn<double>("amountA");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<double>("line199");
    QTest::addColumn<double>("line500");
    QTest::addColumn<double>("line499");
    QTest::addColumn<double>("line510");
    QTest::addColumn<double>("netIncome");

    QTest::newRow("income with additions and deductions")
        << 250000.0 << QStringList{"fld_101", "fld_104", "fld_121", "fld_403", "fld_401"}
        << QList<double>{30000, 12000, 1500, 18000, 2500} << 0.0 << 43500.0 << 0.0 << 20500.0 << 273000.0;
    // The sum is rounded, not its parts: 700 + 300 + 250.4 + 49.4 = 1299.8 gives 1300, while
    // rounding the rows first would give 1299. The subtotals 199 and 499 are also contained in 500
    // and 510, so net income is 10000 + 1300 - 200 = 11100.
    QTest::newRow("third and fourth pages")
        << 10000.0 << QStringList{"fld_201", "fld_239", "fld_295_1", "fld_295_4", "fld_300", "fld_345", "fld_395_2"}
        << QList<double>{700, 300, 250.4, 49.4, 80, 20, 100} << 1300.0 << 1300.0 << 200.0 << 200.0 << 11100.0;
    QTest::newRow("a loss stays a loss") << -10000.0 << QStringList{"fld_110", "fld_406"}
                                         << QList<double>{2000, 500} << 0.0 << 2000.0 << 0.0 << 500.0 << -8500.0;
    QTest::newRow("retired lines take no part") << 0.0 << QStringList{"fld_205_notused", "fld_305_notused"}
                                                << QList<double>{700, 300} << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("partnership loss") << 1000.0 << QStringList{"fld_129"} << QList<double>{-5000} << 0.0
                                      << -5000.0 << 0.0 << 0.0 << -4000.0;
}

void TestSch1::netIncome()
{
    QFETCH(double, amountA);
    QFETCH(QStringList, lines);
    QFETCH(QList<double>, amounts);

    TaxData_Sch1 s1;
    s1.fld_A.m_value = amountA;
    for (int i = 0; i < lines.size(); ++i)
        amount(s1, lines.at(i)).m_value = amounts.at(i);
    QCOMPARE(s1.Calculate(), 0);
    QTEST(s1.fld_199.m_value, "line199");
    QTEST(s1.fld_500.m_value, "line500");
    QTEST(s1.fld_499.m_value, "line499");
    QTEST(s1.fld_510.m_value, "line510");
    QTEST(s1.fld_T2_300.m_value, "netIncome");
    QCOMPARE(s1.fld_AplusB.m_value, amountA + s1.fld_500.m_value);
}

void TestSch1::netIncomeFeedsTheReturn()
{
    // The whole-return calculation corrects the fields, writes amount A from
    // the financial statements and calculates: a loss stays a loss, and so
    // do the lines that may be negative.
    TaxData_Sch1 s1;
    s1.fld_132.m_value = -1000;
    s1.fld_101.m_value = -50;
    s1.ValidateAndCorrect();
    QCOMPARE(s1.fld_132.m_value, -1000.0);
    QCOMPARE(s1.fld_101.m_value, 0.0);
    s1.fld_A.m_value = -20000;
    s1.Calculate();
    QCOMPARE(s1.fld_AplusB.m_value, -21000.0);
    QCOMPARE(s1.fld_T2_300.m_value, -21000.0);
}

void TestSch1::validate_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("deduction");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("complete row") << "Donations adjustment" << 100.0 << false << QStringList();
    QTest::newRow("empty row") << "" << 0.0 << false << QStringList();
    QTest::newRow("amount without a description") << "   " << 100.0 << true
                                                  << QStringList{"Field 395 AND 705 must be claimed at the same time."};
    // Half a cent does not count as an amount, so the blank description beside it is no mismatch.
    QTest::newRow("amount below a cent") << "   " << 0.005 << true << QStringList();
    QTest::newRow("invalid character, no amount")
        << QStringLiteral("Prix \u20ac") << 0.0 << false << QStringList{"Field 605 contains invalid character(s)."};
    QTest::newRow("line break in a description")
        << "First\nSecond" << 10.0 << true << QStringList{"Field 705 contains invalid character(s)."};
    QTest::newRow("addition amount alone") << "" << 1.0 << false
                                           << QStringList{"Field 295 AND 605 must be claimed at the same time."};
}

void TestSch1::validate()
{
    QFETCH(QString, description);
    QFETCH(double, amount);
    QFETCH(bool, deduction);
    QFETCH(QStringList, expected);

    TaxData_Sch1 s1;
    (deduction ? s1.fld_705_3 : s1.fld_605_3).m_value = CString(description);
    (deduction ? s1.fld_395_3 : s1.fld_295_3).m_value = amount;
    // The list starts with a foreign message to show that Validate() appends to it and returns the
    // number of its own messages rather than the list's length.
    std::list<CString> list{CString("earlier")};
    QCOMPARE(s1.Validate(1, list), expected.size());
    QStringList got;
    for (const CString &m : list)
        got << m.m_str;
    QCOMPARE(got.takeFirst(), QStringLiteral("earlier"));
    QCOMPARE(got, expected);

    // Two faulty rows give two identical messages.
    if (!expected.isEmpty()) {
        (deduction ? s1.fld_705_5 : s1.fld_605_5).m_value = CString(description);
        (deduction ? s1.fld_395_5 : s1.fld_295_5).m_value = amount;
        // Row 5 now repeats the fault of row 3. The messages carry the line numbers but not the
        // row, so the two texts are equal.
        std::list<CString> twice;
        QCOMPARE(s1.Validate(0, twice), 2);
        QCOMPARE(twice.front().m_str, twice.back().m_str);
    }
}

void TestSch1::nothingToFile()
{
    TaxData_Sch1 s1;
    s1.fld_A.m_value = 5000;
    s1.fld_T2_300.m_value = 5000;
    s1.fld_101.m_value = 0.0089;
    s1.fld_605_2.m_value = "   ";
    s1.fld_296.m_value = 40;
    QVERIFY(s1.shouldSkipWriteNetfile());
    NetfileFieldMap map;
    QCOMPARE(writtenRecord(s1, 1, map), QByteArray());
    QVERIFY(map.empty());
}

void TestSch1::additionsRecord()
{
    TaxData_Sch1 s1;
    s1.fld_101.m_value = 1234.5;
    s1.fld_102.m_value = 0.0089;
    s1.fld_110.m_value = 0.30;
    s1.fld_199.m_value = -1234.5;
    s1.fld_401.m_value = 99.5;
    s1.fld_254.m_value = 7;
    s1.fld_605_2.m_value = "Donation adjustment";
    s1.fld_295_2.m_value = 500;
    s1.fld_605_3.m_value = CString(QStringLiteral("Memo\x1D" "only\r"));
    s1.fld_605_5.m_value = CString(QString(70, QLatin1Char('x')));
    s1.fld_295_5.m_value = 12.99;
    s1.fld_296.m_value = 512.99;
    s1.fld_347.m_value = 3;
    s1.fld_340.m_value = 4;

    NetfileFieldMap map;
    // The order is the writer's own, not numeric: 401 stands between 199 and 254, and 347 comes
    // before 340.
    QByteArray expected = "1011235\n1100\n199-1235\n401100\n2547\n";
    expected += loopedLine("605Donation adjustment", 1) + loopedLine("295500", 1) + loopedLine("605Memo only ", 2) + loopedLine("2950", 2) +
                loopedLine("605" + QByteArray(60, 'x'), 3) + loopedLine("29512", 3);
    expected += "296513\n3473\n3404\n";
    QCOMPARE(writtenRecord(s1, 1, map), expected);
    // The map keeps amounts before rounding and the description before it is cut to 60 characters.
    // Its keys are line number and occurrence, not the form's row: 605-3 is row 5.
    QCOMPARE(mapEntry(map, "110-1"), QStringLiteral("amount 0.3"));
    QCOMPARE(mapEntry(map, "199-1"), QStringLiteral("amount -1234.5"));
    QCOMPARE(mapEntry(map, "102-1"), QStringLiteral("none"));
    QCOMPARE(mapEntry(map, "605-1"), QStringLiteral("text Donation adjustment"));
    QCOMPARE(mapEntry(map, "295-2"), QStringLiteral("amount 0"));
    QCOMPARE(mapEntry(map, "605-3"), QStringLiteral("text %1").arg(QString(70, QLatin1Char('x'))));
    QCOMPARE(mapEntry(map, "295-3"), QStringLiteral("amount 12.99"));
    QCOMPARE(mapEntry(map, "296-1"), QStringLiteral("amount 512.99"));

    NetfileFieldMap dry;
    int counter = 0;
    s1.WriteNetfile(0, dry, nullptr, counter);
    QCOMPARE(dry.size(), map.size());
    QVERIFY(!s1.shouldSkipWriteNetfile());
}

void TestSch1::deductionsRecord()
{
    TaxData_Sch1 s1;
    // Unlike an addition, whose missing amount is written as 0, a deduction row writes the half it
    // has: row 1 gets 705 without 395, row 4 gets 395 without 705. Both still use up an occurrence
    // number, so row 4 is number 3.
    s1.fld_705_1.m_value = "Reserve";
    s1.fld_705_2.m_value = "   ";
    s1.fld_395_2.m_value = 100;
    s1.fld_395_4.m_value = 250.5;
    s1.fld_396.m_value = 350.5;
    s1.fld_605_1.m_value = "Zero addition";

    NetfileFieldMap map;
    QByteArray expected = loopedLine("605Zero addition", 1) + loopedLine("2950", 1) + "2960\n";
    expected += loopedLine("705Reserve", 1) + loopedLine("705   ", 2) + loopedLine("395100", 2) + loopedLine("395250", 3) + "396351\n";
    QCOMPARE(writtenRecord(s1, 1, map), expected);
    QCOMPARE(mapEntry(map, "296-1"), QStringLiteral("amount 0"));
    QCOMPARE(mapEntry(map, "395-1"), QStringLiteral("none"));
    QCOMPARE(mapEntry(map, "705-3"), QStringLiteral("none"));
    QCOMPARE(mapEntry(map, "395-3"), QStringLiteral("amount 250.5"));
}

void TestSch1::totalsWithoutRows()
{
    TaxData_Sch1 s1;
    // The two totals differ: 296 needs an addition row to be written, 396 is written on its own.
    s1.fld_296.m_value = 50;
    s1.fld_396.m_value = 70;
    NetfileFieldMap map;
    QCOMPARE(writtenRecord(s1, 1, map), QByteArray("39670\n"));
    QCOMPARE(mapEntry(map, "296-1"), QStringLiteral("none"));
}

QTEST_GUILESS_MAIN(TestSch1)
#include "tst_sch1.moc"
