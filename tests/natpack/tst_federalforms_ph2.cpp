// Schedules 10 to 58, the summary, T183 Corp, SR&ED, T1134/T1135, film
// credits, consents, GST/HST and the attached documents: identity, the fields
// the return reads and writes, archive, and the calculations they carry.

#include "core/mydatastream.h"
#include "forms/formheaders.h"
#include "util/templateengine.h"

#include "gst/ctaxdata_gst_return.h"
#include "rc59/taxdata_rc59.h"
#include "rc59/taxdata_rc59x.h"
#include "sch10/taxdata_sch10.h"
#include "sch11/taxdata_sch11.h"
#include "sch12/taxdata_sch12.h"
#include "sch13/taxdata_sch13.h"
#include "sch14/taxdata_sch14.h"
#include "sch15/taxdata_sch15.h"
#include "sch16/taxdata_sch16.h"
#include "sch17/taxdata_sch17.h"
#include "sch18/taxdata_sch18.h"
#include "sch19/taxdata_sch19.h"
#include "sch20/taxdata_sch20.h"
#include "sch21/taxdata_sch21.h"
#include "sch21/taxdata_sch21_extraprov.h"
#include "sch22/taxdata_sch22.h"
#include "sch24/ctaxdata_sch24.h"
#include "sch25/taxdata_sch25.h"
#include "sch27/taxdata_sch27.h"
#include "sch29/taxdata_sch29.h"
#include "sch31/taxdata_sch31.h"
#include "sch33/taxdata_sch33.h"
#include "sch37/taxdata_sch37.h"
#include "sch39/taxdata_sch39.h"
#include "sch42/taxdata_sch42.h"
#include "sch43/taxdata_sch43.h"
#include "sch44/taxdata_sch44.h"
#include "sch53/ctaxdata_sch53.h"
#include "sch54/taxdata_sch54.h"
#include "sch54/taxdata_sch54_ws_amalgamation.h"
#include "sch54/taxdata_sch54_ws_ccpc.h"
#include "sch54/taxdata_sch54_ws_windup.h"
#include "sch55/taxdata_sch55.h"
#include "sch58/taxdata_sch58.h"
#include "sch91/taxdata_sch91.h"
#include "sch97/taxdata_sch97.h"
#include "slips/taxdata_slip_t4nr.h"
#include "slips/taxdata_slip_textplain.h"
#include "t1131/taxdata_t1131.h"
#include "t1134/taxdata_t1134.h"
#include "t1134/taxdata_t1134supplement.h"
#include "t1135/taxdata_t1135new.h"
#include "t1145/taxdata_t1145.h"
#include "t1146/taxdata_t1146.h"
#include "t1177/taxdata_t1177.h"
#include "t183corp/taxdata_t183corp.h"
#include "t1ks/taxdata_t1ksnew.h"
#include "t661/taxdata_sred_projinfo.h"
#include "t661/taxdata_t661.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// Used for storing and for loading; both sides must agree, because the version is passed in and
// not taken from the bytes. It lies above the version set for long strings in initTestCase().
const unsigned int kArchiveVersion = 66041;

using Factory = std::function<std::unique_ptr<CTaxData_Form>()>;

// Returns a way to build the form and not a form, so each data row gets a fresh object and
// storeAndLoad() can build two of the same class. The object is owned and deleted through the base
// class, which therefore needs a virtual destructor.
template <typename T>
Factory make()
{
    return [] { return std::unique_ptr<CTaxData_Form>(new T); };
}

// For classes whose constructor takes the form id. The id is a template argument, so the lambda
// needs no capture, and one class can stand in the table several times, as TaxData_T1KSNew does
// with 11 and 214.
template <typename T, int Id>
Factory makeWithId()
{
    return [] { return std::unique_ptr<CTaxData_Form>(new T(ENUMTYPE_FORM(Id))); };
}

// Tells which identification fields open a form's field list: none, the four of a form, or those
// four plus four more for a slip. identity() also derives from it which base classes the object
// must have.
enum Header { NoHeader, FormHeader, SlipHeader };

// One form with its expected identity. The name is the key that ties the case to ownFields() and
// to the data rows; where a class is built with an explicit id, the id in brackets keeps the keys
// apart.
struct FormCase
{
    const char *name;
    Factory create;
    int kind;
    int type;
    Header header;
    const char *displayName;
};

