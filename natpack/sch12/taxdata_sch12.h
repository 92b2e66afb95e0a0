#ifndef TAXDATA_SCH12_H
#define TAXDATA_SCH12_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 12, resource-related deductions.
class NATPACK_EXPORT TaxData_Sch12 : public CTaxDataBase01
{
public:
    TaxData_Sch12();
    ~TaxData_Sch12() override;

    int Calculate();

    CFloatField fld_part3_M;  // 3D, depletion (Schedule 1 line 344)
    CFloatField fld_part4_R;  // 4C, Canadian exploration expenses (line 341)
    CFloatField fld_part5_W;  // 5C, Canadian development expenses (line 340)
    CFloatField fld_part6_BB; // 6C, Canadian oil and gas property expenses (line 342)
    CFloatField fld_part7_KK; // 7G, foreign exploration and development expenses (line 345)
};

#endif
