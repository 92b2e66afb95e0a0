#include "t2/taxdata_t2new.h"

#include "core/dates.h"
#include "core/mydatastream.h"
#include "core/rounding.h"
#include "forms/codetables.h"
#include "forms/formcalc.h"
#include "forms/netfileformlines.h"
#include "misc/naicscheck.h"
#include "util/addressvalidation.h"
#include "util/checks.h"
#include "util/texthelpers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace {

const char *const kProgramVersion = "2026.2";
// In dollars; CalculateBeforeLine410 converts it to the functional currency before use.
const double kBusinessLimit = 500000.0;
const double kSmallBusinessRate = 0.19;
const double kGeneralReductionRate = 0.13;
// 30 2/3 percent, written out in full so that large amounts lose no cents; 60,000 gives 18,400.
const double kRefundablePortionRate = 0.30666666666666664;
// 10 2/3 percent: 60,000 of investment income gives 6,400 of tax.
const double kRefundableInvestmentTaxRate = 0.10666666666666667;

// The same day a year later; 29 February goes to 1 March, so that a year
// counted from it still ends on the last day of February.
QDate oneYearAfter(const QDate &date)
{
    // QDate does not roll an impossible day over, it turns invalid. 29 February 2024 gives 1 March
    // 2025, and the caller's step back of one day then gives 28 February 2025. Pass a valid date:
    // an invalid one would come back as 1 March of year 1, which is why the callers test isValid
    // first.
    const QDate same(date.year() + 1, date.month(), date.day());
    return same.isValid() ? same : QDate(date.year() + 1, 3, 1);
}

// Amounts within 0.009 of zero count as zero, so rounding noise below a cent does not pass for an
// entry: 0.004 is zero, 0.01 is not. The negated comparison also makes NaN count as zero.
bool isZeroAmount(double value)
{
    return !(std::fabs(value) >= 0.009);
}

// A text of spaces alone counts as blank.
bool isBlank(const CStringField &field)
{
    return field.IsEmptyIfRemoveBlank();
}

// Both bounds are included: 1950 and 2100 pass, 1949 does not.
bool plausibleYear(const CDateField &date)
{
    const int year = date.getYear();
    return year >= 1950 && year <= 2100;
}

// The ISO code of a row of the country table; the "Select" row's blank code
// and a row outside the table give the empty text.
CString countryCode(int row)
{
    CString code(getCountryInfo(row).iso2);
    code.Trim();
    return code;
}

// An hour or minute text of a time that the return needs: the default when
// empty, else clamped to its range and written with two digits.
void normaliseTime(CStringField &text, const char *whenEmpty, int (*validate)(CString &))
{
    // The default goes only over a blank text; a typed one is handed to the validator, which edits
    // it in place.
    if (text.IsEmptyIfRemoveBlank())
        text.m_value = whenEmpty;
    else
        validate(text.m_value);
}

// The two-letter codes of an address from its country and province indexes.
void fillAddressCodes(CIntField &country, CIntField &province, CStringField &provinceCode,
                      CStringField &countryText)
{
    // A negative index, meaning none chosen, becomes row 0 in the field itself, so the lookups
    // below get no negative row.
    if (country.m_value < 0)
        country.m_value = 0;
    // Index 1 is Canada and 2 the United States, the countries with a province or state table. For
    // another country the printed code is cleared, while the province index stays as it was.
    if (country.m_value == 1 || country.m_value == 2) {
        if (province.m_value < 0)
            province.m_value = 0;
        setProvValueToName(country.m_value, province.m_value, true, provinceCode.m_value);
    } else {
        provinceCode.m_value.Empty();
    }
    countryText.m_value = countryCode(country.m_value);
}

// The rate of a base that the form reduces to zero when negative.
void rateOfFlooredBase(CFloatField &base, CFloatField &result, double rate)
{
    // The base field is rewritten too, so the form shows 0 and not the negative amount. A base of
    // 150,000 at 0.13 gives 19,500; a base of -20 leaves 0 in both fields.
    if (base.m_value < 0) {
        base.m_value = 0.0;
        result = 0.0;
    } else {
        result = rate * base.m_value;
    }
}

// The least of the amounts, compared in the order given; on a tie the
// earlier one stands.
double leastOf(std::initializer_list<const CFloatField *> amounts)
{
    // The first element is read before the loop, so the list must not be empty. Negative amounts
    // take part like the others and can win.
    double least = (*amounts.begin())->m_value;
    for (const CFloatField *amount : amounts)
        if (amount->m_value < least)
            least = amount->m_value;
    return least;
}

// True as soon as one text fails the T2 character test. The texts are passed by address, so the
// list copies no fields.
bool anyRejected(std::initializer_list<const CStringField *> texts)
{
    return std::any_of(texts.begin(), texts.end(),
                       [](const CStringField *t) { return !CheckT2ValidChar(t->m_value); });
}

// The format must hold exactly one %s. Of the constants below, kAddressFormat has two and goes to
// validateAddr2 instead.
CString formatted(const char *format, const char *argument)
{
    CString text;
    text.sprintf2023(format, argument);
    return text;
}

const char *const kInvalidChars = "%s contains invalid character(s).";
const char *const kChooseOption = "Please choose an option at field %s.";
const char *const kNeedsAmount = "%s needs an amount.";
const char *const kAddressFormat = "%s in [%s] is empty or invalid.";

// Line numbers of an address block: street 1, street 2, city, province,
// country and postal code.
const int kHeadOfficeLines[6] = {11, 12, 15, 16, 17, 18};
const int kMailingLines[6] = {22, 23, 25, 26, 27, 28};
const int kBooksLines[6] = {31, 32, 35, 36, 37, 38};

} // namespace

// One field list macro is expanded twice, as initialisers here and as registrations in the body,
// so a field added to the list gets both. No comma stands between the base call and the macro: the
// expansion has to bring its own leading comma and end without one.
TaxData_T2New::TaxData_T2New()
    : CTaxData_Form(FORM_KIND_FORM, 1) TAXDATA_T2NEW_FIELDS(QV_FIELD_INIT)
    , m_noRefundableInvTax(false)
    , m_gifiNetIncome(0.0)
    , m_abatementIncome(0.0)
    , m_gifiBalanceSheetCount(0)
    , m_gifiOpeningBalanceCount(0)
    , m_gifiTotalRevenue(0.0)
    , m_gifiTotalAssets(0.0)
    , m_gifiNetIncomeAfterTax(0.0)
    , m_hasT183Corp(false)
{
    TAXDATA_T2NEW_FIELDS(QV_FIELD_REGISTER)

    fld_CorpS5Type.m_value = 0;
    // Set after the fields exist, over the defaults of the list. Country index 1 is Canada.
    fld_iHeadOfficeCountry.m_value = 1;
    fld_iHeadOfficeMailCountry.m_value = 1;
    fld_iBooksLocCountry.m_value = 1;
    // A rate of 1 stands for no functional currency; CalculateBeforeLine400 restores it whenever
    // none is elected.
    fld_ExchgRate.m_value = 1.0;
    // The rate needs more decimals than an amount in cents, so that 1.3579 is saved whole.
    fld_ExchgRate.setNDecimalsToSave(4);
}

TaxData_T2New::~TaxData_T2New() = default;

double TaxData_T2New::toFunctionalCurrency(double dollars) const
{
    return div(dollars, fld_ExchgRate.m_value, dollars);
}

// Decides in CalculateBeforeLine400 whether the entered rate and the currency code stand; when
// false, the rate goes back to 1 and the code is emptied.
bool TaxData_T2New::hasFunctionalCurrency() const
{
    // Index 0 is no election; a stored index past the currency list is none.
    return fld_iCurrency.m_value >= 1 &&
           isCodeIndexInRange(fld_iCurrency.m_value, int(std::size(Global_Currency_Info)));
}

// ---- archive, roll-over and import

void TaxData_T2New::Serialize(unsigned int version, const CString &key, MyDataStream &ar)
{
    // The base part comes first and fld_996 follows it. Loading has to take the data in the order
    // in which saving wrote it, so this sequence must stay.
    CTaxData_Form::Serialize(version, key, ar);
    if (version > FORM_XML_BLOCK_FIRST_VERSION)
        fld_996.Serialize(version, ar);
    else if (version < FORM_XML_BLOCK_FIRST_VERSION && ar.IsLoading())
        fld_Line641.m_value = 0.0;
}

void TaxData_T2New::ChangeToNewYearData(const STRUCT_IMPORT_LASTYEAR_PARAM &param)
{
    // Last year's filing result must not make the new return look filed.
    fld_FileStatus.m_value = -1;
    fld_FileDate.m_value.Empty();
    fld_ConfirmCode.m_value.Empty();
    fld_FirstIncAmaDate.setNull();

    // What the new year needs from the old one is copied before the base call, which may change
    // the fields, and put in its new place afterwards. The balances and refunds are results of
    // _CalculateDivRefundAfter2018, so the old return must have been calculated.
    const QDate start = fld_StartDate.m_date;
    const QDate end = fld_EndDate.m_date;
    const double erdtohEnd = fld_530.m_value;
    const double nerdtohEnd = fld_545.m_value;
    const double eligibleRefund = fld_DivRefCC.m_value;
    const double nonEligibleRefund = fld_DivRefFF.m_value;
    CTaxData_Form::ChangeToNewYearData(param);

    // The caller keeps the tax year: the saved dates go back in, whatever the base call did to
    // them.
    if (param.bNotChangeTYE) {
        fld_StartDate.m_date = start;
        fld_EndDate.m_date = end;
    } else if (end.isValid()) {
        // The new year follows the old one without a gap, whatever its length.
        fld_StartDate.m_date = end.addDays(1);
        // Ends the day before the anniversary: a year ended 30 June 2025 is followed by 1 July
        // 2025 to 30 June 2026, even if the old one was short.
        fld_EndDate.m_date = oneYearAfter(fld_StartDate.m_date).addDays(-1);
    } else {
        // Without an old end the start alone moves by a year, and the end stays blank.
        fld_StartDate.m_date = start.isValid() ? oneYearAfter(start) : QDate();
        fld_EndDate.m_date = QDate();
    }

    // A caller that keeps current values stops here: beyond the base call, the return has then had
    // only its dates set and its filing result cleared.
    if (param.keepCurrentValues)
        return;
    fld_bAmendedReturn.m_value = 0;
    // 1 is no: last year's first-year answers do not carry over.
    fld_FirstYearIncorp.m_value = 1;
    fld_FirstYearAmaiga.m_value = 1;
    // Last year's closing balances and refunds open the new year.
    fld_520.m_value = erdtohEnd;
    fld_535.m_value = nerdtohEnd;
    fld_570.m_value = eligibleRefund;
    fld_575.m_value = nonEligibleRefund;
}

