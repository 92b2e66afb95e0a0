/*
 * Writes a T1135 return as head template, form content and tail template into an open file. The
 * steps run in that order and the first failure ends them, so a failed call can leave a partial
 * file behind. The caller opens and closes the file.
 */
#include "filing/t1135xml.h"

#include "document/individualtaxdata.h"
#include "t1135/taxdata_t1135new.h"
#include "util/templateengine.h"

namespace {

const char kHeadTemplate[] = ":/net/net/t1135_head.xmt";
const char kTailTemplate[] = ":/net/net/t1135_tail.xmt";

// A buffered write fails late; ferror keeps the failure until checked.
int firstFailure(int rc, FILE *file)
{
    // The step's own code wins over the stream's error flag.
    if (rc != 0)
        return rc;
    return std::ferror(file) ? T1135XML_NOT_WRITTEN : 0;
}

} // namespace

int writeT1135Xml(FILE *file, CTaxData_Form *form)
{
    TaxData_T1135New *t1135 = dynamic_cast<TaxData_T1135New *>(form);
    if (!t1135)
        return T1135XML_NO_FORM;
    if (!file)
        return T1135XML_NO_FILE;

    const TemplateValues none;
    int rc = firstFailure(processTemplatePart(file, kHeadTemplate, none, TEMPLATE_MODE_UTF8), file);
    if (rc != 0)
        return rc;
    rc = firstFailure(t1135->getT1135XMLContent(CString(), file), file);
    if (rc != 0)
        return rc;
    rc = processTemplatePart(file, kTailTemplate, none, TEMPLATE_MODE_UTF8);
    if (rc != 0)
        return rc;
    // Last check on the stream, after the tail is written.
    return checkFilingWrites(file);
}

CString T1135XmlFileName(const CString &baseName, const CString &filingTypeName)
{
    // Base name "abc" and type name "xyz" give "abc_20262_xyz.xml".
    return CString(baseName.m_str + QStringLiteral("_20262_") + filingTypeName.m_str + QStringLiteral(".xml"));
}

int IndividualTaxData::WriteT1135Xml(FILE *file, int formType)
{
    STRUCT_TAXFORM_ENTRY *entry = FindForm(ENUMTYPE_FORM(formType), 0, false);
    // No entry becomes a null form, which writeT1135Xml answers with T1135XML_NO_FORM.
    return writeT1135Xml(file, entry ? entry->data : nullptr);
}
