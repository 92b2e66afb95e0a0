/*
 * Checks the help actions of the main window: the about and update dialogs, the web pages, and
 * sending a return file for help. An https server on the loopback address takes the uploads, and
 * its recorded requests are taken apart by formParts to compare each form field. Certificate and
 * server are set up once, while init gives each test a new window, an empty request list and
 * default server behaviour. The window has to be open before the addresses are configured, and a
 * recorder or simulated browser has to exist before the action is triggered.
 */
#include "windows/mainwindow.h"

#include "apphome.h"
#include "loopbackhttpserver.h"
#include "msgrecorder.h"
#include "returnwindowfixture.h"
#include "simulatedbrowser.h"
#include "testcertificateauthority.h"

#include "document/individualtaxdata.h"
#include "net/webclient.h"
#include "shell/tabwndapp.h"
#include "windows/form_return.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Used both to build the configured upload address and to check the path of the request that
// arrives.
const char kUploadPath[] = "/php/fileupload2.php";
// Ends with the address that send() types into the dialog, so the two have to change together.
const char kSent[] = "file is sent successfully, we will contact you at help@acme.ca";
const char kNotSent[] = "file is NOT sent, please contact us for solution.";

QAction *action(MainWindow &window, const char *name)
{
    return window.findChild<QAction *>(QLatin1String(name));
}

// The three lines of a message dialog with a link, as the user reads them.
struct LinkDialogText
{
    QString title;
    QString msg1;
    QString msg2;
    QString link;
};

// A missing label gives a visible marker instead of an empty text, which would pass the checks
// that a label is empty.
QString labelText(QDialog *dialog, const char *name)
{
    auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no label>");
}

// One part of a multipart/form-data body: its name, file name and content.
struct FormPart
{
    QString name;
    QString fileName;
    QByteArray content;
};

// Splits the body at its boundary and returns the parts in the order sent. The list is empty if
// the content type names no boundary.
QList<FormPart> formParts(const LoopbackRequest &request)
{
    const QByteArray type = request.header("Content-Type");
    const int at = type.indexOf("boundary=");
    QList<FormPart> parts;
    if (at < 0)
        return parts;
    // Skips the nine characters of "boundary=" and takes the rest of the header, so the boundary
    // has to be the last parameter. It may come in quotes, which are not part of the delimiter.
    QByteArray boundary = type.mid(at + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    QByteArray body = request.body;
    int from = body.indexOf(delimiter);
    while (from >= 0) {
        from += delimiter.size();
        // Two dashes straight after a delimiter mark the closing one, so no further part follows.
        if (body.mid(from, 2) == "--")
            break;
        const int next = body.indexOf(delimiter, from);
        if (next < 0)
            break;
        // With from at 10 and the next delimiter at 50, this takes 36 bytes, 12 to 47, and leaves
        // out the two line ends around the part.
        const QByteArray raw = body.mid(from + 2, next - from - 4); // CRLF after the delimiter and before the next
        // Only the first blank line separates headers from content, so a file that itself holds
        // blank lines stays whole.
        const int split = raw.indexOf("\r\n\r\n");
        const QByteArray headers = raw.left(split);
        FormPart part;
        static const QRegularExpression nameRx(QStringLiteral("name=\"([^\"]*)\""));
        static const QRegularExpression fileRx(QStringLiteral("filename=\"([^\"]*)\""));
        // The pattern would also match inside filename=, so this relies on name= coming first in
        // the headers; match() returns the leftmost hit.
        part.name = nameRx.match(QString::fromUtf8(headers)).captured(1);
        // Stays empty for a plain field, which has no file name in its headers.
        part.fileName = fileRx.match(QString::fromUtf8(headers)).captured(1);
        part.content = raw.mid(split + 4);
        parts << part;
        from = next;
    }
    return parts;
}

} // namespace

// Unlike a test that only opens dialogs, this one shares a server between its slots, so whatever a
// slot changes on it has to be reset in init.
class TestMainWindowHelp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void about();
    void updateNoticeAsksNoServer();
    void webPages_data();
    void webPages();
    void webServerSettingCannotRedirect();
    void sendNeedsASavedReturn();
    void sendWithoutAnAddressSendsNothing();
    void send_data();
    void send();
    void sameMinuteSameUploadName();

