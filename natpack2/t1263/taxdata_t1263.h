#ifndef TAXDATA_T1263_H
#define TAXDATA_T1263_H

#include "natpack2_global.h"
#include "core/fields.h"
#include "forms/formheaders.h"

// T1263, third-party payments for SR&ED; one per payee.
class NATPACK2_EXPORT TaxData_T1263 : public CTaxDataBase01
{
public:
    TaxData_T1263();
    ~TaxData_T1263() override;

    // Computes nothing.
    int Calculate();

    CFloatField fld_704{0.0, 704}; // total paid in the year
};

#endif
