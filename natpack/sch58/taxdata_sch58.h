#ifndef TAXDATA_SCH58_H
#define TAXDATA_SCH58_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 58, Canadian journalism labour tax credit.
class NATPACK_EXPORT TaxData_Sch58 : public CTaxDataBase01
{
public:
    TaxData_Sch58();
    ~TaxData_Sch58() override;

    int Calculate();

    CFloatField fld_credit; // amount E, T2 line 798
};

#endif
