/*
 * Offers a written filing file for sending and reports how that went. Each filing button first
 * obtains its credentials and, if it gets them, hands them to submitCorFile, which calls
 * CallCRAFileReturn, shows the outcome in a second dialog and closes this one. setFilingInfo has
 * to be called before the dialog is shown, since the labels and the path that is sent both come
 * from what it stores.
 */
#include "filing/cnetfileresultdlg.h"

#include "ui_cnetfileresultdlg.h"

#include "filing/cifclient.h"
#include "filing/dlgfilingresult.h"
#include "filing/filingdialoghelpers.h"
#include "shell/t2appconfig.h"
#include "shell/waitcursor.h"

#include "widgets/msgdialogs.h"

#include <QDir>
#include <QPushButton>

CNetfileResultDlg::CNetfileResultDlg(FilingReportPoster postFilingReport, QWidget *parent)
    : QDialog(parent), ui(new Ui::CNetfileResultDlg), m_postFilingReport(std::move(postFilingReport))
{
    ui->setupUi(this);
    // A label guesses its format by default; plain text keeps a path or balance text with "<" or
    // "&" from being read as markup.
    ui->lblResult->setTextFormat(Qt::PlainText);
    ui->lblCorFilePath->setTextFormat(Qt::PlainText);
}

CNetfileResultDlg::~CNetfileResultDlg()
{
    delete ui;
}

void CNetfileResultDlg::setFilingInfo(const QString &corPath, const QString &balanceText, const QString &,
                                      const QString &cifInfoLink, const QString &wacLink)
{
    m_corPath = QDir::toNativeSeparators(corPath);
    m_balanceText = balanceText;
    m_cifInfoLink = cifInfoLink;
    m_wacLink = wacLink;
}

// The labels are filled at each show, so values set while the dialog is already visible do not
// appear until it is shown again.
void CNetfileResultDlg::showEvent(QShowEvent *event)
{
    ui->lblResult->setText(m_balanceText.m_str);
    ui->lblCorFilePath->setText(m_corPath.m_str);
    setLinkLabel(ui->lblCIFWebURL, m_cifInfoLink.m_str, m_cifInfoLink.m_str);
    setLinkLabel(ui->lblWACURL, m_wacLink.m_str, m_wacLink.m_str);
    QDialog::showEvent(event);
}

void CNetfileResultDlg::on_btnEFile_clicked()
{
    QString user;
    QString password;
    if (efilerCredentials(this, user, password))
        submitCorFile(user, password);
}

void CNetfileResultDlg::on_btnNetFile_clicked()
{
    QString code;
    // The code travels as the user name. The empty password makes the client mask the code in its
    // log.
    if (typedWebAccessCode(this, ui->edtWAC->text(), code))
        submitCorFile(code, QString());
}

void CNetfileResultDlg::on_buttonBox_accepted()
{
}

// Close has the reject role, so this signal comes with it; the closing itself is done in
// on_buttonBox_clicked.
void CNetfileResultDlg::on_buttonBox_rejected()
{
}

void CNetfileResultDlg::on_buttonBox_clicked(QAbstractButton *button)
{
    if (button == ui->buttonBox->button(QDialogButtonBox::Close))
        done(QDialog::Rejected);
}

void CNetfileResultDlg::submitCorFile(const QString &user, const QString &password)
{
    CIFResultStruct result;
    int rc = 0;
    {
        // The inner block ends the wait cursor before the outcome dialog opens.
        WaitCursorScope wait;
        rc = CallCRAFileReturn(user.toUtf8().toStdString(), password.toUtf8().toStdString(),
                               m_corPath.m_str.toUtf8().toStdString(), result);
    }

    const QString host = QString::fromStdString(result.host);
    const QString title = namesTestHost(host, productionEndpoints().T2WebServiceServer)
                              ? QStringLiteral("Corporation Internet Filing Result (%1)").arg(host)
                              : QStringLiteral("Corporation Internet Filing Result");
    DlgFilingResult outcome(title, this);
    const QString failed = tr("T2 Internet Filing Failed");
    const QString resultFile = cifLogFile(true);

    // Must be tested before the status, which is -1 here too: the next branch would call the
    // filing failed though its outcome is unknown. No report is posted in this branch.
    if (rc == CIF_RESULT_NO_CONNECTION) {
        // The return may have reached the CRA: the user is told to check
        // before filing again, and the record says so.
        filed = false;
        resultText = result.message;
        outcome.setResult(failed, result.message.m_str, tr("Check filing result file"), resultFile);
    } else if (result.status != 0) {
        const QString text = QStringLiteral("Corporate Internet Filing failed, error code %1, the reason is (%2).")
                                 .arg(result.errorCode.m_str, result.message.m_str);
        outcome.setResult(failed, text, tr("Check filing result file"), resultFile);
        filed = false;
        resultText = text;
        if (m_postFilingReport)
            m_postFilingReport(1, false, text, text);
    } else {
        const QString success = QStringLiteral("Corporate Internet Filing is successful. The confirmation code is %1.")
                                    .arg(result.confirmation.m_str);
        const QString text =
            QStringLiteral("%1 Filing accepted date and time: %2").arg(success, result.timestamp.m_str);
        outcome.setResult(tr("T2 Internet Filing Is Successful!"), text, success, cifLogFile(false));
        filed = true;
        resultText = result.confirmation;
        // The report gets the bare confirmation number and the sentence without the time, whereas
        // the dialog shows the time as well.
        if (m_postFilingReport)
            m_postFilingReport(1, true, result.confirmation.m_str, success);
    }

    // Blocks until the user has closed the outcome; only then does this dialog close.
    outcome.exec();
    accept();
}
