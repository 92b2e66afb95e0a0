/*
 * Provides an Alberta form with a few fields and a manager that answers from the forms it holds.
 * CreateProvFormData records a form only when asked to keep it, and at1() searches that record for
 * form 140. The field values, the filing check and the filing status all go through at1(), so a
 * test must first create a kept form 140 to get real answers from them. DeleteProvFormData takes
 * the form out of the record again.
 */
#include "at1testforms.h"

namespace {

const ENUMTYPE_FORM kAT1 = ENUMTYPE_FORM(140);

} // namespace

const char kTestEdiSchedule[] = "<Schedule Number=\"EDI\">\n<Value LineItemID=\"EDI001001\">QV5140</Value>\n"
                                "</Schedule>\n";

TestAT1Form::TestAT1Form(int formType, const QString &name, double amount, double tableAmount)
    : CTaxData_Form(FORM_KIND_FORM, formType)
    , fld_name(1, "", 175, FIELD_FIRST_VERSION)
    , fld_amount(false, 0.0, 2, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_table3(false, 0.0, 20, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_account(34, "", 10, FIELD_FIRST_VERSION)
    , fld_fileStatus(900, 0, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_fileDate(901, "", 20, FIELD_FIRST_VERSION)
    , fld_confirmation(902, "", 40, FIELD_FIRST_VERSION)
{
    registerField(fld_name, "fld_name");
    registerField(fld_amount, "fld_amount");
    registerField(fld_table3, "fld_table3");
    registerField(fld_account, "fld_account");
    registerField(fld_fileStatus, "fld_fileStatus");
    registerField(fld_fileDate, "fld_fileDate");
    registerField(fld_confirmation, "fld_confirmation");
    fld_name.m_value = CString(name);
    // Unrounded, as a calculation leaves it.
    fld_amount.m_value = amount;
    fld_table3.m_value = tableAmount;
}

void TestAT1Form::WriteNetfile(unsigned char purpose, NetfileFieldMap &, FILE *file, int &counter)
{
    // Logs the purpose of each call for the test, then adds what each line writer returns to the
    // caller's running counter.
    purposesSeen.append(purpose);
    counter += WriteAT1NetfileLine(file, 1, 0, fld_name.m_value, 175, 0);
    counter += WriteAT1NetfileLine(file, 2, 1, fld_amount, 0);
    counter += WriteAT1NetfileLine(file, 20, 3, fld_table3, 0);
}

TestAlbertaManager::TestAlbertaManager() : CProvincialTaxManager(PROVINCE_AB) {}

CTaxData_Form *TestAlbertaManager::CreateProvFormData(ENUMTYPE_FORM form, bool keep)
{
    if (!IsProvinceForm(PROVINCE_AB, form))
        return nullptr;
    auto *data = new TestAT1Form(form);
    // A form made without keep is known to the caller alone, and at1() will not find it.
    if (keep)
        m_kept.append(data);
    return data;
}

int TestAlbertaManager::DeleteProvFormData(ENUMTYPE_FORM form, CTaxData_Form *data, bool)
{
    if (!IsProvinceForm(PROVINCE_AB, form))
        return 0;
    // Dropped from the record before deletion, so at1() cannot return a dead pointer; for a form
    // that was not kept this does nothing.
    m_kept.removeAll(static_cast<TestAT1Form *>(data));
    delete data;
    return 1;
}

TestAT1Form *TestAlbertaManager::at1() const
{
    // With several kept forms of this type, the earliest one made is used.
    for (TestAT1Form *form : m_kept)
        if (form->m_type == kAT1)
            return form;
    return nullptr;
}

int TestAlbertaManager::GetFilingError(unsigned char purpose, CString *message)
{
    // Other purposes pass without a look at the form, even when none is kept.
    if (purpose != 4 && purpose != 8)
        return 0;
    const TestAT1Form *form = at1();
    const char *reason = nullptr;
    // Only the length of the account number is checked: 9 or 10 characters pass, while 8 or an
    // empty value is refused.
    if (!form)
        reason = "There should be a form of Alberta AT1 for this purpose.";
    else if (form->fld_account.m_value.GetLength() != 9 && form->fld_account.m_value.GetLength() != 10)
        reason = "Alberta Corp. Account Number at field 034 is invalid.";
    if (!reason)
        return 0;
    if (message)
        *message = reason;
    return 1;
}

int TestAlbertaManager::GetProvFormFieldValue(ENUMTYPE_FORM form, int item, CString *text, double *value)
{
    const TestAT1Form *data = form == kAT1 ? at1() : nullptr;
    // Without a kept form 140 every item is unanswered and the outputs stay untouched.
    if (!data)
        return 0;
    const double balance = data->fld_amount.m_value;
    switch (item) {
    case 34:
        if (text)
            *text = data->fld_account.m_value;
        return 1;
    case 90:
        if (value)
            *value = balance;
        return 1;
    case 9000:
        // A balance of 125.5 reads "a balance due of $125.50", and -40 reads "a refund of $40.00"
        // because the sign is turned round.
        if (text)
            *text = CString(balance >= 0.009
                                ? QStringLiteral("AT1 returns has a balance due of $%1.").arg(balance, 0, 'f', 2)
                                : QStringLiteral("AT1 returns has a refund of $%1.").arg(-balance, 0, 'f', 2));
        return 1;
    default:
        return 0;
    }
}

void TestAlbertaManager::SetProvFileStatus(ENUMTYPE_FORM form, int status, const CString &when, const CString &answer)
{
    TestAT1Form *data = form == kAT1 ? at1() : nullptr;
    if (!data)
        return;
    data->fld_fileStatus.m_value = status;
    data->fld_fileDate.m_value = when;
    data->fld_confirmation.m_value = answer;
}

int TestAlbertaManager::WriteProvNetfile(unsigned char, NetfileFieldMap &, FILE *file, int &)
{
    // The call is counted even when there is no file to write to; the caller's line counter is not
    // changed.
    ++ediCalls;
    if (file)
        std::fputs(kTestEdiSchedule, file);
    return 0;
}
