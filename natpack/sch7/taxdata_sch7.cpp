/*
 * Expands one field table for both the initializer list and the registrations, so the two stay in
 * step when a row is added. The getter only picks between two stored amounts.
 */
#include "sch7/taxdata_sch7.h"

TaxData_Sch7::TaxData_Sch7()
    : CTaxDataBase01(ENUMTYPE_FORM(7)) TAXDATA_SCH7_FIELDS(QV_FIELD_INIT)
{
    TAXDATA_SCH7_FIELDS(QV_FIELD_REGISTER)
}

TaxData_Sch7::~TaxData_Sch7() = default;

int TaxData_Sch7::CalculateT2Line400()
{
    return 0;
}

int TaxData_Sch7::CalculateT2Line440()
{
    return 0;
}

int TaxData_Sch7::CalculateT2Line417()
{
    return 0;
}

int TaxData_Sch7::CalculateT2Line445()
{
    return 0;
}

double TaxData_Sch7::getT2Line417()
{
    // The first tax year after 2018 reports line 744 in place of line 745.
    return fld_ws_bFirstAfter2018.m_value ? fld_744.m_value : fld_745.m_value;
}
