/*
 * Checks the points query of a Sigvault account against a local server: the request it sends, the
 * message it shows for each kind of reply, the values it refuses and its limit of three checks. A
 * test first prepares the server or the settings, then creates a MsgRecorder and a
 * SigvaultAccountCheck, calls check() and compares the recorded texts with the calls the server
 * received. Server and settings sit in one fixture shared by all tests, which init resets each
 * time.
 */
#include "esign/sigvaultaccountcheck.h"

#include "msgrecorder.h"
#include "sigvaultfixture.h"

#include <QtTest>

namespace {

// One text covers refused connections, HTTP errors and replies without a usable field.
const QString kFailed = QStringLiteral("Check account points failed, maybe network problem!");
const QString kEnterValid = QStringLiteral("Please enter valid email address and password for user points.");

// Takes boxes and dialogs alike, so an unexpected dialog also makes a comparison fail.
QStringList texts(const MsgRecorder &r)
{
    QStringList out;
    for (const auto &e : r.entries)
        out << e.text;
    return out;
}

} // namespace

class TestSigvaultAccountCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void request();
    void replies_data();
    void replies();
    void failures_data();
    void failures();
    void typedValuesRefused_data();
    void typedValuesRefused();
    void atMostThreeChecks();

private:
    SigvaultFixture m_fx;
};

void TestSigvaultAccountCheck::initTestCase()
{
    QString error;
    QVERIFY2(m_fx.setUp(&error), qPrintable(error));
}

void TestSigvaultAccountCheck::init()
{
    // Tests change answers, silence and settings without undoing them and rely on this reset.
    m_fx.reset();
}

void TestSigvaultAccountCheck::request()
{
    // What is typed counts, not the saved settings.
    m_fx.config().SigvaultEmail = "saved@exemple.ca";
    m_fx.config().SigvaultPswd = "saved";
    MsgRecorder msgs;
    SigvaultAccountCheck check;
    check.check(SigvaultFixture::kEmail, SigvaultFixture::kPassword);
    QCOMPARE(texts(msgs), QStringList{QStringLiteral("Your account has %1 points available (%2).")
                                          .arg(SigvaultFixture::kPoints)
                                          .arg(m_fx.standIn.baseUrl())});
    // Checked before first(), which must not be called on an empty list.
    QCOMPARE(m_fx.standIn.calls().size(), 1);
    const SigvaultStandIn::Call call = m_fx.standIn.calls().first();
    QCOMPARE(call.path, QByteArray("/api/user/verify"));
    // Compares the order of the fields as well as their names.
    QCOMPARE(call.fieldNames(), (QStringList{"email", "password", "msg", "formname", "sfwrver"}));
    QCOMPARE(call.field("email"), SigvaultFixture::kEmail);
    QCOMPARE(call.field("password"), SigvaultFixture::kPassword);
    QCOMPARE(call.field("msg"), QStringLiteral("testing"));
    QCOMPARE(call.field("formname"), QStringLiteral("E-Auth"));
    QCOMPARE(call.field("sfwrver"), QStringLiteral("Quorvin 2026.2"));
    // The account travels in the form fields alone, not in a header as well.
    QVERIFY(!m_fx.standIn.server().requests().first().hasHeader("Authorization"));
}

void TestSigvaultAccountCheck::replies_data()
{
    QTest::addColumn<QByteArray>("reply");
    // Where a text contains %1, replies() puts in the address of the local server.
    QTest::addColumn<QString>("message");
    QTest::newRow("no points")
        << QByteArray(R"({"points":0})") << "Your account has 0 points available (%1).";
    QTest::newRow("points and subscription")
        << QByteArray(R"({"points":12,"subscription":"2026-12-31","subscriptionStatus":"active"})")
        << "Your account has 12 points available (%1).\nActive subscription ends 2026-12-31.\nStatus: active";
    // Points of -1 stand for a failed login and replace the line about available points.
    QTest::newRow("login failed with status")
        << QByteArray(R"({"points":-1,"subscriptionStatus":"expired"})") << "Login to Sigvault failed!\nStatus: expired";
    QTest::newRow("only subscription starts with a line break")
        << QByteArray(R"({"subscription":"2026-06-30"})") << "\nActive subscription ends 2026-06-30.";
    // A number in quotes is not converted: the points line is dropped, as if the field were
    // absent, and the status is still shown.
    QTest::newRow("points not a whole number")
        << QByteArray(R"({"points":"12","subscriptionStatus":"x"})") << "\nStatus: x";
    // Valid JSON alone is not enough; at least one known field must be present.
    QTest::newRow("none of the three fields") << QByteArray(R"({"balance":3})") << kFailed;
    QTest::newRow("not JSON") << QByteArray("points: 12") << kFailed;
}

