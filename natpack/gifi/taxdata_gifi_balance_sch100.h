#ifndef TAXDATA_GIFI_BALANCE_SCH100_H
#define TAXDATA_GIFI_BALANCE_SCH100_H

#include "natpack_global.h"

#include "core/fields.h"
#include "forms/fieldtable.h"
#include "forms/formheaders.h"

#include <QPointer>

// The balance sheet's fields in ascending GIFI code: F(class, name,
// (constructor arguments)). The field number is the GIFI code.
#define TAXDATA_GIFI_BALANCE_SCH100_FIELDS(F)        \
    F(CFloatField, fld_2599, QV_RESULT_AMOUNT(2599)) \
    F(CFloatField, fld_3499, QV_RESULT_AMOUNT(3499)) \
    F(CFloatField, fld_3541, QV_SIGNED_AMOUNT(3541)) \
    F(CFloatField, fld_3600, QV_RESULT_AMOUNT(3600)) \
    F(CFloatField, fld_3620, QV_RESULT_AMOUNT(3620)) \
    F(CFloatField, fld_3640, QV_RESULT_AMOUNT(3640)) \
    F(CFloatField, fld_3680, QV_SIGNED_AMOUNT(3680)) \
    F(CFloatField, fld_3849, QV_RESULT_AMOUNT(3849))

// A GIFI balance sheet: Schedule 100 (GIFI type 2), Schedule 101, the
// opening balance sheet (6), or last year's copy of Schedule 100 (7).
class NATPACK_EXPORT TaxData_GIFI_Balance_Sch100 : public CTaxDataBase01
{
public:
    explicit TaxData_GIFI_Balance_Sch100(ENUMTYPE_GIFI type);
    ~TaxData_GIFI_Balance_Sch100() override;

    // Assets and liabilities, up to the retained earnings line 3680.
    virtual int CalculateBeforeF3680();
    // The equity lines, once line 3680 is set.
    virtual int CalculateFinal();

    // Last year's balance sheet, set by the return document on Schedule 100.
    // It lapses by itself when that copy is removed from the return.
    QPointer<TaxData_GIFI_Balance_Sch100> pLastYearData;

    TAXDATA_GIFI_BALANCE_SCH100_FIELDS(QV_FIELD_MEMBER)
};

#endif
