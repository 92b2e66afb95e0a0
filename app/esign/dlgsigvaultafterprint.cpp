#include "esign/dlgsigvaultafterprint.h"

#include "ui_dlgsigvaultafterprint.h"

#include "util/checks.h"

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

    const QString shown = link.toHtmlEscaped();
    ui->lblFileLink->setTextFormat(Qt::RichText);
    ui->lblFileLink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(shown, shown));
    ui->lblFileLink->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                             | Qt::LinksAccessibleByKeyboard);
    ui->lblFileLink->setOpenExternalLinks(true);

    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Close"));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(eDelivery ? tr("E-Delivery") : tr("Request E-Signature"));
    ui->lblDelivery->setVisible(eDelivery);
    ui->lblSignature->setVisible(!eDelivery);
}

DlgSigvaultAfterPrint::~DlgSigvaultAfterPrint()
{
    delete ui;
}

void DlgSigvaultAfterPrint::accept()
{
    const QString typed = ui->edtToEmail->text().trimmed();
    if (typed.isEmpty() || !checkEmail(typed.toLatin1().constData()))
        return;
    m_email = typed;
    QDialog::accept();
}
