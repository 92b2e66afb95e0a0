#ifndef DLGPREVALIDATE_INFO_H
#define DLGPREVALIDATE_INFO_H

#include "core/cstring.h"
#include "filing/filingseams.h"

#include <QDialog>

namespace Ui {
class DlgPreValidate_Info;
}

// Asks the CRA to check the return's business number, tax-year dates and,
// when one is used, its Web Access Code, and shows the answer. The request
// carries the password, so it is built and sent from memory only.
class DlgPreValidate_Info : public QDialog
{
    Q_OBJECT
public:
    DlgPreValidate_Info(PreValidateValues returnValues, QWidget *parent);
    ~DlgPreValidate_Info() override;

    // Reads the chosen method and starts the check; true when it ran.
    bool startPreValidation();
    // user: the EFILER number or the Web Access Code.
    void preValidate(const CString &user, const CString &password);

public slots:
    void btnPreValidate();
    void on_btnCancel_clicked();

private:
    Ui::DlgPreValidate_Info *ui;
    PreValidateValues m_returnValues;
};

#endif
