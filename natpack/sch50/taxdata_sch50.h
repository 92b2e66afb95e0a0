#ifndef TAXDATA_SCH50_H
#define TAXDATA_SCH50_H

#include "natpack_global.h"

#include "core/datefields.h"
#include "core/fields.h"
#include "forms/fieldtable.h"
#include "forms/taxdataform.h"

// Schedule 50's fields in the order of the schedule: F(class, name,
// (constructor arguments)). It keeps its own identification block, which the
// whole-return calculation copies from the T2 return.
#define TAXDATA_SCH50_FIELDS(F)                         \
    F(CStringField, fld_CorpName2, (0, "", 256, 65876)) \
    F(CStringField, fld_BusiNumber, (0, "", 20, 65876)) \
    F(CDateField, fld_TaxYearEnd, (QDate(), false, 0, 0, 65876))

// Schedule 50, shareholder information (form 8).
class NATPACK_EXPORT TaxData_Sch50 : public CTaxData_Form
{
public:
    TaxData_Sch50();
    ~TaxData_Sch50() override;

    int Calculate();

    TAXDATA_SCH50_FIELDS(QV_FIELD_MEMBER)
};

#endif
