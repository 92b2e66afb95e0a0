#ifndef TAXDATA_SCH130_H
#define TAXDATA_SCH130_H

#include "natpack2_global.h"
#include "core/fields.h"
#include "forms/formheaders.h"

// Schedule 130, excessive interest and financing expenses limitation.
class NATPACK2_EXPORT TaxData_SCH130 : public CTaxDataBase01
{
public:
    TaxData_SCH130();
    ~TaxData_SCH130() override;

    int Calculate();

    // B of Part 2L: the excess interest and financing expenses.
    CFloatField fld_part2L_lineB{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION};
    // Line 158: add-back of partnership interest and financing expenses.
    CFloatField fld_158{false, 0.0, 158, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION};
    // A of Part 2O: restricted interest and financing expenses of the year.
    CFloatField fld_part2O_totalA{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION};
};

#endif
