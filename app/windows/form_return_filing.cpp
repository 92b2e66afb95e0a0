/*
 * Takes the open return from an eligibility check through validation, a written .cor file and the
 * terms to the filing dialog, then stores the outcome on the document. A step that fails or is
 * cancelled ends the run, so the dialog opens only for a .cor file that was written whole. The
 * .cor writer also feeds the bar-code print, under another purpose. The report poster and the
 * outcome recorder serve the AT1 and T1135 filings too, so a change to either reaches those as
 * well.
 */
#include "windows/form_return.h"

#include "core/dates.h"
#include "document/individualtaxdata.h"
#include "esign/sigvaultclient.h"
#include "filing/cnetfileresultdlg.h"
#include "filing/dlgfilingterm.h"
#include "filing/filingdialoghelpers.h"
#include "filing/filingfile.h"
#include "forms/formids.h"
#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "widgets/msgdialogs.h"
#include "windows/mainwindow.h"

#include <QDir>

namespace {

const unsigned char kPurposeInternetFiling = 1;
// Filing and bar-code return together: a filed return must also print.
const unsigned char kPurposeFilingValidation = 3;

const int kFileStatusFiled = 1;
const int kFileStatusNotFiled = -1;

// The bar-code print shows this number to the user as its error code, so it is more than an
// internal value.
const int kInternetFileNotCreated = 104;

const char kTermsResource[] = ":/net/net/termcif.txt";
const char kCraCifInfoPage[] =
    "https://www.canada.ca/en/revenue-agency/services/e-services/e-services-businesses/corporation-internet-filing.html";

// The T2 items a filing report names.
enum { kItemName = 101, kItemBusinessNumber = 102, kItemPhone = 110, kItemTaxYearEnd = 997 };

CString outputFolder()
{
    const CT2AppConfig *config = GetAppConfig();
    return config ? config->RetPdfPath : CString();
}

// The purpose is not part of the name: folder "D:/out" and base name "Acme" give Acme.cor in that
// folder for a filing and for a bar-code print alike.
QString internetFilePath(const IndividualTaxData &doc)
{
    return outputFolder().m_str + QDir::separator() + IndividualTaxData::GetReturnFileBaseName(doc).m_str
           + QStringLiteral(".cor");
}

} // namespace

// Returns 0 or a failure code and tells the user of a failure itself. The path is filled in even
// when writing fails, so callers must go by the code.
int Form_Return::createInternetFile(unsigned char purpose, CString &path)
{
    IndividualTaxData *document = doc;
    path = CString(document ? internetFilePath(*document) : QString());
    QWidget *parent = mainWindow ? static_cast<QWidget *>(mainWindow) : this;

    // Without an output folder the name alone would land in the root folder.
    const bool placed = document && !outputFolder().m_str.trimmed().isEmpty();
    // A missing document or output folder is treated as a file that could not be opened, so both
    // get the same message and nothing is written.
    const int rc = !placed ? FILING_FILE_NOT_OPENED : writeWholeFilingFile(path, [document, purpose](FILE *file) {
        document->WriteNetfile(file, purpose);
        return checkFilingWrites(file);
    });
    if (rc == FILING_FILE_NOT_OPENED) {
        AppMsgInformation(cannotCreateFilingFileText(filingSupportEmail()).m_str, parent);
        return kInternetFileNotCreated;
    }
    if (rc != FILING_FILE_OK) {
        // A partial file would be filed or printed as if it were the return.
        AppMsgInformation(tr("Quorvin could not write the Internet File (.cor file) %1. Please make sure the folder "
                             "can be written to and the disk is not full, then try again.")
                              .arg(QDir::toNativeSeparators(path.m_str)),
                          parent);
        return FILING_FILE_NOT_WRITTEN;
    }
    return 0;
}

// The returned function reads the taxpayer from the T2 when a report is posted, whichever form was
// filed. It holds this window's pointer, so it must not be called once the window is gone.
FilingReportPoster Form_Return::filingReportPoster()
{
    return [this](int formType, bool success, const QString &confirmation, const QString &message) {
        const SigvaultTaxpayer taxpayer{formItemText(FORM_T2, kItemBusinessNumber), formItemText(FORM_T2, kItemName),
                                        formItemText(FORM_T2, kItemTaxYearEnd), formItemText(FORM_T2, kItemPhone)};
        PostFilingReport(taxpayer, formType, success, confirmation, message);
    };
}

QString Form_Return::notEligibleText(const CString &reason)
{
    return reason.IsEmpty() ? tr("This return file is not ready for Corporate Internet filing.") : reason.m_str;
}

void Form_Return::fileT2Internet()
{
    if (!doc)
        return;
    // The checks and the .cor writer read the document, so typed values must reach it first.
    putdatatodoc();

    CString reason;
    if (doc->IsEligibleForPurpose(kPurposeInternetFiling, &reason) != 0) {
        showMsgBox(QMessageBox::Warning, productTitle(), notEligibleText(reason),
                   QMessageBox::Ok, QMessageBox::NoButton, this);
        return;
    }
    if (validateReturn(kPurposeFilingValidation, false, false) != 0)
        return;
    if (!doc->CheckReadyForCIF(kPurposeInternetFiling))
        return;

    // The file is written before the terms are shown; cancelling from here on leaves it in the
    // output folder.
    CString corPath;
    if (createInternetFile(kPurposeInternetFiling, corPath) != 0)
        return;

    DlgFilingTerm terms(this);
    terms.initTerms(QString(), CString(kCraCifInfoPage), CString("T2 Internet Filing"), kTermsResource);
    if (runMsgDialog(&terms, QMessageBox::NoIcon, terms.windowTitle(), QMessageBox::Ok | QMessageBox::Cancel)
        != QDialog::Accepted)
        return;

    CNetfileResultDlg filing(filingReportPoster(), this);
    filing.setFilingInfo(corPath.m_str, IndividualTaxData::GetRefundOrBalanceText(*doc).m_str, QString(),
                         QString::fromLatin1(kCraCifInfoPage), QString::fromLatin1(kMakerWacPage));
    // Accepted does not mean filed: the dialog's filed flag decides which status is recorded.
    if (runMsgDialog(&filing, QMessageBox::NoIcon, filing.windowTitle(), QMessageBox::Close) != QDialog::Accepted)
        return;
    recordFilingOutcome(FORM_T2, filing.filed, filing.resultText);
}

// Needs a document, which the callers have checked. A failed filing only sets the status in
// memory; a successful one is also shown on the pages and saved at once.
void Form_Return::recordFilingOutcome(int formType, bool filed, const CString &resultText)
{
    CString time;
    GetCurTime(time);
    if (!filed) {
        doc->setFileStatus(ENUMTYPE_FORM(formType), kFileStatusNotFiled, time, resultText);
        return;
    }
    doc->setFileStatus(ENUMTYPE_FORM(formType), kFileStatusFiled, time, resultText);
    getDataFromDocForAllPages();
    // An untitled return is named first, so the record of the filing lands
    // in a file.
    CString savedPath;
    // A failed save does not undo the filing, so the message gives the confirmation number and
    // asks for another save.
    if (!saveReturnFile(savedPath))
        AppMsgInformation(tr("The return was filed with the confirmation number %1, but its filing status could not "
                             "be saved to the return file. Please save the return now, so that the record of this "
                             "filing is kept.")
                              .arg(resultText.m_str),
                          this);
}
