/*
 * Holds the T1135 statement and writes the body of its XML return in a fixed order: identification
 * from a template, the property sections tag by tag, then certification from a second template.
 * getT1135XMLContent drives this on one open file, taking the number from getFilingNumber and the
 * sections from getT1135XMLContentPartB. The templates differ in who escapes the values: this code
 * does it for identification, the template engine for certification. A failure in the first
 * template ends the writing, and otherwise the second template's code is the result.
 */
#include "t1135/taxdata_t1135new.h"

#include "core/dates.h"
#include "forms/codetables.h"
#include "forms/netfilelines.h"
#include "util/templateengine.h"
#include "util/texthelpers.h"
#include "util/xmlwriters.h"

namespace {

const int kNotAnswered = -1;

// The leading colon makes these Qt resource paths, resolved inside the program's resources and not
// on disk.
const char kIdentificationTemplate[] = ":/net/net/t1135_identification.xmt";
const char kCertificationTemplate[] = ":/net/net/t1135_certification.xmt";

// The detailed sections, in the statement's order.
const char *const kDetailedSections[] = {
    "t1135:ForeignFunds",
    "t1135:NonResidentCorporationShare",
    "t1135:NonResidentIndebtedness",
    "t1135:NonResidentTrustInterest",
    "t1135:ForeignRealProperty",
    "t1135:OtherForeignProperty",
    "t1135:CanadianHeldForeignProperty",
};

// A user's text as it may stand in the statement: no control character can
// break an element apart, and no markup character can open one.
CString filingText(const CString &text)
{
    return FilingText(text, FILING_CHARSET_UTF8);
}

// Filters before escaping, so that the filter sees the user's own characters and not XML entities.
// Meant for values that no later step escapes; otherwise an ampersand would come out escaped
// twice.
CString escapedFilingText(const CString &text)
{
    return convertToXMLString(filingText(text));
}

CString dateText(const CDateField &date)
{
    return GetDateStr(date.m_date, 2);
}

} // namespace

// The claim type, partnership type and cost category start at -1 because 0 is a real answer for
// each. The currency index and the filing status can start at 0, which already means the Canadian
// dollar and not filed.
TaxData_T1135New::TaxData_T1135New()
    : CTaxData_Form(FORM_KIND_FORM, 173)
    , fld_Currency(0, "", 3, FIELD_FIRST_VERSION)
    , fld_iCurrency(0, 0, FIELD_ATTR_NONE)
    , fld_Amended(0, 0)
    , fld_ClaimType(-1, FIELD_ATTR_NONE)
    , fld_CorpName(0, "", 175, FIELD_FIRST_VERSION)
    , fld_BN1(0, "", 9, FIELD_FIRST_VERSION)
    , fld_BN2(0, "", 4, FIELD_FIRST_VERSION)
    , fld_PtnrName(0, "", 175, FIELD_FIRST_VERSION)
    , fld_PtnrType(-1, FIELD_ATTR_NONE)
    , fld_PN1(0, "", 9, FIELD_FIRST_VERSION)
    , fld_PN2(0, "", 4, FIELD_FIRST_VERSION)
    , fld_addr_num(0, "", 20, FIELD_FIRST_VERSION)
    , fld_addr(0, "", 160, FIELD_FIRST_VERSION)
    , fld_city(0, "", 80, FIELD_FIRST_VERSION)
    , fld_iProv(0, 0, FIELD_ATTR_NONE, 0, 65870)
    , fld_postcode(0, "", 20, FIELD_FIRST_VERSION)
    , fld_country(0, "", 3, 66032)
    , fld_fromdate(0, FIELD_ATTR_NEXT_YEAR)
    , fld_todate(0, FIELD_ATTR_NEXT_YEAR)
    , fld_chk_less250k(-1, FIELD_ATTR_NONE)
    , fld_Cert_FirstName(0, "", 80, FIELD_FIRST_VERSION)
    , fld_Cert_LastName(0, "", 80, FIELD_FIRST_VERSION)
    , fld_PreparerName(0, "", 80, FIELD_FIRST_VERSION)
    , fld_Position(0, "", 80, FIELD_FIRST_VERSION)
    , fld_PreparerAddr1(0, "", 80, FIELD_FIRST_VERSION)
    , fld_PreparerAddr2(0, "", 80, FIELD_FIRST_VERSION)
    , fld_Phone(0, "", 20, FIELD_FIRST_VERSION)
    , fld_date(0, FIELD_ATTR_NONE)
    , fld_PreparerPostcode(0, "", 20, FIELD_FIRST_VERSION)
    , fld_PreparerPhone(0, "", 20, FIELD_FIRST_VERSION)
    , fld_FileStatus(0, FIELD_ATTR_NONE)
    , fld_ConfirmCode(0, "", 80, FIELD_FIRST_VERSION)
    , fld_FileDate(0, "", 80, FIELD_FIRST_VERSION)
{
    registerField(fld_Currency, "fld_Currency");
    registerField(fld_iCurrency, "fld_iCurrency");
    registerField(fld_Amended, "fld_Amended");
    registerField(fld_ClaimType, "fld_ClaimType");
    registerField(fld_CorpName, "fld_CorpName");
    registerField(fld_BN1, "fld_BN1");
    registerField(fld_BN2, "fld_BN2");
    registerField(fld_PtnrName, "fld_PtnrName");
    registerField(fld_PtnrType, "fld_PtnrType");
    registerField(fld_PN1, "fld_PN1");
    registerField(fld_PN2, "fld_PN2");
    registerField(fld_addr_num, "fld_addr_num");
    registerField(fld_addr, "fld_addr");
    registerField(fld_city, "fld_city");
    registerField(fld_iProv, "fld_iProv");
    registerField(fld_postcode, "fld_postcode");
    registerField(fld_country, "fld_country");
    registerField(fld_fromdate, "fld_fromdate");
    registerField(fld_todate, "fld_todate");
    registerField(fld_chk_less250k, "fld_chk_less250k");
    registerField(fld_Cert_FirstName, "fld_Cert_FirstName");
    registerField(fld_Cert_LastName, "fld_Cert_LastName");
    registerField(fld_PreparerName, "fld_PreparerName");
    registerField(fld_Position, "fld_Position");
    registerField(fld_PreparerAddr1, "fld_PreparerAddr1");
    registerField(fld_PreparerAddr2, "fld_PreparerAddr2");
    registerField(fld_Phone, "fld_Phone");
    registerField(fld_date, "fld_date");
    registerField(fld_PreparerPostcode, "fld_PreparerPostcode");
    registerField(fld_PreparerPhone, "fld_PreparerPhone");
    registerField(fld_FileStatus, "fld_FileStatus");
    registerField(fld_ConfirmCode, "fld_ConfirmCode");
    registerField(fld_FileDate, "fld_FileDate");
}

