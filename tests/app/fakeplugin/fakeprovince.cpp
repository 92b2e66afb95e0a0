// A stand-in provincial plug-in with answers the holder's tests can tell
// apart. Built twice: as Alberta's and as Ontario's library (FAKE_PROVINCE).
#include "core/fields.h"
#include "forms/formheaders.h"
#include "provmgr/cprovincialtaxmanager.h"

#include <QtGlobal>

namespace {

const ENUMTYPE_PROVINCE kProvince = ENUMTYPE_PROVINCE(FAKE_PROVINCE);
// Anything other than PROVINCE_AB takes the Ontario answers below.
const bool kAlberta = kProvince == PROVINCE_AB;

// What the test reads back through FakeProvinceLog.
int g_deleted = 0;
int g_initialised = 0;
int g_fileStatus = 0;

// The province's first form, with one amount.
class FakeProvForm : public CTaxDataBase01
{
public:
    explicit FakeProvForm(ENUMTYPE_FORM form)
        : CTaxDataBase01(form)
        , fld_Amount(0.0, 100)
    {
        // The field is registered under its own member name, once it has been constructed with a
        // starting value of 0.0.
        registerField(fld_Amount, "fld_Amount");
    }
    CFloatField fld_Amount;
};

class FakeManager : public CProvincialTaxManager
{
public:
    FakeManager() : CProvincialTaxManager(kProvince) {}

    CTaxData_Form *CreateProvFormData(ENUMTYPE_FORM form, bool) override
    {
        // Alberta makes form 140 and Ontario form 10; another number gives null. The manager keeps
        // no pointer, so the caller has to hand the form back to DeleteProvFormData.
        return form == formId() ? new FakeProvForm(form) : nullptr;
    }
    void InitProvFormFromFedData(TaxData_T2New *, TaxData_Sch6 *, TaxData_Sch8 *, ENUMTYPE_FORM) override
    {
        // Counted at file scope, so the total runs on across managers made by the same library.
        ++g_initialised;
    }
    int DeleteProvFormData(ENUMTYPE_FORM form, CTaxData_Form *data, bool) override
    {
        // Another province's form is left undeleted and uncounted, and the 0 tells the caller so.
        if (form != formId())
            return 0;
        delete data;
        ++g_deleted;
        return 1;
    }
    int GetProvFormFieldValue(ENUMTYPE_FORM form, int item, CString *text, double *value) override
    {
        // Only item 5 of the province's own form has an answer; otherwise both outputs keep what
        // they held.
        if (form != formId() || item != 5)
            return 0;
        // Either output may be null when the caller wants just the other.
        if (value)
            *value = kAlberta ? 12.5 : 9.0;
        if (text)
            *text = "item five";
        return 1;
    }
    int WriteProvNetfile(unsigned char, NetfileFieldMap &, FILE *, int &counter) override
    {
        // The count goes up by one though nothing is written, so the count and the returned 42 can
        // be checked separately.
        ++counter;
        return 42;
    }
    int GetFilingError(unsigned char purpose, CString *message) override
    {
        // Only Ontario with purpose 2 refuses, returning 7; the message is untouched when the
        // result is 0.
        if (kAlberta || purpose != 2)
            return 0;
        if (message)
            *message = "ON refuses";
        return 7;
    }
    bool AnyMsgBeforeNetfile(TaxData_T2New *, TaxData_Sch5 *, TaxData_Sch23 *, std::list<CString> &messages) override
    {
        // Both provinces add a notice but only Alberta returns true, which keeps the list and the
        // result distinguishable.
        messages.push_back(CString(kAlberta ? "AB notice" : "ON notice"));
        return kAlberta;
    }
    bool CheckBeforeNetfile(TaxData_T2New *, std::list<CString> &) override { return kAlberta; }
    int AddNeededProvForms(unsigned char, ProvNeededFormList &needed, TaxData_T2New *, TaxData_Sch5 *,
                           TaxData_Sch23 *) override
    {
        needed.push_back({PROV_FORM_NEEDED, formId()});
        return 1;
    }
    int CheckNeededProvForms(TaxData_T2New *, TaxData_Sch5 *, TaxData_Sch23 *, TaxData_Sch31 *, TaxData_T661 *,
                             std::list<CString> &messages) override
    {
        // The result stays 0 even when a message is added, so the list alone carries Ontario's
        // complaint.
        if (!kAlberta)
            messages.push_back(CString("ON form missing"));
        return 0;
    }
    void GetProvSummaryText(int, CString &text) override
    {
        // For Ontario the caller's text stays as it was.
        if (kAlberta)
            text = "AB Balance Due: 5.00";
    }
    void SetProvFileStatus(ENUMTYPE_FORM, int status, const CString &, const CString &) override
    {
        g_fileStatus = status;
    }

private:
    static ENUMTYPE_FORM formId() { return ENUMTYPE_FORM(kAlberta ? 140 : 10); }
};

} // namespace

extern "C" Q_DECL_EXPORT CProvincialTaxManager *GetTaxManager()
{
    return new FakeManager();
}

// Counts of deletions, initialisations, and the last filing status.
extern "C" Q_DECL_EXPORT void FakeProvinceLog(int *deleted, int *initialised, int *fileStatus)
{
    *deleted = g_deleted;
    *initialised = g_initialised;
    *fileStatus = g_fileStatus;
}
