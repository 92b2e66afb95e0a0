#include "pluginstandins.h"
#include "returnbuilders.h"
#include "returnfixture.h"

#include "document/individualtaxdata.h"
#include "document/t2allprovtaxmgr.h"
#include "msgrecorder.h"
#include "t2/taxdata_t2new.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

namespace {

typedef void (*FakeLogFunc)(int *, int *, int *);

struct FakeLog {
    int deleted = 0;
    int initialised = 0;
    int fileStatus = 0;
};

// What the stand-in plug-in of the province recorded.
FakeLog fakeLog(int province)
{
    FakeLog log;
    QLibrary library(T2AllProvTaxMgr::pluginPath(province));
    if (auto read = reinterpret_cast<FakeLogFunc>(library.resolve("FakeProvinceLog")))
        read(&log.deleted, &log.initialised, &log.fileStatus);
    return log;
}

} // namespace

// Alberta's and Ontario's plug-ins are stand-ins that answer each call in a
// way of their own; the others are the real ones.
class TestPluginForwarders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void summaryTextsAreJoined();
    void filingChecksAskTheRightManagers();
    void perFormCallsReachTheFormsProvince();
    void provincialFormsLiveAndDieWithTheirManager();

private:
    // A member rather than a local, so the installed plug-ins stay on disk until all tests have
    // run.
    QTemporaryDir m_folder;
    MsgRecorder m_messages;
};

void TestPluginForwarders::initTestCase()
{
    const QDir fakes(QStringLiteral(FAKE_PLUGIN_DIR));
    QVERIFY(fakes.exists(QStringLiteral("libRegionpack09.so")) && fakes.exists(QStringLiteral("libRegionpack06.so")));
    QVERIFY(installPluginsWithStandIns(m_folder.path(), fakes.path()));
}

void TestPluginForwarders::summaryTextsAreJoined()
{
    IndividualTaxData doc;
    doc.InitNewReturn();
    // Alberta gives a piece, Ontario an empty one.
    CString text("T2 Refund: 10.00");
    doc.provincialManagers()->GetProvSummaryText(0, text);
    QCOMPARE(text.m_str, QStringLiteral("T2 Refund: 10.00; AB Balance Due: 5.00"));
    // Starting from an empty text, the joined result must not begin with a separator. The case
    // above shows that Ontario's empty piece adds none at the end.
    CString empty;
    doc.provincialManagers()->GetProvSummaryText(0, empty);
    QCOMPARE(empty.m_str, QStringLiteral("AB Balance Due: 5.00"));
    QCOMPARE(IndividualTaxData::GetRefundOrBalanceText(doc).m_str,
             QStringLiteral("T2 Zero balance/refund; AB Balance Due: 5.00"));
    // Nothing in this class empties the recorder, so a test that records messages would break this
    // check if it ran earlier.
    QVERIFY(m_messages.entries.isEmpty());
}

void TestPluginForwarders::filingChecksAskTheRightManagers()
{
    IndividualTaxData doc;
    doc.InitNewReturn();
    T2AllProvTaxMgr *holder = doc.provincialManagers();

    // The AT1 filings ask Alberta alone, which agrees.
    for (unsigned char purpose : {4, 8}) {
        // A new list for each purpose, otherwise the second pass would find "AB notice" twice.
        std::list<CString> messages;
        QCOMPARE(holder->AnyMsgBeforeNetfile(purpose, nullptr, nullptr, nullptr, messages), 1);
        QCOMPARE(texts(messages), QStringList{"AB notice"});
    }
    // Every other purpose asks all, in code order, and stops at Ontario's refusal.
    std::list<CString> messages;
    QCOMPARE(holder->AnyMsgBeforeNetfile(1, nullptr, nullptr, nullptr, messages), -1);
    // Alberta's notice is kept although Ontario then refuses.
    QCOMPARE(texts(messages), (QStringList{"AB notice", "ON notice"}));

    QCOMPARE(holder->CheckBeforeNetfile(8, nullptr, messages), 0);
    QCOMPARE(holder->CheckBeforeNetfile(1, nullptr, messages), -1);

    CString message;
    QCOMPARE(holder->IsEligibleForPurpose(1, &message), 0);
    QCOMPARE(holder->IsEligibleForPurpose(2, &message), 7);
    QCOMPARE(message.m_str, QStringLiteral("ON refuses"));
    // Emptied so that the same text, found again below, must come from the document's own call.
    message.Empty();
    // The forms answer first; a T2 with its business number has no objection.
    auto *t2 = dynamic_cast<TaxData_T2New *>(doc.getFormData(ENUMTYPE_FORM(1), false));
    QVERIFY(t2);
    t2->fld_BN1.m_value = "123456782";
    QCOMPARE(doc.IsEligibleForPurpose(2, &message), 7);
    QCOMPARE(message.m_str, QStringLiteral("ON refuses"));

    ProvNeededFormList needed;
    // The returned count and the length of the list have to agree.
    QCOMPARE(holder->AddNeededProvForms(1, needed, nullptr, nullptr, nullptr), 2);
    QCOMPARE(needed.size(), size_t(2));
    std::list<CString> missing;
    QVERIFY(!holder->CheckNeededProvForms(nullptr, nullptr, nullptr, nullptr, nullptr, missing));
    QCOMPARE(texts(missing), QStringList{"ON form missing"});

    NetfileFieldMap map;
    int counter = 0;
    // Two results come back: 42 as the return value, and the counter, passed by reference, raised
    // from 0 to 1.
    QCOMPARE(holder->WriteNetfileEDISchedule(4, map, nullptr, counter), 42);
    QCOMPARE(counter, 1);
}

