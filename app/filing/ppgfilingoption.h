#ifndef PPGFILINGOPTION_H
#define PPGFILINGOPTION_H

#include "widgets/wizardbase.h"

namespace Ui {
class PpgFilingOption;
}

// How a form is filed with the CRA: EFILER credentials of the preferences,
// or a Web Access Code typed here.
class PpgFilingOption : public PpgWizardPage
{
    Q_OBJECT
public:
    PpgFilingOption(CWSBaseData *data, QWidget *parent);
    ~PpgFilingOption() override;

    bool validatePage() override;

private:
    Ui::PpgFilingOption *ui;
};

#endif
