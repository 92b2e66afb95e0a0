#ifndef TAXDATA_SCH10_H
#define TAXDATA_SCH10_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 10, cumulative eligible capital deduction.
class NATPACK_EXPORT TaxData_Sch10 : public CTaxDataBase01
{
public:
    TaxData_Sch10();
    ~TaxData_Sch10() override;

    int Calculate();

    CFloatField fld_250_after;
    CFloatField fld_410;

    // Days of the tax year; the calculation driver sets it before Calculate.
    qint32 m_daysInTaxYear;
};

#endif