void TestPluginForwarders::perFormCallsReachTheFormsProvince()
{
    IndividualTaxData doc;
    doc.InitNewReturn();
    CString text;
    double value = 0.0;
    QCOMPARE(doc.GetFormDataByFieldNum(ENUMTYPE_FORM(140), 5, text, &value), 1);
    QCOMPARE(value, 12.5);
    QCOMPARE(text.m_str, QStringLiteral("item five"));
    // The same field number as before gives 9.0 instead of 12.5, so the form number decides which
    // plug-in answers.
    QCOMPARE(doc.GetFormDataByFieldNum(ENUMTYPE_FORM(10), 5, text, &value), 1); // form 10 is Ontario's
    QCOMPARE(value, 9.0);
    QCOMPARE(doc.GetFormDataByFieldNum(ENUMTYPE_FORM(140), 6, text, &value), 0);

    doc.setFileStatus(ENUMTYPE_FORM(140), 1, CString("2026-04-01"), CString("AB-77"));
    QCOMPARE(fakeLog(PROVINCE_AB).fileStatus, 1);
    doc.setFileStatus(ENUMTYPE_FORM(141), -1, CString(), CString()); // only the AT1 itself
    QCOMPARE(fakeLog(PROVINCE_AB).fileStatus, 1);
}

void TestPluginForwarders::provincialFormsLiveAndDieWithTheirManager()
{
    // Earlier tests may have moved the counters, so the checks compare against this baseline. If
    // `deleted` were 3 here, it would be 4 after RemoveForm and 5 once the loaded return is gone.
    const FakeLog before = fakeLog(PROVINCE_AB);
    QByteArray stored;
    {
        IndividualTaxData doc;
        doc.InitNewReturn();
        STRUCT_TAXFORM_ENTRY *at1 = doc.FindForm(ENUMTYPE_FORM(140), 0, true);
        QVERIFY(at1);
        QCOMPARE(fakeLog(PROVINCE_AB).initialised, before.initialised + 1);
        QVERIFY(doc.FindForm(ENUMTYPE_FORM(10), 0, true)); // form 10 is Ontario's
        QVERIFY(!doc.FindForm(ENUMTYPE_FORM(19), 0, true)); // no one's
        // Stored before the Alberta form is removed, so that the loaded return has one to give
        // back. `at1` must not be used after the removal.
        stored = storeReturn(doc);
        doc.RemoveForm(at1->data, true);
        QCOMPARE(fakeLog(PROVINCE_AB).deleted, before.deleted + 1);
    }
    // An arbitrary non-zero start, so that the 0 checked below must have been set by the load.
    int result = -7;
    std::unique_ptr<IndividualTaxData> loaded = loadReturn(stored, result);
    QCOMPARE(result, 0);
    QVERIFY(loaded->hasForm(ENUMTYPE_FORM(140)));
    QVERIFY(loaded->hasForm(ENUMTYPE_FORM(10)));
    QCOMPARE(fakeLog(PROVINCE_AB).initialised, before.initialised + 1); // a load fills nothing in
    // Destroys the loaded return now, so the deletion is logged before the final check.
    loaded.reset();
    // The document hands its Alberta form back to Alberta's manager.
    QCOMPARE(fakeLog(PROVINCE_AB).deleted, before.deleted + 2);
}

QTEST_MAIN(TestPluginForwarders)
#include "tst_pluginforwarders.moc"
