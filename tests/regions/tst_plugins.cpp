/*
 * Checks that each provincial plugin can be loaded and that its manager gives neutral answers. For
 * each province code the test builds the library path, loads the library, resolves GetTaxManager
 * and runs verifyNeutral on the manager it returns. British Columbia is also tested through an
 * entry point linked directly into the test.
 */
#include "bctaxmanager.h"

#include "forms/codetables.h"
#include "forms/formregistry.h"
#include "platform/platformhelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QtTest>

#include <memory>

namespace {

// The symbol is cast to this type unchecked, so it has to match the signature the plugins export.
typedef CProvincialTaxManager *(*GetTaxManagerFn)();

// Expects the plugins in the same directory as the test executable.
QString pluginPath(int province)
{
    QString name = QString::fromLatin1(getProvInfo(province).plugin);
    getOSLibFilename(QString(), name);
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

// The first form of the province in the registry, or none.
ENUMTYPE_FORM firstFormOf(int province)
{
    const STRUCT_PROV_FORMS_INFO &info = Province_Forms_Info[province];
    return ENUMTYPE_FORM(info.forms && info.count > 0 ? info.forms[0].formId : 0);
}

// A manager without forms of its own gives the neutral answer everywhere.
void verifyNeutral(CProvincialTaxManager &manager, int province)
{
    const ENUMTYPE_FORM form = firstFormOf(province);
    QVERIFY(!manager.CreateProvFormData(form, true));
    QCOMPARE(manager.DeleteProvFormData(form, nullptr, true), 0);
    StruT2FedDataCluster cluster;
    QCOMPARE(manager.CalculateBefore_S5Step10(cluster), 0);
    QCOMPARE(manager.CalculateBefore_S5StepLast(cluster), 0);
    std::list<CString> messages;
    QVERIFY(manager.AnyMsgBeforeNetfile(nullptr, nullptr, nullptr, messages));
    QCOMPARE(manager.CheckNeededProvForms(nullptr, nullptr, nullptr, nullptr, nullptr, messages), 0);
    QVERIFY(messages.empty());
    ProvNeededFormList needed;
    QCOMPARE(manager.AddNeededProvForms(1, needed, nullptr, nullptr, nullptr), 0);
    QVERIFY(needed.empty());
    // Starts with a text so that a manager that empties or replaces it is noticed; an empty start
    // would hide the first case.
    CString text("T2 Zero balance/refund");
    manager.GetProvSummaryText(0, text);
    QCOMPARE(text.m_str, QStringLiteral("T2 Zero balance/refund"));
}

} // namespace

class TestPlugins : public QObject
{
    Q_OBJECT

private slots:
    void loadsByName_data();
    void loadsByName();
    void britishColumbiaLinkedEntry();
};

void TestPlugins::loadsByName_data()
{
    QTest::addColumn<int>("province");
    // Needs a plugin name for every code in this range, since the name serves both as the row's
    // label and as the library to load.
    for (int code = PROVINCE_AB; code <= PROVINCE_YT; ++code)
        QTest::newRow(getProvInfo(code).plugin) << code;
}

void TestPlugins::loadsByName()
{
    QFETCH(int, province);
    // The library is not unloaded here, so the managers' code is still in memory when they are
    // deleted at the end of the function.
    QLibrary library(pluginPath(province));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    auto getTaxManager = reinterpret_cast<GetTaxManagerFn>(library.resolve("GetTaxManager"));
    QVERIFY(getTaxManager);

    std::unique_ptr<CProvincialTaxManager> manager(getTaxManager());
    QVERIFY(manager);
    QCOMPARE(int(manager->m_province), province);
    verifyNeutral(*manager, province);

    // Every call makes a new manager, deleted through the base.
    std::unique_ptr<CProvincialTaxManager> second(getTaxManager());
    // Both managers are alive at this point, so different addresses prove different objects.
    QVERIFY(second && second.get() != manager.get());
}

void TestPlugins::britishColumbiaLinkedEntry()
{
    std::unique_ptr<CProvincialTaxManager> manager(GetBCTaxManager());
    QVERIFY(manager);
    QCOMPARE(manager->m_province, PROVINCE_BC);
    QVERIFY(dynamic_cast<BCTaxManager *>(manager.get()));
    verifyNeutral(*manager, PROVINCE_BC);
}

// Creates the QCoreApplication that applicationDirPath in pluginPath depends on, without needing a
// display.
QTEST_GUILESS_MAIN(TestPlugins)
#include "tst_plugins.moc"
