/*
 * Sets up the lines of a GST return as amount fields starting at 0 and registers them by name with
 * the form base. The constructor does all of this: the fields are built first, in the order the
 * class declares them, and the body then registers them in that same order.
 */
#include "gst/ctaxdata_gst_return.h"

namespace {

// Every line of this return carries the same field number.
const int kLineNumber = 1;

} // namespace

CTaxData_GST_Return::CTaxData_GST_Return()
    : CTaxData_Form(FORM_KIND_FORM, 9)
    , fld_105(true, 0.0, kLineNumber, false, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_106(true, 0.0, kLineNumber, false, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_107(true, 0.0, kLineNumber, false, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_108(true, 0.0, kLineNumber, false, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_109(false, 0.0, kLineNumber, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_110(true, 0.0, kLineNumber, false, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_111(true, 0.0, kLineNumber, false, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_112(true, 0.0, kLineNumber, false, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_113A(false, 0.0, kLineNumber, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_205(true, 0.0, kLineNumber, false, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_405(true, 0.0, kLineNumber, false, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_113B(true, 0.0, kLineNumber, false, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_113C(false, 0.0, kLineNumber, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_114(true, 0.0, kLineNumber, false, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_115(true, 0.0, kLineNumber, false, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    // The lines share one field number, so the name passed here is what tells them apart.
    registerField(fld_105, "fld_105");
    registerField(fld_106, "fld_106");
    registerField(fld_107, "fld_107");
    registerField(fld_108, "fld_108");
    registerField(fld_109, "fld_109");
    registerField(fld_110, "fld_110");
    registerField(fld_111, "fld_111");
    registerField(fld_112, "fld_112");
    registerField(fld_113A, "fld_113A");
    registerField(fld_205, "fld_205");
    registerField(fld_405, "fld_405");
    registerField(fld_113B, "fld_113B");
    registerField(fld_113C, "fld_113C");
    registerField(fld_114, "fld_114");
    registerField(fld_115, "fld_115");
}

CTaxData_GST_Return::~CTaxData_GST_Return() = default;

int CTaxData_GST_Return::Calculate()
{
    return 0;
}