// Tidies up after fields were set by line number and text: splits the business number, settles
// three open questions as no and reformats the phones. The result is 0 in every case.
int TaxData_T2New::afterSetFieldDataByFldNumAndString(int)
{
    // Line 001 carries the whole number; a text of the root alone (no line
    // 001 in the file) keeps the program account number it has.
    const CString number = fld_BN1.m_value;
    // 123456789RC0001 splits into the root 123456789 and the account 0001. The RC between them is
    // dropped here and put back by getFullBN.
    if (number.GetLength() > 9) {
        fld_BN1.m_value = number.Left(9);
        fld_BN2.m_value = number.Right(4);
    }
    // An answer still at -1 is taken as no, so that the address is not asked for on its account.
    for (CIntField *answer : {&fld_HeadOfficeChanged, &fld_HeadOfficeMailAddrChanged, &fld_BooksLocChanged})
        if (answer->m_value < 0)
            answer->m_value = 1;
    for (CStringField *phone : {&fld_Phone, &fld_ContactPhone}) {
        // Copied first, because the formatted number is written into the very field the text comes
        // from.
        const std::string text = phone->m_value.toStdStringLatin1();
        myStringToPhone(text.c_str(), phone->m_value);
    }
    return 0;
}

// Pointer form for callers that want only the text: with a null pointer the amount lands in a
// local and is dropped.
int TaxData_T2New::GetFormDataByFieldNum(int code, CString &text, double *value)
{
    double unused = 0.0;
    return GetFormDataByFieldNum(code, text, value ? *value : unused);
}

// Answers a query by code and returns 1 for a known code, -1 for another. A known code sets at
// most one of text and value and leaves the other as the caller passed it.
int TaxData_T2New::GetFormDataByFieldNum(int code, CString &text, double &value)
{
    switch (code) {
    case 100:
        // Positive when tax is owing, negative for a refund. Both lines come from CalculateFinal,
        // so a calculation must have run.
        value = fld_Line770.m_value - fld_Line890.m_value;
        return 1;
    case 101:
        text = fld_CorpName2.m_value;
        return 1;
    case 102:
        getFullBN(text);
        return 1;
    case 103:
        // A flag passed as an amount: 100.0 for an amended return, else 0.0.
        value = fld_bAmendedReturn.m_value ? 100.0 : 0.0;
        return 1;
    case 110:
        text = fld_Phone.m_value;
        return 1;
    case 994:
        // Both parts are needed: 23 and 59 give 23:59:59, while a blank hour or minute gives the
        // empty text.
        if (fld_EndHour.IsEmptyIfRemoveBlank() || fld_EndMins.IsEmptyIfRemoveBlank())
            text.Empty();
        else
            text = CString(QStringLiteral("%1:%2:59").arg(fld_EndHour.m_value.m_str, fld_EndMins.m_value.m_str));
        return 1;
    case 997:
        FormatQDate(text, fld_EndDate.m_date, DATEFMT_YYYYMMDD);
        return 1;
    case 998:
        FormatQDate(text, fld_StartDate.m_date, DATEFMT_YYYYMMDD);
        return 1;
    case 1000:
        // Status 1 is the one with a confirmation number to give. For another status the text
        // stays as passed in, and the code still counts as known.
        if (fld_FileStatus.m_value == 1)
            text = fld_ConfirmCode.m_value;
        return 1;
    default:
        return -1;
    }
}

// ---- filing envelope and status

void TaxData_T2New::setCIFStatus(int status, const CString &fileDate, const CString &confirmation)
{
    // A failed attempt after a recorded success keeps that success whole:
    // its status, confirmation number and date.
    if (status != 1 && fld_FileStatus.m_value > 0)
        return;
    // Status 1 always gets here, so a new success replaces an old one. Another status gets here
    // only while the stored one is 0 or less.
    fld_FileStatus.m_value = status;
    fld_ConfirmCode.m_value = confirmation;
    getCurTimeStr(fld_FileDate.m_value, nullptr);
}

// Joins root, RC and account, as in 123456789RC0001. Nothing is checked here; Validate does that.
void TaxData_T2New::getFullBN(CString &bn)
{
    bn = fld_BN1.m_value + CString("RC") + fld_BN2.m_value;
}

// Fills the attributes of the filing envelope. Entries the caller has put into the map under other
// names stay.
void TaxData_T2New::getXMTAttrs(std::map<std::string, CString> &attrs)
{
    getFullBN(attrs["BN"]);
    attrs["BName"] = fld_CorpName2.m_value;
    // The stored type is an index from 0, the filed one counts from 1: a CCPC, index 0, goes out
    // as 1.
    attrs["BType"] = CString(QString::number(fld_CorpType.m_value + 1));
    FormatQDate(attrs["TYSDate"], fld_StartDate.m_date, DATEFMT_ISO);
    FormatQDate(attrs["TYEDate"], fld_EndDate.m_date, DATEFMT_ISO);
    // Times are given only for a year with one of the listed events. CalculateBeforeLine400 has by
    // then filled the parts with two digits each, so the last minute of a day reads 23:59.
    if (isTaxYearDateHHMMNeeded()) {
        attrs["TYSTime"] = fld_StartHour.GetTrimedString() + CString(":") + fld_StartMins.GetTrimedString();
        attrs["TYETime"] = fld_EndHour.GetTrimedString() + CString(":") + fld_EndMins.GetTrimedString();
    }
}

// The envelope attributes plus the confirmation number that setCIFStatus stored, which ties a
// document to the filed return.
void TaxData_T2New::getAttachDocAttrs(std::map<std::string, CString> &attrs)
{
    getXMTAttrs(attrs);
    attrs["Confirmation"] = fld_ConfirmCode.m_value;
}

// Returns 1 with a message when the return cannot be used for the purpose, and 0 when it can, with
// the message left alone. The root is tested for nine characters and for not being all zeros; the
// full number check is left to Validate.
int TaxData_T2New::IsEligibleForPurpose(unsigned char purpose, CString &message)
{
    const CString root = fld_BN1.GetTrimedString();
    if (root.GetLength() != 9 || root.CompareNoCase("000000000") == 0) {
        message = "Business number is empty or invalid.";
        return 1;
    }
    if ((purpose == 4 || purpose == 8) && isTaxExempted()) {
        message = "Since the company is tax exempted, there is no need to do Alberta AT1 Netfile or RSI Print.";
        return 1;
    }
    return 0;
}

// Writes the Java counterpart of Serialize: the base part, then a reader for fld_996 that starts
// one version after the first XML one. Change the two together, or the Java side loses its place
// in the stream.
void TaxData_T2New::WriteJavaFileImplementation(FILE *file)
{
    CTaxData_Form::WriteJavaFileImplementation(file);
    if (!file)
        return;
    static const char *const lines[] = {
        "",
        "protected void readExtraDataFromStream(LEDataInputStream instrm, int version) throws IOException",
        "{",
        "if (version>=TaxFormData.const_data_xml_version_start+1)",
        "{",
        "fld_996.readDataFromStream(instrm, version);",
        "}",
        "}",
        "",
    };
    for (const char *line : lines)
        std::fprintf(file, "%s\n", line);
}

// ---- queries

bool TaxData_T2New::isTaxExempted()
{
    // Answers 0 to 2 claim an exemption; -1 is unanswered and a higher one claims none.
    // WriteNetfile uses the answer as an index into a table of three codes, so this range and that
    // table must match.
    const int answer = fld_TaxExemptSection149.m_value;
    return answer >= 0 && answer <= 2;
}

bool TaxData_T2New::isCCPC()
{
    return fld_CorpType.m_value == 0;
}

bool TaxData_T2New::claimedCCPCRelatedEntry()
{
    return !isZeroAmount(fld_430.m_value) || fld_Line896.m_value == 0;
}

int TaxData_T2New::getDaysInTaxYear()
{
    return GetDaysBetween(fld_StartDate.m_date, fld_EndDate.m_date);
}

// The limit as CalculateBeforePage5 left it, after the reduction and the amounts assigned to
// others.
double TaxData_T2New::getReduceBusiLimit()
{
    return fld_428.m_value;
}

// One yes among the five events is enough. The calculation, the envelope and the filing lines all
// ask this query, so the times are filled in exactly when they are sent.
bool TaxData_T2New::isTaxYearDateHHMMNeeded()
{
    for (const CIntField *answer : {&fld_AcqSection249_4, &fld_DeemedEnd249_31, &fld_FirstYearAmaiga,
                                    &fld_WindupSection88, &fld_FinalYearB4Amaiga})
        if (answer->m_value == 0)
            return true;
    return false;
}

