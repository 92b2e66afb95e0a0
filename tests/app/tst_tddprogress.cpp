/*
 * Runs the auto-fill dialogs through whole downloads against a simulated CRA service, checking the
 * requests it received, the rows in tb_taxdata, the files written and the texts shown. Handlers
 * for the modal dialogs are registered first, since exec or the click on btnNew returns when the
 * download is over. SignInBrowser answers the opened sign-in page and calls back the local server;
 * after that the option dialog leads to the final data request. The environment is shared by the
 * tests, so init resets settings and records that earlier ones changed.
 */
#include "autofill/dlgtddmain.h"
#include "autofill/dlgtddprogresswait.h"
#include "autofill/tdddatachoices.h"
#include "autofill/tddhttpserver.h"
#include "autofill/tddthreads.h"
#include "net/webclient.h"
#include "shell/tabwndapp.h"

#include "apphome.h"
#include "modalwatch.h"
#include "msgrecorder.h"
#include "simulatedbrowser.h"
#include "sqlpeek.h"
#include "tddtestenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const QString kBN = QStringLiteral("123456789RC0001");

QString label(QWidget *dialog, const char *name)
{
    auto *l = dialog->findChild<QLabel *>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<no label>");
}

void pressOk(QWidget *dialog)
{
    auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(box && box->button(QDialogButtonBox::Ok));
    box->button(QDialogButtonBox::Ok)->click();
}

void pressCancel(QWidget *dialog)
{
    auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(box && box->button(QDialogButtonBox::Cancel));
    box->button(QDialogButtonBox::Cancel)->click();
}

} // namespace

// Plays the user's part: the browser that signs in at the stand-in and is
// sent back to the program's callback server once it listens.
class SignInBrowser : public QObject
{
public:
    explicit SignInBrowser(TddServiceStandIn &cra) : m_cra(cra)
    {
        // Called when the program opens the sign-in page, so it must not wait here: it signs in,
        // keeps the reason if no token came back, and leaves any waiting for the server to a
        // timer.
        browser.onOpen = [this](const QUrl &url) {
            QString why;
            const QByteArray token = m_cra.signIn(url, &why);
            if (token.isEmpty()) {
                refusals << why;
                return;
            }
            returnWhenListening(token, 0);
        };
    }

    SimulatedBrowser browser;
    QStringList refusals;
    std::unique_ptr<RawHttpClient> callback;

private:
    // A user takes a while to sign in; the server starts at the next tick.
    void returnWhenListening(const QByteArray &token, int tries)
    {
        // Looks for the server anew each time, as it may not exist yet. Listening is not enough: a
        // callback sent before expectCallback would be refused.
        TddHttpServer *server = TddHttpServer::existingInstance();
        if (server && server->isListening() && server->isExpectingCallback()) {
            callback = std::make_unique<RawHttpClient>();
            callback->send(server->serverPort(), {"GET /t2data?t=" + token + " HTTP/1.1\r\nHost: localhost\r\n\r\n"});
            return;
        }
        // At most 200 pauses of 25 ms, about 5 seconds; after that no callback is sent. The
        // context object cancels the timer if the browser is destroyed.
        if (tries < 200)
            QTimer::singleShot(25, this, [this, token, tries] { returnWhenListening(token, tries + 1); });
    }

    TddServiceStandIn &m_cra;
};

class TestTddProgress : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullDownloadFromMainDialog();
    void optionDialogRejected();
    void stageRefusedEndsWithError();
    void refusedReplyTellsNothingSaved();
    void portInUseIsReported();
    void storedReplyReadWithoutRequests();
    void closingWhileRequestOutIsSafe();
    void statusAndBarFollowTheCode();

private:
    TddTestEnvironment m_env;
};

void TestTddProgress::initTestCase()
{
    QString error;
    QVERIFY2(m_env.setUp(&error), qPrintable(error));
    TddHttpServer::setListenPort(0);
    // The order matters: the option dialog lists the entries as given, so index 1 is the 2023 year
    // end that the full download picks.
    m_env.cra.returns = {{"2024-12-31", "2359", "A", "2025-05-01"}, {"2023-12-31", "1200", "A", "2024-05-01"}};
    m_env.cra.noas = {{"2023-12-31", "ARC-5"}};
}

