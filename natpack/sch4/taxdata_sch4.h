#ifndef TAXDATA_SCH4_H
#define TAXDATA_SCH4_H

#include "natpack_global.h"

#include "core/fields.h"
#include "forms/fieldtable.h"
#include "forms/formheaders.h"

// Schedule 4's fields in the order of the schedule: F(class, name,
// (constructor arguments)).
#define TAXDATA_SCH4_FIELDS(F)                               \
    /* Part 1, non-capital losses */                         \
    F(CFloatField, fld_netincome, (0.0, 0))                  \
    F(CFloatField, fld_rife_deducted, (0.0, 0))              \
    F(CFloatField, fld_130, (0.0, 130))                      \
    F(CFloatField, fld_135, (0.0, 135))                      \
    /* Part 2, capital losses */                             \
    F(CFloatField, fld_210, (0.0, 210))                      \
    F(CFloatField, fld_225, (0.0, 225))                      \
    /* Part 3, farm losses */                                \
    F(CFloatField, fld_330, (0.0, 330))                      \
    F(CFloatField, fld_335, (0.0, 335))                      \
    /* Part 4, restricted farm losses */                     \
    F(CFloatField, fld_410, (0.0, 410))                      \
    F(CFloatField, fld_430, (0.0, 430))                      \
    F(CFloatField, fld_480, (0.0, 480))                      \
    /* Part 5, listed personal property losses */            \
    F(CFloatField, fld_502, QV_RESULT_AMOUNT(502))           \
    F(CFloatField, fld_510, (0.0, 510))                      \
    F(CFloatField, fld_530, (0.0, 530))                      \
    F(CFloatField, fld_580, QV_RESULT_AMOUNT(580))           \
    /* Part 7, limited partnership losses */                 \
    F(CFloatField, fld_F222Sch1, QV_RESULT_AMOUNT(0))        \
    F(CFloatField, fld_part7_675_total, QV_RESULT_AMOUNT(0)) \
    /* Part 8, restricted interest and financing expenses */ \
    F(CFloatField, fld_730, (0.0, 730))

// Schedule 4, corporation loss continuity and application (form 5).
class NATPACK_EXPORT TaxData_Sch4 : public CTaxDataBase01
{
public:
    TaxData_Sch4();
    ~TaxData_Sch4() override;

    // Calculation steps, called by the whole-return calculation.
    int CalculateListedPersonalPropertyLoss();
    int CalculateLimitedPartnershipLoss();
    int CalculateRestrictedFarmLoss();
    int Calculate01();

    TAXDATA_SCH4_FIELDS(QV_FIELD_MEMBER)

    // The most line 130 may take: the T2 return's net income less its
    // donations and lines 320 and 325; set by the whole-return calculation.
    double line130_income_limit;
};

#endif
