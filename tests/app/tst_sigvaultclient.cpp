/*
 * Checks the Sigvault client against a local server: login, sending a PDF for delivery or
 * signature, the filing report and the query for a signature's status. In the table-driven failure
 * tests a row names a Trouble, applyTrouble turns it into a changed setting or server answer, and
 * the test compares messages, return value and number of requests. A MsgRecorder answers the
 * confirmation dialogs, and the one-time password is read from their text to compare it with the
 * one sent. Settings and server are shared through one fixture that init resets, so a test may
 * leave them changed.
 */
#include "esign/sigvaultclient.h"
#include "shell/tabwndapp.h"

#include "msgrecorder.h"
#include "sigvaultfixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Shown for every login failure except an account that is not set, so the user cannot tell a wrong
// password from a silent server.
const QString kLoginFailed =
    QStringLiteral("Cannot login into Sigvault, please check Sigvault email/password setting in preference");
const QString kAccountNotSet =
    QStringLiteral("Enter Sigvault email/password in preference, they are used for E-Signature purpose.");
// Shared by the two sending functions for HTTP errors, silence, refused addresses and an
// unreadable PDF.
const QString kNetworkFailed = QStringLiteral("Network query failed, check firewall settings.");
const QByteArray kPdf("%PDF-1.4\n\x00\x01\xff binary\n%%EOF", 28);
// The accented letter and the ampersand both need encoding, so each field that carries the name
// tests that too.
const QString kName = QString::fromUtf8("Boulangerie Cr\xc3\xa8me & Fils");

// How a case breaks the service or the settings.
enum class Trouble {
    None,
    WrongPassword,
    ServerError,   // 500 with a JSON body
    Replaced,      // the path answers with the row's status and body
    Silent,
    PlainHttp,     // http address outside test mode
    UserInAddress, // https address with a user name and password
    NoAccount,
    MissingPdf,
    UserSaysNo
};

// The one-time password a confirmation shows; empty when it shows none.
QString shownPassword(const QString &confirmation)
{
    // The set leaves out 0, 1, I, L and O, which are easily confused when read aloud or copied.
    // The pattern ends with $, so the sentence must close the confirmation; any change of its
    // wording gives an empty result here and fails the callers' checks.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("using ([2-9A-HJKMNP-Z]{10}) as password\\. Give the client this "
                                          "password separately; it is not in the email\\.$"))
            .match(confirmation);
    return m.hasMatch() ? m.captured(1) : QString();
}

// With dialogs true this gives the confirmations, with false the message boxes that follow them.
QStringList texts(const MsgRecorder &r, bool dialogs)
{
    QStringList out;
    for (const auto &e : r.entries)
        if (e.wasDialog == dialogs)
            out << e.text;
    return out;
}

} // namespace

// Lets QTest::addColumn and QFETCH carry a Trouble in a QVariant. The macro specialises a Qt
// template, so it has to stay outside the unnamed namespace.
Q_DECLARE_METATYPE(Trouble)

class TestSigvaultClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void login();
    void loginFails_data();
    void loginFails();
    void plainHttpInTestMode();

    void eDeliveryRequest_data();
    void eDeliveryRequest();
    void eDeliveryOutcomes_data();
    void eDeliveryOutcomes();
    void eSignatureRequest_data();
    void eSignatureRequest();
    void eSignatureOutcomes_data();
    void eSignatureOutcomes();
    void passwordNewForEachSend();

    void filingReportOff();
    void filingReportRequest_data();
    void filingReportRequest();
    void filingReportOutcomes_data();
    void filingReportOutcomes();

    void statusQuery();
    void statusQueryRefusesUnsafeValues();

    void secretsNeverLogged();

private:
    // The last two arguments matter only for Trouble::Replaced; the other cases ignore them.
    void applyTrouble(Trouble trouble, const QByteArray &path, int status = 0, const QByteArray &body = {});
    // The quotes in the name are intended: eDeliveryRequest expects them to arrive as underscores.
    QString pdfPath() const { return m_dir.filePath(QStringLiteral("T2 2025 \"final\".pdf")); }

    SigvaultFixture m_fx;
    // Holds the PDF for the whole run. A file named gone.pdf is never created in it, which is what
    // Trouble::MissingPdf relies on.
    QTemporaryDir m_dir;
};

void TestSigvaultClient::initTestCase()
{
    QString error;
    QVERIFY2(m_fx.setUp(&error), qPrintable(error));
    // Written once, since the tests only read it.
    QFile pdf(pdfPath());
    QVERIFY(pdf.open(QIODevice::WriteOnly) && pdf.write(kPdf) == kPdf.size());
}