void TestTddProgress::init()
{
    QVERIFY(sqlExec("delete from tb_taxdata"));
    QVERIFY(sqlExec("delete from tb_taxpayers"));
    m_env.cra.operations.clear();
    m_env.cra.corporationRequests.clear();
    m_env.cra.returnCodes.clear();
    m_env.cra.http().setBehaviour(LoopbackHttpServer::Behaviour::Answer);
    TddHttpServer::setListenPort(0);
    // A file name in this setting makes the dialog read a stored reply instead of asking the
    // service.
    GetTabWndApp()->config.TDDDataFile.Empty();
}

void TestTddProgress::cleanup()
{
    QTRY_COMPARE_WITH_TIMEOUT(runningTddThreads(), 0, 10000);
    // The dialog starts the server itself and must have stopped it by the time the test is over.
    if (TddHttpServer *server = TddHttpServer::existingInstance())
        QVERIFY(!server->isRunning());
}

void TestTddProgress::fullDownloadFromMainDialog()
{
    SignInBrowser user(m_env.cra);
    QStringList optionState;
    whenModalOfClass("DlgTDDEnterSin", [](QWidget *d) {
        d->findChild<QLineEdit *>("edtBN01")->setText(kBN);
        pressOk(d);
    });
    whenModalOfClass("TDDDataOptionDlg", [&optionState](QWidget *d) {
        auto *returns = d->findChild<QComboBox *>("cmbT2Returns");
        optionState << returns->itemText(0) << returns->itemText(1)
                    << d->findChild<QComboBox *>("cmbNOAs")->itemText(0);
        // Picks the entry "2: Year End:2023-12-31 1200". The choice is followed below into the
        // request, the row 1:2023-12-31 and the name of the T2return file.
        returns->setCurrentIndex(1);
        d->findChild<QCheckBox *>("chkGetNOA")->setChecked(true);
        pressOk(d);
    });
    QString finalStatus;
    whenModalOfClass("DlgTDDProgressWait", [&finalStatus](QWidget *d) {
        // Read the status while the dialog shows its last text.
        auto *poll = new QTimer(d);
        // The final text is there for a limited time before the dialog closes itself, so it is
        // sampled every 100 ms while the code is 100. The timer belongs to the dialog and goes
        // away with it.
        QObject::connect(poll, &QTimer::timeout, d, [d, &finalStatus] {
            if (static_cast<DlgTDDProgressWait *>(d)->progressCode() == 100)
                finalStatus = label(d, "lblStatus");
        });
        poll->start(100);
    });

    DlgTDDMain main(1, &GetTabWndApp()->dbManager.database(), CString(), nullptr);
    main.show();
    QTimer guard;
    guard.setSingleShot(true);
    // Without this a stuck download would block the click on btnNew for good. After 40 seconds it
    // closes the active modal dialog, and being single-shot it is then inactive, which the check
    // after the click detects.
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    guard.start(40000);
    main.findChild<QPushButton *>("btnNew")->click();
    QVERIFY2(guard.isActive(), "the download did not end by itself");

    QVERIFY2(user.refusals.isEmpty(), qPrintable(user.refusals.join(';')));
    QCOMPARE(user.browser.opened.size(), 1);
    QVERIFY(user.callback && user.callback->closed);
    QVERIFY(user.callback->answer.startsWith("HTTP/1.0 200 OK\nContent-Type: text/html\n"));
    QCOMPARE(m_env.cra.operations,
             (QStringList{"StageTDDT2", "GetTDDAccessToken", "GetDataChoices", "GetCorporationData"}));
    QVERIFY2(m_env.cra.securityErrors.isEmpty(), qPrintable(m_env.cra.securityErrors.join(';')));
    QCOMPARE(m_env.cra.stagedBusinessNumber, kBN);
    QCOMPARE(optionState, (QStringList{"1: Year End:2024-12-31 2359", "2: Year End:2023-12-31 1200",
                                       "1: Year End:2023-12-31 ARC-5"}));
    const TddServiceStandIn::CorporationRequest asked = m_env.cra.corporationRequests.value(0);
    QCOMPARE(asked.returnTaxYearEnd, QStringLiteral("2023-12-31"));
    QCOMPARE(asked.noaArchiveId, QStringLiteral("ARC-5"));
    QCOMPARE(asked.t2Balances + asked.accountBalances + asked.bnData, QStringLiteral("truetruetrue"));

    QCOMPARE(finalStatus, QStringLiteral("5 record(s) saved into tax data locally."));
    // Five rows match the five in the status text. Types 2, 3 and 4 carry no year end, and 10
    // sorting after 4 shows a numeric order.
    QCOMPARE(sqlColumn("select datatype || ':' || tye from tb_taxdata order by datatype"),
             (QStringList{"1:2023-12-31", "2:", "3:", "4:", "10:2023-12-31"}));
    const QString folder = GetTabWndApp()->config.RetPath.qstr();
    for (const QString &name : {"T2return_" + kBN + "_2023-12-31.cor", "T2bal_" + kBN + ".html",
                                "CorpBalAcct_" + kBN + ".html", "BNData_" + kBN + ".html",
                                "T2NOA_" + kBN + "_2023-12-31.html"})
        QVERIFY2(QFile::exists(folder + "/" + name), qPrintable(name));
    // The list shows what was stored; the choices are spent.
    QCOMPARE(main.findChild<QTableView *>("tableView")->model()->rowCount(), 5);
    QCOMPARE(TDDDataChoices::current().returnCount, 0);
    QCOMPARE(TDDDataChoices::current().noaCount, 0);
    QVERIFY(!TddHttpServer::existingInstance()->service().isBusy());
}

