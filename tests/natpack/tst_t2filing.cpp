// The T2 return before and at filing: validation messages, the record of the
// internet-filing file byte for byte with its line map, the filing envelope,
// the eligibility test and the recording of a filing's result.

#include "t2/taxdata_t2new.h"

#include "netfilecapture.h"

#include <QtTest>

#include <cstdio>
#include <functional>

namespace {

// Ends every value with a line feed, the last one too, so the result can be compared with a whole
// record.
QByteArray lines(std::initializer_list<const char *> values)
{
    QByteArray out;
    for (const char *v : values) {
        out += v;
        out += '\n';
    }
    return out;
}

// Runs Validate() on a list that already holds a message and returns what was added after it. A
// returned count that differs from the number of added messages becomes an extra "count N" entry,
// so comparing with the expected texts also checks the return value. If Validate() cleared the
// list, the first real message would be removed here and the count would no longer match.
QStringList messagesOf(TaxData_T2New &t2)
{
    std::list<CString> list;
    list.push_back(CString("earlier message"));
    const int count = t2.Validate(1, list);
    QStringList out;
    for (const CString &m : list)
        out << m.m_str;
    out.removeFirst();
    if (count != out.size())
        out << QStringLiteral("count %1").arg(count);
    return out;
}

// A return that passes validation.
void makeValid(TaxData_T2New &t2)
{
    // These values bring no message from Validate(), so messages() can change one thing and expect
    // the messages of that change alone. The business number ends in a check digit: doubling every
    // second digit of 123456782 and adding up the digits gives 40, a multiple of ten.
    t2.fld_BN1.m_value = "123456782";
    t2.fld_BN2.m_value = "0001";
    t2.fld_CorpName2.m_value = "Maple Widgets Ltd.";
    // Yes/no questions hold the position of the chosen option: 0 is yes, 1 is no, and the record
    // writes them as 1 and 2. The later assignments must be read that way, apart from fields such
    // as fld_Line201 and fld_bAmendedReturn, where 1 is written as 1.
    t2.fld_HeadOfficeChanged.m_value = 1;
    t2.fld_HeadOfficeMailAddrChanged.m_value = 1;
    t2.fld_BooksLocChanged.m_value = 1;
    t2.fld_CorpType.m_value = 0;
    t2.fld_StartDate.m_date = QDate(2025, 1, 1);
    t2.fld_EndDate.m_date = QDate(2025, 12, 31);
    for (CIntField *no : {&t2.fld_iCorpTypeChange, &t2.fld_AcqSection249_4, &t2.fld_DeemedEnd249_31,
                          &t2.fld_ProfOfPartner, &t2.fld_FirstYearIncorp, &t2.fld_FirstYearAmaiga,
                          &t2.fld_WindupSection88, &t2.fld_FinalYearB4Amaiga, &t2.fld_FinalYearDissolution,
                          &t2.fld_UseIFRS, &t2.fld_Inactive, &t2.fld_290, &t2.fld_ImmToCAN, &t2.fld_EmmFromCAN,
                          &t2.fld_iOnlineMail})
        no->m_value = 1;
    t2.fld_ResidentCAN.m_value = 0;
    t2.fld_TaxExemptSection149.m_value = 3;
    t2.fld_IndustryCode.m_value = "541110";
    t2.fld_Activity1.m_value = "Consulting";
    t2.fld_ActivityPercent1.m_value = 100;
    t2.fld_Line750.m_value = 9;
    t2.fld_Line894.m_value = 0;
    t2.fld_LastName.m_value = "Smith";
    t2.fld_FirstName.m_value = "Jane";
    t2.fld_Position.m_value = "President";
    t2.fld_Phone.m_value = "(613)-5551234";
    t2.fld_ReturnDate.m_date = QDate(2026, 3, 31);
    t2.fld_ContactSameSigningOfficer.m_value = 0;
    t2.fld_Language.m_value = 0;
}

// Shared by the new return and the two window rows below: missing dates bring the same text as
// dates outside the window.
const char *const kWindow = "Corporation business period must be between 01/01/2024 and 05/31/2027. You need another "
                            "version of Quorvin to handle it.";

// Return A: a resident CCPC, filed.
void makeResidentCCPC(TaxData_T2New &t2)
{
    // Starts from the valid return, so the assignments below override it. The head office answer
    // turns to yes, which brings the address lines into the record.
    makeValid(t2);
    t2.m_approvalCode = "QV2026A1";
    t2.fld_HeadOfficeChanged.m_value = 0;
    t2.fld_HeadOfficeAddr1.m_value = "100 Main St";
    t2.fld_HeadOfficeCity.m_value = "Ottawa";
    t2.fld_HeadOfficeProv.m_value = 9;
    t2.fld_iHeadOfficeCountry.m_value = 1;
    t2.fld_HeadOfficePostcode.m_value = "k1a 0b1";
    t2.fld_Activity1.m_value = "Consulting services";
    t2.fld_Activity2.m_value = "Training";
    t2.fld_ActivityPercent2.m_value = 33.33333;
    t2.m_hasT183Corp = true;
    t2.m_t183SignedTime = QDateTime(QDate(2026, 3, 15), QTime(14, 5, 9));
    t2.fld_iOnlineMail.m_value = 0;
    t2.fld_OnlineMail.m_value = "jane@maple.ca";
    t2.fld_Line201.m_value = 1;
    t2.fld_Line204.m_value = 1;
    t2.fld_Line272.m_value = 1;
    t2.fld_EligibleQuarterlyRemit.m_value = 2;
    t2.fld_ConstructionHasContractor.m_value = 1;
    t2.fld_NetInc.m_value = 400000.4;
    t2.fld_CharityDonation.m_value = 1250.5;
    t2.fld_NonCapitalLoss.m_value = 0.008;
    t2.fld_TaxableInc.m_value = 398749.5;
    t2.fld_IncomeFromActiveBusiness.m_value = 398749.5;
    t2.fld_Line405.m_value = 398749.5;
    t2.fld_410.m_value = 500000;
    t2.fld_426.m_value = 500000;
    t2.fld_428.m_value = 500000;
    t2.fld_430.m_value = 75762;
    t2.fld_LineAPage7.m_value = 151525;
    t2.fld_Line608.m_value = 39875;
    t2.fld_Line700.m_value = 35888;
    t2.fld_Line760.m_value = 12000;
    t2.fld_Line770.m_value = 47888;
    t2.fld_Line840.m_value = 50000;
    t2.fld_Line890.m_value = 50000;
    t2.fld_Line896.m_value = 1;
}

// Return B: a non-resident corporation with its head office in the United
// States, printed.
void makeNonResident(TaxData_T2New &t2)
{
    t2.fld_CorpName2.m_value = "Northwind Holdings Inc.";
    t2.fld_HeadOfficeChanged.m_value = 0;
    t2.fld_HeadOfficeAddr1.m_value = "500 Harbor Blvd";
    t2.fld_HeadOfficeAddr2.m_value = "Suite 1200";
    t2.fld_HeadOfficeCity.m_value = "Seattle";
    t2.fld_iHeadOfficeCountry.m_value = 2;
    t2.fld_HeadOfficeProv.m_value = 56;
    t2.fld_HeadOfficePostcode.m_value = "98101-12345";
    t2.fld_HeadOfficeMailAddrChanged.m_value = 0;
    t2.fld_HeadOfficeMailCO.m_value = "c/o Agent Corp";
    t2.fld_HeadOfficeMailAddr1.m_value = "c/o PO Box 77";
    t2.fld_HeadOfficeMailCity.m_value = "Toronto";
    t2.fld_HeadOfficeMailProv.m_value = 9;
    t2.fld_iHeadOfficeMailCountry.m_value = 1;
    t2.fld_HeadOfficeMailPostcode.m_value = "m5v 3l9";
    // The location is answered as unchanged, yet the first year after amalgamation makes the
    // record write 030 as 1, followed by the address.
    t2.fld_BooksLocChanged.m_value = 1;
    t2.fld_FirstYearAmaiga.m_value = 0;
    t2.fld_BooksLocAddr1.m_value = "1 Dock Rd";
    t2.fld_BooksLocCity.m_value = "London";
    t2.fld_iBooksLocCountry.m_value = 16;
    t2.fld_BooksLocProv.m_value = 3;
    t2.fld_BooksLocPostcode.m_value = "SW1A 1AA";
    t2.fld_CorpType.m_value = 4;
    t2.fld_iCorpTypeChange.m_value = 0;
    t2.fld_CorpTypeChangeDate.m_date = QDate(2025, 7, 1);
    t2.fld_StartDate.m_date = QDate(2025, 1, 1);
    t2.fld_StartHour.m_value = "08";
    t2.fld_StartMins.m_value = "30";
    t2.fld_EndDate.m_date = QDate(2025, 12, 31);
    t2.fld_EndHour.m_value = "23";
    t2.fld_EndMins.m_value = "59";
    t2.fld_AcqSection249_4.m_value = 0;
    t2.fld_DateAcqSection249_4.m_date = QDate(2025, 3, 1);
    t2.fld_Date2494Hour.m_value = "10";
    t2.fld_Date2494Mins.m_value = "15";
    for (CIntField *no : {&t2.fld_DeemedEnd249_31, &t2.fld_ProfOfPartner, &t2.fld_FirstYearIncorp,
                          &t2.fld_WindupSection88, &t2.fld_FinalYearB4Amaiga})
        no->m_value = 1;
    t2.fld_Section261Currency.m_value = "01";
    t2.fld_ResidentCAN.m_value = 1;
    t2.fld_iResidentCountry.m_value = 2;
    t2.fld_ClaimTaxExempt.m_value = 0;
    t2.fld_TaxExemptSection149.m_value = 1;
    t2.fld_UseIFRS.m_value = 0;
    t2.fld_IndustryCode.m_value = "   ";
    t2.fld_Activity1.m_value = "  ";
    t2.fld_ActivityPercent1.m_value = 50;
    // Both are longer than their lines: 920 keeps five characters, ABCDE, and 925 keeps seven,
    // R123456.
    t2.fld_920.m_value = "ABCDEFG";
    t2.fld_925.m_value = "R1234567";
    t2.m_hasT183Corp = true;
    t2.fld_LastName.m_value = "O'Neil";
    t2.fld_FirstName.m_value = "Sean";
    t2.fld_Position.m_value = "Director";
    t2.fld_ContactSameSigningOfficer.m_value = 1;
    t2.fld_ContactName.m_value = "Ann Lee";
    t2.fld_ContactPhone.m_value = "416-555-0199";
    t2.fld_Language.m_value = 1;
    t2.fld_iOnlineMail.m_value = 0;
    t2.fld_OnlineMail.m_value = "ann@northwind.com";
    t2.fld_Line150.m_value = 1;
    t2.fld_Line151.m_value = 1;
    t2.fld_ImmToCAN.m_value = 0;
    t2.fld_EligibleQuarterlyRemit.m_value = 1;
    t2.fld_EndDateQuarterlyRemit.m_date = QDate(2025, 9, 30);
    t2.fld_NetInc.m_value = -12500.5;
    t2.fld_430.m_value = 999;
    t2.fld_Line896.m_value = 0;
    t2.fld_505_2.m_value = 25000;
    t2.fld_490_3.m_value = "987654321RC0001";
    t2.fld_500_3.m_value = 1500.75;
    t2.fld_Line728.m_value = 2500.5;
    t2.fld_Line750.m_value = 17;
    t2.fld_Line770.m_value = 2501;
    t2.fld_Line894.m_value = 3;
}

const char kLongLine[] = "Amounts on lines 101 to 132 were restated after the review of the 2025 ledgers";

// Return C: an amended return whose texts carry characters that would break
// their lines.
void makeAmended(TaxData_T2New &t2)
{
    t2.m_approvalCode = "QV2026A1";
    t2.fld_BN1.m_value = "123456782";
    t2.fld_BN2.m_value = "0001";
    // Each control character becomes one blank in the file, so the CR LF pair leaves two blanks
    // before Ltd.
    t2.fld_CorpName2.m_value = CString(QStringLiteral("Maple\x1DWidgets\r\nLtd."));
    t2.fld_HeadOfficeChanged.m_value = 1;
    t2.fld_HeadOfficeMailAddrChanged.m_value = 1;
    t2.fld_BooksLocChanged.m_value = 1;
    t2.fld_FirstYearIncorp.m_value = 1;
    t2.fld_FirstYearAmaiga.m_value = 1;
    t2.fld_CorpType.m_value = 1;
    t2.fld_iCorpTypeChange.m_value = 0;
    t2.fld_StartDate.m_date = QDate(2025, 1, 1);
    t2.fld_EndDate.m_date = QDate(2025, 12, 31);
    t2.fld_Position.m_value = CString(QStringLiteral("Pres\nident"));
    // The six digits are filled up with zeros to ten: 6135550000.
    t2.fld_Phone.m_value = "(613)-555";
    t2.fld_bAmendedReturn.m_value = 1;
    t2.fld_iOnlineMail.m_value = 0;
    t2.fld_OnlineMail.m_value = "never@filed.ca";
    // The description is split at its line breaks. The tab becomes a blank, empty and blank pieces
    // are dropped, and the overlong piece is broken between words, which leaves four lines
    // numbered 1 to 4.
    t2.fld_996.m_value = CString(QStringLiteral("Line 300 corrected after audit.\r\nSchedule 8\tclass 10 restated.\n\n  "
                                                "\n%1 tail words")
                                     .arg(QLatin1String(kLongLine)));
    t2.fld_Line750.m_value = 0;
}

} // namespace

