/*
 * Holds the summary form's fields for whichever form number the caller passes, so one class serves
 * both the current and the prior year. The constructor starts texts empty, amounts at zero and the
 * filing status at -1, then registers each field with the base class. The values come from
 * outside, and Calculate leaves them untouched, so what was filled in survives a later
 * calculation.
 */
#include "t1ks/taxdata_t1ksnew.h"

// The form number goes straight to the base class; the fields are the same for both years.
TaxData_T1KSNew::TaxData_T1KSNew(ENUMTYPE_FORM form)
    : CTaxDataBase01(form)
    , fld_BusiName(0, "", 200, FIELD_FIRST_VERSION)
    , fld_Phone(0, "", 16, FIELD_FIRST_VERSION)
    , fld_Addr(0, "", 80, FIELD_FIRST_VERSION)
    , fld_LargerCity(0, "", 80, FIELD_FIRST_VERSION)
    , fld_AuthPerson(0, "", 100, FIELD_FIRST_VERSION)
    , fld_FileStatus(-1, FIELD_ATTR_NONE)
    , fld_ConfirmCode(0, "", 80, FIELD_FIRST_VERSION)
    , fld_FileDate(0, "", 80, FIELD_FIRST_VERSION)
    , fld_BusinessLimit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_fedtax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_400(false, 0.0, 400, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_provtax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_700(false, 0.0, 700, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_totaltax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_712(false, 0.0, 712, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_netincome(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_taxincome(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_Refund(0.0, 484)
    , fld_Balance(0.0, 485)
    , fld_profname(0, "", 160, FIELD_FIRST_VERSION)
    , fld_profphone(0, "", 20, FIELD_FIRST_VERSION)
    , fld_profaddr1(0, "", 80, FIELD_FIRST_VERSION)
    , fld_profaddr2(0, "", 80, FIELD_FIRST_VERSION)
    , fld_profaddr3(0, "", 80, FIELD_FIRST_VERSION)
{
    // Repeats the whole field list after the initialisers; a field added to the class needs an
    // entry in both.
    registerField(fld_BusiName, "fld_BusiName");
    registerField(fld_Phone, "fld_Phone");
    registerField(fld_Addr, "fld_Addr");
    registerField(fld_LargerCity, "fld_LargerCity");
    registerField(fld_AuthPerson, "fld_AuthPerson");
    registerField(fld_FileStatus, "fld_FileStatus");
    registerField(fld_ConfirmCode, "fld_ConfirmCode");
    registerField(fld_FileDate, "fld_FileDate");
    registerField(fld_BusinessLimit, "fld_BusinessLimit");
    registerField(fld_fedtax, "fld_fedtax");
    registerField(fld_400, "fld_400");
    registerField(fld_provtax, "fld_provtax");
    registerField(fld_700, "fld_700");
    registerField(fld_totaltax, "fld_totaltax");
    registerField(fld_712, "fld_712");
    registerField(fld_netincome, "fld_netincome");
    registerField(fld_taxincome, "fld_taxincome");
    registerField(fld_Refund, "fld_Refund");
    registerField(fld_Balance, "fld_Balance");
    registerField(fld_profname, "fld_profname");
    registerField(fld_profphone, "fld_profphone");
    registerField(fld_profaddr1, "fld_profaddr1");
    registerField(fld_profaddr2, "fld_profaddr2");
    registerField(fld_profaddr3, "fld_profaddr3");
}

TaxData_T1KSNew::~TaxData_T1KSNew() = default;

// Changes nothing and returns 0: the amounts are copies of results worked out in the T2 return,
// and this form does not recompute them.
int TaxData_T1KSNew::Calculate()
{
    return 0;
}