// The table is built on first use and lives until the program ends, so the pointers findCase()
// returns stay valid. A new form needs an entry here and, if it registers fields of its own, a
// second one under the same name in ownFields(). Without that second entry fieldList() expects the
// header alone.
const std::vector<FormCase> &formCases()
{
    static const std::vector<FormCase> cases = {
        {"TaxData_Sch10", make<TaxData_Sch10>(), FORM_KIND_FORM, 20, FormHeader,
         "Schedule 10 - Cumulative Eligible Capital Deduction"},
        {"TaxData_Sch11", make<TaxData_Sch11>(), FORM_KIND_FORM, 13, FormHeader,
         "Schedule 11 - Transactions With Shareholders, Officers, or Employees"},
        {"TaxData_Sch13", make<TaxData_Sch13>(), FORM_KIND_FORM, 22, FormHeader,
         "Schedule 13 - Continuity Of Reserves"},
        {"CTaxData_Sch24", make<CTaxData_Sch24>(), FORM_KIND_FORM, 16, FormHeader,
         "Schedule 24 - First-time Filer After Incorporation, Amalgamation, Or Winding-up Of A Subsidiary Into "
         "A Parent"},
        {"TaxData_Sch12", make<TaxData_Sch12>(), FORM_KIND_FORM, 21, FormHeader,
         "Schedule 12 - Resource-Related deductions"},
        {"TaxData_Sch19", make<TaxData_Sch19>(), FORM_KIND_FORM, 27, FormHeader,
         "Schedule 19 - Non-Resident Shareholder Information"},
        {"TaxData_Sch37", make<TaxData_Sch37>(), FORM_KIND_FORM, 39, FormHeader,
         "Schedule 37 - Calculation of Unused Surtax Credit"},
        {"TaxData_Sch42", make<TaxData_Sch42>(), FORM_KIND_FORM, 42, FormHeader,
         "Schedule 42 - Calculation of Unused Part I Tax Credit"},
        {"TaxData_Sch14", make<TaxData_Sch14>(), FORM_KIND_FORM, 23, FormHeader,
         "Schedule 14 - Miscellaneous Payments To Residents"},
        {"TaxData_Sch15", make<TaxData_Sch15>(), FORM_KIND_FORM, 24, FormHeader,
         "Schedule 15 - Deferred Income Plans (2005 and later taxation years)"},
        {"TaxData_Sch16", make<TaxData_Sch16>(), FORM_KIND_FORM, 14, FormHeader,
         "Schedule 16 - Patronage Dividend Deduction"},
        {"TaxData_Sch17", make<TaxData_Sch17>(), FORM_KIND_FORM, 25, FormHeader,
         "Schedule 17 - Credit Union Deductions"},
        {"TaxData_Sch22", make<TaxData_Sch22>(), FORM_KIND_FORM, 29, FormHeader,
         "Schedule 22 - Non-Resident Discretionary Trust"},
        {"TaxData_Sch25", make<TaxData_Sch25>(), FORM_KIND_FORM, 31, FormHeader,
         "Schedule 25 - Investment in Foreign Affiliates"},
        {"TaxData_Sch18", make<TaxData_Sch18>(), FORM_KIND_FORM, 26, FormHeader,
         "Schedule 18 - Federal and Provincial or Territorial Capital Gains Refund"},
        {"TaxData_Sch29", make<TaxData_Sch29>(), FORM_KIND_FORM, 34, FormHeader,
         "Schedule 29 - Payments to Non-Residents"},
        {"TaxData_Sch20", make<TaxData_Sch20>(), FORM_KIND_FORM, 28, FormHeader,
         "Schedule 20 - Part XIV - Additional Tax On Non-Resident Corporations"},
        {"TaxData_Sch44", make<TaxData_Sch44>(), FORM_KIND_FORM, 44, FormHeader,
         "Schedule 44 - Non-Arm's Length Transactions"},
        {"TaxData_Sch21", make<TaxData_Sch21>(), FORM_KIND_FORM, 15, FormHeader,
         "Schedule 21 - Federal and Provincial or Territorial Foreign Income Tax Credits and Federal Logging Tax "
         "Credit"},
        {"TaxData_Sch21_ExtraProv", make<TaxData_Sch21_ExtraProv>(), FORM_KIND_FORM, 172, FormHeader,
         "Schedule 21 - Extra Provincial or Territorial Foreign Income Tax Credits"},
        {"TaxData_Sch39", make<TaxData_Sch39>(), FORM_KIND_FORM, 41, FormHeader,
         "Schedule 39 - Agreement Among Related Financial Institutions - Part VI Tax"},
        {"TaxData_Sch27", make<TaxData_Sch27>(), FORM_KIND_FORM, 32, FormHeader,
         "Schedule 27 - Calculation of Canadian Manufacturing and Processing Profits Deduction"},
        {"TaxData_Sch58", make<TaxData_Sch58>(), FORM_KIND_FORM, 210, FormHeader,
         "Schedule 58 - Canadian Journalism Labour Tax Credit"},
        {"TaxData_Sch31", make<TaxData_Sch31>(), FORM_KIND_FORM, 35, FormHeader,
         "Schedule 31 - Investment Tax Credit"},
        {"TaxData_Sch43", make<TaxData_Sch43>(), FORM_KIND_FORM, 43, FormHeader,
         "Schedule 43 - Calculation of Parts IV.1 and VI.1 Taxes"},
        {"TaxData_Sch33", make<TaxData_Sch33>(), FORM_KIND_FORM, 36, FormHeader,
         "Schedule 33 - Taxable Capital Employed in Canada - Large Corporations"},
        {"CTaxData_Sch53", make<CTaxData_Sch53>(), FORM_KIND_FORM, 48, FormHeader,
         "Schedule 53 - General Rate Income Pool (GRIP) Calculation"},
        {"TaxData_Sch55", make<TaxData_Sch55>(), FORM_KIND_FORM, 50, FormHeader,
         "Schedule 55 - Part III.1 Tax On Excessive Eligible Dividend Designations"},
        {"TaxData_Sch91", make<TaxData_Sch91>(), FORM_KIND_FORM, 51, FormHeader,
         "Schedule 91 - Information Concerning Claims for Treaty-based Exemptions"},
        {"TaxData_Sch97", make<TaxData_Sch97>(), FORM_KIND_FORM, 52, FormHeader,
         "Schedule 97 - Additional Information on Non-Resident Corporations in Canada"},
        {"TaxData_Sch54", make<TaxData_Sch54>(), FORM_KIND_FORM, 49, FormHeader,
         "Schedule 54 - Low Rate Income Pool Calculation"},
        {"TaxData_Sch54_WS_CCPC", make<TaxData_Sch54_WS_CCPC>(), FORM_KIND_FORM, 184, FormHeader,
         "Schedule 54 Worksheet - Cease to be a CCPC or DIC"},
        {"TaxData_Sch54_WS_Amalgamation", make<TaxData_Sch54_WS_Amalgamation>(), FORM_KIND_FORM, 185, FormHeader,
         "Schedule 54 Worksheet - Amalgamation"},
        {"TaxData_Sch54_WS_Windup", make<TaxData_Sch54_WS_Windup>(), FORM_KIND_FORM, 186, FormHeader,
         "Schedule 54 Worksheet - Wound-up a Subsidiary"},
        {"TaxData_T183Corp", make<TaxData_T183Corp>(), FORM_KIND_FORM, 131, FormHeader,
         "T183 Corp - Information Return For Corporations Filing Electronically"},
        {"TaxData_T1KSNew(11)", makeWithId<TaxData_T1KSNew, 11>(), FORM_KIND_FORM, 11, FormHeader, "Summary"},
        {"TaxData_T1KSNew(214)", makeWithId<TaxData_T1KSNew, 214>(), FORM_KIND_FORM, 214, FormHeader, "Summary"},
        {"TaxData_T661", make<TaxData_T661>(), FORM_KIND_FORM, 163, FormHeader, "T661 - SR&ED Expenditures Claim"},
        {"TaxData_SRED_ProjInfo", make<TaxData_SRED_ProjInfo>(), FORM_KIND_FORM, 167, FormHeader,
         "SR ED Project Information"},
        {"TaxData_T1145", make<TaxData_T1145>(), FORM_KIND_FORM, 165, FormHeader,
         "T1145 - Agreement to Allocate Assistance for SR&ED Between Persons Not Dealing at Arm's Length"},
        {"TaxData_T1146", make<TaxData_T1146>(), FORM_KIND_FORM, 166, FormHeader,
         "T1146 - Agreement to Transfer Qualified Expenditures Incurred in Respect of SR&ED Contracts Between "
         "Persons Not Dealing at Arm's Length"},
        {"TaxData_T1135New", make<TaxData_T1135New>(), FORM_KIND_FORM, 173, NoHeader,
         "T1135 - Foreign Income Verification Statement"},
        {"TaxData_T1134", make<TaxData_T1134>(), FORM_KIND_FORM, 193, FormHeader,
         "T1134 - Information Return Relating to Controlled and Not-Controlled Foreign Affiliates"},
        {"TaxData_T1134Supplement", make<TaxData_T1134Supplement>(), FORM_KIND_FORM, 194, FormHeader,
         "T1134 - Supplement"},
        {"TaxData_T1131", make<TaxData_T1131>(), FORM_KIND_FORM, 138, FormHeader,
         "T1131 - Canadian Film or Video Production Tax Credit"},
        {"TaxData_T1177", make<TaxData_T1177>(), FORM_KIND_FORM, 139, FormHeader,
         "T1177 - Film or Video Production Services Tax Credit"},
        {"TaxData_RC59", make<TaxData_RC59>(), FORM_KIND_FORM, 174, FormHeader,
         "RC59 - Business Consent for Offline Access"},
        {"TaxData_RC59X", make<TaxData_RC59X>(), FORM_KIND_FORM, 206, FormHeader,
         "RC59X - Cancel Business Consent or Delegated Authority"},
        {"TaxData_RC59X(217)", makeWithId<TaxData_RC59X, 217>(), FORM_KIND_FORM, 217, FormHeader,
         "Schedule 65 - Air Quality Improvement Tax Credit"},
        {"CTaxData_GST_Return", make<CTaxData_GST_Return>(), FORM_KIND_FORM, 9, NoHeader, "GST/HST Return"},
        {"TaxData_Slip_TextPlain", make<TaxData_Slip_TextPlain>(), FORM_KIND_SLIP, SLIP_PLAINTEXT, SlipHeader,
         "Plain Text Doc. - Untitled"},
        {"TaxData_Slip_T4NR", make<TaxData_Slip_T4NR>(), FORM_KIND_SLIP, SLIP_T4NR, SlipHeader, "T4NR - Untitled"},
    };
    return cases;
}

