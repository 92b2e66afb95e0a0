// A new return filled from an internet-filing file, value by line number.
#include "document/corimport.h"

#include "document/individualtaxdata.h"
#include "filing/corfilereader.h"
#include "forms/formids.h"
#include "forms/smalltypes.h"
#include "forms/taxdataform.h"

namespace {

// Lines of an income statement that are the Schedule 140 summary's.
const int kFirstSummaryLine = 9970;
const int kLastSummaryLine = 9999;

bool isIncomeStatement(const CTaxData_Form &form)
{
    return form.m_kind == FORM_KIND_GIFI && (form.m_type == GIFI_NONFARM_INCOME || form.m_type == GIFI_FARM_INCOME);
}

CString valueText(const FieldInfoStruct &field)
{
    // The file is Latin-1, as the 8-bit constructor reads it.
    return CString(field.value.c_str());
}

} // namespace

CTaxData_Form *IndividualTaxData::getFormForCorRecord(bool asPriorYear, int code, int occurrence)
{
    if (isGIFIType(code)) {
        const ENUMTYPE_GIFI type = getGIFIType(code);
        STRUCT_GIFI_ENTRY *added = AddGIFISchedule(type, 0);
        // Only the non-farm statement and the balance sheet have a prior-year target. Other GIFI
        // records, the farm statement included, go to the schedule added above even when
        // asPriorYear is set.
        if (asPriorYear && type == GIFI_NONFARM_INCOME)
            return FindGIFISchedule(GIFI_NONFARM_INCOME_PRIORYEAR, 0, true);
        if (asPriorYear && type == GIFI_BALANCE)
            return FindGIFISchedule(GIFI_BALANCE_PRIORYEAR, 0, true);
        return added ? added->data : nullptr;
    }
    ENUMTYPE_FORM type = ENUMTYPE_FORM(getFormType(code));
    if (type == ENUMTYPE_FORM_NONE)
        return nullptr;
    // An SR&ED project record with occurrence 1 fills form T661 itself; with another occurrence it
    // fills the project form.
    if (occurrence == 1 && type == FORM_SRED_PROJECT)
        type = FORM_T661;
    STRUCT_TAXFORM_ENTRY *entry = FindForm(type, 0, true);
    return entry ? entry->data : nullptr;
}

int IndividualTaxData::FillFromCorFile(bool asPriorYear, const T2FileInfoStruct &info, void *)
{
    InitNewReturn();
    int filled = 0;
    for (const FormInfoStruct *record : info.forms) {
        if (!record)
            continue;
        CTaxData_Form *target = getFormForCorRecord(asPriorYear, record->formCode, record->occurrence);
        if (!target)
            continue; // a form this program does not keep
        // Counts records that found a form, even those without fields. Zero makes
        // NewReturnFromCorFile discard the document.
        ++filled;
        CTaxData_Form *summary = isIncomeStatement(*target) ? FindGIFISchedule(GIFI_SUMMARY_INCOME, 0, true) : nullptr;
        for (const auto &plain : record->plainFields) {
            const FieldInfoStruct *field = plain.second;
            if (!field)
                continue;
            const int number = field->getFieldNumber();
            const bool toSummary = summary && number >= kFirstSummaryLine && number <= kLastSummaryLine;
            (toSummary ? summary : target)->setFieldDataByFldNumAndString(number, valueText(*field));
        }
        // Looped fields are not split: they stay on the target whatever their line number.
        for (const auto &group : record->loopedFields)
            for (const FieldInfoStruct *field : group.second)
                if (field)
                    target->setFieldDataByFldNumAndString(field->getFieldNumber(), valueText(*field));
        target->afterSetFieldDataByFldNumAndString(0);
    }
    // Calculation waits until the last record is stored, so it does not work on a half-filled
    // return.
    Calculate(nullptr);
    return filled;
}

IndividualTaxData *NewReturnFromCorFile(const QString &path, bool asPriorYear, int *result)
{
    int scratch = 0;
    // Binding to scratch lets the code below set the result without testing the pointer each time.
    // On success it stays COR_READ_OK.
    int &code = result ? *result : scratch;
    T2FileInfoStruct info;
    code = ReadCorFile(path.toUtf8().constData(), info);
    if (code != COR_READ_OK)
        return nullptr;
    // Ownership passes to the caller on success; the empty case deletes the document here.
    auto *doc = new IndividualTaxData;
    if (doc->FillFromCorFile(asPriorYear, info, nullptr) == 0) {
        // Nothing of the file reached a form: it is no filing file of a return.
        delete doc;
        code = COR_IMPORT_NOTHING_KNOWN;
        return nullptr;
    }
    return doc;
}
