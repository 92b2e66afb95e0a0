#ifndef INDIVIDUALTAXDATA_H
#define INDIVIDUALTAXDATA_H

#include "core/cstring.h"
#include "core/memoryblock.h"
#include "document/taxformentries.h"
#include "document/validationgroups.h"
#include "forms/formregistry.h"
#include "provmgr/cprovincialtaxmanager.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cstdio>

class CEnumTaxFormObj;
class CEnumTaxGIFIScheduleObj;
class CEnumTaxNoteObj;
class CField;
class CTaxData_Form;
class MyDataStream;
class PpgDataNewReturnBasic;
class T2AllProvTaxMgr;
class TaxData_TaxNote;
struct STRUCT_IMPORT_LASTYEAR_PARAM;
struct T2FileInfoStruct;

// The archive version the program writes, and the first it refuses.
const quint32 RETURN_ARCHIVE_VERSION = 66041;

// One corporation's return for one tax year: its forms, attached documents,
// tax notes and GIFI schedules, in the order the user sees them. The
// document owns every entry and form object; provincial form objects are
// made and disposed of by their province's manager.
class IndividualTaxData : public QObject
{
    Q_OBJECT

public:
    // Archive results.
    enum { LOAD_OK = 0, LOAD_NOT_A_RETURN = 99, LOAD_CANNOT_OPEN = 107, STORE_WRITE_FAILED = -1 };

    IndividualTaxData();
    ~IndividualTaxData() override;

    // ---- forms
    // Not entered in any list. init fills the new form from the T2 return.
    CTaxData_Form *CreateForm(ENUMTYPE_FORM formType, bool keep, bool init);
    // id 0 draws the next id.
    STRUCT_TAXFORM_ENTRY *AddForm(ENUMTYPE_FORM formType, bool init, int id);
    // A multi-copy type with create set always gives a new copy.
    STRUCT_TAXFORM_ENTRY *FindForm(ENUMTYPE_FORM formType, int id, bool create);
    CTaxData_Form *getFormData(ENUMTYPE_FORM formType, bool create);
    bool hasForm(ENUMTYPE_FORM formType) const;
    // fromList: also drop the entry holding the form; otherwise only the
    // object (one never entered) is disposed of.
    void RemoveForm(CTaxData_Form *form, bool fromList);
    void InitNewForm(ENUMTYPE_FORM formType, CTaxData_Form *form);
    void moveSummaryToFront();

    // The form of that type, cast; null when absent or of another class.
    template <typename Form>
    Form *form(ENUMTYPE_FORM formType)
    {
        return dynamic_cast<Form *>(getFormData(formType, false));
    }

    // ---- GIFI schedules, attached documents, notes
    bool hasGIFISchedule(ENUMTYPE_GIFI gifiType) const;
    STRUCT_GIFI_ENTRY *AddGIFISchedule(ENUMTYPE_GIFI gifiType, int id);
    CTaxData_Form *FindGIFISchedule(ENUMTYPE_GIFI gifiType, int id, bool create);
    int RemoveGIFISchedule(CTaxData_Form *data);
    STRUCT_SLIP_ENTRY *AddSlip(ENUMTYPE_SLIP slipType, int id);
    void RemoveSlip(CTaxData_Form *data);
    TaxData_TaxNote *AddTaxNote(int id);
    void RemoveTaxNote(TaxData_TaxNote *data);
    int getGIFIDefaultFlag(CTaxData_Form *schedule) const;
    int linkPriorYearGIFI();

    // ---- whole return
    void clear();
    IndividualTaxData &copyFrom(const IndividualTaxData &other);
    int copyValuesFrom(const IndividualTaxData &other);
    bool isSameAs(const IndividualTaxData &other);
    bool differsFrom(const IndividualTaxData &other) { return !isSameAs(other); }

    void EnumTaxForms(CEnumTaxFormObj &visitor, void *context);
    void EnumGIFISchedules(CEnumTaxGIFIScheduleObj &visitor, void *context);
    void EnumTaxNotes(CEnumTaxNoteObj &visitor, void *context);

