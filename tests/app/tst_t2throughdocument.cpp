// The T2 return calculated by the return document, with the T2 and
// Schedule 1 filled in (and Schedules 7 and 3 where a case needs their
// amounts): Schedule 1's net income reaches line 300, and the T2's own lines
// follow from it through the whole calculation.

#include "document/individualtaxdata.h"
#include "document/returnsteps_p.h"
#include "returnbuilders.h"
#include "sch1/taxdata_sch1.h"
#include "sch3/taxdata_sch3.h"
#include "sch7/taxdata_sch7.h"
#include "t2/taxdata_t2new.h"

#include <QtTest>

#include <memory>

namespace {

// Holds one return under test. The document is owned here; t2 and sch1 are plain pointers obtained
// from it, not to be deleted and good only while doc lives. Moving a Return moves the pointer to
// the document and not the document itself, so both stay valid when newReturn hands the struct
// back.
struct Return {
    std::unique_ptr<IndividualTaxData> doc;
    TaxData_T2New *t2 = nullptr;
    TaxData_Sch1 *sch1 = nullptr;
};

// A new return of an Ontario corporation; the first calculation adds the
// forms a return needs, Schedule 1 among them.
Return newReturn(int corpType, int days, double instalments)
{
    // Built in two stages: the T2 is added and filled by hand, then a calculation brings in the
    // other forms. The callers check sch1 themselves, because QVERIFY leaves a function with a
    // bare return and so cannot be used in one that returns a value.
    Return r;
    r.doc.reset(new IndividualTaxData);
    r.doc->createProvincialManagers();
    r.doc->AddForm(FORM_T2, false, 0);
    r.t2 = r.doc->form<TaxData_T2New>(FORM_T2);
    r.t2->fld_BN1.m_value = "123456782";
    r.t2->fld_BN2.m_value = "0001";
    r.t2->fld_CorpName2.m_value = "Maple Widgets Ltd.";
    r.t2->fld_StartDate.m_date = QDate(2026, 1, 1);
    // The end date is inclusive, hence days - 1: 365 days run from 1 January to 31 December 2026,
    // and 300 days end on 27 October. Without the - 1 the day count checked in lines() would be
    // one too high.
    r.t2->fld_EndDate.m_date = QDate(2026, 1, 1).addDays(days - 1);
    // The rows use 0 for a CCPC and 2 for a public corporation.
    r.t2->fld_CorpType.m_value = corpType;
    r.t2->fld_290.m_value = 1;
    r.t2->fld_TaxExemptSection149.m_value = 3;
    r.t2->fld_Line750.m_value = 9;
    r.t2->fld_Line840.m_value = instalments;
    // Must come before the Schedule 1 lookup below, since it is this calculation that adds the
    // form. The result is not looked at here; lines() checks the one from its own calculation.
    r.doc->Calculate(nullptr);
    r.sch1 = r.doc->form<TaxData_Sch1>(FORM_SCH1);
    return r;
}

// What a row enters besides Schedule 1. By default nothing: no worksheet
// choice, and no Schedule 7 or Schedule 3 in the return.
struct Entries {
    // -1 is no choice. The rows use 1 for the prior year's capital, 2 for the current year's and 3
    // for the associated corporations'.
    int option415 = -1;
    double capitalPriorYear = 0.0;
    double capitalCurYear = 0.0;
    double capitalAssociated = 0.0;

    bool overwrite417 = false;
    double typed417 = 0.0;

    // Set by sch7() whatever the amounts are, so a schedule filled with zeros can be told from no
    // schedule at all.
    bool hasSch7 = false;
    double activeBusinessIncome = 0.0;     // Schedule 7 line 400
    double investmentIncome = 0.0;         // Schedule 7 line 440
    double adjustedInvestmentIncome = 0.0; // Schedule 7 line 745

    double line520 = 0.0;
    double line535 = 0.0;
    double line570 = 0.0;
    double line575 = 0.0;

