/*
 * Holds the investment tax credit amounts of form 35 and adds three of them into one total. The
 * constructor gives every field its starting value and registers it under its member name. Three
 * plain members, bIsCCPC, bHasSch49 and dT661Line557, are initialised but not registered. getITC
 * works from the stored amounts, so its result is only as current as they are.
 */
#include "sch31/taxdata_sch31.h"

TaxData_Sch31::TaxData_Sch31()
    : CTaxDataBase01(ENUMTYPE_FORM(35))
    , fld_260_overwrite(0, 0)
    , fld_260(0.0, 260)
    , fld_310(0.0, 310)
    , fld_page3_CorpName2(0, "", 256, FIELD_FIRST_VERSION)
    , fld_page3_BusiNumber(0, "", 20, FIELD_FIRST_VERSION)
    , fld_page3_TaxYearEnd(0, FIELD_ATTR_NONE)
    , fld_360(false, 0.0, 360, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_370(0.0, 370)
    , fld_385(385, -1, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_400(0.0, 400)
    , fld_Part10_DaysInYear(0.0, 0)
    , fld_460(0.0, 460)
    , fld_480(0.0, 480)
    , fld_490(0.0, 490)
    , fld_560_overwrite(0, 0)
    , fld_560(0.0, 560)
    , fld_610(0.0, 610)
    , fld_785_overwrite(0, 0)
    , fld_785(0.0, 785)
    , fld_140(false, 0.0, 140, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_155(false, 0.0, 155, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_170(false, 0.0, 170, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_185(0.0, 185)
    , fld_200(false, 0.0, 200, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_CleanEconomyITC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_RecapITC_Sch75(0.0, 0)
    , fld_RecapITC_Sch76(0.0, 0)
    , fld_TotalRecapITC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_Part30_B6(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , bIsCCPC(false)
    , bHasSch49(false)
    , dT661Line557(0.0)
{
    // Each overwrite flag is registered just before its amount, in the order of the initialiser
    // list. The three plain members have no line here.
    registerField(fld_260_overwrite, "fld_260_overwrite");
    registerField(fld_260, "fld_260");
    registerField(fld_310, "fld_310");
    registerField(fld_page3_CorpName2, "fld_page3_CorpName2");
    registerField(fld_page3_BusiNumber, "fld_page3_BusiNumber");
    registerField(fld_page3_TaxYearEnd, "fld_page3_TaxYearEnd");
    registerField(fld_360, "fld_360");
    registerField(fld_370, "fld_370");
    registerField(fld_385, "fld_385");
    registerField(fld_400, "fld_400");
    registerField(fld_Part10_DaysInYear, "fld_Part10_DaysInYear");
    registerField(fld_460, "fld_460");
    registerField(fld_480, "fld_480");
    registerField(fld_490, "fld_490");
    registerField(fld_560_overwrite, "fld_560_overwrite");
    registerField(fld_560, "fld_560");
    registerField(fld_610, "fld_610");
    registerField(fld_785_overwrite, "fld_785_overwrite");
    registerField(fld_785, "fld_785");
    registerField(fld_140, "fld_140");
    registerField(fld_155, "fld_155");
    registerField(fld_170, "fld_170");
    registerField(fld_185, "fld_185");
    registerField(fld_200, "fld_200");
    registerField(fld_CleanEconomyITC, "fld_CleanEconomyITC");
    registerField(fld_RecapITC_Sch75, "fld_RecapITC_Sch75");
    registerField(fld_RecapITC_Sch76, "fld_RecapITC_Sch76");
    registerField(fld_TotalRecapITC, "fld_TotalRecapITC");
    registerField(fld_Part30_B6, "fld_Part30_B6");
}

TaxData_Sch31::~TaxData_Sch31() = default;

int TaxData_Sch31::Calculate()
{
    return 0;
}

double TaxData_Sch31::getITC()
{
    return fld_310.m_value + fld_610.m_value + fld_CleanEconomyITC.m_value;
}

bool TaxData_Sch31::isAssociated()
{
    return false;
}