void TestSigvaultAccountCheck::replies()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, message);
    m_fx.standIn.replaceAnswer("/api/user/verify", 200, reply);
    MsgRecorder msgs;
    SigvaultAccountCheck check;
    check.check(SigvaultFixture::kEmail, SigvaultFixture::kPassword);
    // arg() prints a warning on a string without a place marker, so fixed texts bypass it.
    const QString expected = message.contains("%1") ? message.arg(m_fx.standIn.baseUrl()) : message;
    QCOMPARE(texts(msgs), QStringList{expected});
}

void TestSigvaultAccountCheck::failures_data()
{
    // A status of 0 keeps the server's normal answer.
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("plainHttp");
    QTest::addColumn<int>("requests");
    QTest::newRow("server error with a body") << 503 << false << false << 1;
    QTest::newRow("not found") << 404 << false << false << 1;
    QTest::newRow("silent server") << 0 << true << false << 1;
    // Refused before any connection is made, so the server sees nothing.
    QTest::newRow("http outside test mode") << 0 << false << true << 0;
}

void TestSigvaultAccountCheck::failures()
{
    QFETCH(int, status);
    QFETCH(bool, silent);
    QFETCH(bool, plainHttp);
    QFETCH(int, requests);
    // The body holds valid points on purpose: with 503 the message must still be the failure text,
    // so the status decides and not the body.
    if (status)
        m_fx.standIn.replaceAnswer("/api/user/verify", status, R"({"points":12})");
    m_fx.standIn.setSilent(silent);
    if (plainHttp)
        m_fx.config().SigvaultServer.m_str.replace(QLatin1String("https:"), QLatin1String("http:"));
    MsgRecorder msgs;
    SigvaultAccountCheck check;
    check.check(SigvaultFixture::kEmail, SigvaultFixture::kPassword);
    QCOMPARE(texts(msgs), QStringList{kFailed});
    QCOMPARE(m_fx.standIn.calls().size(), requests);
    // An attempt counts even if nothing was sent: the http row has 0 requests but 1 check.
    QCOMPARE(check.checksSent(), 1);
}

void TestSigvaultAccountCheck::typedValuesRefused_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    // Each row spoils one of the two values and leaves the other acceptable.
    QTest::newRow("empty password") << "a@exemple.ca" << "";
    QTest::newRow("empty email") << "" << "secret";
    QTest::newRow("no top-level domain") << "a@exemple" << "secret";
    QTest::newRow("no at sign") << "exemple.ca" << "secret";
}

void TestSigvaultAccountCheck::typedValuesRefused()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    MsgRecorder msgs;
    SigvaultAccountCheck check;
    check.check(email, password);
    QCOMPARE(texts(msgs), QStringList{kEnterValid});
    // Refused input neither reaches the server nor uses up one of the three checks.
    QCOMPARE(check.checksSent(), 0);
    QVERIFY(m_fx.standIn.calls().isEmpty());
}

void TestSigvaultAccountCheck::atMostThreeChecks()
{
    MsgRecorder msgs;
    SigvaultAccountCheck check;
    // Refused for its empty password, so it adds a message but no check. The two failing checks
    // and the good one that follow use up all three, giving 3 calls and 4 messages.
    check.check("a@exemple.ca", "");
    m_fx.standIn.replaceAnswer("/api/user/verify", 500, "{}");
    check.check(SigvaultFixture::kEmail, SigvaultFixture::kPassword);
    check.check(SigvaultFixture::kEmail, SigvaultFixture::kPassword);
    m_fx.standIn.clearReplacements();
    check.check(SigvaultFixture::kEmail, SigvaultFixture::kPassword);
    QCOMPARE(m_fx.standIn.calls().size(), 3);
    QCOMPARE(msgs.entries.size(), 4);

    // Beyond the limit check() does nothing visible: no request and no message.
    check.check(SigvaultFixture::kEmail, SigvaultFixture::kPassword);
    QCOMPARE(m_fx.standIn.calls().size(), 3);
    QCOMPARE(msgs.entries.size(), 4);

    // A new dialog has three again.
    SigvaultAccountCheck next;
    // The count belongs to the object and not to the account or the process, so this one reaches
    // the server as the fourth call.
    next.check(SigvaultFixture::kEmail, SigvaultFixture::kPassword);
    QCOMPARE(m_fx.standIn.calls().size(), 4);
}

int main(int argc, char **argv)
{
    return runWithAppObject<TestSigvaultAccountCheck>(argc, argv);
}

#include "tst_sigvaultaccountcheck.moc"
