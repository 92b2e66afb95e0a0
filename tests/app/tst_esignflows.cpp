// The e-signature and e-delivery roads of the return window against the
// Sigvault stand-in, printing on the fake Java runtime.

#include "windows/form_return.h"

#include "apphome.h"
#include "fakejvmcontrol.h"
#include "printflowfixture.h"
#include "returnwindowfixture.h"
#include "sigvaultfixture.h"
#include "simulatedbrowser.h"

#include "document/individualtaxdata.h"
#include "esign/dlgsigvaultafterprint.h"
#include "shell/tabwndapp.h"
#include "t183corp/taxdata_t183corp.h"
#include "widgets/events.h"
#include "windows/folderview.h"
#include "windows/mainwindow.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

namespace {

// The name and content of the PDF that init() puts in the output folder. The upload checks expect
// both to reach the service unchanged.
const QString kOutputName = QStringLiteral("out.pdf");
const QByteArray kPdfBytes("%PDF-1.4\n% signed copy\n%%EOF\n");
// The refusal texts are compared as whole strings, so a changed word in the application's message
// fails the tests that name it here.
const QString kNotInReturn = QStringLiteral("Form[T183 Corp] is not in the tax return.");
const QString kNotInitiated = QStringLiteral("Form T183 E-Signature request has not been initiated!");
const QString kNotFiled =
    QStringLiteral("This return/form must have a successful filing confirmation code in the last 24 hours.");

// One controller is built at the first call and shared by the whole run. Its record of Java calls
// therefore carries over from test to test until reset() is called.
FakeJvm &fake()
{
    static FakeJvm f(QStringLiteral(FAKEJVM_PATH));
    return f;
}

// Gives false when the file cannot be opened or when fewer bytes than asked were written. The file
// is closed when f goes out of scope, so its content is on disk before the caller goes on.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Form type 131 is the T183 Corp. The tests dereference the result without a check, so they call
// this just for returns opened with withT183Corp set.
TaxData_T183Corp *t183Of(Form_Return *window)
{
    return window->document()->form<TaxData_T183Corp>(ENUMTYPE_FORM(131));
}

FolderView *treeOf(Form_Return *window)
{
    return window->findChild<FolderView *>(QStringLiteral("treeFolderView"));
}

// The one-time password a confirmation names.
QString shownPassword(const QString &confirmation)
{
    // The capture takes characters up to the next blank: "using Ab12 as password" gives "Ab12".
    // Without a match the result is a null string, which then fails the comparison with the
    // password field of the request.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("using (\\S+) as password")).match(confirmation);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

// Drives a real main window and return window while three outside parties are replaced: the Java
// print runtime, the Sigvault service and, where a page is opened, the browser. A test opens a
// return, starts one road by method, command or event, and then reads what the replacements
// recorded and which message boxes appeared. PrintFlowAnswers and SimulatedBrowser have to be
// alive before the action starts, because the dialogs and the browser call happen inside it.
class TestESignFlows : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase() once, and init() and cleanup() around each test function and,
    // for data-driven tests, around each row. A row therefore starts with its own window.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name without the ending.
    // Renaming one without the other leaves the test without its rows.
    void afterPrintDialogModes_data();
    void afterPrintDialogModes();
    void afterPrintDialogAddress_data();
    void afterPrintDialogAddress();

    void signatureRequestNeedsT183Corp();
    void signatureRequestPrintsAndSends();
    void signatureRequestFromCommandAndPage();
    void eDeliveryAfterPrint();

    void statusQuery_data();
    void statusQuery();
    void statusQueryRefused_data();
    void statusQueryRefused();

    void attachDocuments_data();
    void attachDocuments();
    void attachPageOnlyOnTheWeb_data();
    void attachPageOnlyOnTheWeb();
    void attachCommandFollowsSelection_data();
    void attachCommandFollowsSelection();

private:
    // Puts the named file in the temporary folder, so returns and PDFs written by the tests
    // disappear with m_dir.
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    Form_Return *openPrintable(const char *name, bool withT183Corp);

    // Members are destroyed in reverse order of declaration: the window goes first, then the
    // temporary folder, then the service fixture. Keep m_window below the two it works with.
    SigvaultFixture m_sigvault;
    QTemporaryDir m_dir;
    QString m_out;
    WindowPerTest m_window;
    // Borrowed from m_window and valid from init() to cleanup(); it must not be deleted here.
    MainWindow *m_main = nullptr;
};

// Prepares what the whole run shares. A failed check here makes Qt Test skip the test functions,
// so none of them runs against a half-built setup.
void TestESignFlows::initTestCase()
{
    QVERIFY(usePagedPlugin(QStringLiteral(PAGED_PLUGIN_DIR)));
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(m_sigvault.setUp(&error), qPrintable(error));
    // The application has to load the same library that fake() controls. With another path the
    // calls would go elsewhere and the recorded lines would stay empty.
    m_sigvault.config().JVMPATH = QStringLiteral(FAKEJVM_PATH);
    m_out = path("pdf");
    QVERIFY(QDir().mkpath(m_out));
}

// Brings the shared parts back to a known state before each row. Some tests change the common
// configuration and do not restore it themselves: one empties SigvaultPswd, another overwrites
// SigvaultServer. Rows that run later rely on the setup done here.
void TestESignFlows::init()
{
    m_main = m_window.open(m_dir.path());
    m_sigvault.reset();
    m_sigvault.config().RetPdfPath = m_out;
    // Written anew for each row, so a test cannot pick up a PDF that an earlier one changed or
    // removed.
    QVERIFY(writeFile(QDir(m_out).filePath(kOutputName), kPdfBytes));
    fake().reset("");
}

// The borrowed pointer is dropped before the window it points to is closed, so it never dangles
// between two tests.
void TestESignFlows::cleanup()
{
    m_main = nullptr;
    m_window.close();
}

Form_Return *TestESignFlows::openPrintable(const char *name, bool withT183Corp)
{
    return openPrintableReturn(*m_main, path(name), withT183Corp);
}

// okText is the caption of the OK button, which is how the later print tests tell the two modes of
// the dialog apart.
void TestESignFlows::afterPrintDialogModes_data()
{
    QTest::addColumn<bool>("eDelivery");
    QTest::addColumn<QString>("okText");
    QTest::newRow("e-delivery") << true << QStringLiteral("E-Delivery");
    QTest::newRow("e-signature") << false << QStringLiteral("Request E-Signature");
}

void TestESignFlows::afterPrintDialogModes()
{
    QFETCH(bool, eDelivery);
    QFETCH(QString, okText);
    // The ampersand, quotes and angle brackets are the characters that HTML escaping replaces; the
    // path holds all of them to test the link label.
    const QString link = QStringLiteral("file:///tmp/a&b/\"T2\" <2025>.pdf");
    DlgSigvaultAfterPrint dialog(eDelivery, link, QStringLiteral("first@exemple.ca"), nullptr);
    QCOMPARE(dialog.size(), QSize(645, 340));
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), okText);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Close"));
    // The dialog is never shown in this test, so isVisible() would be false for both labels.
    // isHidden() reports just an explicit hide, which is what separates the modes: with eDelivery
    // true, lblDelivery is not hidden and lblSignature is.
    QCOMPARE(!dialog.findChild<QLabel *>(QStringLiteral("lblDelivery"))->isHidden(), eDelivery);
    QCOMPARE(!dialog.findChild<QLabel *>(QStringLiteral("lblSignature"))->isHidden(), !eDelivery);
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("edtToEmail"))->text(), QStringLiteral("first@exemple.ca"));
    // The path's markup characters cannot become markup of the label.
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("lblFileLink"));
    // A single arg() call fills both places marked %1, so target and visible text are the same
    // escaped path. Escaping once is enough for both.
    QCOMPARE(label->text(), QStringLiteral("<a href=\"%1\">%1</a>").arg(link.toHtmlEscaped()));
    QVERIFY(label->openExternalLinks());
    // Checks that the link can also be reached from the keyboard, which openExternalLinks alone
    // does not tell.
    QVERIFY(label->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
}

