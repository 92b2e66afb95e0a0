// A provincial plug-in for the print file generator tests: its manager
// answers through the hooks the test sets.

#include "fakeprovplugin.h"

#include "provmgr/cprovincialtaxmanager.h"

namespace {

// Zeroed at load, so each hook is unset until the test sets it.
FakeProvincialHooks g_hooks = {};

class FakeManager : public CProvincialTaxManager
{
public:
    FakeManager() : CProvincialTaxManager(PROVINCE_AB) {}
    ~FakeManager() override
    {
        // Called once for each manager destroyed.
        if (g_hooks.destroyed)
            g_hooks.destroyed();
    }
    CTaxData_Form *CreateProvFormData(ENUMTYPE_FORM form, bool keep) override
    {
        // With keep set the hook is not called and the result is null, even if a create hook
        // exists.
        return g_hooks.create && !keep ? g_hooks.create(form) : nullptr;
    }
    int DeleteProvFormData(ENUMTYPE_FORM form, CTaxData_Form *data, bool keep) override
    {
        // A kept form never reaches the hook; 0 reports that nothing was deleted.
        return g_hooks.release && !keep ? g_hooks.release(form, data) : 0;
    }
    void InitProvFormFromFedData(TaxData_T2New *, TaxData_Sch6 *, TaxData_Sch8 *, ENUMTYPE_FORM) override {}
    int CheckNeededProvForms(TaxData_T2New *, TaxData_Sch5 *, TaxData_Sch23 *, TaxData_Sch31 *, TaxData_T661 *,
                             std::list<CString> &) override
    {
        return 0;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT void fakeProvincialSetHooks(const FakeProvincialHooks *hooks)
{
    // Copies the whole struct, so the caller's may go away afterwards, and hooks left null there
    // are cleared here.
    g_hooks = *hooks;
}

extern "C" Q_DECL_EXPORT CProvincialTaxManager *GetTaxManager()
{
    return new FakeManager();
}
