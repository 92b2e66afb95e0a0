/*
 * Runs a pre-validation of the return from one of two kinds of identification and shows the answer
 * in a result dialog. The submit button leads through startPreValidation, which collects the
 * credentials, to preValidate, which builds the request, calls the service and reports. The
 * outcome is shown to the user there and is not handed back to the caller.
 */
#include "filing/dlgprevalidate_info.h"

#include "ui_dlgprevalidate_info.h"

#include "filing/cifclient.h"
#include "filing/dlgfilingresult.h"
#include "filing/filingdialoghelpers.h"
#include "shell/tabwndapp.h"
#include "shell/waitcursor.h"

#include "widgets/msgdialogs.h"

#include <QtDebug>

namespace {

QString outcomeText(int rc, const CIFResultStruct &result)
{
    // The connection code is tested first; any other rc is ignored here and the status alone picks
    // the text: zero succeeded, negative not filed, positive refused with a code and a reason.
    if (rc == CIF_RESULT_NO_CONNECTION)
        return QStringLiteral("Failed to connect to CRA Internet server. Please check firewall option to allow "
                              "Quorvin to use Internet.");
    if (result.status == 0)
        return QStringLiteral("T2 return pre-validation succeeded, timestamp is (%1).").arg(result.timestamp.m_str);
    if (result.status < 0)
        return QStringLiteral("CIF filing failed. Please email tax return file to Quorvin for support.");
    // Both values go into one arg call, which fills the markers in a single pass. With chained
    // calls, a "%2" inside the service's error code would be taken for a marker.
    return QStringLiteral("T2 return pre-validation failed, error code %1, the reason is (%2).")
        .arg(result.errorCode.m_str, result.message.m_str);
}

} // namespace

DlgPreValidate_Info::DlgPreValidate_Info(PreValidateValues returnValues, QWidget *parent)
    : QDialog(parent), ui(new Ui::DlgPreValidate_Info), m_returnValues(std::move(returnValues))
{
    ui->setupUi(this);
    setLinkLabel(ui->URL_WAC_CODE, QString::fromLatin1(kMakerWacPage), QStringLiteral("Get WAC Online"));
    // These ids are the case labels in startPreValidation, so the two places must change together.
    // With no button checked, checkedId gives -1 and the default case stops the check.
    ui->fld_option->setId(ui->fld_option_0, 0);
    ui->fld_option->setId(ui->fld_option_1, 1);
    ui->fld_option_1->setChecked(true);
    connect(ui->btnSubmit, &QPushButton::clicked, this, &DlgPreValidate_Info::btnPreValidate);
}

DlgPreValidate_Info::~DlgPreValidate_Info()
{
    delete ui;
}

void DlgPreValidate_Info::btnPreValidate()
{
    qInfo() << "doing validate";
    // Accepted means that the check ran, not that the return passed. Missing credentials return
    // false and keep the dialog open for another try.
    if (startPreValidation())
        accept();
}

void DlgPreValidate_Info::on_btnCancel_clicked()
{
    reject();
}

bool DlgPreValidate_Info::startPreValidation()
{
    const int id = ui->fld_option->checkedId();
    qInfo() << "checked id: " << id;
    QString user;
    QString password;
    switch (id) {
    case 0:
        if (!efilerCredentials(this, user, password))
            return false;
        break;
    case 1:
        // The code travels in user and password stays empty, so the request has the same two
        // variables for either method.
        if (!typedWebAccessCode(this, ui->fld_wac->text(), user))
            return false;
        break;
    default:
        return false;
    }
    preValidate(user, password);
    return true;
}

void DlgPreValidate_Info::preValidate(const CString &user, const CString &password)
{
    std::map<std::string, CString> vars;
    vars["efilerid"] = user;
    vars["password"] = password;
    const TabWndApp *app = GetTabWndApp();
    vars["softwareID"] = app ? app->config.T2SoftwareCode : CString();

    // Without a T2 the request stays empty, and the service's answer tells.
    std::string request;
    if (m_returnValues && m_returnValues(vars) == 0)
        MakePreValidateRequest(request, vars);

    CIFResultStruct result;
    int rc = 0;
    {
        // The inner block ends the wait scope before the result dialog opens.
        WaitCursorScope wait;
        rc = CallCRAPreValidate(request, result);
    }

    DlgFilingResult outcome(QStringLiteral("Corporation Return Pre-Validate Result"), this);
    outcome.setResult(QStringLiteral("Pre-Validate Result"), outcomeText(rc, result), QStringLiteral("Result File"),
                      cifLogFile(true));
    outcome.exec();
}
