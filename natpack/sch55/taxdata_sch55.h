#ifndef TAXDATA_SCH55_H
#define TAXDATA_SCH55_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 55, Part III.1 tax on excessive eligible dividend designations.
class NATPACK_EXPORT TaxData_Sch55 : public CTaxDataBase01
{
public:
    TaxData_Sch55();
    ~TaxData_Sch55() override;

    int Calculate();

    CIntField fld_iOption; // -1 none chosen, 0 part 1, 1 part 2
    CFloatField fld_160;   // GRIP from Schedule 53
    CFloatField fld_190;   // Part III.1 tax of a CCPC or DIC
    CFloatField fld_B;     // designations from Schedule 54
    CFloatField fld_290;   // Part III.1 tax of other corporations
};

#endif
