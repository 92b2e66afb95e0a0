#include "filing/ppgat1filing_online.h"
#include "filing/ppgat1filing_term.h"
#include "filing/ppgdataat1filing.h"
#include "filing/ppgfilingoption.h"
#include "filing/wzdat1filing.h"

#include "albertastandin.h"
#include "craservicestandin.h"
#include "filingdialogfixture.h"
#include "filingresultrecorder.h"
#include "filingtestapp.h"
#include "sigvaultfixture.h"
#include "testcertificateauthority.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>
#include <optional>

using namespace filingtest;

namespace {

using Vars = std::map<std::string, CString>;
using Item = AlbertaNetFileStandIn::Item;
using FormAnswer = CraServiceStandIn::FormAnswer;

// The escaped ampersand lets at1Walk show that the file reaches the service with its XML escaping
// unchanged.
const QByteArray kAt1 = "<ReturnSubmission>\n<Return>\n<ProgramCode>01</ProgramCode>\n<Schedule Number=\"000\">\n"
                        "<Value LineItemID=\"000001001\">Acme &#38; Sons</Value>\n</Schedule>\n</Return>\n"
                        "</ReturnSubmission>\n";
const QByteArray kT1135 = "<t1135:ForeignIncomeVerificationStatement>\n<t1135:TaxpayerAddress>\n"
                          "<t1135:AddressStreetText>1 Main</t1135:AddressStreetText>\n</t1135:TaxpayerAddress>\n"
                          "</t1135:ForeignIncomeVerificationStatement>\n";
// Holds markup on purpose: at1Walk expects the bold tags to vanish and the break to become a
// newline.
const QString kTerms = QStringLiteral("<b>Declaration</b><br>I certify that the AT1 return is correct.");
const char kPassword[] = "ef&<pw>";

// The data, wizard and pages as the filing flows build them.
struct WizardRun
{
    // Declared first because data points to this map and wizard points to data. Members are
    // destroyed in reverse order, so the wizard goes first and the map last. The run itself lives
    // on the heap, which keeps these addresses valid while its unique_ptr is moved through
    // wizard().
    Vars vars;
    std::unique_ptr<PpgDataAT1Filing> data;
    std::unique_ptr<WzdAT1Filing> wizard;

    QAbstractButton *button(QWizard::WizardButton which) const { return wizard->button(which); }
    // Clicks the real button, so the page's validation runs and may hold the wizard where it is.
    void next() const { button(QWizard::NextButton)->click(); }
    // Searches all descendants of the wizard, so widgets on pages other than the current one are
    // found too. A missing widget ends the program through qFatal, which lets callers use the
    // result without a null check.
    template <class W>
    W *child(const char *name) const
    {
        W *w = wizard->findChild<W *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no %s", name);
        return w;
    }
};

// The whole text has to match the format: trailing characters, an empty string or an impossible
// date such as 2026-02-30 give an invalid value.
bool isTimeStamp(const QString &text)
{
    return QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss").isValid();
}

} // namespace

// Lets addColumn and QFETCH carry these types through the data tables.
Q_DECLARE_METATYPE(QList<Item>)
Q_DECLARE_METATYPE(FormAnswer)

class TestWzdAT1Filing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void at1Walk();
    void at1Outcomes_data();
    void at1Outcomes();
    void t1135ChoosesTheCode();
    void t1135EfilerAfterTheCode();
    void t1135Outcomes_data();
    void t1135Outcomes();
    void t1135WithoutAnswer();
    void cancelSubmitsNothing_data();
    void cancelSubmitsNothing();

private:
    std::unique_ptr<WizardRun> at1Wizard();
    std::unique_ptr<WizardRun> t1135Wizard();
    // The wizard with its data, first page and the confirmation page.
    std::unique_ptr<WizardRun> wizard(std::unique_ptr<WizardRun> run, const QString &title, const QString &fileName,
                                      const QByteArray &file, const QString &name, const QString &account,
                                      const QString &info);
    // The result dialog shown and the filing report posted.
    void checkOutcome(const FilingResultRecorder &shown, const WizardRun &run, const QString &title,
                      const QString &heading, bool success, const QString &confirmation);

    TestCertificateAuthority m_ca;
    std::unique_ptr<AlbertaNetFileStandIn> m_alberta;
    std::unique_ptr<CraServiceStandIn> m_cra;
    // The wizards post their reports through this log's poster, so it has to outlive each run.
    FilingReportLog m_log;
};

