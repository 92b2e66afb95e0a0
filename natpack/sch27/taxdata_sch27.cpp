/*
 * Holds the amounts of form 32 and supplies the smaller of two part 9 amounts. The getter reads
 * the stored fields and calculates neither, so both must be up to date before it is called.
 */
#include "sch27/taxdata_sch27.h"

#include <algorithm>

// The two tax year dates are not listed, so QDate's default constructor leaves them null until
// they are set.
TaxData_Sch27::TaxData_Sch27()
    : CTaxDataBase01(ENUMTYPE_FORM(32))
    , fld_120_overwrite(0, 0)
    , fld_120(0.0, 120)
    , fld_Part9_LeastAmt(0.0, 0)
    , fld_Part9_9B(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_Part9_F360T2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_Part9_LeastAmt2(0.0, 0)
    , fld_Part9_F440T2(0.0, 0)
    , fld_Part9_F636T2(0.0, 0)
    , fld_Part9_9H(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_Part9_616(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_13C(0.0, 0)
    , fld_LeastAmt3(0.0, 0)
    , fld_LIne440T2(0.0, 0)
    , fld_Part13_Line636T2(0.0, 0)
{
    registerField(fld_120_overwrite, "fld_120_overwrite");
    registerField(fld_120, "fld_120");
    registerField(fld_Part9_LeastAmt, "fld_Part9_LeastAmt");
    registerField(fld_Part9_9B, "fld_Part9_9B");
    registerField(fld_Part9_F360T2, "fld_Part9_F360T2");
    registerField(fld_Part9_LeastAmt2, "fld_Part9_LeastAmt2");
    registerField(fld_Part9_F440T2, "fld_Part9_F440T2");
    registerField(fld_Part9_F636T2, "fld_Part9_F636T2");
    registerField(fld_Part9_9H, "fld_Part9_9H");
    registerField(fld_Part9_616, "fld_Part9_616");
    registerField(fld_13C, "fld_13C");
    registerField(fld_LeastAmt3, "fld_LeastAmt3");
    registerField(fld_LIne440T2, "fld_LIne440T2");
    registerField(fld_Part13_Line636T2, "fld_Part13_Line636T2");
}

TaxData_Sch27::~TaxData_Sch27() = default;

int TaxData_Sch27::Calculate02()
{
    return 0;
}

// With 9B at 500 and 9H at 300 the result is 300. There is no floor at zero: 200 and -50 give -50.
// While both fields hold their starting values the result is 0.
double TaxData_Sch27::getLessVandYPart9()
{
    return std::min(fld_Part9_9B.m_value, fld_Part9_9H.m_value);
}
