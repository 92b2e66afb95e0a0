/*
 * Submits an already written XML file once the wizard's last page is accepted, then shows the
 * outcome. The form type picks the route: the AT1 goes to Alberta's service, any other type to the
 * form-filing service with the variables the pages collected in the shared data. Each route makes
 * a blocking call under a wait cursor, sets success and confirmation, hands the result to the
 * report poster if there is one and opens the result dialog last.
 */
#include "filing/wzdat1filing.h"

#include "filing/at1netfileclient.h"
#include "filing/dlgfilingresult.h"
#include "filing/fileformclient.h"
#include "filing/filingdialoghelpers.h"
#include "filing/ppgdataat1filing.h"
#include "shell/msgboxes.h"
#include "shell/t2appconfig.h"
#include "shell/waitcursor.h"

#include "forms/formregistry.h"
#include "util/texthelpers.h"

#include <QCoreApplication>

WzdAT1Filing::WzdAT1Filing(int formType, PpgDataAT1Filing *data, QWidget *returnWindow, const QString &title,
                           const CString &filePath, FilingReportPoster postFilingReport)
    : WizardBase(returnWindow, title)
    , m_filePath(filePath.m_str)
    , m_nFormType(formType)
    , m_pData(data)
    , m_postFilingReport(std::move(postFilingReport))
{
    // The texts are only marked here and translated below; both places must name the same context,
    // WizardBase, or the lookup finds nothing.
    const char *finish = formType == PpgDataAT1Filing::FORM_AT1 ? QT_TRANSLATE_NOOP("WizardBase", "Submit AT1 NetFile")
                                                                : QT_TRANSLATE_NOOP("WizardBase", "Submit T1135");
    setButtonText(QWizard::FinishButton, QCoreApplication::translate("WizardBase", finish));
}

void WzdAT1Filing::accept()
{
    WizardBase::accept();
    // The last page may still refuse: then the wizard stays open.
    if (result() != QDialog::Accepted)
        return;
    if (m_nFormType == PpgDataAT1Filing::FORM_AT1)
        submitAT1();
    else
        submitFormOnline();
}

void WzdAT1Filing::submitAT1()
{
    const QString logPath = cifLogFile(false);
    AT1NetfileResult result;
    {
        // The inner scope ends the wait cursor before any dialog opens.
        WaitCursorScope wait;
        CallAT1NetFile(m_filePath.toUtf8().constData(), result);
    }

    const QString host = result.host.m_str;
    // The title names the host only when namesTestHost tells it apart from the production server,
    // so a trial filing is not mistaken for a real one.
    const QString title = namesTestHost(host, productionEndpoints().ABAT1WebServiceServer)
                              ? QStringLiteral("Alberta AT1 NetFile Result (%1)").arg(host)
                              : QStringLiteral("Alberta AT1 NetFile Result");
    DlgFilingResult outcome(title, this);

    QString heading;
    QString body;
    if (result.code != AT1_RESULT_OK) {
        // A rejection carries the service's code; every other failure only ours.
        const QString code = result.errorCode.IsEmpty() ? QString::number(result.code) : result.errorCode.m_str;
        heading = QStringLiteral("AT1 NetFile Failed!");
        body = QStringLiteral("AT1 Netfile Failed, error code = %1.\n\n%2").arg(code, result.message.m_str);
    } else {
        for (const CString &line : result.messages)
            body += line.m_str + QStringLiteral("\r\n");
        body += QStringLiteral("Confirmation code: %1").arg(result.confirmation.m_str);
        confirmation = result.confirmation.m_str;
        success = true;
        heading = QStringLiteral("AT1 Netfile Succeeded, Confirmation code: %1").arg(confirmation);
    }
    outcome.setResult(heading, body, QStringLiteral("Log File"), logPath);
    // Posted before exec, which blocks until the user closes the dialog. The poster may be empty,
    // hence the test.
    if (m_postFilingReport)
        m_postFilingReport(PpgDataAT1Filing::FORM_AT1, success, confirmation, body);
    outcome.exec();
}

void WzdAT1Filing::submitFormOnline()
{
    const QString logPath = cifLogFile(false);
    const std::map<std::string, CString> &vars = *m_pData->m_pVars;
    // The presence of the key decides, not its value: PpgFilingOption sets WAC for a typed code
    // and erases it for EFILE.
    const bool webAccessCode = vars.count("WAC") > 0;
    FileFormResult result;
    int rc = 0;
    {
        WaitCursorScope wait;
        rc = CallFileFormService(webAccessCode, m_nFormType, vars, m_filePath.toUtf8().constData(), result);
    }

    QString title = QStringLiteral("%1 Filing Result ").arg(QString::fromLatin1(getFormInfo(m_nFormType).shortName));
    if (namesTestHost(result.host.m_str, productionEndpoints().T2WebServiceServer))
        title += result.host.m_str;

    // A nonzero rc means there is no service verdict to show. success stays false, and neither the
    // result dialog nor the report poster is reached.
    if (rc != 0) {
        AppMsgInformation(QStringLiteral("Filing failed, error= %1, msg=[%2]").arg(QString::number(rc), result.message.m_str),
                          this);
        return;
    }

    const QString name = QStringLiteral("Corporation Name: ") + result.corporationName.m_str;
    const QString number = QStringLiteral("Business Number: ") + result.businessNumber.m_str;
    CString now;
    getCurTimeStr(now, "yyyy-MM-dd HH:mm:ss");

    QString heading;
    QString body;
    // A call that went through can still carry a refusal. Only 480 and 481 count as accepted; any
    // other code, an empty one included, takes the failure branch.
    if (result.resultCode == CString("480") || result.resultCode == CString("481")) {
        success = true;
        confirmation = result.transmissionNumber.m_str;
        heading = QStringLiteral("Filing Succeeded, Confirmation code: %1").arg(confirmation);
        // All six texts go into one arg call, which replaces the placeholders in a single pass.
        // With chained calls, a corporation name containing "%3" would be filled in with the tax
        // year.
        body = QStringLiteral("%1\n%2\nTax Year=%3, Result Code=%4, Confirmation Code=%5\nTime Stamp: %6")
                   .arg(name, number, result.taxYear.m_str, result.resultCode.m_str, confirmation, now.m_str);
    } else {
        heading = QStringLiteral("Filing Failed.");
        body = QStringLiteral("Result Code=%1, Msg=%2\nTime Stamp: %3")
                   .arg(result.resultCode.m_str, result.message.m_str, now.m_str);
    }

    DlgFilingResult outcome(title, this);
    outcome.setResult(heading, body, QStringLiteral("Log File"), logPath);
    if (m_postFilingReport)
        m_postFilingReport(m_nFormType, success, confirmation, body);
    outcome.exec();
}