void TestESignFlows::afterPrintDialogAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("email");
    QTest::newRow("no top-level domain") << "client@exemple" << false << "first@exemple.ca";
    QTest::newRow("nothing after the last dot") << "client@exemple." << false << "first@exemple.ca";
    QTest::newRow("empty") << "" << false << "first@exemple.ca";
    QTest::newRow("blanks only") << "   " << false << "first@exemple.ca";
    // Surrounding blanks, including the tab, are cut before the address is judged and returned, so
    // this input counts as valid.
    QTest::newRow("blanks around") << "  client@exemple.ca \t" << true << "client@exemple.ca";
}

void TestESignFlows::afterPrintDialogAddress()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, email);
    DlgSigvaultAfterPrint dialog(false, QStringLiteral("file:///tmp/a.pdf"), QStringLiteral("first@exemple.ca"),
                                 nullptr);
    // The dialog has to be shown first, or the later isVisible() check would be false whatever the
    // OK button did.
    dialog.show();
    dialog.findChild<QLineEdit *>(QStringLiteral("edtToEmail"))->setText(typed);
    dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    // A fresh QDialog already has the result Rejected, so this line alone cannot tell a refused OK
    // from a closed dialog. The visibility check adds that a bad address keeps the dialog open for
    // correction.
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(dialog.isVisible(), !accepted);
    QCOMPARE(dialog.email(), email);
}

