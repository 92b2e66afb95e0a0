/*
 * Keeps the forms, attached documents, notes and GIFI schedules of one return in four lists and
 * frees what they hold. Adding makes the object through a factory and then wraps it in an entry;
 * removing takes the entry out and disposes of the object. Provincial forms are made and freed
 * through m_pProvMgr, so the managers must exist before such a form is added and stay until it is
 * gone. A new form is filled from the T2 already in the list, so the order of creation matters.
 * Forms, GIFI schedules and notes draw their ids from the one counter m_nextId. Whole-return
 * copying, comparing and walking, and the lookups by form type and field number, are built on
 * these lists.
 */
#include "document/individualtaxdata.h"

#include "core/dates.h"
#include "document/documenthost.h"
#include "document/formfactory.h"
#include "document/formvisitors.h"
#include "document/returnsteps_p.h"
#include "document/t2allprovtaxmgr.h"
#include "forms/taxdataform.h"
#include "gifi/taxdata_gifi_balance_sch100.h"
#include "gifi/taxdata_gifi_income_nonfarm.h"
#include "provmgr/cprovincialtaxmanager.h"
#include "sch5/taxdata_sch5.h"
#include "sch6/taxdata_sch6.h"
#include "sch8/taxdata_sch8.h"
#include "t1134/taxdata_t1134.h"
#include "t1135/taxdata_t1135new.h"
#include "t183corp/taxdata_t183corp.h"
#include "t2/taxdata_t2new.h"
#include "taxnote/taxdata_taxnote.h"
#include "util/filehelpers.h"

#include <climits>

namespace {

// T1135 and T1134 keep a filing result in the same four fields.
template <typename Form>
void recordFilingResult(Form &form, int status, const CString &fileDate, const CString &confirmation)
{
    // On an amended form a status of 1 is stored as 3; other statuses, and a 1 on a form that is
    // not amended, are stored as given.
    if (status == 1 && form.fld_Amended.m_value)
        status = 3;
    form.fld_FileStatus.m_value = status;
    form.fld_ConfirmCode.m_value = confirmation;
    form.fld_FileDate.m_value = fileDate;
}

// Notes are assigned through the form base, which copies the fields.
CTaxData_Form &asForm(TaxData_TaxNote &note)
{
    return note;
}

CString formTitle(ENUMTYPE_FORM formType)
{
    return CString(getFormInfo(formType).title);
}

// Matches by address, not by content. A null pointer would match an entry without data, so the
// callers rule out null first.
template <typename Entry>
int indexOfData(const QList<Entry *> &list, const void *data)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i)->data == data)
            return i;
    return -1;
}

} // namespace

IndividualTaxData::IndividualTaxData()
    : QObject(nullptr)
{
}

IndividualTaxData::~IndividualTaxData()
{
    // The lists hold plain pointers that free nothing themselves, so the release has to be done
    // here.
    clear();
}

// ------------------------------------------------------------------ forms

int IndividualTaxData::drawId()
{
    const int id = m_nextId;
    // Signed overflow is undefined, so the counter stops at INT_MAX instead of wrapping to a
    // negative id.
    if (m_nextId < INT_MAX)
        ++m_nextId;
    return id;
}

// The caller owns the result until it is put in an entry, and gives it back through RemoveForm
// with fromList false. Null means that neither the general factory nor the provincial managers
// make this type.
CTaxData_Form *IndividualTaxData::CreateForm(ENUMTYPE_FORM formType, bool keep, bool init)
{
    CTaxData_Form *form = CreateFormData(formType);
    // The managers are asked only for a type the general factory does not make. Without managers a
    // provincial type therefore gives null.
    if (!form && m_pProvMgr)
        form = m_pProvMgr->CreateFormData(formType, keep);
    if (form && init)
        InitNewForm(formType, form);
    return form;
}

