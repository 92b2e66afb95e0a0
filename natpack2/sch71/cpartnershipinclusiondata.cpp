/*
 * Gives Schedules 71 and 72 one common set of fields: the derived constructor passes its form id
 * up, and this constructor registers the fields under their member names. Calculate returns 0 and
 * changes none of them.
 */
#include "sch71/cpartnershipinclusiondata.h"

CPartnershipInclusionData::CPartnershipInclusionData(ENUMTYPE_FORM form)
    : CTaxDataBase01(form)
{
    registerField(fld_PartnershipName, "fld_PartnershipName");
    registerField(fld_pn1, "fld_pn1");
    registerField(fld_pn2, "fld_pn2");
    registerField(fld_DateStart, "fld_DateStart");
    registerField(fld_DateEnd, "fld_DateEnd");
    registerField(fld_2I, "fld_2I");
    registerField(fld_2J, "fld_2J");
    registerField(fld_2K, "fld_2K");
    registerField(fld_3E, "fld_3E");
    registerField(fld_4T, "fld_4T");
    registerField(fld_4W, "fld_4W");
}

CPartnershipInclusionData::~CPartnershipInclusionData() = default;

int CPartnershipInclusionData::Calculate()
{
    return 0;
}
