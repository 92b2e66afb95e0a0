/*
 * Passes form id 135 to the shared base, which registers the fields.
 */
#include "sch72/taxdata_sch72.h"

TaxData_Sch72::TaxData_Sch72()
    : CPartnershipInclusionData(ENUMTYPE_FORM(135))
{
}

TaxData_Sch72::~TaxData_Sch72() = default;
