#ifndef PPGAT1FILING_TERM_H
#define PPGAT1FILING_TERM_H

#include "widgets/wizardbase.h"

namespace Ui {
class PpgAT1Filing_Term;
}

// The Alberta terms; the wizard goes on only once the user agrees.
class PpgAT1Filing_Term : public PpgWizardPage
{
    Q_OBJECT
public:
    PpgAT1Filing_Term(CWSBaseData *data, QWidget *parent);
    ~PpgAT1Filing_Term() override;

    void AssociateFormData() override;
    void GetDataFromDoc() override;
    bool validatePage() override;

private:
    Ui::PpgAT1Filing_Term *ui;
};

#endif