void TestSigvaultClient::init()
{
    // Undoes what applyTrouble and the tests themselves have changed.
    m_fx.reset();
}

void TestSigvaultClient::applyTrouble(Trouble trouble, const QByteArray &path, int status, const QByteArray &body)
{
    // A reference to the live settings, so the changes below take effect at the next call of the
    // client. Nothing is restored here.
    CT2AppConfig &c = m_fx.config();
    switch (trouble) {
    case Trouble::WrongPassword:
        // Only the client's side changes. The server keeps the right password and therefore
        // refuses the login itself.
        c.SigvaultPswd = "not-the-password";
        break;
    case Trouble::ServerError:
        m_fx.standIn.replaceAnswer(path, 500, R"({"message":"Server Error"})");
        break;
    case Trouble::Replaced:
        m_fx.standIn.replaceAnswer(path, status, body);
        break;
    case Trouble::Silent:
        m_fx.standIn.setSilent(true);
        break;
    case Trouble::PlainHttp:
        // Only the scheme changes; host and port still lead to the local server, so a request sent
        // by mistake would be counted.
        c.SigvaultServer.m_str.replace(QLatin1String("https:"), QLatin1String("http:"));
        break;
    case Trouble::UserInAddress:
        c.SigvaultServer.m_str.replace(QLatin1String("https://"), QLatin1String("https://user:topsecret@"));
        break;
    case Trouble::NoAccount:
        // The email stays set, which shows that one empty value is enough to count as no account.
        c.SigvaultPswd.Empty();
        break;
    // Nothing to prepare: the test picks the path of the PDF or the answer to the dialog from the
    // same value.
    case Trouble::MissingPdf:
    case Trouble::UserSaysNo:
    case Trouble::None:
        break;
    }
}

void TestSigvaultClient::login()
{
    MsgRecorder msgs;
    QString token;
    // Zero means success, and the token is then filled in without any message.
    QCOMPARE(SigvaultLogin(nullptr, token), 0);
    QVERIFY(!token.isEmpty());
    QVERIFY(msgs.entries.isEmpty());

    QCOMPARE(m_fx.standIn.calls().size(), 1);
    const SigvaultStandIn::Call call = m_fx.standIn.calls().first();
    QCOMPARE(call.path, QByteArray("/api/user/login"));
    QCOMPARE(call.fieldNames(), (QStringList{"email", "password"}));
    // Typed characters that form encoding must carry: non-ASCII, "%41", "&", "=", "+".
    QCOMPARE(call.field("email"), SigvaultFixture::kEmail);
    QCOMPARE(call.field("password"), SigvaultFixture::kPassword);
    // The call above holds decoded fields; headers have to be read from the raw request.
    const LoopbackRequest &raw = m_fx.standIn.server().requests().first();
    QVERIFY(!raw.hasHeader("Authorization"));
    QCOMPARE(raw.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
}

void TestSigvaultClient::loginFails_data()
{
    QTest::addColumn<Trouble>("trouble");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // 0 marks the rows where the client must refuse before connecting, 1 those where the request
    // goes out and the reply is bad.
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("message");
    QTest::newRow("wrong password, 401 with a body") << Trouble::WrongPassword << 0 << QByteArray() << 1 << kLoginFailed;
    QTest::newRow("server error with a body") << Trouble::ServerError << 0 << QByteArray() << 1 << kLoginFailed;
    QTest::newRow("reply without access_token") << Trouble::Replaced << 200 << QByteArray(R"({"token":"x"})") << 1 << kLoginFailed;
    QTest::newRow("access_token not a string") << Trouble::Replaced << 200 << QByteArray(R"({"access_token":5})") << 1 << kLoginFailed;
    QTest::newRow("reply not JSON") << Trouble::Replaced << 200 << QByteArray("<html>ok</html>") << 1 << kLoginFailed;
    // The token later goes into an Authorization header, where the line break inside it would
    // begin a header of its own. It is therefore refused at login, although the reply is valid
    // JSON with a string.
    QTest::newRow("token that would end a header line")
        << Trouble::Replaced << 200 << QByteArray(R"({"access_token":"abc\r\nX-Injected: 1"})") << 1 << kLoginFailed;
    QTest::newRow("silent server") << Trouble::Silent << 0 << QByteArray() << 1 << kLoginFailed;
    QTest::newRow("http outside test mode") << Trouble::PlainHttp << 0 << QByteArray() << 0 << kLoginFailed;
    QTest::newRow("user name in the address") << Trouble::UserInAddress << 0 << QByteArray() << 0 << kLoginFailed;
    // The only row with its own text, because here the user has to fill in the settings first.
    QTest::newRow("account not set") << Trouble::NoAccount << 0 << QByteArray() << 0 << kAccountNotSet;
}

void TestSigvaultClient::loginFails()
{
    QFETCH(Trouble, trouble);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, requests);
    QFETCH(QString, message);
    applyTrouble(trouble, "/api/user/login", status, body);
    MsgRecorder msgs;
    // Filled beforehand to prove that a failed login leaves the caller's token as it was.
    QString token = QStringLiteral("kept");
    QCOMPARE(SigvaultLogin(nullptr, token), 99);
    QCOMPARE(token, QStringLiteral("kept"));
    QCOMPARE(texts(msgs, false), QStringList{message});
    QCOMPARE(m_fx.standIn.calls().size(), requests);
}