private:
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    LinkDialogText runLinkDialog(const char *actionName);
    // Opens a saved return and sends it, the dialog filled with the
    // address and message.
    QStringList sendOpenReturn(const QString &email, const QString &message);

    // Members are destroyed in reverse order, so the window goes before the folder it works in,
    // and the server before the authority it listens with.
    TestCertificateAuthority m_ca;
    LoopbackHttpServer m_server;
    QTemporaryDir m_dir;
    WindowPerTest m_window;
    // Belongs to m_window and is valid only between init and cleanup.
    MainWindow *m_main = nullptr;
};

void TestMainWindowHelp::initTestCase()
{
    QVERIFY(usePagedPlugin(QStringLiteral(PAGED_PLUGIN_DIR)));
    QString error;
    QVERIFY2(m_ca.create(&error), qPrintable(error));
    // Has to come before the first request, or the client would reject a certificate that no
    // public authority has issued.
    m_ca.trustInDefaultConfiguration();
    QVERIFY(m_server.listen(m_ca));
}

void TestMainWindowHelp::init()
{
    // Undoes what an earlier test left in the shared server and in the process-wide timeout;
    // send() in particular changes behaviour, handler and timeout.
    m_server.clearRequests();
    m_server.setBehaviour(LoopbackHttpServer::Behaviour::Answer);
    m_server.setHandler([](const LoopbackRequest &) { return LoopbackResponse::text(200, "ok"); });
    QWebClient::setDefaultTimeoutMs(QWebClient::kDefaultTimeoutMs);
    m_main = m_window.open(m_dir.path());
    // The update check at start runs with no server set; only then are the
    // addresses of these tests given.
    QTest::qWait(150);
    TabWndApp *app = GetTabWndApp();
    app->config.QuorvinWebServer = "www.quorvin.ca";
    app->config.URL_SEND_RETURN_FILE = m_server.url(QString::fromLatin1(kUploadPath));
}

void TestMainWindowHelp::cleanup()
{
    // Cleared first so that no pointer to the closed window remains.
    m_main = nullptr;
    m_window.close();
}

// Triggers an action, reads the texts while its dialog exists and answers with Accepted. The
// copies outlive the dialog.
LinkDialogText TestMainWindowHelp::runLinkDialog(const char *actionName)
{
    LinkDialogText text;
    MsgRecorder recorder;
    recorder.onDialog = [&](QDialog *dialog) {
        text.title = dialog->windowTitle();
        text.msg1 = labelText(dialog, "lblMsg1");
        text.msg2 = labelText(dialog, "lblMsg2");
        text.link = labelText(dialog, "lblLink");
        return int(QDialog::Accepted);
    };
    action(*m_main, actionName)->trigger();
    // Anything but exactly one dialog of the expected class replaces the title, so the caller's
    // comparison of the title fails with a readable reason.
    if (recorder.entries.size() != 1 || recorder.entries[0].dialogClass != QLatin1String("DlgMsgWithLink"))
        text.title = QStringLiteral("<no link dialog>");
    return text;
}

void TestMainWindowHelp::about()
{
    const LinkDialogText text = runLinkDialog("actionAbout_Quorvin");
    QCOMPARE(text.title, QStringLiteral("About Quorvin 2026.2"));
    // The build date and time change with each build, so only their shape is checked; the revision
    // and the line end are fixed.
    const QRegularExpression first(QStringLiteral(
        "^Build date: [A-Z][a-z]{2} \\d{1,2} \\d{4} \\d{2}:\\d{2}:\\d{2} - r20261030\\.\\n$"));
    QVERIFY2(first.match(text.msg1).hasMatch(), qPrintable(text.msg1));
    QVERIFY(text.msg2.isEmpty());
    QVERIFY(text.link.isEmpty());
}

void TestMainWindowHelp::updateNoticeAsksNoServer()
{
    // Also when the maker's server would answer at once.
    GetTabWndApp()->config.QuorvinWebServer = QStringLiteral("127.0.0.1:%1").arg(m_server.port());
    const LinkDialogText text = runLinkDialog("actionUpdate_Quorvin");
    QCOMPARE(text.title, QStringLiteral("Update Quorvin 2026.2"));
    QVERIFY(text.msg1.contains(QLatin1String("install")));
    QCOMPARE(text.msg2, QStringLiteral("You can download Quorvin 2026.2 from the following link"));
    // The link combines the configured server with a page name made from the version: 2026.2
    // becomes t2index2026_2.html.
    const QString page = QStringLiteral("https://127.0.0.1:%1/t2index2026_2.html").arg(m_server.port());
    QVERIFY2(text.link.contains(QLatin1String("href=\"") + page + QLatin1Char('"')), qPrintable(text.link));
    // Gives a request sent in the background time to arrive before the count is taken.
    QTest::qWait(50);
    QCOMPARE(m_server.requests().size(), 0);
}

