/*
 * Runs the update check of the application against a loopback web server, so that a test sees both
 * what is sent and what the user is told. answer() sets the reply, then a test calls queryInfo()
 * for the bare status and word, or checkForUpdate() for the decision to show a message. Results
 * are read from the return value, the requests the server logged and the messages MsgRecorder
 * caught. The application object is shared between tests, so init() puts the host, debug mode,
 * timeout and server behaviour back before each one.
 */
#include "shell/tabwndapp.h"
#include "shell/webinfoutil.h"

#include "apptestmain.h"
#include "loopbackhttpserver.h"
#include "msgrecorder.h"
#include "testcertificateauthority.h"

#include "net/webclient.h"

#include <QElapsedTimer>
#include <QUrlQuery>
#include <QtTest>

namespace {
const char kInfoPath[] = "/phpproj/t2wac/info/Belmarrainfo.php";
// Compared as a whole with the message shown, so a change of wording or of the version in the
// application must be repeated here.
const char kNewVersionText[] = "There is a new version of Quorvin 2026.2. You can update to latest version by "
                               "re-download and install from our website.";
} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void queryInfo_data();
    void queryInfo();
    void requestCarriesTheKeywords();
    void checkForUpdate_data();
    void checkForUpdate();
    void silentServerShowsNothing();
    void certificationTestModeAsksNothing();
    void hostSettingCannotRedirect_data();
    void hostSettingCannotRedirect();
    void hostIsAConfigFileSetting();

private:
    void answer(int httpStatus, const QByteArray &body);
    TabWndApp *app() { return GetTabWndApp(); }
    // The port is known only once m_server listens, so this must not be called before
    // initTestCase() has run.
    QString serverHost() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.port()); }

    TestCertificateAuthority m_ca;
    LoopbackHttpServer m_server;
};

void TestUpdateCheck::initTestCase()
{
    QString error;
    QVERIFY2(m_ca.create(&error), qPrintable(error));
    // The authority is trusted before the server starts with it, so that requests to the loopback
    // host can pass the certificate check.
    m_ca.trustInDefaultConfiguration();
    QVERIFY(m_server.listen(m_ca));
}

void TestUpdateCheck::init()
{
    m_server.clearRequests();
    m_server.setBehaviour(LoopbackHttpServer::Behaviour::Answer);
    // silentServerShowsNothing() lowers this default to 300 ms for the whole process. Without the
    // reset, later tests would run with that short limit.
    QWebClient::setDefaultTimeoutMs(QWebClient::kDefaultTimeoutMs);
    app()->config.MODEDEBUG = false;
    app()->config.QuorvinWebServer = serverHost();
}

void TestUpdateCheck::answer(int httpStatus, const QByteArray &body)
{
    // Status and body are captured by value because the handler runs after answer() has returned.
    m_server.setHandler([httpStatus, body](const LoopbackRequest &) {
        return LoopbackResponse::text(httpStatus, body);
    });
}

void TestUpdateCheck::queryInfo_data()
{
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");

    // Must equal the text queryInfo() starts with. A row that expects it says the output was left
    // untouched.
    const QString before = QStringLiteral("before");
    QTest::newRow("200 takes the word") << 200 << QByteArray("200 20261101") << 200 << "20261101";
    QTest::newRow("199 takes the word") << 200 << QByteArray("199 abc") << 199 << "abc";
    QTest::newRow("201 takes the word") << 200 << QByteArray("201 x\n") << 201 << "x";
    QTest::newRow("blanks and lines around") << 200 << QByteArray("  200\r\n 20261101 trailing") << 200 << "20261101";
    // A good status without a word empties the output, unlike the rows below, which keep it.
    QTest::newRow("200 without a word") << 200 << QByteArray("200") << 200 << "";
    QTest::newRow("202 keeps the output") << 200 << QByteArray("202 20991231") << 202 << before;
    QTest::newRow("404 keeps the output") << 200 << QByteArray("404 20991231") << 404 << before;
    // -1 means that the reply came but did not start with a number.
    QTest::newRow("empty reply") << 200 << QByteArray() << -1 << before;
    QTest::newRow("not a number") << 200 << QByteArray("latest 200") << -1 << before;
    // 300 letters are sent and 255 come back: a long word is cut, and the status stays 200.
    QTest::newRow("word cut at 255") << 200 << QByteArray("200 ") + QByteArray(300, 'A') << 200
                                     << QString(255, QLatin1Char('A'));
    // The HTTP status counts before the body: 500 gives -100 although the text itself starts with
    // 200.
    QTest::newRow("server error") << 500 << QByteArray("200 20991231") << -100 << before;
}

void TestUpdateCheck::queryInfo()
{
    QFETCH(int, httpStatus);
    QFETCH(QByteArray, reply);
    answer(httpStatus, reply);
    CString out("before");
    QTEST(CWebInfoUtil().queryInfo("QT2-2026.2", "latest", out), "status");
    QTEST(out.m_str, "out");
    // Failing rows also count one request, so a bad reply must not lead to a second try.
    QCOMPARE(m_server.requests().size(), 1);
}