// Returns null for a name the table lacks. The tests check for that before they build the form, so
// a misspelt name in a data row fails cleanly instead of crashing.
const FormCase *findCase(const QString &name)
{
    for (const FormCase &c : formCases())
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

// One expected field: type is what getFieldType() must return and number what m_fieldNumber must
// hold, with 0 for a field that has no number.
struct OwnField
{
    QString name;
    int type;
    int number;
};

// Short aliases that keep the long tables below readable.
const int I = FIELD_TYPE_INT;
const int B = FIELD_TYPE_BOOL;
const int S = FIELD_TYPE_STRING;
const int F = FIELD_TYPE_FLOAT;
const int D = FIELD_TYPE_DATE;
const int DT = FIELD_TYPE_DATETIME;

// A family of row fields: name_1 .. name_n with row x 100000 + line.
void addRows(std::vector<OwnField> &out, int rows, std::initializer_list<std::pair<const char *, int>> columns,
             int type)
{
    // Rows run outside and columns inside, giving fld_BalBegin_1, fld_Transfer_1, fld_BalEnd_1,
    // fld_BalBegin_2 and so on. fieldList() compares the order, so the loops must not be swapped.
    // A column given as 2 gets number 300002 in row 3, while a column given as 0 stays 0 in every
    // row.
    for (int r = 1; r <= rows; ++r)
        for (const auto &column : columns)
            out.push_back({QString::fromLatin1(column.first) + QString::number(r), type,
                           column.second ? r * 100000 + column.second : 0});
}

// The fields each class registers after its identification header, in order.
std::map<QString, std::vector<OwnField>> ownFields()
{
    // The keys are the names used in formCases(). A form that registers nothing beyond its header
    // has no entry, for example TaxData_Sch11. The map is built anew on each call, so a caller
    // that needs an iterator has to keep its own copy.
    std::map<QString, std::vector<OwnField>> m;
    m["TaxData_Sch10"] = {{"fld_250_after", F, 0}, {"fld_410", F, 410}};

    std::vector<OwnField> sch13;
    // Six rows of three columns make eighteen fields, numbered from 100002 to 600004.
    addRows(sch13, 6, {{"fld_BalBegin_", 2}, {"fld_Transfer_", 3}, {"fld_BalEnd_", 4}}, F);
    sch13.insert(sch13.end(), {{"fld_TotalBegin", F, 8}, {"fld_TotalTransfer", F, 9}, {"fld_TotalEnd", F, 10}});
    // The lines come in threes: 110, 115 and 120 belong to the beginning, transfer and end
    // columns, and so do the members of each following group. sch13Totals_data() shows which total
    // they feed.
    for (int line : {110, 115, 120, 130, 135, 140, 150, 155, 160, 190, 195, 200, 210, 215, 220, 230, 235, 240})
        sch13.push_back({QStringLiteral("fld_%1").arg(line), F, line});
    sch13.insert(sch13.end(), {{"fld_Part2_TotalBegin", F, 270},
                               {"fld_Part2_TotalTransfer", F, 275},
                               {"fld_Part2_TotalEnd", F, 280}});
    m["TaxData_Sch13"] = sch13;

    std::vector<OwnField> sch24;
    // Two calls are needed because the part 2 pairs all come before the part 3 pairs; one call
    // with four columns would mix the parts row by row.
    addRows(sch24, 6, {{"fld_Part2NameOfPredCorp_", 0}, {"fld_Part2BusiNumber_", 0}}, S);
    addRows(sch24, 6, {{"fld_Part3SubCorpName_", 0}, {"fld_Part3BusiNumber_", 0}}, S);
    m["CTaxData_Sch24"] = sch24;

    m["TaxData_Sch12"] = {{"fld_part3_M", F, 0},
                          {"fld_part4_R", F, 0},
                          {"fld_part5_W", F, 0},
                          {"fld_part6_BB", F, 0},
                          {"fld_part7_KK", F, 0}};
    m["TaxData_Sch42"] = {{"fld_A", F, 0}, {"fld_600", F, 600}, {"fld_820", F, 820}};
    m["TaxData_Sch15"] = {{"fld_A", F, 0}, {"fld_C", F, 0}};
    m["TaxData_Sch16"] = {{"fld_112", F, 112}, {"fld_116", F, 116}, {"fld_118", F, 118}, {"fld_part5_KK", F, 0}};
    m["TaxData_Sch17"] = {{"fld_1A", F, 0}};

    std::vector<OwnField> sch18 = {{"fld_beforeB", F, 0},   {"fld_120", F, 120},    {"fld_overwrite_D", B, 0},
                                   {"fld_D", F, 0},         {"fld_190", F, 190},    {"fld_on_inc", F, 0},
                                   {"fld_total_inc", F, 0}, {"fld_Z_1", F, 0},      {"fld_BB", F, 0},
                                   {"fld_CC", F, 0},        {"fld_MBInc", F, 0},    {"fld_TotalInc", F, 0},
                                   {"fld_QQ_1", F, 0},      {"fld_SS", F, 0},       {"fld_TT", F, 0}};
    // The code goes into the middle of the name, so xo gives fld_xo_taxinc. The order is that of
    // registration, not of the alphabet.
    for (const char *p : {"xo", "nl", "pe", "no", "ns", "nb", "sk", "bc", "nt", "yt", "nu"})
        sch18.push_back({QStringLiteral("fld_%1_taxinc").arg(QLatin1String(p)), F, 0});
    // This line is registered after the provincial fields, so it cannot join the block at the top.
    sch18.push_back({"fld_290", F, 290});
    m["TaxData_Sch18"] = sch18;

    m["TaxData_Sch20"] = {{"fld_Part1_A", F, 0}, {"fld_114", F, 114}, {"fld_126", F, 126}};

    std::vector<OwnField> sch21 = {{"fld_ws_non_busi_credit_total", F, 0}, {"fld_busi_credit_total", F, 0},
                                   {"fld_580", F, 580}};
    // Also in order of registration and not by number: fld_F620T2 and fld_F639T2 stand before
    // fld_F602T2.
    for (const char *n : {"fld_F300T2", "fld_F332T2", "fld_F350T2", "fld_F360T2", "fld_IncCanBank",
                          "fld_AmtSubPara115", "fld_F550T2", "fld_F608T2", "fld_F620T2", "fld_F639T2", "fld_F602T2",
                          "fld_F604T2", "fld_Line550T2", "fld_Line620T2", "fld_Line638T2", "fld_Line639T2",
                          "fld_Line560T2", "fld_Line565T2", "fld_Line602T2"})
        sch21.push_back({n, F, 0});
    sch21.insert(sch21.end(), {{"fld_Part9_prov", I, 0}, {"fld_TaxIncFromT2", F, 0}, {"fld_Part9_J", F, 0}});
    m["TaxData_Sch21"] = sch21;
    // The same three fields that close the list of TaxData_Sch21.
    m["TaxData_Sch21_ExtraProv"] = {{"fld_Part9_prov", I, 0}, {"fld_TaxIncFromT2", F, 0}, {"fld_Part9_J", F, 0}};
    m["TaxData_Sch39"] = {{"fld_Name_1", S, 100200}, {"fld_BN_1", S, 100300}, {"fld_450_1", F, 100450},
                          {"fld_460", F, 460}};
    // The overwrite flag stands before the amount it belongs to here, while in TaxData_Sch33 the
    // flag follows the amount. Both orders are part of the layout that fieldList() checks.
    m["TaxData_Sch27"] = {{"fld_120_overwrite", B, 0},  {"fld_120", F, 120},          {"fld_Part9_LeastAmt", F, 0},
                          {"fld_Part9_9B", F, 0},       {"fld_Part9_F360T2", F, 0},   {"fld_Part9_LeastAmt2", F, 0},
                          {"fld_Part9_F440T2", F, 0},   {"fld_Part9_F636T2", F, 0},   {"fld_Part9_9H", F, 0},
                          {"fld_Part9_616", F, 0},      {"fld_13C", F, 0},            {"fld_LeastAmt3", F, 0},
                          {"fld_LIne440T2", F, 0},      {"fld_Part13_Line636T2", F, 0}};
    m["TaxData_Sch58"] = {{"fld_credit", F, 0}};
    m["TaxData_Sch31"] = {{"fld_260_overwrite", B, 0},    {"fld_260", F, 260},
                          {"fld_310", F, 310},            {"fld_page3_CorpName2", S, 0},
                          {"fld_page3_BusiNumber", S, 0}, {"fld_page3_TaxYearEnd", D, 0},
                          {"fld_360", F, 360},            {"fld_370", F, 370},
                          {"fld_385", I, 385},            {"fld_400", F, 400},
                          {"fld_Part10_DaysInYear", F, 0}, {"fld_460", F, 460},
                          {"fld_480", F, 480},            {"fld_490", F, 490},
                          {"fld_560_overwrite", B, 0},    {"fld_560", F, 560},
                          {"fld_610", F, 610},            {"fld_785_overwrite", B, 0},
                          {"fld_785", F, 785},            {"fld_140", F, 140},
                          {"fld_155", F, 155},            {"fld_170", F, 170},
                          {"fld_185", F, 185},            {"fld_200", F, 200},
                          {"fld_CleanEconomyITC", F, 0},  {"fld_RecapITC_Sch75", F, 0},
                          {"fld_RecapITC_Sch76", F, 0},   {"fld_TotalRecapITC", F, 0},
                          {"fld_Part30_B6", F, 0}};
    m["TaxData_Sch43"] = {{"fld_270", F, 270}, {"fld_340", F, 340}, {"fld_4A", F, 0},
                          {"fld_360", F, 360}, {"fld_4C", F, 0},    {"fld_4D", F, 0}};
    m["TaxData_Sch33"] = {{"fld_690", F, 690}, {"fld_TaxInc", F, 0}, {"fld_TaxInc_overwrite", B, 0},
                          {"fld_bClaimPart5", B, 0}, {"fld_I", F, 0}};
    m["CTaxData_Sch53"] = {{"fld_110", F, 110}, {"fld_130", F, 130}, {"fld_140", F, 140}, {"fld_200", F, 200},
                           {"fld_590", F, 590}};
    m["TaxData_Sch55"] = {{"fld_iOption", I, 0}, {"fld_160", F, 160}, {"fld_190", F, 190}, {"fld_B", F, 0},
                          {"fld_290", F, 290}};
    m["TaxData_Sch54"] = {{"fld_part3_A", F, 0}, {"fld_520", F, 520}};
    m["TaxData_Sch54_WS_CCPC"] = {{"fld_part4_T", F, 0}};
    m["TaxData_Sch54_WS_Amalgamation"] = {{"fld_part5_T", F, 0}};
    m["TaxData_Sch54_WS_Windup"] = {{"fld_part6_T", F, 0}};

    std::vector<OwnField> t183 = {{"fld_IsAmended", I, 0}};
    for (int line : {300, 700, 705, 710, 712, 716, 720, 724, 728, 760, 770})
        t183.push_back({QStringLiteral("fld_%1").arg(line), F, line});
    // The signing moment is a date-time, while the printed date and time are texts that
    // Calculate() derives from it; t183SignatureTexts() covers that step.
    t183.insert(t183.end(), {{"fld_lastname", S, 0},           {"fld_firstname", S, 0},
                             {"fld_position", S, 0},           {"fld_ws_ESignedDate", DT, 0},
                             {"fld_ws_ESignedReturnReqID", S, 0}, {"fld_printSignDate", S, 0},
                             {"fld_printSignTime", S, 0},      {"fld_telephone", S, 0},
                             {"fld_PreParerName", S, 0},       {"fld_EfilerNumber", S, 0}});
    m["TaxData_T183Corp"] = t183;

    // Shared by both ids of the class. Refund and balance carry the numbers 484 and 485 although
    // their names do not show it, so a search by name for a line number would miss them.
    const std::vector<OwnField> summary = {
        {"fld_BusiName", S, 0},     {"fld_Phone", S, 0},       {"fld_Addr", S, 0},         {"fld_LargerCity", S, 0},
        {"fld_AuthPerson", S, 0},   {"fld_FileStatus", I, 0},  {"fld_ConfirmCode", S, 0},  {"fld_FileDate", S, 0},
        {"fld_BusinessLimit", F, 0}, {"fld_fedtax", F, 0},     {"fld_400", F, 400},        {"fld_provtax", F, 0},
        {"fld_700", F, 700},        {"fld_totaltax", F, 0},    {"fld_712", F, 712},        {"fld_netincome", F, 0},
        {"fld_taxincome", F, 0},    {"fld_Refund", F, 484},    {"fld_Balance", F, 485},    {"fld_profname", S, 0},
        {"fld_profphone", S, 0},    {"fld_profaddr1", S, 0},   {"fld_profaddr2", S, 0},    {"fld_profaddr3", S, 0}};
    m["TaxData_T1KSNew(11)"] = summary;
    m["TaxData_T1KSNew(214)"] = summary;

    m["TaxData_T661"] = {{"fld_10", S, 10},  {"fld_YearStart", D, 0},     {"fld_BN", S, 0},
                         {"fld_YearEnd", D, 0}, {"fld_360", F, 360},      {"fld_370_overwrite", B, 0},
                         {"fld_370", F, 370}, {"fld_380", F, 380},        {"fld_460_overwrite", B, 0},
                         {"fld_460", F, 460}, {"fld_557", F, 557},        {"fld_558", F, 558},
                         {"fld_560", F, 560}};
    m["TaxData_T1146"] = {{"fld_114", F, 114}, {"fld_A", F, 0}, {"fld_B", F, 0}, {"fld_C", F, 0}, {"fld_D", F, 0}};
    // This class has no identification header, so its own list has to hold the corporation's name,
    // its number and the period.
    m["TaxData_T1135New"] = {{"fld_Currency", S, 0},       {"fld_iCurrency", I, 0},       {"fld_Amended", B, 0},
                             {"fld_ClaimType", I, 0},      {"fld_CorpName", S, 0},        {"fld_BN1", S, 0},
                             {"fld_BN2", S, 0},            {"fld_PtnrName", S, 0},        {"fld_PtnrType", I, 0},
                             {"fld_PN1", S, 0},            {"fld_PN2", S, 0},             {"fld_addr_num", S, 0},
                             {"fld_addr", S, 0},           {"fld_city", S, 0},            {"fld_iProv", I, 0},
                             {"fld_postcode", S, 0},       {"fld_country", S, 0},         {"fld_fromdate", D, 0},
                             {"fld_todate", D, 0},         {"fld_chk_less250k", I, 0},    {"fld_Cert_FirstName", S, 0},
                             {"fld_Cert_LastName", S, 0},  {"fld_PreparerName", S, 0},    {"fld_Position", S, 0},
                             {"fld_PreparerAddr1", S, 0},  {"fld_PreparerAddr2", S, 0},   {"fld_Phone", S, 0},
                             {"fld_date", D, 0},           {"fld_PreparerPostcode", S, 0}, {"fld_PreparerPhone", S, 0},
                             {"fld_FileStatus", I, 0},     {"fld_ConfirmCode", S, 0},     {"fld_FileDate", S, 0}};
    // Here the class does have a header, and fld_CorpName stands beside the header's
    // fld_CorpName2. The names differ, so the rule in fieldList() that each name occurs once still
    // holds.
    m["TaxData_T1134"] = {{"fld_Amended", B, 0},    {"fld_ClaimType", I, 0},      {"fld_CorpName", S, 0},
                          {"fld_BN1", S, 0},        {"fld_BN2", S, 0},            {"fld_PN1", S, 0},
                          {"fld_PN2", S, 0},        {"fld_fromdate", D, 0},       {"fld_todate", D, 0},
                          {"fld_NumOfT1134Supps", F, 0}, {"fld_FileStatus", I, 0}, {"fld_ConfirmCode", S, 0},
                          {"fld_FileDate", S, 0}};
    m["TaxData_T1134Supplement"] = {{"fld_sumStatus", I, 0}, {"fld_indexSlip", F, 0}, {"fld_TotalSlips", F, 0},
                                    {"fld_ClaimType", I, 0}, {"fld_BN1", S, 0},       {"fld_BN2", S, 0},
                                    {"fld_PN1", S, 0},       {"fld_PN2", S, 0},       {"fld_fromdate", D, 0},
                                    {"fld_todate", D, 0}};
    m["TaxData_T1131"] = {{"fld_620", F, 620}};
    m["TaxData_T1177"] = {{"fld_620", F, 620}};
    m["TaxData_RC59"] = {{"fld_BusiNum", S, 0}};
    m["TaxData_RC59X"] = {{"fld_BusiNum", S, 0}};
    // The same class under another id registers the same field, even though its display name is
    // that of a different schedule.
    m["TaxData_RC59X(217)"] = {{"fld_BusiNum", S, 0}};

    std::vector<OwnField> gst;
    // All of these fields share the number 1, so only the name tells which line a field stands for
    // and a lookup by number could not separate them.
    for (const char *n : {"fld_105", "fld_106", "fld_107", "fld_108", "fld_109", "fld_110", "fld_111", "fld_112",
                          "fld_113A", "fld_205", "fld_405", "fld_113B", "fld_113C", "fld_114", "fld_115"})
        gst.push_back({n, F, 1});
    m["CTaxData_GST_Return"] = gst;
    return m;
}

// The slip header is the form header with four names appended, so the first four positions are the
// same for both.
QStringList headerNames(Header header)
{
    const QStringList form = {"fld_CorpName2", "fld_BusiNumber", "fld_TaxYearStart", "fld_TaxYearEnd"};
    switch (header) {
    case FormHeader:
        return form;
    case SlipHeader:
        return form + QStringList{"fld_name", "fld_description", "fld_confirmation", "fld_filedate"};
    // Naming the value instead of using a default lets the compiler warn when a new Header value
    // is not handled here. It leads to the empty list below.
    case NoHeader:
        break;
    }
    return {};
}

// Returns the first field of that name, or null if there is none; null entries in the list are
// skipped. The field stays owned by the form, so the pointer must not be used after the form is
// gone.
CField *fieldNamed(CTaxData_Form &form, const QString &name)
{
    for (CField *f : form.m_fields)
        if (f && QString::fromStdString(f->m_name) == name)
            return f;
    return nullptr;
}

// A missing name and a field of another kind both give null, since a dynamic_cast of null is null.
// Callers that need to know which it was have to ask fieldNamed().
CFloatField *amountNamed(CTaxData_Form &form, const QString &name)
{
    return dynamic_cast<CFloatField *>(fieldNamed(form, name));
}

// Counterpart of load(): both pass the same version and a default-built key, and a change to one
// side has to be made on the other as well.
QByteArray store(CTaxData_Form &form)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    form.Serialize(kArchiveVersion, FormArchiveKey(), ar);
    return bytes;
}

