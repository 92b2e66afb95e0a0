#ifndef TAXDATA_SCH63_H
#define TAXDATA_SCH63_H

#include "natpack2_global.h"
#include "core/fields.h"
#include "forms/formheaders.h"

// Schedule 63, return of fuel charge proceeds to farmers tax credit.
class NATPACK2_EXPORT TaxData_Sch63 : public CTaxDataBase01
{
public:
    TaxData_Sch63();
    ~TaxData_Sch63() override;

    int CalculateGrossFarmingExpense();
    int Calculate();

    // Gross eligible farming expenses.
    CFloatField fld_100{false, 0.0, 100, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION};

    // Per designated province: A gross farming expenses, B and C gross
    // revenue in the province and in total, E and F salaries and wages in the
    // province and in total.
    // Newfoundland and Labrador
    CFloatField fld_A_nl{0.0, 0}; CFloatField fld_B_nl{0.0, 0}; CFloatField fld_C_nl{0.0, 0};
    CFloatField fld_E_nl{0.0, 0}; CFloatField fld_F_nl{0.0, 0};
    // Prince Edward Island
    CFloatField fld_A_pe{0.0, 0}; CFloatField fld_B_pe{0.0, 0}; CFloatField fld_C_pe{0.0, 0};
    CFloatField fld_E_pe{0.0, 0}; CFloatField fld_F_pe{0.0, 0};
    // Nova Scotia
    CFloatField fld_A_ns{0.0, 0}; CFloatField fld_B_ns{0.0, 0}; CFloatField fld_C_ns{0.0, 0};
    CFloatField fld_E_ns{0.0, 0}; CFloatField fld_F_ns{0.0, 0};
    // New Brunswick
    CFloatField fld_A_nb{0.0, 0}; CFloatField fld_B_nb{0.0, 0}; CFloatField fld_C_nb{0.0, 0};
    CFloatField fld_E_nb{0.0, 0}; CFloatField fld_F_nb{0.0, 0};
    // Ontario
    CFloatField fld_A_on{0.0, 0}; CFloatField fld_B_on{0.0, 0}; CFloatField fld_C_on{0.0, 0};
    CFloatField fld_E_on{0.0, 0}; CFloatField fld_F_on{0.0, 0};
    // Manitoba
    CFloatField fld_A_mb{0.0, 0}; CFloatField fld_B_mb{0.0, 0}; CFloatField fld_C_mb{0.0, 0};
    CFloatField fld_E_mb{0.0, 0}; CFloatField fld_F_mb{0.0, 0};
    // Saskatchewan
    CFloatField fld_A_sk{0.0, 0}; CFloatField fld_B_sk{0.0, 0}; CFloatField fld_C_sk{0.0, 0};
    CFloatField fld_E_sk{0.0, 0}; CFloatField fld_F_sk{0.0, 0};
    // Alberta
    CFloatField fld_A_ab{0.0, 0}; CFloatField fld_B_ab{0.0, 0}; CFloatField fld_C_ab{0.0, 0};
    CFloatField fld_E_ab{0.0, 0}; CFloatField fld_F_ab{0.0, 0};

    // Total credit, to T2 line 795.
    CFloatField fld_495{false, 0.0, 495, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION};
};

#endif
