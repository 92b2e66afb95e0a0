/*
 * Sets up the filing wizard's data: its bindable fields, listed by address in m_fields, and a
 * variable map that is the caller's or, for null, its own.
 */
#include "filing/ppgdataat1filing.h"

PpgDataAT1Filing::PpgDataAT1Filing(int formType, std::map<std::string, CString> *vars)
    : fld_term(0, "", 80, FIELD_FIRST_VERSION)
    , fld_bAgree(0, 0)
    , fld_at1_name(0, "", 80, FIELD_FIRST_VERSION)
    , fld_at1_can(0, "", 80, FIELD_FIRST_VERSION)
    , fld_info(0, "", 80, FIELD_FIRST_VERSION)
    , m_nFormType(formType)
    , m_pVars(vars ? vars : &m_ownVars)
{
    m_fields = {&fld_term, &fld_bAgree, &fld_at1_name, &fld_at1_can, &fld_info};
}
