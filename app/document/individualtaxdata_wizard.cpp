/*
 * Builds a new return from the wizard's page. CreateFromWizard begins with InitNewReturn, copies
 * the company's identification, tax year and jurisdiction into the T2 through fillT2, then asks
 * for Schedule 1, the GIFI schedules whose firstFlag is set, two further GIFI schedules, and the
 * optional schedules ticked on the page. The optional ones come from a table of box and form type,
 * so offering another takes one more row.
 */
#include "document/individualtaxdata.h"

#include "document/documenthost.h"
#include "forms/formids.h"
#include "t2/taxdata_t2new.h"
#include "windows/ppgdatanewreturnbasic.h"

#include <QDate>

namespace {

// Jurisdiction codes above this are no province of a head office.
const int kLastHeadOfficeProvince = 13;

// The schedules the wizard offers, with the box that asks for each.
struct OptionalSchedule
{
    // A member pointer, not a value: CreateFromWizard applies it to the page it is given.
    CBoolField PpgDataNewReturnBasic::*box;
    ENUMTYPE_FORM formType;
};

const OptionalSchedule kOptionalSchedules[] = {
    {&PpgDataNewReturnBasic::fld_bSch3, FORM_SCH3},
    {&PpgDataNewReturnBasic::fld_bSch4, FORM_SCH4},
    {&PpgDataNewReturnBasic::fld_bSch7, FORM_SCH7},
    {&PpgDataNewReturnBasic::fld_bSch8, FORM_SCH8},
    {&PpgDataNewReturnBasic::fld_bSch50, FORM_SCH50},
    {&PpgDataNewReturnBasic::fld_bSch6, FORM_SCH6},
};

void fillT2(TaxData_T2New &t2, const PpgDataNewReturnBasic &data)
{
    t2.fld_CorpName2.m_value = data.fld_BusiName.m_value;
    t2.fld_BN1.m_value = data.fld_BN1.m_value;
    t2.fld_BN2.m_value = data.fld_BN2.m_value;
    t2.fld_StartDate.m_date = data.fld_tys.m_date;
    t2.fld_EndDate.m_date = data.fld_tye.m_date;
    t2.fld_CorpS5Type.m_value = data.fld_BusiType.m_value;
    const int province = data.fld_TaxProv.m_value;
    // Code 13 fills all three address provinces; code 14 leaves them untouched, while fld_Line750
    // below takes either code.
    if (province <= kLastHeadOfficeProvince) {
        t2.fld_HeadOfficeProv.m_value = province;
        t2.fld_HeadOfficeMailProv.m_value = province;
        t2.fld_BooksLocProv.m_value = province;
    }
    const DocumentHost &host = documentHost();
    t2.fld_920.m_value = hostText(host.efileNumber);
    t2.fld_925.m_value = hostText(host.representativeId);
    t2.fld_Line750.m_value = province;
    t2.fld_ReturnDate.m_date = QDate::currentDate();
}

} // namespace

void IndividualTaxData::CreateFromWizard(const PpgDataNewReturnBasic &data)
{
    InitNewReturn();
    if (auto *t2 = form<TaxData_T2New>(FORM_T2))
        fillT2(*t2, data);
    FindForm(FORM_SCH1, 0, true);
    for (int type = 0; type < ENUMTYPE_GIFI_COUNT; ++type)
        if (getGIFIInfo(type).firstFlag)
            FindGIFISchedule(ENUMTYPE_GIFI(type), 0, true);
    FindGIFISchedule(GIFI_NONFARM_INCOME, 0, true);
    FindGIFISchedule(GIFI_BALANCE, 0, true);
    for (const OptionalSchedule &schedule : kOptionalSchedules)
        if ((data.*schedule.box).m_value)
            FindForm(schedule.formType, 0, true);
}