void TestWzdAT1Filing::initTestCase()
{
    QString error;
    // A failure here makes Qt Test skip all the test functions, which could not work without the
    // trusted authority.
    QVERIFY2(trustTestCa(m_ca, &error), qPrintable(error));
}

void TestWzdAT1Filing::init()
{
    m_alberta = std::make_unique<AlbertaNetFileStandIn>();
    QVERIFY(m_alberta->start(m_ca));
    GetTabWndApp()->config.ABAT1WebServiceServer = m_alberta->host();
    m_cra = startCraForDialogs(m_ca, "E1234", kPassword);
    QVERIFY(m_cra);
    // checkOutcome expects exactly one report; entries left from an earlier row would break that
    // count.
    m_log.reports.clear();
}

void TestWzdAT1Filing::cleanup()
{
    m_alberta.reset();
    m_cra.reset();
}

// Shared last step of both builders: it takes over the run, completes it and hands it back with
// the wizard showing. The form type picks the first page, terms for AT1 and the filing option
// otherwise; the confirmation page comes second in both cases.
std::unique_ptr<WizardRun> TestWzdAT1Filing::wizard(std::unique_ptr<WizardRun> run, const QString &title,
                                                    const QString &fileName, const QByteArray &file,
                                                    const QString &name, const QString &account, const QString &info)
{
    PpgDataAT1Filing *data = run->data.get();
    // Filled before the pages are made, so a page that reads the data in its constructor already
    // finds the values.
    data->fld_at1_name.m_value = name;
    data->fld_at1_can.m_value = account;
    data->fld_info.m_value = info;
    // The file is written first because the wizard's constructor takes its path.
    const QString path = writeFixture(GetTabWndApp()->config.RetPdfPath.m_str, fileName, file);
    run->wizard = std::make_unique<WzdAT1Filing>(data->m_nFormType, data, nullptr, title, path, m_log.poster());
    if (data->m_nFormType == PpgDataAT1Filing::FORM_AT1)
        run->wizard->addPage(new PpgAT1Filing_Term(data, run->wizard.get()));
    else
        run->wizard->addPage(new PpgFilingOption(data, run->wizard.get()));
    run->wizard->addPage(new PpgAT1Filing_Online(data, run->wizard.get()));
    run->wizard->initUI(770, 640);
    // QWizard enters its first page when it is shown; until then there is no current page for the
    // buttons to act on. show() does not block, so the test goes on clicking.
    run->wizard->show();
    return run;
}

std::unique_ptr<WizardRun> TestWzdAT1Filing::at1Wizard()
{
    auto run = std::make_unique<WizardRun>();
    run->data = std::make_unique<PpgDataAT1Filing>(PpgDataAT1Filing::FORM_AT1, &run->vars);
    // Set before wizard() builds the terms page that displays it.
    run->data->m_strTerms = kTerms;
    // The ampersand in the name and the tags in the balance text must come out literally on the
    // confirmation page.
    return wizard(std::move(run), "Alberta AT1 NetFile", "Acme_AT1NET.xml", kAt1, "Acme & Sons Ltd", "0123456789",
                  "Balance owing: $50 <b>now</b>");
}

std::unique_ptr<WizardRun> TestWzdAT1Filing::t1135Wizard()
{
    auto run = std::make_unique<WizardRun>();
    // WAC and AgrmtInd are left out here: the option page adds them when the user files by code,
    // and has to remove them again when the user changes to EFILE.
    run->vars["BN"] = "123456789RC0001";
    run->vars["efilerid"] = "E7777";
    run->vars["password"] = kPassword;
    run->vars["taxyear"] = "2025";
    run->vars["softwareID"] = "QV17";
    run->data = std::make_unique<PpgDataAT1Filing>(PpgDataAT1Filing::FORM_T1135, &run->vars);
    return wizard(std::move(run), "Filing T1135 Online", "Acme_20262_T1135.xml", kT1135, "Acme Ltd",
                  "123456789RC0001", "Tax year 2025");
}

