/*
 * Loads the provincial plug-in libraries once per process, builds one tax manager per supported
 * province from them, and passes the return's calls on to those managers. createManagers fills an
 * array indexed by province code, and until it has run the array holds only nulls. A call about
 * one form goes to the manager of the province that getFormProv names for it. A call about the
 * whole return walks the managers that exist, lowest code first, or in a few cases asks Alberta
 * alone. A null slot means the province is skipped, so callers get a neutral result instead of a
 * crash.
 */
#include "document/t2allprovtaxmgr.h"

#include "britishcolumbia/bctaxmanager.h"
#include "forms/codetables.h"
#include "platform/platformhelpers.h"
#include "provmgr/cprovincialtaxmanager.h"
#include "widgets/msgdialogs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

// The signature a plug-in's GetTaxManager export must have. The cast from resolve checks nothing,
// so a change here has to be made in the plug-ins too.
typedef CProvincialTaxManager *(*GetTaxManagerFunc)();

// Loaded once per process by the first holder, never unloaded.
QLibrary *g_libraries[ENUMTYPE_PROVINCE_COUNT] = {};
// Records that loading was tried, not that it succeeded, so a plug-in that failed is not tried
// again in this process.
bool g_librariesLoaded = false;

// A static inside a function is built at first use, so the folder can be set even while other
// static objects are still being constructed.
QString &pluginFolderSetting()
{
    static QString folder;
    return folder;
}

bool isAlberta(int province)
{
    return province == PROVINCE_AB;
}

// "libRegionpack09.so" for Alberta.
QString pluginFileName(int province)
{
    QString name = QString::fromLatin1(getProvInfo(province).plugin);
    getOSLibFilename(QString(), name);
    return name;
}

} // namespace

// A relative folder is resolved against the working directory of this moment, so later directory
// changes do not move it. An empty one restores the default.
void T2AllProvTaxMgr::setPluginFolder(const QString &folder)
{
    pluginFolderSetting() = folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath();
}

