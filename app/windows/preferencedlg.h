#ifndef PREFERENCEDLG_H
#define PREFERENCEDLG_H

#include "esign/sigvaultaccountcheck.h"

#include <QDialog>

class QLineEdit;
class Ui_PreferenceDlg;

// Edits the preference settings: default folders, the tax preparer's data
// and EFILER credentials, and the document-signing login. "Apply Changes"
// saves them to the local database, the passwords protected.
class PreferenceDlg : public QDialog
{
    Q_OBJECT
public:
    explicit PreferenceDlg(QWidget *parent);
    ~PreferenceDlg() override;

public slots:
    void on_btnBrowseRetFilesFolder_clicked();
    void on_btnApply_clicked();
    void on_btnCancel_clicked();
    void on_btnBrowsePdfFilesFolder_clicked();
    void on_btnCheckPoints_clicked();

private:
    void chooseFolder(QLineEdit *edit);

    Ui_PreferenceDlg *ui;
    SigvaultAccountCheck m_accountCheck;
};

#endif
