#ifndef TAXDATA_T1177_H
#define TAXDATA_T1177_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// T1177, film or video production services tax credit; one form per production.
class NATPACK_EXPORT TaxData_T1177 : public CTaxDataBase01
{
public:
    TaxData_T1177();
    ~TaxData_T1177() override;

    int Calculate();

    CFloatField fld_620; // the credit; the return adds up every production's
};

#endif
