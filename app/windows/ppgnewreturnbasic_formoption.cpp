/*
 * Ties six schedule check boxes to the flags of the wizard's data object. The binding does the
 * storing, so validatePage() has nothing left to collect.
 */
#include "windows/ppgnewreturnbasic_formoption.h"

#include "ui_ppgnewreturnbasic_formoption.h"

#include "windows/ppgdatanewreturnbasic.h"

PpgNewReturnBasic_FormOption::PpgNewReturnBasic_FormOption(CWSBaseData *data, QWidget *parent)
    : PpgWizardPage(data, nullptr, parent)
    , ui(new Ui::PpgNewReturnBasic_FormOption)
{
    ui->setupUi(this);
}

PpgNewReturnBasic_FormOption::~PpgNewReturnBasic_FormOption()
{
    delete ui;
}

void PpgNewReturnBasic_FormOption::AssociateFormData()
{
    // The page holds its data as the base class; an object of another type leaves the boxes
    // unbound.
    auto *d = dynamic_cast<PpgDataNewReturnBasic *>(m_pData);
    if (!d)
        return;
    const struct {
        StyledCheckBox *box;
        CBoolField *field;
    } boxes[] = {
        {ui->fld_bSch3, &d->fld_bSch3}, {ui->fld_bSch4, &d->fld_bSch4}, {ui->fld_bSch6, &d->fld_bSch6},
        {ui->fld_bSch7, &d->fld_bSch7}, {ui->fld_bSch8, &d->fld_bSch8}, {ui->fld_bSch50, &d->fld_bSch50},
    };
    for (const auto &b : boxes) {
        // Lets the boxes take focus by Tab as well as by click.
        b.box->setFocusPolicy(Qt::StrongFocus);
        bindCheckBox(b.box, b.field);
    }
}

bool PpgNewReturnBasic_FormOption::validatePage()
{
    return true;
}
