/*
 * Sets up Schedule 18 as form 26. The constructor gives every amount a start of 0.0, then
 * registers the fields under their member names in the same order as the initialiser list. The
 * jurisdiction is held beside the fields as a plain member.
 */
#include "sch18/taxdata_sch18.h"

namespace {

// The check box has an archive form from this version on.
const unsigned int kOverwriteVersion = 65945;

} // namespace

// Only fld_120, fld_190 and fld_290 carry a line number; the other amounts have 0 and cannot be
// told apart by number. The check box fld_overwrite_D takes kOverwriteVersion where the amounts
// spelled out in full take FIELD_FIRST_VERSION.
TaxData_Sch18::TaxData_Sch18()
    : CTaxDataBase01(ENUMTYPE_FORM(26))
    , fld_beforeB(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_120(0.0, 120)
    , fld_overwrite_D(0, 0, FIELD_ATTR_NONE, 0, kOverwriteVersion)
    , fld_D(0.0, 0)
    , fld_190(true, 0.0, 190, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_on_inc(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_total_inc(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_Z_1(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_BB(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_CC(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_MBInc(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_TotalInc(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_QQ_1(0.0, 0)
    , fld_SS(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_TT(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_xo_taxinc(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_nl_taxinc(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_pe_taxinc(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_no_taxinc(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_ns_taxinc(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_nb_taxinc(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_sk_taxinc(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_bc_taxinc(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_nt_taxinc(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_yt_taxinc(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_nu_taxinc(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_290(true, 0.0, 290, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , m_jurisdiction(PROVINCE_NONE)
{
    registerField(fld_beforeB, "fld_beforeB");
    registerField(fld_120, "fld_120");
    registerField(fld_overwrite_D, "fld_overwrite_D");
    registerField(fld_D, "fld_D");
    registerField(fld_190, "fld_190");
    registerField(fld_on_inc, "fld_on_inc");
    // Not the same field as fld_TotalInc further down: the two names differ only in case and an
    // underscore, so copy them exactly.
    registerField(fld_total_inc, "fld_total_inc");
    registerField(fld_Z_1, "fld_Z_1");
    registerField(fld_BB, "fld_BB");
    registerField(fld_CC, "fld_CC");
    registerField(fld_MBInc, "fld_MBInc");
    registerField(fld_TotalInc, "fld_TotalInc");
    registerField(fld_QQ_1, "fld_QQ_1");
    registerField(fld_SS, "fld_SS");
    registerField(fld_TT, "fld_TT");
    // The eleven _taxinc fields are built with identical arguments, so a name paired with the
    // wrong field here would compile and leave no other trace in the set-up.
    registerField(fld_xo_taxinc, "fld_xo_taxinc");
    registerField(fld_nl_taxinc, "fld_nl_taxinc");
    registerField(fld_pe_taxinc, "fld_pe_taxinc");
    registerField(fld_no_taxinc, "fld_no_taxinc");
    registerField(fld_ns_taxinc, "fld_ns_taxinc");
    registerField(fld_nb_taxinc, "fld_nb_taxinc");
    registerField(fld_sk_taxinc, "fld_sk_taxinc");
    registerField(fld_bc_taxinc, "fld_bc_taxinc");
    registerField(fld_nt_taxinc, "fld_nt_taxinc");
    registerField(fld_yt_taxinc, "fld_yt_taxinc");
    registerField(fld_nu_taxinc, "fld_nu_taxinc");
    // This is the last registration: m_jurisdiction is not registered, so whatever walks the
    // registered fields does not meet it. It stays PROVINCE_NONE until it is assigned directly.
    registerField(fld_290, "fld_290");
}

TaxData_Sch18::~TaxData_Sch18() = default;

int TaxData_Sch18::Calculate()
{
    return 0;
}