class TestT2Filing : public QObject
{
    Q_OBJECT

private slots:
    void newReturnMessages();
    void messages_data();
    void messages();

    void residentCCPCRecord();
    void nonResidentRecord();
    void amendedRecord();
    void lineMapWithoutFile_data();
    void lineMapWithoutFile();
    void lineMapValues();
    void amountsAndRows_data();
    void amountsAndRows();
    void addressCodes_data();
    void addressCodes();

    void envelope();
    void eligibility_data();
    void eligibility();
    void filingStatus();
    void printEngineReader();
};

void TestT2Filing::newReturnMessages()
{
    TaxData_T2New t2;
    // The comparison covers the order of the messages as well as their texts, so a reordered check
    // in Validate() shows up here. The questions of a new form count as unanswered, so their
    // fields must not start at 0, the position for yes. The phone message is expected as an
    // identifier and its argument joined by a bar.
    const QStringList expected = {
        "Business number is empty or invalid.",
        "Corporation name is empty.",
        "Answer whether head office address changed since last T2 return.",
        "Answer whether mailing address changed since last T2 return.",
        "Answer whether book location changed.",
        "Choose the type of corporation at field 040.",
        kWindow,
        "Please answer whether corporation type changed since last filing.",
        "Answer whether there was an acquisition of control under subsection 249(4) at field 063.",
        "Answer whether the date on line 061 is a deemed tax year-end in accordance with subsection 249(3.1) at "
        "field 066.",
        "Answer whether the professional corporation is a member of a partnership at field 067.",
        "Answer whether it's first year of after incorporation at field 070.",
        "Answer whether it's the first year after amalgamation at field 071.",
        "Answer whether there is a windup of a subsidiary under section 88 at field 072.",
        "Answer whether it's final year before amalgation at field 076.",
        "Answer whether it's final return up to dissolution at field 078.",
        "Answer whether the coporation is a resident of Canada at field 080.",
        "Answer whether the corporation claims tax exempt under section 149 at field 085.",
        "Please answer the question related to IFRS for field 270 on page 3.",
        "Answer whether the corporation is inactive at field 280.",
        "Please choose an option at field 290.",
        "Industry code on page 3 is empty or invalid, should be a full 6 digits.",
        "Answer the business principle products at field 284.",
        "Answer the percentage of the business principle products at field 285.",
        "Answer whether the coporation immigrated to Canada during the tax year at field 291.",
        "Answer whether the coporation emmigrated from Canada during the tax year at field 292.",
        "Choose provincial tax jurisdiction in field 750 on last page.",
        "Choose refund option on the 'Refund/Due' page.",
        "Please answer the name and/or position of signing officer on Refund/Due page.",
        "IDS_ERR_General_Phone_EmptyOrInvalid_1|at field 956 in certification section",
        "T2 return finish date at field 955 on Refund/Due page is not valid.",
        "Answer whether the contact is the same as the authorized signing officer.",
        "Please answer the question of correspondence language on Refund/Due page.",
        "Please choose an option at field online mail option in field 088.",
    };
    QCOMPARE(messagesOf(t2), expected);
}

