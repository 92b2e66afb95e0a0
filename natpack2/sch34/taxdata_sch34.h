#ifndef TAXDATA_SCH34_H
#define TAXDATA_SCH34_H

#include "natpack2_global.h"
#include "core/fields.h"
#include "forms/formheaders.h"

// Schedule 34, taxable capital employed in Canada of financial institutions.
class NATPACK2_EXPORT TaxData_Sch34 : public CTaxDataBase01
{
public:
    TaxData_Sch34();
    ~TaxData_Sch34() override;

    int Calculate();

    CFloatField fld_204{0.0, 204}; // retained earnings, from the balance sheet
    CFloatField fld_205{0.0, 205}; // contributed surplus
    CBoolField fld_bClaimPart5{0, 0};
    CFloatField fld_part5_h{0.0, 0}; // amount H, for line 415 of the T2 return
};

#endif
