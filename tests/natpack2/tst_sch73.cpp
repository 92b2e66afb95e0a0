/*
 * Checks how TaxData_Sch73 gathers partnerships into its table and what it passes on to Schedules
 * 1 and 6. Forms of Schedules 71 and 72 are filled by one shared helper, transferred into rows by
 * index, and compared column by column. Other tests fill the table first and then show which rows
 * a transfer or a clearing leaves alone. The transfer calls return 0 whether or not they change a
 * row, so the tests judge by the cells and not by the result.
 */
#include "sch71/taxdata_sch71.h"
#include "sch72/taxdata_sch72.h"
#include "sch73/taxdata_sch73.h"

#include <QtTest>

namespace {

// A template because the Schedule 71 and 72 forms share these member names. Each amount is base
// plus its own offset, so a value that lands in the wrong column is noticed; fld_4T is negative to
// show that the sign is kept.
template <class Form>
void fillPartnership(Form &form, const QString &name, double base)
{
    form.fld_PartnershipName.m_value = CString(name);
    form.fld_pn1.m_value = CString("123456789");
    form.fld_pn2.m_value = CString("0001");
    form.fld_DateStart.m_date = QDate(2025, 1, 1);
    form.fld_DateEnd.m_date = QDate(2025, 12, 31);
    form.fld_2I.m_value = base + 0.456; // carried unrounded
    form.fld_2J.m_value = base + 1;
    form.fld_2K.m_value = base + 2;
    form.fld_3E.m_value = base + 3;
    form.fld_4T.m_value = -(base + 4);
    form.fld_4W.m_value = base + 5;
}

// Gives the row values that rowIsClear rejects. The amounts start at 10 so that row 0 does not
// hold zeros, and they differ by row, so row 3 holds 13.
void fillRow(TaxData_Sch73 &form, int r)
{
    form.fld_Part1_AcctNum[r].m_value = CString("AC");
    form.fld_Part1_Name[r].m_value = CString("P");
    form.fld_Part1_Start[r].m_date = QDate(2024, 1, 1);
    form.fld_Part1_End[r].m_date = QDate(2024, 12, 31);
    form.fld_Part1_Multitier[r].m_value = 1;
    // The braced list needs one common pointer type, so a column of another type can't be added to
    // this loop.
    for (auto *column : {&form.fld_Part2_200, &form.fld_Part2_205, &form.fld_Part2_210, &form.fld_Part2_225,
                         &form.fld_300, &form.fld_310})
        (*column)[r].m_value = 10.0 + r;
}

// True only if every cell of the row is clear; a single remaining value makes it false. A cleared
// Multitier is -1, which differs from both values a transfer writes, 0 and 1.
bool rowIsClear(TaxData_Sch73 &form, int r)
{
    bool amountsClear = true;
    for (auto *column : {&form.fld_Part2_200, &form.fld_Part2_205, &form.fld_Part2_210, &form.fld_Part2_225,
                         &form.fld_300, &form.fld_310})
        amountsClear = amountsClear && (*column)[r].m_value == 0.0;
    return amountsClear && form.fld_Part1_AcctNum[r].m_value.IsEmpty() && form.fld_Part1_Name[r].m_value.IsEmpty() &&
           form.fld_Part1_Start[r].IsZero() && form.fld_Part1_End[r].IsZero() &&
           form.fld_Part1_Multitier[r].m_value == -1;
}

} // namespace

class TestSch73 : public QObject
{
    Q_OBJECT

private slots:
    void transfersEachPartnershipIntoItsRow();
    void accountNumber_data();
    void accountNumber();
    void rowOutsideTheTableChangesNothing_data();
    void rowOutsideTheTableChangesNothing();
    void clearsFromIndex_data();
    void clearsFromIndex();
    void amountsForSchedules1And6();
};

// Uses base 100 for row 0 and base 200 for row 1, so a mix-up of the two forms would show in the
// amounts.
void TestSch73::transfersEachPartnershipIntoItsRow()
{
    TaxData_Sch71 single;
    TaxData_Sch72 multi;
    fillPartnership(single, QStringLiteral("Single-tier partnership with a name longer than eighty characters, kept whole"),
                    100.0);
    fillPartnership(multi, QStringLiteral("Multi"), 200.0);

    TaxData_Sch73 form;
    QCOMPARE(form.applySch71Data(0, &single), 0);
    QCOMPARE(form.applySch72Data(1, &multi), 0);
    // Clears from the first unused row on; rows 0 and 1 must survive this, as the checks below
    // read them.
    form.clearFromIndexEntry(2);

    QCOMPARE(form.fld_Part1_Name[0].m_value.m_str, single.fld_PartnershipName.m_value.m_str);
    QCOMPARE(form.fld_Part1_AcctNum[0].m_value.m_str, QStringLiteral("123456789RZ0001"));
    QCOMPARE(form.fld_Part1_Start[0].m_date, QDate(2025, 1, 1));
    QCOMPARE(form.fld_Part1_End[0].m_date, QDate(2025, 12, 31));
    // A row taken from Schedule 71 gets 1 here, and one taken from Schedule 72 gets 0 below.
    QCOMPARE(form.fld_Part1_Multitier[0].m_value, 1);
    // The comparison is tight enough that a value rounded to cents, 100.46, would fail.
    QCOMPARE(form.fld_Part2_200[0].m_value, 100.456);
    QCOMPARE(form.fld_Part2_205[0].m_value, 101.0);
    QCOMPARE(form.fld_Part2_210[0].m_value, 102.0);
    QCOMPARE(form.fld_Part2_225[0].m_value, 103.0);
    QCOMPARE(form.fld_300[0].m_value, -104.0);
    QCOMPARE(form.fld_310[0].m_value, 105.0);

    QCOMPARE(form.fld_Part1_Name[1].m_value.m_str, QStringLiteral("Multi"));
    QCOMPARE(form.fld_Part1_Multitier[1].m_value, 0);
    QCOMPARE(form.fld_Part2_200[1].m_value, 200.456);
    QCOMPARE(form.fld_310[1].m_value, 205.0);

    for (int r = 2; r < TaxData_Sch73::ROWS; ++r)
        QVERIFY(rowIsClear(form, r));
}