bool TaxData_T2New::isDate2494HHMMNeeded()
{
    return fld_AcqSection249_4.m_value == 0;
}

bool TaxData_T2New::isHeadOfficeChanged()
{
    return fld_HeadOfficeChanged.m_value == 0;
}

bool TaxData_T2New::isHeadOfficeMailAddrChanged()
{
    return fld_HeadOfficeMailAddrChanged.m_value == 0;
}

// A first return needs the location even when the answer on a change is no. Validate and
// WriteNetfile share this rule, so a location that is filed has been checked.
bool TaxData_T2New::isBookLocationNeeded()
{
    return fld_BooksLocChanged.m_value == 0 || fld_FirstYearIncorp.m_value == 0 || fld_FirstYearAmaiga.m_value == 0;
}

// Holds for the years that Validate accepts, which start on or after 1 January 2024.
bool TaxData_T2New::isStartAfter2018()
{
    return true;
}

bool TaxData_T2New::isFirstAfter2018()
{
    return false;
}

bool TaxData_T2New::ccpcGeneralReductionApplies() const
{
    // A corporation that is not a CCPC but met the substantive-CCPC test is
    // reduced like one.
    return fld_CorpType.m_value == 0 || fld_290.m_value == 0;
}

// Decides on the general reduction for corporations outside the CCPC calculation. A public
// corporation claiming the investment corporation deduction is left out, and so is one whose user
// ticked the box that the reduction does not apply.
bool TaxData_T2New::generalTaxReductionApplies()
{
    const bool investmentCorporationClaim = fld_CorpType.m_value == 2 && fld_bClaimF620.m_value;
    return !ccpcGeneralReductionApplies() && !investmentCorporationClaim &&
           !fld_Page5GeneralTaxReductionNotApply.m_value;
}

void TaxData_T2New::Warning(std::list<CString> &) {}

// ---- calculation steps

int TaxData_T2New::CalculateBeforeLine400()
{
    // First step: refreshes the derived codes and clears what the answers rule out, then works
    // down from net income to taxable income, on which the later steps rest.
    fld_ws_sw_version.m_value = kProgramVersion;
    fld_ws_approval_code.m_value = m_approvalCode;
    fld_BN2_RC.m_value = CString("RC") + fld_BN2.m_value;

    // An amended return has no online mail question: Validate skips it, and WriteNetfile files the
    // description of changes in its place.
    if (fld_bAmendedReturn.m_value)
        fld_iOnlineMail.m_value = -1;

    // The default times cover whole days, from 00:00 on the first to 23:59 on the last. Without
    // one of the events the texts are emptied, so a time from an earlier answer does not stay on
    // the form.
    if (isTaxYearDateHHMMNeeded()) {
        normaliseTime(fld_StartHour, "00", myStringTimeHourValidate);
        normaliseTime(fld_StartMins, "00", myStringTimeMinsValidate);
        normaliseTime(fld_EndHour, "23", myStringTimeHourValidate);
        normaliseTime(fld_EndMins, "59", myStringTimeMinsValidate);
    } else {
        for (CStringField *time : {&fld_StartHour, &fld_StartMins, &fld_EndHour, &fld_EndMins})
            time->m_value.Empty();
    }
    // This time hangs on its own answer, apart from the tax year times; it starts at 00:00 unless
    // the user gives another.
    if (fld_AcqSection249_4.m_value != 0) {
        fld_Date2494Hour.m_value.Empty();
        fld_Date2494Mins.m_value.Empty();
    } else {
        normaliseTime(fld_Date2494Hour, "00", myStringTimeHourValidate);
        normaliseTime(fld_Date2494Mins, "00", myStringTimeMinsValidate);
    }

    // Validate tests a stored date even when no change is claimed, so a date left from an earlier
    // yes has to go.
    if (fld_iCorpTypeChange.m_value != 0)
        fld_CorpTypeChangeDate.setNull();
    if (!hasFunctionalCurrency())
        fld_ExchgRate.m_value = 1.0;

    // The program sets these from the forms of the return when it needs them.
    fld_Line250.m_value = 0;
    fld_Line255.m_value = 0;
    fld_Line279.m_value = 0;

    fillAddressCodes(fld_iHeadOfficeCountry, fld_HeadOfficeProv, fld_HeadOfficeProv_Print, fld_HeadOfficeCountry);
    fillAddressCodes(fld_iHeadOfficeMailCountry, fld_HeadOfficeMailProv, fld_HeadOfficeMailProv_Print,
                     fld_HeadOfficeMailCountry);
    fillAddressCodes(fld_iBooksLocCountry, fld_BooksLocProv, fld_BooksLocProv_Print, fld_BooksLocCountry);

    if (fld_ResidentCAN.m_value == 0) {
        fld_iResidentCountry.m_value = 1;
        fld_ClaimTaxExempt.m_value = -1;
        fld_ResidentCountry.m_value.Empty();
    } else if (fld_iResidentCountry.m_value >= 2) {
        fld_ResidentCountry.m_value = countryCode(fld_iResidentCountry.m_value);
    } else {
        fld_ResidentCountry.m_value.Empty();
    }

    // Field 290 is the substantive-CCPC test for corporations that are not CCPCs, so for an actual
    // CCPC the answer becomes no.
    if (fld_CorpType.m_value == 0)
        fld_290.m_value = 1;

    if (hasFunctionalCurrency())
        fld_Section261Currency.m_value = CString(QString::asprintf("%02d", fld_iCurrency.m_value));
    else
        fld_Section261Currency.m_value.Empty();

    // The three shares of revenue add up to at most 100%.
    double remainder = 0.0;
    // Shares of 70, 50 and 20 leave 30 after the first, so the second is cut to 30 and the third
    // to 0. A first share above 100 leaves nothing for the others.
    if (fld_ActivityPercent1.m_value > 100.0)
        fld_ActivityPercent1.m_value = 100.0;
    else
        remainder = 100.0 - fld_ActivityPercent1.m_value;
    fld_ActivityPercent2.m_value = std::min(fld_ActivityPercent2.m_value, remainder);
    fld_ActivityPercent3.m_value = std::min(fld_ActivityPercent3.m_value, remainder - fld_ActivityPercent2.m_value);

    fld_Line325 = 3.5 * fld_Line724.m_value;
    // Line 312 (gifts to Canada) is retired and takes no part.
    fld_TotalFromLine311To350 =
        sumOf({&fld_CharityDonation, &fld_CulturalGift, &fld_EcoGift, &fld_Line320, &fld_Line325, &fld_NonCapitalLoss,
               &fld_NetCapitalLoss, &fld_RestrictedFarmLoss, &fld_FarmLoss, &fld_LimitedPartnerLoss, &fld_Line336,
               &fld_Line340, &fld_Line350, &fld_Line352});
    fld_LineCPage2 = fld_NetInc.m_value - fld_TotalFromLine311To350.m_value;
    floorAtZero(fld_LineCPage2);
    if (isTaxExempted()) {
        fld_TaxableInc = 0.0;
    } else {
        fld_TaxableInc = fld_LineCPage2.m_value + fld_Line355.m_value;
        floorAtZero(fld_TaxableInc);
    }

    // Counted once and copied, so that the pages show the same number of days.
    fld_NumDaysTaxYear = double(getDaysInTaxYear());
    for (CFloatField *copy :
         {&fld_NumDaysTaxYearPage8, &fld_NumDaysTaxYearPage7, &fld_NumDaysTaxYearPage6, &fld_NumDaysTaxYearPage5})
        *copy = fld_NumDaysTaxYear.m_value;
    return 0;
}

int TaxData_T2New::CalculateBeforeLine410()
{
    if (!fld_Line405_overwrite.m_value)
        fld_Line405 =
            fld_TaxableInc.m_value - (4 * fld_Line636.m_value + 100 * fld_Line632.m_value / 28);
    floorAtZero(fld_Line405);
    // The limit is set in dollars, while the return's amounts are in the functional currency, so
    // it is converted first.
    fld_BusinessLimitTotal.m_value = toFunctionalCurrency(kBusinessLimit);
    return 0;
}

int TaxData_T2New::CalculateBeforeLine415()
{
    if (fld_CorpType.m_value != 0)
        fld_410.m_value = 0.0;

    const CFloatField *capital = nullptr;
    switch (fld_ws_415_option.m_value) {
    case 0:
        fld_Line415 = 0.0;
        break;
    case 1:
        capital = &fld_ws_capital_prior_year;
        break;
    case 2:
        capital = &fld_ws_capital_cur_year;
        break;
    case 3:
        capital = &fld_ws_capital_associated;
        break;
    default:
        break;
    }
    // Capital of 12,000,000 is 2,000,000 over the threshold and gives 4,500. Capital under
    // 10,000,000 gives a negative amount, which the floor below turns into 0.
    if (capital)
        fld_Line415 = (capital->m_value - 10000000.0) * 0.00225;
    floorAtZero(fld_Line415);
    return 0;
}

