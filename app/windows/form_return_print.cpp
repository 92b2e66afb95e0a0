// The printing road of the return window: engine check, print options,
// validation of a bar-code return, the engine's job and the after-print offer.

#include "windows/form_return.h"

#include "document/individualtaxdata.h"
#include "esign/dlgsigvaultafterprint.h"
#include "esign/sigvaultclient.h"
#include "forms/formids.h"
#include "print/printenginebridge.h"
#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "shell/waitcursor.h"
#include "widgets/msgdialogs.h"
#include "windows/dlgprintoption_info.h"

#include <QDebug>
#include <QFileInfo>
#include <QUrl>

namespace {

// These values also serve as purposes: printReturn passes the kind to the eligibility check, and 8
// goes to createAT1Netfile as well. Renumbering them would change what is checked and written.
enum PrintKind { KIND_RETURN = 3, KIND_AT1_RSI = 8 };

// Purpose 2 selects the .cor contents and the warning for a bar-code print; 3 is the purpose the
// return is validated for.
const unsigned char kPurposeBarcode = 2;
const unsigned char kPurposeReturnPrint = 3;

// The print-option choices and the engine flag each one sets; no other bit
// is ever passed.
struct FlagChoice
{
    // Each choice has a bit of its own, so the choices combine without affecting one another.
    int bit;
    bool (*ticked)();
};

const FlagChoice kFlagChoices[] = {
    {2, [] { return DlgPrintOption_Info::s_bOldGIFI; }},
    {4, [] { return DlgPrintOption_Info::s_nClientLetter > 0; }},
    {8, [] { return DlgPrintOption_Info::s_bInvoice; }},
    {64, [] { return DlgPrintOption_Info::s_bExcludeLastYearCompare; }},
    {128, [] { return DlgPrintOption_Info::s_bExcludeNote; }},
};

// With the old GIFI and the invoice ticked the result is 2 | 8 = 10; with nothing ticked it is 0.
// The options are static members, so they can be read here without the dialog object.
int chosenPrintFlags()
{
    int flags = 0;
    for (const FlagChoice &choice : kFlagChoices)
        if (choice.ticked())
            flags |= choice.bit;
    return flags;
}

// Messages of a failed job, by the engine's code.
struct JobFailure
{
    int code;
    const char *text;
};

// The macro only marks the texts for translation; jobFailureText translates them when they are
// shown. Its context must stay "Form_Return" for that lookup to find them.
const JobFailure kJobFailures[] = {
    {PrintEngineBridge::ERR_NOT_READ,
     QT_TRANSLATE_NOOP("Form_Return", "Quorvin cannot generate .pdf file because some supporting files are corrupted.")},
    {PrintEngineBridge::ERR_NOT_WRITTEN,
     QT_TRANSLATE_NOOP("Form_Return", "The output PDF file has a size of zero OR is now opened by another application, "
                                      "e.g. Acrobat Reader. Please close the PDF file and try generate PDF file again.")},
};

QString jobFailureText(int code)
{
    for (const JobFailure &failure : kJobFailures)
        if (failure.code == code)
            return Form_Return::tr(failure.text);
    return Form_Return::tr("Print error occurred, error code = %1!").arg(code);
}

bool testMode()
{
    const CT2AppConfig *c = GetAppConfig();
    return c && c->MODEDEBUG;
}

QString printFolderSetting()
{
    const CT2AppConfig *c = GetAppConfig();
    return c ? c->RetPdfPath.m_str : QString();
}

QString applicationDataFolder()
{
    const TabWndApp *app = GetTabWndApp();
    return app ? app->appDataFolder.m_str : QString();
}

// What the engine is given besides the return file.
struct PrintJob
{
    // Only the client copy fills in the form, entry and flags. The bar-code and AT1 prints leave
    // them at 0 and name their extra file instead.
    QString returnFile;
    int formType = 0;
    int entryId = 0;
    int flags = 0;
    QByteArray corFile; // UTF-8 path, empty for none
    QByteArray at1File;
};

// Runs the job in folder; a failed job is run once more in the application
// data folder, whose code then counts. folder becomes the one of the last job.
int runJobWithRetry(const PrintJob &job, QString &folder, CString &outputName)
{
    WaitCursorScope wait;
    PrintEngineBridge *bridge = GetPrintEngineBridge();
    // These pointers lead into the job's own byte arrays, so the job must stay alive and unchanged
    // while the engine runs. Null, not an empty string, stands for no file.
    const char *cor = job.corFile.isEmpty() ? nullptr : job.corFile.constData();
    const char *at1 = job.at1File.isEmpty() ? nullptr : job.at1File.constData();
    int result = 0;
    // The list copies both folders before the loop starts, so assigning to folder inside it does
    // not disturb the second candidate. If the first run gives 5 and the second 0, the result is 0
    // and folder is the application data folder.
    for (QString candidate : {folder, applicationDataFolder()}) {
        result = bridge->runPrintJob(job.returnFile, job.formType, job.entryId, job.flags, cor, at1, candidate,
                                     outputName);
        folder = candidate;
        if (result == 0)
            break;
    }
    return result;
}

} // namespace

