#ifndef TAXDATA_SCH33_H
#define TAXDATA_SCH33_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 33, taxable capital employed in Canada of large corporations.
class NATPACK_EXPORT TaxData_Sch33 : public CTaxDataBase01
{
public:
    TaxData_Sch33();
    ~TaxData_Sch33() override;

    int Calculate02() override;

    CFloatField fld_690; // taxable capital employed in Canada
    CFloatField fld_TaxInc;
    CBoolField fld_TaxInc_overwrite;
    CBoolField fld_bClaimPart5;
    CFloatField fld_I;   // part 5 amount, T2 line 415
};

#endif