// Without the T183 Corp the request must stop before printing. The single message box, the empty
// list of Java calls and the empty list of service calls together prove that it ended at the first
// check.
void TestESignFlows::signatureRequestNeedsT183Corp()
{
    Form_Return *window = openPrintable("not183.t26", false);
    QVERIFY(window);
    PrintFlowAnswers answers;
    window->requestT183CorpESignature();
    QCOMPARE(answers.boxTexts(), QStringList{kNotInReturn});
    QVERIFY(fake().lines(QStringLiteral("Call ")).isEmpty());
    QVERIFY(m_sigvault.standIn.calls().isEmpty());
}

// Covers the whole road: reset of the signing date, printing, the after-print dialog, the upload
// and the stored request id. Going round twice shows that a return with an earlier request can be
// sent again.
void TestESignFlows::signatureRequestPrintsAndSends()
{
    Form_Return *window = openPrintable("sign.t26", true);
    QVERIFY(window);
    // The id of the form's entry in this document is needed to recognise the Java call below,
    // which receives it after the form type.
    const int entryId = window->document()->FindForm(ENUMTYPE_FORM(131), 0, false)->id;
    // Set once, before the loop. Round 1 shows the date moving from 2025-05-05 to 2000-01-01 with
    // 10:11:12 kept; round 2 shows that a second request leaves both as they are.
    t183Of(window)->fld_ws_ESignedDate.m_dateTime = QDateTime(QDate(2025, 5, 5), QTime(10, 11, 12));

    for (int round = 1; round <= 2; ++round) {
        // Both records are emptied at the start of a round. Otherwise round 2 would also see the
        // calls of round 1 and the exact comparisons and the count of one would fail.
        fake().reset("");
        m_sigvault.standIn.clearCalls();
        PrintFlowAnswers answers;
        // The blanks are deliberate: the service must receive the address without them, as the
        // email check below shows.
        answers.email = QStringLiteral("  signer@exemple.ca ");
        window->requestT183CorpESignature();

        // Reset before printing: the date only, the time stays.
        QCOMPARE(t183Of(window)->fld_ws_ESignedDate.m_dateTime.date(), QDate(2000, 1, 1));
        QCOMPARE(t183Of(window)->fld_ws_ESignedDate.m_dateTime.time(), QTime(10, 11, 12));
        // A changed return is saved without asking.
        QVERIFY(!answers.boxTexts().join('\n').contains(QLatin1String("going to save")));
        QCOMPARE(fake().lines(QStringLiteral("Call if (I)V")), QStringList{"Call if (I)V 0"});
        QCOMPARE(fake().lines(QStringLiteral("Call a (II)I")), QStringList{QStringLiteral("Call a (II)I 131 %1").arg(entryId)});
        QCOMPARE(answers.afterPrint.okText, QStringLiteral("Request E-Signature"));

        QCOMPARE(m_sigvault.standIn.calls().size(), 1);
        const SigvaultStandIn::Call call = m_sigvault.standIn.calls().first();
        QCOMPARE(call.field("func"), QStringLiteral("SIGVAULT"));
        QCOMPARE(call.field("form"), QStringLiteral("T183CORP"));
        QCOMPARE(call.field("email"), QStringLiteral("signer@exemple.ca"));
        // A JSON array with one object; page 0 is the value expected for this printed form.
        QCOMPARE(call.field("date_pos"), QStringLiteral("[{\"page\": 0}]"));
        QCOMPARE(call.fileBytes, kPdfBytes);
        QCOMPARE(call.fileName, kOutputName);
        // The third argument is the business number 123456789RC0001 directly followed by the year
        // end 20251231, with nothing in between.
        QCOMPARE(call.field("msg1"), SigvaultStandIn::requestSignature("SIGVAULT", "T183CORP", "123456789RC000120251231",
                                                                      SigvaultFixture::kAgreedText));
        // The preparer is shown the password that was sent.
        const QStringList confirmations = answers.dialogTexts().filter(QStringLiteral("E-Signature link email"));
        QCOMPARE(confirmations.size(), 1);
        QCOMPARE(call.field("password"), shownPassword(confirmations.first()));
        // The later request's id replaces the earlier one.
        QCOMPARE(t183Of(window)->fld_ws_ESignedReturnReqID.m_value.m_str,
                 QString::number(m_sigvault.standIn.lastSignatureRequestId()));
    }
}

