/*
 * Sets up form 15, whose fields are credit results, copies of T2 amounts and the inputs of part 9.
 * The constructor starts every amount at zero and then registers each field under its member name.
 * The one plain member, totalNonBusiTaxDeducted, stays outside that registration.
 */
#include "sch21/taxdata_sch21.h"

namespace {

// The taxable income copied from the T2 return is archived from this version on.
const unsigned int kTaxIncFromT2Version = 65936;

} // namespace

// Members are constructed in the order the header declares them, whatever the order of this list,
// so keep the two in step when adding a field. fld_580 passes its line number, 580, while the
// other fields pass 0. fld_TaxIncFromT2 takes a later version than its neighbours, and
// fld_Part9_prov starts at 0, meaning no province.
TaxData_Sch21::TaxData_Sch21()
    : CTaxDataBase01(ENUMTYPE_FORM(15))
    , fld_ws_non_busi_credit_total(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_busi_credit_total(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_580(false, 0.0, 580, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_F300T2(0.0, 0)
    , fld_F332T2(0.0, 0)
    , fld_F350T2(0.0, 0)
    , fld_F360T2(0.0, 0)
    , fld_IncCanBank(0.0, 0)
    , fld_AmtSubPara115(0.0, 0)
    , fld_F550T2(0.0, 0)
    , fld_F608T2(0.0, 0)
    , fld_F620T2(0.0, 0)
    , fld_F639T2(0.0, 0)
    , fld_F602T2(0.0, 0)
    , fld_F604T2(0.0, 0)
    , fld_Line550T2(0.0, 0)
    , fld_Line620T2(0.0, 0)
    , fld_Line638T2(0.0, 0)
    , fld_Line639T2(0.0, 0)
    , fld_Line560T2(0.0, 0)
    , fld_Line565T2(0.0, 0)
    , fld_Line602T2(0.0, 0)
    , fld_Part9_prov(0, 0, FIELD_ATTR_NONE)
    , fld_TaxIncFromT2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kTaxIncFromT2Version)
    , fld_Part9_J(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , totalNonBusiTaxDeducted(0.0)
{
    // The string repeats the member's name, so a renamed member needs both changed. A new field
    // needs a line here as well as its initialiser.
    registerField(fld_ws_non_busi_credit_total, "fld_ws_non_busi_credit_total");
    registerField(fld_busi_credit_total, "fld_busi_credit_total");
    registerField(fld_580, "fld_580");
    registerField(fld_F300T2, "fld_F300T2");
    registerField(fld_F332T2, "fld_F332T2");
    registerField(fld_F350T2, "fld_F350T2");
    registerField(fld_F360T2, "fld_F360T2");
    registerField(fld_IncCanBank, "fld_IncCanBank");
    registerField(fld_AmtSubPara115, "fld_AmtSubPara115");
    registerField(fld_F550T2, "fld_F550T2");
    registerField(fld_F608T2, "fld_F608T2");
    registerField(fld_F620T2, "fld_F620T2");
    registerField(fld_F639T2, "fld_F639T2");
    registerField(fld_F602T2, "fld_F602T2");
    registerField(fld_F604T2, "fld_F604T2");
    registerField(fld_Line550T2, "fld_Line550T2");
    registerField(fld_Line620T2, "fld_Line620T2");
    registerField(fld_Line638T2, "fld_Line638T2");
    registerField(fld_Line639T2, "fld_Line639T2");
    registerField(fld_Line560T2, "fld_Line560T2");
    registerField(fld_Line565T2, "fld_Line565T2");
    registerField(fld_Line602T2, "fld_Line602T2");
    registerField(fld_Part9_prov, "fld_Part9_prov");
    registerField(fld_TaxIncFromT2, "fld_TaxIncFromT2");
    registerField(fld_Part9_J, "fld_Part9_J");
}

TaxData_Sch21::~TaxData_Sch21() = default;

int TaxData_Sch21::CalculatePart1()
{
    return 0;
}

int TaxData_Sch21::CalculateRest()
{
    return 0;
}

int TaxData_Sch21::CalculatePart9_Prov()
{
    return 0;
}