int TaxData_T2New::CalculateBeforePage5()
{
    fld_410_2.m_value = fld_410.m_value;
    fld_AmtC.m_value = fld_410.m_value;

    // Amount E: the reduction for taxable capital.
    fld_LineEPage4 = fld_410.m_value * (fld_Line415.m_value / 90000.0);
    // Amounts F and G: the reduction for passive income.
    fld_LineFPage4.m_value = std::max(0.0, fld_417.m_value - 50000.0);
    fld_LineFPage4_1.m_value = fld_LineFPage4.m_value;
    fld_LineGPage4 = (fld_410.m_value / 100000.0) * fld_LineFPage4.m_value;
    // The greater of the two, never their sum.
    fld_422.m_value = fld_LineGPage4.m_value > fld_LineEPage4.m_value ? fld_LineGPage4.m_value
                                                                      : fld_LineEPage4.m_value;

    fld_510 = sumOf({&fld_500_1, &fld_500_2, &fld_500_3, &fld_500_4, &fld_500_5});
    fld_515 = sumOf({&fld_505_1, &fld_505_2, &fld_505_3, &fld_505_4, &fld_505_5});
    fld_b4_427.m_value = fld_515.m_value;

    fld_426 = fld_410.m_value - fld_422.m_value;
    floorAtZero(fld_426);
    fld_428 = fld_426.m_value - fld_b4_427.m_value;
    floorAtZero(fld_428);

    fld_ABCFLeast.m_value = leastOf({&fld_IncomeFromActiveBusiness, &fld_Line405, &fld_410, &fld_428});

    if (isCCPC()) {
        fld_430 = kSmallBusinessRate * fld_ABCFLeast.m_value;
        floorAtZero(fld_430);
    } else {
        fld_430 = 0.0;
    }
    return 0;
}

void TaxData_T2New::clearGeneralCorporationReduction()
{
    for (CFloatField *amount : {&fld_LineMPage5, &fld_LineNPage5, &fld_LineOPage5, &fld_434, &fld_LinePPage5,
                                &fld_LineRPage5, &fld_LineSPage5})
        *amount = 0.0;
    fld_NONCCPC_GeneralTaxReduction_total = 0.0;
}

int TaxData_T2New::CalculateBeforeSummary()
{
    // Page 5. The user's "does not apply" box is read here, never written: a
    // return that stops being a CCPC gets its general reduction back.
    if (ccpcGeneralReductionApplies()) {
        // Income that had the small business deduction is taken out, along with the other lines:
        // 400,000 taxable less 250,000 leaves 150,000, and 13 percent of that is 19,500.
        fld_LineAPage5.m_value = fld_TaxableInc.m_value;
        fld_LineFPage5.m_value = fld_ABCFLeast.m_value;
        fld_LineHPage5 = fld_LineBPage5.m_value + fld_LineCPage5.m_value + fld_432.m_value + fld_LineFPage5.m_value +
                         fld_LineGPage5.m_value;
        fld_LineIPage5 = fld_LineAPage5.m_value - fld_LineHPage5.m_value;
        rateOfFlooredBase(fld_LineIPage5, fld_GeneralTaxReduction_total, kGeneralReductionRate);
        clearGeneralCorporationReduction();
    } else {
        // The counterpart of the branch above: the CCPC column goes to 0, so that a former CCPC
        // does not keep its old reduction beside the general one.
        for (CFloatField *amount : {&fld_LineAPage5, &fld_LineBPage5, &fld_LineCPage5, &fld_432, &fld_LineFPage5,
                                    &fld_LineGPage5, &fld_LineHPage5, &fld_LineIPage5, &fld_GeneralTaxReduction_total})
            amount->m_value = 0.0;
        if (!generalTaxReductionApplies()) {
            clearGeneralCorporationReduction();
        } else {
            fld_LineMPage5.m_value = fld_TaxableInc.m_value;
            fld_LineRPage5 = sumOf({&fld_LineNPage5, &fld_LineOPage5, &fld_434, &fld_LinePPage5});
            fld_LineSPage5 = fld_LineMPage5.m_value - fld_LineRPage5.m_value;
            rateOfFlooredBase(fld_LineSPage5, fld_NONCCPC_GeneralTaxReduction_total, kGeneralReductionRate);
        }
    }

    // Page 7, Part I tax.
    fld_LineAPage7 = 0.38 * fld_TaxableInc.m_value;
    fld_555credit = 0.05 * fld_555.m_value;
    fld_AggregateInvInc.m_value = fld_Line440.m_value;
    fld_Line360Page3.m_value = fld_TaxableInc.m_value;
    fld_temp_700.m_value = fld_ABCFLeast.m_value;
    fld_ii = fld_TaxableInc.m_value - fld_ABCFLeast.m_value;
    floorAtZero(fld_ii);
    fld_DorGWhichLess.m_value = std::min(fld_AggregateInvInc.m_value, fld_ii.m_value);
    // The flag starts as false and switches this tax off. Base and tax both go to 0, so the form
    // does not show a base without its tax.
    if (m_noRefundableInvTax) {
        fld_DorGWhichLess.m_value = 0.0;
        fld_Line604 = 0.0;
    } else {
        fld_Line604 = kRefundableInvestmentTaxRate * fld_DorGWhichLess.m_value;
    }
    fld_LineEPage7 = sumOf({&fld_LineAPage7, &fld_555credit, &fld_565, &fld_580, &fld_Line602Page7, &fld_Line604});

    fld_Line430_1.m_value = fld_430.m_value;
    fld_Line638.m_value = fld_GeneralTaxReduction_total.m_value;
    fld_Line639.m_value = fld_NONCCPC_GeneralTaxReduction_total.m_value;
    // The income comes from a member that starts at 0, in which case there is no abatement.
    fld_Line608 = 0.1 * m_abatementIncome;
    floorAtZero(fld_Line608);

    // The investment corporation deduction is a public corporation's; the
    // claim box stays as the user left it for any other type, with no effect.
    if (fld_CorpType.m_value == 2 && fld_bClaimF620.m_value) {
        fld_Line620 = 0.2 * (fld_TaxableInc.m_value - fld_Line624.m_value);
        floorAtZero(fld_Line620);
    } else {
        fld_Line620 = 0.0;
        // Cleared together with the deduction: WriteNetfile files both lines, and an old amount
        // here would otherwise go out alone.
        fld_Line624 = 0.0;
    }
    // Line 624 only measures the deduction; it is not deducted itself.
    fld_LineFPage7 = sumOf({&fld_Line430_1, &fld_Line608, &fld_Line616, &fld_Line620, &fld_Line632, &fld_Line636,
                            &fld_Line638, &fld_Line639, &fld_Line640, &fld_Line641, &fld_Line648, &fld_Line652});
    // Deductions larger than the tax bring it to 0 and no further; the excess does not become a
    // refund here.
    fld_Part1TaxPayable = fld_LineEPage7.m_value - fld_LineFPage7.m_value;
    floorAtZero(fld_Part1TaxPayable);
    return 0;
}

int TaxData_T2New::CalculateDivRefund()
{
    // Page 6, refundable portion of Part I tax.
    fld_LineAPage6 = kRefundablePortionRate * fld_Line440.m_value;
    fld_ForeignNonBusinessTaxCredit.m_value = fld_Line632.m_value;
    fld_Line445Credit = 0.08 * fld_Line445.m_value;
    fld_after_Line445Credit = fld_ForeignNonBusinessTaxCredit.m_value - fld_Line445Credit.m_value;
    floorAtZero(fld_after_Line445Credit);
    fld_b4_Line360 = fld_LineAPage6.m_value - fld_after_Line445Credit.m_value;
    floorAtZero(fld_b4_Line360);

    // Second limit: the same rate on taxable income after the small business amount and the
    // multiples of the two foreign credits. With 400,000 taxable, 250,000 of small business income
    // and no foreign credits, the base is 150,000 and the limit 46,000.
    fld_TaxableIncLine360.m_value = fld_TaxableInc.m_value;
    fld_Temp_600.m_value = fld_ABCFLeast.m_value;
    fld_Line632Calc = 2.586206896551724 * fld_ForeignNonBusinessTaxCredit.m_value;
    fld_ForeginBusinessTaxCredit.m_value = fld_Line636.m_value;
    fld_Temp_602 = 4 * fld_Line636.m_value;
    fld_AmountN = sumOf({&fld_Temp_600, &fld_Line632Calc, &fld_Temp_602});
    fld_AmountO = fld_TaxableIncLine360.m_value - fld_AmountN.m_value;
    rateOfFlooredBase(fld_AmountO, fld_LineDPage6, kRefundablePortionRate);

    fld_Line700.m_value = fld_Part1TaxPayable.m_value;
    fld_B4F450 = fld_Part1TaxPayable.m_value - fld_Line780.m_value;
    floorAtZero(fld_B4F450);

    fld_Line450.m_value = leastOf({&fld_b4_Line360, &fld_LineDPage6, &fld_B4F450});

    _CalculateDivRefundAfter2018();
    fld_Line784.m_value = fld_DivRefJJ.m_value;
    return 0;
}

