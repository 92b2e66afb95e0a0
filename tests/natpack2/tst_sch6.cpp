/*
 * Checks two results of TaxData_Sch6: the taxable capital gain, and the gains and losses passed to
 * Schedule 7. Qt Test runs each test once per row of its _data method, and each run builds a new
 * form, so no amount carries over. The Schedule 7 test fills its form through setAmount, which
 * looks fields up by name.
 */
#include "sch6/taxdata_sch6.h"

#include <QtTest>

namespace {

// Sets the named amount; "fld_Part1_Net_3=12.5" and the like.
void setAmount(TaxData_Sch6 &form, const QString &assignment)
{
    const QStringList parts = assignment.split(QLatin1Char('='));
    QCOMPARE(parts.size(), 2);
    // The list holds base pointers, so the type check has to pass before the cast. A failed check
    // returns from this helper only; the calling test runs on, already marked as failed.
    for (CField *f : form.m_fields)
        if (f->m_name == parts[0].toStdString()) {
            QCOMPARE(f->getFieldType(), int(FIELD_TYPE_FLOAT));
            static_cast<CFloatField *>(f)->m_value = parts[1].toDouble();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no field ") + parts[0]));
}

} // namespace

class TestSch6 : public QObject
{
    Q_OBJECT

private slots:
    void taxableCapGain_data();
    void taxableCapGain();
    void gainsAndLossesForSch7_data();
    void gainsAndLossesForSch7();
};

void TestSch6::taxableCapGain_data()
{
    QTest::addColumn<double>("totalGain");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("expected");

    QTest::newRow("empty") << 0.0 << 0.0 << 0.0;
    QTest::newRow("gain") << 1001.0 << 501.0 << 501.0;
    // The limit lies between these two totals: 0.009 lets the gain of 7 through, 0.008 gives 0.
    QTest::newRow("just a gain") << 0.009 << 7.0 << 7.0;
    QTest::newRow("below a cent") << 0.008 << 7.0 << 0.0;
    QTest::newRow("loss") << -1001.0 << 0.0 << 0.0;
    QTest::newRow("loss with a stale gain") << -5.0 << 30.0 << 0.0;
}

void TestSch6::taxableCapGain()
{
    QFETCH(double, totalGain);
    QFETCH(double, gain);
    QFETCH(double, expected);

    TaxData_Sch6 form;
    form.fld_Part9_total_gain.m_value = totalGain;
    form.fld_Part9_gain.m_value = gain;
    QCOMPARE(form.getTaxableCapGain(), expected);
}

void TestSch6::gainsAndLossesForSch7_data()
{
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<double>("gains");
    QTest::addColumn<double>("losses");

    QTest::newRow("empty") << QStringList() << 0.0 << 0.0;
    // Half of each sum is expected: 1000 + 250.5 + 50 = 1300.5 gives 650.25. The 0.008 is too
    // small to be a gain and reduces the losses instead: 300 + 100 - 0.008 = 399.992 gives
    // 199.996.
    QTest::newRow("every part")
        << QStringList{"fld_Part1_Net_1=1000", "fld_Part1_Net_60=-300", "fld_Part2_Net_5=0.008",
                       "fld_Part3_Net_16=250.5", "fld_Part4_Net_12=-100", "fld_Part8_875=50"}
        << 650.25 << 199.996;
    QTest::newRow("a cent is a gain") << QStringList{"fld_Part3_Net_1=0.009"} << 0.0045 << 0.0;
    QTest::newRow("losses only") << QStringList{"fld_Part2_Net_1=-10", "fld_Part4_Net_1=-20"} << 0.0 << 15.0;
    // Parts 6 and 7, the reserves and Part 9 do not enter.
    QTest::newRow("other parts left out")
        << QStringList{"fld_Part6_655=100", "fld_Part7_ABIL=-40", "fld_Part8_880=70", "fld_Part8_890=90",
                       "fld_Part9_gain=30"}
        << 0.0 << 0.0;
}

void TestSch6::gainsAndLossesForSch7()
{
    QFETCH(QStringList, amounts);
    QFETCH(double, gains);
    QFETCH(double, losses);

    TaxData_Sch6 form;
    for (const QString &a : amounts)
        setAmount(form, a);
    double gotGains = 123.0, gotLosses = 456.0; // both start anew
    form.getEligibleTaxableCapGainOrLossForSch7(gotGains, gotLosses);
    // An absolute tolerance, because QCOMPARE compares doubles relatively and would accept nothing
    // but an exact 0 where 0 is expected.
    QVERIFY2(qAbs(gotGains - gains) < 1e-9, qPrintable(QString::number(gotGains, 'f', 6)));
    QVERIFY2(qAbs(gotLosses - losses) < 1e-9, qPrintable(QString::number(gotLosses, 'f', 6)));
}

QTEST_APPLESS_MAIN(TestSch6)
#include "tst_sch6.moc"
