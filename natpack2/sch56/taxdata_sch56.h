#ifndef TAXDATA_SCH56_H
#define TAXDATA_SCH56_H

#include "natpack2_global.h"
#include "core/fields.h"
#include "forms/formheaders.h"

// Schedule 56, Part II.2 tax on repurchases of equity.
class NATPACK2_EXPORT TaxData_Sch56 : public CTaxDataBase01
{
public:
    TaxData_Sch56();
    ~TaxData_Sch56() override;

    int Calculate();

    CFloatField fld_line_G{0.0, 0}; // amount G, the tax
};

#endif