QString T2AllProvTaxMgr::pluginFolder()
{
    if (!pluginFolderSetting().isEmpty())
        return pluginFolderSetting();
    // Without an application object there is no program folder, and a
    // plug-in is never looked for relative to the working directory.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

QString T2AllProvTaxMgr::pluginPath(int province)
{
    const QString folder = pluginFolder();
    if (!IsProvinceSupported(province) || folder.isEmpty())
        return QString();
    return QDir(folder).absoluteFilePath(pluginFileName(province));
}

// The range test comes before the array access, so any integer may be passed.
bool T2AllProvTaxMgr::isPluginLoaded(int province)
{
    return province > 0 && province < ENUMTYPE_PROVINCE_COUNT && g_libraries[province]
        && g_libraries[province]->isLoaded();
}

void T2AllProvTaxMgr::loadLibraries()
{
    if (g_librariesLoaded)
        return;
    for (int province = ENUMTYPE_PROVINCE_COUNT - 1; province >= 1; --province) {
        g_libraries[province] = nullptr;
        if (!IsProvinceSupported(province))
            continue;
        // By absolute path only: never from a folder the working directory
        // or the library search path would decide.
        const QString path = pluginPath(province);
        auto *library = path.isEmpty() ? nullptr : new QLibrary(path);
        // No path and a failed load end the same way: the slot stays null, the user is told, and
        // the loop goes on to the next province. Deleting a null pointer is harmless.
        if (!library || !library->load()) {
            delete library;
            showMsgBox(QMessageBox::Information, QStringLiteral("file path not loaded"), pluginFileName(province));
            qInfo() << "NOT loaded: " << province;
            continue;
        }
        g_libraries[province] = library;
    }
    g_librariesLoaded = true;
}

// British Columbia is answered before the plug-in test because its manager comes from a linked
// function and needs no loaded library. Loading happens here as well, so the function also works
// before any holder exists.
CProvincialTaxManager *T2AllProvTaxMgr::newManager(int province)
{
    loadLibraries();
    if (province == PROVINCE_BC)
        return GetBCTaxManager();
    if (!isPluginLoaded(province))
        return nullptr;
    // resolve gives null when the library lacks the export, and the caller then gets null as for a
    // missing plug-in.
    auto entry = reinterpret_cast<GetTaxManagerFunc>(g_libraries[province]->resolve("GetTaxManager"));
    return entry ? entry() : nullptr;
}

T2AllProvTaxMgr::T2AllProvTaxMgr()
    : m_managers()
{
    loadLibraries();
}

T2AllProvTaxMgr::~T2AllProvTaxMgr()
{
    deleteManagers();
}

// Rebuilds from scratch: the old managers are deleted first, so pointers obtained from manager()
// earlier are invalid afterwards. Slot 0 is not filled. The result is 0 even if some provinces got
// no manager.
int T2AllProvTaxMgr::createManagers()
{
    deleteManagers();
    for (int province = ENUMTYPE_PROVINCE_COUNT - 1; province >= 1; --province)
        m_managers[province] = IsProvinceSupported(province) ? newManager(province) : nullptr;
    return 0;
}

void T2AllProvTaxMgr::deleteManagers()
{
    // Taken by reference so that the null lands in the array itself; without it a second call,
    // such as the destructor's, would delete the same manager twice.
    for (CProvincialTaxManager *&manager : m_managers) {
        delete manager;
        manager = nullptr;
    }
}

CProvincialTaxManager *T2AllProvTaxMgr::manager(int province) const
{
    return province > 0 && province < ENUMTYPE_PROVINCE_COUNT ? m_managers[province] : nullptr;
}

// A form whose province code falls outside 1 to ENUMTYPE_PROVINCE_COUNT - 1 yields null through
// the range test in manager().
CProvincialTaxManager *T2AllProvTaxMgr::managerOfForm(ENUMTYPE_FORM formType) const
{
    return manager(getFormProv(formType));
}

// The walks visit the present managers in code order. A manager that keeps
// a base default answers with the neutral result, so no test for the
// default is needed.
std::vector<T2AllProvTaxMgr::Present> T2AllProvTaxMgr::present() const
{
    std::vector<Present> list;
    for (int province = 0; province < ENUMTYPE_PROVINCE_COUNT; ++province)
        if (m_managers[province])
            list.push_back({province, m_managers[province]});
    return list;
}

CTaxData_Form *T2AllProvTaxMgr::CreateFormData(ENUMTYPE_FORM formType, bool keep)
{
    CProvincialTaxManager *m = managerOfForm(formType);
    return m ? m->CreateProvFormData(formType, keep) : nullptr;
}

// The result tells whether a manager was found for the form, not what that manager did.
int T2AllProvTaxMgr::InitProvFormFromFedData(TaxData_T2New *t2, TaxData_Sch6 *sch6, TaxData_Sch8 *sch8,
                                             ENUMTYPE_FORM formType)
{
    CProvincialTaxManager *m = managerOfForm(formType);
    if (!m)
        return 0;
    m->InitProvFormFromFedData(t2, sch6, sch8, formType);
    return 1;
}

int T2AllProvTaxMgr::DeleteProvFormData(ENUMTYPE_FORM formType, CTaxData_Form *form, bool flag)
{
    CProvincialTaxManager *m = managerOfForm(formType);
    return m ? m->DeleteProvFormData(formType, form, flag) : 0;
}

// Without a manager the result is 0 and neither text nor value is written.
int T2AllProvTaxMgr::GetFormDataByFieldNum(ENUMTYPE_FORM formType, int code, CString *text, double *value)
{
    CProvincialTaxManager *m = managerOfForm(formType);
    return m ? m->GetProvFormFieldValue(formType, code, text, value) : 0;
}

int T2AllProvTaxMgr::WriteNetfileEDISchedule(unsigned char purpose, NetfileFieldMap &fieldMap, FILE *file,
                                             int &counter)
{
    CProvincialTaxManager *alberta = m_managers[PROVINCE_AB];
    return alberta ? alberta->WriteProvNetfile(purpose, fieldMap, file, counter) : -1;
}

int T2AllProvTaxMgr::ExchangeWithFedForms(TaxData_T2New *t2, TaxData_Sch5 *sch5, TaxData_Sch7 *sch7,
                                          TaxData_Sch17 *sch17, TaxData_Sch18 *sch18, TaxData_Sch23 *sch23)
{
    for (const Present &p : present())
        p.manager->ExchangeWithFedForms(t2, sch5, sch7, sch17, sch18, sch23);
    return 0;
}

int T2AllProvTaxMgr::CalculateBefore_S5Step10(const StruT2FedDataCluster &cluster)
{
    for (const Present &p : present())
        p.manager->CalculateBefore_S5Step10(cluster);
    return 0;
}

int T2AllProvTaxMgr::CalculateBefore_S5StepB4RefundableCredit(TaxData_T2New *t2, TaxData_Sch5 *sch5,
                                                              TaxData_Sch7 *sch7)
{
    for (const Present &p : present())
        p.manager->CalculateBefore_S5StepB4RefundableCredit(t2, sch5, sch7);
    return 0;
}

int T2AllProvTaxMgr::CalculateBefore_S5StepLast(const StruT2FedDataCluster &cluster)
{
    for (const Present &p : present())
        p.manager->CalculateBefore_S5StepLast(cluster);
    return 0;
}

// Stops at the first nonzero result, so when several provinces object, the one with the lowest
// code decides the returned error.
int T2AllProvTaxMgr::IsEligibleForPurpose(unsigned char purpose, CString *message)
{
    for (const Present &p : present())
        if (const int result = p.manager->GetFilingError(purpose, message))
            return result;
    return 0;
}

int T2AllProvTaxMgr::AnyMsgBeforeNetfile(unsigned char purpose, TaxData_T2New *t2, TaxData_Sch5 *sch5,
                                         TaxData_Sch23 *sch23, std::list<CString> &messages)
{
    const bool albertaOnly = purpose == 4 || purpose == 8;
    for (const Present &p : present())
        if ((!albertaOnly || isAlberta(p.province)) && !p.manager->AnyMsgBeforeNetfile(t2, sch5, sch23, messages))
            return -1;
    // Counts the whole list, including what the caller had in it: with 2 messages on entry and 3
    // appended, the result is 5.
    return int(messages.size());
}

int T2AllProvTaxMgr::CheckBeforeNetfile(unsigned char purpose, TaxData_T2New *t2, std::list<CString> &messages)
{
    // Narrower than in AnyMsgBeforeNetfile: purpose 4 asks every present manager here.
    const bool albertaOnly = purpose == 8;
    for (const Present &p : present())
        if ((!albertaOnly || isAlberta(p.province)) && !p.manager->CheckBeforeNetfile(t2, messages))
            return -1;
    return 0;
}

int T2AllProvTaxMgr::AddNeededProvForms(unsigned char purpose, ProvNeededFormList &needed,
                                        TaxData_T2New *t2, TaxData_Sch5 *sch5, TaxData_Sch23 *sch23)
{
    int added = 0;
    for (const Present &p : present())
        added += p.manager->AddNeededProvForms(purpose, needed, t2, sch5, sch23);
    return added;
}

// Every manager is asked, with no early stop. The result looks at the whole list, so it must come
// in empty for false to mean that a manager added something.
bool T2AllProvTaxMgr::CheckNeededProvForms(TaxData_T2New *t2, TaxData_Sch5 *sch5, TaxData_Sch23 *sch23,
                                           TaxData_Sch31 *sch31, TaxData_T661 *t661, std::list<CString> &messages)
{
    for (const Present &p : present())
        p.manager->CheckNeededProvForms(t2, sch5, sch23, sch31, t661, messages);
    return messages.empty();
}

// Appends to text rather than replacing it. With "A" in text and pieces "B", empty and "C", all
// becomes "B; C" and text ends as "A; B; C". If every piece is empty, text stays as it was, with
// no trailing separator.
void T2AllProvTaxMgr::GetProvSummaryText(int flag, CString &text)
{
    CString all;
    for (const Present &p : present()) {
        CString piece;
        p.manager->GetProvSummaryText(flag, piece);
        if (piece.IsEmpty())
            continue;
        if (!all.IsEmpty())
            all += CString("; ");
        all += piece;
    }
    if (all.IsEmpty())
        return;
    if (!text.IsEmpty())
        text += CString("; ");
    text += all;
}

// Does nothing for any other form type, or when Alberta has no manager.
void T2AllProvTaxMgr::setFileStatus(ENUMTYPE_FORM formType, int status, const CString &fileDate,
                                    const CString &confirmation)
{
    CProvincialTaxManager *alberta = m_managers[PROVINCE_AB];
    if (alberta && formType == ENUMTYPE_FORM(140))
        alberta->SetProvFileStatus(formType, status, fileDate, confirmation);
}

// The managers write to the same summary in ascending code order, so a later one sees what earlier
// ones left there.
void T2AllProvTaxMgr::FillSummaryPage(TaxData_T1KSNew *summary)
{
    for (const Present &p : present())
        p.manager->FillSummaryPage(summary);
}
