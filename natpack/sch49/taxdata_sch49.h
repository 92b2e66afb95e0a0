#ifndef TAXDATA_SCH49_H
#define TAXDATA_SCH49_H

#include "natpack_global.h"

#include "core/fields.h"
#include "forms/fieldtable.h"
#include "forms/formheaders.h"

// One associated corporation: name, business number, whether it is a CCPC
// and the expenditure limit allocated to it. Rows 6 to 20 came later.
#define TAXDATA_SCH49_ROW(F, n)                                                                         \
    F(CStringField, fld_CorpName_##n, (n * 100000 + 100, "", 80, n <= 5 ? FIELD_FIRST_VERSION : 65937)) \
    F(CStringField, fld_BN_##n, (n * 100000 + 200, "", 20, n <= 5 ? FIELD_FIRST_VERSION : 65937))       \
    F(CBoolField, fld_bCCPC_##n, (n * 100000 + 300, 0, 1, 0, n <= 5 ? 65537 : 65937))                   \
    F(CFloatField, fld_ExpLimitAlloc_##n,                                                               \
      (true, 0.0, n * 100000 + 400, false, 1, 0, n <= 5 ? FIELD_FIRST_VERSION : 65937))

// Schedule 49's fields in the order of the schedule: F(class, name,
// (constructor arguments)). Row 1 is the reporting corporation.
#define TAXDATA_SCH49_FIELDS(F)                                    \
    F(CStringField, fld_CalYear, (50, "", 4, FIELD_FIRST_VERSION)) \
    QV_ROWS_1_20(TAXDATA_SCH49_ROW, F)

// Schedule 49, agreement among associated CCPCs to allocate the expenditure
// limit (form 47).
class NATPACK_EXPORT TaxData_Sch49 : public CTaxDataBase01
{
public:
    TaxData_Sch49();
    ~TaxData_Sch49() override;

    int Calculate();
    // Whether a listed corporation other than this one is associated with it.
    bool isAssociatedWithBN();
    // The limit allocated to the first row with that business number, letter
    // case ignored; 0 when no row has it.
    double GetExpenditureLimit(const CString &bn);

    TAXDATA_SCH49_FIELDS(QV_FIELD_MEMBER)
};

#endif