// Each row carries its own position in the changes array of messages(). The lambda counts the rows
// as they are added, so a new case must go in at the same place in both lists; otherwise the rows
// after it are tested with the wrong change.
void TestT2Filing::messages_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QStringList>("expected");

    int n = 0;
    auto add = [&n](const char *tag, QStringList expected) { QTest::newRow(tag) << n++ << expected; };
    add("valid return", {});
    add("business number of zeros", {"Business number is empty or invalid."});
    // With 9 as the last digit the check sum is 47, not a multiple of ten. Nine zeros would pass
    // that sum, which is why they need a check of their own and bring the other text.
    add("check digit fails", {"Business number is invalid."});
    add("program account of zeros", {"Business number is empty or invalid."});
    // These two periods are 366 and 365 days long, so the 53-week check stays silent and the
    // window is what fails: one starts a day before it, the other ends a day after it.
    add("starts before the window", {kWindow});
    add("ends after the window", {kWindow});
    // 53 weeks are 371 days with both end dates counted. From 1 January 2025 to 7 January 2026 is
    // 365 + 7 = 372 days, one too many; ending on 6 January gives 371.
    add("372 days", {"Business period cannot be greater than 53 weeks, please adjust tax year start/end date."});
    add("371 days", {});
    add("invalid character in an unchanged head office", {"Head office address contains invalid character(s)."});
    // The books are answered as unchanged, but the first year after incorporation makes their
    // address required. The incorporation date, 1 June 2024, lies before the start of the tax year
    // and so adds no message.
    add("first year after incorporation needs the books",
        {"Street address in [book location] is empty or invalid.", "City in [book location] is empty or invalid.",
         "Province in [book location] is empty or invalid.", "Postal code in [book location] is empty or invalid."});
    add("inactive without industry or activities", {});
    // An inactive corporation may leave the code out, but a code that is entered must be known:
    // 999999 has six digits and still fails.
    add("inactive with an unknown industry code",
        {"Industry code on page 3 is empty or invalid, should be a full 6 digits."});
    add("investment corporation deduction without line 624", {"Field 624 on page 8 needs an amount."});
    add("line 800 within a cent of line 801", {});
    add("line 800 above line 801", {"Field 801 can NOT be less than field 800."});
    add("EFILE number of 5", {});
    add("EFILE number of 4", {"EFiler number in field 920 on Refund/Due page is not valid."});
    add("EFILE number of 6", {"EFiler number in field 920 on Refund/Due page is not valid."});
    add("one signing officer name with an invalid character",
        {"Signing officer name/position contains invalid character(s)."});
    add("position with a full stop", {"Position (field 954) should only contain Alpha characters."});
    // This case also sets the online mail answer to -1, unanswered. That it brings no message
    // shows that the question is not required on an amended return.
    add("amended without a description",
        {"Please enter the description of changes for amended return on last page."});
    add("online mail without an address", {"Online email address at field 089 is empty or invalid."});
    add("line break in a postal code", {"Head office postal code contains invalid character(s)."});
    // The line break in the same text is accepted, as the writer splits the description there; the
    // tab is what is reported.
    add("tab in the amendment description", {"Description of amended return contains invalid character(s)."});
    add("jurisdiction past the table", {"Choose provincial tax jurisdiction in field 750 on last page."});
    add("currency past the table", {"Please choose an option at field 079 (functional currency)."});
    add("country of residence past the table",
        {"The coporation resident country name is empty or invalid at field 081."});
    add("functional currency without a rate", {"Field 079 (exchange rate) needs an amount."});
    add("type change date outside the year",
        {"Corporation type change date (field 043) must be between tax year start date and tax year end date."});
    add("acquisition of control before the year",
        {"Answer the date of acquisition under subsection 249(4) at field 065."});
    add("contact without a name", {"Please answer contact name and/or phone on Refund/Due page."});
    // The message names the row. The number in row 1 is valid and the blanks in row 3 are skipped,
    // so row 2 alone is reported.
    add("assigned business number invalid", {"Business number in line field 490 #2 is invalid."});
    add("other corporation type not named", {"Please specify other corporation type at field 040."});
    // The country changes both the wording, State instead of Province, and the form of the postal
    // code: K1A 0B1 is not accepted for the United States.
    add("head office in the United States",
        {"City in [head office address] is empty or invalid.", "State in [head office address] is empty or invalid.",
         "Postal code in [head office address] is empty or invalid."});
    // This case fills in the books address because the first year after amalgamation requires it
    // as well; without it, further messages would join this one.
    add("date of incorporation after the start",
        {"Corporation tax year start can not be earlier than the date of Incorporation or Amalgamation."});
}

