#ifndef TAXDATA_SCH67_H
#define TAXDATA_SCH67_H

#include "natpack2_global.h"
#include "core/fields.h"
#include "forms/formheaders.h"

// Schedule 67, Canada recovery dividend.
class NATPACK2_EXPORT TaxData_Sch67 : public CTaxDataBase01
{
public:
    TaxData_Sch67();
    ~TaxData_Sch67() override;

    int Calculate();

    CIntField fld_050{50, -1, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION}; // related to a group member: 0 yes, 1 no, -1 not answered
    CStringField fld_100_1{100100, "", 220, FIELD_FIRST_VERSION}; // first group member: name
    CStringField fld_105_1{100105, "", 80, FIELD_FIRST_VERSION};  // and business number
    CFloatField fld_300{0.0, 300}; // tax payable for 2022, to T2 line 725
};

#endif
