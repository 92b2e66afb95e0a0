#ifndef TAXDATA_SCH54_WS_CCPC_H
#define TAXDATA_SCH54_WS_CCPC_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 54 worksheet of a corporation that ceased to be a CCPC or DIC.
class NATPACK_EXPORT TaxData_Sch54_WS_CCPC : public CTaxDataBase01
{
public:
    TaxData_Sch54_WS_CCPC();
    ~TaxData_Sch54_WS_CCPC() override;

    int Calculate();

    CFloatField fld_part4_T; // the adjustment that Schedule 54 line 520 adds up
};

#endif