// Checks the two other entrances, the menu command and the event sent by the form's page. No
// address is set in answers, so the after-print dialog is closed and nothing may reach the
// service.
void TestESignFlows::signatureRequestFromCommandAndPage()
{
    Form_Return *window = openPrintable("command.t26", true);
    QVERIFY(window);
    // Found by object name, so renaming the action breaks this test at run time and not when
    // compiling.
    QAction *command = m_main->findChild<QAction *>(QStringLiteral("actionSend_T183Corp_for_E_Signature"));
    QVERIFY(command && command->isEnabled());
    {
        PrintFlowAnswers answers; // closes the after-print dialog
        command->trigger();
        QCOMPARE(answers.afterPrint.count, 1);
        QCOMPARE(answers.afterPrint.okText, QStringLiteral("Request E-Signature"));
    }
    {
        // A new object in its own scope starts counting at zero, which keeps the dialog of the
        // command out of this count.
        PrintFlowAnswers answers;
        // sendEvent() handles the event before it returns and does not take ownership, so an event
        // on the stack is fine. postEvent() would need one from the heap.
        MyEvent request(EVENTID_T183_REQUEST_ESIGN, 0);
        QCoreApplication::sendEvent(window, &request);
        QCOMPARE(answers.afterPrint.count, 1);
    }
    QVERIFY(m_sigvault.standIn.calls().isEmpty());
}

// Plain PDF printing ends in the same after-print dialog, but in delivery mode and with another
// service function. This return has no T183 Corp, which shows that delivery does not depend on it.
void TestESignFlows::eDeliveryAfterPrint()
{
    Form_Return *window = openPrintable("deliver.t26", false);
    QVERIFY(window);
    // Printing starts with no form selected in the tree, so a selection left by opening the return
    // has no influence.
    treeOf(window)->clearSelection();
    PrintFlowAnswers answers;
    answers.email = QStringLiteral("client@exemple.ca");
    window->printPdfFiles();
    QCOMPARE(answers.afterPrint.okText, QStringLiteral("E-Delivery"));
    QCOMPARE(m_sigvault.standIn.calls().size(), 1);
    const SigvaultStandIn::Call call = m_sigvault.standIn.calls().first();
    QCOMPARE(call.field("func"), QStringLiteral("DOCDELI"));
    QCOMPARE(call.field("form"), QStringLiteral("T2GEN"));
    QCOMPARE(call.field("email"), QStringLiteral("client@exemple.ca"));
    // The note is built from the corporation's name and the year end, 20251231.
    QCOMPARE(call.field("sender_note"), QStringLiteral("This is for Acme Ltd (20251231)"));
    QCOMPARE(call.fileBytes, kPdfBytes);
    const QStringList confirmations = answers.dialogTexts().filter(QStringLiteral("E-Delivery link email"));
    QCOMPARE(confirmations.size(), 1);
    // The digits 6789 end the nine-digit root of the business number 123456789RC0001. Their
    // absence shows that this confirmation does not give away that part of the number.
    QVERIFY(!confirmations.first().contains(QLatin1String("6789")));
    QCOMPARE(call.field("password"), shownPassword(confirmations.first()));
    // Other boxes may come earlier in the flow; the one about the sent link has to be the last.
    QCOMPARE(answers.boxTexts().last(), QStringLiteral("E-Delivery link sent to client@exemple.ca."));
}