void TestSigvaultClient::plainHttpInTestMode()
{
    // A second server without TLS. It needs its own account, since the one in the fixture is known
    // only to the other server.
    SigvaultStandIn plain;
    QVERIFY(plain.listenPlain());
    plain.addAccount({SigvaultFixture::kEmail, SigvaultFixture::kPassword, 1, QString(), QString()});
    CT2AppConfig &c = m_fx.config();
    // Without this the http address would be refused, as the row for http in loginFails_data
    // shows.
    c.MODEDEBUG = true;
    c.SigvaultServer = plain.baseUrl();
    MsgRecorder msgs;
    QString token;
    QCOMPARE(SigvaultLogin(nullptr, token), 0);
    QCOMPARE(plain.calls().size(), 1);

    // Even in test mode the account goes in clear only to this machine.
    c.SigvaultServer = "http://sigvault.invalid";
    QCOMPARE(SigvaultLogin(nullptr, token), 99);
    // The one text belongs to the second login; the first succeeded silently.
    QCOMPARE(texts(msgs, false), QStringList{kLoginFailed});
}

void TestSigvaultClient::eDeliveryRequest_data()
{
    // Forms 1 and 131 share the code T2GEN, while 173, 191 and 193 have codes of their own. The
    // row with the bare number shows that the client does not insist on a program account.
    QTest::addColumn<int>("formType");
    QTest::addColumn<QString>("businessNumber");
    QTest::addColumn<QString>("formCode");
    QTest::newRow("T2 with program account") << 1 << "123456789RC0001" << "T2GEN";
    QTest::newRow("bare business number") << 1 << "123456789" << "T2GEN";
    QTest::newRow("T183 Corp goes as T2GEN") << 131 << "123456789RC0001" << "T2GEN";
    QTest::newRow("T1135") << 173 << "123456789RC0001" << "T1135";
    QTest::newRow("T106 Summary") << 191 << "123456789RC0001" << "T106";
    QTest::newRow("T1134") << 193 << "123456789RC0001" << "T1134";
}

