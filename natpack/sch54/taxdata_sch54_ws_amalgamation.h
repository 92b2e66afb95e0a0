#ifndef TAXDATA_SCH54_WS_AMALGAMATION_H
#define TAXDATA_SCH54_WS_AMALGAMATION_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 54 worksheet of an amalgamation, one per predecessor.
class NATPACK_EXPORT TaxData_Sch54_WS_Amalgamation : public CTaxDataBase01
{
public:
    TaxData_Sch54_WS_Amalgamation();
    ~TaxData_Sch54_WS_Amalgamation() override;

    int Calculate();

    CFloatField fld_part5_T; // the adjustment that Schedule 54 line 520 adds up
};

#endif
