// A stand-in for Ontario's plug-in that tells the test about every pass and
// check the return document asks of it, with the forms it was handed, and
// answers the checks with one message of its own when the test asks it to.
#include "provmgr/cprovincialtaxmanager.h"

#include <QtGlobal>

namespace {

// The forms array lives only as long as the call, so an observer must copy the pointers it wants
// to keep.
typedef void (*Observer)(const char *call, const void *const *forms, int count);

Observer g_observer = nullptr;
CString g_message;

// Null forms are passed on in their places and counted, so an observer can rely on the position of
// each form.
void tell(const char *call, std::initializer_list<const void *> forms)
{
    if (g_observer)
        g_observer(call, forms.begin(), int(forms.size()));
}

// Flattens the cluster into twelve pointers in a fixed order: pT2 is at index 0, pSch5 at 3 and
// pT661 at 11. A test that reads by index depends on this order.
void tellCluster(const char *call, const StruT2FedDataCluster &c)
{
    tell(call, {c.pT2, c.pSch1, c.pSch4, c.pSch5, c.pSch6, c.pSch7, c.pSch8, c.pSch21, c.pSch27, c.pSch31, c.pSch38,
                c.pT661});
}

// Prefixes the message with the call's name, so with "late" set, CheckBeforeNetfile adds
// "CheckBeforeNetfile: late". An empty message adds nothing to the list.
void answer(const char *call, std::list<CString> &messages)
{
    if (!g_message.IsEmpty())
        messages.push_back(CString(call) + CString(": ") + g_message);
}

// The observer and message sit at file scope rather than in the manager, so a test can set them
// before a manager exists and they apply to every manager of this library.
class RecordingManager : public CProvincialTaxManager
{
public:
    RecordingManager() : CProvincialTaxManager(PROVINCE_ON) {}

    void InitProvFormFromFedData(TaxData_T2New *, TaxData_Sch6 *, TaxData_Sch8 *, ENUMTYPE_FORM) override {}

    int ExchangeWithFedForms(TaxData_T2New *t2, TaxData_Sch5 *sch5, TaxData_Sch7 *sch7, TaxData_Sch17 *sch17,
                             TaxData_Sch18 *sch18, TaxData_Sch23 *sch23) override
    {
        // The forms go out in parameter order, and the 0 returned does not depend on them.
        tell("ExchangeWithFedForms", {t2, sch5, sch7, sch17, sch18, sch23});
        return 0;
    }
    int CalculateBefore_S5Step10(const StruT2FedDataCluster &forms) override
    {
        tellCluster("CalculateBefore_S5Step10", forms);
        return 0;
    }
    int CalculateBefore_S5StepB4RefundableCredit(TaxData_T2New *t2, TaxData_Sch5 *sch5, TaxData_Sch7 *sch7) override
    {
        tell("CalculateBefore_S5StepB4RefundableCredit", {t2, sch5, sch7});
        return 0;
    }
    int CalculateBefore_S5StepLast(const StruT2FedDataCluster &forms) override
    {
        tellCluster("CalculateBefore_S5StepLast", forms);
        return 0;
    }
    void FillSummaryPage(TaxData_T1KSNew *summary) override { tell("FillSummaryPage", {summary}); }

    int CheckNeededProvForms(TaxData_T2New *t2, TaxData_Sch5 *sch5, TaxData_Sch23 *sch23, TaxData_Sch31 *sch31,
                             TaxData_T661 *t661, std::list<CString> &messages) override
    {
        // The observer is told before the message is added, and the result is 0 with or without a
        // message.
        tell("CheckNeededProvForms", {t2, sch5, sch23, sch31, t661});
        answer("CheckNeededProvForms", messages);
        return 0;
    }
    bool AnyMsgBeforeNetfile(TaxData_T2New *t2, TaxData_Sch5 *sch5, TaxData_Sch23 *sch23,
                             std::list<CString> &messages) override
    {
        tell("AnyMsgBeforeNetfile", {t2, sch5, sch23});
        answer("AnyMsgBeforeNetfile", messages);
        // True is returned even when a message was added, so a caller learns of the message only
        // from the list.
        return true;
    }
    bool CheckBeforeNetfile(TaxData_T2New *t2, std::list<CString> &messages) override
    {
        tell("CheckBeforeNetfile", {t2});
        answer("CheckBeforeNetfile", messages);
        return true;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT CProvincialTaxManager *GetTaxManager()
{
    return new RecordingManager();
}

// Null stops the telling.
extern "C" Q_DECL_EXPORT void RecordingProvinceSetObserver(Observer observer)
{
    g_observer = observer;
}

// The message each check appends after its call name; empty for none.
extern "C" Q_DECL_EXPORT void RecordingProvinceSetMessage(const char *text)
{
    // A null text counts as empty, which turns the added messages off.
    g_message = CString(text ? text : "");
}
