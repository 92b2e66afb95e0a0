#ifndef TAXDATA_SCH78_H
#define TAXDATA_SCH78_H

#include "natpack2_global.h"
#include "core/fields.h"
#include "forms/formheaders.h"

// Schedule 78, carbon capture, utilization and storage investment tax credit.
class NATPACK2_EXPORT TaxData_Sch78 : public CTaxDataBase01
{
public:
    TaxData_Sch78();
    ~TaxData_Sch78() override;

    int Calculate();

    CFloatField fld_AmountA{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION}; // the credit, to Schedule 31
    CFloatField fld_330{false, 0.0, 330, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION}; // labour requirements addition, added to T2 line 580
    CFloatField fld_line_K{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION}; // Part XII.7 tax, to T2 line 726
};

#endif
