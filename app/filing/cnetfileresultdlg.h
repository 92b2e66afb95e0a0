#ifndef CNETFILERESULTDLG_H
#define CNETFILERESULTDLG_H

#include "core/cstring.h"
#include "filing/filingseams.h"

#include <QDialog>

class QAbstractButton;

namespace Ui {
class CNetfileResultDlg;
}

// Shows the internet-filing file that was written and files it, with the
// EFILER credentials of the preferences or the corporation's Web Access
// Code. Every filing attempt closes it accepted; filed and resultText then
// tell the outcome. Closed any other way it is rejected and nothing was
// filed.
class CNetfileResultDlg : public QDialog
{
    Q_OBJECT
public:
    CNetfileResultDlg(FilingReportPoster postFilingReport, QWidget *parent);
    ~CNetfileResultDlg() override;

    // The caption is not shown.
    void setFilingInfo(const QString &corPath, const QString &balanceText, const QString &caption,
                       const QString &cifInfoLink, const QString &wacLink);

    // One filing attempt.
    void submitCorFile(const QString &user, const QString &password);

    // True after a filing the CRA confirmed.
    bool filed = false;
    // The confirmation number when filed, else the failure text.
    CString resultText;

public slots:
    void on_btnEFile_clicked();
    void on_btnNetFile_clicked();
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_buttonBox_clicked(QAbstractButton *button);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::CNetfileResultDlg *ui;
    FilingReportPoster m_postFilingReport;
    CString m_corPath;
    CString m_balanceText;
    CString m_cifInfoLink;
    CString m_wacLink;
};

#endif
