#include "at1testforms.h"

const char kTestEdiSchedule[] = "<Schedule Number=\"EDI\">\n<Value LineItemID=\"EDI001001\">QV5140</Value>\n"
                                "</Schedule>\n";

TestAT1Form::TestAT1Form(int formType, const QString &name, double amount, double tableAmount)
    : CTaxData_Form(FORM_KIND_FORM, formType)
    , fld_name(1, "", 175, FIELD_FIRST_VERSION)
    , fld_amount(false, 0.0, 2, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_table3(false, 0.0, 20, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_name, "fld_name");
    registerField(fld_amount, "fld_amount");
    registerField(fld_table3, "fld_table3");
    fld_name.m_value = CString(name);
    // Unrounded, as a calculation leaves it.
    fld_amount.m_value = amount;
    fld_table3.m_value = tableAmount;
}

void TestAT1Form::WriteNetfile(unsigned char purpose, NetfileFieldMap &, FILE *file, int &counter)
{
    purposesSeen.append(purpose);
    counter += WriteAT1NetfileLine(file, 1, 0, fld_name.m_value, 175, 0);
    counter += WriteAT1NetfileLine(file, 2, 1, fld_amount, 0);
    counter += WriteAT1NetfileLine(file, 20, 3, fld_table3, 0);
}

TestAlbertaManager::TestAlbertaManager() : CProvincialTaxManager(PROVINCE_AB) {}

CTaxData_Form *TestAlbertaManager::CreateProvFormData(ENUMTYPE_FORM form, bool)
{
    return IsProvinceForm(PROVINCE_AB, form) ? new TestAT1Form(form) : nullptr;
}

int TestAlbertaManager::DeleteProvFormData(ENUMTYPE_FORM form, CTaxData_Form *data, bool)
{
    if (!IsProvinceForm(PROVINCE_AB, form))
        return 0;
    delete data;
    return 1;
}

int TestAlbertaManager::WriteProvNetfile(unsigned char, NetfileFieldMap &, FILE *file, int &)
{
    ++ediCalls;
    if (file)
        std::fputs(kTestEdiSchedule, file);
    return 0;
}