void TestT2Filing::messages()
{
    QFETCH(int, change);
    QFETCH(QStringList, expected);

    TaxData_T2New t2;
    makeValid(t2);
    // One change per data row, in the same order. The lambdas hold a reference to t2, so the
    // chosen one alters the valid return that messagesOf() then checks.
    const std::function<void()> changes[] = {
        [] {},
        [&] { t2.fld_BN1.m_value = "000000000"; },
        [&] { t2.fld_BN1.m_value = "123456789"; },
        [&] { t2.fld_BN2.m_value = "0000"; },
        [&] {
            t2.fld_StartDate.m_date = QDate(2023, 12, 31);
            t2.fld_EndDate.m_date = QDate(2024, 12, 30);
        },
        [&] {
            t2.fld_StartDate.m_date = QDate(2026, 6, 2);
            t2.fld_EndDate.m_date = QDate(2027, 6, 1);
            t2.fld_ReturnDate.m_date = QDate(2027, 6, 30);
        },
        [&] { t2.fld_EndDate.m_date = QDate(2026, 1, 7); },
        [&] { t2.fld_EndDate.m_date = QDate(2026, 1, 6); },
        [&] { t2.fld_HeadOfficeAddr1.m_value = CString(QStringLiteral("12 Main St \u20ac")); },
        [&] {
            t2.fld_FirstYearIncorp.m_value = 0;
            t2.fld_FirstIncAmaDate.m_date = QDate(2024, 6, 1);
        },
        [&] {
            t2.fld_Inactive.m_value = 0;
            t2.fld_IndustryCode.m_value.Empty();
            t2.fld_Activity1.m_value.Empty();
            t2.fld_ActivityPercent1.m_value = 0;
        },
        [&] {
            t2.fld_Inactive.m_value = 0;
            t2.fld_IndustryCode.m_value = "999999";
        },
        [&] { t2.fld_Line620.m_value = 1000; },
        [&] {
            t2.fld_Line800.m_value = 100;
            t2.fld_Line801.m_value = 99.995;
        },
        [&] {
            t2.fld_Line800.m_value = 100;
            t2.fld_Line801.m_value = 99.99;
        },
        [&] { t2.fld_920.m_value = "12345"; },
        [&] { t2.fld_920.m_value = "1234"; },
        [&] { t2.fld_920.m_value = "123456"; },
        [&] { t2.fld_LastName.m_value = CString(QStringLiteral("Sm\u20acth")); },
        [&] { t2.fld_Position.m_value = "C.E.O."; },
        [&] {
            t2.fld_bAmendedReturn.m_value = 1;
            t2.fld_iOnlineMail.m_value = -1;
        },
        [&] { t2.fld_iOnlineMail.m_value = 0; },
        [&] { t2.fld_HeadOfficePostcode.m_value = CString(QStringLiteral("K1A\n0B1")); },
        [&] {
            t2.fld_bAmendedReturn.m_value = 1;
            t2.fld_996.m_value = CString(QStringLiteral("First line\nSecond\tline"));
        },
        [&] { t2.fld_Line750.m_value = 18; },
        [&] { t2.fld_iCurrency.m_value = 9; },
        [&] {
            t2.fld_ResidentCAN.m_value = 1;
            t2.fld_iResidentCountry.m_value = 300;
            t2.fld_ClaimTaxExempt.m_value = 1;
        },
        [&] {
            t2.fld_iCurrency.m_value = 1;
            t2.fld_Section261Currency.m_value = "01";
            t2.fld_ExchgRate.m_value = 0.005;
        },
        [&] {
            t2.fld_iCorpTypeChange.m_value = 0;
            t2.fld_CorpTypeChangeDate.m_date = QDate(2026, 2, 1);
        },
        [&] {
            t2.fld_AcqSection249_4.m_value = 0;
            t2.fld_DateAcqSection249_4.m_date = QDate(2024, 12, 31);
        },
        [&] {
            t2.fld_ContactSameSigningOfficer.m_value = 1;
            t2.fld_ContactPhone.m_value = "(416)-5550000";
        },
        [&] {
            t2.fld_490_1.m_value = "123456782RC0001";
            t2.fld_490_2.m_value = "123456789RC0001";
            t2.fld_490_3.m_value = "   ";
        },
        [&] { t2.fld_CorpType.m_value = 4; },
        [&] {
            t2.fld_HeadOfficeChanged.m_value = 0;
            t2.fld_HeadOfficeAddr1.m_value = "500 Harbor Blvd";
            t2.fld_iHeadOfficeCountry.m_value = 2;
            t2.fld_HeadOfficePostcode.m_value = "K1A 0B1";
        },
        [&] {
            t2.fld_FirstYearAmaiga.m_value = 0;
            t2.fld_FirstIncAmaDate.m_date = QDate(2025, 2, 1);
            t2.fld_BooksLocAddr1.m_value = "1 Dock Rd";
            t2.fld_BooksLocCity.m_value = "Ottawa";
            t2.fld_BooksLocProv.m_value = 9;
            t2.fld_BooksLocPostcode.m_value = "K1A 0B1";
        },
    };
    QVERIFY(change < int(std::size(changes)));
    changes[change]();
    QCOMPARE(messagesOf(t2), expected);
}