    void createProvincialManagers();
    void deleteProvincialManagers();
    T2AllProvTaxMgr *provincialManagers() const { return m_pProvMgr; }

    void InitNewReturn();
    // A new return from what the user gave the new-return wizard.
    void CreateFromWizard(const PpgDataNewReturnBasic &data);
    // Every form the program and the plug-ins know, with test print data.
    void AddAllFormsForTest();

    int IsEligibleForPurpose(unsigned char purpose, CString *message);
    int GetFormDataByFieldNum(ENUMTYPE_FORM formType, int code, CString &text, double *value);
    int setFormDataByFieldNum(ENUMTYPE_FORM formType, int code, const CString &text);
    void setFileStatus(ENUMTYPE_FORM formType, int status, const CString &fileDate, const CString &confirmation);

    // The internet-filing (".cor") file: the GIFI part, the forms in list
    // order, the SR&ED projects, "EOD". The caller checks the stream's
    // writes (filing/filingfile.h).
    void WriteNetfile(FILE *file, unsigned char purpose);
    // The GIFI part alone, the first part of the file.
    void WriteNetfileForGIFI(FILE *file, unsigned char purpose);

    // The Alberta AT1 filing XML (filing/at1xmlwriter.h): 107 without a file.
    int WriteAT1Netfile(FILE *file, unsigned char purpose);
    // The T1135 XML return of the form of that type (filing/t1135xml.h): -100
    // when the return has none.
    int WriteT1135Xml(FILE *file, int formType);

    static CString GetReturnFileBaseName(const IndividualTaxData &doc);
    static CString GetRefundOrBalanceText(const IndividualTaxData &doc);
    static void GetFormEntryCaption(STRUCT_TAXFORM_ENTRY *entry, QString &out);

    // ---- new returns from last year's return and from a filing file
    // Turns a return loaded from last year's file into this year's, in
    // place; no calculation. Nothing happens without a T2 return.
    void ImportLastYear(const STRUCT_IMPORT_LASTYEAR_PARAM &param);
    // Fills this new, empty document from a parsed filing file and calculates
    // it; the number of records that reached a form or GIFI schedule. A
    // record of a form the program does not keep is passed over.
    int FillFromCorFile(bool asPriorYear, const T2FileInfoStruct &info, void *unused);
    // The form or GIFI schedule that takes one record, made when needed; null
    // for a code no form answers to.
    CTaxData_Form *getFormForCorRecord(bool asPriorYear, int code, int occurrence);

    // ---- archive
    // Writes on a writable stream, reads on a readable one (into a new,
    // empty document). 0, LOAD_NOT_A_RETURN (also for a damaged file),
    // STORE_WRITE_FAILED, or a CBaseException's code.
    int Serialize(MyDataStream &ar);

    // ---- whole-return calculation (GUI thread, after every edit)
    // Nothing happens without a T2 return (result 0). Otherwise two passes,
    // Schedule 31 added between them when a clean-economy credit schedule
    // carries an amount (result 1), then the summary form.
    int Calculate(CTaxData_Form *changed = nullptr);
    // One pass over the return; neither argument is read.
    void CalculateForms(CTaxData_Form *changed = nullptr, int flag = 0);
    // Mandatory in the registry, or Schedule 1 while Schedules 8 or 10 or
    // the T661 carry an amount it takes.
    bool IsFormNeeded(ENUMTYPE_FORM formType);

    // ---- return-level steps of the calculation and the validation
    // The T2's attached-schedule boxes and lines 205 and 233 from the
    // forms present; 0. Without a T2 nothing changes.
    int SyncAttachedScheduleBoxes();
    void CalculatePartnershipSchedules();
    void CalculateExtraProvincialWorksheets();
    void FillFedDataCluster(StruT2FedDataCluster &out);
    bool IsProvinceInvolved(ENUMTYPE_PROVINCE province);
    // 1 when Schedule 31 is (or already was) in the return for the credits.
    int AddSchedule31IfCreditsClaimed();
    void FillSummaryForm();
    void CalculateInformationForms();
    void CalculateSlips();
    // Some form of the type reports a non-zero amount under that number.
    bool HasFormAmount(ENUMTYPE_FORM formType, int fieldNumber);
    bool IsAssociatedCorporation();
    // The number of messages appended (0 to 2).
    int CheckGIFIBalanceSheetCounts(std::list<CString> &messages);
    int CheckRequiredProvincialForms(unsigned char purpose, ProvNeededFormList &needed);