void TestUpdateCheck::requestCarriesTheKeywords()
{
    answer(200, "200 20261030");
    CString out;
    CWebInfoUtil().queryInfo("QT2-2026.2", "latest", out);
    QCOMPARE(m_server.requests().size(), 1);
    const LoopbackRequest &r = m_server.requests().first();
    QCOMPARE(r.method, QByteArray("POST"));
    QCOMPARE(r.path(), QByteArray(kInfoPath));
    QVERIFY(r.header("Content-Type").startsWith("application/x-www-form-urlencoded"));
    const QUrlQuery form(QString::fromUtf8(r.body));
    QCOMPARE(form.queryItemValue("kw1"), QStringLiteral("QT2-2026.2"));
    QCOMPARE(form.queryItemValue("kw2"), QStringLiteral("latest"));
}

void TestUpdateCheck::checkForUpdate_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("told");
    QTest::newRow("a day later") << QByteArray("200 20261031") << true;
    QTest::newRow("a later year") << QByteArray("201 20270115") << true;
    // The build counts as 20261030. An equal date is not newer, while 20261031 in the first row
    // is.
    QTest::newRow("this build") << QByteArray("200 20261030") << false;
    QTest::newRow("an earlier build") << QByteArray("200 20251231") << false;
    // 2026103 is the build date without its last digit. It is smaller as a number and also sorts
    // first as text, so nothing is told.
    QTest::newRow("shorter text of the same start") << QByteArray("200 2026103") << false;
    QTest::newRow("status 404") << QByteArray("404 20991231") << false;
    QTest::newRow("empty reply") << QByteArray() << false;
}

void TestUpdateCheck::checkForUpdate()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, told);
    answer(200, reply);
    MsgRecorder messages;
    // The result is 0 whether or not there is news, so only the recorded messages tell the cases
    // apart.
    QCOMPARE(app()->checkForUpdate(), 0);
    QCOMPARE(m_server.requests().size(), 1);
    QCOMPARE(messages.entries.size(), told ? 1 : 0);
    if (told) {
        QCOMPARE(messages.entries[0].text, QString::fromLatin1(kNewVersionText));
        QCOMPARE(messages.entries[0].icon, QMessageBox::Information);
    }
}

void TestUpdateCheck::silentServerShowsNothing()
{
    m_server.setBehaviour(LoopbackHttpServer::Behaviour::Silent);
    // Keeps the wait short. The limit of 5000 ms below leaves ample room for a slow machine yet
    // still catches a check that hangs.
    QWebClient::setDefaultTimeoutMs(300);
    MsgRecorder messages;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(app()->checkForUpdate(), 0);
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(messages.entries.size(), 0);
    CString out("kept");
    // A timeout gives the same -100 as a server error, and the output keeps its old text.
    QCOMPARE(CWebInfoUtil().queryInfo("QT2-2026.2", "latest", out), -100);
    QCOMPARE(out.m_str, QStringLiteral("kept"));
}

void TestUpdateCheck::certificationTestModeAsksNothing()
{
    // This date would bring up the message in normal mode, so the silence below comes from
    // MODEDEBUG alone.
    answer(200, "200 20991231");
    app()->config.MODEDEBUG = true;
    MsgRecorder messages;
    QCOMPARE(app()->checkForUpdate(), 0);
    QCOMPARE(m_server.requests().size(), 0);
    QCOMPARE(messages.entries.size(), 0);
}

void TestUpdateCheck::hostSettingCannotRedirect_data()
{
    QTest::addColumn<QString>("host");
    // Qt Test calls data functions after initTestCase(), so the port is already set. Apart from
    // the empty row, each value contains the loopback host, so a request sent in spite of it can
    // be counted.
    const QString host = serverHost();
    QTest::newRow("empty") << QString();
    QTest::newRow("with a path") << host + "/other";
    QTest::newRow("with a query") << host + "?x=";
    QTest::newRow("with a fragment") << host + "#x";
    QTest::newRow("with a user") << "someone@" + host;
    QTest::newRow("with a blank") << host + " x";
    QTest::newRow("a full address") << "https://" + host;
}

void TestUpdateCheck::hostSettingCannotRedirect()
{
    QFETCH(QString, host);
    answer(200, "200 20991231");
    app()->config.QuorvinWebServer = host;
    MsgRecorder messages;
    CString out;
    // The host is refused before anything is sent, with the same -100 as a failed request.
    QCOMPARE(CWebInfoUtil().queryInfo("QT2-2026.2", "latest", out), -100);
    QCOMPARE(app()->checkForUpdate(), 0);
    QCOMPARE(m_server.requests().size(), 0);
    QCOMPARE(messages.entries.size(), 0);
}

void TestUpdateCheck::hostIsAConfigFileSetting()
{
    // A fresh object, not the application's own, so the built-in default can be read before the
    // file replaces it.
    CT2AppConfig config;
    QCOMPARE(config.QuorvinWebServer.m_str, QStringLiteral("www.quorvin.ca"));
    QTemporaryDir dir;
    QFile file(dir.filePath("gr_path.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("QuorvinWebServer=updates.example.ca:8443\n") > 0);
    // Closing writes out the buffered text before readConfigFile() opens the file by name.
    file.close();
    QVERIFY(config.readConfigFile(file.fileName().toLatin1().constData()));
    QCOMPARE(config.QuorvinWebServer.m_str, QStringLiteral("updates.example.ca:8443"));
}

QUORVIN_APP_TEST_MAIN(TestUpdateCheck)

#include "tst_updatecheck.moc"