void TestT2Filing::residentCCPCRecord()
{
    TaxData_T2New t2;
    makeResidentCCPC(t2);
    NetfileFieldMap map;
    const QByteArray expected = lines({
        "099QV2026A1", "1012026.2", "001123456782RC0001", "002Maple Widgets Ltd.", "0101", "011100 Main St",
        "015Ottawa", "016ON", "017CA", "018K1A0B1", "0202", "0302", "0401", "06020250101", "06120251231", "0632",
        "0662", "0672", "0702", "0712", "0722", "0762", "0782", "0801", "2702", "2802", "2902", "299541110",
        "284Consulting services", "285100", "286Training", "28733.333", "9301", "93120260315", "932140509",
        "950Smith", "951Jane", "954President", "95520260331", "9566135551234", "9571", "9901", "0881",
        "089jane@maple.ca", "2011", "2041", "2721", "2912", "2922", "2952", "300400000", "3111251", "360398750",
        "400398750", "405398750", "410500000", "426500000", "428500000", "43075762", "550151525", "60839875",
        "70035888", "750ON", "76012000", "77047888", "84050000", "89050000", "8941", "8962",
    });
    QCOMPARE(writtenRecord(t2, 1, map), expected);

    // The framework opens the record with the T2's filing code.
    NetfileGenObjParamStruct params;
    params.file = std::tmpfile();
    QVERIFY(params.file);
    t2.WriteNetfileHeaderForForm(&params);
    std::fflush(params.file);
    std::rewind(params.file);
    // Zeroed and larger than the header: asking for 16 bytes and getting 6 shows that nothing
    // follows, and the remaining zeros end the text for QByteArray.
    char header[16] = {};
    QCOMPARE(std::fread(header, 1, sizeof header, params.file), size_t(6));
    std::fclose(params.file);
    // The literal is split because 1 is a hexadecimal digit and would otherwise be taken into the
    // \x1D escape. The six bytes are 200, the separator, 1 and a line feed.
    QCOMPARE(QByteArray(header), QByteArray("200\x1D" "1\n"));
}

void TestT2Filing::nonResidentRecord()
{
    TaxData_T2New t2;
    makeNonResident(t2);
    NetfileFieldMap map;
    QByteArray expected = lines({
        "1012026.2", "001RC", "002Northwind Holdings Inc.", "0101", "011500 Harbor Blvd", "012Suite 1200",
        "015Seattle", "016WA", "017US", "01898101-12", "0201", "021c/o Agent Corp", "022PO Box 77", "025Toronto",
        "026ON", "027CA", "028M5V3L9", "0301", "0311 Dock Rd", "035London", "037GB", "038SW1A 1AA", "0405",
        "04320250701", "060202501010830", "061202512312359", "0631", "065202503011015", "0662", "0672", "0702",
        "0711", "0722", "0762", "07901", "0802", "081US", "0821", "0852", "2701", "920ABCDE", "925R123456",
        "9301", "950O'Neil", "951Sean", "954Director", "9572", "958Ann Lee", "9594165550199", "9902", "1501",
        "1511", "2911", "2932", "29420250930", "300-12501",
    });
    // The number passed to loopedLine() is the occurrence in the file, not the row of the form: 1
    // stands for row 2 and 2 for row 3.
    expected += loopedLine("495NR", 1) + loopedLine("50525000", 1) + loopedLine("490987654321RC0001", 2) + loopedLine("5001500", 2) +
                loopedLine("5050", 2);
    expected += lines({"7282501", "750OC", "7702501"});
    QCOMPARE(writtenRecord(t2, 2, map), expected);
}

