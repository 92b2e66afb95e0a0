/*
 * Shows the terms of a filing and takes the user's agreement. initTerms fills the title, link,
 * terms and agreement label after construction, and the button handler then ends the dialog as
 * accepted or rejected.
 */
#include "filing/dlgfilingterm.h"

#include "ui_dlgfilingterm.h"

#include "filing/filingdialoghelpers.h"

#include "widgets/msgdialogs.h"

#include <QFile>
#include <QPushButton>

DlgFilingTerm::DlgFilingTerm(QWidget *parent)
    : QDialog(parent), ui(new Ui::DlgFilingTerm)
{
    ui->setupUi(this);
}

DlgFilingTerm::~DlgFilingTerm()
{
    delete ui;
}

void DlgFilingTerm::initTerms(const QString &agreementText, const CString &link, const CString &title,
                              const char *termsResource)
{
    setWindowTitle(title.m_str);
    setLinkLabel(ui->lblLink, link.m_str, link.m_str);

    // A null resource name becomes an empty one; when the open fails, the browser's content is not
    // set.
    QFile terms(QString::fromUtf8(termsResource ? termsResource : ""));
    prepareLinkBrowser(ui->fld_term);
    if (terms.open(QIODevice::ReadOnly | QIODevice::Text))
        ui->fld_term->setHtml(QString::fromUtf8(terms.readAll()));

    if (!agreementText.isEmpty())
        ui->lblAgree->setText(agreementText);
}

void DlgFilingTerm::on_buttonBox_clicked(QAbstractButton *button)
{
    // OK with the box unticked matches neither branch, so this handler leaves the dialog open.
    if (button == ui->buttonBox->button(QDialogButtonBox::Cancel))
        reject();
    else if (button == ui->buttonBox->button(QDialogButtonBox::Ok) && ui->fld_bAgree->isChecked())
        accept();
}
