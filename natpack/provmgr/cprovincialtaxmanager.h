#ifndef CPROVINCIALTAXMANAGER_H
#define CPROVINCIALTAXMANAGER_H

#include "natpack_global.h"
#include "core/cstring.h"
#include "forms/formregistry.h"
#include "forms/netfilelines.h"

#include <cstdio>
#include <list>
#include <utility>

class CTaxData_Form;
class TaxData_T2New;
class TaxData_Sch1;
class TaxData_Sch4;
class TaxData_Sch5;
class TaxData_Sch6;
class TaxData_Sch7;
class TaxData_Sch8;
class TaxData_Sch17;
class TaxData_Sch18;
class TaxData_Sch21;
class TaxData_Sch23;
class TaxData_Sch27;
class TaxData_Sch31;
class TaxData_Sch38;
class TaxData_T661;
class TaxData_T1KSNew;

// The federal forms of a return handed to two of the calculation passes: the
// first form of each id, null when the return has none. Owns nothing; the
// driver fills a fresh one right before each pass.
struct StruT2FedDataCluster {
    TaxData_T2New *pT2 = nullptr;
    TaxData_Sch1 *pSch1 = nullptr;
    TaxData_Sch4 *pSch4 = nullptr;
    TaxData_Sch5 *pSch5 = nullptr;
    TaxData_Sch6 *pSch6 = nullptr;
    TaxData_Sch7 *pSch7 = nullptr;
    TaxData_Sch8 *pSch8 = nullptr;
    TaxData_Sch21 *pSch21 = nullptr;
    TaxData_Sch27 *pSch27 = nullptr;
    TaxData_Sch31 *pSch31 = nullptr;
    TaxData_Sch38 *pSch38 = nullptr;
    TaxData_T661 *pT661 = nullptr;
};

// Kind of an AddNeededProvForms entry that asks for a missing form.
const int PROV_FORM_NEEDED = 1000;

// (kind, form id)
typedef std::list<std::pair<int, int>> ProvNeededFormList;

// The program's door to one province: a plug-in derives one manager from it,
// which creates and deletes the province's form objects, runs its share of the
// whole-return calculation into Schedule 5 and answers before filing.
// Every default gives the neutral answer (no object, 0, true, nothing
// appended), so the holder may skip a manager that keeps one.
// The virtual operations stay in this order: the plug-ins are built
// against it.
class NATPACK_EXPORT CProvincialTaxManager
{
public:
    explicit CProvincialTaxManager(ENUMTYPE_PROVINCE province);
    virtual ~CProvincialTaxManager();

    // With keep the manager remembers the object for its passes; the
    // document owns it either way.
    virtual CTaxData_Form *CreateProvFormData(ENUMTYPE_FORM form, bool keep) { return nullptr; }
    // Called on a form just added to a return that has a T2; sch6 and sch8
    // may be null.
    virtual void InitProvFormFromFedData(TaxData_T2New *t2, TaxData_Sch6 *sch6, TaxData_Sch8 *sch8,
                                         ENUMTYPE_FORM form) = 0;
    // Non-zero when the manager deleted the object; the document deletes it
    // otherwise.
    virtual int DeleteProvFormData(ENUMTYPE_FORM form, CTaxData_Form *data, bool keep) { return 0; }
    virtual int GetProvFormFieldValue(ENUMTYPE_FORM form, int item, CString *text, double *value) { return 0; }
    virtual int WriteProvNetfile(unsigned char purpose, NetfileFieldMap &fieldMap, FILE *file, int &counter)
    {
        return 0;
    }

    // The four calculation passes. The T2 is always there; every other form
    // may be null.
    virtual int ExchangeWithFedForms(TaxData_T2New *t2, TaxData_Sch5 *sch5, TaxData_Sch7 *sch7,
                                     TaxData_Sch17 *sch17, TaxData_Sch18 *sch18, TaxData_Sch23 *sch23)
    {
        return 0;
    }
    virtual int CalculateBefore_S5Step10(const StruT2FedDataCluster &forms) { return 0; }
    virtual int CalculateBefore_S5StepB4RefundableCredit(TaxData_T2New *t2, TaxData_Sch5 *sch5, TaxData_Sch7 *sch7)
    {
        return 0;
    }
    virtual int CalculateBefore_S5StepLast(const StruT2FedDataCluster &forms);

    // Non-zero refuses the purpose; an empty message leaves the caller's.
    virtual int GetFilingError(unsigned char purpose, CString *message) { return 0; }
    // Appends notices to confirm; false stops asking the other managers.
    virtual bool AnyMsgBeforeNetfile(TaxData_T2New *t2, TaxData_Sch5 *sch5, TaxData_Sch23 *sch23,
                                     std::list<CString> &messages);
    virtual bool CheckBeforeNetfile(TaxData_T2New *t2, std::list<CString> &messages) { return true; }
    // Appends (PROV_FORM_NEEDED, form id) for each form of the province that
    // the return needs and lacks; the number appended.
    virtual int AddNeededProvForms(unsigned char purpose, ProvNeededFormList &needed, TaxData_T2New *t2,
                                   TaxData_Sch5 *sch5, TaxData_Sch23 *sch23)
    {
        return 0;
    }
    // Appends validation errors of the return.
    virtual int CheckNeededProvForms(TaxData_T2New *t2, TaxData_Sch5 *sch5, TaxData_Sch23 *sch23,
                                     TaxData_Sch31 *sch31, TaxData_T661 *t661, std::list<CString> &messages) = 0;
    virtual void GetProvSummaryText(int reserved, CString &text) {}
    // status 1 accepted, -1 failed.
    virtual void SetProvFileStatus(ENUMTYPE_FORM form, int status, const CString &when, const CString &answer) {}
    virtual void FillSummaryPage(TaxData_T1KSNew *summary) {}

    // The taxable income that falls to the province, and whether the
    // province is involved. t2 is the T2 return's data and sch5 Schedule 5's;
    // either may be null. Amount and flag are taken as the fields hold them.
    static double getProvTaxIncomeInvolved(TaxData_T2New *t2, TaxData_Sch5 *sch5,
                                           ENUMTYPE_PROVINCE province, bool &involved);
    static double getProvTaxIncome(TaxData_T2New *t2, TaxData_Sch5 *sch5, ENUMTYPE_PROVINCE province);

    // Never changed after construction.
    ENUMTYPE_PROVINCE m_province;

private:
    CProvincialTaxManager(const CProvincialTaxManager &) = delete;
    CProvincialTaxManager &operator=(const CProvincialTaxManager &) = delete;
};

#endif
