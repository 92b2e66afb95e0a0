#include "provmgr/cprovincialtaxmanager.h"
#include "provmgr/cprovincialtaxmanagerof.h"

#include "core/fields.h"
#include "forms/taxdataform.h"

#include <QtTest>

#include <memory>
#include <string>

namespace {

// The two T2 fields the helpers read.
class T2Stub : public CTaxData_Form
{
public:
    T2Stub(int jurisdiction, double taxableIncome)
        : CTaxData_Form(FORM_KIND_FORM, 1)
        , fld_TaxableInc(false, taxableIncome, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
        , fld_Line750(0, jurisdiction, FIELD_ATTR_NONE)
    {
        registerField(fld_TaxableInc, "fld_TaxableInc");
        registerField(fld_Line750, "fld_Line750");
    }
    CFloatField fld_TaxableInc;
    CIntField fld_Line750;
};

// Schedule 5 Part 1 rows: a flag and a column F amount per jurisdiction.
class Sch5Stub : public CTaxData_Form
{
public:
    Sch5Stub()
        : CTaxData_Form(FORM_KIND_FORM, 6)
    {
        for (const char *prefix : {"NL", "NLOffshore", "PE", "NS", "NSOffshore", "NB", "QC", "ON", "MB", "SK", "AB",
                                   "BC", "YT", "NT", "NU", "OutCAN"}) {
            Row row{prefix, std::make_unique<CBoolField>(0, 0),
                    std::make_unique<CFloatField>(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)};
            registerField(*row.yes, ("fld_" + row.prefix + "_Yes").c_str());
            registerField(*row.colF, ("fld_" + row.prefix + "_colF").c_str());
            m_rows.push_back(std::move(row));
        }
    }
    void setRow(const char *prefix, bool yes, double colF)
    {
        for (Row &row : m_rows)
            if (row.prefix == prefix) {
                row.yes->m_value = yes;
                row.colF->m_value = colF;
            }
    }

private:
    struct Row {
        std::string prefix;
        std::unique_ptr<CBoolField> yes;
        std::unique_ptr<CFloatField> colF;
    };
    std::vector<Row> m_rows;
};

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
    QTest::newRow("T2 is the province, Schedule 5 ignored") << true << 5 << true << 5 << 80000.0 << true;
    QTest::newRow("multiple asked for multiple") << true << 16 << true << 16 << 80000.0 << true;
    QTest::newRow("outside Canada asked for itself") << true << 17 << true << 17 << 80000.0 << true;
    QTest::newRow("other single jurisdiction") << true << 9 << true << 5 << 0.0 << false;
    QTest::newRow("amount without the flag") << true << 16 << true << 5 << 1234.56 << false;
    QTest::newRow("flag without an amount") << true << 16 << true << 9 << 0.0 << true;
    QTest::newRow("offshore row") << true << 16 << true << 14 << 50.0 << true;
    QTest::newRow("outside Canada row") << true << 16 << true << 17 << 70.0 << true;
    QTest::newRow("row left empty") << true << 16 << true << 1 << 0.0 << false;
    QTest::newRow("multiple without Schedule 5") << true << 16 << false << 5 << 0.0 << false;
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

    T2Stub t2(jurisdiction, 80000.0);
    Sch5Stub sch5;
    sch5.setRow("NL", false, 1234.56);
    sch5.setRow("ON", true, 0.0);
    sch5.setRow("NSOffshore", true, 50.0);
    sch5.setRow("OutCAN", true, 70.0);

    const CTaxData_Form *t2Form = withT2 ? &t2 : nullptr;
    const CTaxData_Form *sch5Form = withSch5 ? &sch5 : nullptr;
    const ENUMTYPE_PROVINCE province = ENUMTYPE_PROVINCE(asked);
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
    T2Stub t2(PROVINCE_MULTIPLE, 1.0);
    Sch5Stub sch5;
    for (int i = 0; i < 16; ++i)
        sch5.setRow(rows[i].prefix, i % 2 == 0, 100.0 + i);
    for (int i = 0; i < 16; ++i) {
        bool involved = false;
        QCOMPARE(CProvincialTaxManager::getProvTaxIncomeInvolved(&t2, &sch5, rows[i].code, involved), 100.0 + i);
        QCOMPARE(involved, i % 2 == 0);
    }
}

void TestProvincialTaxManager::defaultsChangeNothing()
{
    std::unique_ptr<CProvincialTaxManager> manager(new PlainManager());
    QCOMPARE(manager->m_province, PROVINCE_MB);

    QVERIFY(!manager->CreateProvFormData(ENUMTYPE_FORM(140), true));
    T2Stub form(1, 0.0);
    QCOMPARE(manager->DeleteProvFormData(ENUMTYPE_FORM(140), &form, true), 0);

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
    manager->SetProvFileStatus(ENUMTYPE_FORM(140), 1, CString("2026-01-01"), CString("ok"));
    manager->FillSummaryPage(nullptr);
}

QTEST_APPLESS_MAIN(TestProvincialTaxManager)
#include "tst_provincialtaxmanager.moc"