TaxData_T1135New::~TaxData_T1135New() = default;

int TaxData_T1135New::Calculate01()
{
    return 0;
}

int TaxData_T1135New::GetFormDataByFieldNum(int code, CString *text, double *value)
{
    // Locals take the place of null outputs, so the reference overload has something to bind to;
    // anything stored in them is dropped.
    CString unusedText;
    double unusedValue = 0.0;
    return GetFormDataByFieldNum(code, text ? *text : unusedText, value ? *value : unusedValue);
}

int TaxData_T1135New::GetFormDataByFieldNum(int, CString &, double &)
{
    return kNotAnswered;
}

int TaxData_T1135New::Validate(unsigned char, std::list<CString> &)
{
    return 0;
}

void TaxData_T1135New::getFilingNumber(CString &number) const
{
    // BN1 "123456789" with BN2 "0001" gives "123456789RC0001". Any claim type but 0, the
    // unanswered -1 included, takes the partnership form. getT1135XMLContent branches on the same
    // test, which keeps the name and the number of one kind; change both together.
    if (fld_ClaimType.m_value == 0)
        number = CString(fld_BN1.m_value.m_str + QStringLiteral("RC") + fld_BN2.m_value.m_str);
    else
        number = CString(fld_PN1.m_value.m_str + QStringLiteral("RZ") + fld_PN2.m_value.m_str);
}

