#ifndef TAXDATA_SCH17_H
#define TAXDATA_SCH17_H

#include "natpack_global.h"
#include "forms/formheaders.h"

class TaxData_Sch5;
class TaxData_T2New;

// Schedule 17, credit union deductions.
class NATPACK_EXPORT TaxData_Sch17 : public CTaxDataBase01
{
public:
    TaxData_Sch17();
    ~TaxData_Sch17() override;

    // sch5 is null when the return has no Schedule 5.
    int Calculate(TaxData_T2New *t2, TaxData_Sch5 *sch5);

    CFloatField fld_1A; // line 305 plus line 315, Schedule 1 line 315
};

#endif
