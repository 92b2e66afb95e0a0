#ifndef TAXDATA_SCH2_H
#define TAXDATA_SCH2_H

#include "natpack_global.h"

#include "core/fields.h"
#include "forms/fieldtable.h"
#include "forms/formheaders.h"

// Schedule 2's fields in the order of the schedule: F(class, name,
// (constructor arguments)).
#define TAXDATA_SCH2_FIELDS(F)                                                 \
    /* Part 1, charitable donations, and the farmers' food donation credits */ \
    F(CFloatField, fld_210, (0.0, 210))                                        \
    F(CFloatField, fld_260, (0.0, 260))                                        \
    F(CFloatField, fld_262Credit, (true, 0.0, 0, false, 0, 0, 65941))          \
    F(CFloatField, fld_263Credit, (0.0, 0))                                    \
    F(CFloatField, fld_265Credit, (0.0, 0))                                    \
    /* Part 3, gifts of certified cultural property */                         \
    F(CFloatField, fld_410, (0.0, 410))                                        \
    F(CFloatField, fld_460, (0.0, 460))                                        \
    /* Part 4, gifts of certified ecologically sensitive land */               \
    F(CFloatField, fld_520, (true, 0.0, 520, false, 0, 0, 65940))              \
    F(CFloatField, fld_560, (0.0, 560))

// Schedule 2, charitable donations and gifts (form 3).
class NATPACK_EXPORT TaxData_Sch2 : public CTaxDataBase01
{
public:
    TaxData_Sch2();
    ~TaxData_Sch2() override;

    // The gifts carried forward and claimed, part by part, and the credits.
    int Calculate();

    TAXDATA_SCH2_FIELDS(QV_FIELD_MEMBER)

    // The T2 return's net income, the base of the donation limits; set by
    // the whole-return calculation, not archived.
    double m_dNetIncome;
};

#endif