int TaxData_T2New::_CalculateDivRefundAfter2018()
{
    // The opening balances are corrected in the fields themselves, so the form shows the 0 that
    // the sums below use.
    floorAtZero(fld_520);
    floorAtZero(fld_535);

    const double partIVConnected = fld_Line2GSch3.m_value + fld_Line2JSch3.m_value;
    fld_rdtohAmtN.m_value = partIVConnected;
    fld_rdtohAmtS.m_value = partIVConnected;
    fld_F450Pg6.m_value = fld_Line450.m_value;

    const double partIVRest = fld_Line2ASch3.m_value - (partIVConnected + fld_Line4DSch43.m_value);
    fld_rdtohAmtU.m_value = partIVRest;
    // Losses use up the rest of Part IV tax first. With a rest of 2,000 and 1,000 connected,
    // losses of 1,500 leave 500 here and the full 1,000 for the eligible balance; losses of 2,500
    // leave 0 here and 1,000 - 500 = 500 there.
    const double partIVNetOfLosses = std::max(0.0, partIVRest - fld_Line2DSch3.m_value);
    fld_rdtohAmtY.m_value = partIVNetOfLosses;

    fld_545.m_value = std::max(0.0, fld_535.m_value + fld_F450Pg6.m_value + fld_540.m_value + partIVNetOfLosses -
                                        fld_575.m_value);

    // Losses beyond the rest of Part IV tax reduce the eligible part.
    const double lossesLeft = fld_Line2DSch3.m_value - partIVRest;
    fld_rdtohAmtZ.m_value = std::max(0.0, lossesLeft >= 0 ? partIVConnected - lossesLeft : partIVConnected);
    fld_530.m_value =
        std::max(0.0, fld_520.m_value + fld_525.m_value + fld_rdtohAmtZ.m_value - fld_570.m_value);

    fld_DivRefBB.m_value = fld_530.m_value;
    fld_DivRefCC.m_value = std::min(fld_DivRefAA.m_value, fld_530.m_value);
    fld_DivRefEE.m_value = fld_545.m_value;
    fld_DivRefFF.m_value = std::min(fld_DivRefDD.m_value, fld_545.m_value);
    fld_DivRefGG.m_value = std::max(0.0, fld_DivRefDD.m_value - fld_545.m_value);
    fld_DivRefHH.m_value = std::max(0.0, fld_530.m_value - fld_DivRefCC.m_value);
    fld_DivRefII.m_value = std::min(fld_DivRefHH.m_value, fld_DivRefGG.m_value);
    fld_DivRefJJ = sumOf({&fld_DivRefCC, &fld_DivRefFF, &fld_DivRefII});
    return 0;
}

int TaxData_T2New::CalculateBeforeProvTax()
{
    fld_TotalFedTax = sumOf({&fld_Line700, &fld_Line705, &fld_Line710, &fld_Line712, &fld_Line716, &fld_Line720,
                             &fld_Line724, &fld_Line725, &fld_Line726, &fld_Line727, &fld_Line728});
    return 0;
}

int TaxData_T2New::CalculateFinal()
{
    fld_Line770 = fld_TotalFedTax.m_value + fld_Line760.m_value;
    fld_Line840AsFuncCurrency.m_value = toFunctionalCurrency(fld_Line840.m_value);
    // Line 801 is information only: it is no credit.
    fld_Line890 = sumOf({&fld_Line780, &fld_Line784, &fld_Line788, &fld_Line792, &fld_Line795, &fld_Line796,
                         &fld_Line797, &fld_Line798, &fld_Line800, &fld_Line808, &fld_Line812,
                         &fld_Line840AsFuncCurrency});

    const double difference = fld_Line770.m_value - fld_Line890.m_value;
    // One of the two fields is set to 0 either way. Tax of 5,000 against credits of 6,200 gives a
    // refund of 1,200; a difference that falls short of a 0.009 refund stays in the balance.
    if (difference <= -0.009) {
        fld_Refund.m_value = -difference;
        fld_Balance.m_value = 0.0;
    } else {
        fld_Refund = 0.0;
        fld_Balance.m_value = difference;
    }
    if (!isCCPC())
        fld_Line896.m_value = -1;
    return 0;
}

// ---- validation