// The form is created and filled before it enters the list, so a T2 being added does not find
// itself as its own source in InitNewForm. When no form can be made, the list and the id counter
// stay as they were.
STRUCT_TAXFORM_ENTRY *IndividualTaxData::AddForm(ENUMTYPE_FORM formType, bool init, int id)
{
    CTaxData_Form *form = CreateForm(formType, true, init);
    if (!form)
        return nullptr;
    auto *entry = new STRUCT_TAXFORM_ENTRY;
    entry->id = id != 0 ? id : drawId();
    entry->formType = formType;
    entry->data = form;
    m_formList.append(entry);
    return entry;
}

STRUCT_TAXFORM_ENTRY *IndividualTaxData::FindForm(ENUMTYPE_FORM formType, int id, bool create)
{
    // For a multi-copy type the id is ignored here: asking for copy 7 with create set adds another
    // copy even if 7 exists. To look up an existing copy, pass create as false.
    if (create && IsMultiForm(formType))
        return AddForm(formType, true, 0);
    // An id of 0 or less stands for the first form of the type in list order; a positive id must
    // match exactly.
    for (STRUCT_TAXFORM_ENTRY *entry : qAsConst(m_formList))
        if (entry->formType == formType && (id <= 0 || entry->id == id))
            return entry;
    // The new entry gets a drawn id, not the one asked for.
    return create ? AddForm(formType, true, 0) : nullptr;
}

CTaxData_Form *IndividualTaxData::getFormData(ENUMTYPE_FORM formType, bool create)
{
    STRUCT_TAXFORM_ENTRY *entry = FindForm(formType, 0, create);
    return entry ? entry->data : nullptr;
}

bool IndividualTaxData::hasForm(ENUMTYPE_FORM formType) const
{
    for (const STRUCT_TAXFORM_ENTRY *entry : m_formList)
        if (entry->formType == formType)
            return true;
    return false;
}

// The managers are offered the form first, and a true result means it must not be deleted again
// here. The type is passed in because clear and RemoveForm know it from the entry.
void IndividualTaxData::disposeForm(ENUMTYPE_FORM formType, CTaxData_Form *form)
{
    if (!form)
        return;
    if (m_pProvMgr && m_pProvMgr->DeleteProvFormData(formType, form, true))
        return;
    delete form;
}

void IndividualTaxData::RemoveForm(CTaxData_Form *form, bool fromList)
{
    if (!form)
        return;
    // Meant for a form that was never entered. There is no entry to give the type, so the form's
    // own m_type is used; a listed form passed this way would leave its entry with a dead pointer.
    if (!fromList) {
        disposeForm(ENUMTYPE_FORM(form->m_type), form);
        return;
    }
    const int index = indexOfData(m_formList, form);
    if (index < 0)
        return;
    // The entry leaves the list before the form is freed, so a lookup made during the disposal
    // cannot return the dying form.
    STRUCT_TAXFORM_ENTRY *entry = m_formList.takeAt(index);
    disposeForm(entry->formType, form);
    delete entry;
}

void IndividualTaxData::InitNewForm(ENUMTYPE_FORM formType, CTaxData_Form *form)
{
    // The qualification with this-> is needed because the parameter named form hides the member
    // template. Without a T2 there is nothing to copy from and the new form keeps its initial
    // values.
    auto *t2 = this->form<TaxData_T2New>(FORM_T2);
    if (!t2)
        return;
    // A true result from the managers ends the filling, so the federal cases below are reached
    // only for types they decline. Schedules 6 and 8 are passed as null when the return lacks
    // them.
    if (m_pProvMgr
        && m_pProvMgr->InitProvFormFromFedData(t2, this->form<TaxData_Sch6>(FORM_SCH6),
                                               this->form<TaxData_Sch8>(FORM_SCH8), formType))
        return;
    if (!form)
        return;
    // The signer's name, position and telephone come from the T2, while the EFILE number and
    // preparer name come from the host application's settings. These are copies taken once; later
    // changes to the T2 do not pass through here.
    if (formType == FORM_T183CORP) {
        if (auto *t183 = dynamic_cast<TaxData_T183Corp *>(form)) {
            const DocumentHost &host = documentHost();
            t183->fld_EfilerNumber.m_value = hostText(host.efileNumber);
            t183->fld_PreParerName.m_value = hostText(host.preparerName);
            t183->fld_lastname = t2->fld_LastName;
            t183->fld_firstname = t2->fld_FirstName;
            t183->fld_position = t2->fld_Position;
            t183->fld_telephone = t2->fld_Phone;
        }
    } else if (formType == FORM_T1135) {
        if (auto *t1135 = dynamic_cast<TaxData_T1135New *>(form)) {
            t1135->fld_fromdate = t2->fld_StartDate;
            t1135->fld_todate = t2->fld_EndDate;
        }
    } else if (formType == FORM_SCH5) {
        if (auto *sch5 = dynamic_cast<TaxData_Sch5 *>(form))
            sch5->fld_iRegulationType = t2->fld_CorpS5Type;
    }
}