// The bytes are taken by value because QBuffer needs an array it may modify. The result says only
// that no read ran into an error; it does not say that all bytes were used up.
bool load(CTaxData_Form &form, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    form.Serialize(kArchiveVersion, FormArchiveKey(), ar);
    return !ar.HasReadError();
}

// Writes m_value directly, which keeps the cents; an assignment to the field itself would round to
// whole units while the switch from initTestCase() is on.
void setRow(CTaxData_Form &form, const QString &name, double value)
{
    CFloatField *f = amountNamed(form, name);
    // In a helper this macro returns from the helper alone: an unknown name marks the test as
    // failed and prevents the null access below, but the caller runs on.
    QVERIFY2(f, qPrintable(name));
    f->m_value = value;
}

} // namespace

// The slots fall into two groups. Those up to storeAndLoad() are driven by tables and hold for
// many forms; the later ones test the rules of particular forms, such as totals, lesser amounts
// and texts derived from a date. All of them rely on the global field settings made in
// initTestCase().
class TestFederalFormsPh2 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void identity_data();
    void identity();
    void fieldList_data();
    void fieldList();
    void fieldKinds_data();
    void fieldKinds();
    void negativeAmountsAfterCorrection_data();
    void negativeAmountsAfterCorrection();
    void storeAndLoad_data();
    void storeAndLoad();
    void ratioKeepsItsDecimals();
    void plainMembersStartCleared();

    void sch13Totals_data();
    void sch13Totals();
    void sch24Entries_data();
    void sch24Entries();
    void sch27LesserOf9Band9H_data();
    void sch27LesserOf9Band9H();
    void sch31RefundableCredits_data();
    void sch31RefundableCredits();
    void t183SignatureTexts_data();
    void t183SignatureTexts();
    void t661AnswersLine560Only();
    void t1135AnswersNothingYetAndWritesNoBody();