    // Set by both partIV() and dividendsPaid(), so either one alone brings in Schedule 3, with the
    // amounts of the other left at 0.
    bool hasSch3 = false;
    double partIVBeforeDeductions = 0.0;     // Schedule 3 amount 2A
    double partIVConnected = 0.0;            // 2G
    double partIVEligible = 0.0;             // 2J
    double lossesApplied = 0.0;              // 2D
    double partIVPayable = 0.0;              // line 360, to T2 line 712
    double eligibleDividendsRefund = 0.0;    // 3B, T2 amount AA
    double nonEligibleDividendsRefund = 0.0; // 3C, T2 amount DD

    Entries &capital(int option, double priorYear, double curYear, double associated)
    {
        option415 = option;
        capitalPriorYear = priorYear;
        capitalCurYear = curYear;
        capitalAssociated = associated;
        return *this;
    }
    Entries &sch7(double line400, double line440, double line745)
    {
        hasSch7 = true;
        activeBusinessIncome = line400;
        investmentIncome = line440;
        adjustedInvestmentIncome = line745;
        return *this;
    }
    Entries &typed(double line417)
    {
        overwrite417 = true;
        typed417 = line417;
        return *this;
    }
    Entries &carried(double erdtoh, double nerdtoh, double erdtohRefund, double nerdtohRefund)
    {
        line520 = erdtoh;
        line535 = nerdtoh;
        line570 = erdtohRefund;
        line575 = nerdtohRefund;
        return *this;
    }
    Entries &partIV(double before, double connected, double eligible, double losses, double payable)
    {
        hasSch3 = true;
        partIVBeforeDeductions = before;
        partIVConnected = connected;
        partIVEligible = eligible;
        lossesApplied = losses;
        partIVPayable = payable;
        return *this;
    }
    // Takes the refund amounts 3B and 3C, not the dividends themselves. On a copy of an earlier
    // Entries it replaces these two and leaves the Part IV amounts as they were.
    Entries &dividendsPaid(double eligible, double nonEligible)
    {
        hasSch3 = true;
        eligibleDividendsRefund = eligible;
        nonEligibleDividendsRefund = nonEligible;
        return *this;
    }
};

// Schedules 7 and 3 calculate nothing of their own yet, so the amounts typed
// into them are the ones the whole calculation carries to the T2.
void enter(Return &r, const Entries &e)
{
    // Needs a Return from newReturn, with t2 set, and a calculation afterwards for the amounts to
    // reach the other lines. The T2 fields are written for each row, defaults included.
    TaxData_T2New &t2 = *r.t2;
    t2.fld_ws_415_option.m_value = e.option415;
    t2.fld_ws_capital_prior_year.m_value = e.capitalPriorYear;
    t2.fld_ws_capital_cur_year.m_value = e.capitalCurYear;
    t2.fld_ws_capital_associated.m_value = e.capitalAssociated;
    // The flag and the amount go in together: with the flag set, the 60,000 typed in one row must
    // outlast the calculation although Schedule 7 holds 80,000.
    t2.fld_overwrite_417.m_value = e.overwrite417;
    t2.fld_417.m_value = e.typed417;
    t2.fld_520.m_value = e.line520;
    t2.fld_535.m_value = e.line535;
    t2.fld_570.m_value = e.line570;
    t2.fld_575.m_value = e.line575;

    if (e.hasSch7) {
        auto &sch7 = formOf<TaxData_Sch7>(*r.doc, FORM_SCH7);
        sch7.fld_IncActBusi.m_value = e.activeBusinessIncome;
        sch7.fld_page1_092.m_value = e.investmentIncome;
        sch7.fld_745.m_value = e.adjustedInvestmentIncome;
    }
    if (e.hasSch3) {
        auto &sch3 = formOf<TaxData_Sch3>(*r.doc, FORM_SCH3);
        sch3.fld_Part2_PartIVTax_b4_deduction.m_value = e.partIVBeforeDeductions;
        sch3.fld_2G.m_value = e.partIVConnected;
        sch3.fld_2J.m_value = e.partIVEligible;
        sch3.fld_Part2_b4_360.m_value = e.lossesApplied;
        sch3.fld_Part2_360.m_value = e.partIVPayable;
        sch3.fld_Part3_3B.m_value = e.eligibleDividendsRefund;
        sch3.fld_Part3_3C.m_value = e.nonEligibleDividendsRefund;
    }
}

} // namespace

// Lets Entries be a column of the data table and be fetched again. The macro specialises a Qt
// template, so it has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Entries)

