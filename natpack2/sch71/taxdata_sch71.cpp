/*
 * Passes form id 134 to the shared base, which registers the fields.
 */
#include "sch71/taxdata_sch71.h"

TaxData_Sch71::TaxData_Sch71()
    : CPartnershipInclusionData(ENUMTYPE_FORM(134))
{
}

TaxData_Sch71::~TaxData_Sch71() = default;