void TestSigvaultClient::eDeliveryRequest()
{
    QFETCH(int, formType);
    QFETCH(QString, businessNumber);
    QFETCH(QString, formCode);
    MsgRecorder msgs;
    // Sending waits for this answer; a rejected dialog ends it without a request.
    msgs.onDialog = [](QDialog *) { return int(QDialog::Accepted); };
    // The literal is split because the letter e is a hex digit and would otherwise be read as part
    // of the escape before it.
    const QString to = QString::fromUtf8("cl\xc3\xaf" "ent@exemple.ca");
    SendForEDelivery(nullptr, formType, to, businessNumber, kName, "20251231", pdfPath());

    // One dialog asks before sending and one box reports afterwards; the two are checked apart.
    const QStringList asked = texts(msgs, true);
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().startsWith(QStringLiteral("Send Document for E-Delivery through Sigvault:\nAn E-Delivery "
                                                     "link email will be sent to %1. Client can download file using ")
                                          .arg(to)),
             qPrintable(asked.first()));
    const QString password = shownPassword(asked.first());
    // An empty result would mean that the text no longer matches the pattern, so the whole text is
    // printed.
    QVERIFY2(!password.isEmpty(), qPrintable(asked.first()));
    QCOMPARE(texts(msgs, false), QStringList{QStringLiteral("E-Delivery link sent to %1.").arg(to)});

    QCOMPARE(m_fx.standIn.calls().size(), 1);
    const SigvaultStandIn::Call call = m_fx.standIn.calls().first();
    QCOMPARE(call.path, QByteArray("/api/signature-requests"));
    // The account is in the Basic header. The form fields named email and password belong to the
    // client who receives the link, so the two pairs must not be mixed up.
    QCOMPARE(call.authScheme, QByteArray("Basic"));
    QCOMPARE(call.user, SigvaultFixture::kEmail);
    QCOMPARE(call.secret, SigvaultFixture::kPassword);
    QCOMPARE(m_fx.standIn.server().requests().first().header("Accept"), QByteArray("application/json"));
    // The order of the parts is checked too, with the file last.
    QCOMPARE(call.fieldNames(), (QStringList{"email", "password", "expires_in_days", "sw", "func", "form", "msg1",
                                             "sender_note", "login_type", "document_file"}));
    QCOMPARE(call.field("email"), to);
    // The password sent is the one shown, and nothing of the business number.
    QCOMPARE(call.field("password"), password);
    QVERIFY(!call.field("password").contains(QStringLiteral("6789")));
    QCOMPARE(call.field("expires_in_days"), QStringLiteral("30"));
    QCOMPARE(call.field("sw"), QStringLiteral("QVRX20262"));
    QCOMPARE(call.field("func"), QStringLiteral("DOCDELI"));
    QCOMPARE(call.field("form"), formCode);
    // The signed text is the business number directly followed by the year end, so 123456789RC0001
    // and 20251231 give 123456789RC000120251231. The server's helper computes the expected value
    // from the same parts.
    QCOMPARE(call.field("msg1"), SigvaultStandIn::requestSignature("DOCDELI", formCode, businessNumber + "20251231",
                                                                   SigvaultFixture::kAgreedText));
    QCOMPARE(call.field("sender_note"), QStringLiteral("This is for %1 (20251231)").arg(kName));
    QCOMPARE(call.field("login_type"), QStringLiteral("belmarra"));
    QCOMPARE(call.fileBytes, kPdf);
    // A quote in the file name cannot close the part header's quoted name.
    QCOMPARE(call.fileName, QStringLiteral("T2 2025 _final_.pdf"));
}

void TestSigvaultClient::eDeliveryOutcomes_data()
{
    QTest::addColumn<Trouble>("trouble");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("requests");
    // Message boxes only; the confirmation dialog is not listed. An empty list therefore means
    // that nothing was shown after the question.
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("message shown") << Trouble::Replaced << 200 << QByteArray(R"({"message":"sent"})") << 1
                                   << QStringList{"sent"};
    // A reply that cannot be used is appended to the text as it came, with no space between.
    QTest::newRow("empty object") << Trouble::Replaced << 200 << QByteArray("{}") << 1
                                  << QStringList{"Invalid result returned.{}"};
    QTest::newRow("not JSON") << Trouble::Replaced << 200 << QByteArray("<b>done</b>") << 1
                              << QStringList{"Invalid result returned.<b>done</b>"};
    QTest::newRow("server error with a body") << Trouble::ServerError << 0 << QByteArray() << 1
                                              << QStringList{kNetworkFailed};
    // A refused account gets the network text as well, because the client does not tell one HTTP
    // error from another here.
    QTest::newRow("wrong account") << Trouble::WrongPassword << 0 << QByteArray() << 1 << QStringList{kNetworkFailed};
    QTest::newRow("silent server") << Trouble::Silent << 0 << QByteArray() << 1 << QStringList{kNetworkFailed};
    // The dialog is accepted and sending still stops before the request, as the file cannot be
    // read.
    QTest::newRow("PDF gone") << Trouble::MissingPdf << 0 << QByteArray() << 0 << QStringList{kNetworkFailed};
    QTest::newRow("http outside test mode") << Trouble::PlainHttp << 0 << QByteArray() << 0
                                            << QStringList{kNetworkFailed};
    QTest::newRow("user says no") << Trouble::UserSaysNo << 0 << QByteArray() << 0 << QStringList{};
    QTest::newRow("account not set") << Trouble::NoAccount << 0 << QByteArray() << 0 << QStringList{kAccountNotSet};
}

void TestSigvaultClient::eDeliveryOutcomes()
{
    QFETCH(Trouble, trouble);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, requests);
    QFETCH(QStringList, messages);
    applyTrouble(trouble, "/api/signature-requests", status, body);
    MsgRecorder msgs;
    // Rejects in one case only, so in the others a stop must have a different cause.
    msgs.onDialog = [trouble](QDialog *) {
        return int(trouble == Trouble::UserSaysNo ? QDialog::Rejected : QDialog::Accepted);
    };
    const QString pdf = trouble == Trouble::MissingPdf ? m_dir.filePath("gone.pdf") : pdfPath();
    SendForEDelivery(nullptr, 1, "client@exemple.ca", "123456789RC0001", kName, "20251231", pdf);
    QCOMPARE(texts(msgs, false), messages);
    QCOMPARE(m_fx.standIn.calls().size(), requests);
}

