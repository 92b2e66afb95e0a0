/*
 * Writes the AT1 return as XML: a head from a template, one Schedule element per Alberta form that
 * has something to file, for net filing an EDI schedule, and the closing tags. createAT1Netfile()
 * surrounds this with the steps before it, namely storing the data, validating and checking
 * readiness, and turns failures into codes and messages. The writing itself takes plain form lists
 * and callbacks, and IndividualTaxData::WriteAT1Netfile() supplies them from the open return. The
 * field map and counter are shared by all schedules of one file.
 */
#include "filing/at1xmlwriter.h"

#include "document/individualtaxdata.h"
#include "document/t2allprovtaxmgr.h"
#include "forms/taxdataform.h"
#include "util/templateengine.h"

#include <algorithm>
#include <cstring>

namespace {

const char kHeadTemplate[] = ":/net/net/at1netfile_head.xmt";
const char kTail[] = "</Return>\n</ReturnSubmission>\n";
const ENUMTYPE_FORM kAT4960 = ENUMTYPE_FORM(175);

const char *filingCodeOf(ENUMTYPE_FORM formType)
{
    const char *code = getFormInfo(formType).code;
    return code ? code : "";
}

bool hasFilingCode(ENUMTYPE_FORM formType)
{
    return !QByteArray(filingCodeOf(formType)).trimmed().isEmpty();
}

// Entries without data or filing code, forms of other provinces and form 175 are dropped. Expired
// forms pass here and are left out by writeAT1Netfile().
std::vector<AT1XmlForm> filedAT1Forms(const std::vector<AT1XmlForm> &forms)
{
    std::vector<AT1XmlForm> filed;
    for (const AT1XmlForm &f : forms)
        if (f.data && hasFilingCode(f.formType) && IsProvinceForm(PROVINCE_AB, f.formType) && f.formType != kAT4960)
            filed.push_back(f);
    // Stable: forms with equal codes keep the return's order.
    std::stable_sort(filed.begin(), filed.end(), [](const AT1XmlForm &a, const AT1XmlForm &b) {
        // Compared as text, not as numbers: "10" comes before "2".
        return std::strcmp(filingCodeOf(a.formType), filingCodeOf(b.formType)) < 0;
    });
    return filed;
}

void writeSchedule(FILE *file, unsigned char purpose, const AT1XmlForm &form, NetfileFieldMap &fieldMap,
                   int &counter)
{
    const long start = std::ftell(file);
    std::fprintf(file, "<Schedule Number=\"%s\">\n", filingCodeOf(form.formType));
    const long opened = std::ftell(file);
    form.data->WriteNetfile(purpose, fieldMap, file, counter);

    // Alberta's schema wants at least one value in a schedule, so a form with
    // nothing to file is taken back out. What follows overwrites the opening
    // line; the tail alone is longer than it, so nothing of it survives.
    const bool wroteNothing = start >= 0 && opened >= 0 && std::ftell(file) == opened;
    if (wroteNothing && opened - start < long(sizeof(kTail) - 1) && std::fseek(file, start, SEEK_SET) == 0)
        return;
    std::fputs("</Schedule>\n", file);
}

} // namespace

int writeAT1Netfile(FILE *file, unsigned char purpose, const std::vector<AT1XmlForm> &forms,
                    const AT1EdiScheduleWriter &ediSchedule)
{
    if (!file)
        return AT1XML_NO_FILE;

    const TemplateValues head{{"progcode", CString("01")}};
    const int rc = processTemplatePart(file, kHeadTemplate, head, TEMPLATE_MODE_UTF8);
    // Without its head the file is no AT1 return.
    if (rc != TEMPLATE_OK)
        return rc;

    NetfileFieldMap fieldMap;
    int counter = 0;
    for (const AT1XmlForm &form : filedAT1Forms(forms))
        if (!IsFormExpired(form.formType))
            writeSchedule(file, purpose, form, fieldMap, counter);

    // The result of ediSchedule is not looked at, so its failure code does not stop the file.
    if (purpose == AT1_PURPOSE_NETFILE && ediSchedule)
        ediSchedule(purpose, fieldMap, file, counter);

    std::fputs(kTail, file);
    // The single prints above are not tested; this one call decides whether the writing succeeded.
    return checkFilingWrites(file);
}

CString AT1NetfileName(const CString &baseName)
{
    return CString(baseName.m_str + QStringLiteral("_AT1NET.xml"));
}

// Steps that are not set are skipped, except the writer, whose absence counts as a failed write.
// path is set only once the checks have passed, and it stays set when the file then fails, so the
// return value must be tested before using it.
int createAT1Netfile(const AT1NetfileSteps &steps, unsigned char purpose, CString &path)
{
    // Must run first, so that validation and the file see the current data.
    if (steps.putDataToDoc)
        steps.putDataToDoc();
    // A certification test still runs the validation but goes on in spite of its errors.
    if (steps.validateReturn && steps.validateReturn(purpose) != 0 && !steps.certificationTest)
        return AT1XML_NOT_VALID;
    if (steps.checkReadyForCIF && !steps.checkReadyForCIF(purpose))
        return AT1XML_NOT_READY;

    path = CString(QStringLiteral("%1/%2").arg(steps.folder.m_str, AT1NetfileName(steps.baseName).m_str));
    // A partial file is removed: it must not be filed or printed later as if
    // it were whole.
    const int rc = writeWholeFilingFile(path, [&steps, purpose](FILE *file) {
        return steps.writeAT1Netfile ? steps.writeAT1Netfile(file, purpose) : AT1XML_NOT_WRITTEN;
    });
    if (rc == FILING_FILE_NOT_OPENED) {
        if (steps.tell)
            steps.tell(cannotCreateFilingFileText(steps.supportEmail));
        return AT1XML_NOT_CREATED;
    }
    if (rc != AT1XML_OK) {
        // Other failure codes, such as one from the head template, are returned without a message.
        if (rc == AT1XML_NOT_WRITTEN && steps.tell)
            steps.tell(CString(QStringLiteral("Quorvin could not write the AT1 file %1. Please make sure the "
                                              "folder can be written to and the disk is not full, then try again.")
                                   .arg(path.m_str)));
    }
    return rc;
}

int IndividualTaxData::WriteAT1Netfile(FILE *file, unsigned char purpose)
{
    std::vector<AT1XmlForm> forms;
    // Entries are taken over unfiltered, null data included, because filedAT1Forms() does the
    // sorting out.
    for (const STRUCT_TAXFORM_ENTRY *entry : qAsConst(m_formList))
        forms.push_back({entry->formType, entry->data});
    T2AllProvTaxMgr *managers = m_pProvMgr;
    // The lambda holds a plain pointer to the managers, which is enough because it is called only
    // during this call.
    return writeAT1Netfile(file, purpose, forms,
                           [managers](unsigned char p, NetfileFieldMap &fieldMap, FILE *f, int &counter) {
                               return managers ? managers->WriteNetfileEDISchedule(p, fieldMap, f, counter) : -1;
                           });
}