private:
    // The setting found at the start, kept so that cleanupTestCase() can put it back.
    bool m_wholeUnits = false;
};

void TestFederalFormsPh2::initTestCase()
{
    // As the program runs: amounts assigned in whole units.
    m_wholeUnits = CFloatField::p_for_quorvin;
    // The switch is static and therefore acts on the amounts of all forms. ratioKeepsItsDecimals()
    // and the rounding row of sch13Totals_data() would fail without it.
    CFloatField::p_for_quorvin = true;
    // Also a static setting. It is made before any test stores or loads, so both directions work
    // under the same rule.
    CStringField::setLargeSizeSerializeOption(65942, 512);
}

void TestFederalFormsPh2::cleanupTestCase()
{
    CFloatField::p_for_quorvin = m_wholeUnits;
}

// One row for each form, named after it. fieldList_data() and storeAndLoad_data() call this
// function too, so a case added to formCases() reaches three tests at once.
void TestFederalFormsPh2::identity_data()
{
    QTest::addColumn<QString>("form");
    for (const FormCase &c : formCases())
        QTest::newRow(c.name) << QString::fromLatin1(c.name);
}

void TestFederalFormsPh2::identity()
{
    QFETCH(QString, form);
    const FormCase *c = findCase(form);
    QVERIFY(c);
    std::unique_ptr<CTaxData_Form> data = c->create();
    // QCOMPARE wants the same type on both sides, hence the conversion here and the cast of m_type
    // below.
    QCOMPARE(data->m_kind, qint32(c->kind));
    QCOMPARE(int(data->m_type), c->type);
    QCOMPARE(data->m_header, FORM_ARCHIVE_HEADER);
    CString name;
    data->GetDisplayName(name);
    QCOMPARE(name.m_str, QString::fromLatin1(c->displayName));
    // A slip has to pass both casts: its header is not NoHeader, so the form base is expected of
    // it as well as the slip base.
    QCOMPARE(dynamic_cast<CTaxDataBase01 *>(data.get()) != nullptr, c->header != NoHeader);
    QCOMPARE(dynamic_cast<CSlipTaxDataBase01 *>(data.get()) != nullptr, c->header == SlipHeader);
}

void TestFederalFormsPh2::fieldList_data()
{
    identity_data();
}

// The identification header first, then exactly the fields the return reads
// and writes, in the order of the form, each name once.
void TestFederalFormsPh2::fieldList()
{
    QFETCH(QString, form);
    const FormCase *c = findCase(form);
    QVERIFY(c);
    std::unique_ptr<CTaxData_Form> data = c->create();
    QStringList expected = headerNames(c->header);
    const auto own = ownFields();
    const auto it = own.find(form);
    // No entry is not an error: the form is then expected to hold its header fields and nothing
    // else.
    if (it != own.end())
        for (const OwnField &f : it->second)
            expected << f.name;
    QStringList actual;
    for (const CField *f : data->m_fields) {
        // A null entry ends the test here, before its name is read.
        QVERIFY(f);
        actual << QString::fromStdString(f->m_name);
    }
    QCOMPARE(actual, expected);
    // The lists would also be equal if a name stood twice both in the form and in the table. The
    // set drops repeats, so a smaller size gives such a name away. It matters because fieldNamed()
    // finds only the first of two.
    QCOMPARE(QSet<QString>(actual.begin(), actual.end()).size(), actual.size());
}

// Makes one row for each field, named form/field, such as TaxData_Sch10/fld_410, so a failure
// points at a single field. Header fields are not covered, because ownFields() does not list them.
void TestFederalFormsPh2::fieldKinds_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    // The loop keeps the returned map alive until it ends, so the references to its entries stay
    // valid.
    for (const auto &entry : ownFields())
        for (const OwnField &f : entry.second)
            QTest::newRow(qPrintable(entry.first + "/" + f.name)) << entry.first << f.name << f.type << f.number;
}

void TestFederalFormsPh2::fieldKinds()
{
    QFETCH(QString, form);
    QFETCH(QString, field);
    const FormCase *c = findCase(form);
    QVERIFY(c);
    std::unique_ptr<CTaxData_Form> data = c->create();
    CField *f = fieldNamed(*data, field);
    // A field that is in the table but not in the form stops here; its position is the concern of
    // fieldList().
    QVERIFY(f);
    QTEST(f->getFieldType(), "type");
    QTEST(f->m_fieldNumber, "number");
}