void IndividualTaxData::moveSummaryToFront()
{
    for (int i = 0; i < m_formList.size(); ++i) {
        if (m_formList.at(i)->formType == FORM_SUMMARY) {
            // Moving shifts the forms before it back by one and keeps their order: A, B, Summary,
            // C becomes Summary, A, B, C.
            m_formList.move(i, 0);
            return;
        }
    }
}

// A const lookup for the static functions that receive a const return; the form template goes
// through the non-const FindForm. The result is the base type, so callers cast it.
CTaxData_Form *IndividualTaxData::t2Data() const
{
    for (const STRUCT_TAXFORM_ENTRY *entry : m_formList)
        if (entry->formType == FORM_T2)
            return entry->data;
    return nullptr;
}

// ------------------------------------------------ GIFI, documents, notes

bool IndividualTaxData::hasGIFISchedule(ENUMTYPE_GIFI gifiType) const
{
    for (const STRUCT_GIFI_ENTRY *entry : m_gifiList)
        if (entry->gifiType == gifiType)
            return true;
    return false;
}

// Works as AddForm does, but the schedule is not filled from the T2. An unknown type adds nothing
// and draws no id.
STRUCT_GIFI_ENTRY *IndividualTaxData::AddGIFISchedule(ENUMTYPE_GIFI gifiType, int id)
{
    CTaxData_Form *data = CreateGIFIData(gifiType);
    if (!data)
        return nullptr;
    auto *entry = new STRUCT_GIFI_ENTRY;
    entry->id = id != 0 ? id : drawId();
    entry->gifiType = gifiType;
    entry->defaultFlag = getGIFIInfo(gifiType).firstFlag;
    entry->data = data;
    m_gifiList.append(entry);
    return entry;
}

// More lenient about ids than FindForm. If the id is not found but the type has exactly one
// schedule, that one is returned: asking for 5 when only 2 exists gives 2. With schedules 2 and 3
// the same request is ambiguous and gives null, even with create set.
CTaxData_Form *IndividualTaxData::FindGIFISchedule(ENUMTYPE_GIFI gifiType, int id, bool create)
{
    CTaxData_Form *only = nullptr;
    int matches = 0;
    for (STRUCT_GIFI_ENTRY *entry : qAsConst(m_gifiList)) {
        if (entry->gifiType != gifiType)
            continue;
        if (id == 0 || entry->id == id)
            return entry->data;
        only = entry->data;
        ++matches;
    }
    if (matches == 1)
        return only;
    if (create && matches == 0) {
        // Reached only when the return has no schedule of the type. The schedule is numbered from
        // the counter, whatever id was asked for.
        STRUCT_GIFI_ENTRY *entry = AddGIFISchedule(gifiType, drawId());
        return entry ? entry->data : nullptr;
    }
    return nullptr;
}

// Returns 1 when the schedule was found and freed, 0 for null or for one that is not in this
// return.
int IndividualTaxData::RemoveGIFISchedule(CTaxData_Form *data)
{
    const int index = data ? indexOfData(m_gifiList, data) : -1;
    if (index < 0)
        return 0;
    STRUCT_GIFI_ENTRY *entry = m_gifiList.takeAt(index);
    delete entry->data;
    delete entry;
    return 1;
}