void TestESignFlows::statusQuery_data()
{
    QTest::addColumn<QString>("status");       // null: the stand-in's answer is replaced by body
    QTest::addColumn<QString>("completedAt");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("recorded");   // invalid: unchanged
    // A default QDateTime is invalid, which the test reads as "the date in the form must stay".
    const QDateTime unchanged;
    // The service answers in UTC and the form keeps local time: 15:30 UTC is recorded as 10:30
    // where the clock is five hours behind.
    QTest::newRow("completed")
        << "Completed" << "2026-03-01T15:30:00Z" << 0 << QByteArray()
        << "Status: Completed Signed time: 2026-03-01T15:30:00Z"
        << QDateTime(QDate(2026, 3, 1), QTime(15, 30), Qt::UTC).toLocalTime();
    // Without the Z at the end the same instant is expected as in the row above. Reading the time
    // as local would shift it by the zone's offset. The lower-case status shows that case does not
    // matter, while the message repeats it as received.
    QTest::newRow("completed, time without zone taken as UTC")
        << "completed" << "2026-03-01T15:30:00" << 0 << QByteArray()
        << "Status: completed Signed time: 2026-03-01T15:30:00"
        << QDateTime(QDate(2026, 3, 1), QTime(15, 30), Qt::UTC).toLocalTime();
    // A time that cannot be parsed is still shown to the user, but the recorded date is left
    // alone.
    QTest::newRow("completed, unreadable time") << "COMPLETED" << "yesterday" << 0 << QByteArray()
                                                << "Status: COMPLETED Signed time: yesterday" << unchanged;
    QTest::newRow("completed without a time") << "completed" << QString() << 0 << QByteArray()
                                              << "Status: completed No signed time is returned." << unchanged;
    QTest::newRow("pending") << "pending" << QString() << 0 << QByteArray()
                             << "Status: pending Signature time is not available." << unchanged;
    // With no status in the answer the message has two blanks after the colon, one on each side of
    // the empty status.
    QTest::newRow("no status") << QString() << QString() << 200 << QByteArray(R"({"sr_id":57})")
                               << "Status:  Signature time is not available." << unchanged;
    // Apart from the missing sr_id this answer looks completed. It is refused all the same: the
    // body is shown and the date does not change.
    const QByteArray noId(R"({"status":"completed","completed_at_utc":"2026-03-01T15:30:00Z"})");
    QTest::newRow("no sr_id") << QString() << QString() << 200 << noId
                              << "Invalid result returned." + QString::fromLatin1(noId) << unchanged;
    QTest::newRow("service fails") << QString() << QString() << 500 << QByteArray(R"({"message":"down"})")
                                   << "Network query failed, check firewall settings." << unchanged;
}

void TestESignFlows::statusQuery()
{
    QFETCH(QString, status);
    QFETCH(QString, completedAt);
    QFETCH(int, httpStatus);
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QFETCH(QDateTime, recorded);
    Form_Return *window = openPrintable("status.t26", true);
    QVERIFY(window);
    TaxData_T183Corp *t183 = t183Of(window);
    // Blanks around the stored id must not reach the address: the request checked at the end goes
    // to the path ending in 57.
    t183->fld_ws_ESignedReturnReqID.m_value = " 57 ";
    // A known earlier value, so that a row which must not record anything can be told from one
    // that does.
    const QDateTime before(QDate(2000, 1, 1), QTime(9, 0));
    t183->fld_ws_ESignedDate.m_dateTime = before;
    if (status.isNull())
        m_sigvault.standIn.replaceAnswer("/api/signature-requests/57", httpStatus, body);
    else
        m_sigvault.standIn.setSignatureRequest(57, {status, completedAt});

    PrintFlowAnswers answers;
    // The T183 Corp page's status button.
    MyEvent query(EVENTID_T183_ESIGN_TIME, 0);
    QCoreApplication::sendEvent(window, &query);
    QCOMPARE(answers.boxTexts(), QStringList{text});
    // Whatever the answer was, including a failed query, no wait cursor may be left over the
    // application.
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(t183->fld_ws_ESignedDate.m_dateTime, recorded.isValid() ? recorded : before);
    QCOMPARE(m_sigvault.standIn.calls().last().path, QByteArray("/api/signature-requests/57"));
}

