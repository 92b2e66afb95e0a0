/*
 * Files the Alberta AT1 and the T1135 through the same wizard class. Both routes move typed values
 * into the document, check it, write a filing file and hand its path to the wizard, along with a
 * data object that the pages share by pointer. That object is a local declared before the wizard,
 * so it is still there when the wizard is destroyed. An accepted wizard passes its success flag
 * and confirmation to recordFilingOutcome; a cancelled one leaves the stored status alone.
 */
#include "windows/form_return.h"

#include "core/dates.h"
#include "document/individualtaxdata.h"
#include "filing/at1xmlwriter.h"
#include "filing/filingfile.h"
#include "filing/ppgat1filing_online.h"
#include "filing/ppgat1filing_term.h"
#include "filing/ppgdataat1filing.h"
#include "filing/ppgfilingoption.h"
#include "filing/t1135filingvalues.h"
#include "filing/t1135xml.h"
#include "filing/wzdat1filing.h"
#include "forms/formids.h"
#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "util/filehelpers.h"
#include "widgets/msgdialogs.h"
#include "windows/mainwindow.h"

namespace {

const unsigned char kPurposeInternetFiling = 1;
const unsigned char kPurposeAT1NetFile = AT1_PURPOSE_NETFILE;

// Results of fileT1135Online.
enum {
    // The negative codes are returned before the wizard opens, so with them nothing has been
    // offered for filing; 111 means the user left the wizard.
    kT1135Submitted = 0,
    kT1135Cancelled = 111,
    kT1135Missing = -20,
    kT1135NotValid = -24,
    kT1135NoRunFolder = -30,
    kT1135FileNotCreated = -60,
    kT1135FileNotWritten = -70
};

// Items of the T2, the AT1 and the T1135 the filings show or send.
enum {
    // An item number counts only together with its form: the name, 101, is read from the T2 for
    // both filings.
    kItemName = 101,
    kItemAT1Account = 34,
    kItemAT1BalanceText = 9000,
    kItemT1135TaxYear = 995,
    kItemT1135FilingNumber = 999
};

const int kWizardWidth = 770;
const int kWizardHeight = 640;

const char kAT1TermsResource[] = ":/net/net/termat1net.txt";

// Runs the wizard through the message sink; true when it was accepted.
bool runFilingWizard(WzdAT1Filing &wizard)
{
    // The pages must have been added by now, because the wizard is set up and run in one go.
    wizard.initUI(kWizardWidth, kWizardHeight);
    return runMsgDialog(&wizard, QMessageBox::NoIcon, wizard.windowTitle(), QMessageBox::Ok | QMessageBox::Cancel)
           == QDialog::Accepted;
}

} // namespace

void Form_Return::fileAT1NetFile()
{
    if (!doc)
        return;
    // The eligibility check reads what is being typed on the AT1 too.
    putdatatodoc();
    CString reason;
    if (doc->IsEligibleForPurpose(kPurposeAT1NetFile, &reason) != 0) {
        // The window's own reason is shown over it, the general one over
        // the main window.
        AppMsgInformation(notEligibleText(reason), reason.IsEmpty() ? static_cast<QWidget *>(mainWindow) : this);
        return;
    }

    CString path;
    const int created = createAT1Netfile(kPurposeAT1NetFile, path);
    // An AT1 that is not valid ends here without a further message; other failures are shown with
    // their code.
    if (created == AT1XML_NOT_VALID)
        return;
    if (created != AT1XML_OK) {
        AppMsgInformation(tr("AT1 NetFile creation failed, error code = %1").arg(created), this);
        return;
    }

    // The data object is given the map's address, so the map is declared first and outlives it.
    std::map<std::string, CString> noValues;
    PpgDataAT1Filing data(PpgDataAT1Filing::FORM_AT1, &noValues);
    QString terms;
    loadFileToQString(kAT1TermsResource, terms);
    data.m_strTerms = CString(terms);
    data.fld_at1_name.m_value = CString(formItemText(FORM_T2, kItemName));
    data.fld_at1_can.m_value = CString(formItemText(FORM_AT1, kItemAT1Account));
    data.fld_info.m_value = CString(formItemText(FORM_AT1, kItemAT1BalanceText));

    WzdAT1Filing wizard(PpgDataAT1Filing::FORM_AT1, &data, this, tr("Alberta AT1 NetFile"), path, filingReportPoster());
    wizard.addPage(new PpgAT1Filing_Term(&data, &wizard));
    wizard.addPage(new PpgAT1Filing_Online(&data, &wizard));
    if (runFilingWizard(wizard))
        recordFilingOutcome(PpgDataAT1Filing::FORM_AT1, wizard.success, CString(wizard.confirmation));
}

