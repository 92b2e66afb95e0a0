#ifndef PPGAT1FILING_ONLINE_H
#define PPGAT1FILING_ONLINE_H

#include "widgets/wizardbase.h"

namespace Ui {
class PpgAT1Filing_Online;
}

// Shows who is filed for before the user submits; nothing here is edited.
class PpgAT1Filing_Online : public PpgWizardPage
{
    Q_OBJECT
public:
    PpgAT1Filing_Online(CWSBaseData *data, QWidget *parent);
    ~PpgAT1Filing_Online() override;

    void AssociateFormData() override;
    bool validatePage() override;

private:
    Ui::PpgAT1Filing_Online *ui;
};

#endif
