/*
 * Shows the Alberta terms as a wizard page and holds the user there until they are accepted. The
 * widgets are bound to fields of the shared PpgDataAT1Filing, so validatePage reads the answer
 * from the data and not from the check box.
 */
#include "filing/ppgat1filing_term.h"

#include "ui_ppgat1filing_term.h"

#include "filing/ppgdataat1filing.h"
#include "shell/msgboxes.h"

#include <QScrollBar>

namespace {
PpgDataAT1Filing *filingData(CWSBaseData *data)
{
    // Unchecked cast: the page must be built with a PpgDataAT1Filing.
    return static_cast<PpgDataAT1Filing *>(data);
}
} // namespace

PpgAT1Filing_Term::PpgAT1Filing_Term(CWSBaseData *data, QWidget *parent)
    : PpgWizardPage(data, nullptr, parent), ui(new Ui::PpgAT1Filing_Term)
{
    ui->setupUi(this);
}

PpgAT1Filing_Term::~PpgAT1Filing_Term()
{
    delete ui;
}

void PpgAT1Filing_Term::AssociateFormData()
{
    PpgDataAT1Filing *d = filingData(m_pData);
    bindMultiLineText(ui->fld_term, &d->fld_term);
    bindCheckBox(ui->fld_bAgree, &d->fld_bAgree);
}

void PpgAT1Filing_Term::GetDataFromDoc()
{
    // Refilled after every tick of the box: the reader keeps the place.
    const int scrolled = ui->fld_term->verticalScrollBar()->value();
    PpgWizardPage::GetDataFromDoc();
    m_bUpdating = true;
    ui->fld_term->appendHtml(filingData(m_pData)->m_strTerms.m_str);
    m_bUpdating = false;
    ui->fld_term->verticalScrollBar()->setValue(scrolled);
}

bool PpgAT1Filing_Term::validatePage()
{
    if (filingData(m_pData)->fld_bAgree.m_value)
        return true;
    AppMsgInformation(QStringLiteral("You need to agree with AT1 NetFile term and conditions to proceed."), this);
    return false;
}
