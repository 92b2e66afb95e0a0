/*
 * Checks and copies the user's input when the dialog is accepted. accept() tests the address first
 * and leaves the dialog open if no match is found; otherwise it copies the message and closes the
 * dialog.
 */
#include "widgets/supportuploaddialog.h"

#include "ui_supportuploaddialog.h"
#include "widgets/msgdialogs.h"

#include <QRegularExpression>

DlgSendFileForHelp::DlgSendFileForHelp(const char *utf8Title, QWidget *parent)
    : QDialog(parent), m_strTitle(QString::fromUtf8(utf8Title ? utf8Title : "")),
      ui(new Ui::DlgSendFileForHelp)
{
    ui->setupUi(this);
}

DlgSendFileForHelp::~DlgSendFileForHelp()
{
    delete ui;
}

void DlgSendFileForHelp::accept()
{
    static const QRegularExpression address(
        QStringLiteral("[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}"));

    m_strEmail = ui->edtEmail->text();
    if (!address.match(m_strEmail).hasMatch()) {
        showMsgBox(QMessageBox::Information, m_strTitle, QStringLiteral("please enter a valid email address."),
                   QMessageBox::Ok, QMessageBox::NoButton, this);
        // m_strEmail already holds the refused text here, while m_strMessage is unchanged.
        return;
    }
    m_strMessage = ui->edtMsg->toPlainText();
    QDialog::accept();
}
