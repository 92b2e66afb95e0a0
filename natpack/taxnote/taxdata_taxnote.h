#ifndef TAXDATA_TAXNOTE_H
#define TAXDATA_TAXNOTE_H

#include "natpack_global.h"

#include "forms/taxdataform.h"

// A tax note of the return: a worksheet that is never filed. It is a form of
// type 0 and carries no identification block.
class NATPACK_EXPORT TaxData_TaxNote : public CTaxData_Form
{
public:
    TaxData_TaxNote();
    ~TaxData_TaxNote() override;
};

#endif
