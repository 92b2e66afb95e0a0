#ifndef TAXDATA_SCH7_H
#define TAXDATA_SCH7_H

#include "natpack_global.h"

#include "core/fields.h"
#include "forms/fieldtable.h"
#include "forms/formheaders.h"

// Schedule 7's fields in the order of the schedule: F(class, name,
// (constructor arguments)).
#define TAXDATA_SCH7_FIELDS(F)                         \
    /* Part 1, aggregate investment income */          \
    F(CFloatField, fld_page1_002, (0.0, 0))            \
    F(CBoolField, fld_page1_002_overwrite, (0, 0))     \
    F(CBoolField, fld_page1_012_overwrite, (0, 0))     \
    F(CFloatField, fld_page1_012, (0.0, 0))            \
    F(CFloatField, fld_page1_022, (0.0, 0))            \
    F(CBoolField, fld_ws_overwrite_page1_032, (0, 0))  \
    F(CFloatField, fld_page1_032, (0.0, 0))            \
    F(CBoolField, fld_ws_overwrite_page1_062, (0, 0))  \
    F(CFloatField, fld_page1_062, (0.0, 0))            \
    F(CFloatField, fld_page1_092, QV_RESULT_AMOUNT(0)) \
    /* Part 2, adjusted aggregate investment income */ \
    F(CFloatField, fld_745, QV_RESULT_AMOUNT(745))     \
    F(CBoolField, fld_ws_bFirstAfter2018, (0, 0))      \
    F(CFloatField, fld_744, QV_RESULT_AMOUNT(744))     \
    /* Part 3, foreign investment income */            \
    F(CFloatField, fld_page2_079, QV_RESULT_AMOUNT(0)) \
    /* Part 4 to 6, income from an active business */  \
    F(CFloatField, fld_page3_P, (0.0, 0))              \
    F(CFloatField, fld_part5_k, (0.0, 0))              \
    F(CFloatField, fld_after_500, QV_RESULT_AMOUNT(0)) \
    F(CFloatField, fld_IncActBusi, QV_RESULT_AMOUNT(0))

// Schedule 7, aggregate investment income and active business income
// (form 7).
class NATPACK_EXPORT TaxData_Sch7 : public CTaxDataBase01
{
public:
    TaxData_Sch7();
    ~TaxData_Sch7() override;

    // Calculation steps, called by the whole-return calculation.
    int CalculateT2Line400();
    int CalculateT2Line440();
    int CalculateT2Line417();
    int CalculateT2Line445();

    // The adjusted aggregate investment income for line 417 of the T2 return.
    double getT2Line417();

    TAXDATA_SCH7_FIELDS(QV_FIELD_MEMBER)
};

#endif
