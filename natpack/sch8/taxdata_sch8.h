#ifndef TAXDATA_SCH8_H
#define TAXDATA_SCH8_H

#include "natpack_global.h"

#include "core/fields.h"
#include "forms/fieldtable.h"
#include "forms/formheaders.h"

// Schedule 8's fields in the order of the schedule: F(class, name,
// (constructor arguments)).
#define TAXDATA_SCH8_FIELDS(F)                            \
    /* Totals of the class rows */                        \
    F(CFloatField, fld_Recapture, QV_RESULT_AMOUNT(0))    \
    F(CFloatField, fld_TerminalLoss, QV_RESULT_AMOUNT(0)) \
    F(CFloatField, fld_CCA, QV_RESULT_AMOUNT(0))

// Schedule 8, capital cost allowance (form 12).
class NATPACK_EXPORT TaxData_Sch8 : public CTaxDataBase01
{
public:
    TaxData_Sch8();
    ~TaxData_Sch8() override;

    // The allowance class by class and the totals that Schedule 1 takes.
    int Calculate();

    TAXDATA_SCH8_FIELDS(QV_FIELD_MEMBER)

    // Set by the whole-return calculation before Calculate; not archived.
    int m_nDaysInTaxYear;
    bool m_bIsCCPC;
};

#endif