void TestFederalFormsPh2::negativeAmountsAfterCorrection_data()
{
    // The test sets -250 before the correction, so this column holds either 0, for an amount that
    // may not be negative, or -250 for one that is left alone.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("after");
    // Entered amounts are reset; results, losses and balances stay negative.
    QTest::newRow("sch13 row") << "TaxData_Sch13" << "fld_BalBegin_3" << 0.0;
    // The rows behind this total are still empty, so -250 can survive only because the correction
    // judges each field by itself and does not add the rows up again.
    QTest::newRow("sch13 total") << "TaxData_Sch13" << "fld_TotalEnd" << -250.0;
    QTest::newRow("sch13 part 2 total") << "TaxData_Sch13" << "fld_Part2_TotalBegin" << -250.0;
    QTest::newRow("sch10 income inclusion") << "TaxData_Sch10" << "fld_410" << -250.0;
    QTest::newRow("sch12 pool") << "TaxData_Sch12" << "fld_part5_W" << -250.0;
    QTest::newRow("sch16 active business income") << "TaxData_Sch16" << "fld_part5_KK" << -250.0;
    QTest::newRow("sch16 net income") << "TaxData_Sch16" << "fld_112" << 0.0;
    // The next two rows show that the rule belongs to the field and not to the form: on Schedule
    // 18 the income may be negative and the tax may not.
    QTest::newRow("sch18 taxable income") << "TaxData_Sch18" << "fld_beforeB" << -250.0;
    QTest::newRow("sch18 Part I tax") << "TaxData_Sch18" << "fld_D" << 0.0;
    QTest::newRow("sch21 T2 copy") << "TaxData_Sch21" << "fld_F300T2" << 0.0;
    QTest::newRow("sch21 credit") << "TaxData_Sch21" << "fld_Part9_J" << -250.0;
    QTest::newRow("sch27 9B") << "TaxData_Sch27" << "fld_Part9_9B" << -250.0;
    QTest::newRow("sch31 line 260") << "TaxData_Sch31" << "fld_260" << 0.0;
    QTest::newRow("sch31 recapture") << "TaxData_Sch31" << "fld_TotalRecapITC" << -250.0;
    QTest::newRow("sch53 GRIP") << "CTaxData_Sch53" << "fld_590" << -250.0;
    QTest::newRow("sch54 pool") << "TaxData_Sch54" << "fld_part3_A" << -250.0;
    QTest::newRow("sch54 line 520") << "TaxData_Sch54" << "fld_520" << 0.0;
    QTest::newRow("t183 loss") << "TaxData_T183Corp" << "fld_300" << -250.0;
    QTest::newRow("summary net income") << "TaxData_T1KSNew(11)" << "fld_netincome" << -250.0;
    QTest::newRow("summary refund") << "TaxData_T1KSNew(11)" << "fld_Refund" << 0.0;
    QTest::newRow("t661 line 460") << "TaxData_T661" << "fld_460" << 0.0;
    QTest::newRow("t661 line 557") << "TaxData_T661" << "fld_557" << -250.0;
    QTest::newRow("t1146 line 114") << "TaxData_T1146" << "fld_114" << -250.0;
    // The balance may run below zero, while the refund derived for the return may not.
    QTest::newRow("gst balance") << "CTaxData_GST_Return" << "fld_113C" << -250.0;
    QTest::newRow("gst refund") << "CTaxData_GST_Return" << "fld_114" << 0.0;
}

void TestFederalFormsPh2::negativeAmountsAfterCorrection()
{
    QFETCH(QString, form);
    QFETCH(QString, field);
    const FormCase *c = findCase(form);
    QVERIFY(c);
    std::unique_ptr<CTaxData_Form> data = c->create();
    CFloatField *amount = amountNamed(*data, field);
    QVERIFY(amount);
    // Written past the assignment operator, so that the value is certain to be negative when the
    // correction starts.
    amount->m_value = -250.0;
    data->ValidateAndCorrect();
    QTEST(amount->m_value, "after");
}

void TestFederalFormsPh2::storeAndLoad_data()
{
    identity_data();
}

// Every field gets a value of its kind; a fresh object read back from the
// archive holds them all.
void TestFederalFormsPh2::storeAndLoad()
{
    QFETCH(QString, form);
    const FormCase *c = findCase(form);
    QVERIFY(c);
    std::unique_ptr<CTaxData_Form> data = c->create();
    // The position goes into the values, so two amounts or dates that changed places in the
    // archive would be noticed. Flags and date-times get a fixed value and cannot show that. Texts
    // end in an accented letter where the field's maximum length leaves room, and are cut to at
    // least one character.
    int n = 0;
    for (CField *f : data->m_fields) {
        ++n;
        // A field of a kind not listed in this chain keeps its initial value, so a new field class
        // needs a branch here to be tested properly.
        if (auto *v = dynamic_cast<CIntField *>(f))
            v->m_value = n;
        else if (auto *v = dynamic_cast<CBoolField *>(f))
            v->m_value = 1;
        else if (auto *v = dynamic_cast<CStringField *>(f))
            v->m_value = CString(QStringLiteral("T%1\u00e9").arg(n).left(qMax(1, v->m_maxLength)));
        else if (auto *v = dynamic_cast<CFloatField *>(f))
            v->m_value = n * 10.0 + 0.25;
        else if (auto *v = dynamic_cast<CDateField *>(f))
            v->m_date = QDate(2025, 1, 1).addDays(n);
        else if (auto *v = dynamic_cast<CDateTimeField *>(f))
            v->m_dateTime = QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6));
    }
    const QByteArray bytes = store(*data);
    std::unique_ptr<CTaxData_Form> loaded = c->create();
    // The fresh object has to differ first, or the equality after loading would prove nothing. A
    // form without fields has nothing to differ in.
    if (!data->m_fields.empty())
        QVERIFY(*loaded != *data);
    QVERIFY(load(*loaded, bytes));
    QVERIFY(!(*loaded != *data));
    // The comparison of whole forms does not tell which field is wrong. Going through the texts
    // one by one does, and it does not depend on how the form's own operator compares.
    for (size_t i = 0; i < data->m_fields.size(); ++i) {
        CString a;
        CString b;
        data->m_fields[i]->toString(a);
        loaded->m_fields[i]->toString(b);
        QCOMPARE(b.m_str, a.m_str);
    }
}

// The ratio C of the T1146 is not money: whole-unit rounding would turn 1/3
// into 0 and D into 0.
void TestFederalFormsPh2::ratioKeepsItsDecimals()
{
    TaxData_T1146 form;
    // The assignment still rounds, but to six decimals: 1000 / 3000 is stored as 0.333333,
    // although whole units are switched on.
    form.fld_C = 1000.0 / 3000.0;
    QVERIFY(qAbs(form.fld_C.m_value - 0.333333) < 1e-9);
    TaxData_T1146 loaded;
    QVERIFY(load(loaded, store(form)));
    // The tolerance is much smaller than the gap of about 0.00000033 between 0.333333 and one
    // third, so an unrounded ratio would fail as well.
    QVERIFY(qAbs(loaded.fld_C.m_value - 0.333333) < 1e-9);
    // D is an amount again and rounds to whole units: 10000 x 0.333333 is 3333.33, stored as 3333.
    form.fld_D = 10000.0 * form.fld_C.m_value;
    QCOMPARE(form.fld_D.m_value, 3333.0);
}