void TestT2Filing::amendedRecord()
{
    TaxData_T2New t2;
    makeAmended(t2);
    NetfileFieldMap map;
    // Questions that makeAmended() leaves open are not treated alike: 063 and 080 are written as
    // 2, the value for no, while 066 and 072 have no line.
    QByteArray expected = lines({"099QV2026A1", "1012026.2", "001123456782RC0001", "002Maple Widgets  Ltd.",
                                 "0102", "0202", "0302", "0402", "06020250101", "06120251231", "0632", "0702",
                                 "0712", "0802", "954Pres ident", "9566135550000", "9971"});
    expected += loopedLine("996Line 300 corrected after audit.", 1) + loopedLine("996Schedule 8 class 10 restated.", 2) +
                loopedLine((QByteArray("996") + kLongLine).constData(), 3) + loopedLine("996tail words", 4);
    expected += lines({"3000", "750N/A"});
    QCOMPARE(writtenRecord(t2, 1, map), expected);
    // Neither the amendment nor any other text ends its line early.
    QCOMPARE(mapEntry(map, "88-1"), QStringLiteral("none"));
    QCOMPARE(mapEntry(map, "996-3"), QStringLiteral("text %1").arg(QLatin1String(kLongLine)));
}

void TestT2Filing::lineMapWithoutFile_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("purpose");
    QTest::newRow("resident CCPC") << 0 << 1;
    QTest::newRow("non-resident") << 1 << 2;
    QTest::newRow("amended") << 2 << 1;
    // Position 3 matches no branch in lineMapWithoutFile(), so the form stays as constructed.
    QTest::newRow("new return") << 3 << 0;
}

void TestT2Filing::lineMapWithoutFile()
{
    QFETCH(int, which);
    QFETCH(int, purpose);
    TaxData_T2New t2;
    if (which == 0)
        makeResidentCCPC(t2);
    else if (which == 1)
        makeNonResident(t2);
    else if (which == 2)
        makeAmended(t2);

    // The same return is written with a file and then with a null one, and both maps are compared
    // as text. A writer that filled the map just when a file is open would fail here.
    NetfileFieldMap withFile;
    const QByteArray bytes = writtenRecord(t2, uchar(purpose), withFile);
    NetfileFieldMap withoutFile;
    int counter = 0;
    t2.WriteNetfile(uchar(purpose), withoutFile, nullptr, counter);
    QCOMPARE(describeMap(withoutFile), describeMap(withFile));
    // One entry per line written, and the writer leaves the form as it was.
    QCOMPARE(int(withFile.size()), bytes.count('\n'));
    NetfileFieldMap again;
    QCOMPARE(writtenRecord(t2, uchar(purpose), again), bytes);
    QVERIFY(!t2.shouldSkipWriteNetfile());
}

void TestT2Filing::lineMapValues()
{
    TaxData_T2New ccpc;
    makeResidentCCPC(ccpc);
    NetfileFieldMap map;
    writtenRecord(ccpc, 1, map);
    QCOMPARE(mapEntry(map, "40-1"), QStringLiteral("int 0"));
    QCOMPARE(mapEntry(map, "10-1"), QStringLiteral("bool true"));
    QCOMPARE(mapEntry(map, "30-1"), QStringLiteral("bool false"));
    QCOMPARE(mapEntry(map, "63-1"), QStringLiteral("bool false"));
    QCOMPARE(mapEntry(map, "300-1"), QStringLiteral("amount 400000.4"));
    QCOMPARE(mapEntry(map, "311-1"), QStringLiteral("amount 1250.5"));
    QCOMPARE(mapEntry(map, "331-1"), QStringLiteral("none"));
    QCOMPARE(mapEntry(map, "285-1"), QStringLiteral("amount 100"));
    QCOMPARE(mapEntry(map, "287-1"), QStringLiteral("amount 33.33333"));
    QCOMPARE(mapEntry(map, "956-1"), QStringLiteral("text 6135551234"));
    QCOMPARE(mapEntry(map, "88-1"), QStringLiteral("int 1"));
    QCOMPARE(mapEntry(map, "930-1"), QStringLiteral("int 1"));
    QCOMPARE(mapEntry(map, "272-1"), QStringLiteral("bool true"));
    QCOMPARE(mapEntry(map, "750-1"), QStringLiteral("text ON"));
    QCOMPARE(mapEntry(map, "18-1"), QStringLiteral("text K1A0B1"));

    TaxData_T2New foreign;
    makeNonResident(foreign);
    NetfileFieldMap other;
    writtenRecord(foreign, 2, other);
    QCOMPARE(mapEntry(other, "300-1"), QStringLiteral("amount -12500.5"));
    QCOMPARE(mapEntry(other, "18-1"), QStringLiteral("text 98101-12345"));
    QCOMPARE(mapEntry(other, "22-1"), QStringLiteral("text PO Box 77"));
    QCOMPARE(mapEntry(other, "920-1"), QStringLiteral("text ABCDE"));
    QCOMPARE(mapEntry(other, "85-1"), QStringLiteral("int 2"));
    QCOMPARE(mapEntry(other, "957-1"), QStringLiteral("bool false"));
    QCOMPARE(mapEntry(other, "495-1"), QStringLiteral("text NR"));
    QCOMPARE(mapEntry(other, "505-1"), QStringLiteral("amount 25000"));
    QCOMPARE(mapEntry(other, "500-2"), QStringLiteral("amount 1500.75"));
    QCOMPARE(mapEntry(other, "490-2"), QStringLiteral("text 987654321RC0001"));
    QCOMPARE(mapEntry(other, "430-1"), QStringLiteral("none"));
    QCOMPARE(mapEntry(other, "896-1"), QStringLiteral("none"));
    QCOMPARE(mapEntry(other, "88-1"), QStringLiteral("none"));
    QCOMPARE(mapEntry(other, "931-1"), QStringLiteral("none"));
}

