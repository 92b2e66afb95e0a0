#ifndef TAXDATA_T1131_H
#define TAXDATA_T1131_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// T1131, Canadian film or video production tax credit; one form per production.
class NATPACK_EXPORT TaxData_T1131 : public CTaxDataBase01
{
public:
    TaxData_T1131();
    ~TaxData_T1131() override;

    int Calculate();

    CFloatField fld_620; // the credit; the return adds up every production's
};

#endif
