/*
 * Runs the program with two provincial plug-ins missing and checks that the others work, that the
 * user is told once, and that returns still open. initTestCase() copies the plug-ins, points the
 * manager at the copy and creates the first set of managers; the messages and log lines of that
 * moment are kept for the later tests. The tests therefore depend on this preparation and on one
 * recorder that lives as long as the test object.
 */
#include "returnfixture.h"

#include "document/individualtaxdata.h"
#include "document/t2allprovtaxmgr.h"
#include "msgrecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Alberta's and British Columbia's plug-ins are left out of the folder.
const QStringList kLeftOut = {QStringLiteral("libRegionpack09.so"), QStringLiteral("libRegionpack10.so")};

// Global because a Qt message handler is a plain function and cannot carry an object along.
QStringList g_infoLines;

void recordInfo(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Only information lines of the default category are kept; whatever else arrives while the
    // handler is installed is dropped.
    if (type == QtInfoMsg && QByteArray(context.category) == "default")
        g_infoLines << text;
}

} // namespace

// The plug-ins are copied into a folder of their own without two of them;
// the program runs on without those provinces.
class TestMissingPlugins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theOtherPluginsLoad();
    void messageAndLogNameTheMissingOnes();
    void aLaterReturnAsksNoMore();
    void formsOfAMissingProvinceAreDroppedOnLoad();

private:
    // Has to last for the whole run, since plug-in paths keep pointing into it.
    QTemporaryDir m_folder;
    // Created with the test object and so already recording during initTestCase(), where both
    // messages appear.
    MsgRecorder m_messages;
};

void TestMissingPlugins::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const QDir bin(QCoreApplication::applicationDirPath());
    int copied = 0;
    for (const QString &name : bin.entryList({QStringLiteral("libRegionpack*.so")}, QDir::Files)) {
        if (kLeftOut.contains(name))
            continue;
        QVERIFY(QFile::copy(bin.filePath(name), QDir(m_folder.path()).filePath(name)));
        ++copied;
    }
    // Thirteen provinces and territories less the two left out. A plug-in that was not built would
    // otherwise pass for one left out on purpose.
    QCOMPARE(copied, 11);
    // Must come before the first createProvincialManagers(), which is when the plug-ins are looked
    // for.
    T2AllProvTaxMgr::setPluginFolder(m_folder.path());

    const QtMessageHandler previous = qInstallMessageHandler(recordInfo);
    IndividualTaxData doc;
    doc.createProvincialManagers();
    // Put back straight away so that later output is handled as usual again.
    qInstallMessageHandler(previous);
}

void TestMissingPlugins::theOtherPluginsLoad()
{
    IndividualTaxData doc;
    doc.createProvincialManagers();
    for (int province = 1; province <= 13; ++province) {
        const bool missing = province == PROVINCE_AB || province == PROVINCE_BC;
        QCOMPARE(T2AllProvTaxMgr::isPluginLoaded(province), !missing);
        // A missing plug-in still has a path in the folder, so the path alone does not tell
        // whether it was loaded.
        QVERIFY(T2AllProvTaxMgr::pluginPath(province).startsWith(m_folder.path()));
        // British Columbia's manager comes from the linked entry point all the same.
        QCOMPARE(bool(doc.provincialManagers()->manager(province)), province != PROVINCE_AB);
    }
}

void TestMissingPlugins::messageAndLogNameTheMissingOnes()
{
    // Still two, although the test before this one created a second set of managers.
    QCOMPARE(m_messages.entries.size(), 2);
    // Codes are tried from 17 down.
    QCOMPARE(m_messages.entries.at(0).title, QStringLiteral("file path not loaded"));
    QCOMPARE(m_messages.entries.at(0).text, QStringLiteral("libRegionpack10.so"));
    QCOMPARE(m_messages.entries.at(0).icon, QMessageBox::Information);
    QCOMPARE(m_messages.entries.at(1).text, QStringLiteral("libRegionpack09.so"));
    // The log lines follow the order of the messages, 2 before 1.
    QCOMPARE(g_infoLines, (QStringList{QStringLiteral("NOT loaded:  2"), QStringLiteral("NOT loaded:  1")}));
}

void TestMissingPlugins::aLaterReturnAsksNoMore()
{
    const int before = m_messages.entries.size();
    IndividualTaxData doc;
    doc.InitNewReturn();
    QCOMPARE(m_messages.entries.size(), before);
    // The missing manager is a null pointer, so callers have to test for it. The two calls below
    // go through the set of managers and must return their plain results, -1 and 0, all the same.
    QVERIFY(!doc.provincialManagers()->manager(PROVINCE_AB));
    std::list<CString> messages;
    NetfileFieldMap map;
    int counter = 0;
    QCOMPARE(doc.provincialManagers()->WriteNetfileEDISchedule(4, map, nullptr, counter), -1);
    QCOMPARE(doc.provincialManagers()->AnyMsgBeforeNetfile(4, nullptr, nullptr, nullptr, messages), 0);
}

void TestMissingPlugins::formsOfAMissingProvinceAreDroppedOnLoad()
{
    // A return stored where Alberta's plug-in was present: the AT1 and an
    // Alberta schedule sit between federal forms.
    IndividualTaxData doc;
    doc.InitNewReturn();
    for (int type : {140, 141}) {
        auto *entry = new STRUCT_TAXFORM_ENTRY;
        entry->id = doc.m_nextId++;
        entry->formType = ENUMTYPE_FORM(type);
        entry->data = new FilingTestForm(type);
        // Both go in at index 1, so the second pushes the first back and the list has 141 before
        // 140.
        doc.m_formList.insert(1, entry);
    }
    doc.AddForm(ENUMTYPE_FORM(4), false, 0);
    const QByteArray bytes = storeReturn(doc);

    // A start value that is not 0, so the check below passes only if loadReturn() has set the
    // result.
    int result = -7;
    std::unique_ptr<IndividualTaxData> loaded = loadReturn(bytes, result);
    QCOMPARE(result, 0);
    QList<int> types;
    for (const STRUCT_TAXFORM_ENTRY *e : loaded->m_formList)
        types << e->formType;
    QVERIFY(!types.contains(140) && !types.contains(141));
    QList<int> federal;
    for (const STRUCT_TAXFORM_ENTRY *e : doc.m_formList)
        if (getFormProv(e->formType) == 0)
            federal << e->formType;
    // Only the beginning is compared, so the loaded return may hold further forms after these; the
    // federal ones must be complete and in their old order.
    QCOMPARE(types.mid(0, federal.size()), federal);
}

QTEST_MAIN(TestMissingPlugins)
#include "tst_missingplugins.moc"