// Compares one outcome in three places: the wizard's own fields, the single recorded dialog and
// the single posted report. The size checks come before the element accesses, because a failed
// QCOMPARE returns at once and so prevents reading an empty list.
void TestWzdAT1Filing::checkOutcome(const FilingResultRecorder &shown, const WizardRun &run, const QString &title,
                                    const QString &heading, bool success, const QString &confirmation)
{
    QCOMPARE(run.wizard->success, success);
    QCOMPARE(run.wizard->confirmation, confirmation);
    QCOMPARE(shown.results.size(), 1);
    const ShownFilingResult r = shown.results.first();
    QCOMPARE(r.title, title);
    QCOMPARE(r.heading, heading);
    QCOMPARE(r.linkLabel, QStringLiteral("Log File"));
    QCOMPARE(r.filePath, cifLogPath());
    // Markup in a server's answer must not turn into a link; the rejected T1135 row sends an
    // anchor element and still expects none.
    QCOMPARE(linkCount(r.detailsHtml), 0);
    // The report carries what the dialog shows.
    QCOMPARE(m_log.reports.size(), 1);
    const PostedReport &report = m_log.reports[0];
    QCOMPARE(report.formType, run.data->m_nFormType);
    QCOMPARE(report.success, success);
    QCOMPARE(report.confirmation, confirmation);
    // The report may use \r\n where the dialog has \n. A single \n is left alone, so
    // "wrong.\r\n\nTime Stamp" is compared as "wrong.\n\nTime Stamp".
    QCOMPARE(r.details, QString(report.message).replace("\r\n", "\n"));
}

void TestWzdAT1Filing::at1Walk()
{
    FilingResultRecorder shown;
    auto run = at1Wizard();
    WzdAT1Filing &wizard = *run->wizard;
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Alberta AT1 NetFile"));
    QCOMPARE(wizard.buttonText(QWizard::FinishButton), QStringLiteral("Submit AT1 NetFile"));
    QCOMPARE(wizard.size(), QSize(770, 640));
    auto *terms = run->child<QPlainTextEdit>("fld_term");
    QCOMPARE(terms->toPlainText(), QStringLiteral("Declaration\nI certify that the AT1 return is correct."));
    QVERIFY(terms->isReadOnly());

    // Leaving the terms page needs the agreement.
    run->next();
    QCOMPARE(shown.messages(), QStringList{"You need to agree with AT1 NetFile term and conditions to proceed."});
    QVERIFY(qobject_cast<PpgAT1Filing_Term *>(wizard.currentPage()));
    run->child<QCheckBox>("fld_bAgree")->setChecked(true);
    // Ticking the box writes to the data at once, before the page is left.
    QVERIFY(run->data->fld_bAgree.m_value);
    // Compared a second time because ticking the box must leave the terms text as it was.
    QCOMPARE(terms->toPlainText(), QStringLiteral("Declaration\nI certify that the AT1 return is correct."));
    run->next();
    QVERIFY(qobject_cast<PpgAT1Filing_Online *>(wizard.currentPage()));

    QCOMPARE(run->child<QLabel>("lblTitle")->text(), QStringLiteral("Please confirm the following AT1 result and proceed"));
    QCOMPARE(run->child<QLabel>("lblID")->text(), QStringLiteral("Alberta CAN:"));
    auto *name = run->child<QLineEdit>("fld_at1_name");
    QCOMPARE(name->text(), QStringLiteral("Acme & Sons Ltd"));
    QVERIFY(!name->isEnabled());
    QCOMPARE(run->child<QLineEdit>("fld_at1_can")->text(), QStringLiteral("0123456789"));
    QCOMPARE(run->child<QLabel>("lblresult")->text(), QStringLiteral("Balance owing: $50 <b>now</b>"));
    // text() returns the string as it was set, so the comparison above would pass even if the
    // label rendered the tags; the format check rules that out.
    QCOMPARE(run->child<QLabel>("lblresult")->textFormat(), Qt::PlainText);
    // Walking through the pages must not contact the service; only Finish may.
    QCOMPARE(m_alberta->rawRequests().size(), 0);

    // The submission is over when click() returns, so the results can be checked without waiting.
    run->button(QWizard::FinishButton)->click();
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QVERIFY(!wizard.isVisible());
    QCOMPARE(m_alberta->requests().size(), 1);
    // Both sides are trimmed, so whitespace around the document is not compared, while everything
    // inside it is.
    QCOMPARE(m_alberta->requests().first().at1Xml.trimmed().toUtf8(), kAt1.trimmed());
    QVERIFY(wizard.success);
    QCOMPARE(wizard.confirmation, QStringLiteral("AB00000001"));
    QCOMPARE(shown.results.size(), 1);
    QCOMPARE(shown.results[0].heading, QStringLiteral("AT1 Netfile Succeeded, Confirmation code: AB00000001"));
}