class TestT2ThroughDocument : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: it runs this one before the first test and
    // cleanupTestCase after the last, and calls lines_data to build the table that lines is run
    // over, once per row.
    void initTestCase();
    void cleanupTestCase();

    void lines_data();
    void lines();
    void generalReductionComesBackWithTheType();
    void lossReachesTheFilingLine();

private:
    // The value p_for_quorvin had before the tests, kept so that it can be put back.
    bool m_wholeUnits = false;
};

void TestT2ThroughDocument::initTestCase()
{
    // The flag is a static member, shared by the whole process, so it is saved before it is
    // changed. The expected amounts in this class are whole, such as 30,667 for 30 2/3% of
    // 100,000.
    m_wholeUnits = CFloatField::p_for_quorvin;
    CFloatField::p_for_quorvin = true;
}

void TestT2ThroughDocument::cleanupTestCase()
{
    CFloatField::p_for_quorvin = m_wholeUnits;
}

void TestT2ThroughDocument::lines_data()
{
    // The values of a row are matched to the columns by position, and their types must agree
    // exactly: an amount is written 0.0, since a plain 0 would be an int. The names must be the
    // ones lines() passes to QFETCH and QTEST. A new column therefore needs a value at the same
    // place in each row.
    QTest::addColumn<int>("corpType");
    QTest::addColumn<int>("days");
    QTest::addColumn<double>("additions");  // Schedule 1 line 110
    QTest::addColumn<double>("deductions"); // Schedule 1 line 408
    QTest::addColumn<double>("instalments");
    QTest::addColumn<double>("line300");
    QTest::addColumn<double>("line410");
    QTest::addColumn<double>("line430");
    QTest::addColumn<double>("line638");
    QTest::addColumn<double>("line639");
    QTest::addColumn<double>("line608");
    QTest::addColumn<double>("line700");
    QTest::addColumn<Entries>("entries");
    // The columns after entries are expected results again, not input.
    QTest::addColumn<double>("line415");
    QTest::addColumn<double>("line417");
    QTest::addColumn<double>("line422");
    QTest::addColumn<double>("line604");
    QTest::addColumn<double>("line450");
    QTest::addColumn<double>("line784");

    const Entries none;
    QTest::newRow("CCPC within the limit") << 0 << 365 << 455000.0 << 5000.0 << 50000.0 << 450000.0 << 500000.0
                                           << 85500.0 << 0.0 << 0.0 << 45000.0 << 40500.0 << none << 0.0 << 0.0
                                           << 0.0 << 0.0 << 0.0 << 0.0;
    // The 300,000 above the limit gets the general reduction instead: 638 = 13% x 300,000 =
    // 39,000; 700 = 304,000 - 95,000 - 80,000 - 39,000 = 90,000.
    QTest::newRow("CCPC over the limit") << 0 << 365 << 800000.0 << 0.0 << 0.0 << 800000.0 << 500000.0 << 95000.0
                                         << 39000.0 << 0.0 << 80000.0 << 90000.0 << none << 0.0 << 0.0 << 0.0
                                         << 0.0 << 0.0 << 0.0;
    // A short year prorates the limit: 410 = 500,000 x 300 / 365 = 410,959; 430 = 19% of that =
    // 78,082; 638 = 13% x 39,041 = 5,075; 700 = 171,000 - 78,082 - 45,000 - 5,075 = 42,843.
    QTest::newRow("300 days") << 0 << 300 << 455000.0 << 5000.0 << 50000.0 << 450000.0 << 410959.0 << 78082.0
                              << 5075.0 << 0.0 << 45000.0 << 42843.0 << none << 0.0 << 0.0 << 0.0 << 0.0 << 0.0
                              << 0.0;
    QTest::newRow("356 days") << 0 << 356 << 600000.0 << 0.0 << 50000.0 << 600000.0 << 487671.0 << 92657.0
                              << 14603.0 << 0.0 << 60000.0 << 60740.0 << none << 0.0 << 0.0 << 0.0 << 0.0 << 0.0
                              << 0.0;
    // One day more, 51 full weeks, and the limit is whole again; prorated it would be 489,041.
    // With the row above this pins both sides of the boundary.
    QTest::newRow("357 days") << 0 << 357 << 600000.0 << 0.0 << 50000.0 << 600000.0 << 500000.0 << 95000.0
                              << 13000.0 << 0.0 << 60000.0 << 60000.0 << none << 0.0 << 0.0 << 0.0 << 0.0 << 0.0
                              << 0.0;
    QTest::newRow("public corporation") << 2 << 365 << 1000000.0 << 0.0 << 150000.0 << 1000000.0 << 0.0 << 0.0
                                        << 0.0 << 130000.0 << 100000.0 << 150000.0 << none << 0.0 << 0.0 << 0.0
                                        << 0.0 << 0.0 << 0.0;
    QTest::newRow("loss") << 0 << 365 << 0.0 << 20000.0 << 1000.0 << -20000.0 << 500000.0 << 0.0 << 0.0 << 0.0
                          << 0.0 << 0.0 << none << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;

    // Taxable income 450,000 unless noted: line 550 is 171,000 and line 608
    // 45,000. E = 500,000 x 415 / 90,000; G = 500,000 / 100,000 x (417 - 50,000).

    // (8M - 10M) x 0.225% is negative: no reduction.
    QTest::newRow("taxable capital under 10 million")
        << 0 << 365 << 455000.0 << 5000.0 << 50000.0 << 450000.0 << 500000.0 << 85500.0 << 0.0 << 0.0 << 45000.0
        << 40500.0 << Entries().capital(1, 8000000, 30000000, 30000000) << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    // 415 = (15M - 10M) x 0.225% = 11,250 from the prior year; E = 62,500;
    // 426 = 437,500; 430 = 19% = 83,125; 638 = 13% x (450,000 - 437,500) =
    // 1,625; 700 = 171,000 - 83,125 - 45,000 - 1,625 = 41,250.
    QTest::newRow("taxable capital, not associated")
        << 0 << 365 << 455000.0 << 5000.0 << 50000.0 << 450000.0 << 500000.0 << 83125.0 << 1625.0 << 0.0 << 45000.0
        << 41250.0 << Entries().capital(1, 15000000, 40000000, 60000000) << 11250.0 << 0.0 << 62500.0 << 0.0 << 0.0
        << 0.0;
    // The current year's 50M: 415 = 90,000, E = the whole 500,000; no
    // deduction; 638 = 13% x 450,000 = 58,500; 700 = 171,000 - 45,000 - 58,500.
    QTest::newRow("taxable capital of 50 million")
        << 0 << 365 << 455000.0 << 5000.0 << 50000.0 << 450000.0 << 500000.0 << 0.0 << 58500.0 << 0.0 << 45000.0
        << 67500.0 << Entries().capital(2, 0, 50000000, 0) << 90000.0 << 0.0 << 500000.0 << 0.0 << 0.0 << 0.0;
    // The associated corporation's 20M: 415 = 22,500, E = 125,000; 426 =
    // 375,000; 430 = 71,250; 638 = 13% x 75,000 = 9,750; 700 = 171,000 -
    // 71,250 - 45,000 - 9,750 = 45,000.
    QTest::newRow("taxable capital, associated")
        << 0 << 365 << 455000.0 << 5000.0 << 50000.0 << 450000.0 << 500000.0 << 71250.0 << 9750.0 << 0.0 << 45000.0
        << 45000.0 << Entries().capital(3, 50000000, 40000000, 20000000) << 22500.0 << 0.0 << 125000.0 << 0.0 << 0.0
        << 0.0;
    // Line 400 450,000 from Schedule 7, 417 = 80,000: G = 5 x 30,000 = 150,000;
    // 426 = 350,000; 430 = 66,500; 638 = 13% x 100,000 = 13,000; 700 =
    // 171,000 - 66,500 - 45,000 - 13,000 = 46,500.
    QTest::newRow("passive income") << 0 << 365 << 455000.0 << 5000.0 << 50000.0 << 450000.0 << 500000.0
                                    << 66500.0 << 13000.0 << 0.0 << 45000.0 << 46500.0
                                    << Entries().sch7(450000, 0, 80000) << 0.0 << 80000.0 << 150000.0 << 0.0
                                    << 0.0 << 0.0;
    // 417 of 50,000 leaves G at 0: as within the limit.
    QTest::newRow("passive income of 50,000") << 0 << 365 << 455000.0 << 5000.0 << 50000.0 << 450000.0
                                              << 500000.0 << 85500.0 << 0.0 << 0.0 << 45000.0 << 40500.0
                                              << Entries().sch7(450000, 0, 50000) << 0.0 << 50000.0 << 0.0 << 0.0
                                              << 0.0 << 0.0;
    // E 62,500 and G 150,000: the greater reduces, not their sum 212,500.
    QTest::newRow("passive income over taxable capital")
        << 0 << 365 << 455000.0 << 5000.0 << 50000.0 << 450000.0 << 500000.0 << 66500.0 << 13000.0 << 0.0 << 45000.0
        << 46500.0 << Entries().capital(1, 15000000, 0, 0).sch7(450000, 0, 80000) << 11250.0 << 80000.0 << 150000.0
        << 0.0 << 0.0 << 0.0;
    // E 125,000 and G 5 x 10,000 = 50,000: as "taxable capital, associated".
    QTest::newRow("taxable capital over passive income")
        << 0 << 365 << 455000.0 << 5000.0 << 50000.0 << 450000.0 << 500000.0 << 71250.0 << 9750.0 << 0.0 << 45000.0
        << 45000.0 << Entries().capital(3, 0, 0, 20000000).sch7(450000, 0, 60000) << 22500.0 << 60000.0 << 125000.0
        << 0.0 << 0.0 << 0.0;
    // The typed 60,000 stands over Schedule 7's 80,000: G = 50,000; 426 =
    // 450,000 = taxable income; 430 = 85,500; 638 = 0; 700 = 40,500.
    QTest::newRow("line 417 typed over Schedule 7")
        << 0 << 365 << 455000.0 << 5000.0 << 50000.0 << 450000.0 << 500000.0 << 85500.0 << 0.0 << 0.0 << 45000.0
        << 40500.0 << Entries().sch7(450000, 0, 80000).typed(60000) << 0.0 << 60000.0 << 50000.0 << 0.0 << 0.0
        << 0.0;

    // Taxable income 400,000 from line 400 300,000 and line 440 60,000:
    // 430 = 57,000; 638 = 13% x (400,000 - 360,000) = 5,200; 604 = 10 2/3% x
    // min(60,000, 100,000) = 6,400; 700 = 152,000 + 6,400 - 57,000 - 40,000 -
    // 5,200 = 56,200. 450 = least of A 30 2/3% x 60,000 = 18,400, L 30 2/3% x
    // (400,000 - 300,000) = 30,667 and M 56,200.
    QTest::newRow("refundable portion of investment income")
        << 0 << 365 << 400000.0 << 0.0 << 60000.0 << 400000.0 << 500000.0 << 57000.0 << 5200.0 << 0.0 << 40000.0
        << 56200.0 << Entries().sch7(300000, 60000, 0) << 0.0 << 0.0 << 0.0 << 6400.0 << 18400.0 << 0.0;
    // Taxable income 350,000, line 440 100,000: 638 = 0; 604 = 10 2/3% x
    // 50,000 = 5,333; 700 = 133,000 + 5,333 - 57,000 - 35,000 = 46,333. 450 =
    // least of A 30,667, L 30 2/3% x 50,000 = 15,333 and M 46,333.
    QTest::newRow("refundable portion of taxable income")
        << 0 << 365 << 350000.0 << 0.0 << 50000.0 << 350000.0 << 500000.0 << 57000.0 << 0.0 << 0.0 << 35000.0
        << 46333.0 << Entries().sch7(300000, 100000, 0) << 0.0 << 0.0 << 0.0 << 5333.0 << 15333.0 << 0.0;
    // A public corporation has no line 440 and no refundable tax.
    QTest::newRow("public corporation with investment income")
        << 2 << 365 << 1000000.0 << 0.0 << 150000.0 << 1000000.0 << 0.0 << 0.0 << 0.0 << 130000.0 << 100000.0
        << 150000.0 << Entries().sch7(900000, 100000, 0) << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;

    // Taxable income 400,000, line 440 100,000: 604 = 10,667; 700 = 152,000 +
    // 10,667 - 57,000 - 40,000 = 65,667; 450 = 30,667 (A, L 30,667, M 65,667).
    const Entries dividends = Entries()
                                  .sch7(300000, 100000, 0)
                                  .carried(5000, 20000, 1000, 4000)
                                  .partIV(15000, 3000, 7000, 2000, 13000)
                                  .dividendsPaid(9000, 55000);
    // E = 2G + 2J = 10,000; L = 2A - E = 5,000; P = L - 2D = 3,000; NERDTOH =
    // 20,000 + 30,667 + 3,000 - 4,000 = 49,667; 2D < L so Q = E; ERDTOH =
    // 5,000 + 10,000 - 1,000 = 14,000. CC = min(9,000, 14,000) = 9,000; FF =
    // min(55,000, 49,667); GG = 5,333; HH = 5,000; II = 5,000; 784 = 9,000 +
    // 49,667 + 5,000 = 63,667.
    QTest::newRow("dividend refund") << 0 << 365 << 400000.0 << 0.0 << 0.0 << 400000.0 << 500000.0 << 57000.0
                                     << 0.0 << 0.0 << 40000.0 << 65667.0 << dividends << 0.0 << 0.0 << 0.0
                                     << 10667.0 << 30667.0 << 63667.0;
    // 2D 8,000 > L 5,000: P = 0, Q = 10,000 - 3,000 = 7,000; NERDTOH = 20,000
    // + 30,667 - 4,000 = 46,667; ERDTOH = 5,000 + 7,000 - 1,000 = 11,000; CC =
    // min(20,000, 11,000); FF = min(40,000, 46,667); GG = HH = 0; 784 = 51,000.
    QTest::newRow("dividend refund, losses over Part IV tax")
        << 0 << 365 << 400000.0 << 0.0 << 0.0 << 400000.0 << 500000.0 << 57000.0 << 0.0 << 0.0 << 40000.0
        << 65667.0 << Entries(dividends).partIV(15000, 3000, 7000, 8000, 7000).dividendsPaid(20000, 40000) << 0.0
        << 0.0 << 0.0 << 10667.0 << 30667.0 << 51000.0;
    // Negative 520 and 535 count as 0: NERDTOH = 30,667 + 3,000 - 4,000 =
    // 29,667; ERDTOH = 10,000 - 1,000 = 9,000; CC = 9,000; FF = 29,667; HH =
    // 0; 784 = 38,667.
    QTest::newRow("dividend refund, negative balances carried in")
        << 0 << 365 << 400000.0 << 0.0 << 0.0 << 400000.0 << 500000.0 << 57000.0 << 0.0 << 0.0 << 40000.0
        << 65667.0 << Entries(dividends).carried(-5000, -20000, 1000, 4000) << 0.0 << 0.0 << 0.0 << 10667.0
        << 30667.0 << 38667.0;
}

