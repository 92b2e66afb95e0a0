#include "t1135/taxdata_t1135new.h"

namespace {

const int kNotAnswered = -1;
// Any result but 0 stops the filing flow before the return's tail is written.
const int kNothingWritten = -1;

} // namespace

TaxData_T1135New::TaxData_T1135New()
    : CTaxData_Form(FORM_KIND_FORM, 173)
    , fld_Amended(0, 0)
    , fld_ClaimType(-1, FIELD_ATTR_NONE)
    , fld_CorpName(0, "", 175, FIELD_FIRST_VERSION)
    , fld_BN1(0, "", 9, FIELD_FIRST_VERSION)
    , fld_BN2(0, "", 4, FIELD_FIRST_VERSION)
    , fld_fromdate(0, FIELD_ATTR_NEXT_YEAR)
    , fld_todate(0, FIELD_ATTR_NEXT_YEAR)
    , fld_FileStatus(0, FIELD_ATTR_NONE)
    , fld_ConfirmCode(0, "", 80, FIELD_FIRST_VERSION)
    , fld_FileDate(0, "", 80, FIELD_FIRST_VERSION)
{
    registerField(fld_Amended, "fld_Amended");
    registerField(fld_ClaimType, "fld_ClaimType");
    registerField(fld_CorpName, "fld_CorpName");
    registerField(fld_BN1, "fld_BN1");
    registerField(fld_BN2, "fld_BN2");
    registerField(fld_fromdate, "fld_fromdate");
    registerField(fld_todate, "fld_todate");
    registerField(fld_FileStatus, "fld_FileStatus");
    registerField(fld_ConfirmCode, "fld_ConfirmCode");
    registerField(fld_FileDate, "fld_FileDate");
}

TaxData_T1135New::~TaxData_T1135New() = default;

int TaxData_T1135New::Calculate01()
{
    return 0;
}

int TaxData_T1135New::GetFormDataByFieldNum(int code, CString *text, double *value)
{
    CString unusedText;
    double unusedValue = 0.0;
    return GetFormDataByFieldNum(code, text ? *text : unusedText, value ? *value : unusedValue);
}

int TaxData_T1135New::GetFormDataByFieldNum(int, CString &, double &)
{
    return kNotAnswered;
}

int TaxData_T1135New::Validate(unsigned char, std::list<CString> &)
{
    return 0;
}

int TaxData_T1135New::getT1135XMLContent(const CString &, FILE *)
{
    // An empty body must never reach the filing service as a written return.
    return kNothingWritten;
}
