#ifndef TAXDATA_SCH21_H
#define TAXDATA_SCH21_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 21, federal and provincial or territorial foreign income tax
// credits and federal logging tax credit.
class NATPACK_EXPORT TaxData_Sch21 : public CTaxDataBase01
{
public:
    TaxData_Sch21();
    ~TaxData_Sch21() override;

    // Part 1, the non-business foreign tax credit.
    int CalculatePart1();
    // Parts 2 to 8.
    int CalculateRest();
    // Part 9 for the province of fld_Part9_prov.
    int CalculatePart9_Prov();

    CFloatField fld_ws_non_busi_credit_total; // 1J total
    CFloatField fld_busi_credit_total;        // 2K total
    CFloatField fld_580;                      // federal logging tax credit

    // Copies of T2 lines, set by the calculation driver.
    CFloatField fld_F300T2;
    CFloatField fld_F332T2;
    CFloatField fld_F350T2;
    CFloatField fld_F360T2;
    CFloatField fld_IncCanBank;
    CFloatField fld_AmtSubPara115;
    CFloatField fld_F550T2;
    CFloatField fld_F608T2;
    CFloatField fld_F620T2;
    CFloatField fld_F639T2;
    CFloatField fld_F602T2;
    CFloatField fld_F604T2;
    CFloatField fld_Line550T2;
    CFloatField fld_Line620T2;
    CFloatField fld_Line638T2;
    CFloatField fld_Line639T2;
    CFloatField fld_Line560T2;
    CFloatField fld_Line565T2;
    CFloatField fld_Line602T2;

    CIntField fld_Part9_prov; // ENUMTYPE_PROVINCE, 0 none
    CFloatField fld_TaxIncFromT2;
    CFloatField fld_Part9_J;

    // Total of the five rows of column 1D, kept by the part 1 calculation for
    // Schedule 1 line 407; not archived.
    double totalNonBusiTaxDeducted;
};

#endif
