#ifndef TAXDATA_SCH43_H
#define TAXDATA_SCH43_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 43, calculation of Parts IV.1 and VI.1 taxes.
class NATPACK_EXPORT TaxData_Sch43 : public CTaxDataBase01
{
public:
    TaxData_Sch43();
    ~TaxData_Sch43() override;

    int Calculate();

    CFloatField fld_270; // Part VI.1 tax, T2 line 724
    CFloatField fld_340; // Part IV.1 tax, T2 line 716
    CFloatField fld_4A;
    CFloatField fld_360; // reduction of Part IV tax
    CFloatField fld_4C;
    CFloatField fld_4D;
};

#endif