// Unlike the other adders, this stores the id as given; 0 does not draw a new one.
STRUCT_SLIP_ENTRY *IndividualTaxData::AddSlip(ENUMTYPE_SLIP slipType, int id)
{
    CTaxData_Form *data = CreateSlipData(slipType);
    if (!data)
        return nullptr;
    auto *entry = new STRUCT_SLIP_ENTRY;
    entry->slipType = slipType;
    entry->id = id;
    entry->data = data;
    m_slipList.append(entry);
    return entry;
}

void IndividualTaxData::RemoveSlip(CTaxData_Form *data)
{
    const int index = data ? indexOfData(m_slipList, data) : -1;
    if (index < 0)
        return;
    STRUCT_SLIP_ENTRY *entry = m_slipList.takeAt(index);
    delete entry->data;
    delete entry;
}

// Note entries are kept by value, so the list stores a copy of this local entry. The note it
// points to belongs to the document, and the returned pointer is valid until RemoveTaxNote or
// clear.
TaxData_TaxNote *IndividualTaxData::AddTaxNote(int id)
{
    STRUCT_TAXNOTE_ENTRY entry;
    entry.id = id != 0 ? id : drawId();
    entry.data = CreateTaxNoteData();
    m_noteList.append(entry);
    return entry.data;
}

void IndividualTaxData::RemoveTaxNote(TaxData_TaxNote *data)
{
    // The test of data in the loop condition makes a null pointer a no-op.
    for (int i = 0; data && i < m_noteList.size(); ++i) {
        if (m_noteList.at(i).data == data) {
            delete data;
            m_noteList.removeAt(i);
            return;
        }
    }
}

int IndividualTaxData::getGIFIDefaultFlag(CTaxData_Form *schedule) const
{
    return schedule ? getGIFIInfo(schedule->m_type).firstFlag : 0;
}

// Gives the current balance sheet and non-farm statement a pointer to their prior-year
// counterparts. The list still owns those schedules, so the links have to be set again once a
// prior-year schedule is removed or replaced.
int IndividualTaxData::linkPriorYearGIFI()
{
    auto *sheet = dynamic_cast<TaxData_GIFI_Balance_Sch100 *>(FindGIFISchedule(GIFI_BALANCE, 0, false));
    // Created when absent, even if the return has no current balance sheet; the prior-year income
    // statement below is made only when there is a current one. Either creation appends to
    // m_gifiList, so do not call this from a range loop over that list.
    auto *priorSheet =
        dynamic_cast<TaxData_GIFI_Balance_Sch100 *>(FindGIFISchedule(GIFI_BALANCE_PRIORYEAR, 0, true));
    if (sheet)
        sheet->pLastYearData = priorSheet;
    if (auto *statement =
            dynamic_cast<TaxData_GIFI_Income_NonFarm *>(FindGIFISchedule(GIFI_NONFARM_INCOME, 0, false)))
        statement->lastYearData = dynamic_cast<TaxData_GIFI_Income_NonFarm *>(
            FindGIFISchedule(GIFI_NONFARM_INCOME_PRIORYEAR, 0, true));
    return 0;
}

// ------------------------------------------------------------ whole return

void IndividualTaxData::clear()
{
    // Provincial forms go through their managers, so the managers go last.
    for (STRUCT_TAXFORM_ENTRY *entry : qAsConst(m_formList)) {
        // Goes through disposeForm rather than a plain delete, since the list mixes federal and
        // provincial forms.
        disposeForm(entry->formType, entry->data);
        delete entry;
    }
    m_formList.clear();
    for (STRUCT_SLIP_ENTRY *entry : qAsConst(m_slipList)) {
        delete entry->data;
        delete entry;
    }
    m_slipList.clear();
    for (const STRUCT_TAXNOTE_ENTRY &entry : qAsConst(m_noteList))
        delete entry.data;
    m_noteList.clear();
    for (STRUCT_GIFI_ENTRY *entry : qAsConst(m_gifiList)) {
        delete entry->data;
        delete entry;
    }
    m_gifiList.clear();
    // Leaves m_pProvMgr null, so createProvincialManagers must run before provincial forms can be
    // added again. The version and the id counter are not reset here.
    deleteProvincialManagers();
}

