/*
 * Validates the window's return, whole or form by form, and prepares its Alberta AT1 net file. A
 * whole validation first offers the provincial forms that are needed, then lets the document fill
 * one list of GIFI message groups and one of form message groups, which a dialog shows; a tax year
 * date check can follow. The net file command passes its work to a free function as callbacks, one
 * of which is the same whole validation.
 */
#include "windows/form_return.h"
#include "ui_form_return.h"

#include "document/individualtaxdata.h"
#include "filing/at1xmlwriter.h"
#include "filing/dlgprevalidate_info.h"
#include "forms/formids.h"
#include "forms/formregistry.h"
#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "t2/taxdata_t2new.h"
#include "widgets/msgdialogs.h"
#include "windows/dlgvalidationmsgs.h"

#include <QDir>

namespace {

// Entries of a required-forms list that name a provincial form.
const int kNeededProvincialForm = 1000;

// The T2's tax-year-date check flag reads as 100 when set.
const double kTaxYearDatesChecked = 1;

const char kViewErrorsQuestion[] = "This return contains validation errors. Do you want to view the validation errors?";

// Counts messages, not groups: groups holding 3, 0 and 2 messages give 5.
int messageCount(const ValidationGroups &groups)
{
    int count = 0;
    for (const ValidationGroup &group : groups)
        count += int(group.messages.size());
    return count;
}

} // namespace

int Form_Return::showValidationMessages(const ValidationGroups &gifiGroups, const ValidationGroups &formGroups)
{
    DlgValidationMsgs dialog;
    dialog.setMessages(gifiGroups, formGroups);
    connect(&dialog, &DlgValidationMsgs::navigateToForm, this, &Form_Return::onNavigateToForm);
    const int count = messageCount(gifiGroups) + messageCount(formGroups);
    return runMsgDialog(&dialog, QMessageBox::Warning, tr("%n validation message(s)", nullptr, count),
                        QMessageBox::Close);
}

// Returns 0 once the user has answered for each needed form, and -120 on Cancel, which
// validateReturn passes on. No moves on to the next entry. Cancel undoes nothing: forms accepted
// before it are not taken back here.
int Form_Return::addNeededProvincialForms(unsigned char purpose)
{
    ProvNeededFormList needed;
    doc->CheckRequiredProvincialForms(purpose, needed);
    for (const auto &entry : needed) {
        if (entry.first != kNeededProvincialForm)
            continue;
        const ENUMTYPE_FORM formType = ENUMTYPE_FORM(entry.second);
        const QString question =
            QStringLiteral("Tax form [%1] is needed %2").arg(QString::fromLatin1(getFormInfo(formType).title), QString());
        const int answer = AppQuestionBox(question, this, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return -120;
        if (answer == QMessageBox::Yes) {
            doc->getFormData(formType, true);
            ui->treeFolderView->refreshTaxForms();
        }
    }
    return 0;
}

// Gives 0 without a document, -120 when the user cancels, and otherwise the document's own count,
// so a caller must not read a negative result as a number of errors. If the user is asked and
// declines to view the errors, the count is returned at once, without the date check.
int Form_Return::validateReturn(unsigned char purpose, bool showPassPrompt, bool askBeforeShowingErrors)
{
    if (!doc)
        return 0;
    if (addNeededProvincialForms(purpose) != 0)
        return -120;

    ValidationGroups gifiGroups, formGroups;
    const int count = doc->ValidateReturn(purpose, gifiGroups, formGroups);
    if (count >= 1) {
        if (askBeforeShowingErrors && !AppMsgQuestion(tr(kViewErrorsQuestion), this))
            return count;
        showValidationMessages(gifiGroups, formGroups);
        if (count > 2)
            return count;
    } else if (showPassPrompt) {
        if (AppMsgQuestion(tr("This tax return passes validation check, there are no errors found.\n\n"
                              "Do you want to view the warning message?"),
                           this))
            doc->CheckReadyForCIF(1);
    }
    preValidateTaxYearDates();
    return count;
}

// Narrower than validateReturn: it offers no provincial forms and makes no date check. A count
// below 1 from the document comes back as 0.
int Form_Return::validateOneForm(unsigned char purpose, int formType, bool showPassMessage,
                                 bool askBeforeShowingErrors)
{
    if (!doc)
        return 0;
    ValidationGroups formGroups;
    const int count = doc->ValidateOneForm(purpose, formType, formGroups);
    if (count < 1) {
        if (showPassMessage)
            AppMsgInformation(tr("This tax return passes validation check, there are no errors found."), this);
        return 0;
    }
    if (askBeforeShowingErrors && !AppMsgQuestion(tr(kViewErrorsQuestion), this))
        return count;
    // Only form messages are collected here, so the GIFI list goes in empty and adds nothing to
    // the dialog's count.
    showValidationMessages(ValidationGroups(), formGroups);
    return count;
}

void Form_Return::preValidateTaxYearDates()
{
    if (!doc)
        return;
    CString text;
    double flag = 0;
    doc->GetFormDataByFieldNum(FORM_T2, 103, text, &flag);
    if (flag > kTaxYearDatesChecked)
        return;
    IndividualTaxData *document = doc;
    DlgPreValidate_Info dialog(
        [document](std::map<std::string, CString> &vars) {
            auto *t2 = document->form<TaxData_T2New>(FORM_T2);
            // The callback reports 1 when the return has no T2 form, and 0 once the variables have
            // been filled from it.
            if (!t2)
                return 1;
            t2->getXMTAttrs(vars);
            return 0;
        },
        this);
    dialog.setWindowTitle(tr("Pre-Validate tax return's tax year start/end date"));
    runMsgDialog(&dialog, QMessageBox::NoIcon, dialog.windowTitle(), QMessageBox::Close);
}

int Form_Return::createAT1Netfile(unsigned char purpose, CString &path)
{
    if (!doc)
        return AT1XML_NO_FILE;
    const CT2AppConfig *config = GetAppConfig();
    IndividualTaxData *document = doc;
    AT1NetfileSteps steps;
    steps.putDataToDoc = [this] { putdatatodoc(); };
    // Both flags are false, so a return without errors passes silently and errors are shown
    // without asking first.
    steps.validateReturn = [this](unsigned char p) { return validateReturn(p, false, false); };
    steps.checkReadyForCIF = [document](unsigned char p) { return document->CheckReadyForCIF(p); };
    steps.writeAT1Netfile = [document](FILE *file, unsigned char p) { return document->WriteAT1Netfile(file, p); };
    steps.tell = [this](const CString &text) { AppMsgInformation(text.m_str, this); };
    steps.baseName = IndividualTaxData::GetReturnFileBaseName(*doc);
    // Without a configuration, the folder and the test flag keep whatever AT1NetfileSteps starts
    // with.
    if (config) {
        steps.folder = config->RetPdfPath;
        steps.certificationTest = config->MODEDEBUG;
    }
    // The leading :: is needed because this member's name hides the free function of the same
    // name.
    return ::createAT1Netfile(steps, purpose, path);
}
