/*
 * Checks that a return gets its provincial managers from plug-ins and that the holder passes calls
 * on to them. A return builds its managers in createProvincialManagers or InitNewReturn, and
 * provincialManagers then hands out the holder. The first slot loads the plug-ins, and later slots
 * rely on that. One message recorder serves the whole run, so a message from an earlier slot still
 * counts in a later check.
 */
#include "britishcolumbia/bctaxmanager.h"
#include "document/individualtaxdata.h"
#include "document/t2allprovtaxmgr.h"
#include "msgrecorder.h"
#include "t2/taxdata_t2new.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtTest>

// Every plug-in is present in the program's folder, where the tests run.
class TestProvTaxMgr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pluginsLoadFromTheProgramFolder_data();
    void pluginsLoadFromTheProgramFolder();
    void everyReturnHasItsOwnManagers();
    void forwardersGiveNeutralAnswers();
    void summaryTextKeepsTheCallersText();

private:
    MsgRecorder m_messages;
};

void TestProvTaxMgr::initTestCase()
{
    IndividualTaxData doc;
    // Loads the plug-ins for the whole run. The return dies with this slot, yet isPluginLoaded is
    // asked later, so the loaded state has to outlast it.
    doc.createProvincialManagers();
    // value(0) gives a default entry for an empty list, so the failure text can be built even when
    // nothing was recorded.
    QVERIFY2(m_messages.entries.isEmpty(), qPrintable(m_messages.entries.value(0).text));
}

void TestProvTaxMgr::pluginsLoadFromTheProgramFolder_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<QString>("file");
    // The number in a file name doesn't follow the province number: province 1 is in 09, province
    // 9 in 06.
    QTest::newRow("Alberta") << 1 << "libRegionpack09.so";
    QTest::newRow("British Columbia") << 2 << "libRegionpack10.so";
    QTest::newRow("Ontario") << 9 << "libRegionpack06.so";
    QTest::newRow("Quebec") << 11 << "libRegionpack05.so";
    QTest::newRow("Yukon") << 13 << "libRegionpack11.so";
}

void TestProvTaxMgr::pluginsLoadFromTheProgramFolder()
{
    QFETCH(int, province);
    QFETCH(QString, file);
    const QString path = T2AllProvTaxMgr::pluginPath(province);
    // An absolute path keeps the lookup independent of the working directory.
    QVERIFY(QFileInfo(path).isAbsolute());
    QCOMPARE(path, QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(file));
    QVERIFY(T2AllProvTaxMgr::isPluginLoaded(province));
}

void TestProvTaxMgr::everyReturnHasItsOwnManagers()
{
    IndividualTaxData first;
    IndividualTaxData second;
    first.createProvincialManagers();
    second.createProvincialManagers();
    for (int province = 0; province < ENUMTYPE_PROVINCE_COUNT; ++province) {
        CProvincialTaxManager *a = first.provincialManagers()->manager(province);
        CProvincialTaxManager *b = second.provincialManagers()->manager(province);
        // Only 1 to 13 have managers. Province 0 and the numbers after 13 must give null, and the
        // comparisons below end the test before a null pointer could be used.
        const bool plugin = province >= 1 && province <= 13;
        QCOMPARE(bool(a), plugin);
        QCOMPARE(bool(b), plugin);
        if (plugin) {
            QVERIFY(a != b);
            QCOMPARE(int(a->m_province), province);
        }
    }
    // British Columbia's comes from the linked entry point.
    QVERIFY(dynamic_cast<BCTaxManager *>(first.provincialManagers()->manager(PROVINCE_BC)));
    // A number without a plug-in gets an empty path, not an error message.
    QVERIFY(!T2AllProvTaxMgr::pluginPath(14).size());
    QVERIFY(m_messages.entries.isEmpty());
}

void TestProvTaxMgr::forwardersGiveNeutralAnswers()
{
    IndividualTaxData doc;
    doc.InitNewReturn();
    T2AllProvTaxMgr *holder = doc.provincialManagers();
    // No plug-in has forms of its own yet: every forwarder answers neutrally.
    QVERIFY(!holder->CreateFormData(ENUMTYPE_FORM(140), true));
    QVERIFY(!holder->CreateFormData(ENUMTYPE_FORM(1), true)); // a federal form is no manager's
    // The data arguments are null, so these answers must come without reading them. A federal form
    // gives 0, a provincial one 1.
    QCOMPARE(holder->InitProvFormFromFedData(nullptr, nullptr, nullptr, ENUMTYPE_FORM(1)), 0);
    QCOMPARE(holder->InitProvFormFromFedData(nullptr, nullptr, nullptr, ENUMTYPE_FORM(140)), 1);
    std::list<CString> messages;
    QCOMPARE(holder->AnyMsgBeforeNetfile(1, nullptr, nullptr, nullptr, messages), 0);
    QCOMPARE(holder->AnyMsgBeforeNetfile(4, nullptr, nullptr, nullptr, messages), 0);
    QCOMPARE(holder->CheckBeforeNetfile(8, nullptr, messages), 0);
    // Here the neutral answer is true, where the neighbouring checks answer 0.
    QVERIFY(holder->CheckNeededProvForms(nullptr, nullptr, nullptr, nullptr, nullptr, messages));
    ProvNeededFormList needed;
    QCOMPARE(holder->AddNeededProvForms(1, needed, nullptr, nullptr, nullptr), 0);
    CString message;
    QCOMPARE(holder->IsEligibleForPurpose(1, &message), 0);
    // The T2 itself refuses every action without a business number.
    auto *t2 = dynamic_cast<TaxData_T2New *>(doc.getFormData(ENUMTYPE_FORM(1), false));
    QVERIFY(t2);
    // For eligibility 1 is a refusal and 0 a pass. The holder passed the same purpose above, so
    // the refusal comes from the return's own check.
    QCOMPARE(doc.IsEligibleForPurpose(1, &message), 1);
    t2->fld_BN1.m_value = "123456782";
    QCOMPARE(doc.IsEligibleForPurpose(1, &message), 0);
    NetfileFieldMap map;
    int counter = 0;
    QCOMPARE(holder->WriteNetfileEDISchedule(4, map, nullptr, counter), 0);
    StruT2FedDataCluster cluster;
    QCOMPARE(holder->CalculateBefore_S5StepLast(cluster), 0);
}

void TestProvTaxMgr::summaryTextKeepsTheCallersText()
{
    IndividualTaxData doc;
    doc.InitNewReturn();
    CString text("T2 Refund: 10.00");
    // The text is the caller's to build up, so a call with nothing to add must leave it unchanged.
    doc.provincialManagers()->GetProvSummaryText(0, text);
    QCOMPARE(text.m_str, QStringLiteral("T2 Refund: 10.00"));
    QCOMPARE(IndividualTaxData::GetRefundOrBalanceText(doc).m_str, QStringLiteral("T2 Zero balance/refund"));
}

QTEST_MAIN(TestProvTaxMgr)
#include "tst_provtaxmgr.moc"