// Returns 0 once the wizard is accepted, even if the filing was refused; whether it succeeded is
// kept in the recorded status.
int Form_Return::fileT1135Online(int formType)
{
    if (!doc || !doc->hasForm(ENUMTYPE_FORM(formType)))
        return kT1135Missing;
    // What is being typed on the form is part of what is filed.
    putdatatodoc();
    // Only a positive result stops the filing.
    if (validateOneForm(kPurposeInternetFiling, formType) > 0)
        return kT1135NotValid;

    const TabWndApp *app = GetTabWndApp();
    const CString runFolder = app ? app->runFolder : CString();
    // The empty test comes first, so no folder is created from an empty path. Without an
    // application object the folder is empty and the filing stops here too.
    if (runFolder.IsEmpty() || !makeFolderExists(runFolder)) {
        gMsgInformation(cannotWriteWorkingFolderText(runFolder.m_str), nullptr);
        return kT1135NoRunFolder;
    }

    const QString filingNumber = formItemText(formType, kItemT1135FilingNumber);
    CString typeName;
    GetFilingTypeName(formType, typeName);
    const CString path(runFolder.m_str + QLatin1Char('/')
                       + T1135XmlFileName(IndividualTaxData::GetReturnFileBaseName(*doc), typeName).m_str);
    IndividualTaxData *document = doc;
    // The writer's own result comes back through the helper, so this value may be a code of either
    // one. The unopened file is picked out first, and whatever else differs from T1135XML_OK
    // counts as a failed write.
    const int written = writeWholeFilingFile(
        path, [document, formType](FILE *file) { return document->WriteT1135Xml(file, formType); }, "w");
    if (written == FILING_FILE_NOT_OPENED) {
        gMsgInformation(cannotCreateFilingFileText(filingSupportEmail()).m_str, nullptr);
        return kT1135FileNotCreated;
    }
    if (written != T1135XML_OK) {
        gMsgInformation(tr("Filing message creation failed, error code = [%1].").arg(written), nullptr);
        return kT1135FileNotWritten;
    }

    const QString taxYear = formItemText(formType, kItemT1135TaxYear);
    std::map<std::string, CString> vars =
        app ? T1135FilingValues(filingNumber, taxYear, app->config) : std::map<std::string, CString>();
    PpgDataAT1Filing data(formType, &vars);
    data.fld_at1_name.m_value = CString(formItemText(FORM_T2, kItemName));
    // The AT1 fields are reused here: the account field carries the T1135 filing number, and the
    // info field a text such as "Tax year 2023" in place of the balance.
    data.fld_at1_can.m_value = CString(filingNumber);
    data.fld_info.m_value = CString(tr("Tax year %1").arg(taxYear));

    WzdAT1Filing wizard(formType, &data, this, tr("Filing T1135 Online"), path, filingReportPoster());
    wizard.addPage(new PpgFilingOption(&data, &wizard));
    wizard.addPage(new PpgAT1Filing_Online(&data, &wizard));
    if (!runFilingWizard(wizard))
        return kT1135Cancelled;
    recordFilingOutcome(formType, wizard.success, CString(wizard.confirmation));
    return kT1135Submitted;
}
