/*
 * Checks how a province's taxable income is chosen from a T2 form and a Schedule 5, and that a
 * manager with no overrides leaves its inputs alone. The income tests build small in-memory forms,
 * then call the static lookups with a province code and compare both the amount and the
 * involvement flag. One test is driven by a table of edge cases, another gives every listed
 * jurisdiction its own amount to catch crossed rows. The last test calls the inherited
 * virtual-style hooks through a base pointer, mostly with null arguments and marker values.
 */
#include "provmgr/cprovincialtaxmanager.h"
#include "provmgr/cprovincialtaxmanagerof.h"

#include "core/fields.h"
#include "forms/taxdataform.h"
#include "sch5/taxdata_sch5.h"
#include "t2/taxdata_t2new.h"

#include <QtTest>

#include <memory>
#include <string>

namespace {

std::unique_ptr<TaxData_T2New> makeT2(int jurisdiction, double taxableIncome)
{
    auto t2 = std::make_unique<TaxData_T2New>();
    t2->fld_Line750.m_value = jurisdiction;
    t2->fld_TaxableInc.m_value = taxableIncome;
    return t2;
}

// Expanded once per jurisdiction in the list, giving a chain of independent string tests. The
// whole name is compared, so "NL" does not also fill the "NLOffshore" row.
#define SCH5_ROW_SETTER(X, code, province)                 \
    if (std::string(prefix) == #code) {                    \
        sch5.fld_##code##_Yes.m_value = yes;               \
        sch5.fld_##code##_colF.m_value = colF;             \
    }

// A prefix that matches no jurisdiction writes nothing and reports nothing, so a misspelt one
// shows up only as a wrong amount later. The tick and the amount are set independently, which lets
// a test build rows where they disagree.
void setRow(TaxData_Sch5 &sch5, const char *prefix, bool yes, double colF)
{
    TAXDATA_SCH5_JURISDICTIONS(SCH5_ROW_SETTER, _)
}

class PlainManager : public CProvincialTaxManagerOf<PROVINCE_MB>
{
};

} // namespace

class TestProvincialTaxManager : public QObject
{
    Q_OBJECT

private slots:
    void provTaxIncome_data();
    void provTaxIncome();
    void everyRowAnswersForItsOwnCode();
    void defaultsChangeNothing();
};

// Qt Test runs provTaxIncome() once per row here; column names and types must match the QFETCH
// calls there.
void TestProvincialTaxManager::provTaxIncome_data()
{
    QTest::addColumn<bool>("withT2");
    QTest::addColumn<int>("jurisdiction");
    QTest::addColumn<bool>("withSch5");
    QTest::addColumn<int>("asked");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("involved");

    // Schedule 5 below: NL 1234.56 not ticked, ON 0 ticked, NS offshore 50 ticked,
    // outside Canada 70 ticked.
    QTest::newRow("no T2") << false << 0 << true << 5 << 0.0 << false;
    QTest::newRow("T2 is the province, no Schedule 5") << true << 9 << false << 9 << 80000.0 << true;
    // The T2's 80000 must win over the 1234.56 that Schedule 5 holds for the same code.
    QTest::newRow("T2 is the province, Schedule 5 ignored") << true << 5 << true << 5 << 80000.0 << true;
    QTest::newRow("multiple asked for multiple") << true << 16 << true << 16 << 80000.0 << true;
    QTest::newRow("outside Canada asked for itself") << true << 17 << true << 17 << 80000.0 << true;
    QTest::newRow("other single jurisdiction") << true << 9 << true << 5 << 0.0 << false;
    // Involvement follows the tick and not the amount: 1234.56 comes back with false here, while
    // the next row returns 0 with true.
    QTest::newRow("amount without the flag") << true << 16 << true << 5 << 1234.56 << false;
    QTest::newRow("flag without an amount") << true << 16 << true << 9 << 0.0 << true;
    QTest::newRow("offshore row") << true << 16 << true << 14 << 50.0 << true;
    QTest::newRow("outside Canada row") << true << 16 << true << 17 << 70.0 << true;
    QTest::newRow("row left empty") << true << 16 << true << 1 << 0.0 << false;
    QTest::newRow("multiple without Schedule 5") << true << 16 << false << 5 << 0.0 << false;
    // Codes 0, 18 and -1 have no row and must give 0 and false instead of a neighbouring row's
    // data.
    QTest::newRow("code 0") << true << 16 << true << 0 << 0.0 << false;
    QTest::newRow("code 18") << true << 16 << true << 18 << 0.0 << false;
    QTest::newRow("negative code") << true << 16 << true << -1 << 0.0 << false;
}

void TestProvincialTaxManager::provTaxIncome()
{
    QFETCH(bool, withT2);
    QFETCH(int, jurisdiction);
    QFETCH(bool, withSch5);
    QFETCH(int, asked);
    QFETCH(double, expected);
    QFETCH(bool, involved);

    auto t2 = makeT2(jurisdiction, 80000.0);
    TaxData_Sch5 sch5;
    setRow(sch5, "NL", false, 1234.56);
    setRow(sch5, "ON", true, 0.0);
    setRow(sch5, "NSOffshore", true, 50.0);
    setRow(sch5, "OutCAN", true, 70.0);

    TaxData_T2New *t2Form = withT2 ? t2.get() : nullptr;
    TaxData_Sch5 *sch5Form = withSch5 ? &sch5 : nullptr;
    const ENUMTYPE_PROVINCE province = ENUMTYPE_PROVINCE(asked);
    // Starts as the opposite of the expected flag, so a lookup that forgets to write its output
    // fails the comparison even when false is expected.
    bool gotInvolved = !involved;
    QCOMPARE(CProvincialTaxManager::getProvTaxIncomeInvolved(t2Form, sch5Form, province, gotInvolved), expected);
    QCOMPARE(gotInvolved, involved);
    QCOMPARE(CProvincialTaxManager::getProvTaxIncome(t2Form, sch5Form, province), expected);
}