void TestMainWindowHelp::webPages_data()
{
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<QString>("url");
    QTest::newRow("how to prepare a T2 return")
        << "actionHow_to_Prepare_T2_Return" << "https://faq.quorvin.ca/?action=search&searchcategory=2&search=step";
    // The host here is the one init puts in QuorvinWebServer.
    QTest::newRow("web access code") << "actionGet_Web_Access_Code_WAC" << "https://www.quorvin.ca/phpproj/t2wac";
    QTest::newRow("e-signature points") << "actionBuy_sigvault_points" << "https://app.sigvault.ca/buypoints";
}

void TestMainWindowHelp::webPages()
{
    QFETCH(QString, actionName);
    QFETCH(QString, url);
    SimulatedBrowser browser;
    QAction *entry = action(*m_main, actionName.toLatin1().constData());
    // trigger() does nothing on a disabled action, so this tells a disabled entry apart from one
    // that opens the wrong page.
    QVERIFY(entry->isEnabled());
    entry->trigger();
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(url)});
}

void TestMainWindowHelp::webServerSettingCannotRedirect()
{
    SimulatedBrowser browser;
    // The setting may only be a host name. A value with a path and query, one with a user part and
    // an empty one must each leave the browser unopened.
    for (const char *setting : {"evil.example/phish?x=", "user@evil.example", ""}) {
        GetTabWndApp()->config.QuorvinWebServer = setting;
        action(*m_main, "actionGet_Web_Access_Code_WAC")->trigger();
    }
    QVERIFY(browser.opened.isEmpty());
}

void TestMainWindowHelp::sendNeedsASavedReturn()
{
    // Nothing without a shown return.
    MsgRecorder recorder;
    m_main->onSendReturnFile();
    QVERIFY(recorder.entries.isEmpty());
    // Adds a return without a file. release() gives up ownership, since addReturnView takes a bare
    // pointer.
    m_main->addReturnView(nullptr, newPagedReturn(100, QStringLiteral("New Co")).release());
    m_main->onSendReturnFile();
    // The recorder covers both calls, and the first one stayed silent, so this single message
    // belongs to the unsaved return.
    QCOMPARE(messageTexts(recorder), QStringList{QStringLiteral("Please save return to a file first.")});
    QCOMPARE(m_server.requests().size(), 0);
}

void TestMainWindowHelp::sendWithoutAnAddressSendsNothing()
{
    QVERIFY(writePagedReturn(path("quiet.t26"), 100));
    m_main->openReturnFile(path("quiet.t26"));
    // Accepts the dialog with its fields untouched, so the address is empty. A single entry then
    // means that no outcome message followed.
    MsgRecorder recorder(QDialog::Accepted);
    action(*m_main, "actionSend_Return_File_to_Quorvin")->trigger();
    QCOMPARE(recorder.entries.size(), 1);
    QCOMPARE(recorder.entries[0].dialogClass, QStringLiteral("DlgSendFileForHelp"));
    QCOMPARE(recorder.entries[0].title, QStringLiteral("Send Return File for Help"));
    QTest::qWait(50);
    QCOMPARE(m_server.requests().size(), 0);
}

// Returns the messages shown after the dialog was accepted, so a finished upload leaves just its
// outcome.
QStringList TestMainWindowHelp::sendOpenReturn(const QString &email, const QString &message)
{
    MsgRecorder recorder;
    recorder.onDialog = [&](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("edtEmail"))->setText(email);
        dialog->findChild<QPlainTextEdit *>(QStringLiteral("edtMsg"))->setPlainText(message);
        dialog->accept();
        // Reads the result back instead of assuming it, so the recorder passes on what accept()
        // really led to.
        return dialog->result();
    };
    action(*m_main, "actionSend_Return_File_to_Quorvin")->trigger();
    QStringList texts = messageTexts(recorder);
    // Needs the dialog to have been recorded, because removeFirst requires a list that is not
    // empty.
    texts.removeFirst(); // the dialog itself
    return texts;
}