// The three conditions that stop the query before the network. The blank id in the second row
// counts as no request at all.
void TestESignFlows::statusQueryRefused_data()
{
    QTest::addColumn<bool>("withT183Corp");
    QTest::addColumn<QString>("requestId");
    QTest::addColumn<bool>("account");
    QTest::addColumn<QString>("text");
    QTest::newRow("no T183 Corp") << false << QString() << true << kNotInitiated;
    QTest::newRow("never requested") << true << QStringLiteral("   ") << true << kNotInitiated;
    QTest::newRow("account not set")
        << true << QStringLiteral("57") << false
        << QStringLiteral("Enter Sigvault email/password in preference, they are used for E-Signature purpose.");
}

void TestESignFlows::statusQueryRefused()
{
    QFETCH(bool, withT183Corp);
    QFETCH(QString, requestId);
    QFETCH(bool, account);
    QFETCH(QString, text);
    Form_Return *window = openPrintable("refused.t26", withT183Corp);
    QVERIFY(window);
    if (withT183Corp)
        t183Of(window)->fld_ws_ESignedReturnReqID.m_value = requestId;
    // The address stays set and just the password is emptied, so one missing half of the account
    // is enough for the refusal.
    if (!account)
        m_sigvault.config().SigvaultPswd.Empty();
    PrintFlowAnswers answers;
    window->getT183CorpESignTime();
    QCOMPARE(answers.boxTexts(), QStringList{text});
    QVERIFY(m_sigvault.standIn.calls().isEmpty());
}

// The result column is the return value of attachDocumentsToFilingReport(): 0 when the page was
// opened, 111 without a usable confirmation, 110 for a form type it does not handle.
void TestESignFlows::attachDocuments_data()
{
    QTest::addColumn<int>("formType");
    QTest::addColumn<QString>("confirmation"); // empty: never filed
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    // The code contains the characters that have a meaning in a query string. Unescaped, the
    // ampersand would start a new item and the number sign would cut off the rest.
    QTest::newRow("filed T2") << 1 << QStringLiteral("CF&1=2 #x+y") << 0 << QString();
    QTest::newRow("T2 never filed") << 1 << QString() << 111 << kNotFiled;
    QTest::newRow("T1135 without a confirmation") << 173 << QString() << 111 << kNotFiled;
    // The T2 of this row does have a confirmation, so the 110 comes from the form type and not
    // from a missing filing.
    QTest::newRow("another form") << 193 << QStringLiteral("CF1") << 110
                                  << QStringLiteral("This feature is still under development.");
}

