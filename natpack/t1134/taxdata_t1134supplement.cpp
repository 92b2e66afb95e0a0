/*
 * Sets up form 194, the supplement for one affiliate, with the claim type, numbers and dates of
 * the T1134 beside its own position and the supplement count. Each field is registered under its
 * member name. The three XML calls, one per template, leave the map as it was and return 0.
 */
#include "t1134/taxdata_t1134supplement.h"

// The claim type starts at -1, which is neither 0 for a corporation nor 2 for a partnership, so a
// supplement not yet filled from the T1134 can be told apart.
TaxData_T1134Supplement::TaxData_T1134Supplement()
    : CTaxDataBase01(ENUMTYPE_FORM(194))
    , fld_sumStatus(0, 0, FIELD_ATTR_NONE)
    , fld_indexSlip(0.0, 0)
    , fld_TotalSlips(0.0, 0)
    , fld_ClaimType(-1, FIELD_ATTR_NONE)
    , fld_BN1(0, "", 9, FIELD_FIRST_VERSION)
    , fld_BN2(0, "", 4, FIELD_FIRST_VERSION)
    , fld_PN1(0, "", 9, FIELD_FIRST_VERSION)
    , fld_PN2(0, "", 4, FIELD_FIRST_VERSION)
    , fld_fromdate(0, FIELD_ATTR_NEXT_YEAR)
    , fld_todate(0, FIELD_ATTR_NEXT_YEAR)
{
    registerField(fld_sumStatus, "fld_sumStatus");
    registerField(fld_indexSlip, "fld_indexSlip");
    registerField(fld_TotalSlips, "fld_TotalSlips");
    registerField(fld_ClaimType, "fld_ClaimType");
    registerField(fld_BN1, "fld_BN1");
    registerField(fld_BN2, "fld_BN2");
    registerField(fld_PN1, "fld_PN1");
    registerField(fld_PN2, "fld_PN2");
    registerField(fld_fromdate, "fld_fromdate");
    registerField(fld_todate, "fld_todate");
}

TaxData_T1134Supplement::~TaxData_T1134Supplement() = default;

int TaxData_T1134Supplement::Calculate()
{
    return 0;
}

int TaxData_T1134Supplement::getXmlMapVarsPart1(std::map<std::string, CString> &)
{
    return 0;
}

int TaxData_T1134Supplement::getXmlMapVarsPart2(std::map<std::string, CString> &)
{
    return 0;
}

int TaxData_T1134Supplement::getXmlMapVarsPart3(std::map<std::string, CString> &)
{
    return 0;
}