void TestSigvaultClient::eSignatureRequest_data()
{
    // The flag decides whether one more field is sent; everything else in the request stays the
    // same.
    QTest::addColumn<bool>("withDatePosition");
    QTest::newRow("with date position") << true;
    QTest::newRow("without date position") << false;
}

void TestSigvaultClient::eSignatureRequest()
{
    QFETCH(bool, withDatePosition);
    MsgRecorder msgs;
    msgs.onDialog = [](QDialog *) { return int(QDialog::Accepted); };
    QString id;
    SendForESignature(nullptr, 131, withDatePosition, "client@exemple.ca", "123456789RC0001", kName, "20251231",
                      pdfPath(), &id);
    const QStringList asked = texts(msgs, true);
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().startsWith("Send Document for E-Signature through Sigvault:\nAn E-Signature link email "
                                      "will be sent to client@exemple.ca. Client can access to sign the file using "),
             qPrintable(asked.first()));
    const QString password = shownPassword(asked.first());
    QVERIFY2(!password.isEmpty(), qPrintable(asked.first()));
    QCOMPARE(texts(msgs, false), QStringList{"E-Signature request sent to client@exemple.ca."});
    // The id is handed back as decimal text, ready for the later status query.
    QCOMPARE(id, QString::number(m_fx.standIn.lastSignatureRequestId()));

    const SigvaultStandIn::Call call = m_fx.standIn.calls().first();
    QStringList names{"email", "password", "expires_in_days", "sw", "func", "form", "msg1", "sender_note",
                      "login_type", "document_file"};
    // Position 3 lies between expires_in_days and sw, and the comparison depends on this order.
    if (withDatePosition)
        names.insert(3, "date_pos");
    QCOMPARE(call.fieldNames(), names);
    // A field that was not sent is expected to read as empty.
    QCOMPARE(call.field("date_pos"), withDatePosition ? QStringLiteral("[{\"page\": 0}]") : QString());
    QCOMPARE(call.field("func"), QStringLiteral("SIGVAULT"));
    QCOMPARE(call.field("password"), password);
    QCOMPARE(call.field("sender_note"), QStringLiteral("This is for %1 (20251231)").arg(kName));
    // For a signature form 131 keeps its own code, whereas for a delivery it goes as T2GEN. The
    // code is also part of the signed text, so both have to change together.
    QCOMPARE(call.field("form"), QStringLiteral("T183CORP"));
    QCOMPARE(call.field("msg1"), SigvaultStandIn::requestSignature("SIGVAULT", "T183CORP", "123456789RC000120251231",
                                                                   SigvaultFixture::kAgreedText));
    QCOMPARE(call.authScheme, QByteArray("Basic"));
}

void TestSigvaultClient::eSignatureOutcomes_data()
{
    QTest::addColumn<int>("formType");
    QTest::addColumn<Trouble>("trouble");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    // The value untouched means that the caller's id must not be written at all.
    QTest::addColumn<QString>("storedId");
    QTest::newRow("T183 Corp stores the id") << 131 << Trouble::Replaced << QByteArray(R"({"message":"ok","sr_id":57})")
                                             << "ok" << "57";
    // The same reply as in the row above: the message is shown, but only form 131 stores an id.
    QTest::newRow("other form stores nothing") << 1 << Trouble::Replaced << QByteArray(R"({"message":"ok","sr_id":57})")
                                               << "ok" << "untouched";
    // A reply with an id is valid without a message, and the box then appears with an empty text.
    QTest::newRow("no message: empty box") << 131 << Trouble::Replaced << QByteArray(R"({"sr_id":58})") << ""
                                           << "58";
    // The id decides whether a reply is valid. Without it the friendly message is not shown by
    // itself but only inside the raw reply.
    QTest::newRow("no sr_id replaces the message")
        << 131 << Trouble::Replaced << QByteArray(R"({"message":"ok"})") << R"(Invalid result returned.{"message":"ok"})"
        << "untouched";
    // As with the points of an account, a number in quotes is not converted.
    QTest::newRow("sr_id not a number")
        << 131 << Trouble::Replaced << QByteArray(R"({"message":"ok","sr_id":"57"})")
        << R"(Invalid result returned.{"message":"ok","sr_id":"57"})" << "untouched";
    QTest::newRow("server error") << 131 << Trouble::ServerError << QByteArray() << kNetworkFailed << "untouched";
    QTest::newRow("silent server") << 131 << Trouble::Silent << QByteArray() << kNetworkFailed << "untouched";
}

