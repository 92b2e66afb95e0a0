/*
 * Lets the user choose between EFILE credentials and a web access code, and records the choice in
 * the request variables that the wizard later submits. The choice is carried by the presence of
 * the WAC entry, which submitFormOnline tests, so validatePage sets or erases WAC and AgrmtInd
 * together.
 */
#include "filing/ppgfilingoption.h"

#include "ui_ppgfilingoption.h"

#include "filing/filingdialoghelpers.h"
#include "filing/ppgdataat1filing.h"

#include "widgets/msgdialogs.h"

#include <QtDebug>

PpgFilingOption::PpgFilingOption(CWSBaseData *data, QWidget *parent)
    : PpgWizardPage(data, nullptr, parent), ui(new Ui::PpgFilingOption)
{
    ui->setupUi(this);
    setLinkLabel(ui->labelLinkWAC, QString::fromLatin1(kMakerWacPage), QString::fromLatin1(kMakerWacPage));
}

PpgFilingOption::~PpgFilingOption()
{
    delete ui;
}

bool PpgFilingOption::validatePage()
{
    std::map<std::string, CString> &vars = *static_cast<PpgDataAT1Filing *>(m_pData)->m_pVars;
    if (ui->radioButtonByWAC->isChecked()) {
        const QString code = ui->lineEditWAC->text();
        // A code of blanks alone counts as missing; the page stays open and the variables are
        // untouched.
        if (code.trimmed().isEmpty()) {
            gMsgInformation(tr("Please enter web access code, it is 7-10 digits code."), this);
            return false;
        }
        vars["WAC"] = code;
        vars["AgrmtInd"] = "1";
        qInfo() << "the form is filed with a web access code";
        return true;
    }
    if (ui->radioButtonByEFile->isChecked()) {
        // A code typed before the user turned back to this option is not sent.
        vars.erase("WAC");
        vars.erase("AgrmtInd");
        return true;
    }
    // Reached when neither button is checked.
    gMsgInformation(tr("Please choose option of using EFile or WAC."), this);
    return false;
}
