#ifndef PPGNEWRETURNBASIC_FORMOPTION_H
#define PPGNEWRETURNBASIC_FORMOPTION_H

#include "widgets/wizardbase.h"

namespace Ui {
class PpgNewReturnBasic_FormOption;
}

// Page 2 of the new-return wizard: the optional schedules. Any choice,
// none included, is accepted.
class PpgNewReturnBasic_FormOption : public PpgWizardPage
{
    Q_OBJECT
public:
    // data is a PpgDataNewReturnBasic; it is not owned.
    explicit PpgNewReturnBasic_FormOption(CWSBaseData *data, QWidget *parent = nullptr);
    ~PpgNewReturnBasic_FormOption() override;

    void AssociateFormData() override;
    // The boxes have stored their fields as they were clicked.
    bool validatePage() override;

private:
    Ui::PpgNewReturnBasic_FormOption *ui;
};

#endif
