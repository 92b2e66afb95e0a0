#ifndef DLGTDDENTERSIN_H
#define DLGTDDENTERSIN_H

#include "core/cstring.h"

#include <QDialog>

namespace Ui {
class DlgTDDEnterSin;
}

// Asks for the business number to fetch auto-fill data for.
class DlgTDDEnterSin : public QDialog
{
    Q_OBJECT
public:
    DlgTDDEnterSin(const CString &businessNumber, QWidget *parent);
    ~DlgTDDEnterSin() override;

    CString businessNumber;

public slots:
    void accept() override;

private:
    Ui::DlgTDDEnterSin *ui;
};

#endif