// Callers get 0 or 99; the engine's own code appears only in the message, with its error text
// added in debug mode.
int Form_Return::checkPrintEngine()
{
    CString error;
    const int result = GetPrintEngineBridge()->init(error);
    if (result == 0)
        return 0;
    const QString text = testMode() ? tr("Print function failed, code=%1, msg=%2").arg(result).arg(error.m_str)
                                    : tr("Print function failed, code=%1").arg(result);
    AppMsgInformation(text, this);
    return 99;
}

int Form_Return::printPdfFiles()
{
    return printReturn(KIND_RETURN);
}

int Form_Return::printAT1RSI()
{
    return printReturn(KIND_AT1_RSI);
}

// A nonzero result means the engine was not ready. A refusal, a cancelled dialog or a failed print
// job still returns 0, so 0 does not prove that a PDF exists.
int Form_Return::printReturn(int kind)
{
    if (const int engine = checkPrintEngine())
        return engine;
    if (!doc)
        return 0;
    CString refusal;
    if (doc->IsEligibleForPurpose(static_cast<unsigned char>(kind), &refusal) != 0) {
        AppMsgInformation(notEligibleText(refusal), this);
        return 0;
    }

    int formType = 0;
    int entryId = 0;
    int flags = 0;
    bool clientCopy = true;
    if (kind == KIND_RETURN) {
        DlgPrintOption_Info options(nullptr);
        if (runMsgDialog(&options, QMessageBox::NoIcon, options.windowTitle(), QMessageBox::Ok | QMessageBox::Cancel)
            != QDialog::Accepted)
            return 0;
        const bool barcode = DlgPrintOption_Info::s_bBarcodePrint;
        // A bar-code print ignores the current-form choice and the flags, so it goes on with form
        // 0, entry 0 and flags 0.
        if (!barcode) {
            if (DlgPrintOption_Info::s_bCurrentFormOnly) {
                int category = -1;
                getSelectedFormItem(&category, &formType, &entryId);
            }
            flags = chosenPrintFlags();
        }
        // Validation runs for both kinds of print, but errors stop only the bar-code one; a client
        // copy can be printed with errors.
        const int validation = validateReturn(kPurposeReturnPrint, false, true);
        if (validation != 0 && barcode) {
            AppMsgInformation(tr("T2 barcode print for CRA filing can NOT be generated until the return passes "
                                 "validation.\n\nPlease correct the validation errors first."),
                              this);
            return 0;
        }
        // The order of the tests matters: the bar-code warning is raised only for a return that
        // has passed validation.
        if (validation == 0 && barcode && !doc->WarnBeforeBarcodeReturn(kPurposeBarcode))
            return 0;
        clientCopy = !barcode;
    }

    QString path;
    // The engine is given the return file, not the document in memory, so unsaved edits would be
    // left out of the print.
    if (!saveBeforeOutput(path, true))
        return 0;
    generatePrintFile(kind, clientCopy, formType, entryId, flags);
    return 0;
}

