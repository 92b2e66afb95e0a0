/*
 * Checks that the functions installed for the documents give back the application's settings, and
 * that a busy scope shows the wait cursor. Each test saves the current document host, installs the
 * application's, and puts the saved one back at the end, because the host is shared by the whole
 * process. The settings rows carry just a name, which settings() turns into a config field and the
 * matching host function.
 */
#include "shell/appdocumenthost.h"

#include "apphome.h"

#include "document/documenthost.h"
#include "shell/tabwndapp.h"

#include <QGuiApplication>
#include <QtTest>

class TestAppDocumentHost : public QObject
{
    Q_OBJECT
private slots:
    void settings_data();
    void settings();
    void busyShowsTheWaitCursor();
};

void TestAppDocumentHost::settings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("EFILE number") << "efileNumber";
    QTest::addRow("preparer") << "preparerName";
    QTest::addRow("representative") << "representativeId";
    QTest::addRow("software code") << "softwareCode";
    QTest::addRow("phone") << "businessPhone";
    QTest::addRow("address") << "businessAddr";
    QTest::addRow("city") << "businessCity";
    QTest::addRow("province") << "businessProv";
    QTest::addRow("postal code") << "businessPostcode";
}

void TestAppDocumentHost::settings()
{
    QFETCH(QString, name);
    TabWndApp *app = GetTabWndApp();
    CT2AppConfig &c = app->config;
    // Pairs each config field with a pointer to the DocumentHost member that should return it. A
    // new setting needs an entry here and a row in settings_data() under the same name; an unknown
    // name would yield null pointers.
    const QMap<QString, std::pair<CString *, std::function<CString()> DocumentHost::*>> table{
        {"efileNumber", {&c.BusinessEFileNum, &DocumentHost::efileNumber}},
        {"preparerName", {&c.BusinessName, &DocumentHost::preparerName}},
        {"representativeId", {&c.RepID, &DocumentHost::representativeId}},
        {"softwareCode", {&c.T2SoftwareCode, &DocumentHost::softwareCode}},
        {"businessPhone", {&c.BusinessPhone, &DocumentHost::businessPhone}},
        {"businessAddr", {&c.BusinessAddr, &DocumentHost::businessAddr}},
        {"businessCity", {&c.BusinessCity, &DocumentHost::businessCity}},
        {"businessProv", {&c.BusinessProv, &DocumentHost::businessProv}},
        {"businessPostcode", {&c.BusinessPostcode, &DocumentHost::businessPostcode}}};
    const auto entry = table.value(name);
    const DocumentHost previous = documentHost();
    // Installed once, before either value is written, so neither text can have been captured at
    // installation.
    installDocumentHost(*app);
    *entry.first = "first";
    QCOMPARE(hostText(documentHost().*entry.second).m_str, QStringLiteral("first"));
    // Read at each use: a changed setting reaches the documents.
    *entry.first = "changed";
    QCOMPARE(hostText(documentHost().*entry.second).m_str, QStringLiteral("changed"));
    setDocumentHost(previous);
}

void TestAppDocumentHost::busyShowsTheWaitCursor()
{
    const DocumentHost previous = documentHost();
    installDocumentHost(*GetTabWndApp());
    QVERIFY(!QGuiApplication::overrideCursor());
    {
        // The inner block limits the scope object's lifetime: the override cursor must appear
        // while it exists and be gone once it is destroyed.
        DocumentBusyScope busy;
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QVERIFY(!QGuiApplication::overrideCursor());
    setDocumentHost(previous);
}

QUORVIN_ISOLATED_APP_TEST_MAIN(TestAppDocumentHost)
#include "tst_appdocumenthost.moc"