int TaxData_T2New::Validate(unsigned char, std::list<CString> &messages)
{
    // The result is the number of messages this call adds; those already in the list stay and are
    // not counted. Derived texts such as country and currency codes are checked too, so the
    // calculation must have run first.
    const std::size_t before = messages.size();
    long addressCount = 0;
    auto add = [&messages](const CString &text) { messages.push_back(text); };
    auto addText = [&messages](const char *text) { messages.push_back(CString(text)); };
    auto unanswered = [](const CIntField &answer) { return answer.m_value == -1; };
    auto yes = [](const CIntField &answer) { return answer.m_value == 0; };

    // Business number.
    const CString root = fld_BN1.GetTrimedString();
    const CString account = fld_BN2.GetTrimedString();
    CString fullNumber;
    // The number check below runs only on parts of the right length that are not all zeros, so a
    // bad number gives one message and not two.
    getFullBN(fullNumber);
    if (root.GetLength() != 9 || root.CompareNoCase("000000000") == 0 || account.GetLength() != 4 ||
        account.CompareNoCase("0000") == 0)
        addText("Business number is empty or invalid.");
    else if (!CheckBusiNum(fullNumber.toStdStringUTF8().c_str()))
        addText("Business number is invalid.");

    if (isBlank(fld_CorpName2))
        addText("Corporation name is empty.");
    if (!CheckT2ValidChar(fld_CorpName2.m_value))
        add(formatted(kInvalidChars, "Corporation business name"));

    // Addresses.
    if (unanswered(fld_HeadOfficeChanged))
        addText("Answer whether head office address changed since last T2 return.");
    else if (yes(fld_HeadOfficeChanged))
        validateAddr2(addressCount, messages, fld_HeadOfficeAddr1, fld_HeadOfficeAddr2, fld_HeadOfficeCity,
                      fld_HeadOfficeProv, fld_iHeadOfficeCountry, fld_HeadOfficePostcode, kAddressFormat,
                      "head office address");
    // Characters are tested whatever the answer on a change, so a bad text is reported even when
    // the address itself is not checked.
    if (anyRejected({&fld_HeadOfficeAddr1, &fld_HeadOfficeAddr2, &fld_HeadOfficeCity, &fld_HeadOfficeCountry}))
        add(formatted(kInvalidChars, "Head office address"));

    if (unanswered(fld_HeadOfficeMailAddrChanged))
        addText("Answer whether mailing address changed since last T2 return.");
    else if (yes(fld_HeadOfficeMailAddrChanged))
        validateAddr2(addressCount, messages, fld_HeadOfficeMailAddr1, fld_HeadOfficeMailAddr2,
                      fld_HeadOfficeMailCity, fld_HeadOfficeMailProv, fld_iHeadOfficeMailCountry,
                      fld_HeadOfficeMailPostcode, kAddressFormat, "mailing address");
    if (anyRejected({&fld_HeadOfficeMailCO, &fld_HeadOfficeMailAddr1, &fld_HeadOfficeMailAddr2,
                     &fld_HeadOfficeMailCity, &fld_HeadOfficeMailCountry}))
        add(formatted(kInvalidChars, "Head office mailing address"));

    // While the question is open it is reported in place of the address. Once it is answered, a
    // first return has its location checked even if the answer is no.
    if (unanswered(fld_BooksLocChanged))
        addText("Answer whether book location changed.");
    else if (isBookLocationNeeded())
        validateAddr2(addressCount, messages, fld_BooksLocAddr1, fld_BooksLocAddr2, fld_BooksLocCity,
                      fld_BooksLocProv, fld_iBooksLocCountry, fld_BooksLocPostcode, kAddressFormat,
                      "book location");
    if (anyRejected({&fld_BooksLocAddr1, &fld_BooksLocAddr2, &fld_BooksLocCity, &fld_BooksLocCountry}))
        add(formatted(kInvalidChars, "Book location address"));

    // Type of corporation and tax year.
    if (unanswered(fld_CorpType)) {
        addText("Choose the type of corporation at field 040.");
    } else if (fld_CorpType.m_value == 4) {
        // Type 4 is the free-text one, and its name is required; the other types do not look at
        // this field.
        if (isBlank(fld_OtherCorpTypeName))
            addText("Please specify other corporation type at field 040.");
        if (!CheckT2ValidChar(fld_OtherCorpTypeName.m_value))
            add(formatted(kInvalidChars, "Other corporation type name"));
    }

    QDate windowStart;
    QDate windowEnd;
    ReadQDate2(CString("01/01/2024"), DATEFMT_DDMMYYYY, windowStart);
    ReadQDate2(CString("05/31/2027"), DATEFMT_DDMMYYYY, windowEnd);
    const QDate &start = fld_StartDate.m_date;
    const QDate &end = fld_EndDate.m_date;
    if (!fld_StartDate.IsValid() || !fld_EndDate.IsValid() || start < windowStart || end > windowEnd ||
        end < start) {
        CString text;
        text.sprintf2023("Corporation business period must be between %s and %s. You need another version of "
                         "Quorvin to handle it.",
                         "01/01/2024", "05/31/2027");
        add(text);
    }
    // 53 weeks are 371 days, so 372 is the first length that is reported.
    if (GetDaysBetween(start, end) > 371)
        addText("Business period cannot be greater than 53 weeks, please adjust tax year start/end date.");

    const char *const typeChangeDate =
        "Corporation type change date (field 043) must be between tax year start date and tax year end date.";
    if (fld_iCorpTypeChange.m_value < 0)
        addText("Please answer whether corporation type changed since last filing.");
    else if (yes(fld_iCorpTypeChange) && !fld_CorpTypeChangeDate.IsValid())
        addText(typeChangeDate);
    // This test needs a valid date, while the one above fires on an invalid one, so the shared
    // text is added at most once.
    if (fld_CorpTypeChangeDate.IsValid() &&
        (fld_CorpTypeChangeDate.m_date < start || fld_CorpTypeChangeDate.m_date > end))
        addText(typeChangeDate);

    if (unanswered(fld_AcqSection249_4))
        addText("Answer whether there was an acquisition of control under subsection 249(4) at field 063.");
    else if (yes(fld_AcqSection249_4) &&
             (!fld_DateAcqSection249_4.IsValid() || fld_DateAcqSection249_4.m_date < start))
        addText("Answer the date of acquisition under subsection 249(4) at field 065.");
    if (unanswered(fld_DeemedEnd249_31))
        addText("Answer whether the date on line 061 is a deemed tax year-end in accordance with subsection "
                "249(3.1) at field 066.");
    if (unanswered(fld_ProfOfPartner))
        addText("Answer whether the professional corporation is a member of a partnership at field 067.");
    if (unanswered(fld_FirstYearIncorp))
        addText("Answer whether it's first year of after incorporation at field 070.");
    if (unanswered(fld_FirstYearAmaiga))
        addText("Answer whether it's the first year after amalgamation at field 071.");
    // Incorporation and amalgamation share one date field, so a yes to either requires it.
    if ((yes(fld_FirstYearIncorp) || yes(fld_FirstYearAmaiga)) && !fld_FirstIncAmaDate.IsValid())
        addText("Please enter the date of Incorporation or Amalgamation.");
    // A start on the very day of incorporation is accepted. The comparison waits until both dates
    // are valid, since a missing one is dealt with above.
    if (fld_FirstIncAmaDate.IsValid() && fld_StartDate.IsValid() && start < fld_FirstIncAmaDate.m_date)
        addText("Corporation tax year start can not be earlier than the date of Incorporation or Amalgamation.");
    if (unanswered(fld_WindupSection88))
        addText("Answer whether there is a windup of a subsidiary under section 88 at field 072.");
    if (unanswered(fld_FinalYearB4Amaiga))
        addText("Answer whether it's final year before amalgation at field 076.");
    if (unanswered(fld_FinalYearDissolution))
        addText("Answer whether it's final return up to dissolution at field 078.");

    if (!CheckT2ValidChar(fld_Section261Currency.m_value))
        add(formatted(kInvalidChars, "Currency name"));
    // A stored index past the currency list names no currency.
    if (!isCodeIndexInRange(fld_iCurrency.m_value, int(std::size(Global_Currency_Info))))
        add(formatted(kChooseOption, "079 (functional currency)"));

    // Residence and exemption.
    if (unanswered(fld_ResidentCAN)) {
        addText("Answer whether the coporation is a resident of Canada at field 080.");
    } else if (fld_ResidentCAN.m_value == 1) {
        // Index 1 is Canada and a lower one no choice, so neither can name a non-resident's
        // country.
        if (fld_iResidentCountry.m_value <= 1 ||
            !isCodeIndexInRange(fld_iResidentCountry.m_value, Global_Countries_Num))
            addText("The coporation resident country name is empty or invalid at field 081.");
        if (unanswered(fld_ClaimTaxExempt))
            addText("Answer whether non-resident corporation claims tax exempt at field 082.");
    }
    // Without an elected currency the calculation sets the rate to 1, so this message concerns an
    // elected currency whose rate was not given.
    if (isZeroAmount(fld_ExchgRate.m_value))
        add(formatted(kNeedsAmount, "Field 079 (exchange rate)"));
    if (unanswered(fld_TaxExemptSection149))
        addText("Answer whether the corporation claims tax exempt under section 149 at field 085.");

    // Additional information.
    if (unanswered(fld_UseIFRS))
        addText("Please answer the question related to IFRS for field 270 on page 3.");
    if (unanswered(fld_Inactive))
        addText("Answer whether the corporation is inactive at field 280.");
    if (unanswered(fld_290))
        add(formatted(kChooseOption, "290"));
    // An inactive corporation may leave the industry code, activities and percentages blank, but a
    // code that it does give must still pass CheckNAICS. An unanswered field 280 counts as active.
    const bool active = !yes(fld_Inactive);
    if ((isBlank(fld_IndustryCode) && active) || (!isBlank(fld_IndustryCode) && !CheckNAICS(fld_IndustryCode.m_value)))
        addText("Industry code on page 3 is empty or invalid, should be a full 6 digits.");
    if (isBlank(fld_Activity1) && isBlank(fld_Activity2) && isBlank(fld_Activity3) && active)
        addText("Answer the business principle products at field 284.");
    if (anyRejected({&fld_Activity1, &fld_Activity2, &fld_Activity3}))
        add(formatted(kInvalidChars, "Business activity"));
    if (isZeroAmount(fld_ActivityPercent1.m_value) && isZeroAmount(fld_ActivityPercent2.m_value) &&
        isZeroAmount(fld_ActivityPercent3.m_value) && active)
        addText("Answer the percentage of the business principle products at field 285.");
    if (unanswered(fld_ImmToCAN))
        addText("Answer whether the coporation immigrated to Canada during the tax year at field 291.");
    if (unanswered(fld_EmmFromCAN))
        addText("Answer whether the coporation emmigrated from Canada during the tax year at field 292.");
    // The date is optional: a blank one is accepted, and a given one must fall in a plausible
    // year.
    if (fld_EndDateQuarterlyRemit.IsValid() && !plausibleYear(fld_EndDateQuarterlyRemit))
        add(formatted("Date field at %s is invalid.", "294 on page 3"));

    // Business limit assignment and amounts.
    const CStringField *assigned[] = {&fld_490_1, &fld_490_2, &fld_490_3, &fld_490_4, &fld_490_5};
    for (int row = 0; row < 5; ++row) {
        // A blank number is no error here; writeAssignmentRows files such a row with NR if it
        // carries amounts.
        if (isBlank(*assigned[row]) || CheckBusiNum(assigned[row]->m_value.toStdStringUTF8().c_str()))
            continue;
        // Rows count from 0 in the array and from 1 for the user, so the second row reads field
        // 490 #2. The byte array is named so that its text outlives the pointer taken from it.
        const QByteArray place = QStringLiteral("field 490 #%1").arg(row + 1).toUtf8();
        add(formatted("Business number in line %s is invalid.", place.constData()));
    }
    if (!isZeroAmount(fld_Line620.m_value) && isZeroAmount(fld_Line624.m_value))
        add(formatted(kNeedsAmount, "Field 624 on page 8"));
    // A jurisdiction past the province table is none chosen.
    if (fld_Line750.m_value < 1 || !isCodeIndexInRange(fld_Line750.m_value, ENUMTYPE_PROVINCE_COUNT))
        addText("Choose provincial tax jurisdiction in field 750 on last page.");
    if (fld_Line800.m_value - fld_Line801.m_value >= 0.009)
        addText("Field 801 can NOT be less than field 800.");
    if (unanswered(fld_Line894))
        addText("Choose refund option on the 'Refund/Due' page.");

    // Preparer and certification.
    const int efileLength = fld_920.m_value.GetLength();
    if (efileLength != 0 && efileLength != 5)
        addText("EFiler number in field 920 on Refund/Due page is not valid.");
    if (isBlank(fld_LastName) || isBlank(fld_FirstName) || isBlank(fld_Position))
        addText("Please answer the name and/or position of signing officer on Refund/Due page.");
    if (isBlank(fld_Phone) || !CheckPhoneFlatEditNumber(fld_Phone.m_value, false))
        add(CString(QStringLiteral("IDS_ERR_General_Phone_EmptyOrInvalid_1|%1")
                        .arg(QStringLiteral("at field 956 in certification section"))));
    // Finishing on the last day of the tax year is accepted, a day earlier is not.
    if (!fld_ReturnDate.IsValid() || !plausibleYear(fld_ReturnDate) || fld_ReturnDate.m_date < end)
        addText("T2 return finish date at field 955 on Refund/Due page is not valid.");
    // The contact's own name and phone are required only when it is someone other than the signing
    // officer, answer 1.
    if (unanswered(fld_ContactSameSigningOfficer))
        addText("Answer whether the contact is the same as the authorized signing officer.");
    else if (fld_ContactSameSigningOfficer.m_value == 1 &&
             (isBlank(fld_ContactName) || !CheckPhoneFlatEditNumber(fld_ContactPhone.m_value, false)))
        addText("Please answer contact name and/or phone on Refund/Due page.");
    if (unanswered(fld_Language))
        addText("Please answer the question of correspondence language on Refund/Due page.");
    // Any one of the three is filed as it stands, so any one of them counts.
    if (anyRejected({&fld_LastName, &fld_FirstName, &fld_Position}))
        add(formatted(kInvalidChars, "Signing officer name/position"));
    if (!CheckIsAlphaOrSpace(fld_Position.m_value))
        addText("Position (field 954) should only contain Alpha characters.");
    if (!CheckT2ValidChar(fld_ContactName.m_value))
        add(formatted(kInvalidChars, "Contact officer name"));

    // The two kinds of return end with different questions: an amendment must describe its
    // changes, while a first filing must choose on online mail and, with a yes, give an address
    // that passes checkEmail.
    if (fld_bAmendedReturn.m_value) {
        if (isBlank(fld_996))
            addText("Please enter the description of changes for amended return on last page.");
    } else if (fld_iOnlineMail.m_value < 0) {
        add(formatted(kChooseOption, "online mail option in field 088"));
    } else if (yes(fld_iOnlineMail) &&
               (isBlank(fld_OnlineMail) || !checkEmail(fld_OnlineMail.m_value.toStdStringLatin1().c_str()))) {
        addText("Online email address at field 089 is empty or invalid.");
    }

    // Filed texts that no check above looks at character by character: a
    // control character would end or split their line.
    const struct {
        const CStringField *text;
        const char *name;
        bool multiLine;
    } filedTexts[] = {
        {&fld_HeadOfficePostcode, "Head office postal code", false},
        {&fld_HeadOfficeMailPostcode, "Mailing address postal code", false},
        {&fld_BooksLocPostcode, "Book location postal code", false},
        {&fld_920, "EFiler number in field 920", false},
        {&fld_925, "RepID in field 925", false},
        {&fld_OnlineMail, "Online email address at field 089", false},
        {&fld_996, "Description of amended return", true},
    };
    // Only the amendment description is checked as multi-line text, since WriteNetfile splits it
    // into lines. A newly filed text that gets no character test above belongs in this table.
    for (const auto &filed : filedTexts)
        if (hasFilingControlChar(filed.text->m_value, filed.multiLine))
            add(formatted(kInvalidChars, filed.name));

    return int(messages.size() - before);
}