void TestTddProgress::optionDialogRejected()
{
    SignInBrowser user(m_env.cra);
    whenModalOfClass("TDDDataOptionDlg", [](QWidget *d) { pressCancel(d); });
    DlgTDDProgressWait dialog(1, kBN, nullptr);
    dialog.exec();
    QVERIFY(!dialog.recordsSaved);
    // Cancelling comes after the choices were fetched, so three operations have run and
    // GetCorporationData must be missing.
    QCOMPARE(m_env.cra.operations, (QStringList{"StageTDDT2", "GetTDDAccessToken", "GetDataChoices"}));
    QCOMPARE(sqlColumn("select count(*) from tb_taxdata"), QStringList{"0"});
}

void TestTddProgress::stageRefusedEndsWithError()
{
    m_env.cra.returnCodes.insert("StageTDDT2", "00");
    SimulatedBrowser browser;
    DlgTDDProgressWait dialog(1, kBN, nullptr);
    QElapsedTimer clock;
    clock.start();
    dialog.exec();
    // The error text must stay readable: the dialog waits before closing itself, so exec takes at
    // least 2 seconds even though the very first operation is refused.
    QVERIFY(clock.elapsed() >= 2000);
    QCOMPARE(label(&dialog, "lblStatus"), QStringLiteral("Error happened in auto-fill, please try again later."));
    QVERIFY(browser.opened.isEmpty());
    QVERIFY(!dialog.recordsSaved);
}

void TestTddProgress::refusedReplyTellsNothingSaved()
{
    // The refusal comes at the last operation, after sign-in and options went through; 35 is
    // reported as code -35.
    m_env.cra.returnCodes.insert("GetCorporationData", "35");
    SignInBrowser user(m_env.cra);
    whenModalOfClass("TDDDataOptionDlg", [](QWidget *d) { pressOk(d); });
    MsgRecorder messages;
    DlgTDDProgressWait dialog(1, kBN, nullptr);
    dialog.exec();
    QVERIFY(!dialog.recordsSaved);
    QCOMPARE(messages.entries.size(), 1);
    QCOMPARE(messages.entries.first().text,
             QStringLiteral("The tax data received from CRA could not be read (code -35). Nothing was saved."));
    QCOMPARE(sqlColumn("select count(*) from tb_taxdata"), QStringList{"0"});
}