// Members that are not fields get no value from a field constructor, so the form class itself has
// to initialise them; otherwise a calculation could start from random memory. The second half
// checks the starting values of fields whose initial state is not simply 0 or empty, and the
// attributes of the period dates.
void TestFederalFormsPh2::plainMembersStartCleared()
{
    TaxData_Sch10 sch10;
    QCOMPARE(sch10.m_daysInTaxYear, 0);
    TaxData_Sch18 sch18;
    QCOMPARE(sch18.m_jurisdiction, int(PROVINCE_NONE));
    TaxData_Sch21 sch21;
    QCOMPARE(sch21.totalNonBusiTaxDeducted, 0.0);
    CTaxData_Sch24 sch24;
    QVERIFY(!sch24.m_bFirstYearAfterAmalgamation);
    TaxData_Sch27 sch27;
    // A null date means that no tax year has been handed to the form yet; code that uses these
    // dates has to expect that.
    QVERIFY(sch27.taxYearStart.isNull());
    QVERIFY(sch27.taxYearEnd.isNull());
    TaxData_Sch31 sch31;
    QVERIFY(!sch31.bIsCCPC);
    QVERIFY(!sch31.bHasSch49);
    QCOMPARE(sch31.dT661Line557, 0.0);
    // Starting at -1 keeps an untouched choice apart from an answer of 0. Several integer fields
    // below follow the same rule.
    QCOMPARE(sch31.fld_385.m_value, -1);
    TaxData_T183Corp t183;
    // The telephone starts as a pattern of zeros and not as an empty text, so a check for
    // emptiness would not recognise a number that was never entered.
    QCOMPARE(t183.fld_telephone.m_value.m_str, QStringLiteral("(000)-0000000"));
    QCOMPARE(t183.fld_IsAmended.m_value, -1);
    // The form is a temporary that lives until the comparison is done, which is long enough to
    // read one member.
    QCOMPARE(TaxData_T1KSNew(ENUMTYPE_FORM(11)).fld_FileStatus.m_value, -1);
    QCOMPARE(TaxData_T1135New().fld_ClaimType.m_value, -1);
    // The same field name starts differently from form to form: 0 here, but -1 in the summary and
    // the T1134. Code shared between them cannot assume one starting value.
    QCOMPARE(TaxData_T1135New().fld_FileStatus.m_value, 0);
    QCOMPARE(TaxData_T1134().fld_FileStatus.m_value, -1);
    QCOMPARE(TaxData_T1134Supplement().fld_ClaimType.m_value, -1);
    QCOMPARE(TaxData_Sch55().fld_iOption.m_value, -1);
    // The attribute marks dates that move on by one year at the roll-over, so a period keeps its
    // length when the next year's return is started.
    QCOMPARE(TaxData_T1135New().fld_todate.m_attr, FIELD_ATTR_NEXT_YEAR);
    QCOMPARE(TaxData_T1134().fld_fromdate.m_attr, FIELD_ATTR_NEXT_YEAR);
    QCOMPARE(TaxData_T1134Supplement().fld_todate.m_attr, FIELD_ATTR_NEXT_YEAR);
}

void TestFederalFormsPh2::sch13Totals_data()
{
    // Both columns map field names to amounts. Fields that amounts leaves out keep their initial
    // value, and only the totals named in the second map are checked.
    QTest::addColumn<QVariantMap>("amounts");
    QTest::addColumn<QVariantMap>("totals");
    QTest::newRow("empty") << QVariantMap() << QVariantMap{{"fld_TotalBegin", 0.0}, {"fld_Part2_TotalEnd", 0.0}};
    // Row 2 stays empty between two used rows: the ends add up to 6000 + 2500 = 8500, and the
    // transfers give 0 for want of entries.
    QTest::newRow("rows 1 and 3")
        << QVariantMap{{"fld_BalBegin_1", 10000.0}, {"fld_BalEnd_1", 6000.0}, {"fld_BalEnd_3", 2500.0}}
        << QVariantMap{{"fld_TotalBegin", 10000.0}, {"fld_TotalTransfer", 0.0}, {"fld_TotalEnd", 8500.0}};
    // The amounts are different powers of two, so a value that lands in the wrong total changes
    // the sums in a telling way: 1 + 32 = 33, 4 + 8 = 12 and 16 + 64 = 80.
    QTest::newRow("every row and column")
        << QVariantMap{{"fld_BalBegin_1", 1.0},  {"fld_BalBegin_6", 32.0}, {"fld_Transfer_2", 4.0},
                       {"fld_Transfer_5", 8.0},  {"fld_BalEnd_4", 16.0},   {"fld_BalEnd_6", 64.0}}
        << QVariantMap{{"fld_TotalBegin", 33.0}, {"fld_TotalTransfer", 12.0}, {"fld_TotalEnd", 80.0}};
    // The sums are 100 + 200 + 300 = 600, 5 + 7 = 12 and 11 + 13 + 17 = 41. The total of the first
    // part must stay 0, which shows that the two parts do not mix.
    QTest::newRow("part 2 columns")
        << QVariantMap{{"fld_110", 100.0}, {"fld_130", 200.0}, {"fld_230", 300.0}, {"fld_115", 5.0},
                       {"fld_235", 7.0},   {"fld_120", 11.0},  {"fld_240", 13.0},  {"fld_160", 17.0}}
        << QVariantMap{{"fld_Part2_TotalBegin", 600.0}, {"fld_Part2_TotalTransfer", 12.0},
                       {"fld_Part2_TotalEnd", 41.0}, {"fld_TotalBegin", 0.0}};
    // Assigned totals round to whole dollars: 100.4 + 100.4 is 201.
    QTest::newRow("totals round")
        << QVariantMap{{"fld_BalBegin_1", 100.4}, {"fld_BalBegin_2", 100.4}, {"fld_190", 0.4}}
        << QVariantMap{{"fld_TotalBegin", 201.0}, {"fld_Part2_TotalBegin", 0.0}};
}

void TestFederalFormsPh2::sch13Totals()
{
    QFETCH(QVariantMap, amounts);
    QFETCH(QVariantMap, totals);
    TaxData_Sch13 form;
    for (auto it = amounts.cbegin(); it != amounts.cend(); ++it)
        setRow(form, it.key(), it.value().toDouble());
    // The raw amounts are added first and the sum is rounded once: 100.4 + 100.4 = 200.8 becomes
    // 201, whereas rounding each row beforehand would give 200. In the same row 0.4 alone becomes
    // 0.
    QCOMPARE(form.Calculate(), 0);
    for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
        CFloatField *f = amountNamed(form, it.key());
        QVERIFY(f);
        QCOMPARE(f->m_value, it.value().toDouble());
    }
    // Inputs stay as entered.
    for (auto it = amounts.cbegin(); it != amounts.cend(); ++it)
        QCOMPARE(amountNamed(form, it.key())->m_value, it.value().toDouble());
}

void TestFederalFormsPh2::sch24Entries_data()
{
    // An empty field name means that this half of the entry is left out. The last two columns hold
    // the answers expected for the two parts.
    QTest::addColumn<QString>("nameField");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("numberField");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("part2");
    QTest::addColumn<bool>("part3");
    QTest::newRow("nothing") << "" << "" << "" << "" << false << false;
    // A row far down the list shows that the search does not end at the first, empty row.
    QTest::newRow("part 2 row 5 complete") << "fld_Part2NameOfPredCorp_5" << "Old Co" << "fld_Part2BusiNumber_5"
                                           << "123456789RC0001" << true << false;
    QTest::newRow("part 2 name only") << "fld_Part2NameOfPredCorp_1" << "Old Co" << "" << "" << false << false;
    QTest::newRow("part 2 number only") << "" << "" << "fld_Part2BusiNumber_2" << "123456789" << false << false;
    // A name made of blanks counts as no name, so the number beside it does not complete the
    // entry.
    QTest::newRow("part 2 blank name") << "fld_Part2NameOfPredCorp_3" << "   " << "fld_Part2BusiNumber_3"
                                       << "123456789" << false << false;
    // Name and number have to stand in the same row; halves from rows 1 and 2 do not add up to an
    // entry.
    QTest::newRow("part 2 name and number in different rows")
        << "fld_Part2NameOfPredCorp_1" << "Old Co" << "fld_Part2BusiNumber_2" << "123456789" << false << false;
    QTest::newRow("part 3 row 6 complete") << "fld_Part3SubCorpName_6" << "Sub Co" << "fld_Part3BusiNumber_6"
                                           << "987654321" << false << true;
    QTest::newRow("part 3 name only") << "fld_Part3SubCorpName_1" << "Sub Co" << "" << "" << false << false;
    QTest::newRow("part 3 number only") << "" << "" << "fld_Part3BusiNumber_4" << "987654321" << false << false;
}

void TestFederalFormsPh2::sch24Entries()
{
    QFETCH(QString, nameField);
    QFETCH(QString, name);
    QFETCH(QString, numberField);
    QFETCH(QString, number);
    CTaxData_Sch24 form;
    for (const auto &entry : {qMakePair(nameField, name), qMakePair(numberField, number)}) {
        // Looking up an empty name would find no field and fail the check below, so a half that is
        // left out is skipped here.
        if (entry.first.isEmpty())
            continue;
        auto *f = dynamic_cast<CStringField *>(fieldNamed(form, entry.first));
        QVERIFY(f);
        f->m_value = CString(entry.second);
    }
    // Both questions are asked for each data row, so an entry in one part is also shown not to
    // count for the other.
    QTEST(form.hasPart2Entry(), "part2");
    QTEST(form.hasPart3Entry(), "part3");
}