void TestSigvaultClient::eSignatureOutcomes()
{
    QFETCH(int, formType);
    QFETCH(Trouble, trouble);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    QFETCH(QString, storedId);
    // The 200 is used by the rows that replace the answer; a server error brings its own status.
    applyTrouble(trouble, "/api/signature-requests", 200, body);
    MsgRecorder msgs;
    msgs.onDialog = [](QDialog *) { return int(QDialog::Accepted); };
    QString id = QStringLiteral("untouched");
    SendForESignature(nullptr, formType, true, "client@exemple.ca", "123456789", kName, "20251231", pdfPath(), &id);
    QCOMPARE(texts(msgs, false), QStringList{message});
    QCOMPARE(id, storedId);
}

void TestSigvaultClient::passwordNewForEachSend()
{
    MsgRecorder msgs;
    msgs.onDialog = [](QDialog *) { return int(QDialog::Accepted); };
    QString id;
    // Two sends with the same arguments, so a difference between their passwords cannot come from
    // the input.
    SendForEDelivery(nullptr, 1, "client@exemple.ca", "123456789RC0001", kName, "20251231", pdfPath());
    SendForEDelivery(nullptr, 1, "client@exemple.ca", "123456789RC0001", kName, "20251231", pdfPath());
    SendForESignature(nullptr, 131, true, "client@exemple.ca", "123456789RC0001", kName, "20251231", pdfPath(), &id);
    const QStringList asked = texts(msgs, true);
    QCOMPARE(asked.size(), 3);
    QCOMPARE(m_fx.standIn.calls().size(), 3);
    QSet<QString> passwords;
    // The sends run one after the other, so dialog i belongs to call i. Each client must be sent
    // the very password shown for that send.
    for (int i = 0; i < 3; ++i) {
        const QString shown = shownPassword(asked.at(i));
        QVERIFY2(!shown.isEmpty(), qPrintable(asked.at(i)));
        QCOMPARE(m_fx.standIn.calls().at(i).field("password"), shown);
        passwords.insert(shown);
    }
    // A set drops duplicates, so three entries mean three different passwords.
    QCOMPARE(passwords.size(), 3);
}

void TestSigvaultClient::filingReportOff()
{
    m_fx.config().FilingReport = false;
    // Switched off counts as success: the result is 0, as for a report that was delivered, and
    // nothing is sent.
    QCOMPARE(PostFilingReport({"123456789RC0001", kName, "20251231", "6135551234"}, 1, true, "C1", "ok"), 0);
    QVERIFY(m_fx.standIn.calls().isEmpty());
}

void TestSigvaultClient::filingReportRequest_data()
{
    QTest::addColumn<int>("formType");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("formCode");
    // Success alone picks this value, 30100 or 30110, whatever the form.
    QTest::addColumn<QString>("status");
    QTest::newRow("T2 filed") << 1 << true << "T2" << "30100";
    QTest::newRow("T2 refused") << 1 << false << "T2" << "30110";
    QTest::newRow("AT1") << 140 << true << "AB-AT1" << "30100";
    QTest::newRow("T1135") << 173 << true << "T1135" << "30100";
    QTest::newRow("T106") << 191 << false << "T106" << "30110";
    // A form without a code of its own falls back to T2, so 131 has a different code here than
    // when it is sent for signature.
    QTest::newRow("other forms report as T2") << 131 << true << "T2" << "30100";
}

