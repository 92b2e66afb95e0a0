/*
 * Builds the identification fields that forms, statements and slips have in common and registers
 * them by name with the form. A base constructor finishes before the derived body runs, so the
 * four shared fields are registered before the Alberta, Quebec or slip fields. Registration order
 * is archive order, so these calls must not be rearranged. The slip base adds naming and filing
 * hooks with defaults that derived documents can override.
 */
#include "forms/formheaders.h"
#include "forms/codetables.h"

#include <QDate>

namespace {

// The archive versions from which each identification field has a binary form.
const unsigned int kCorpNameVersion = 65863;
const unsigned int kBusiNumberVersion = 65841;
const unsigned int kTaxYearStartVersion = 65924;
const unsigned int kTaxYearEndVersion = 65841;

bool isBlank(const CStringField &field)
{
    // Counts a text of blanks alone as empty, so the defaults below also replace a name or
    // description made of spaces.
    return field.IsEmptyIfRemoveBlank();
}

} // namespace

// ---- CTaxDataBase01

CTaxDataBase01::CTaxDataBase01(int kind, int type)
    : CTaxData_Form(kind, type)
    , fld_CorpName2(0, "", 256, kCorpNameVersion)
    , fld_BusiNumber(0, "", 20, kBusiNumberVersion)
    , fld_TaxYearStart(QDate(), true, FIELD_ATTR_NEXT_YEAR, 0, kTaxYearStartVersion)
    , fld_TaxYearEnd(QDate(), true, FIELD_ATTR_NEXT_YEAR, 0, kTaxYearEndVersion)
    , m_fExchangeRate(1.0f)
{
    registerField(fld_CorpName2, "fld_CorpName2");
    registerField(fld_BusiNumber, "fld_BusiNumber");
    registerField(fld_TaxYearStart, "fld_TaxYearStart");
    registerField(fld_TaxYearEnd, "fld_TaxYearEnd");
}

// Passes the kind along with the number, because the enumerations overlap: 1 is a form, a GIFI
// statement and a slip. The delegated constructor does all registration, so nothing may be
// registered again here.
CTaxDataBase01::CTaxDataBase01(ENUMTYPE_FORM form)
    : CTaxDataBase01(FORM_KIND_FORM, int(form))
{
}

CTaxDataBase01::CTaxDataBase01(ENUMTYPE_GIFI gifi)
    : CTaxDataBase01(FORM_KIND_GIFI, int(gifi))
{
}

CTaxDataBase01::CTaxDataBase01(ENUMTYPE_SLIP slip)
    : CTaxDataBase01(FORM_KIND_SLIP, int(slip))
{
}

CTaxDataBase01::~CTaxDataBase01() = default;

bool CTaxDataBase01::shouldSkipWriteNetfile()
{
    return CTaxData_Form::shouldSkipWriteNetfile();
}

// ---- CABTaxDataBase01

CABTaxDataBase01::CABTaxDataBase01(ENUMTYPE_FORM form)
    : CTaxDataBase01(form)
    , fld_ABCorpName(0, "", 256, FIELD_FIRST_VERSION)
    , fld_ABBusiNumber(0, "", 20, FIELD_FIRST_VERSION)
    , fld_ABTaxYearStart(QDate(), true, FIELD_ATTR_NEXT_YEAR, 0, FIELD_FIRST_VERSION)
    , fld_ABTaxYearEnd(QDate(), true, FIELD_ATTR_NEXT_YEAR, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_ABCorpName, "fld_ABCorpName");
    registerField(fld_ABBusiNumber, "fld_ABBusiNumber");
    registerField(fld_ABTaxYearStart, "fld_ABTaxYearStart");
    registerField(fld_ABTaxYearEnd, "fld_ABTaxYearEnd");
}

CABTaxDataBase01::~CABTaxDataBase01() = default;

// ---- CQCTaxDataBase01

CQCTaxDataBase01::CQCTaxDataBase01(ENUMTYPE_FORM form)
    : CTaxDataBase01(form)
    , fld_QCCorpName(0, "", 150, FIELD_FIRST_VERSION)
    , fld_QCNEQ(0, "", 10, FIELD_FIRST_VERSION)
    , fld_QCNumID(0, "", 10, FIELD_FIRST_VERSION)
    , fld_QCTaxYearStart(QDate(), true, FIELD_ATTR_NEXT_YEAR, 0, FIELD_FIRST_VERSION)
    , fld_QCTaxYearEnd(QDate(), true, FIELD_ATTR_NEXT_YEAR, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_QCCorpName, "fld_QCCorpName");
    registerField(fld_QCNEQ, "fld_QCNEQ");
    registerField(fld_QCNumID, "fld_QCNumID");
    registerField(fld_QCTaxYearStart, "fld_QCTaxYearStart");
    registerField(fld_QCTaxYearEnd, "fld_QCTaxYearEnd");
}

CQCTaxDataBase01::~CQCTaxDataBase01() = default;

// ---- CSlipTaxDataBase01

CSlipTaxDataBase01::CSlipTaxDataBase01(ENUMTYPE_SLIP slip)
    : CTaxDataBase01(slip)
    , fld_name(0, "", 128, FIELD_FIRST_VERSION)
    , fld_description(0, "", 256, FIELD_FIRST_VERSION)
    , fld_confirmation(0, "", 40, FIELD_ATTR_CLEAR_TEXT, 0, FIELD_FIRST_VERSION)
    , fld_filedate(0, "", 80, FIELD_ATTR_CLEAR_TEXT, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_name, "fld_name");
    registerField(fld_description, "fld_description");
    registerField(fld_confirmation, "fld_confirmation");
    registerField(fld_filedate, "fld_filedate");
}

CSlipTaxDataBase01::~CSlipTaxDataBase01() = default;

// Builds the title from the slip's table entry and the best name available. GetDocName is virtual,
// so a derived document can supply its own.
void CSlipTaxDataBase01::GetDisplayName(CString &name)
{
    CString docName;
    // docName starts empty and the base GetDocName writes nothing, so an empty result means that
    // no name was supplied.
    GetDocName(docName);
    if (docName.IsEmpty())
        docName = isBlank(fld_name) ? CString("Untitled") : fld_name.m_value;
    name = CString(getSlipInfo(m_type).code) + CString(" - ") + docName;
}

// Leaves the argument as it was; callers should pass an empty string.
void CSlipTaxDataBase01::GetDocName(CString &) {}

void CSlipTaxDataBase01::GetDocID(CString &id)
{
    id = CString(getDocTypeInfo(0).code);
}

void CSlipTaxDataBase01::GetDocDescription(CString &description)
{
    description = isBlank(fld_description) ? CString("no description yet") : fld_description.m_value;
}

// Touches neither argument, so only the return value tells the caller that there is no content.
int CSlipTaxDataBase01::getSlipContentForAttachDoc(CString &, std::map<std::string, CString> &)
{
    return -1000;
}

// Replaces both texts together, so the confirmation and its date stay a pair.
void CSlipTaxDataBase01::updateConfirmationCode(const CString &confirmation, const CString &fileDate)
{
    fld_confirmation.m_value = confirmation;
    fld_filedate.m_value = fileDate;
}