void TestT2ThroughDocument::lines()
{
    QFETCH(int, corpType);
    QFETCH(int, days);
    QFETCH(double, additions);
    QFETCH(double, deductions);
    QFETCH(double, instalments);
    QFETCH(Entries, entries);
    QFETCH(double, line784);

    Return r = newReturn(corpType, days, instalments);
    QVERIFY(r.sch1);
    // The form is already in the return, so the amounts go in between the two calculations; only
    // the second one sees them.
    r.sch1->fld_110.m_value = additions;
    r.sch1->fld_408.m_value = deductions;
    enter(r, entries);
    QCOMPARE(r.doc->Calculate(nullptr), 0);

    TaxData_T2New &t2 = *r.t2;
    QTEST(r.sch1->fld_T2_300.m_value, "line300");
    QTEST(t2.fld_NetInc.m_value, "line300");
    QCOMPARE(t2.fld_TaxableInc.m_value, std::max(0.0, t2.fld_NetInc.m_value));
    // QCOMPARE wants both sides of one type, hence the cast.
    QCOMPARE(t2.fld_NumDaysTaxYear.m_value, double(days));
    QTEST(t2.fld_410.m_value, "line410");
    QTEST(t2.fld_Line415.m_value, "line415");
    QTEST(t2.fld_417.m_value, "line417");
    QTEST(t2.fld_422.m_value, "line422");
    QTEST(t2.fld_430.m_value, "line430");
    QTEST(t2.fld_Line638.m_value, "line638");
    QTEST(t2.fld_Line639.m_value, "line639");
    QTEST(t2.fld_Line608.m_value, "line608");
    QTEST(t2.fld_Line604.m_value, "line604");
    QTEST(t2.fld_Line700.m_value, "line700");
    QTEST(t2.fld_Line450.m_value, "line450");
    QCOMPARE(t2.fld_Line784.m_value, line784);
    QCOMPARE(bool(t2.fld_overwrite_417.m_value), entries.overwrite417);
    QCOMPARE(t2.fld_Line712.m_value, entries.partIVPayable);
    // In the first dividend row this is 65,667 + 13,000 = 78,667.
    QCOMPARE(t2.fld_TotalFedTax.m_value, t2.fld_Line700.m_value + t2.fld_Line712.m_value);

    // The summary nets the taxes payable against the credits.
    QCOMPARE(t2.fld_Line770.m_value, t2.fld_TotalFedTax.m_value + t2.fld_Line760.m_value);
    QCOMPARE(t2.fld_Line890.m_value, instalments + line784 + t2.fld_Line812.m_value);
    const double due = t2.fld_Line770.m_value - t2.fld_Line890.m_value;
    // At most one of the two is filled: a due of -1,000 expects a refund of 1,000 and a balance of
    // 0, and a due of exactly 0 leaves both at 0.
    QCOMPARE(t2.fld_Refund.m_value, due < 0 ? -due : 0.0);
    QCOMPARE(t2.fld_Balance.m_value, due < 0 ? 0.0 : due);
}