void TestWzdAT1Filing::at1Outcomes_data()
{
    QTest::addColumn<QList<Item>>("items");
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("body"); // as sent with the filing report; "*" prefix: starts with

    // The confirmation number is third in the answer but last in the expected text, so this row
    // also checks that the message has its own order.
    QTest::newRow("confirmed")
        << QList<Item>{{"30004", "0123456789"}, {"30005", "2025-12-31"}, {"30001", "AB77"}, {"30006", "2026-03-01"}}
        << "" << true << "AB77" << "AT1 Netfile Succeeded, Confirmation code: AB77"
        << "Alberta Corporation Account Number: 0123456789\r\nTaxation Year End: 2025-12-31\r\n"
           "Receipt Date / Timestamp: 2026-03-01\r\nConfirmation code: AB77";
    // The item's code becomes the error code, and the tags in its text stay literal in the report.
    QTest::newRow("rejected") << QList<Item>{{"40001", "The <b>return</b> is not valid."}} << "" << false << ""
                              << "AT1 NetFile Failed!"
                              << "AT1 Netfile Failed, error code = 40001.\n\nThe <b>return</b> is not valid.";
    // Without a confirmation number Alberta has not taken the return.
    QTest::newRow("no confirmation number") << QList<Item>{{"30006", "2026-03-01"}} << "" << false << ""
                                            << "AT1 NetFile Failed!"
                                            << "*AT1 Netfile Failed, error code = -104.\n\nNo confirmation number "
                                               "was received from Alberta, so the return is not recorded as filed.";
    // Only the start is fixed here; at1Outcomes checks the part with the waiting time separately.
    QTest::newRow("silent server") << QList<Item>() << "silent" << false << "" << "AT1 NetFile Failed!"
                                   << "*AT1 Netfile Failed, error code = -101.\n\nNo answer was received from Alberta";
}

void TestWzdAT1Filing::at1Outcomes()
{
    QFETCH(QList<Item>, items);
    QFETCH(QString, server);
    QFETCH(bool, success);
    QFETCH(QString, confirmation);
    QFETCH(QString, heading);
    QFETCH(QString, body);

    // Just one row needs the short wait, but it has to last past the Finish click; the optional
    // keeps it alive to the end of the function instead of the end of the if block.
    std::optional<ShortTimeout> shortWait;
    if (server == "silent") {
        shortWait.emplace(kNoAnswerWaitMs);
        m_alberta->setSilent(true);
    } else {
        m_alberta->queueItems(items);
    }
    FilingResultRecorder shown;
    auto run = at1Wizard();
    run->child<QCheckBox>("fld_bAgree")->setChecked(true);
    run->next();
    run->button(QWizard::FinishButton)->click();

    checkOutcome(shown, *run, QStringLiteral("Alberta AT1 NetFile Result (%1)").arg(m_alberta->host()), heading,
                 success, confirmation);
    // A failed QCOMPARE leaves checkOutcome but not its caller. Without this stop, reports[0]
    // below could be read from an empty log.
    if (QTest::currentTestFailed())
        return;
    const QString sent = m_log.reports[0].message;
    // mid(1) drops the asterisk, which marks a prefix match and is not part of the expected text.
    if (body.startsWith('*'))
        QVERIFY2(sent.startsWith(body.mid(1)), qPrintable(sent));
    else
        QCOMPARE(sent, body);
    if (server == "silent")
        QVERIFY2(saysOutcomeUnknown(sent, QStringLiteral("timed out after %1 ms").arg(kNoAnswerWaitMs)),
                 qPrintable(sent));
}