void TestTddProgress::portInUseIsReported()
{
    QTcpServer other;
    QVERIFY(other.listen(QHostAddress::LocalHost));
    TddHttpServer::setListenPort(other.serverPort());
    SimulatedBrowser browser;
    MsgRecorder messages;
    DlgTDDProgressWait dialog(1, kBN, nullptr);
    dialog.exec();
    QCOMPARE(messages.entries.size(), 1);
    QCOMPARE(messages.entries.first().text,
             QStringLiteral("Quorvin cannot receive the CRA sign-in: the local port %1 is in use by another program. "
                            "Please close that program and try again.")
                 .arg(other.serverPort()));
    // Told before the sign-in page opens: nobody signs in for nothing.
    QCOMPARE(browser.opened.size(), 0);
}

void TestTddProgress::storedReplyReadWithoutRequests()
{
    TddServiceStandIn::CorporationRequest asked;
    asked.t2Balances = asked.bnData = QStringLiteral("true");
    // No staging runs in this test, so the number it would leave here is set by hand for the
    // reply.
    m_env.cra.stagedBusinessNumber = kBN;
    const QString file = m_env.dataFolder() + QStringLiteral("/saved-reply.xml");
    QFile out(file);
    const QByteArray reply = m_env.cra.corporationDataReply(asked);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(reply) == reply.size());
    out.close();
    GetTabWndApp()->config.TDDDataFile = file;

    // init does not clear this list, so the check compares counts from before and after.
    const int requests = m_env.cra.http().requests().size();
    DlgTDDProgressWait dialog(1, kBN, nullptr);
    dialog.show();
    // The stored reply is processed inside show, so code and rows are there at once; the bar may
    // catch up later and is polled.
    QCOMPARE(dialog.progressCode(), 81);
    QCOMPARE(sqlColumn("select datatype from tb_taxdata order by datatype"), (QStringList{"2", "4"}));
    QTRY_COMPARE(dialog.findChild<QProgressBar *>("progressBar")->value(), 81);
    // Leaves time to show that the dialog stays open at 81 and sends nothing.
    QTest::qWait(1200);
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_env.cra.http().requests().size(), requests);
    dialog.close();
}

void TestTddProgress::closingWhileRequestOutIsSafe()
{
    m_env.cra.http().setBehaviour(LoopbackHttpServer::Behaviour::Silent);
    // Bounds the thread's wait for the silent service, yet is longer than the 300 ms before
    // Cancel, so the request is still out when the dialog closes.
    QWebClient::setDefaultTimeoutMs(1500);
    auto *dialog = new DlgTDDProgressWait(1, kBN, nullptr);
    QTimer::singleShot(300, dialog, [dialog] { pressCancel(dialog); });
    dialog->exec();
    // exec has returned while the thread still waits; deleting the dialog at this point is the
    // case under test.
    QCOMPARE(runningTddThreads(), 1);
    delete dialog;
    // The thread ends on its own; its codes reach no dialog.
    QTRY_COMPARE_WITH_TIMEOUT(runningTddThreads(), 0, 10000);
    QVERIFY(!TddHttpServer::existingInstance()->service().isBusy());
    // The timeout is a static setting and would carry over into later tests.
    QWebClient::setDefaultTimeoutMs(QWebClient::kDefaultTimeoutMs);
}

void TestTddProgress::statusAndBarFollowTheCode()
{
    // A dialog that is not shown starts nothing: the codes are set by hand.
    DlgTDDProgressWait dialog(1, kBN, nullptr);
    QCOMPARE(label(&dialog, "lblStatus"), QStringLiteral("Start querying server ..."));
    dialog.setProgressStep(10);
    dialog.setProgressStep(15);
    // The text may follow the code with a delay, hence the polling; of two codes set in a row, the
    // later one decides the text.
    QTRY_COMPARE(label(&dialog, "lblStatus"), QStringLiteral("Start to token request ..."));
    QCOMPARE(dialog.findChild<QProgressBar *>("progressBar")->value(), 15);
    // 1099 brings the error text but no new bar value. Polling would prove nothing, since the bar
    // already stands at 15, so the test waits before it looks.
    dialog.setProgressStep(99 + 1000);
    QTest::qWait(1100);
    QCOMPARE(dialog.findChild<QProgressBar *>("progressBar")->value(), 15);
    QCOMPARE(label(&dialog, "lblStatus"), QStringLiteral("Error happened in auto-fill, please try again later."));
}

QUORVIN_ISOLATED_APP_TEST_MAIN(TestTddProgress)

#include "tst_tddprogress.moc"