// Changes the corporation type in a return that has already been calculated, where amounts of the
// first type could linger. The rows of lines() set the type before the first calculation and
// cannot show this.
void TestT2ThroughDocument::generalReductionComesBackWithTheType()
{
    Return r = newReturn(0, 365, 0.0);
    QVERIFY(r.sch1);
    r.sch1->fld_110.m_value = 1000000;
    r.doc->Calculate(nullptr);
    // 13% of the 500,000 above the limit.
    QCOMPARE(r.t2->fld_Line638.m_value, 65000.0);
    QCOMPARE(r.t2->fld_Line639.m_value, 0.0);

    r.t2->fld_CorpType.m_value = 2;
    r.doc->Calculate(nullptr);
    QVERIFY(!r.t2->fld_Page5GeneralTaxReductionNotApply.m_value);
    QCOMPARE(r.t2->fld_Line638.m_value, 0.0);
    QCOMPARE(r.t2->fld_Line639.m_value, 130000.0);
}

void TestT2ThroughDocument::lossReachesTheFilingLine()
{
    Return r = newReturn(0, 365, 0.0);
    QVERIFY(r.sch1);
    // The half dollar tests rounding on a loss: it goes away from zero, so the net income is
    // -12,501 and not -12,500.
    r.sch1->fld_408.m_value = 12500.5;
    r.doc->Calculate(nullptr);
    QCOMPARE(r.t2->fld_NetInc.m_value, -12501.0);

    // The loss is filed with its sign; the record is made without a file.
    NetfileFieldMap map;
    int counter = 0;
    // Works on the calculated fields, so it has to follow Calculate. The null argument is the
    // file; the result is read from the map.
    r.t2->WriteNetfile(1, map, nullptr, counter);
    const auto line300 = map.find("300-1");
    // Ends the test if the entry is absent, before the iterator is dereferenced below.
    QVERIFY(line300 != map.end());
    // The type is checked before fValue is read, as it says which kind of value the entry holds.
    QCOMPARE(line300->second.type, qint32(NETFILE_VALUE_AMOUNT));
    QCOMPARE(line300->second.value.fValue, -12501.0);
    // With nothing but a deduction entered, Schedule 1 must still be due for filing along with the
    // T2.
    QVERIFY(!r.sch1->shouldSkipWriteNetfile());
}

// Supplies main(). The moc output is included below because the Q_OBJECT class is declared in this
// source file and not in a header.
QTEST_MAIN(TestT2ThroughDocument)
#include "tst_t2throughdocument.moc"
