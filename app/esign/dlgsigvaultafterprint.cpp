/*
 * Sets up the after-print dialog for one of two cases, e-delivery or e-signature, and hands back a
 * new address only once accept() has checked it.
 */
#include "esign/dlgsigvaultafterprint.h"

#include "ui_dlgsigvaultafterprint.h"

#include "util/checks.h"
#include "widgets/msgdialogs.h"

#include <QPushButton>

DlgSigvaultAfterPrint::DlgSigvaultAfterPrint(bool eDelivery, const QString &link, const QString &email,
                                             QWidget *parent)
    : QDialog(parent)
    , m_email(email)
    , ui(new Ui::DlgSigvaultAfterPrint)
    , m_eDelivery(eDelivery)
{
    ui->setupUi(this);
    ui->edtToEmail->setText(m_email);

    setLinkLabel(ui->lblFileLink, link, link);

    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Close"));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(eDelivery ? tr("E-Delivery") : tr("Request E-Signature"));
    ui->lblDelivery->setVisible(eDelivery);
    ui->lblSignature->setVisible(!eDelivery);
}

DlgSigvaultAfterPrint::~DlgSigvaultAfterPrint()
{
    // The Ui object is not a QObject child of the dialog, so nothing else deletes it.
    delete ui;
}

void DlgSigvaultAfterPrint::accept()
{
    const QString typed = ui->edtToEmail->text().trimmed();
    if (typed.isEmpty() || !checkEmail(typed.toLatin1().constData()))
        return;
    // Changed only after the check, so a rejected or cancelled entry leaves the initial address in
    // email().
    m_email = typed;
    QDialog::accept();
}
