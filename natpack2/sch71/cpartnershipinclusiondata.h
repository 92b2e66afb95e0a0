#ifndef CPARTNERSHIPINCLUSIONDATA_H
#define CPARTNERSHIPINCLUSIONDATA_H

#include "natpack2_global.h"
#include "core/datefields.h"
#include "core/fields.h"
#include "forms/formheaders.h"

// What Schedules 71 and 72 share: one partnership's income inclusion. The two
// differ only in their form id, and Schedule 73 tells them apart by it.
class NATPACK2_EXPORT CPartnershipInclusionData : public CTaxDataBase01
{
public:
    ~CPartnershipInclusionData() override;

    int Calculate();

    CStringField fld_PartnershipName{0, "", 120, FIELD_FIRST_VERSION};
    CStringField fld_pn1{0, "", 9, FIELD_FIRST_VERSION}; // account number before "RZ"
    CStringField fld_pn2{0, "", 4, FIELD_FIRST_VERSION}; // and after it
    CDateField fld_DateStart{0, FIELD_ATTR_NONE};        // the partnership's fiscal period
    CDateField fld_DateEnd{0, FIELD_ATTR_NONE};
    CFloatField fld_2I{0.0, 0}; // stub period accrual
    CFloatField fld_2J{0.0, 0}; // designated qualified resource expenses
    CFloatField fld_2K{0.0, 0}; // discretionary amount designated
    CFloatField fld_3E{0.0, 0}; // income inclusion for a new corporate member
    CFloatField fld_4T{0.0, 0}; // income shortfall adjustment
    CFloatField fld_4W{0.0, 0}; // threshold amount

protected:
    explicit CPartnershipInclusionData(ENUMTYPE_FORM form);
};

#endif
