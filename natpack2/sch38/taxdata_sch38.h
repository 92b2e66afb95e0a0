#ifndef TAXDATA_SCH38_H
#define TAXDATA_SCH38_H

#include "natpack2_global.h"
#include "core/fields.h"
#include "forms/formheaders.h"

// Schedule 38, Part VI tax on capital of financial institutions.
class NATPACK2_EXPORT TaxData_Sch38 : public CTaxDataBase01
{
public:
    TaxData_Sch38();
    ~TaxData_Sch38() override;

    int Calculate();

    CFloatField fld_840{0.0, 840};           // T2 line 700
    CFloatField fld_845{0.0, 845};           // T2 line 725
    CFloatField fld_BalUnusedPart1TC{0.0, 0}; // 6C, from Schedule 42
    CFloatField fld_888{0.0, 888};           // T2 line 725
    CFloatField fld_890{0.0, 890};           // net Part VI tax, to T2 line 720
    CFloatField fld_Line700T2{0.0, 0};       // 8A, T2 line 700
    CFloatField fld_870{0.0, 870};           // unused Part I tax credit, to Schedule 42

    // Days of the tax year, set by the program before each calculation; not
    // archived.
    int daysInTaxYear = 0;
};

#endif
