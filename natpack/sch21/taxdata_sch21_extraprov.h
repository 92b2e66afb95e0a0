#ifndef TAXDATA_SCH21_EXTRAPROV_H
#define TAXDATA_SCH21_EXTRAPROV_H

#include "natpack_global.h"
#include "forms/formheaders.h"

class TaxData_Sch21;

// Schedule 21-Extra: part 9 of Schedule 21 for one more province or
// territory; a return may hold several.
class NATPACK_EXPORT TaxData_Sch21_ExtraProv : public CTaxDataBase01
{
public:
    TaxData_Sch21_ExtraProv();
    ~TaxData_Sch21_ExtraProv() override;

    // Part 9 against the return's Schedule 21, which may be null. Not the
    // base's virtual step of the same name, which stays the base's.
    int Calculate02(TaxData_Sch21 *sch21);
    using CTaxDataBase01::Calculate02;

    CIntField fld_Part9_prov; // ENUMTYPE_PROVINCE, 0 none
    CFloatField fld_TaxIncFromT2;
    CFloatField fld_Part9_J;
};

#endif