void TestT2Filing::amountsAndRows_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QByteArray>("line");
    // Halves are rounded away from zero on both sides: 125.5 gives 126 and -125.5 gives -126.
    QTest::newRow("half up") << 125.5 << QByteArray("770126\n");
    QTest::newRow("half down") << -125.5 << QByteArray("770-126\n");
    QTest::newRow("under half") << 0.49 << QByteArray("7700\n");
    // The cut-off is 0.009 itself. An amount that reaches it gets a line even if it rounds to 0; a
    // positive one below it does not.
    QTest::newRow("exactly 0.009") << 0.009 << QByteArray("7700\n");
    QTest::newRow("under 0.009") << 0.0089 << QByteArray();
    QTest::newRow("zero") << 0.0 << QByteArray();
}

void TestT2Filing::amountsAndRows()
{
    QFETCH(double, amount);
    QFETCH(QByteArray, line);
    TaxData_T2New t2;
    t2.fld_Line770.m_value = amount;
    // Neither percentage gets a line: 150 has no Activity1 text beside it, and 0.0005 next to x is
    // too small.
    t2.fld_ActivityPercent1.m_value = 150;
    t2.fld_Activity2.m_value = "x";
    t2.fld_ActivityPercent2.m_value = 0.0005;
    t2.fld_Line894.m_value = 2;
    NetfileFieldMap map;
    const QByteArray bytes = writtenRecord(t2, 0, map);
    // Net income is always there; other zero amounts are left out.
    QVERIFY(bytes.contains("\n3000\n"));
    QVERIFY(!bytes.contains("\n285"));
    QVERIFY(bytes.contains("\n286x\n"));
    QVERIFY(!bytes.contains("\n287"));
    QVERIFY(bytes.endsWith(line + "8943\n"));
    QVERIFY(!bytes.contains('\r'));
}

void TestT2Filing::addressCodes_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("province");
    QTest::addColumn<QString>("postcode");
    QTest::addColumn<QByteArray>("lines");

    QTest::newRow("Canada") << 1 << 9 << "k1a 0b1" << QByteArray("016ON\n017CA\n018K1A0B1\n");
    QTest::newRow("Canada, no province") << 1 << 0 << "K1A0B1" << QByteArray("016N/A\n017CA\n018K1A0B1\n");
    QTest::newRow("Canada, province past the table") << 1 << 99 << "K1A0B1" << QByteArray("017CA\n018K1A0B1\n");
    QTest::newRow("United States") << 2 << 56 << "98101-12345" << QByteArray("016WA\n017US\n01898101-12\n");
    QTest::newRow("state past the table") << 2 << 60 << "98101" << QByteArray("017US\n01898101\n");
    QTest::newRow("United Kingdom") << 16 << 3 << "SW1A 1AA" << QByteArray("017GB\n018SW1A 1AA\n");
    // Without a valid country neither 016 nor 017 is written, and the postal code goes out as
    // entered.
    QTest::newRow("no country") << 0 << 3 << "12345" << QByteArray("01812345\n");
    QTest::newRow("country past the table") << 300 << 3 << "12345" << QByteArray("01812345\n");
    QTest::newRow("negative country") << -4 << 3 << "" << QByteArray();
}

void TestT2Filing::addressCodes()
{
    QFETCH(int, country);
    QFETCH(int, province);
    QFETCH(QString, postcode);
    QFETCH(QByteArray, lines);

    TaxData_T2New t2;
    t2.fld_HeadOfficeChanged.m_value = 0;
    t2.fld_iHeadOfficeCountry.m_value = country;
    t2.fld_HeadOfficeProv.m_value = province;
    t2.fld_HeadOfficePostcode.m_value = CString(postcode);
    NetfileFieldMap map;
    const QByteArray bytes = writtenRecord(t2, 1, map);
    // The head office block lies between its line 010 and line 020.
    const int from = bytes.indexOf("\n0101\n") + 6;
    // The search starts one character early because, when the block is empty, the line feed that
    // ends 0101 also opens the pattern for 0202; from and to are then equal and the block is
    // empty. The added 1 keeps the block's last line feed inside it.
    const int to = bytes.indexOf("\n0202\n", from - 1) + 1;
    QCOMPARE(bytes.mid(from, to - from), lines);

    // The calculation fills the codes the same way, from a table row or not at all.
    t2.CalculateBeforeLine400();
    // Takes the code out of the expected line: 016ON gives ON. The print field knows no N/A: it is
    // empty both where the record writes N/A and where it leaves the line out.
    const QByteArray province016 = lines.startsWith("016") ? lines.mid(3, lines.indexOf('\n') - 3) : QByteArray();
    QCOMPARE(t2.fld_HeadOfficeProv_Print.m_value.m_str.toLatin1(), province016 == "N/A" ? QByteArray() : province016);
    QVERIFY(t2.fld_iHeadOfficeCountry.m_value >= 0);
}

void TestT2Filing::envelope()
{
    TaxData_T2New t2;
    std::map<std::string, CString> attrs;
    attrs["Program"] = "kept";
    t2.getXMTAttrs(attrs);
    // A new form still gives these attributes. BType is the position of the corporation type plus
    // one, so it is 0 when nothing is chosen, and a missing date becomes zeros.
    QCOMPARE(attrs["BN"].m_str, QStringLiteral("RC"));
    QCOMPARE(attrs["BType"].m_str, QStringLiteral("0"));
    QCOMPARE(attrs["TYSDate"].m_str, QStringLiteral("0000-00-00"));
    QCOMPARE(attrs["Program"].m_str, QStringLiteral("kept"));
    // count() is used because reading a missing key with [] would add it to the map and spoil the
    // size check at the end.
    QVERIFY(!attrs.count("TYSTime"));
    QVERIFY(!attrs.count("Confirmation"));

    t2.fld_BN1.m_value = "123456782";
    t2.fld_BN2.m_value = "0001";
    t2.fld_CorpName2.m_value = "Maple & Sons";
    t2.fld_CorpType.m_value = 2;
    t2.fld_StartDate.m_date = QDate(2025, 4, 1);
    t2.fld_EndDate.m_date = QDate(2026, 3, 31);
    // With the windup answered yes and a start hour set, both times appear. Each is hour, colon
    // and minutes with blanks removed, so the unset end time is a colon alone.
    t2.fld_WindupSection88.m_value = 0;
    t2.fld_StartHour.m_value = " 09";
    t2.fld_ConfirmCode.m_value = "CONF42";
    t2.getAttachDocAttrs(attrs);
    QCOMPARE(attrs["BN"].m_str, QStringLiteral("123456782RC0001"));
    QCOMPARE(attrs["BName"].m_str, QStringLiteral("Maple & Sons"));
    QCOMPARE(attrs["BType"].m_str, QStringLiteral("3"));
    QCOMPARE(attrs["TYSDate"].m_str, QStringLiteral("2025-04-01"));
    QCOMPARE(attrs["TYEDate"].m_str, QStringLiteral("2026-03-31"));
    QCOMPARE(attrs["TYSTime"].m_str, QStringLiteral("09:"));
    QCOMPARE(attrs["TYETime"].m_str, QStringLiteral(":"));
    QCOMPARE(attrs["Confirmation"].m_str, QStringLiteral("CONF42"));
    QCOMPARE(int(attrs.size()), 9);
}