void TestWzdAT1Filing::t1135ChoosesTheCode()
{
    FilingResultRecorder shown;
    // Created before the wizard, so the check at the end covers the log lines of the whole run.
    LogCapture log;
    auto run = t1135Wizard();
    WzdAT1Filing &wizard = *run->wizard;
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Filing T1135 Online"));
    QCOMPARE(wizard.buttonText(QWizard::FinishButton), QStringLiteral("Submit T1135"));
    // Neither way of filing is preselected, which is why the first click on Next below is refused.
    QVERIFY(!run->child<QRadioButton>("radioButtonByEFile")->isChecked());
    QVERIFY(!run->child<QRadioButton>("radioButtonByWAC")->isChecked());
    QVERIFY(linkCount(run->child<QLabel>("labelLinkWAC")->text()) == 1);

    run->next();
    run->child<QRadioButton>("radioButtonByWAC")->setChecked(true);
    // Blanks alone count as no code, even though blanks around a real code are kept.
    run->child<QLineEdit>("lineEditWAC")->setText("   ");
    run->next();
    QCOMPARE(shown.messages(), (QStringList{"Please choose option of using EFile or WAC.",
                                            "Please enter web access code, it is 7-10 digits code."}));
    QVERIFY(qobject_cast<PpgFilingOption *>(wizard.currentPage()));

    // The code goes out as typed, blanks and all.
    run->child<QLineEdit>("lineEditWAC")->setText(" 1234567 ");
    run->next();
    QVERIFY(qobject_cast<PpgAT1Filing_Online *>(wizard.currentPage()));
    // The option page writes through the data object into the map that this run owns.
    QCOMPARE(run->vars.at("WAC").m_str, QStringLiteral(" 1234567 "));
    QCOMPARE(run->vars.at("AgrmtInd").m_str, QStringLiteral("1"));
    QCOMPARE(run->child<QLabel>("lblTitle")->text(), QStringLiteral("Filing T1135"));
    QCOMPARE(run->child<QLabel>("lblName")->text(), QStringLiteral("Company/Trust Name:"));
    QCOMPARE(run->child<QLabel>("lblID")->text(), QStringLiteral("BN or TN :"));
    QCOMPARE(run->child<QLineEdit>("fld_at1_can")->text(), QStringLiteral("123456789RC0001"));
    QCOMPARE(run->child<QLabel>("lblresult")->text(), QStringLiteral("Tax year 2025"));

    run->button(QWizard::FinishButton)->click();
    QCOMPARE(m_cra->formFilingRequests().size(), 1);
    const CraServiceStandIn::FormFilingRequest r = m_cra->formFilingRequests().first();
    QCOMPARE(r.kind, QStringLiteral("T2NetfileReturnRequest"));
    QCOMPARE(r.value("WACNumber"), QStringLiteral(" 1234567 "));
    QCOMPARE(r.value("AgreementIndicator"), QStringLiteral("1"));
    // The map still holds the EFILER password, so this shows that its element is left out when
    // filing by code.
    QVERIFY(!r.body.contains("PasswordID"));
    // Searches for the digits without the blanks, so a trimmed code in the log would be caught as
    // well.
    for (const QString &line : log.lines)
        QVERIFY2(!line.contains("1234567"), qPrintable(line));
}

void TestWzdAT1Filing::t1135EfilerAfterTheCode()
{
    FilingResultRecorder shown;
    auto run = t1135Wizard();
    run->child<QRadioButton>("radioButtonByWAC")->setChecked(true);
    run->child<QLineEdit>("lineEditWAC")->setText("7654321");
    // Leaving the page stores the code in the map, so going back and changing the option has
    // something to clear.
    run->next();
    run->button(QWizard::BackButton)->click();
    run->child<QRadioButton>("radioButtonByEFile")->setChecked(true);
    run->next();
    // Both entries must be gone, not just empty, before the request is built from the map.
    QCOMPARE(run->vars.count("WAC"), size_t(0));
    QCOMPARE(run->vars.count("AgrmtInd"), size_t(0));
    run->button(QWizard::FinishButton)->click();

    // The code typed before is not sent with the EFILER credentials.
    QCOMPARE(m_cra->formFilingRequests().size(), 1);
    const CraServiceStandIn::FormFilingRequest r = m_cra->formFilingRequests().first();
    QCOMPARE(r.kind, QStringLiteral("T2EfileReturnRequest"));
    QCOMPARE(r.value("TransmitterEfilerNumber"), QStringLiteral("E7777"));
    QVERIFY(!r.body.contains("7654321"));
    QVERIFY(!r.body.contains("AgreementIndicator"));
    QVERIFY(run->wizard->success);
}

void TestWzdAT1Filing::t1135Outcomes_data()
{
    QTest::addColumn<FormAnswer>("answer");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("body"); // before the time stamp

    FormAnswer accepted;
    accepted.transmissionNumber = "TN123";
    accepted.corporationName = "Acme <b>Ltd</b>";
    accepted.businessNumber = "123456789RC0001";
    accepted.taxYear = "2025";
    accepted.fileReturnResponse = CraServiceStandIn::t1Confirmation("Received.");
    QTest::newRow("accepted") << accepted << true << "Filing Succeeded, Confirmation code: TN123"
                              << "Corporation Name: Acme <b>Ltd</b>\nBusiness Number: 123456789RC0001\n"
                                 "Tax Year=2025, Result Code=480, Confirmation Code=TN123\nTime Stamp: ";
    // Differs from the row above in the result code alone: 481 has to count as success just like
    // 480.
    FormAnswer accepted481 = accepted;
    accepted481.resultCode = "481";
    QTest::newRow("accepted, 481") << accepted481 << true << "Filing Succeeded, Confirmation code: TN123"
                                   << "Corporation Name: Acme <b>Ltd</b>\nBusiness Number: 123456789RC0001\n"
                                      "Tax Year=2025, Result Code=481, Confirmation Code=TN123\nTime Stamp: ";
    FormAnswer rejected;
    rejected.resultCode = "200";
    rejected.fileReturnResponse = CraServiceStandIn::t1Rejection({"The <a href=\"https://x\">number</a> is wrong."});
    // The \r\n belongs to the message line and the extra \n separates it from the time stamp, so
    // both are expected exactly.
    QTest::newRow("rejected") << rejected << false << "Filing Failed."
                              << "Result Code=200, Msg=The <a href=\"https://x\">number</a> is wrong.\r\n\nTime Stamp: ";
}