// ---- filing lines

void TaxData_T2New::writeAddressLines(NetfileFieldMap &map, FILE *file, const int lines[6],
                                      const CStringField &street1, const CStringField &street2,
                                      const CStringField &city, const CIntField &province,
                                      const CIntField &country, const CStringField &postcode, bool purified)
{
    // The mailing and books addresses go through GetPurifiedAddr first; the head office streets
    // are filed as typed, cut to 30 characters.
    if (purified) {
        NETFILE_FORM_NOLOOP_STRING_VALUE_LENGTH_func(file, map, lines[0], GetPurifiedAddr(street1.m_value), 30);
        NETFILE_FORM_NOLOOP_STRING_VALUE_LENGTH_func(file, map, lines[1], GetPurifiedAddr(street2.m_value), 30);
    } else {
        NETFILE_FORM_NOLOOP_STRING_VALUE_func(file, map, lines[0], street1.m_value.Left(30));
        NETFILE_FORM_NOLOOP_STRING_VALUE_func(file, map, lines[1], street2.m_value.Left(30));
    }
    NETFILE_FORM_NOLOOP_STRING_VALUE_func(file, map, lines[2], city.m_value.Left(30));

    // The province index belongs to the Canadian or the American table, so the country decides
    // which one is read. For another country no province line is written.
    if (country.m_value == 1)
        NETFILE_FORM_NOLOOP_STRING_VALUE_func(file, map, lines[3], CString(getProvInfo(province.m_value).code));
    else if (country.m_value == 2)
        NETFILE_FORM_NOLOOP_STRING_VALUE_func(file, map, lines[3], CString(getUSStateInfo(province.m_value).code));
    NETFILE_FORM_NOLOOP_STRING_VALUE_func(file, map, lines[4], countryCode(country.m_value));
    // A Canadian postal code is filed in its raw form; for other countries the typed text is
    // handed over with a length of 8.
    if (country.m_value == 1)
        NETFILE_FORM_NOLOOP_STRING_VALUE_func(file, map, lines[5], GetCARawPostcode(postcode.m_value));
    else
        NETFILE_FORM_NOLOOP_STRING_VALUE_LENGTH_func(file, map, lines[5], postcode.m_value, 8);
}

// Writes the limits assigned to other corporations, one numbered row for each entry that has a
// business number or an amount.
void TaxData_T2New::writeAssignmentRows(NetfileFieldMap &map, FILE *file)
{
    struct Row {
        CStringField &number;
        CFloatField &income;
        CFloatField &limit;
    };
    // References to the form's own fields, so each row gathers its three columns without copying
    // them.
    Row rows[] = {{fld_490_1, fld_500_1, fld_505_1},
                  {fld_490_2, fld_500_2, fld_505_2},
                  {fld_490_3, fld_500_3, fld_505_3},
                  {fld_490_4, fld_500_4, fld_505_4},
                  {fld_490_5, fld_500_5, fld_505_5}};
    int written = 0;
    for (Row &row : rows) {
        const bool noNumber = isBlank(row.number);
        // Noise below a cent does not make a row. If only the first and third entries are filled,
        // they go out as rows 1 and 2.
        if (noNumber && isZeroAmount(row.income.m_value) && isZeroAmount(row.limit.m_value))
            continue;
        // Rows are numbered as they are written, without gaps.
        ++written;
        if (noNumber)
            writeNetfileRowTextLine(file, map, 495, written, CString("NR"));
        else
            writeNetfileRowTextLine(file, map, 490, written, row.number.m_value);
        // Zero income is left out, while the assigned limit is filed even when it is 0.
        if (!isZeroAmount(row.income.m_value))
            NETFILE_FORM_LOOP_FLOAT_FIELD_ALWAYS_func(file, map, 500, written, row.income);
        NETFILE_FORM_LOOP_FLOAT_FIELD_ALWAYS_func(file, map, 505, written, row.limit);
    }
}

