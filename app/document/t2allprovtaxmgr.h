#ifndef T2ALLPROVTAXMGR_H
#define T2ALLPROVTAXMGR_H

#include "core/cstring.h"
#include "forms/formregistry.h"
#include "forms/netfilelines.h"
#include "provmgr/cprovincialtaxmanager.h"

#include <QString>

#include <cstdio>
#include <list>
#include <vector>

class CProvincialTaxManager;
class CTaxData_Form;
class TaxData_Sch5;
class TaxData_Sch6;
class TaxData_Sch7;
class TaxData_Sch8;
class TaxData_Sch17;
class TaxData_Sch18;
class TaxData_Sch23;
class TaxData_T1KSNew;
class TaxData_T2New;
class TaxData_Sch31;
class TaxData_T661;
struct StruT2FedDataCluster;

// The provincial tax managers of one return, one per province code, and the
// forwarders through which the return reaches them. The plug-in libraries
// are loaded once per process, by the first holder built, from the plug-in
// folder; a province whose plug-in is missing has no manager and is skipped.
class T2AllProvTaxMgr
{
public:
    T2AllProvTaxMgr();
    virtual ~T2AllProvTaxMgr();
    T2AllProvTaxMgr(const T2AllProvTaxMgr &) = delete;
    T2AllProvTaxMgr &operator=(const T2AllProvTaxMgr &) = delete;

    // The folder the plug-ins are loaded from, by absolute path: the
    // program's own folder unless set. Set it before the first holder is
    // built; later calls do not reload anything.
    static void setPluginFolder(const QString &folder);
    static QString pluginFolder();
    // The absolute path of a province's plug-in; empty for a code without one.
    static QString pluginPath(int province);
    // Whether the province's library was loaded (after the first holder).
    static bool isPluginLoaded(int province);
    // A new manager from the province's plug-in (British Columbia's from the
    // linked export), owned by the caller; null when there is none.
    static CProvincialTaxManager *newManager(int province);

    int createManagers();
    void deleteManagers();
    CProvincialTaxManager *manager(int province) const;

    CTaxData_Form *CreateFormData(ENUMTYPE_FORM formType, bool keep);
    int InitProvFormFromFedData(TaxData_T2New *t2, TaxData_Sch6 *sch6, TaxData_Sch8 *sch8,
                                ENUMTYPE_FORM formType);
    int DeleteProvFormData(ENUMTYPE_FORM formType, CTaxData_Form *form, bool flag);
    int GetFormDataByFieldNum(ENUMTYPE_FORM formType, int code, CString *text, double *value);
    // -1 without an Alberta manager.
    int WriteNetfileEDISchedule(unsigned char purpose, NetfileFieldMap &fieldMap, FILE *file, int &counter);
    int ExchangeWithFedForms(TaxData_T2New *t2, TaxData_Sch5 *sch5, TaxData_Sch7 *sch7, TaxData_Sch17 *sch17,
                             TaxData_Sch18 *sch18, TaxData_Sch23 *sch23);
    int CalculateBefore_S5Step10(const StruT2FedDataCluster &cluster);
    int CalculateBefore_S5StepB4RefundableCredit(TaxData_T2New *t2, TaxData_Sch5 *sch5, TaxData_Sch7 *sch7);
    int CalculateBefore_S5StepLast(const StruT2FedDataCluster &cluster);
    int IsEligibleForPurpose(unsigned char purpose, CString *message);
    // Purposes 4 and 8 (the AT1 filings) ask Alberta alone. -1 at the first
    // refusal, else the number of messages.
    int AnyMsgBeforeNetfile(unsigned char purpose, TaxData_T2New *t2, TaxData_Sch5 *sch5, TaxData_Sch23 *sch23,
                            std::list<CString> &messages);
    // Purpose 8 asks Alberta alone. -1 at the first refusal, else 0.
    int CheckBeforeNetfile(unsigned char purpose, TaxData_T2New *t2, std::list<CString> &messages);
    int AddNeededProvForms(unsigned char purpose, ProvNeededFormList &needed, TaxData_T2New *t2,
                           TaxData_Sch5 *sch5, TaxData_Sch23 *sch23);
    // True when no manager appended a message.
    bool CheckNeededProvForms(TaxData_T2New *t2, TaxData_Sch5 *sch5, TaxData_Sch23 *sch23, TaxData_Sch31 *sch31,
                              TaxData_T661 *t661, std::list<CString> &messages);
    void GetProvSummaryText(int flag, CString &text);
    void setFileStatus(ENUMTYPE_FORM formType, int status, const CString &fileDate, const CString &confirmation);
    void FillSummaryPage(TaxData_T1KSNew *summary);

private:
    struct Present {
        int province;
        CProvincialTaxManager *manager;
    };

    static void loadLibraries();
    CProvincialTaxManager *managerOfForm(ENUMTYPE_FORM formType) const;
    std::vector<Present> present() const;

    CProvincialTaxManager *m_managers[ENUMTYPE_PROVINCE_COUNT];
};

#endif
