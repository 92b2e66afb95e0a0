/*
 * Holds the filer's identity, reporting period and filing status for form 193, and registers each
 * field under its member name. The claim type and the filing status start at -1, which keeps an
 * unanswered claim type apart from 0, a corporation. The calls for the filing name, the filing
 * number and the XML leave the caller's objects as they were.
 */
#include "t1134/taxdata_t1134.h"

namespace {

// Any result but 0 tells the caller that nothing was written.
const int kNothingWritten = -1;

} // namespace

TaxData_T1134::TaxData_T1134()
    : CTaxDataBase01(ENUMTYPE_FORM(193))
    , fld_Amended(0, 0)
    , fld_ClaimType(-1, FIELD_ATTR_NONE)
    , fld_CorpName(0, "", 175, FIELD_FIRST_VERSION)
    , fld_BN1(0, "", 9, FIELD_FIRST_VERSION)
    , fld_BN2(0, "", 4, FIELD_FIRST_VERSION)
    , fld_PN1(0, "", 9, FIELD_FIRST_VERSION)
    , fld_PN2(0, "", 4, FIELD_FIRST_VERSION)
    , fld_fromdate(0, FIELD_ATTR_NEXT_YEAR)
    , fld_todate(0, FIELD_ATTR_NEXT_YEAR)
    , fld_NumOfT1134Supps(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_FileStatus(-1, FIELD_ATTR_NONE)
    , fld_ConfirmCode(0, "", 80, FIELD_FIRST_VERSION)
    , fld_FileDate(0, "", 80, FIELD_FIRST_VERSION)
{
    registerField(fld_Amended, "fld_Amended");
    registerField(fld_ClaimType, "fld_ClaimType");
    registerField(fld_CorpName, "fld_CorpName");
    registerField(fld_BN1, "fld_BN1");
    registerField(fld_BN2, "fld_BN2");
    registerField(fld_PN1, "fld_PN1");
    registerField(fld_PN2, "fld_PN2");
    registerField(fld_fromdate, "fld_fromdate");
    registerField(fld_todate, "fld_todate");
    registerField(fld_NumOfT1134Supps, "fld_NumOfT1134Supps");
    registerField(fld_FileStatus, "fld_FileStatus");
    registerField(fld_ConfirmCode, "fld_ConfirmCode");
    registerField(fld_FileDate, "fld_FileDate");
}

TaxData_T1134::~TaxData_T1134() = default;

int TaxData_T1134::Calculate()
{
    return 0;
}

int TaxData_T1134::getTaxYear()
{
    return 0;
}

// The string keeps whatever it held before the call, and so does the one passed to
// getFilingNumber.
void TaxData_T1134::getFilingName(CString &) {}

void TaxData_T1134::getFilingNumber(CString &) {}

int TaxData_T1134::getXmlMapVars(std::map<std::string, CString> &)
{
    return 0;
}

// Returns non-zero without touching the file, so a caller that tests for 0 does not take the
// content as written.
int TaxData_T1134::getXmlContent(FILE *)
{
    return kNothingWritten;
}