// Writes the return as numbered lines. The calls run in output order, which does not follow the
// numbers throughout, so a new line has to go in at its proper place. No tax is computed here: the
// calculation must have finished, as its results are filed as they stand.
void TaxData_T2New::WriteNetfile(unsigned char purpose, NetfileFieldMap &map, FILE *file, int &counter)
{
    // These helpers bind the file and the map, so that the rest reads as line number and field.
    // This one cuts to the given number of characters; whole files its value uncut.
    auto text = [&](int line, const CStringField &field, int maxChars) {
        NETFILE_FORM_NOLOOP_STRING_VALUE_func(file, map, line, field.m_value.Left(maxChars));
    };
    auto whole = [&](int line, const CString &value) { NETFILE_FORM_NOLOOP_STRING_VALUE_func(file, map, line, value); };
    auto choice = [&](int line, const CIntField &field) { writeNetfileChoiceLine(file, map, line, field.m_value); };
    auto amounts = [&](std::initializer_list<std::pair<int, const CFloatField *>> lines) {
        for (const auto &line : lines)
            writeNetfileAmountLine(file, map, line.first, line.second->m_value);
    };

    // Identification.
    whole(99, m_approvalCode);
    whole(101, CString(kProgramVersion));
    CString fullNumber;
    getFullBN(fullNumber);
    whole(1, fullNumber);
    text(2, fld_CorpName2, 175);

    // Addresses.
    writeNetfileYesNoLine(file, map, 10, fld_HeadOfficeChanged.m_value);
    if (isHeadOfficeChanged())
        writeAddressLines(map, file, kHeadOfficeLines, fld_HeadOfficeAddr1, fld_HeadOfficeAddr2, fld_HeadOfficeCity,
                          fld_HeadOfficeProv, fld_iHeadOfficeCountry, fld_HeadOfficePostcode, false);
    writeNetfileYesNoLine(file, map, 20, fld_HeadOfficeMailAddrChanged.m_value);
    if (isHeadOfficeMailAddrChanged()) {
        text(21, fld_HeadOfficeMailCO, 30);
        writeAddressLines(map, file, kMailingLines, fld_HeadOfficeMailAddr1, fld_HeadOfficeMailAddr2,
                          fld_HeadOfficeMailCity, fld_HeadOfficeMailProv, fld_iHeadOfficeMailCountry,
                          fld_HeadOfficeMailPostcode, true);
    }
    // A first return after incorporation or amalgamation always gives the
    // location of its books.
    const bool books = isBookLocationNeeded();
    // Says yes, 0, for a first return even if the user answered no; otherwise the line would
    // contradict the address that follows.
    writeNetfileYesNoLine(file, map, 30, books ? 0 : 1);
    if (books)
        writeAddressLines(map, file, kBooksLines, fld_BooksLocAddr1, fld_BooksLocAddr2, fld_BooksLocCity,
                          fld_BooksLocProv, fld_iBooksLocCountry, fld_BooksLocPostcode, true);

    // Corporation and tax year.
    choice(40, fld_CorpType);
    if (fld_iCorpTypeChange.m_value == 0 && fld_CorpTypeChangeDate.IsValid())
        writeNetfileDateLine(file, map, 43, fld_CorpTypeChangeDate.m_date);
    // Both stay empty unless an event calls for times. Hour and minute are joined without a colon,
    // as in 2359, unlike in the envelope.
    CString startTime;
    CString endTime;
    if (isTaxYearDateHHMMNeeded()) {
        startTime = fld_StartHour.GetTrimedString() + fld_StartMins.GetTrimedString();
        endTime = fld_EndHour.GetTrimedString() + fld_EndMins.GetTrimedString();
    }
    writeNetfileDateLine(file, map, 60, fld_StartDate.m_date, startTime);
    writeNetfileDateLine(file, map, 61, fld_EndDate.m_date, endTime);
    writeNetfileYesNoLine(file, map, 63, fld_AcqSection249_4.m_value);
    if (isDate2494HHMMNeeded())
        writeNetfileDateLine(file, map, 65, fld_DateAcqSection249_4.m_date,
                             fld_Date2494Hour.GetTrimedString() + fld_Date2494Mins.GetTrimedString());
    for (const auto &line : {std::make_pair(66, &fld_DeemedEnd249_31), std::make_pair(67, &fld_ProfOfPartner),
                             std::make_pair(70, &fld_FirstYearIncorp), std::make_pair(71, &fld_FirstYearAmaiga),
                             std::make_pair(72, &fld_WindupSection88), std::make_pair(76, &fld_FinalYearB4Amaiga),
                             std::make_pair(78, &fld_FinalYearDissolution)})
        choice(line.first, *line.second);
    whole(79, fld_Section261Currency.m_value);
    writeNetfileYesNoLine(file, map, 80, fld_ResidentCAN.m_value);
    // Country and exemption claim concern non-residents, so a resident's return has neither line.
    if (fld_ResidentCAN.m_value != 0) {
        whole(81, countryCode(fld_iResidentCountry.m_value));
        choice(82, fld_ClaimTaxExempt);
    }
    static const int exemptionCodes[] = {1, 2, 4};
    // Answers 0, 1 and 2 are filed as 1, 2 and 4, so the code is not simply the answer plus one.
    // The test keeps the index inside the table.
    if (isTaxExempted()) {
        const int code = exemptionCodes[fld_TaxExemptSection149.m_value];
        writeNetfileIntLine(file, map, 85, code, code);
    }

    // Additional information, preparer, T183 Corp and certification.
    choice(270, fld_UseIFRS);
    choice(280, fld_Inactive);
    choice(290, fld_290);
    if (!isBlank(fld_IndustryCode))
        whole(299, fld_IndustryCode.m_value);
    const std::pair<CStringField *, CPercentField *> activities[] = {{&fld_Activity1, &fld_ActivityPercent1},
                                                                     {&fld_Activity2, &fld_ActivityPercent2},
                                                                     {&fld_Activity3, &fld_ActivityPercent3}};
    // Each activity owns a pair of lines: 284 and 285, 286 and 287, 288 and 289. The number moves
    // on past a blank activity, so the third one lands at 288 even when the second is missing.
    int activityLine = 284;
    for (const auto &activity : activities) {
        if (!isBlank(*activity.first)) {
            text(activityLine, *activity.first, 60);
            writeNetfilePercentLine(file, map, activityLine + 1, activity.second->m_value);
        }
        activityLine += 2;
    }
    text(920, fld_920, 5);
    text(925, fld_925, 7);
    if (m_hasT183Corp) {
        writeNetfileIntLine(file, map, 930, 1, 1);
        // A form not yet signed has no date and time to give.
        if (m_t183SignedTime.isValid()) {
            NETFILE_FORM_NOLOOP_STRING_VALUE_LENGTH_func(
                file, map, 931, CString(m_t183SignedTime.toString(QStringLiteral("yyyyMMdd"))), 8);
            NETFILE_FORM_NOLOOP_STRING_VALUE_LENGTH_func(
                file, map, 932, CString(m_t183SignedTime.toString(QStringLiteral("HHmmss"))), 6);
        }
    }
    text(950, fld_LastName, 30);
    text(951, fld_FirstName, 30);
    text(954, fld_Position, 30);
    if (fld_ReturnDate.IsValid())
        writeNetfileDateLine(file, map, 955, fld_ReturnDate.m_date);
    writeNetfilePhoneLine(file, map, 956, fld_Phone.m_value);
    // An unanswered question, -1, writes no line; the stored 0 or 1 goes out as yes or no.
    if (fld_ContactSameSigningOfficer.m_value == 0 || fld_ContactSameSigningOfficer.m_value == 1)
        writeNetfileYesNoLine(file, map, 957, fld_ContactSameSigningOfficer.m_value);
    if (fld_ContactSameSigningOfficer.m_value == 1) {
        whole(958, fld_ContactName.m_value);
        writeNetfilePhoneLine(file, map, 959, fld_ContactPhone.m_value);
    }
    choice(990, fld_Language);

    // The amendment, or on a filing the e-mail address for notices.
    if (fld_bAmendedReturn.m_value) {
        writeNetfileIntLine(file, map, 997, 1, 1);
        CString description;
        formatStringToMaxCharsPerLine(fld_996.m_value, 78, description);
        WriteNetfileForLoopedString(purpose, map, file, counter, false, description, 996);
    } else if (purpose & 1) {
        // Yes, stored as 0, is filed as 1 and anything else as 2. The address goes out only with a
        // yes.
        const int onlineMail = fld_iOnlineMail.m_value == 0 ? 1 : 2;
        writeNetfileIntLine(file, map, 88, onlineMail, onlineMail);
        if (onlineMail == 1)
            text(89, fld_OnlineMail, 75);
    }

    // Schedule questions, in the order of the options pages.
    const std::pair<int, const CBoolField *> schedules[] = {
        {150, &fld_Line150}, {160, &fld_Line160}, {161, &fld_Line161}, {151, &fld_Line151}, {162, &fld_Line162},
        {163, &fld_Line163}, {164, &fld_Line164}, {165, &fld_Line165}, {166, &fld_Line166}, {167, &fld_Line167},
        {168, &fld_Line168}, {169, &fld_Line169}, {170, &fld_Line170}, {171, &fld_Line171}, {173, &fld_Line173},
        {172, &fld_Line172}, {180, &fld_Line180}, {201, &fld_Line201}, {202, &fld_Line202}, {203, &fld_Line203},
        {204, &fld_Line204}, {205, &fld_Line205}, {206, &fld_Line206}, {207, &fld_Line207}, {208, &fld_Line208},
        {212, &fld_Line212}, {213, &fld_Line213}, {216, &fld_Line216}, {217, &fld_Line217}, {218, &fld_Line218},
        {220, &fld_Line220}, {221, &fld_Line221}, {227, &fld_Line227}, {231, &fld_Line231}, {232, &fld_Line232},
        {233, &fld_Line233}, {234, &fld_Line234}, {238, &fld_Line238}, {242, &fld_Line242}, {243, &fld_Line243},
        {244, &fld_Line244}, {250, &fld_Line250}, {253, &fld_Line253}, {254, &fld_Line254}, {272, &fld_Line272},
        {255, &fld_Line255}, {271, &fld_Line271}, {259, &fld_Line259}, {260, &fld_Line260}, {261, &fld_Line261},
        {262, &fld_Line262}, {263, &fld_Line263}, {264, &fld_Line264}, {265, &fld_Line265}, {266, &fld_Line266},
        {267, &fld_Line267}, {268, &fld_Line268}, {269, &fld_Line269}, {273, &fld_Line273}, {274, &fld_Line274},
        {276, &fld_Line276}, {277, &fld_Line277}, {278, &fld_Line278}, {279, &fld_Line279}};
    // The table is walked as written, and its order is not numeric: 161 comes before 151, and 272
    // before 255. Sorting it would change the output.
    for (const auto &schedule : schedules)
        writeNetfileFlagLine(file, map, schedule.first, schedule.second->m_value != 0);

    choice(291, fld_ImmToCAN);
    choice(292, fld_EmmFromCAN);
    writeNetfileChoiceLine(file, map, 293, fld_EligibleQuarterlyRemit.m_value, 0, 1);
    if (fld_EndDateQuarterlyRemit.IsValid())
        writeNetfileDateLine(file, map, 294, fld_EndDateQuarterlyRemit.m_date);
    writeNetfileChoiceLine(file, map, 295, fld_ConstructionHasContractor.m_value, 0, 1);

    // Amounts. Net income is always filed, a loss with its sign.
    writeNetfileAmountOrZeroLine(file, map, 300, fld_NetInc.m_value);
    amounts({{311, &fld_CharityDonation}, {313, &fld_CulturalGift}, {314, &fld_EcoGift}, {320, &fld_Line320},
             {325, &fld_Line325}, {331, &fld_NonCapitalLoss}, {332, &fld_NetCapitalLoss},
             {333, &fld_RestrictedFarmLoss}, {334, &fld_FarmLoss}, {335, &fld_LimitedPartnerLoss},
             {336, &fld_Line336}, {340, &fld_Line340}, {350, &fld_Line350}, {352, &fld_Line352},
             {355, &fld_Line355}, {360, &fld_TaxableInc}});
    if (isCCPC())
        amounts({{400, &fld_IncomeFromActiveBusiness}, {405, &fld_Line405}, {410, &fld_410}, {415, &fld_Line415},
                 {417, &fld_417}, {422, &fld_422}, {426, &fld_426}, {428, &fld_428}, {430, &fld_430}});
    writeAssignmentRows(map, file);
    amounts({{510, &fld_510},         {515, &fld_515},          {432, &fld_432},          {434, &fld_434},
             {440, &fld_Line440},     {445, &fld_Line445},      {450, &fld_Line450},      {520, &fld_520},
             {535, &fld_535},         {525, &fld_525},          {570, &fld_570},          {540, &fld_540},
             {575, &fld_575},         {545, &fld_545},          {530, &fld_530},          {550, &fld_LineAPage7},
             {555, &fld_555},         {560, &fld_555credit},    {565, &fld_565},          {580, &fld_580},
             {602, &fld_Line602Page7}, {604, &fld_Line604},     {608, &fld_Line608},      {616, &fld_Line616},
             {620, &fld_Line620},     {624, &fld_Line624},      {632, &fld_Line632},      {636, &fld_Line636},
             {638, &fld_Line638},     {639, &fld_Line639},      {640, &fld_Line640},      {641, &fld_Line641},
             {648, &fld_Line648},     {652, &fld_Line652},      {700, &fld_Line700},      {705, &fld_Line705},
             {710, &fld_Line710},     {712, &fld_Line712},      {716, &fld_Line716},      {720, &fld_Line720},
             {724, &fld_Line724},     {725, &fld_Line725},      {726, &fld_Line726},      {727, &fld_Line727},
             {728, &fld_Line728}});
    // The two-letter code is filed, not the index. Validate reports an index below 1 or past the
    // province table.
    whole(750, CString(getProvInfo(fld_Line750.m_value).code));
    amounts({{760, &fld_Line760}, {770, &fld_Line770}, {780, &fld_Line780}, {784, &fld_Line784},
             {788, &fld_Line788}, {792, &fld_Line792}, {795, &fld_Line795}, {796, &fld_Line796},
             {797, &fld_Line797}, {798, &fld_Line798}, {800, &fld_Line800}, {801, &fld_Line801},
             {808, &fld_Line808}, {812, &fld_Line812}, {840, &fld_Line840}, {890, &fld_Line890}});
    // Answer 3 records that the corporation opts out: no line.
    writeNetfileChoiceLine(file, map, 894, fld_Line894.m_value, 0, 2);
    // Follows CalculateFinal, which resets this answer for the other types.
    if (isCCPC())
        choice(896, fld_Line896);
}
