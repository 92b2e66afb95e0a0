#ifndef TAXDATA_SCH3_H
#define TAXDATA_SCH3_H

#include "natpack_global.h"

#include "core/fields.h"
#include "forms/fieldtable.h"
#include "forms/formheaders.h"

// Schedule 3's fields in the order of the schedule: F(class, name,
// (constructor arguments)).
#define TAXDATA_SCH3_FIELDS(F)                                              \
    /* Part 1, dividends received: totals */                                \
    F(CFloatField, fld_Part1_230_total, QV_RESULT_AMOUNT(0))                \
    F(CFloatField, fld_1A, QV_RESULT_AMOUNT(0))                             \
    F(CFloatField, fld_1B, QV_RESULT_AMOUNT(0))                             \
    F(CFloatField, fld_1C, QV_RESULT_AMOUNT(0))                             \
    F(CFloatField, fld_1D, QV_RESULT_AMOUNT(0))                             \
    F(CFloatField, fld_1E, QV_RESULT_AMOUNT(0))                             \
    /* Part 2, Part IV tax payable */                                       \
    F(CFloatField, fld_Part2_PartIVTax_b4_deduction, QV_RESULT_AMOUNT(0))   \
    F(CFloatField, fld_Part2_320, (0.0, 0))                                 \
    F(CFloatField, fld_Part2_330, (0.0, 0))                                 \
    F(CFloatField, fld_Part2_335, (0.0, 0))                                 \
    F(CFloatField, fld_Part2_340, (0.0, 0))                                 \
    F(CFloatField, fld_Part2_345, (0.0, 0))                                 \
    F(CFloatField, fld_Part2_TotalLoss, QV_RESULT_AMOUNT(0))                \
    F(CFloatField, fld_Part2_b4_360, QV_RESULT_AMOUNT(0))                   \
    F(CFloatField, fld_Part2_360, QV_RESULT_AMOUNT(0))                      \
    F(CFloatField, fld_2F, QV_RESULT_AMOUNT(0))                             \
    F(CFloatField, fld_2G, QV_RESULT_AMOUNT(0))                             \
    F(CFloatField, fld_2I, QV_RESULT_AMOUNT(0))                             \
    F(CFloatField, fld_2J, QV_RESULT_AMOUNT(0))                             \
    /* Part 3, taxable dividends paid that qualify for a dividend refund */ \
    F(CFloatField, fld_Part3_460, QV_RESULT_AMOUNT(0))                      \
    F(CFloatField, fld_Part3_3B, QV_RESULT_AMOUNT(0))                       \
    F(CFloatField, fld_Part3_3C, QV_RESULT_AMOUNT(0))

// Schedule 3, dividends received, taxable dividends paid and Part IV tax
// (form 4).
class NATPACK_EXPORT TaxData_Sch3 : public CTaxDataBase01
{
public:
    TaxData_Sch3();
    ~TaxData_Sch3() override;

    int Calculate();

    TAXDATA_SCH3_FIELDS(QV_FIELD_MEMBER)

    // No Part IV tax applies (a public corporation, or one with Schedule 17);
    // set by the whole-return calculation, not archived.
    bool noPartIVTax;
};

#endif