// The T183 e-signature request calls this directly, without printReturn, so the engine is checked
// again here and the return must already have been saved.
void Form_Return::generatePrintFile(int kind, bool clientCopy, int formType, int entryId, int flags)
{
    if (checkPrintEngine() != 0)
        return;
    PrintJob job;
    getReturnFilePath(job.returnFile);
    QString folder = printFolderSetting();
    CString outputName;
    bool signing = false;
    int result = 0;

    if (kind == KIND_RETURN && clientCopy) {
        // Printing the T183 alone through the current-form option also sets this, so that print is
        // offered for signature and not for delivery.
        signing = formType == FORM_T183CORP && entryId >= 0;
        job.formType = formType;
        job.entryId = entryId;
        job.flags = flags;
        result = runJobWithRetry(job, folder, outputName);
    } else if (kind == KIND_RETURN) {
        CString corPath;
        // The bar-code data comes from a .cor file written afresh for this job. createInternetFile
        // has already explained a failure; this message adds the code.
        if (const int written = createInternetFile(kPurposeBarcode, corPath)) {
            AppMsgInformation(tr("Barcode Print functions failed, error code = %1.").arg(written), this);
            return;
        }
        job.corFile = corPath.m_str.toUtf8();
        result = runJobWithRetry(job, folder, outputName);
    } else if (kind == KIND_AT1_RSI) {
        CString xmlPath;
        if (createAT1Netfile(KIND_AT1_RSI, xmlPath) != 0)
            return;
        job.at1File = xmlPath.m_str.toUtf8();
        result = runJobWithRetry(job, folder, outputName);
    } else {
        return;
    }

    if (result != 0) {
        AppMsgInformation(jobFailureText(result), this);
        return;
    }

    // After a retry, folder names the place of the last run. If "D:/out" failed and "C:/data"
    // worked, an output named r.pdf is looked for as C:/data/r.pdf.
    const QString pdfPath = QStringLiteral("%1/%2").arg(folder, outputName.m_str);
    // A link the browser and the platform both read: "file:///" and the path
    // written with forward slashes, on every platform.
    const QString link = QUrl::fromLocalFile(QFileInfo(pdfPath).absoluteFilePath()).toString();
    const QString businessNumber = formItemText(FORM_T2, 102);
    const QString corporation = formItemText(FORM_T2, 101);
    const QString taxYearEnd = formItemText(FORM_T2, 997);
    qInfo().noquote() << "output pdf file:" << pdfPath;

    // A zero code from the engine is not enough: the file must exist and hold data before it is
    // offered for sending.
    const QFileInfo output(pdfPath);
    if (!output.isFile() || output.size() <= 0) {
        AppMsgInformation(tr("Printable file is created, but it cannot be accessed somehow!"), this);
        return;
    }

    DlgSigvaultAfterPrint offer(!signing, link, QString(), this);
    offer.setWindowTitle(tr("Generate Printable Return File"));
    // Cancelling the offer sends nothing and leaves the PDF where it was written.
    if (runMsgDialog(&offer, QMessageBox::NoIcon, link, QMessageBox::Ok | QMessageBox::Cancel) != QDialog::Accepted)
        return;
    if (!signing) {
        SendForEDelivery(this, formType, offer.email(), businessNumber, corporation, taxYearEnd, pdfPath);
        return;
    }
    QString requestId;
    SendForESignature(this, formType, true, offer.email(), businessNumber, corporation, taxYearEnd, pdfPath,
                      &requestId);
    // The id stays empty unless the request fills it in, and an empty one must not replace an id
    // stored earlier.
    if (!requestId.isEmpty() && doc) {
        // The id is what a later status query asks about; it is saved with
        // the return's next save.
        doc->setFormDataByFieldNum(FORM_T183CORP, 10002, requestId);
        getDataFromDocForAllPages();
    }
}