IndividualTaxData &IndividualTaxData::copyFrom(const IndividualTaxData &other)
{
    // Without this test, clear would destroy the source before it is read.
    if (&other == this)
        return *this;
    clear();
    m_version = other.m_version;
    m_nextId = other.m_nextId;
    // Must come after clear, which drops the managers, and before the loop below, where AddForm
    // needs them for provincial types.
    createProvincialManagers();
    for (const STRUCT_TAXFORM_ENTRY *source : other.m_formList) {
        // Filling from the T2 is skipped because the assignment below overwrites the values
        // anyway. The source's id is kept so that references by id still hold; a type that cannot
        // be created gives null and is passed over.
        STRUCT_TAXFORM_ENTRY *entry = AddForm(source->formType, false, source->id);
        if (entry && source->data)
            *entry->data = *source->data;
    }
    for (const STRUCT_SLIP_ENTRY *source : other.m_slipList) {
        STRUCT_SLIP_ENTRY *entry = AddSlip(source->slipType, source->id);
        if (entry && source->data)
            *entry->data = *source->data;
    }
    for (const STRUCT_TAXNOTE_ENTRY &source : other.m_noteList) {
        TaxData_TaxNote *note = AddTaxNote(source.id);
        if (note && source.data)
            asForm(*note) = *source.data;
    }
    return *this;
}

// Copies into the existing objects instead of rebuilding them, so pointers to this return's forms
// stay valid. Entries are paired by position, which needs both returns to have the same types in
// the same order. The result is 0 at the first mismatch and 1 when all pairs were copied.
int IndividualTaxData::copyValuesFrom(const IndividualTaxData &other)
{
    m_version = other.m_version;
    m_nextId = other.m_nextId;
    if (m_formList.size() != other.m_formList.size() || m_slipList.size() != other.m_slipList.size()
        || m_noteList.size() != other.m_noteList.size())
        return 0;
    for (int i = 0; i < m_formList.size(); ++i) {
        STRUCT_TAXFORM_ENTRY *mine = m_formList.at(i);
        const STRUCT_TAXFORM_ENTRY *theirs = other.m_formList.at(i);
        // Values of the pairs before a mismatch have already been copied by then, so a caller that
        // gets 0 should not take this return as unchanged.
        if (mine->formType != theirs->formType)
            return 0;
        *mine->data = *theirs->data;
    }
    for (int i = 0; i < m_slipList.size(); ++i) {
        STRUCT_SLIP_ENTRY *mine = m_slipList.at(i);
        const STRUCT_SLIP_ENTRY *theirs = other.m_slipList.at(i);
        if (mine->slipType != theirs->slipType)
            return 0;
        *mine->data = *theirs->data;
    }
    for (int i = 0; i < m_noteList.size(); ++i)
        asForm(*m_noteList.at(i).data) = *other.m_noteList.at(i).data;
    return 1;
}

