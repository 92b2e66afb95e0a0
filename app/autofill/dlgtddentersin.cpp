/*
 * Fills the edit box with the number passed in and copies the edited text back to businessNumber
 * only on acceptance, so a cancelled dialog leaves it unchanged.
 */
#include "autofill/dlgtddentersin.h"
#include "ui_dlgtddentersin.h"

DlgTDDEnterSin::DlgTDDEnterSin(const CString &number, QWidget *parent)
    : QDialog(parent), businessNumber(number), ui(new Ui::DlgTDDEnterSin)
{
    ui->setupUi(this);
    ui->edtBN01->setText(number.qstr());
}

DlgTDDEnterSin::~DlgTDDEnterSin()
{
    delete ui;
}

void DlgTDDEnterSin::accept()
{
    businessNumber = ui->edtBN01->text();
    QDialog::accept();
}