void TestSigvaultClient::filingReportRequest()
{
    QFETCH(int, formType);
    QFETCH(bool, success);
    QFETCH(QString, formCode);
    QFETCH(QString, status);
    MsgRecorder msgs;
    // Has to exist before the call, as it can only collect lines logged while it lives.
    LogCapture log;
    // Percent, ampersand, equals and plus all have a meaning in form encoding. Sent unencoded, the
    // plus would arrive as a space and the ampersand would start a new field.
    const QString filingMessage = QStringLiteral("Rejected: 100% & more = error+1");
    QCOMPARE(PostFilingReport({"123456789RC0001", kName, "20251231", "6135551234"}, formType, success, "CONF-42",
                              filingMessage),
             0);
    // The report is sent in the background of a filing and must not interrupt it with a box.
    QVERIFY(msgs.entries.isEmpty());
    QVERIFY(log.lines.contains("filing report: " + m_fx.standIn.baseUrl() + "/api/filing"));

    QCOMPARE(m_fx.standIn.calls().size(), 1);
    const SigvaultStandIn::Call call = m_fx.standIn.calls().first();
    QCOMPARE(call.path, QByteArray("/api/filing"));
    QCOMPARE(call.authScheme, QByteArray("Basic"));
    QCOMPARE(call.user, SigvaultFixture::kEmail);
    QCOMPARE(call.secret, SigvaultFixture::kPassword);
    QCOMPARE(call.fieldNames(), (QStringList{"sw", "func", "form", "msg1", "taxpayer_name", "taxpayer_phone",
                                             "login_type", "filed_at", "tax_year_end", "status", "confirmation_code",
                                             "filing_message", "filing_details"}));
    QCOMPARE(call.field("sw"), QStringLiteral("QVRX20262"));
    QCOMPARE(call.field("func"), QStringLiteral("FLNGRCD"));
    QCOMPARE(call.field("form"), formCode);
    // The business number goes only into the signature, and only masked.
    QCOMPARE(call.field("msg1"), SigvaultStandIn::requestSignature("FLNGRCD", formCode, "12*****89RC0001",
                                                                   SigvaultFixture::kAgreedText));
    // Searches the raw body, so the full number would be found in any field.
    QVERIFY(!m_fx.standIn.server().requests().first().body.contains("123456789"));
    QCOMPARE(call.field("taxpayer_name"), kName);
    QCOMPARE(call.field("taxpayer_phone"), QStringLiteral("6135551234"));
    QCOMPARE(call.field("login_type"), QStringLiteral("belmarra"));
    // The time differs from run to run, so only its form can be checked.
    QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(call.field("filed_at")).hasMatch(),
             qPrintable(call.field("filed_at")));
    QCOMPARE(call.field("tax_year_end"), QStringLiteral("20251231"));
    QCOMPARE(call.field("status"), status);
    QCOMPARE(call.field("confirmation_code"), QStringLiteral("CONF-42"));
    QCOMPARE(call.field("filing_message"), filingMessage);
    QCOMPARE(call.field("filing_details"), QStringLiteral("{\"softwareID\":\"QV17\"}"));
}

void TestSigvaultClient::filingReportOutcomes_data()
{
    QTest::addColumn<Trouble>("trouble");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("requests");
    // The two failures differ: -99 is a reply that came but is too long, -100 a call that failed
    // or was never made.
    QTest::addColumn<int>("result");
    // The limit is inclusive, so 200 characters pass and 201 do not. The status 201 shows that
    // success is not tied to 200.
    QTest::newRow("reply of 200 characters") << Trouble::Replaced << 201 << QByteArray(200, 'x') << 1 << 0;
    QTest::newRow("reply of 201 characters") << Trouble::Replaced << 201 << QByteArray(201, 'x') << 1 << -99;
    QTest::newRow("server error with a body") << Trouble::ServerError << 0 << QByteArray() << 1 << -100;
    QTest::newRow("wrong account") << Trouble::WrongPassword << 0 << QByteArray() << 1 << -100;
    QTest::newRow("silent server") << Trouble::Silent << 0 << QByteArray() << 1 << -100;
    QTest::newRow("http outside test mode") << Trouble::PlainHttp << 0 << QByteArray() << 0 << -100;
}

void TestSigvaultClient::filingReportOutcomes()
{
    QFETCH(Trouble, trouble);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, requests);
    QFETCH(int, result);
    applyTrouble(trouble, "/api/filing", status, body);
    MsgRecorder msgs;
    QCOMPARE(PostFilingReport({"123456789RC0001", kName, "20251231", "6135551234"}, 1, true, "C1", "ok"), result);
    QCOMPARE(m_fx.standIn.calls().size(), requests);
    // Failures are reported by the return value alone, in every row.
    QVERIFY(msgs.entries.isEmpty());
}

void TestSigvaultClient::statusQuery()
{
    MsgRecorder msgs;
    msgs.onDialog = [](QDialog *) { return int(QDialog::Accepted); };
    QString id;
    // The query needs a request the server knows, so one is created first and its id is used from
    // here on.
    SendForESignature(nullptr, 131, false, "client@exemple.ca", "123456789", kName, "20251231", pdfPath(), &id);
    // Changes the state on the server, as if the client had signed in the meantime.
    m_fx.standIn.setSignatureRequest(id.toInt(), {"completed", "2026-03-01T15:30:00Z"});
    QString token;
    QCOMPARE(SigvaultLogin(nullptr, token), 0);

    QString reply;
    QVERIFY(SigvaultQuerySignatureStatus(token, id, reply));
    // The reply is handed on as text, without being interpreted.
    QCOMPARE(reply, QStringLiteral(R"({"completed_at_utc":"2026-03-01T15:30:00Z","sr_id":%1,"status":"completed"})").arg(id));
    // The send and the login were recorded before it, so the query is the last request.
    const LoopbackRequest &raw = m_fx.standIn.server().requests().last();
    QCOMPARE(raw.path(), QByteArray("/api/signature-requests/") + id.toLatin1());
    // This call uses the token from the login, where sending and reporting use the account itself.
    QCOMPARE(raw.header("Authorization"), "Bearer " + token.toLatin1());
    QVERIFY(raw.body.isEmpty());

    // Unknown ids come back as an HTTP error with a body: a failed call.
    reply = QStringLiteral("kept");
    // As with a failed login, the caller's text is left alone.
    QVERIFY(!SigvaultQuerySignatureStatus(token, "9999", reply));
    QCOMPARE(reply, QStringLiteral("kept"));
    // Comes last because it silences the server for every call that follows.
    m_fx.standIn.setSilent(true);
    QVERIFY(!SigvaultQuerySignatureStatus(token, id, reply));
}

