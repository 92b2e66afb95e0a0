#include "autofill/tdddataoptiondlg.h"
#include "ui_tdddataoptiondlg.h"

#include "autofill/tdddatachoices.h"

TDDDataOptionDlg::TDDDataOptionDlg(const TDDDataChoices &choices, QWidget *parent)
    : QDialog(parent), ui(new Ui::TDDDataOptionDlg)
{
    ui->setupUi(this);

    if (choices.returnCount < 1) {
        ui->chkT2ReturnFile->setEnabled(false);
        ui->cmbT2Returns->setEnabled(false);
        getT2Return = false;
    } else {
        for (int n = 1; n <= choices.returnCount && n <= TDDDataChoices::kCapacity; ++n) {
            const TDDAvailableReturn &r = choices.availableReturns[n - 1];
            ui->cmbT2Returns->addItem(
                tr("%1: Year End:%2 %3").arg(n).arg(r.taxYearEnd.qstr(), r.taxYearEndHourMinute.qstr()));
        }
        ui->cmbT2Returns->setCurrentIndex(t2ReturnIndex);
    }
    ui->chkT2ReturnFile->setChecked(getT2Return);
    ui->chkT2BalData->setChecked(true);
    ui->chkAcctBalanceData->setChecked(true);
    ui->chkBNData->setChecked(true);

    if (choices.noaCount < 1) {
        ui->chkGetNOA->setEnabled(false);
        ui->cmbNOAs->setEnabled(false);
        getNOA = false;
    } else {
        for (int n = 1; n <= choices.noaCount && n <= TDDDataChoices::kCapacity; ++n) {
            const TDDAvailableNOA &noa = choices.availableNOAs[n - 1];
            ui->cmbNOAs->addItem(tr("%1: Year End:%2 %3").arg(n).arg(noa.taxYearEnd.qstr(), noa.archiveId.qstr()));
        }
        ui->cmbNOAs->setCurrentIndex(noaIndex);
    }
    ui->chkGetNOA->setChecked(getNOA);
}

TDDDataOptionDlg::~TDDDataOptionDlg()
{
    delete ui;
}

void TDDDataOptionDlg::accept()
{
    getT2Return = ui->chkT2ReturnFile->isChecked();
    getT2Balances = ui->chkT2BalData->isChecked();
    getAccountBalances = ui->chkAcctBalanceData->isChecked();
    getBNData = ui->chkBNData->isChecked();
    getNOA = ui->chkGetNOA->isChecked();
    t2ReturnIndex = ui->cmbT2Returns->currentIndex();
    noaIndex = ui->cmbNOAs->currentIndex();
    QDialog::accept();
}
