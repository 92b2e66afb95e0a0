/*
 * Backs the print options dialog with static fields that outlast each dialog object. The
 * constructor fills the check boxes from them, the print button copies the boxes back and accepts,
 * and cancel rejects without storing, so a cancelled dialog leaves the earlier choices alone.
 */
#include "windows/dlgprintoption_info.h"

#include "ui_dlgprintoption_info.h"

namespace {

// The program keeps no setting for the client letter: none until asked for.
const int kClientLetterDefault = 0;

} // namespace

bool DlgPrintOption_Info::s_bCurrentFormOnly = false;
int DlgPrintOption_Info::s_nClientLetter = -1;
bool DlgPrintOption_Info::s_bInvoice = false;
bool DlgPrintOption_Info::s_bExcludeNote = false;
bool DlgPrintOption_Info::s_bOldGIFI = false;
bool DlgPrintOption_Info::s_bBarcodePrint = false;
bool DlgPrintOption_Info::s_bExcludeLastYearCompare = false;

DlgPrintOption_Info::DlgPrintOption_Info(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DlgPrintOption_Info)
{
    ui->setupUi(this);
    // Option 0 is preselected at every opening, whatever s_bBarcodePrint held.
    ui->fld_PrintOption_0->setChecked(true);
    // Replaces the header's -1 mark once; a stored 0 or 1 is not negative, so later openings keep
    // the user's choice.
    if (s_nClientLetter < 0)
        s_nClientLetter = kClientLetterDefault;
    ui->fld_CurFormOnly->setChecked(s_bCurrentFormOnly);
    ui->fld_ClientLetter->setChecked(s_nClientLetter != 0);
    ui->fld_ExcludeNote->setChecked(s_bExcludeNote);
    ui->fld_ExcludeLastYCompare->setChecked(s_bExcludeLastYearCompare);
    // Invoice, old GIFI format and barcode print are chosen anew each time.
    ui->fld_Invoice->setChecked(false);
    ui->fld_OldGIFI->setChecked(false);
}

DlgPrintOption_Info::~DlgPrintOption_Info()
{
    delete ui;
}

void DlgPrintOption_Info::on_btnPrint_clicked()
{
    // The statics are written before accept(), so they are current when exec() returns.
    s_bBarcodePrint = ui->fld_PrintOption_1->isChecked();
    s_bCurrentFormOnly = ui->fld_CurFormOnly->isChecked();
    s_nClientLetter = ui->fld_ClientLetter->isChecked() ? 1 : 0;
    s_bOldGIFI = ui->fld_OldGIFI->isChecked();
    s_bInvoice = ui->fld_Invoice->isChecked();
    s_bExcludeNote = ui->fld_ExcludeNote->isChecked();
    s_bExcludeLastYearCompare = ui->fld_ExcludeLastYCompare->isChecked();
    accept();
}

void DlgPrintOption_Info::on_btnCancel_clicked()
{
    reject();
}
