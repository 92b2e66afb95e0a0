#ifndef PPGNEWRETURNBASIC_TAB1_H
#define PPGNEWRETURNBASIC_TAB1_H

#include "widgets/wizardbase.h"

namespace Ui {
class PpgNewReturnBasic_tab1;
}

// Page 1 of the new-return wizard: the corporation's name, business
// number, tax year, province and type. Stays on the page with a message
// while any of them is missing or wrong.
class PpgNewReturnBasic_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    // data is a PpgDataNewReturnBasic; it is not owned.
    explicit PpgNewReturnBasic_tab1(CWSBaseData *data, QWidget *parent = nullptr);
    ~PpgNewReturnBasic_tab1() override;

    void AssociateFormData() override;
    bool validatePage() override;

private:
    Ui::PpgNewReturnBasic_tab1 *ui;
};

#endif
