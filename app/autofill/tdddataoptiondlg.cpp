/*
 * Turns the offered returns and notices into check boxes and lists, and holds the answer in public
 * members. The constructor fills the widgets and accept() copies them back, so the caller reads
 * the members after an accepted exec().
 */
#include "autofill/tdddataoptiondlg.h"
#include "ui_tdddataoptiondlg.h"

#include "autofill/tdddatachoices.h"

#include <QCheckBox>
#include <QComboBox>

TDDDataOptionDlg::TDDDataOptionDlg(const TDDDataChoices &choices, QWidget *parent)
    : QDialog(parent), ui(new Ui::TDDDataOptionDlg)
{
    ui->setupUi(this);

    QStringList returns;
    // Capped at kCapacity, so a larger count cannot read past the array.
    for (int i = 0; i < choices.returnCount && i < TDDDataChoices::kCapacity; ++i)
        returns << itemText(i, choices.availableReturns[i].taxYearEnd, choices.availableReturns[i].taxYearEndHourMinute);
    offer(ui->chkT2ReturnFile, ui->cmbT2Returns, returns, getT2Return, t2ReturnIndex);
    // These three parts depend on no list, so they start ticked whatever was offered.
    ui->chkT2BalData->setChecked(true);
    ui->chkAcctBalanceData->setChecked(true);
    ui->chkBNData->setChecked(true);

    QStringList noas;
    for (int i = 0; i < choices.noaCount && i < TDDDataChoices::kCapacity; ++i)
        noas << itemText(i, choices.availableNOAs[i].taxYearEnd, choices.availableNOAs[i].archiveId);
    offer(ui->chkGetNOA, ui->cmbNOAs, noas, getNOA, noaIndex);
}

QString TDDDataOptionDlg::itemText(int index, const CString &yearEnd, const CString &detail)
{
    // Counted from 1 for the user, so index 0 reads "1: Year End:". Both texts go in with one
    // arg() call, so a percent sign in the first is not taken for a place marker.
    return tr("%1: Year End:%2 %3").arg(index + 1).arg(yearEnd.qstr(), detail.qstr());
}

// Nothing offered: the box is off and cannot be ticked.
void TDDDataOptionDlg::offer(QCheckBox *check, QComboBox *combo, const QStringList &items, bool &wanted, int index)
{
    if (items.isEmpty()) {
        check->setEnabled(false);
        combo->setEnabled(false);
        // Written through the reference into the member, so the flag is already off before
        // accept() runs.
        wanted = false;
    } else {
        combo->addItems(items);
        combo->setCurrentIndex(index);
    }
    check->setChecked(wanted);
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
    // An empty combo box gives -1; its check box is then off as well.
    t2ReturnIndex = ui->cmbT2Returns->currentIndex();
    noaIndex = ui->cmbNOAs->currentIndex();
    QDialog::accept();
}