void TestMainWindowHelp::send_data()
{
    QTest::addColumn<int>("behaviour"); // how the upload page answers
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("outcome");
    const int answer = int(LoopbackHttpServer::Behaviour::Answer);
    QTest::newRow("received") << answer << 200 << kSent;
    QTest::newRow("error status") << answer << 500 << kNotSent;
    // The status in this row is never sent; the client gives up when its timeout runs out and
    // reports the same outcome as for a 500.
    QTest::newRow("server silent") << int(LoopbackHttpServer::Behaviour::Silent) << 200 << kNotSent;
}

void TestMainWindowHelp::send()
{
    QFETCH(int, behaviour);
    QFETCH(int, status);
    QFETCH(QString, outcome);
    m_server.setBehaviour(LoopbackHttpServer::Behaviour(behaviour));
    // The status is captured by value because the server keeps the handler and calls it later.
    m_server.setHandler([status](const LoopbackRequest &) { return LoopbackResponse::text(status, "done"); });
    // Keeps the silent row short. It has to be set before the upload starts, and init restores the
    // default for the next test.
    QWebClient::setDefaultTimeoutMs(300);

    const QString file = path("acme.t26");
    QVERIFY(writePagedReturn(file, 100));
    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    // Read before the window opens the file, so the upload is compared with what was on disk
    // beforehand.
    const QByteArray bytes = stored.readAll();
    m_main->openReturnFile(file);

    QCOMPARE(sendOpenReturn(QStringLiteral("help@acme.ca"), QStringLiteral("Line 430 looks wrong")),
             QStringList{outcome});
    // One request is expected in the failing rows too, so an upload that fails is not tried again.
    QCOMPARE(m_server.requests().size(), 1);
    const LoopbackRequest &request = m_server.requests()[0];
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path(), QByteArray(kUploadPath));
    const QList<FormPart> parts = formParts(request);
    QCOMPARE(parts.size(), 5);
    // Names and values are matched by position, so the order of the fields is checked too. The
    // message is preceded by a line with the program version.
    const QStringList fields{"email", "msg", "path", "uploaded"};
    const QList<QByteArray> values{"help@acme.ca", "Quorvin 2026.2\nLine 430 looks wrong", file.toUtf8(),
                                   "Quorvin 2026.2"};
    for (int i = 0; i < fields.size(); ++i) {
        QCOMPARE(parts[i].name, fields[i]);
        QCOMPARE(parts[i].content, values[i]);
    }
    QCOMPARE(parts[4].name, QStringLiteral("file"));
    // The eight digits are month, day, hour and minute, as sameMinuteSameUploadName spells out.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{8}-acme\\.t26$")).match(parts[4].fileName).hasMatch(),
             qPrintable(parts[4].fileName));
    QCOMPARE(parts[4].content, bytes);
}

void TestMainWindowHelp::sameMinuteSameUploadName()
{
    const QString file = path("twice.t26");
    QVERIFY(writePagedReturn(file, 100));
    m_main->openReturnFile(file);
    QStringList names;
    // The loop ends once two names are collected. A minute that turns during the uploads costs one
    // of three attempts.
    for (int attempt = 0; attempt < 3 && names.size() < 2; ++attempt) {
        // Two uploads that straddle a minute are not compared.
        names.clear();
        m_server.clearRequests();
        // For 14 March at 09:05 this gives 03140905, and the expected upload name is
        // 03140905-twice.t26.
        const QString minute = QDateTime::currentDateTime().toString(QStringLiteral("MMddHHmm"));
        sendOpenReturn(QStringLiteral("help@acme.ca"), QString());
        sendOpenReturn(QStringLiteral("help@acme.ca"), QString());
        if (QDateTime::currentDateTime().toString(QStringLiteral("MMddHHmm")) != minute)
            continue;
        // The file is the fifth part, after the four text fields. value() gives an empty part if
        // there are fewer, so the name comparison fails without reading past the end.
        for (const LoopbackRequest &request : m_server.requests())
            names << formParts(request).value(4).fileName;
        QCOMPARE(names.first(), minute + QStringLiteral("-twice.t26"));
    }
    // If all three attempts crossed a minute, the list is empty and the test fails here, before
    // the names are indexed.
    QCOMPARE(names.size(), 2);
    QCOMPARE(names[0], names[1]);
}

QUORVIN_ISOLATED_APP_TEST_MAIN(TestMainWindowHelp)
#include "tst_mainwindow_help.moc"
