#ifndef TAXDATA_SCH68_H
#define TAXDATA_SCH68_H

#include "natpack2_global.h"
#include "core/fields.h"
#include "forms/formheaders.h"

// Schedule 68, additional tax on banks and life insurers.
class NATPACK2_EXPORT TaxData_Sch68 : public CTaxDataBase01
{
public:
    TaxData_Sch68();
    ~TaxData_Sch68() override;

    int Calculate();

    CIntField fld_010{10, -1, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION}; // related to a group member: 0 yes, 1 no, -1 not answered
    CStringField fld_CorpName_1{0, "", 220, FIELD_FIRST_VERSION}; // first group member: name
    CStringField fld_CorpBN_1{0, "", 20, FIELD_FIRST_VERSION};    // and business number
    CFloatField fld_250{0.0, 250}; // taxable income
    CFloatField fld_daysAfter220407{0.0, 0}; // days of the tax year after 7 April 2022
    CFloatField fld_daysInTY{0.0, 0};
    CFloatField fld_300{0.0, 300}; // the additional tax, to T2 line 565
};

#endif
