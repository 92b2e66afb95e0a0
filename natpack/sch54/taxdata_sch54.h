#ifndef TAXDATA_SCH54_H
#define TAXDATA_SCH54_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 54, low rate income pool (LRIP) calculation.
class NATPACK_EXPORT TaxData_Sch54 : public CTaxDataBase01
{
public:
    TaxData_Sch54();
    ~TaxData_Sch54() override;

    int Calculate01();

    CFloatField fld_part3_A; // LRIP at the end of the year, to Schedule 55
    CFloatField fld_520;     // sum of the worksheets' lines T, set by the calculation driver
};

#endif