void TestT2Filing::eligibility_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<int>("exemption");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("message");

    const QString noNumber = "Business number is empty or invalid.";
    const QString exempt = "Since the company is tax exempted, there is no need to do Alberta AT1 Netfile or RSI Print.";
    QTest::newRow("nine blanks") << "         " << 3 << 1 << noNumber;
    QTest::newRow("eight digits") << "12345678" << 3 << 3 << noNumber;
    QTest::newRow("nine zeros") << "000000000" << 3 << 4 << noNumber;
    // The test here is coarse: nine characters that are not all blanks or zeros pass, even
    // letters. The check digit is covered by Validate().
    QTest::newRow("letters pass") << "ABCDEFGHI" << 3 << 1 << "";
    // Exemption matters for purposes 4 and 8, the Alberta ones, and positions 0 to 2 count as
    // exempt. Position 3, not exempt, and -1, unanswered, both pass.
    QTest::newRow("exempt, Alberta filing") << "123456782" << 1 << 4 << exempt;
    QTest::newRow("exempt, Alberta print") << "123456782" << 0 << 8 << exempt;
    QTest::newRow("exempt, CRA filing") << "123456782" << 1 << 1 << "";
    QTest::newRow("exempt, printing") << "123456782" << 2 << 3 << "";
    QTest::newRow("not exempt, Alberta") << "123456782" << 3 << 4 << "";
    QTest::newRow("unanswered, Alberta") << "123456782" << -1 << 8 << "";
}

void TestT2Filing::eligibility()
{
    QFETCH(QString, root);
    QFETCH(int, exemption);
    QFETCH(int, purpose);
    QFETCH(QString, message);
    TaxData_T2New t2;
    t2.fld_BN1.m_value = CString(root);
    t2.fld_TaxExemptSection149.m_value = exemption;
    // Preset so that the test can tell whether the text was written: a result of 0 must leave it
    // as it was.
    CString text("untouched");
    QCOMPARE(t2.IsEligibleForPurpose(uchar(purpose), text), message.isEmpty() ? 0 : 1);
    QCOMPARE(text.m_str, message.isEmpty() ? QStringLiteral("untouched") : message);
}

void TestT2Filing::filingStatus()
{
    TaxData_T2New t2;
    t2.fld_FileStatus.m_value = 0;
    t2.setCIFStatus(1, CString("2026-03-01 09:00:00"), CString("CONF1"));
    QCOMPARE(t2.fld_FileStatus.m_value, 1);
    const QString filedAt = t2.fld_FileDate.m_value.m_str;
    // A failure after the success records nothing.
    t2.setCIFStatus(-1, CString("2026-03-02 09:00:00"), CString("rejected"));
    QCOMPARE(t2.fld_FileStatus.m_value, 1);
    QCOMPARE(t2.fld_ConfirmCode.m_value.m_str, QStringLiteral("CONF1"));
    QCOMPARE(t2.fld_FileDate.m_value.m_str, filedAt);
    // An amended return that fails is recorded as failed.
    TaxData_T2New amended;
    amended.fld_FileStatus.m_value = 2;
    amended.setCIFStatus(-1, CString("2026-03-02 09:00:00"), CString("rejected"));
    QCOMPARE(amended.fld_FileStatus.m_value, 2);
    // The same failure leaves status 2 unchanged above, but from status 0 it is recorded: the
    // status becomes -1 and the text passed as the third argument lands in fld_ConfirmCode.
    amended.fld_FileStatus.m_value = 0;
    amended.setCIFStatus(-1, CString("2026-03-02 09:00:00"), CString("rejected"));
    QCOMPARE(amended.fld_FileStatus.m_value, -1);
    QCOMPARE(amended.fld_ConfirmCode.m_value.m_str, QStringLiteral("rejected"));
}

// The form writes Java source into the file, a method that reads fld_996 from a stream. The
// condition on the version is part of the expected text: data from before that version is read
// without the field. The call with a null file at the end must return without a crash.
void TestT2Filing::printEngineReader()
{
    TaxData_T2New t2;
    FILE *file = std::tmpfile();
    QVERIFY(file);
    t2.WriteJavaFileImplementation(file);
    std::fflush(file);
    const long size = std::ftell(file);
    std::rewind(file);
    QByteArray bytes(int(size), '\0');
    QCOMPARE(std::fread(bytes.data(), 1, size_t(size), file), size_t(size));
    std::fclose(file);
    QCOMPARE(bytes, lines({"", "protected void readExtraDataFromStream(LEDataInputStream instrm, int version) throws "
                               "IOException",
                           "{", "if (version>=TaxFormData.const_data_xml_version_start+1)", "{",
                           "fld_996.readDataFromStream(instrm, version);", "}", "}", ""}));
    t2.WriteJavaFileImplementation(nullptr);
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestT2Filing)
#include "tst_t2filing.moc"