void TestESignFlows::attachDocuments()
{
    QFETCH(int, formType);
    QFETCH(QString, confirmation);
    QFETCH(int, result);
    QFETCH(QString, message);
    Form_Return *window = openPrintable("attach.t26", false);
    QVERIFY(window);
    // The confirmation is recorded on the T2, form 1, whichever form type the row asks for.
    if (!confirmation.isEmpty())
        window->document()->setFileStatus(ENUMTYPE_FORM(1), 1, "2026-03-01 10:00:00", confirmation);
    SimulatedBrowser browser;
    PrintFlowAnswers answers;
    QCOMPARE(window->attachDocumentsToFilingReport(formType), result);
    QCOMPARE(answers.boxTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(browser.opened.size(), result == 0 ? 1 : 0);
    if (result != 0)
        return;
    const QUrl opened = browser.opened.first();
    // Scheme, host and port must be those of the configured server; the path is fixed. Comparing
    // the parts avoids a dependence on how the setting is written, for example with a slash at the
    // end.
    const QUrl server(m_sigvault.config().SigvaultServer.m_str);
    QCOMPARE(opened.scheme(), server.scheme());
    QCOMPARE(opened.host(), server.host());
    QCOMPARE(opened.port(), server.port());
    QCOMPARE(opened.path(), QStringLiteral("/filing-report/attach-documents"));
    const QUrlQuery query(opened);
    QList<QPair<QString, QString>> items;
    // Items come back in the order of the address, so the list comparison below checks order as
    // well as content. Decoding must return "CF&1=2 #x+y" as one value.
    for (const auto &item : query.queryItems(QUrl::FullyDecoded))
        items << item;
    const QList<QPair<QString, QString>> expected = {
        {"bn", "123456789RC0001"},   {"tax_type", "T2"},          {"confirmation_code", confirmation},
        {"year_end_date", "20251231"}, {"softwareID", "QV17"},   {"year_start_date", "20250101"},
        {"year_end_hourmin", ""}};
    QCOMPARE(items, expected);
    // A null and an empty string compare equal in Qt, so the list cannot show whether the equals
    // sign was sent. This looks at the encoded text and requires it.
    QVERIFY(opened.query(QUrl::FullyEncoded).endsWith(QLatin1String("&year_end_hourmin=")));
}

// Server settings that must not be handed to the browser: two schemes that are not web addresses,
// and an empty value.
void TestESignFlows::attachPageOnlyOnTheWeb_data()
{
    QTest::addColumn<QString>("server");
    QTest::newRow("a local file") << QStringLiteral("file:///tmp/page.html");
    QTest::newRow("another scheme") << QStringLiteral("smb://server/share");
    QTest::newRow("no setting") << QString();
}

void TestESignFlows::attachPageOnlyOnTheWeb()
{
    QFETCH(QString, server);
    Form_Return *window = openPrintable("web.t26", false);
    QVERIFY(window);
    // The return has a confirmation, so the filing check cannot be the reason for the refusal; 99
    // has to come from the server address.
    window->document()->setFileStatus(ENUMTYPE_FORM(1), 1, "2026-03-01 10:00:00", "CF1");
    m_sigvault.config().SigvaultServer = server;
    SimulatedBrowser browser;
    PrintFlowAnswers answers;
    QCOMPARE(window->attachDocumentsToFilingReport(1), 99);
    QVERIFY(browser.opened.isEmpty());
}

// The opened column is the number of pages expected. With another schedule selected the command
// falls back on the T2, whose confirmation exists.
void TestESignFlows::attachCommandFollowsSelection_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("opened");
    QTest::newRow("T1135 selected") << 173 << 0;
    QTest::newRow("another schedule selected") << kPagedForm << 1;
}

void TestESignFlows::attachCommandFollowsSelection()
{
    QFETCH(int, selected);
    QFETCH(int, opened);
    Form_Return *window = openPrintable("selection.t26", false);
    QVERIFY(window);
    IndividualTaxData *doc = window->document();
    doc->setFileStatus(ENUMTYPE_FORM(1), 1, "2026-03-01 10:00:00", "CF1");
    STRUCT_TAXFORM_ENTRY *entry = doc->FindForm(ENUMTYPE_FORM(selected), 0, true);
    QVERIFY(entry);
    // The tree is rebuilt after the lookup so that it has an item for the entry; selecting it
    // comes next and depends on that.
    window->refreshTree(true);
    treeOf(window)->selectItemOf(FROM_FORM, entry->data);
    SimulatedBrowser browser;
    PrintFlowAnswers answers;
    m_main->findChild<QAction *>(QStringLiteral("actionAttachDoc"))->trigger();
    QCOMPARE(browser.opened.size(), opened);
    // The T1135 has no confirmation of its own: the 24-hours message.
    QCOMPARE(answers.boxTexts(), opened ? QStringList() : QStringList{kNotFiled});
}

QUORVIN_ISOLATED_APP_TEST_MAIN(TestESignFlows)

#include "tst_esignflows.moc"
