// The T2 return calculated by the return document, with only the T2 and
// Schedule 1 filled in: Schedule 1's net income reaches line 300, and the
// T2's own lines follow from it through the whole calculation.

#include "document/individualtaxdata.h"
#include "document/returnsteps_p.h"
#include "sch1/taxdata_sch1.h"
#include "t2/taxdata_t2new.h"

#include <QtTest>

#include <memory>

namespace {

struct Return {
    std::unique_ptr<IndividualTaxData> doc;
    TaxData_T2New *t2 = nullptr;
    TaxData_Sch1 *sch1 = nullptr;
};

// A new return of an Ontario corporation; the first calculation adds the
// forms a return needs, Schedule 1 among them.
Return newReturn(int corpType, int days, double instalments)
{
    Return r;
    r.doc.reset(new IndividualTaxData);
    r.doc->createProvincialManagers();
    r.doc->AddForm(FORM_T2, false, 0);
    r.t2 = r.doc->form<TaxData_T2New>(FORM_T2);
    r.t2->fld_BN1.m_value = "123456782";
    r.t2->fld_BN2.m_value = "0001";
    r.t2->fld_CorpName2.m_value = "Maple Widgets Ltd.";
    r.t2->fld_StartDate.m_date = QDate(2026, 1, 1);
    r.t2->fld_EndDate.m_date = QDate(2026, 1, 1).addDays(days - 1);
    r.t2->fld_CorpType.m_value = corpType;
    r.t2->fld_290.m_value = 1;
    r.t2->fld_TaxExemptSection149.m_value = 3;
    r.t2->fld_Line750.m_value = 9;
    r.t2->fld_Line840.m_value = instalments;
    r.doc->Calculate(nullptr);
    r.sch1 = r.doc->form<TaxData_Sch1>(FORM_SCH1);
    return r;
}

} // namespace

class TestT2ThroughDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void lines_data();
    void lines();
    void generalReductionComesBackWithTheType();
    void lossReachesTheFilingLine();

private:
    bool m_wholeUnits = false;
};

void TestT2ThroughDocument::initTestCase()
{
    m_wholeUnits = CFloatField::p_for_quorvin;
    CFloatField::p_for_quorvin = true;
}

void TestT2ThroughDocument::cleanupTestCase()
{
    CFloatField::p_for_quorvin = m_wholeUnits;
}

void TestT2ThroughDocument::lines_data()
{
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

    QTest::newRow("CCPC within the limit") << 0 << 365 << 455000.0 << 5000.0 << 50000.0 << 450000.0 << 500000.0
                                           << 85500.0 << 0.0 << 0.0 << 45000.0 << 40500.0;
    QTest::newRow("CCPC over the limit") << 0 << 365 << 800000.0 << 0.0 << 0.0 << 800000.0 << 500000.0 << 95000.0
                                         << 39000.0 << 0.0 << 80000.0 << 90000.0;
    QTest::newRow("300 days") << 0 << 300 << 455000.0 << 5000.0 << 50000.0 << 450000.0 << 410959.0 << 78082.0
                              << 5075.0 << 0.0 << 45000.0 << 42843.0;
    QTest::newRow("356 days") << 0 << 356 << 600000.0 << 0.0 << 50000.0 << 600000.0 << 487671.0 << 92657.0
                              << 14603.0 << 0.0 << 60000.0 << 60740.0;
    QTest::newRow("357 days") << 0 << 357 << 600000.0 << 0.0 << 50000.0 << 600000.0 << 500000.0 << 95000.0
                              << 13000.0 << 0.0 << 60000.0 << 60000.0;
    QTest::newRow("public corporation") << 2 << 365 << 1000000.0 << 0.0 << 150000.0 << 1000000.0 << 0.0 << 0.0
                                        << 0.0 << 130000.0 << 100000.0 << 150000.0;
    QTest::newRow("loss") << 0 << 365 << 0.0 << 20000.0 << 1000.0 << -20000.0 << 500000.0 << 0.0 << 0.0 << 0.0
                          << 0.0 << 0.0;
}

void TestT2ThroughDocument::lines()
{
    QFETCH(int, corpType);
    QFETCH(int, days);
    QFETCH(double, additions);
    QFETCH(double, deductions);
    QFETCH(double, instalments);

    Return r = newReturn(corpType, days, instalments);
    QVERIFY(r.sch1);
    r.sch1->fld_110.m_value = additions;
    r.sch1->fld_408.m_value = deductions;
    QCOMPARE(r.doc->Calculate(nullptr), 0);

    TaxData_T2New &t2 = *r.t2;
    QTEST(r.sch1->fld_T2_300.m_value, "line300");
    QTEST(t2.fld_NetInc.m_value, "line300");
    QCOMPARE(t2.fld_TaxableInc.m_value, std::max(0.0, t2.fld_NetInc.m_value));
    QCOMPARE(t2.fld_NumDaysTaxYear.m_value, double(days));
    QTEST(t2.fld_410.m_value, "line410");
    QTEST(t2.fld_430.m_value, "line430");
    QTEST(t2.fld_Line638.m_value, "line638");
    QTEST(t2.fld_Line639.m_value, "line639");
    QTEST(t2.fld_Line608.m_value, "line608");
    QTEST(t2.fld_Line700.m_value, "line700");
    QCOMPARE(t2.fld_Line604.m_value, 0.0);
    QCOMPARE(t2.fld_Line450.m_value, 0.0);
    QCOMPARE(t2.fld_TotalFedTax.m_value, t2.fld_Line700.m_value);

    // The summary nets the taxes payable against the credits.
    QCOMPARE(t2.fld_Line770.m_value, t2.fld_TotalFedTax.m_value + t2.fld_Line760.m_value);
    QCOMPARE(t2.fld_Line890.m_value, instalments + t2.fld_Line812.m_value);
    const double due = t2.fld_Line770.m_value - t2.fld_Line890.m_value;
    QCOMPARE(t2.fld_Refund.m_value, due < 0 ? -due : 0.0);
    QCOMPARE(t2.fld_Balance.m_value, due < 0 ? 0.0 : due);
}

void TestT2ThroughDocument::generalReductionComesBackWithTheType()
{
    Return r = newReturn(0, 365, 0.0);
    QVERIFY(r.sch1);
    r.sch1->fld_110.m_value = 1000000;
    r.doc->Calculate(nullptr);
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
    r.sch1->fld_408.m_value = 12500.5;
    r.doc->Calculate(nullptr);
    QCOMPARE(r.t2->fld_NetInc.m_value, -12501.0);

    // The loss is filed with its sign; the record is made without a file.
    NetfileFieldMap map;
    int counter = 0;
    r.t2->WriteNetfile(1, map, nullptr, counter);
    const auto line300 = map.find("300-1");
    QVERIFY(line300 != map.end());
    QCOMPARE(line300->second.type, qint32(NETFILE_VALUE_AMOUNT));
    QCOMPARE(line300->second.value.fValue, -12501.0);
    QVERIFY(!r.sch1->shouldSkipWriteNetfile());
}

QTEST_MAIN(TestT2ThroughDocument)
#include "tst_t2throughdocument.moc"