int TaxData_T1135New::getT1135XMLContent(const CString &text, FILE *file)
{
    // Identification: the blocks carry markup, so the part is filled
    // unescaped and every value is escaped here.
    TemplateValues id;
    // Without an election the key is absent from the map, not present with a blank value.
    if (fld_iCurrency.m_value > 0)
        id["currency"] = escapedFilingText(fld_Currency.GetTrimedString());
    id["amended"] = CString(fld_Amended.m_value ? "1" : "0");
    CString number;
    getFilingNumber(number);
    if (fld_ClaimType.m_value == 0) {
        // Passing both texts to one arg call replaces the markers in a single pass. With chained
        // calls, a corporation name that contains "%2" would have the number put into it.
        id["corppart"] = CString(QStringLiteral("<t1135:CorporationName>%1</t1135:CorporationName>"
                                                "<t1135:BusinessNumber>%2</t1135:BusinessNumber>")
                                     .arg(escapedFilingText(fld_CorpName.m_value).m_str,
                                          escapedFilingText(number).m_str));
    } else {
        // The stored partnership type counts from 0 and the written code from 1, so type 0 is
        // written as 1 and an unanswered -1 as 0.
        id["ptnrpart"] = CString(QStringLiteral("<t1135:PartnershipName>%1</t1135:PartnershipName>"
                                                "<t1135:PartnershipNumber>%2</t1135:PartnershipNumber>"
                                                "<t1135:PartnershipCode>%3</t1135:PartnershipCode>")
                                     .arg(escapedFilingText(fld_PtnrName.m_value).m_str,
                                          escapedFilingText(number).m_str,
                                          QString::number(fld_PtnrType.m_value + 1)));
    }
    // Number "12" and address "Main St" give "12 Main St". The space goes in only between two
    // parts: without a number the address stands alone, and with a blank address the number does.
    QString street = fld_addr_num.m_value.m_str;
    if (!fld_addr.IsEmptyIfRemoveBlank()) {
        if (!street.isEmpty())
            street += QLatin1Char(' ');
        street += fld_addr.m_value.m_str;
    }
    // Escaping waits until the parts are joined, so the street is filtered and escaped once as a
    // whole.
    id["street"] = escapedFilingText(CString(street));
    id["city"] = escapedFilingText(fld_city.m_value);
    // The field holds a row of the province table, so the code is looked up before it is written.
    id["prov"] = escapedFilingText(CString(getProvInfo(fld_iProv.m_value).code));
    id["postcode"] = GetCARawPostcode(fld_postcode.m_value);
    id["country"] = escapedFilingText(fld_country.m_value);
    id["startdate"] = dateText(fld_fromdate);
    id["enddate"] = dateText(fld_todate);
    // The mode has no escape flag, because the corporation and partnership parts hold real tags
    // that escaping would turn into text. A failure returns before any property element is opened.
    int rc = processTemplatePart(file, kIdentificationTemplate, id, TEMPLATE_MODE_UTF8);
    if (rc != TEMPLATE_OK)
        return rc;

    // The placeholder keeps no simplified (Part A) data, so the detailed
    // sections go under either category.
    const char *category = fld_chk_less250k.m_value == 0 ? "t1135:ForeignPropertyCostCategoryOne"
                                                          : "t1135:ForeignPropertyCostCategoryTwo";
    xmlWriteOpenTag(file, "t1135:ForeignPropertyIdentification");
    // The same pointer names the opening and the closing tag, so the two match for either
    // category. An unanswered -1 falls under category two, together with 1.
    xmlWriteOpenTag(file, category);
    getT1135XMLContentPartB(text, file);
    // Elements close in the reverse order of opening, the category inside the identification
    // element, to keep the XML well formed.
    xmlWriteCloseTag(file, category);
    xmlWriteCloseTag(file, "t1135:ForeignPropertyIdentification");

    // Certification: plain texts, escaped by the engine.
    TemplateValues cert;
    // Filtered but not escaped, since the flag on the final call makes the engine escape these
    // values. Using escapedFilingText here would escape them twice.
    cert["firstname"] = filingText(fld_Cert_FirstName.m_value);
    cert["lastname"] = filingText(fld_Cert_LastName.m_value);
    // A blank position or phone adds no key, unlike the names above, which are passed even when
    // empty.
    if (!fld_Position.IsEmptyIfRemoveBlank())
        cert["certpos"] = filingText(fld_Position.m_value);
    if (!fld_Phone.IsEmptyIfRemoveBlank())
        cert["certphone"] = filingText(fld_Phone.m_value);
    cert["certdate"] = dateText(fld_date);
    // The preparer's name decides for the whole group: while it is blank, the address, postcode
    // and phone are left out even if they are filled in.
    if (!fld_PreparerName.IsEmptyIfRemoveBlank()) {
        cert["preparername"] = filingText(fld_PreparerName.m_value);
        cert["prepareraddr"] =
            filingText(CString(fld_PreparerAddr1.m_value.m_str + QLatin1Char(' ') + fld_PreparerAddr2.m_value.m_str));
        cert["preparerpostcode"] = filingText(fld_PreparerPostcode.m_value);
        cert["preparerphone"] = filingText(fld_PreparerPhone.m_value);
    }
    // TEMPLATE_OK from this call means that both templates succeeded, as a failure of the first
    // has already returned.
    return processTemplatePart(file, kCertificationTemplate, cert, TEMPLATE_MODE_UTF8 | XMLESCAPE_DEFAULT);
}

int TaxData_T1135New::getT1135XMLContentPartB(const CString &, FILE *file)
{
    xmlWriteOpenTag(file, "t1135:ForeignPropertyDetailedData");
    // The order of kDetailedSections is the order of the output, so moving an entry there moves
    // its element in the return. Each section is written as an opening and a closing tag with
    // nothing between them.
    for (const char *section : kDetailedSections) {
        xmlWriteOpenTag(file, section);
        xmlWriteCloseTag(file, section);
    }
    xmlWriteCloseTag(file, "t1135:ForeignPropertyDetailedData");
    return 0;
}