void TestWzdAT1Filing::t1135Outcomes()
{
    QFETCH(FormAnswer, answer);
    QFETCH(bool, success);
    QFETCH(QString, heading);
    QFETCH(QString, body);

    m_cra->queueFormAnswer(answer);
    FilingResultRecorder shown;
    auto run = t1135Wizard();
    run->child<QRadioButton>("radioButtonByEFile")->setChecked(true);
    run->next();
    run->button(QWizard::FinishButton)->click();

    // An answered filing is shown in the result dialog alone, with no separate message box.
    QCOMPARE(shown.messages(), QStringList());
    // Both accepted rows share the transmission number TN123, which is what the wizard must keep
    // as its confirmation; a rejected filing leaves it empty.
    checkOutcome(shown, *run, QStringLiteral("T1135 Filing Result %1").arg(m_cra->host()), heading, success,
                 success ? QStringLiteral("TN123") : QString());
    if (QTest::currentTestFailed())
        return;
    const QString sent = m_log.reports[0].message;
    QVERIFY2(sent.startsWith(body), qPrintable(sent));
    // body ends right after "Time Stamp: ", so the remainder has to be the time stamp and nothing
    // more.
    QVERIFY2(isTimeStamp(sent.mid(body.size())), qPrintable(sent));
}

// Unlike the silent AT1 case, which ends in a result dialog and a posted report, a T1135 filing
// with no answer gives one message and leaves the log empty.
void TestWzdAT1Filing::t1135WithoutAnswer()
{
    ShortTimeout shortWait(kNoAnswerWaitMs);
    m_cra->setSilent(true);
    FilingResultRecorder shown;
    auto run = t1135Wizard();
    run->child<QRadioButton>("radioButtonByEFile")->setChecked(true);
    run->next();
    run->button(QWizard::FinishButton)->click();

    // Only the message: no result dialog and no filing report.
    QCOMPARE(shown.results.size(), 0);
    QCOMPARE(shown.messages().size(), 1);
    const QString message = shown.messages().first();
    QVERIFY2(message.startsWith("Filing failed, error= -10, msg=["), qPrintable(message));
    QVERIFY2(saysOutcomeUnknown(message, QStringLiteral("timed out after %1 ms").arg(kNoAnswerWaitMs)),
             qPrintable(message));
    QVERIFY(!run->wizard->success);
    QCOMPARE(m_log.reports.size(), 0);
    // Accepted means only that the wizard was closed through Finish; whether the return was filed
    // is told by success.
    QCOMPARE(run->wizard->result(), int(QDialog::Accepted));
}

void TestWzdAT1Filing::cancelSubmitsNothing_data()
{
    QTest::addColumn<bool>("at1");
    QTest::newRow("AT1") << true;
    QTest::newRow("T1135") << false;
}

void TestWzdAT1Filing::cancelSubmitsNothing()
{
    QFETCH(bool, at1);
    FilingResultRecorder shown;
    auto run = at1 ? at1Wizard() : t1135Wizard();
    // Cancelled on the first page, before any agreement or option is chosen.
    run->button(QWizard::CancelButton)->click();
    QCOMPARE(run->wizard->result(), int(QDialog::Rejected));
    // Counts are never negative, so a sum of zero means that neither service was contacted,
    // including the one the form does not use.
    QCOMPARE(m_alberta->rawRequests().size() + m_cra->rawRequests().size(), 0);
    QCOMPARE(shown.entries.size(), 0);
    QCOMPARE(m_log.reports.size(), 0);
}

int main(int argc, char **argv)
{
    return runFilingTest<TestWzdAT1Filing>(argc, argv);
}

#include "tst_wzdat1filing.moc"