// Compares contents, not order: with equal counts, each entry of the other return is looked up
// here by type and id, and notes by id alone. Two returns whose forms were merely reordered are
// the same. The version and the id counter play no part.
bool IndividualTaxData::isSameAs(const IndividualTaxData &other)
{
    if (m_formList.size() != other.m_formList.size() || m_slipList.size() != other.m_slipList.size()
        || m_noteList.size() != other.m_noteList.size())
        return false;
    for (const STRUCT_TAXFORM_ENTRY *theirs : other.m_formList) {
        // Create is false, so comparing never adds a form to this return.
        STRUCT_TAXFORM_ENTRY *mine = FindForm(theirs->formType, theirs->id, false);
        if (!mine || *theirs->data != *mine->data)
            return false;
    }
    for (const STRUCT_SLIP_ENTRY *theirs : other.m_slipList) {
        const STRUCT_SLIP_ENTRY *mine = nullptr;
        for (const STRUCT_SLIP_ENTRY *slip : qAsConst(m_slipList))
            if (slip->slipType == theirs->slipType && slip->id == theirs->id)
                mine = slip;
        if (!mine || *theirs->data != *mine->data)
            return false;
    }
    for (const STRUCT_TAXNOTE_ENTRY &theirs : other.m_noteList) {
        const STRUCT_TAXNOTE_ENTRY *mine = nullptr;
        for (const STRUCT_TAXNOTE_ENTRY &note : qAsConst(m_noteList))
            if (note.id == theirs.id)
                mine = &note;
        if (!mine || *theirs.data != *mine->data)
            return false;
    }
    return true;
}

// Walks by index and reads the size afresh each time, so a form appended by the visitor is visited
// too and does not invalidate the walk. Removing the current or an earlier entry shifts the rest
// and makes the walk skip one. The visitor has to keep m_count itself.
void IndividualTaxData::EnumTaxForms(CEnumTaxFormObj &visitor, void *context)
{
    visitor.onBegin(context);
    for (int i = 0; i < m_formList.size(); ++i)
        if (!visitor.visit(m_formList.at(i), context))
            break;
    // Runs after a walk stopped early as well, so a visitor can finish its work here in either
    // case.
    visitor.onEnd(context);
}

void IndividualTaxData::EnumGIFISchedules(CEnumTaxGIFIScheduleObj &visitor, void *context)
{
    visitor.onBegin(context);
    for (int i = 0; i < m_gifiList.size(); ++i)
        if (!visitor.visit(m_gifiList.at(i), context))
            break;
    visitor.onEnd(context);
}

void IndividualTaxData::EnumTaxNotes(CEnumTaxNoteObj &visitor, void *context)
{
    for (int i = 0; i < m_noteList.size(); ++i)
        if (!visitor.visit(0, m_noteList.at(i).data, context))
            break;
}

void IndividualTaxData::createProvincialManagers()
{
    // Replaces any managers already there. Provincial forms still in the list must be disposed of
    // first, because their managers disappear here.
    deleteProvincialManagers();
    m_pProvMgr = new T2AllProvTaxMgr;
    m_pProvMgr->createManagers();
}

void IndividualTaxData::deleteProvincialManagers()
{
    if (!m_pProvMgr)
        return;
    m_pProvMgr->deleteManagers();
    delete m_pProvMgr;
    // Null is what the other methods test for to mean that there are no managers.
    m_pProvMgr = nullptr;
}

void IndividualTaxData::InitNewReturn()
{
    m_version = RETURN_ARCHIVE_VERSION;
    createProvincialManagers();
    // The order of the registry table becomes the order of the list. It also decides which forms
    // are filled from the T2: one created before the T2 exists finds no source.
    for (int i = 0; i < Federal_Forms_Num; ++i) {
        const ENUMTYPE_FORM formType = ENUMTYPE_FORM(Federal_Forms_Info[i].formId);
        if (IsFormMandatory(3, PROVINCE_NONE, formType))
            FindForm(formType, 0, true);
    }
}

void IndividualTaxData::AddAllFormsForTest()
{
    // The return's own managers make the provincial forms, so they outlive
    // them like those of any other return.
    if (!m_pProvMgr)
        createProvincialManagers();
    for (int id = 1; id < ENUMTYPE_FORM_COUNT; ++id) {
        const ENUMTYPE_FORM formType = ENUMTYPE_FORM(id);
        CTaxData_Form *form = nullptr;
        // Stops at the first province whose manager makes the type. The general factory is tried
        // only afterwards, the reverse of CreateForm.
        for (int province = 1; !form && province < ENUMTYPE_PROVINCE_COUNT; ++province)
            if (CProvincialTaxManager *manager = m_pProvMgr->manager(province))
                form = manager->CreateProvFormData(formType, false);
        if (!form)
            form = CreateFormData(formType);
        if (!form)
            continue;
        // The form is entered directly rather than through AddForm, so it carries the test data
        // and nothing from the T2.
        form->FillTestPrintData();
        auto *entry = new STRUCT_TAXFORM_ENTRY;
        entry->formType = formType;
        entry->data = form;
        m_formList.append(entry);
    }
}

