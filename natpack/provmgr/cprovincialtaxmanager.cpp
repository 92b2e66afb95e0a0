#include "provmgr/cprovincialtaxmanager.h"

#include "core/fields.h"
#include "forms/taxdataform.h"

#include <string>

namespace {

// Schedule 5 Part 1 rows by province code: the prefix of the row's fields.
struct JurisdictionRow {
    ENUMTYPE_PROVINCE province;
    const char *prefix;
};

const JurisdictionRow kSch5Rows[] = {
    {PROVINCE_NL, "NL"}, {PROVINCE_NL_OFFSHORE, "NLOffshore"}, {PROVINCE_PE, "PE"},
    {PROVINCE_NS, "NS"}, {PROVINCE_NS_OFFSHORE, "NSOffshore"}, {PROVINCE_NB, "NB"},
    {PROVINCE_QC, "QC"}, {PROVINCE_ON, "ON"},                  {PROVINCE_MB, "MB"},
    {PROVINCE_SK, "SK"}, {PROVINCE_AB, "AB"},                  {PROVINCE_BC, "BC"},
    {PROVINCE_YT, "YT"}, {PROVINCE_NT, "NT"},                  {PROVINCE_NU, "NU"},
    {PROVINCE_OUTSIDE_CANADA, "OutCAN"},
};

// The helpers are handed the forms as their common base, so they read the
// fields by name.
const CField *findField(const CTaxData_Form *form, const std::string &name)
{
    for (const CField *f : form->m_fields)
        if (f && f->m_name == name)
            return f;
    return nullptr;
}

// The number a field holds; a field the form does not have holds 0.
double valueOf(const CTaxData_Form *form, const std::string &name)
{
    const CField *f = findField(form, name);
    switch (f ? f->getFieldType() : -1) {
    case FIELD_TYPE_FLOAT:
        return static_cast<const CFloatField *>(f)->m_value;
    case FIELD_TYPE_INT:
        return static_cast<const CIntField *>(f)->m_value;
    case FIELD_TYPE_BOOL:
        return static_cast<const CBoolField *>(f)->m_value;
    default:
        return 0.0;
    }
}

} // namespace

CProvincialTaxManager::CProvincialTaxManager(ENUMTYPE_PROVINCE province)
    : m_province(province)
{
}

CProvincialTaxManager::~CProvincialTaxManager() = default;

int CProvincialTaxManager::CalculateBefore_S5StepLast(const StruT2FedDataCluster &)
{
    return 0;
}

bool CProvincialTaxManager::AnyMsgBeforeNetfile(TaxData_T2New *, TaxData_Sch5 *, TaxData_Sch23 *,
                                                std::list<CString> &)
{
    return true;
}

double CProvincialTaxManager::getProvTaxIncomeInvolved(const CTaxData_Form *t2, const CTaxData_Form *sch5,
                                                       ENUMTYPE_PROVINCE province, bool &involved)
{
    involved = false;
    if (!t2)
        return 0.0;
    const int jurisdiction = int(valueOf(t2, "fld_Line750"));
    if (jurisdiction == province) {
        involved = true;
        return valueOf(t2, "fld_TaxableInc");
    }
    if (jurisdiction != PROVINCE_MULTIPLE || !sch5)
        return 0.0;
    for (const JurisdictionRow &row : kSch5Rows) {
        if (row.province != province)
            continue;
        const std::string prefix = std::string("fld_") + row.prefix;
        involved = valueOf(sch5, prefix + "_Yes") != 0.0;
        return valueOf(sch5, prefix + "_colF");
    }
    return 0.0;
}

double CProvincialTaxManager::getProvTaxIncome(const CTaxData_Form *t2, const CTaxData_Form *sch5,
                                               ENUMTYPE_PROVINCE province)
{
    bool involved = false;
    return getProvTaxIncomeInvolved(t2, sch5, province, involved);
}