void TestFederalFormsPh2::sch27LesserOf9Band9H_data()
{
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("lesser");
    QTest::newRow("9H smaller") << 5000.0 << 1200.0 << 1200.0;
    QTest::newRow("9B smaller") << 800.0 << 1200.0 << 800.0;
    QTest::newRow("equal") << 700.0 << 700.0 << 700.0;
    // The smaller value is taken with its sign: -20 against 30 gives -20, and nothing lifts it to
    // zero.
    QTest::newRow("negative 9B") << -20.0 << 30.0 << -20.0;
    QTest::newRow("both zero") << 0.0 << 0.0 << 0.0;
}

void TestFederalFormsPh2::sch27LesserOf9Band9H()
{
    QFETCH(double, b);
    QFETCH(double, h);
    TaxData_Sch27 form;
    // The values are set directly and no Calculate() runs, so the method has to answer from the
    // two fields as they stand.
    form.fld_Part9_9B.m_value = b;
    form.fld_Part9_9H.m_value = h;
    QTEST(form.getLessVandYPart9(), "lesser");
}

void TestFederalFormsPh2::sch31RefundableCredits_data()
{
    QTest::addColumn<double>("line310");
    QTest::addColumn<double>("line610");
    QTest::addColumn<double>("cleanEconomy");
    QTest::addColumn<double>("itc");
    QTest::newRow("none") << 0.0 << 0.0 << 0.0 << 0.0;
    // 1500 + 2500.5 + 300 = 4300.5; the half shows that this sum is returned as it is and not
    // rounded to whole units.
    QTest::newRow("all three") << 1500.0 << 2500.5 << 300.0 << 4300.5;
    QTest::newRow("clean economy only") << 0.0 << 0.0 << 12000.0 << 12000.0;
    // A negative amount reduces the sum, 1000 - 400 = 600, and is not cut off at zero.
    QTest::newRow("negative clean economy counts") << 1000.0 << 0.0 << -400.0 << 600.0;
}

void TestFederalFormsPh2::sch31RefundableCredits()
{
    QFETCH(double, line310);
    QFETCH(double, line610);
    QFETCH(double, cleanEconomy);
    TaxData_Sch31 form;
    form.fld_310.m_value = line310;
    form.fld_610.m_value = line610;
    form.fld_CleanEconomyITC.m_value = cleanEconomy;
    // Other credits of the schedule are not refundable.
    form.fld_260.m_value = 999.0;
    // If one of these slipped into the sum, the result would be 999 too high, which none of the
    // data rows would accept.
    form.fld_560.m_value = 999.0;
    form.fld_140.m_value = 999.0;
    QTEST(form.getITC(), "itc");
}

void TestFederalFormsPh2::t183SignatureTexts_data()
{
    QTest::addColumn<QDateTime>("signedAt");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("keepsDate");
    // 1 January 2011 is the earliest date that counts as a signature; the row for the day before
    // shows the other side of the limit. Single digits are padded, so 9:05:07 is printed as
    // 090507.
    QTest::newRow("first day") << QDateTime(QDate(2011, 1, 1), QTime(9, 5, 7)) << "20110101" << "090507" << true;
    QTest::newRow("afternoon") << QDateTime(QDate(2026, 3, 15), QTime(23, 59, 58)) << "20260315" << "235958"
                               << true;
    QTest::newRow("day before") << QDateTime(QDate(2010, 12, 31), QTime(12, 0, 0)) << "" << "" << false;
    // The e-signature request marks the form unsigned with 1 January 2000.
    QTest::newRow("request pending") << QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)) << "" << "" << false;
    QTest::newRow("no date") << QDateTime() << "" << "" << false;
}

void TestFederalFormsPh2::t183SignatureTexts()
{
    QFETCH(QDateTime, signedAt);
    QFETCH(bool, keepsDate);
    TaxData_T183Corp form;
    form.fld_ws_ESignedDate.m_dateTime = signedAt;
    // The printed texts start with old values, so the empty results prove that Calculate() clears
    // them and does not merely leave them alone.
    form.fld_printSignDate.m_value = CString("19991231");
    form.fld_printSignTime.m_value = CString("010101");
    QCOMPARE(form.Calculate(), 0);
    QTEST(form.fld_printSignDate.m_value.m_str, "date");
    QTEST(form.fld_printSignTime.m_value.m_str, "time");
    // A date before the limit is removed from the field itself and not only from the printed
    // texts, so the form holds no valid signing date afterwards.
    QCOMPARE(form.fld_ws_ESignedDate.m_dateTime.date().isValid(), keepsDate);
    if (keepsDate)
        QCOMPARE(form.fld_ws_ESignedDate.m_dateTime, signedAt);
    // A second run changes nothing.
    const QString date = form.fld_printSignDate.m_value.m_str;
    // For an unsigned form the second run starts from the date that the first one cleared, and it
    // has to arrive at the same empty text.
    form.Calculate();
    QCOMPARE(form.fld_printSignDate.m_value.m_str, date);
}

void TestFederalFormsPh2::t661AnswersLine560Only()
{
    TaxData_T661 form;
    // Starting from -1 makes it possible to tell an answer of 0 from an argument that was never
    // written.
    double value = -1.0;
    // The return value 1 means that the line is answered, even when its amount is 0.
    QCOMPARE(form.getFloatField(560, value), 1);
    QCOMPARE(value, 0.0);
    form.fld_560.m_value = 1234.56;
    QCOMPARE(form.getFloatField(560, value), 1);
    QCOMPARE(value, 1234.56);
    form.fld_460.m_value = 50.0;
    value = -1.0;
    QCOMPARE(form.getFloatField(460, value), 0);
    QCOMPARE(form.getFloatField(0, value), 0);
    QCOMPARE(value, -1.0);
}

void TestFederalFormsPh2::t1135AnswersNothingYetAndWritesNoBody()
{
    TaxData_T1135New form;
    CString text("kept");
    double value = 7.0;
    // One overload takes pointers, the other references. Both return -1 and leave the text and the
    // amount as they were, and the pointer form also accepts null for both.
    QCOMPARE(form.GetFormDataByFieldNum(999, &text, &value), -1);
    QCOMPARE(form.GetFormDataByFieldNum(995, nullptr, nullptr), -1);
    QCOMPARE(form.GetFormDataByFieldNum(1000, text, value), -1);
    QCOMPARE(text.m_str, QStringLiteral("kept"));
    QCOMPARE(value, 7.0);

    QTemporaryFile file;
    QVERIFY(file.open());
    // The writer wants a C stream, so the temporary file is opened a second time by its name. The
    // QTemporaryFile object keeps the name reserved and removes the file at the end of the test.
    FILE *out = std::fopen(QFile::encodeName(file.fileName()).constData(), "w");
    QVERIFY(out);
    // The body's templates are the program's: without them the body stops
    // before writing anything.
    QCOMPARE(form.getT1135XMLContent(CString(), out), int(TEMPLATE_FILE_NOT_OPENED));
    // Closing comes first, because output still held in the stream's buffer would not show in the
    // file size.
    std::fclose(out);
    QCOMPARE(QFileInfo(file.fileName()).size(), qint64(0));

    TaxData_T1134 t1134;
    std::map<std::string, CString> vars;
    // Success with an empty map: the return value alone does not tell a caller that there is
    // anything to fill in.
    QCOMPARE(t1134.getXmlMapVars(vars), 0);
    QVERIFY(vars.empty());
    // Without a file the method must report a code other than 0; which one is left open here.
    QVERIFY(t1134.getXmlContent(nullptr) != 0);
}

// Forms, archives and files need only a core application, so the test also runs on a machine
// without a display.
QTEST_GUILESS_MAIN(TestFederalFormsPh2)
#include "tst_federalforms_ph2.moc"