    // ---- validation and filing notices
    // The messages of all GIFI groups, of the form groups keyed 1 to 241 and
    // of the cross-form group.
    int ValidateReturn(unsigned char purpose, ValidationGroups &gifiGroups, ValidationGroups &formGroups);
    // The text is not used; the form of the call the filing flows make.
    int ValidateReturn(unsigned char purpose, CString &text, ValidationGroups &gifiGroups,
                       ValidationGroups &formGroups);
    int ValidateGIFISchedules(unsigned char purpose, ValidationGroups &gifiGroups);
    // One group per form that reports, then the cross-form group; the
    // number of cross-form messages.
    int CollectValidationErrors(unsigned char purpose, ValidationGroups &formGroups);
    // The T1135 only; the number of its messages.
    int ValidateOneForm(unsigned char purpose, int formType, ValidationGroups &formGroups);
    int ValidateOneForm(unsigned char purpose, int formType, CString &text, ValidationGroups &formGroups);
    void CheckAttachedScheduleBoxes(std::list<CString> &messages);
    // The notices before a filing or a bar-code print, each to be accepted;
    // false at the first one declined.
    bool CheckReadyForCIF(unsigned char purpose);
    bool WarnBeforeBarcodeReturn(unsigned char purpose);
    bool ConfirmFinalWarnings(unsigned char purpose);

    // The T2 boxes that say a schedule is attached: the schedule's form id
    // and the box's field name, resolved in the current T2 on each use so
    // that no entry outlives a replaced form. Count 0 until built.
    struct ScheduleFlag {
        ENUMTYPE_FORM formType;
        const char *fieldName;
    };
    ScheduleFlag m_scheduleFlags[100] = {};
    qint32 m_scheduleFlagCount = 0;

    T2AllProvTaxMgr *m_pProvMgr = nullptr;
    quint32 m_version = RETURN_ARCHIVE_VERSION;
    qint32 m_taxYear = 0;
    qint32 m_reservedSlot = -100;
    qint32 m_nextId = 1;
    qint32 m_reserved2 = 0;
    QList<STRUCT_TAXFORM_ENTRY *> m_formList;
    QList<STRUCT_SLIP_ENTRY *> m_slipList;
    QList<STRUCT_TAXNOTE_ENTRY> m_noteList;
    QList<STRUCT_GIFI_ENTRY *> m_gifiList;
    CReservedArea m_reservedArea;
    CString m_reservedText;

private:
    int storeArchive(MyDataStream &ar);
    int loadArchive(MyDataStream &ar);
    // Reads one record of a type the return does not keep, and drops it.
    void skipRecord(const CString &key, MyDataStream &ar);
    // The T2 return, or null.
    CTaxData_Form *t2Data() const;
    void disposeForm(ENUMTYPE_FORM formType, CTaxData_Form *form);
    // The next entry id.
    int drawId();
    // After a load: the next id lies above every id, and an id that is not
    // positive or repeats an earlier one is drawn anew, whatever the file
    // said. A sound file keeps all its ids.
    void makeIdsUnique();
    int ValidateT1135(unsigned char purpose, ValidationGroups &formGroups);
    void buildScheduleFlags();

    IndividualTaxData(const IndividualTaxData &) = delete;
    IndividualTaxData &operator=(const IndividualTaxData &) = delete;
};

// Opens and loads a return file. Null with *result 107 when the file cannot
// be opened; otherwise a new document and the load result, which the caller
// deletes when the result is not 0.
IndividualTaxData *OpenReturnFile(const QString &path, int *result);

#endif
