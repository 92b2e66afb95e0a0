#ifndef TAXDATA_SCH54_WS_WINDUP_H
#define TAXDATA_SCH54_WS_WINDUP_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 54 worksheet of a wind-up, one per subsidiary.
class NATPACK_EXPORT TaxData_Sch54_WS_Windup : public CTaxDataBase01
{
public:
    TaxData_Sch54_WS_Windup();
    ~TaxData_Sch54_WS_Windup() override;

    int Calculate();

    CFloatField fld_part6_T; // the adjustment that Schedule 54 line 520 adds up
};

#endif