void TestProvincialTaxManager::everyRowAnswersForItsOwnCode()
{
    const struct {
        const char *prefix;
        ENUMTYPE_PROVINCE code;
    } rows[] = {{"NL", PROVINCE_NL}, {"NLOffshore", PROVINCE_NL_OFFSHORE}, {"PE", PROVINCE_PE},
                {"NS", PROVINCE_NS}, {"NSOffshore", PROVINCE_NS_OFFSHORE}, {"NB", PROVINCE_NB},
                {"QC", PROVINCE_QC}, {"ON", PROVINCE_ON},                  {"MB", PROVINCE_MB},
                {"SK", PROVINCE_SK}, {"AB", PROVINCE_AB},                  {"BC", PROVINCE_BC},
                {"YT", PROVINCE_YT}, {"NT", PROVINCE_NT},                  {"NU", PROVINCE_NU},
                {"OutCAN", PROVINCE_OUTSIDE_CANADA}};
    auto t2 = makeT2(PROVINCE_MULTIPLE, 1.0);
    TaxData_Sch5 sch5;
    // All rows are filled before the first lookup, so a crossed mapping returns another row's
    // amount. Index 3 (NS) holds 103 unticked and index 4 (NSOffshore) 104 ticked; the T2's own
    // 1.0 matches none. Both loop bounds must change with the table.
    for (int i = 0; i < 16; ++i)
        setRow(sch5, rows[i].prefix, i % 2 == 0, 100.0 + i);
    for (int i = 0; i < 16; ++i) {
        bool involved = false;
        QCOMPARE(CProvincialTaxManager::getProvTaxIncomeInvolved(t2.get(), &sch5, rows[i].code, involved), 100.0 + i);
        QCOMPARE(involved, i % 2 == 0);
    }
}

void TestProvincialTaxManager::defaultsChangeNothing()
{
    std::unique_ptr<CProvincialTaxManager> manager(new PlainManager());
    QCOMPARE(manager->m_province, PROVINCE_MB);

    QVERIFY(!manager->CreateProvFormData(ENUMTYPE_FORM(140), true));
    auto form = makeT2(1, 0.0);
    // The form stays owned by the unique_ptr, so a default that deleted it would cause a double
    // free at scope end.
    QCOMPARE(manager->DeleteProvFormData(ENUMTYPE_FORM(140), form.get(), true), 0);

    // Non-default markers reveal any write: an empty text or a zero value could not be told apart
    // from one the call had reset.
    CString text("kept");
    double value = 7.0;
    QCOMPARE(manager->GetProvFormFieldValue(ENUMTYPE_FORM(140), 90, &text, &value), 0);
    QCOMPARE(text.m_str, QStringLiteral("kept"));
    QCOMPARE(value, 7.0);

    NetfileFieldMap fieldMap;
    int counter = 3;
    QCOMPARE(manager->WriteProvNetfile(4, fieldMap, nullptr, counter), 0);
    QVERIFY(fieldMap.empty());
    QCOMPARE(counter, 3);

    StruT2FedDataCluster cluster;
    QVERIFY(!cluster.pT2 && !cluster.pSch5 && !cluster.pT661);
    QCOMPARE(manager->ExchangeWithFedForms(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    QCOMPARE(manager->CalculateBefore_S5Step10(cluster), 0);
    QCOMPARE(manager->CalculateBefore_S5StepB4RefundableCredit(nullptr, nullptr, nullptr), 0);
    QCOMPARE(manager->CalculateBefore_S5StepLast(cluster), 0);

    CString message;
    QCOMPARE(manager->GetFilingError(1, &message), 0);
    QVERIFY(message.IsEmpty());

    // One list is shared by the three calls that take it and checked once at the end, so a message
    // added by any of them fails the test.
    std::list<CString> messages;
    QVERIFY(manager->AnyMsgBeforeNetfile(nullptr, nullptr, nullptr, messages));
    QVERIFY(manager->CheckBeforeNetfile(nullptr, messages));
    ProvNeededFormList needed;
    QCOMPARE(manager->AddNeededProvForms(1, needed, nullptr, nullptr, nullptr), 0);
    QVERIFY(needed.empty());
    manager->InitProvFormFromFedData(nullptr, nullptr, nullptr, ENUMTYPE_FORM(140));
    QCOMPARE(manager->CheckNeededProvForms(nullptr, nullptr, nullptr, nullptr, nullptr, messages), 0);
    QVERIFY(messages.empty());

    CString summary("T2 Refund: 10.00");
    manager->GetProvSummaryText(0, summary);
    QCOMPARE(summary.m_str, QStringLiteral("T2 Refund: 10.00"));
    // These two calls have no result to compare; the test only shows that they return, the second
    // with a null argument.
    manager->SetProvFileStatus(ENUMTYPE_FORM(140), 1, CString("2026-01-01"), CString("ok"));
    manager->FillSummaryPage(nullptr);
}

// No application object is created, as nothing here needs an event loop. The moc include must stay
// because the Q_OBJECT class is declared in this .cpp.
QTEST_APPLESS_MAIN(TestProvincialTaxManager)
#include "tst_provincialtaxmanager.moc"
