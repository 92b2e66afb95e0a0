/*
 * Shows the import options held in the caller's struct and writes them back only on Import, so
 * Cancel leaves the struct unchanged. The struct is not owned and must outlive the dialog; with a
 * null pointer the dialog still works but stores nothing.
 */
#include "windows/dlgimportoption_info.h"

#include "ui_dlgimportoption_info.h"

#include "forms/taxdataform.h"

DlgImportOption_Info::DlgImportOption_Info(STRUCT_IMPORT_LASTYEAR_PARAM *options, QWidget *parent)
    : QDialog(parent)
    , m_pOptions(options)
    , ui(new Ui::DlgImportOption_Info)
{
    ui->setupUi(this);
    if (m_pOptions) {
        ui->fld_KeepForms->setChecked(m_pOptions->bKeepForms);
        ui->fld_KeepNotes->setChecked(m_pOptions->bKeepNotes);
        ui->fld_NotChangeTYE->setChecked(m_pOptions->bNotChangeTYE);
    }
}

DlgImportOption_Info::~DlgImportOption_Info()
{
    delete ui;
}

void DlgImportOption_Info::on_btnImport_clicked()
{
    if (m_pOptions) {
        m_pOptions->bKeepForms = ui->fld_KeepForms->isChecked();
        m_pOptions->bKeepNotes = ui->fld_KeepNotes->isChecked();
        m_pOptions->bNotChangeTYE = ui->fld_NotChangeTYE->isChecked();
        // The constructor does not load this one, so it starts as the form file sets it, whatever
        // the struct held.
        m_pOptions->keepCurrentValues = ui->fld_iCopyData_1->isChecked();
    }
    accept();
}

void DlgImportOption_Info::on_btnCancel_clicked()
{
    reject();
}
