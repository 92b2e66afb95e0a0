/*
 * Sets up a form object that identifies itself to CTaxDataBase01 as form 167 and registers no
 * fields.
 */
#include "t661/taxdata_sred_projinfo.h"

TaxData_SRED_ProjInfo::TaxData_SRED_ProjInfo()
    : CTaxDataBase01(ENUMTYPE_FORM(167))
{
}

TaxData_SRED_ProjInfo::~TaxData_SRED_ProjInfo() = default;