int IndividualTaxData::IsEligibleForPurpose(unsigned char purpose, CString *message)
{
    CString scratch;
    // The forms need a string to write to, so a scratch one stands in when the caller passes null.
    // The managers below get the caller's own pointer, which may be null.
    CString &text = message ? *message : scratch;
    // The first non-zero result ends the check, so the message belongs to the earliest form in
    // list order that objects; the managers are asked only when none does.
    for (STRUCT_TAXFORM_ENTRY *entry : qAsConst(m_formList))
        if (const int result = entry->data->IsEligibleForPurpose(purpose, text))
            return result;
    return m_pProvMgr ? m_pProvMgr->IsEligibleForPurpose(purpose, message) : 0;
}

int IndividualTaxData::GetFormDataByFieldNum(ENUMTYPE_FORM formType, int code, CString &text, double *value)
{
    // Types of a province are answered by the managers; the switch below covers four federal
    // types, and others give 0.
    if (getFormProv(formType) != 0)
        return m_pProvMgr ? m_pProvMgr->GetFormDataByFieldNum(formType, code, &text, value) : 0;
    switch (int(formType)) {
    case 1: {
        auto *t2 = form<TaxData_T2New>(FORM_T2);
        return t2 ? t2->GetFormDataByFieldNum(code, text, value) : 0;
    }
    case 131:
        // The answer is delivered in value, 1.0 for a signed T183 and 0.0 for an unsigned or
        // absent one, while the function itself returns 0 in both cases.
        if (code == 10003 && value) {
            auto *t183 = form<TaxData_T183Corp>(FORM_T183CORP);
            *value = t183 && t183->hasSignDate() ? 1.0 : 0.0;
        }
        return 0;
    case 173: {
        auto *t1135 = form<TaxData_T1135New>(FORM_T1135);
        return t1135 ? t1135->GetFormDataByFieldNum(code, &text, value) : 0;
    }
    case 193: {
        auto *t1134 = form<TaxData_T1134>(FORM_T1134);
        if (!t1134)
            return 0;
        // Codes 995 to 999 fill text and leave value alone. Only 996 returns 1, so a result of 0
        // does not mean that text was left empty.
        switch (code) {
        case 995:
            text = CString().sprintf2023("%d", t1134->getTaxYear());
            return 0;
        case 996:
            t1134->getFilingName(text);
            return 1;
        case 997:
            FormatQDate(text, t1134->fld_todate.m_date, DATEFMT_YYYYMMDD);
            return 0;
        case 998:
            FormatQDate(text, t1134->fld_fromdate.m_date, DATEFMT_YYYYMMDD);
            return 0;
        case 999:
            t1134->getFilingNumber(text);
            return 0;
        default:
            return 0;
        }
    }
    default:
        return 0;
    }
}

int IndividualTaxData::setFormDataByFieldNum(ENUMTYPE_FORM formType, int code, const CString &text)
{
    // The one number that can be set is 10002, and it goes to the T183 whatever the form type.
    // Another number, or a return without a T183, gives 99.
    if (code != 10002)
        return 99;
    auto *t183 = form<TaxData_T183Corp>(FORM_T183CORP);
    if (!t183)
        return 99;
    t183->fld_ws_ESignedReturnReqID.m_value = text;
    return 0;
}

