/*
 * Gives the wizard's answers their starting values, blank or zero apart from the program account
 * 0001, and tidies the business number.
 */
#include "windows/ppgdatanewreturnbasic.h"

#include "util/texthelpers.h"

PpgDataNewReturnBasic::PpgDataNewReturnBasic()
    : fld_BusiName(0, "", 120, FIELD_FIRST_VERSION)
    , fld_BN1(0, "", 9, FIELD_FIRST_VERSION)
    , fld_BN2(0, "0001", 4, FIELD_FIRST_VERSION)
    , fld_tys(0, FIELD_ATTR_NONE)
    , fld_tye(0, FIELD_ATTR_NONE)
    , fld_TaxProv(0, 0, FIELD_ATTR_NONE)
    , fld_BusiType(0, 0, FIELD_ATTR_NONE)
    , fld_bSch3(0, 0)
    , fld_bSch4(0, 0)
    , fld_bSch6(0, 0)
    , fld_bSch7(0, 0)
    , fld_bSch8(0, 0)
    , fld_bSch50(0, 0)
{
}

int PpgDataNewReturnBasic::prepareForDisplay()
{
    CString digits;
    // Digits go to a separate string first; "12345 6789" becomes "123456789".
    GetPureDigitStr(fld_BN1.m_value, digits);
    fld_BN1.m_value = digits;
    return 0;
}
