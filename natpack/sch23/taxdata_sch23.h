#ifndef TAXDATA_SCH23_H
#define TAXDATA_SCH23_H

#include "natpack_global.h"

#include "core/fields.h"
#include "forms/fieldtable.h"
#include "forms/formheaders.h"

// One associated corporation: name, business number, association code,
// business limit for the year, percentage allocated and limit allocated.
#define TAXDATA_SCH23_ROW(F, n)                                                                        \
    F(CStringField, fld_BusiName2_##n, (n * 100000 + 100, "", 256, 65863))                             \
    F(CStringField, fld_BusiNumber_##n, (n * 100000 + 200, "", 15, FIELD_FIRST_VERSION))               \
    F(CIntField, fld_AsscCode_##n, (n * 100000 + 300, 0, 1, 0, 65862))                                 \
    F(CFloatField, fld_LimitB4_##n, (true, 0.0, 0, false, 1, 0, FIELD_FIRST_VERSION))                  \
    F(CPercentField, fld_Percent_##n, (true, 0.0, n * 100000 + 350, false, 1, 0, FIELD_FIRST_VERSION)) \
    F(CFloatField, fld_LimitAfter_##n, (true, 0.0, n * 100000 + 400, false, 1, 0, FIELD_FIRST_VERSION))

// Schedule 23's fields in the order of the schedule: F(class, name,
// (constructor arguments)). Row 1 is the reporting corporation.
#define TAXDATA_SCH23_FIELDS(F)                                    \
    F(CStringField, fld_CalYear, (50, "", 4, FIELD_FIRST_VERSION)) \
    QV_ROWS_1_100(TAXDATA_SCH23_ROW, F)

// Schedule 23, agreement among associated CCPCs to allocate the business
// limit (form 30).
class NATPACK_EXPORT TaxData_Sch23 : public CTaxDataBase01
{
public:
    TaxData_Sch23();
    ~TaxData_Sch23() override;

    // Each row's business limit after the allocation.
    int Calculate();
    // The limit allocated to the first row with that business number, letter
    // case ignored; 0 when no row has it.
    double GetBusinessLimit(const CString &bn);
    bool hasEntryForBN(const CString &bn);

    TAXDATA_SCH23_FIELDS(QV_FIELD_MEMBER)
};

#endif