void IndividualTaxData::setFileStatus(ENUMTYPE_FORM formType, int status, const CString &fileDate,
                                      const CString &confirmation)
{
    // Passes a filing result to the form that keeps it. A type not listed, or a form absent from
    // the return, is passed over without notice, and no form is created for it.
    switch (int(formType)) {
    case 1:
        if (auto *t2 = form<TaxData_T2New>(FORM_T2))
            t2->setCIFStatus(status, fileDate, confirmation);
        break;
    case 140:
        if (m_pProvMgr)
            m_pProvMgr->setFileStatus(FORM_AT1, status, fileDate, confirmation);
        break;
    case 173:
        if (auto *t1135 = form<TaxData_T1135New>(FORM_T1135))
            recordFilingResult(*t1135, status, fileDate, confirmation);
        break;
    case 193:
        if (auto *t1134 = form<TaxData_T1134>(FORM_T1134))
            recordFilingResult(*t1134, status, fileDate, confirmation);
        break;
    default:
        break;
    }
}

CString IndividualTaxData::GetReturnFileBaseName(const IndividualTaxData &doc)
{
    // A return without a T2 form is named as one whose T2 is blank.
    const auto *t2 = dynamic_cast<const TaxData_T2New *>(doc.t2Data());
    // The corporation name comes first, then the two business number parts joined by an
    // underscore, then "unnamed" in place of an empty first part. A blank T2 thus starts as
    // "unnamed_".
    CString name = t2 ? t2->fld_CorpName2.m_value : CString();
    name.Trim();
    if (name.IsEmpty()) {
        name = t2 ? t2->fld_BN1.m_value : CString();
        if (name.IsEmpty())
            name = "unnamed";
        name += CString("_");
        if (t2)
            name += t2->fld_BN2.m_value;
    }
    makeValidFilename(name);
    // Cut before the date is added, so the date stays whole: a 45-character name keeps its first
    // 30 and the date follows them.
    if (name.GetLength() > 30)
        name = name.Left(30);
    if (t2 && t2->fld_EndDate.m_date.isValid()) {
        CString date;
        FormatQDate(date, t2->fld_EndDate.m_date, DATEFMT_YYYYMMDD);
        name += date;
    } else {
        // Fixed text takes the place of the date when there is no T2 or its year end is not a
        // valid date.
        name += CString("20262");
    }
    return name;
}

CString IndividualTaxData::GetRefundOrBalanceText(const IndividualTaxData &doc)
{
    CString text;
    if (const auto *t2 = dynamic_cast<const TaxData_T2New *>(doc.t2Data())) {
        // The threshold treats amounts below a cent as zero while still accepting a cent that
        // floating point holds slightly low: 0.01 is shown, 0.004 gives the zero text. A balance
        // is tested before a refund.
        if (t2->fld_Balance.m_value >= 0.009)
            text.sprintf2023("T2 Balance Due: %0.2f", t2->fld_Balance.m_value);
        else if (t2->fld_Refund.m_value >= 0.009)
            text.sprintf2023("T2 Refund: %0.2f", t2->fld_Refund.m_value);
        else
            text = "T2 Zero balance/refund";
    }
    // The managers receive the string after the T2 line is set; without a T2 it reaches them
    // empty.
    if (doc.m_pProvMgr)
        doc.m_pProvMgr->GetProvSummaryText(0, text);
    return text;
}

void IndividualTaxData::GetFormEntryCaption(STRUCT_TAXFORM_ENTRY *entry, QString &out)
{
    if (!entry)
        return;
    // The registry's texts are Latin-1 in every row.
    const CString title = formTitle(entry->formType);
    // Adds to out and does not clear it, so the caller can put a prefix there. Only a multi-copy
    // form needs its name and id to be told apart, as in "Title - Name (7)"; a copy without a
    // display name shows the title alone.
    if (!IsMultiForm(entry->formType) || !entry->data) {
        out += title.m_str;
        return;
    }
    CString name;
    entry->data->GetDisplayName(name);
    if (name.IsEmpty())
        out += title.m_str;
    else
        out += QStringLiteral("%1 - %2 (%3)").arg(title.m_str, name.m_str).arg(entry->id);
}
