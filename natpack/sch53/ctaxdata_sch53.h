#ifndef CTAXDATA_SCH53_H
#define CTAXDATA_SCH53_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 53, general rate income pool (GRIP) calculation.
class NATPACK_EXPORT CTaxData_Sch53 : public CTaxDataBase01
{
public:
    CTaxData_Sch53();
    ~CTaxData_Sch53() override;

    int Calculate01();

    // Set by the calculation driver.
    CFloatField fld_110; // taxable income
    CFloatField fld_130; // least of T2 lines 400, 405, 410 and 428
    CFloatField fld_140; // for a CCPC, the lesser of investment income and taxable income
    CFloatField fld_200; // eligible dividends received
    CFloatField fld_590; // GRIP at the end of the year, may be negative
};

#endif
