/*
 * A wizard page that shows the filer's name, number and an information text from the shared wizard
 * data. The constructor picks the labels by form type, and AssociateFormData later fills in the
 * values.
 */
#include "filing/ppgat1filing_online.h"

#include "ui_ppgat1filing_online.h"

#include "filing/ppgdataat1filing.h"

PpgAT1Filing_Online::PpgAT1Filing_Online(CWSBaseData *data, QWidget *parent)
    : PpgWizardPage(data, nullptr, parent), ui(new Ui::PpgAT1Filing_Online)
{
    ui->setupUi(this);
    ui->lblresult->setTextFormat(Qt::PlainText);
    const auto *d = static_cast<PpgDataAT1Filing *>(data);
    // Null data or the AT1 form keeps the labels set by the form layout.
    if (d && d->m_nFormType != PpgDataAT1Filing::FORM_AT1) {
        ui->lblTitle->setText(tr("Filing T1135"));
        ui->lblName->setText(tr("Company/Trust Name:"));
        ui->lblID->setText(tr("BN or TN :"));
    }
}

PpgAT1Filing_Online::~PpgAT1Filing_Online()
{
    delete ui;
}

void PpgAT1Filing_Online::AssociateFormData()
{
    // The data pointer is used unchecked here, so it must be set before this call.
    auto *d = static_cast<PpgDataAT1Filing *>(m_pData);
    bindCalcText(ui->fld_at1_name, &d->fld_at1_name);
    bindCalcText(ui->fld_at1_can, &d->fld_at1_can);
    ui->lblresult->setText(d->fld_info.m_value.m_str);
}

bool PpgAT1Filing_Online::validatePage()
{
    return true;
}