void TestSch73::accountNumber_data()
{
    QTest::addColumn<QString>("pn1");
    QTest::addColumn<QString>("pn2");
    QTest::addColumn<QString>("expected");

    QTest::newRow("both parts") << "123456789" << "0001" << "123456789RZ0001";
    // The first part alone decides between a number and "NR": without a second part the "RZ" is
    // still appended.
    QTest::newRow("no second part") << "123456789" << "" << "123456789RZ";
    QTest::newRow("no first part") << "" << "0001" << "NR";
    // Blanks count as no first part, yet the next row shows that blanks around real text are kept
    // in the result.
    QTest::newRow("blanks only") << "   " << "0001" << "NR";
    QTest::newRow("not trimmed") << " 12" << "x " << " 12RZx ";
}

void TestSch73::accountNumber()
{
    QFETCH(QString, pn1);
    QFETCH(QString, pn2);
    QFETCH(QString, expected);

    TaxData_Sch71 partnership;
    partnership.fld_pn1.m_value = CString(pn1);
    partnership.fld_pn2.m_value = CString(pn2);
    TaxData_Sch73 form;
    form.applySch71Data(3, &partnership);
    QCOMPARE(form.fld_Part1_AcctNum[3].m_value.m_str, expected);
}

void TestSch73::rowOutsideTheTableChangesNothing_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("withForm");

    // Valid rows are 0 to 7, so -1 and 8 are the nearest indexes on either side. The last case
    // uses a valid row, which leaves the null form as the only reason to change nothing.
    QTest::newRow("before the first row") << -1 << true;
    QTest::newRow("after the last row") << 8 << true;
    QTest::newRow("far out") << 1000000 << true;
    QTest::newRow("no form") << 0 << false;
}

void TestSch73::rowOutsideTheTableChangesNothing()
{
    QFETCH(int, row);
    QFETCH(bool, withForm);

    TaxData_Sch72 partnership;
    fillPartnership(partnership, QStringLiteral("X"), 1.0);
    TaxData_Sch73 form;
    for (int r = 0; r < TaxData_Sch73::ROWS; ++r)
        fillRow(form, r);
    // Had the row been accepted, its name would become "X" and its first amount 1 + 0.456 = 1.456,
    // which the loop below would notice.
    QCOMPARE(form.applySch72Data(row, withForm ? &partnership : nullptr), 0);
    QCOMPARE(form.applySch71Data(row, nullptr), 0);
    for (int r = 0; r < TaxData_Sch73::ROWS; ++r) {
        QCOMPARE(form.fld_Part1_Name[r].m_value.m_str, QStringLiteral("P"));
        QCOMPARE(form.fld_Part2_200[r].m_value, 10.0 + r);
    }
}

// The second column is the first one limited to 0 to 8: -3 becomes 0 and 20 becomes 8, where 8
// means that no row is cleared.
void TestSch73::clearsFromIndex_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("firstCleared");

    QTest::newRow("negative clears all") << -3 << 0;
    QTest::newRow("zero clears all") << 0 << 0;
    QTest::newRow("from row 3") << 2 << 2;
    QTest::newRow("last row") << 7 << 7;
    QTest::newRow("eight clears none") << 8 << 8;
    QTest::newRow("beyond clears none") << 20 << 8;
}

void TestSch73::clearsFromIndex()
{
    QFETCH(int, from);
    QFETCH(int, firstCleared);

    TaxData_Sch73 form;
    for (int r = 0; r < TaxData_Sch73::ROWS; ++r)
        fillRow(form, r);
    form.clearFromIndexEntry(from);
    for (int r = 0; r < TaxData_Sch73::ROWS; ++r) {
        // Checks both directions: rows from firstCleared on must be clear, earlier ones must not.
        QCOMPARE(rowIsClear(form, r), r >= firstCleared);
        // A row with only some cells wiped would also count as not clear, so one amount of each
        // kept row is compared as well.
        if (r < firstCleared)
            QCOMPARE(form.fld_310[r].m_value, 10.0 + r);
    }
}

void TestSch73::amountsForSchedules1And6()
{
    TaxData_Sch73 form;
    QCOMPARE(form.getF130Sch1(), 0.0);
    form.fld_270.m_value = 100.0;
    form.fld_280.m_value = -30.5;
    form.fld_290.m_value = 10.25;
    form.fld_275.m_value = 44.0;
    form.fld_285.m_value = 12.0;
    // 100 - 30.5 + 10.25 = 79.75. Fields 275 and 285 are set before this call to show that they
    // stay out of the sum.
    QCOMPARE(form.getF130Sch1(), 79.75);
    QCOMPARE(form.getForF899Sch6(), 44.0);
    QCOMPARE(form.getForF901Sch6(), 12.0);
}

QTEST_APPLESS_MAIN(TestSch73)
#include "tst_sch73.moc"