void TestSigvaultClient::statusQueryRefusesUnsafeValues()
{
    MsgRecorder msgs;
    QString token;
    QCOMPARE(SigvaultLogin(nullptr, token), 0);
    // Drops the login, so the counts below concern the queries alone.
    m_fx.standIn.clearCalls();
    QString reply;
    // A stored id stays one path segment.
    QVERIFY(!SigvaultQuerySignatureStatus(token, "1/../../user/verify?x=1", reply));
    QCOMPARE(m_fx.standIn.server().requests().size(), 1);
    // Slashes, question mark and equals sign are encoded, so the dots cannot climb out of the
    // path. Left as they are, they would lead to /api/user/verify with a parameter.
    QCOMPARE(m_fx.standIn.server().requests().first().target,
             QByteArray("/api/signature-requests/1%2F..%2F..%2Fuser%2Fverify%3Fx%3D1"));
    // A blank id, a token with a line break and an empty token are each refused before sending,
    // which is why the count stays at 1 afterwards.
    QVERIFY(!SigvaultQuerySignatureStatus(token, "  ", reply));
    QVERIFY(!SigvaultQuerySignatureStatus("tok\r\nX-Injected: 1", "57", reply));
    QVERIFY(!SigvaultQuerySignatureStatus(QString(), "57", reply));
    QCOMPARE(m_fx.standIn.server().requests().size(), 1);
}

void TestSigvaultClient::secretsNeverLogged()
{
    const QString agreed = SigvaultFixture::kAgreedText;
    CT2AppConfig &c = m_fx.config();
    // Created before the first login so that its lines are searched too.
    LogCapture log;
    MsgRecorder msgs;
    msgs.onDialog = [](QDialog *) { return int(QDialog::Accepted); };
    QString token;
    QCOMPARE(SigvaultLogin(nullptr, token), 0);
    // Failing calls are the ones most likely to log details, so the report and the query are made
    // to fail.
    m_fx.standIn.replaceAnswer("/api/filing", 500, "{}");
    m_fx.standIn.replaceAnswer("/api/signature-requests/57", 401, R"({"message":"Unauthenticated."})");
    QCOMPARE(PostFilingReport({"123456789RC0001", kName, "20251231", "6135551234"}, 1, true, "C1", "ok"), -100);
    QString reply;
    QVERIFY(!SigvaultQuerySignatureStatus(token, "57", reply));
    c.SigvaultServer.m_str.replace(QLatin1String("https://"), QLatin1String("https://user:topsecret@"));
    // The address now contains a password of its own. The login fails, and token keeps the value
    // from the first one, which the search below needs: an empty string would be found in every
    // line.
    QCOMPARE(SigvaultLogin(nullptr, token), 99);

    // Without any captured line the loop would pass without having checked anything.
    QVERIFY(!log.lines.isEmpty());
    // The account as it appears in a Basic header. A search for the plain password would not find
    // it in this form, nor in the percent encoding used for form fields.
    const QString basic = QString::fromLatin1((SigvaultFixture::kEmail + ':' + SigvaultFixture::kPassword).toUtf8().toBase64());
    // qAsConst keeps the loop from detaching the shared list.
    for (const QString &line : qAsConst(log.lines)) {
        for (const QString &secret : {SigvaultFixture::kPassword, QString::fromLatin1(QUrl::toPercentEncoding(SigvaultFixture::kPassword)),
                                      basic, token, agreed, QStringLiteral("topsecret")})
            QVERIFY2(!line.contains(secret), qPrintable(line));
    }
}

int main(int argc, char **argv)
{
    // Runs the class through the shared helper, which supplies the application object the client's
    // settings depend on.
    return runWithAppObject<TestSigvaultClient>(argc, argv);
}

#include "tst_sigvaultclient.moc"
