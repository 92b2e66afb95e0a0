// The T2 return's data class: its member list, construction, archive, year
// roll-over, import by line number, the values read by number, and its
// calculation steps run in the order of the whole-return calculation.

#include "t2/taxdata_t2new.h"

#include "core/mydatastream.h"
#include "forms/netfilelines.h"

#include <QBuffer>
#include <QtTest>

#include <cmath>
#include <limits>
#include <typeinfo>

namespace {

// One expected registry entry. A row is matched to a field purely by position: members() compares
// row i with m_fields[i]. A field added in the middle of the form therefore needs its row at the
// same place here, or every later row fails. The total in memberCountsAndOrder() has to move with
// it.
struct MemberRow {
    const char *name;
    // Spelled exactly as one of the names hasClass() knows. Any other text makes that function
    // return false and fails the row.
    const char *cls;
    int line;
    const char *defaultValue;
    const char *sign; // amounts: "pos" entered, never negative; "any" may be negative
    int attr;
    // These limits are compared as they stand and don't by themselves say when a value reaches the
    // archive. The row of fld_996 starts at 65905, yet archiveVersions() expects its text to be
    // missing from a record written at 66032.
    unsigned int firstVersion;
    unsigned int lastVersion;
};

// Every field in declaration order, as the program and the plug-ins see it.
const MemberRow kMembers[] = {
    {"fld_ws_sw_version", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_ws_approval_code", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_bAmendedReturn", "CBoolField", 0, "0", "", 0, 65536u, 268435455u},
    {"fld_BN1", "CStringField", 1, "", "", 0, 65536u, 268435455u},
    {"fld_BN2", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_BN2_RC", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_StartDate", "CDateField", 60, "", "", 3, 65536u, 268435455u},
    {"fld_StartHour", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_StartMins", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_CorpName2", "CStringField", 2, "", "", 0, 65536u, 268435455u},
    {"fld_EndDate", "CDateField", 61, "", "", 3, 65536u, 268435455u},
    {"fld_EndHour", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_EndMins", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_CorpS5Type", "CIntField", 0, "0", "", 0, 65536u, 268435455u},
    {"fld_HasAmendmentArticle_notused", "CIntField", 0, "-1", "", 0, 65536u, 268435455u},
    {"fld_HeadOfficeChanged", "CIntField", 10, "-1", "", 0, 65536u, 268435455u},
    {"fld_HeadOfficeAddr1", "CStringField", 11, "", "", 0, 65536u, 268435455u},
    {"fld_HeadOfficeAddr2", "CStringField", 12, "", "", 0, 65536u, 268435455u},
    {"fld_HeadOfficeCity", "CStringField", 15, "", "", 0, 65536u, 268435455u},
    {"fld_HeadOfficeProv", "CIntField", 16, "0", "", 0, 65536u, 268435455u},
    {"fld_HeadOfficeProv_Print", "CStringField", 0, "", "", 0, 65890u, 268435455u},
    {"fld_HeadOfficeCountry", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_iHeadOfficeCountry", "CIntField", 17, "1", "", 0, 65536u, 268435455u},
    {"fld_HeadOfficePostcode", "CStringField", 18, "", "", 0, 65536u, 268435455u},
    {"fld_HeadOfficeMailAddrChanged", "CIntField", 20, "-1", "", 0, 65536u, 268435455u},
    {"fld_HeadOfficeMailCO", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_HeadOfficeMailAddr1", "CStringField", 22, "", "", 0, 65536u, 268435455u},
    {"fld_HeadOfficeMailAddr2", "CStringField", 23, "", "", 0, 65536u, 268435455u},
    {"fld_HeadOfficeMailCity", "CStringField", 25, "", "", 0, 65536u, 268435455u},
    {"fld_HeadOfficeMailProv", "CIntField", 26, "0", "", 0, 65536u, 268435455u},
    {"fld_HeadOfficeMailProv_Print", "CStringField", 0, "", "", 0, 65890u, 268435455u},
    {"fld_HeadOfficeMailCountry", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_iHeadOfficeMailCountry", "CIntField", 27, "1", "", 0, 65536u, 268435455u},
    {"fld_HeadOfficeMailPostcode", "CStringField", 28, "", "", 0, 65536u, 268435455u},
    {"fld_BooksLocChanged", "CIntField", 30, "-1", "", 0, 65536u, 268435455u},
    {"fld_BooksLocAddr1", "CStringField", 31, "", "", 0, 65536u, 268435455u},
    {"fld_BooksLocAddr2", "CStringField", 32, "", "", 0, 65536u, 268435455u},
    {"fld_BooksLocCity", "CStringField", 35, "", "", 0, 65536u, 268435455u},
    {"fld_BooksLocProv", "CIntField", 36, "0", "", 0, 65536u, 268435455u},
    {"fld_BooksLocProv_Print", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_BooksLocCountry", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_iBooksLocCountry", "CIntField", 37, "1", "", 0, 65536u, 268435455u},
    {"fld_BooksLocPostcode", "CStringField", 38, "", "", 0, 65536u, 268435455u},
    {"fld_CorpType", "CIntField", 40, "-1", "", 0, 65536u, 268435455u},
    {"fld_OtherCorpTypeName", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_iCorpTypeChange", "CIntField", 0, "-1", "", 0, 65536u, 268435455u},
    {"fld_CorpTypeChangeDate", "CDateField", 43, "", "", 0, 65536u, 268435455u},
    {"fld_AcqSection249_4", "CIntField", 63, "-1", "", 0, 65536u, 268435455u},
    {"fld_DateAcqSection249_4", "CDateField", 65, "", "", 0, 65536u, 268435455u},
    {"fld_Date2494Hour", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_Date2494Mins", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_DeemedEnd249_31", "CIntField", 66, "-1", "", 0, 65536u, 268435455u},
    {"fld_ProfOfPartner", "CIntField", 67, "-1", "", 0, 65536u, 268435455u},
    {"fld_FirstYearIncorp", "CIntField", 70, "-1", "", 0, 65536u, 268435455u},
    {"fld_FirstYearAmaiga", "CIntField", 71, "-1", "", 0, 65536u, 268435455u},
    {"fld_FirstIncAmaDate", "CDateField", 0, "", "", 0, 65876u, 268435455u},
    {"fld_WindupSection88", "CIntField", 72, "-1", "", 0, 65536u, 268435455u},
    {"fld_FinalYearB4Amaiga", "CIntField", 76, "-1", "", 0, 65536u, 268435455u},
    {"fld_FinalYearDissolution", "CIntField", 78, "-1", "", 0, 65536u, 268435455u},
    {"fld_iCurrency", "CIntField", 79, "0", "", 0, 65536u, 268435455u},
    {"fld_Section261Currency", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_ExchgRate", "CDecimalFloatField", 0, "1", "pos", 0, 65536u, 268435455u},
    {"fld_ResidentCAN", "CIntField", 80, "-1", "", 0, 65536u, 268435455u},
    {"fld_ResidentCountry", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_iResidentCountry", "CIntField", 81, "0", "", 0, 65888u, 268435455u},
    {"fld_ClaimTaxExempt", "CIntField", 82, "-1", "", 0, 65536u, 268435455u},
    {"fld_TaxExemptSection149", "CIntField", 85, "-1", "", 0, 65536u, 268435455u},
    {"fld_iOnlineMail", "CIntField", 88, "-1", "", 0, 65536u, 268435455u},
    {"fld_emailAgree", "CBoolField", 0, "0", "", 0, 65536u, 268435455u},
    {"fld_OnlineMail", "CStringField", 89, "", "", 0, 65536u, 268435455u},
    {"fld_Line150", "CBoolField", 150, "0", "", 0, 65536u, 268435455u},
    {"fld_Line160", "CBoolField", 160, "0", "", 0, 65536u, 268435455u},
    {"fld_Line161", "CBoolField", 161, "0", "", 0, 65536u, 268435455u},
    {"fld_Line151", "CBoolField", 151, "0", "", 0, 65536u, 268435455u},
    {"fld_Line162", "CBoolField", 162, "0", "", 0, 65536u, 268435455u},
    {"fld_Line163", "CBoolField", 163, "0", "", 0, 65536u, 268435455u},
    {"fld_Line164", "CBoolField", 164, "0", "", 0, 65536u, 268435455u},
    {"fld_Line165", "CBoolField", 165, "0", "", 0, 65536u, 268435455u},
    {"fld_Line166", "CBoolField", 166, "0", "", 0, 65536u, 268435455u},
    {"fld_Line167", "CBoolField", 167, "0", "", 0, 65536u, 268435455u},
    {"fld_Line168", "CBoolField", 168, "0", "", 0, 65536u, 268435455u},
    {"fld_Line169", "CBoolField", 169, "0", "", 0, 65536u, 268435455u},
    {"fld_Line170", "CBoolField", 170, "0", "", 0, 65536u, 268435455u},
    {"fld_Line171", "CBoolField", 171, "0", "", 0, 65536u, 268435455u},
    {"fld_Line173", "CBoolField", 173, "0", "", 0, 65536u, 268435455u},
    {"fld_Line172", "CBoolField", 172, "0", "", 0, 65536u, 268435455u},
    {"fld_Line180", "CBoolField", 180, "0", "", 0, 65536u, 268435455u},
    {"fld_Line201", "CBoolField", 201, "0", "", 0, 65536u, 268435455u},
    {"fld_Line202", "CBoolField", 202, "0", "", 0, 65536u, 268435455u},
    {"fld_Line203", "CBoolField", 203, "0", "", 0, 65536u, 268435455u},
    {"fld_Line204", "CBoolField", 204, "0", "", 0, 65536u, 268435455u},
    {"fld_Line205", "CBoolField", 205, "0", "", 0, 65536u, 268435455u},
    {"fld_Line206", "CBoolField", 206, "0", "", 0, 65536u, 268435455u},
    {"fld_Line207", "CBoolField", 207, "0", "", 0, 65536u, 268435455u},
    {"fld_Line208", "CBoolField", 208, "0", "", 0, 65536u, 268435455u},
    {"fld_Line212", "CBoolField", 212, "0", "", 0, 65536u, 268435455u},
    {"fld_Line213", "CBoolField", 213, "0", "", 0, 65536u, 268435455u},
    {"fld_Line216", "CBoolField", 216, "0", "", 0, 65536u, 268435455u},
    {"fld_Line217", "CBoolField", 217, "0", "", 0, 65536u, 268435455u},
    {"fld_Line218", "CBoolField", 218, "0", "", 0, 65536u, 268435455u},
    {"fld_Line220", "CBoolField", 220, "0", "", 0, 65536u, 268435455u},
    {"fld_Line221", "CBoolField", 221, "0", "", 0, 65536u, 268435455u},
    {"fld_Line227", "CBoolField", 227, "0", "", 0, 65536u, 268435455u},
    {"fld_Line231", "CBoolField", 231, "0", "", 0, 65536u, 268435455u},
    {"fld_Line232", "CBoolField", 232, "0", "", 0, 65536u, 268435455u},
    {"fld_Line233", "CBoolField", 233, "0", "", 0, 65536u, 268435455u},
    {"fld_Line234", "CBoolField", 234, "0", "", 0, 65536u, 268435455u},
    {"fld_Line238", "CBoolField", 238, "0", "", 0, 65536u, 268435455u},
    {"fld_Line242", "CBoolField", 242, "0", "", 0, 65536u, 268435455u},
    {"fld_Line243", "CBoolField", 243, "0", "", 0, 65536u, 268435455u},
    {"fld_Line244", "CBoolField", 244, "0", "", 0, 65536u, 268435455u},
    {"fld_Line250", "CBoolField", 250, "0", "", 0, 65536u, 268435455u},
    {"fld_Line253", "CBoolField", 253, "0", "", 0, 65536u, 268435455u},
    {"fld_Line254", "CBoolField", 254, "0", "", 0, 65536u, 268435455u},
    {"fld_Line272", "CBoolField", 272, "0", "", 0, 65536u, 268435455u},
    {"fld_Line255", "CBoolField", 255, "0", "", 0, 65536u, 268435455u},
    {"fld_Line271", "CBoolField", 271, "0", "", 0, 65536u, 268435455u},
    {"fld_Line259", "CBoolField", 259, "0", "", 0, 65536u, 268435455u},
    {"fld_Line260", "CBoolField", 260, "0", "", 0, 65536u, 268435455u},
    {"fld_Line261", "CBoolField", 261, "0", "", 0, 65536u, 268435455u},
    {"fld_Line262", "CBoolField", 262, "0", "", 0, 65536u, 268435455u},
    {"fld_Line263", "CBoolField", 263, "0", "", 0, 65536u, 268435455u},
    {"fld_Line264", "CBoolField", 264, "0", "", 0, 65536u, 268435455u},
    {"fld_Line265", "CBoolField", 265, "0", "", 0, 65536u, 268435455u},
    {"fld_Line266", "CBoolField", 266, "0", "", 0, 65536u, 268435455u},
    {"fld_Line267", "CBoolField", 267, "0", "", 0, 65536u, 268435455u},
    {"fld_Line268", "CBoolField", 268, "0", "", 0, 65536u, 268435455u},
    {"fld_Line269", "CBoolField", 269, "0", "", 0, 65536u, 268435455u},
    {"fld_Line273", "CBoolField", 273, "0", "", 0, 65536u, 268435455u},
    {"fld_Line274", "CBoolField", 274, "0", "", 0, 65536u, 268435455u},
    {"fld_Line276", "CBoolField", 276, "0", "", 0, 65536u, 268435455u},
    {"fld_Line277", "CBoolField", 277, "0", "", 0, 65536u, 268435455u},
    {"fld_Line278", "CBoolField", 278, "0", "", 0, 65536u, 268435455u},
    {"fld_Line279", "CBoolField", 279, "0", "", 0, 65536u, 268435455u},
    {"fld_UseIFRS", "CIntField", 270, "-1", "", 0, 65536u, 268435455u},
    {"fld_Inactive", "CIntField", 280, "-1", "", 1, 65536u, 268435455u},
    {"fld_290", "CIntField", 290, "-1", "", 1, 65536u, 268435455u},
    {"fld_IndustryCode", "CStringField", 299, "", "", 0, 65872u, 268435455u},
    {"fld_ActivityChange", "CIntFieldNotused", 0, "-1", "", 0, 65537u, 65872u},
    {"fld_MainActivity", "CStringFieldNotused", 0, "", "", 0, 65537u, 65872u},
    {"fld_WholeOrRetail", "CIntFieldNotused", 0, "-1", "", 0, 65537u, 65872u},
    {"fld_Activity1", "CStringField", 284, "", "", 0, 65536u, 268435455u},
    {"fld_ActivityPercent1", "CPercentField", 285, "0", "pos", 1, 65536u, 268435455u},
    {"fld_Activity2", "CStringField", 286, "", "", 0, 65536u, 268435455u},
    {"fld_ActivityPercent2", "CPercentField", 287, "0", "pos", 1, 65536u, 268435455u},
    {"fld_Activity3", "CStringField", 288, "", "", 0, 65536u, 268435455u},
    {"fld_ActivityPercent3", "CPercentField", 289, "0", "pos", 1, 65536u, 268435455u},
    {"fld_ImmToCAN", "CIntField", 291, "-1", "", 0, 65536u, 268435455u},
    {"fld_EmmFromCAN", "CIntField", 292, "-1", "", 0, 65536u, 268435455u},
    {"fld_EligibleQuarterlyRemit", "CIntField", 293, "-1", "", 0, 65536u, 268435455u},
    {"fld_EndDateQuarterlyRemit", "CDateField", 294, "", "", 0, 65536u, 268435455u},
    {"fld_ConstructionHasContractor", "CIntField", 295, "-1", "", 0, 65536u, 268435455u},
    {"fld_NetInc", "CFloatField", 300, "0", "any", 0, 65536u, 268435455u},
    {"fld_CharityDonation", "CFloatField", 311, "0", "pos", 0, 65536u, 268435455u},
    {"fld_GiftToCAN_notused", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_CulturalGift", "CFloatField", 313, "0", "pos", 0, 65536u, 268435455u},
    {"fld_EcoGift", "CFloatField", 314, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line320", "CFloatField", 320, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line325", "CFloatField", 325, "0", "pos", 0, 65536u, 268435455u},
    {"fld_NonCapitalLoss", "CFloatField", 331, "0", "pos", 0, 65536u, 268435455u},
    {"fld_NetCapitalLoss", "CFloatField", 332, "0", "pos", 0, 65536u, 268435455u},
    {"fld_RestrictedFarmLoss", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_FarmLoss", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_LimitedPartnerLoss", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line336", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line340", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line350", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line352", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_TotalFromLine311To350", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_LineCPage2", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line355", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_TaxableInc", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_IncomeFromActiveBusiness", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line405", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line405_overwrite", "CBoolField", 0, "0", "", 0, 65842u, 268435455u},
    {"fld_NumDays1_notused", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_NumDays2_notused", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_NumDays3_notused", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_BusinessLimit1_notused", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_BusinessLimit2_notused", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_BusinessLimit3_notused", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_BusinessLimitTotal", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_410", "CFloatField", 410, "0", "any", 0, 65536u, 268435455u},
    {"fld_ws_415_option", "CIntField", 0, "-1", "", 0, 65536u, 268435455u},
    {"fld_ws_capital_prior_year", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_ws_capital_cur_year", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_ws_capital_associated", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_410_2", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line415", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_LineEPage4", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_overwrite_417", "CBoolField", 0, "0", "", 0, 65536u, 268435455u},
    {"fld_417", "CFloatField", 417, "0", "pos", 0, 65536u, 268435455u},
    {"fld_LineFPage4", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_AmtC", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_LineFPage4_1", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_LineGPage4", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_422", "CFloatField", 422, "0", "any", 0, 65536u, 268435455u},
    {"fld_426", "CFloatField", 426, "0", "any", 0, 65536u, 268435455u},
    {"fld_b4_427", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_428", "CFloatField", 428, "0", "any", 0, 65536u, 268435455u},
    {"fld_ABCFLeast", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_430", "CFloatField", 430, "0", "any", 0, 65536u, 268435455u},
    {"fld_name_1", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_490_1", "CStringField", 100490, "", "", 0, 65536u, 268435455u},
    {"fld_500_1", "CFloatField", 100500, "0", "pos", 0, 65536u, 268435455u},
    {"fld_505_1", "CFloatField", 100505, "0", "pos", 0, 65536u, 268435455u},
    {"fld_name_2", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_490_2", "CStringField", 200490, "", "", 0, 65536u, 268435455u},
    {"fld_500_2", "CFloatField", 200500, "0", "pos", 0, 65536u, 268435455u},
    {"fld_505_2", "CFloatField", 200505, "0", "pos", 0, 65536u, 268435455u},
    {"fld_name_3", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_490_3", "CStringField", 300490, "", "", 0, 65536u, 268435455u},
    {"fld_500_3", "CFloatField", 300500, "0", "pos", 0, 65536u, 268435455u},
    {"fld_505_3", "CFloatField", 300505, "0", "pos", 0, 65536u, 268435455u},
    {"fld_name_4", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_490_4", "CStringField", 400490, "", "", 0, 65536u, 268435455u},
    {"fld_500_4", "CFloatField", 400500, "0", "pos", 0, 65536u, 268435455u},
    {"fld_505_4", "CFloatField", 400505, "0", "pos", 0, 65536u, 268435455u},
    {"fld_name_5", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_490_5", "CStringField", 500490, "", "", 0, 65536u, 268435455u},
    {"fld_500_5", "CFloatField", 500500, "0", "pos", 0, 65536u, 268435455u},
    {"fld_505_5", "CFloatField", 500505, "0", "pos", 0, 65536u, 268435455u},
    {"fld_510", "CFloatField", 510, "0", "any", 0, 65536u, 268435455u},
    {"fld_515", "CFloatField", 515, "0", "any", 0, 65536u, 268435455u},
    {"fld_NumDaysTaxYear", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_NumDaysTaxYearPage5", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_NumDaysTaxYearPage6", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_NumDaysTaxYearPage7", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_NumDaysTaxYearPage8", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Page5ForGeneralTaxReduction", "CBoolField", 0, "0", "", 0, 65536u, 268435455u},
    {"fld_LineAPage5", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_AmtZPart9S27_notused", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_LineBPage5", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_LineCPage5", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_432", "CFloatField", 432, "0", "pos", 0, 65536u, 268435455u},
    {"fld_LineFPage5", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_LineGPage5", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_LineHPage5", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_LineIPage5", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_GeneralTaxReduction_total", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Page5GeneralTaxReductionNotApply", "CBoolField", 0, "0", "", 0, 65536u, 268435455u},
    {"fld_LineMPage5", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_AmtZPart9S27_1_notused", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_LineNPage5", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_LineOPage5", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_434", "CFloatField", 434, "0", "pos", 0, 65536u, 268435455u},
    {"fld_LinePPage5", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_LineRPage5", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_LineSPage5", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_NONCCPC_GeneralTaxReduction_total", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line440", "CFloatField", 440, "0", "pos", 0, 65536u, 268435455u},
    {"fld_LineAPage6", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_ForeignNonBusinessTaxCredit", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line445", "CFloatField", 445, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line445Credit", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_after_Line445Credit", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_b4_Line360", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_TaxableIncLine360", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Temp_600", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line632Calc", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_ForeginBusinessTaxCredit", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Temp_602", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_AmountN", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_AmountO", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_LineDPage6", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_B4F450", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line450", "CFloatField", 450, "0", "any", 0, 65536u, 268435455u},
    {"fld_520", "CFloatField", 520, "0", "pos", 0, 65536u, 268435455u},
    {"fld_535", "CFloatField", 535, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line2GSch3", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line2JSch3", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_rdtohAmtN", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_525", "CFloatField", 525, "0", "pos", 0, 65536u, 268435455u},
    {"fld_570", "CFloatField", 570, "0", "pos", 0, 65536u, 268435455u},
    {"fld_F450Pg6", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line2ASch3", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_rdtohAmtS", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line4DSch43", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_rdtohAmtU", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_540", "CFloatField", 540, "0", "pos", 0, 65536u, 268435455u},
    {"fld_575", "CFloatField", 575, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line2DSch3", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_rdtohAmtY", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_545", "CFloatField", 545, "0", "any", 0, 65536u, 268435455u},
    {"fld_rdtohAmtZ", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_530", "CFloatField", 530, "0", "any", 0, 65536u, 268435455u},
    {"fld_DivRefAA", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_DivRefBB", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_DivRefCC", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_DivRefDD", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_DivRefEE", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_DivRefFF", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_DivRefGG", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_DivRefHH", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_DivRefII", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_DivRefJJ", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_LineAPage7", "CFloatField", 550, "0", "pos", 0, 65536u, 268435455u},
    {"fld_555", "CFloatField", 555, "0", "pos", 0, 65536u, 268435455u},
    {"fld_555credit", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_565", "CFloatField", 565, "0", "pos", 0, 65536u, 268435455u},
    {"fld_580", "CFloatField", 580, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line602Page7", "CFloatField", 602, "0", "pos", 0, 65536u, 268435455u},
    {"fld_AggregateInvInc", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line360Page3", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_temp_700", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_ii", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_DorGWhichLess", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line604", "CFloatField", 604, "0", "any", 0, 65536u, 268435455u},
    {"fld_LineEPage7", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line430_1", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line608", "CFloatField", 608, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line616", "CFloatField", 616, "0", "pos", 0, 65536u, 268435455u},
    {"fld_bClaimF620", "CBoolField", 0, "0", "", 0, 65536u, 268435455u},
    {"fld_Line620", "CFloatField", 620, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line624", "CFloatField", 624, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line632", "CFloatField", 632, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line636", "CFloatField", 636, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line438_1_notused", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line638", "CFloatField", 638, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line639", "CFloatField", 639, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line640", "CFloatField", 640, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line641", "CFloatField", 641, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line646_notused", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line648", "CFloatField", 648, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line652", "CFloatField", 652, "0", "pos", 0, 65536u, 268435455u},
    {"fld_LineFPage7", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Part1TaxPayable", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line700", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line705", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line710", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line712", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line716", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line720", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line724", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line725", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line726", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line727", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line728", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_TotalFedTax", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line750", "CIntField", 0, "0", "", 0, 65536u, 268435455u},
    {"fld_Line760", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line770", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line780", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line784", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line788", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line792", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line795", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line796", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line797", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line798", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line800", "CFloatField", 0, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line801", "CFloatField", 801, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line808", "CFloatField", 808, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line812", "CFloatField", 812, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line840", "CFloatField", 840, "0", "pos", 0, 65536u, 268435455u},
    {"fld_Line840AsFuncCurrency", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line890", "CFloatField", 890, "0", "any", 0, 65536u, 268435455u},
    {"fld_Balance", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Refund", "CFloatField", 0, "0", "any", 0, 65536u, 268435455u},
    {"fld_Line894", "CIntField", 894, "-1", "", 0, 65536u, 268435455u},
    {"fld_Line896", "CIntField", 896, "-1", "", 0, 65536u, 268435455u},
    {"fld_920", "CStringField", 920, "", "", 0, 65536u, 268435455u},
    {"fld_925", "CStringField", 925, "", "", 0, 65536u, 268435455u},
    {"fld_LastName", "CStringField", 950, "", "", 0, 65536u, 268435455u},
    {"fld_FirstName", "CStringField", 951, "", "", 0, 65536u, 268435455u},
    {"fld_Position", "CStringField", 954, "", "", 0, 65536u, 268435455u},
    {"fld_ReturnDate", "CDateField", 955, "", "", 0, 65536u, 268435455u},
    {"fld_Phone", "CStringField", 956, "(000)-0000000", "", 0, 65536u, 268435455u},
    {"fld_ContactSameSigningOfficer", "CIntField", 957, "-1", "", 1, 65536u, 268435455u},
    {"fld_ContactName", "CStringField", 958, "", "", 0, 65536u, 268435455u},
    {"fld_ContactPhone", "CStringField", 959, "(000)-0000000", "", 0, 65536u, 268435455u},
    {"fld_Language", "CIntField", 990, "-1", "", 1, 65536u, 268435455u},
    {"fld_bSetStatus", "CBoolField", 0, "0", "", 0, 65536u, 268435455u},
    {"fld_FileStatus", "CIntField", 0, "-1", "", 0, 65536u, 268435455u},
    {"fld_ConfirmCode", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_FileDate", "CStringField", 0, "", "", 0, 65536u, 268435455u},
    {"fld_996", "CStringField", 996, "", "", 0, 65905u, 268435455u},
};

// Compares the dynamic type exactly, so a derived class is not accepted for its base. That matters
// because several classes share one field type: a CPercentField also reports FIELD_TYPE_FLOAT, and
// only this check tells it from a plain CFloatField. The pointer must not be null, since typeid on
// a dereferenced null pointer to a polymorphic type throws std::bad_typeid.
bool hasClass(CField *field, const QString &cls)
{
    if (cls == "CStringField")
        return typeid(*field) == typeid(CStringField);
    if (cls == "CStringFieldNotused")
        return typeid(*field) == typeid(CStringFieldNotused);
    if (cls == "CBoolField")
        return typeid(*field) == typeid(CBoolField);
    if (cls == "CIntField")
        return typeid(*field) == typeid(CIntField);
    if (cls == "CIntFieldNotused")
        return typeid(*field) == typeid(CIntFieldNotused);
    if (cls == "CFloatField")
        return typeid(*field) == typeid(CFloatField);
    if (cls == "CDecimalFloatField")
        return typeid(*field) == typeid(CDecimalFloatField);
    if (cls == "CPercentField")
        return typeid(*field) == typeid(CPercentField);
    if (cls == "CDateField")
        return typeid(*field) == typeid(CDateField);
    // A class name that isn't in the chain fails the test row instead of passing unnoticed. A new
    // field class needs its own branch above before it can be used in the table.
    return false;
}

// Writes the form into memory as a record of the given version and returns the bytes. The version
// is not handed back with them, so the caller must pass the same number to loaded(). The tests
// vary it to see which fields belong to the record at each version.
QByteArray stored(CTaxData_Form &form, unsigned int version)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    form.Serialize(version, FormArchiveKey(), ar);
    return buffer.data();
}

// Reads bytes made by stored() into an existing form. The form's fields are changed even when the
// result is false, and values set before the call show what loading resets, which
// archiveVersions() relies on.
bool loaded(CTaxData_Form &form, const QByteArray &bytes, unsigned int version)
{
    QBuffer buffer;
    // The data has to be set before the buffer is opened, because QBuffer ignores setData() while
    // it is open and the form would then read from an empty device.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    form.Serialize(version, FormArchiveKey(), ar);
    // Both halves are needed. The error flag catches a reader that wants more bytes than were
    // written, and atEnd() catches one that stops early and leaves part of the record behind.
    return !ar.HasReadError() && buffer.atEnd();
}

// Gives any field as its display text, so that fields of different types can be compared with one
// expression. Two fields are equal here when their texts are equal; a difference that toString()
// doesn't show goes unseen.
QString textOf(CField *field)
{
    CString text;
    field->toString(text);
    return text.m_str;
}

// A value unlike the default, different for each field.
void setDistinct(CField *field, int i)
{
    // The field type selects the cast, so each static_cast below relies on getFieldType() telling
    // the truth about the object. A type without a case keeps its value.
    switch (field->getFieldType()) {
    case FIELD_TYPE_INT:
        // Gives 0 to 6, so neighbouring int fields differ while fields seven places apart share a
        // value. The result is never -1, the default of the unanswered questions.
        static_cast<CIntField *>(field)->m_value = i % 7;
        break;
    case FIELD_TYPE_BOOL:
        static_cast<CBoolField *>(field)->m_value = 1;
        break;
    case FIELD_TYPE_STRING:
        // The text is cut to the field's own maximum length so that a short field isn't asked to
        // hold more than it can. With a maximum of 2, index 345 gives "v3" instead of "v345". The
        // lower bound of 1 keeps the text from becoming empty, which would equal the usual
        // default.
        static_cast<CStringField *>(field)->m_value = CString(QStringLiteral("v%1").arg(i).left(
            qMax(1, static_cast<CStringField *>(field)->m_maxLength)));
        break;
    case FIELD_TYPE_FLOAT:
        // The sign alternates and a quarter is added, so the round trip covers negative and
        // fractional amounts: index 4 becomes 4.25 and index 5 becomes -5.25.
        static_cast<CFloatField *>(field)->m_value = (i % 2 ? -1 : 1) * (i + 0.25);
        // Percentages overwrite the value just set with one fixed figure inside 0 to 100, because
        // the index-based amounts may be negative or above 100.
        if (dynamic_cast<CPercentField *>(field))
            static_cast<CFloatField *>(field)->m_value = 12.3456;
        break;
    case FIELD_TYPE_DATE:
        // Consecutive days keep the dates apart. fld_StartDate is at index 6 and so gets 7 January
        // 2020.
        static_cast<CDateField *>(field)->m_date = QDate(2020, 1, 1).addDays(i);
        break;
    default:
        break;
    }
}

// Builds the roll-over options from two independent switches: whether the tax year's dates stay,
// and whether last year's values stay. Other members of the structure keep what its construction
// gives them.
STRUCT_IMPORT_LASTYEAR_PARAM rollOver(bool keepDates, bool copyAll)
{
    STRUCT_IMPORT_LASTYEAR_PARAM p;
    p.bNotChangeTYE = keepDates;
    p.keepCurrentValues = copyAll;
    return p;
}

// What the whole-return calculation fills in from the other forms, and when.
struct Inputs {
    // 0 is the type that gets the business limit in these tests, 1 another private corporation and
    // 2 a public one. runReturn() also derives m_noRefundableInvTax from the value 2.
    int corpType = 0;
    // Follows the coding of the form's questions, where 0 means Yes, 1 means No and -1 means
    // unanswered. The default of 1 is therefore a No, and scenario 5 of wholeReturn() sets 0 to
    // say that the test was met.
    int substantiveCCPC = 1;
    QDate start = QDate(2025, 1, 1);
    QDate end = QDate(2025, 12, 31);
    double netIncome = 0;
    double activeBusinessIncome = 0;   // line 400
    double aggregateInvestment = 0;    // line 440, amount G on page 5
    double adjustedAggregate = 0;      // line 417
    double foreignInvestment = 0;      // line 445
    double line632 = 0;
    double line636 = 0;
    // The default -1 leaves the question unanswered. smallBusinessDeduction_data() uses 0 for no
    // reduction by capital and 1 to 3 for the ways of measuring it.
    int capitalOption = -1;
    double capital = 0;
    // Also decides whether line624 is used at all: runReturn() passes 0 when this is false,
    // whatever line624 holds.
    bool claim620 = false;
    double line624 = 0;
    double erdtohStart = 0;            // line 520
    double nerdtohStart = 0;           // line 535
    double eligibleDividendRefund = 0; // AA
    double otherDividendRefund = 0;    // DD
    double provincialTax = 0;          // line 760
    double instalments = 0;            // line 840
    // Stands for a box that the user ticks. The calculation may read it but must leave it as it
    // was, which wholeReturn() checks after each scenario.
    bool generalReductionBox = false;
};

// Plays the part of the whole-return calculation for a form that stands alone. It alternates
// between calculation steps and assignments, and each assignment supplies an amount just ahead of
// the step that needs it. Changing the order lets a step work with a value from the previous run,
// or overwrite one just supplied. The form may be reused for a second run, so every input is
// assigned each time, including those that are zero.
void runReturn(TaxData_T2New &t2, const Inputs &in)
{
    t2.fld_CorpType.m_value = in.corpType;
    t2.fld_290.m_value = in.substantiveCCPC;
    t2.fld_TaxExemptSection149.m_value = 3;
    t2.fld_StartDate.m_date = in.start;
    t2.fld_EndDate.m_date = in.end;
    t2.fld_ws_415_option.m_value = in.capitalOption;
    // The same amount goes into all three capital fields, so a test picks the option without
    // having to know which field that option reads.
    t2.fld_ws_capital_prior_year.m_value = in.capital;
    t2.fld_ws_capital_cur_year.m_value = in.capital;
    t2.fld_ws_capital_associated.m_value = in.capital;
    t2.fld_bClaimF620.m_value = in.claim620;
    t2.fld_520.m_value = in.erdtohStart;
    t2.fld_535.m_value = in.nerdtohStart;
    t2.fld_Line840.m_value = in.instalments;
    t2.fld_Page5GeneralTaxReductionNotApply.m_value = in.generalReductionBox;
    // Assigned for every type and not just switched on, so a form that ran as type 2 and then runs
    // as another type gets false again.
    t2.m_noRefundableInvTax = in.corpType == 2;
    t2.fld_Line632.m_value = in.line632;
    t2.fld_Line636.m_value = in.line636;

    // Net income must be in place before the first step, since the taxable income that later lines
    // use starts from it.
    t2.fld_NetInc.m_value = in.netIncome;
    t2.CalculateBeforeLine400();
    // Active business income belongs between these two steps: after the clean-up and taxable
    // income, and before the business limit is worked out.
    t2.fld_IncomeFromActiveBusiness.m_value = in.activeBusinessIncome;
    t2.CalculateBeforeLine410();
    // The business limit of a full year; the whole-return calculation
    // prorates a short year (tested through the return document).
    t2.fld_410 = t2.fld_BusinessLimitTotal.m_value;
    t2.CalculateBeforeLine415();
    t2.fld_Line440.m_value = in.aggregateInvestment;
    t2.fld_LineGPage5.m_value = in.aggregateInvestment;
    t2.fld_417.m_value = in.adjustedAggregate;
    t2.fld_Line445.m_value = in.foreignInvestment;
    // Treats the whole taxable income as earned where the federal abatement applies. It can only
    // be read after the earlier steps have worked taxable income out. The expected results include
    // the abatement at 10 percent: 400000 of income takes 40000 off the tax.
    t2.m_abatementIncome = t2.fld_TaxableInc.m_value;
    t2.CalculateBeforePage5();
    t2.fld_Line624.m_value = in.claim620 ? in.line624 : 0.0;
    t2.CalculateBeforeSummary();
    t2.fld_DivRefAA.m_value = in.eligibleDividendRefund;
    t2.fld_DivRefDD.m_value = in.otherDividendRefund;
    t2.CalculateDivRefund();
    t2.CalculateBeforeProvTax();
    // Set between the last two steps because only the final one adds it to the federal tax and
    // compares the total with the instalments.
    t2.fld_Line760.m_value = in.provincialTax;
    t2.CalculateFinal();
}

} // namespace

// Each test builds its own return, so no form values pass from one test to another and they may
// run in any order or alone. What they do share are the static settings of the field classes,
// which initTestCase() puts in place before the first test. Most calculation tests go through
// runReturn(); the clean-up, dividend refund and final-step tests call a single step directly.
class TestT2Return : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test recognises these two names and runs them once, before the first test and after the
    // last. They aren't tests of their own.
    void initTestCase();
    void cleanupTestCase();

    // A slot ending in _data fills the table for the slot of the same name without the ending. The
    // pairing is by name alone, so the two have to be renamed together.
    void members_data();
    void members();
    void memberCountsAndOrder();
    void newReturn();
    void archiveBlock();
    void archiveRoundTrip();
    void archiveVersions();
    void rollOverDates_data();
    void rollOverDates();
    void rollOverValues();
    void importByLineNumber();
    void importKeepsLossesAndSplitsNumber_data();
    void importKeepsLossesAndSplitsNumber();
    void valuesByNumber();

    void identificationCleanUp();
    void activityPercentages_data();
    void activityPercentages();
    void businessLimit_data();
    void businessLimit();
    void smallBusinessDeduction_data();
    void smallBusinessDeduction();
    void wholeReturn_data();
    void wholeReturn();
    void generalReductionFollowsTheType();
    void dividendRefund_data();
    void dividendRefund();
    void nonFiniteAmountsStoreZero();
    void queries();

private:
    // Holds the earlier value of a static flag between initTestCase() and cleanupTestCase(). It is
    // an ordinary member because Qt Test uses one object for the whole run.
    bool m_wholeUnits = false;
};

void TestT2Return::initTestCase()
{
    // As the program sets them at start-up.
    m_wholeUnits = CFloatField::p_for_quorvin;
    // The flag is static and so applies to every amount field in the process. Its old value has to
    // be saved first, or the clean-up would put back the test's own setting.
    CFloatField::p_for_quorvin = true;
    CStringField::setLargeSizeSerializeOption(65942, 512);
}

// Puts back the flag changed at the start, so that code running later in the same process finds
// amounts handled as before.
void TestT2Return::cleanupTestCase()
{
    CFloatField::p_for_quorvin = m_wholeUnits;
}

// Makes one test row per table entry and passes only the index; members() looks the entry up
// again. The row name starts with the position counted from 1, so the entry at index 6 is shown as
// "7 fld_StartDate" and a shifted list can be recognised from the first failure.
void TestT2Return::members_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kMembers)); ++i)
        QTest::addRow("%d %s", i + 1, kMembers[i].name) << i;
}

// Checks one field of a newly constructed form against its table row. A new form is built for each
// row, so the values seen are those of construction alone.
void TestT2Return::members()
{
    QFETCH(int, index);
    const MemberRow &row = kMembers[index];
    TaxData_T2New t2;
    // Guards the access below: a form with fewer fields than the table fails here instead of
    // reading past the end of the vector. The opposite case, more fields than rows, is caught by
    // the count in memberCountsAndOrder().
    QVERIFY(index < int(t2.m_fields.size()));
    CField *field = t2.m_fields[size_t(index)];
    QCOMPARE(QString::fromStdString(field->m_name), QString::fromLatin1(row.name));
    QVERIFY2(hasClass(field, row.cls), row.cls);
    QCOMPARE(field->m_fieldNumber, row.line);
    QCOMPARE(field->m_attr, row.attr);
    QCOMPARE(field->m_firstVersion, row.firstVersion);
    QCOMPARE(field->m_lastVersion, row.lastVersion);

    const QString expected = QString::fromLatin1(row.defaultValue);
    switch (field->getFieldType()) {
    case FIELD_TYPE_FLOAT: {
        auto *amount = static_cast<CFloatField *>(field);
        QCOMPARE(amount->m_value, expected.toDouble());
        // An entered amount is never negative; a worked-out one may be.
        const bool entered = QByteArray(row.sign) == "pos";
        // A field counts as an entered amount only if negatives are barred and the exception that
        // keeps them is off. The row says "any" if either flag differs, so this comparison doesn't
        // tell which of the two allows a negative.
        QCOMPARE(amount->m_bNonNegative && !amount->m_bKeepNegative, entered);
        break;
    }
    case FIELD_TYPE_DATE:
        // The default text isn't consulted for dates; an unset date must be a null QDate.
        QVERIFY(static_cast<CDateField *>(field)->m_date.isNull());
        break;
    default:
        // Covers ints, booleans and strings through their text. This is also where the phone
        // fields are found to start with "(000)-0000000" and not empty.
        QCOMPARE(textOf(field), expected);
        break;
    }
}

// Checks the list as a whole, which the row-by-row test can't do. Members of one object lie at
// rising addresses in the order they are declared, so strictly rising addresses show that
// registration follows declaration. The strict comparison also fails if a field is registered
// twice in a row.
void TestT2Return::memberCountsAndOrder()
{
    TaxData_T2New t2;
    // Must be raised together with the member table whenever a field is added, and so must the
    // number of written fields in archiveBlock() if the new field is stored.
    QCOMPARE(int(t2.m_fields.size()), 377);
    QCOMPARE(int(t2.m_kind), int(FORM_KIND_FORM));
    QCOMPARE(int(t2.m_type), 1);
    QCOMPARE(t2.m_header, FORM_ARCHIVE_HEADER);
    // The fields are members, registered in declaration order.
    for (size_t i = 1; i < t2.m_fields.size(); ++i)
        QVERIFY(reinterpret_cast<char *>(t2.m_fields[i - 1]) < reinterpret_cast<char *>(t2.m_fields[i]));
    QCOMPARE(t2.m_fields.front(), static_cast<CField *>(&t2.fld_ws_sw_version));
    QCOMPARE(t2.m_fields.back(), static_cast<CField *>(&t2.fld_996));
}

// Looks at the starting values that matter to the program, and at which numbers the import
// accepts. The three address countries start at 1, which the clean-up prints as "CA", while the
// country of residence starts at 0, not chosen.
void TestT2Return::newReturn()
{
    TaxData_T2New t2;
    QCOMPARE(t2.fld_CorpS5Type.m_value, 0);
    QCOMPARE(t2.fld_iHeadOfficeCountry.m_value, 1);
    QCOMPARE(t2.fld_iHeadOfficeMailCountry.m_value, 1);
    QCOMPARE(t2.fld_iBooksLocCountry.m_value, 1);
    QCOMPARE(t2.fld_iResidentCountry.m_value, 0);
    QCOMPARE(t2.fld_iCurrency.m_value, 0);
    QCOMPARE(t2.fld_ExchgRate.m_value, 1.0);
    // Four decimals are needed because a rate such as 1.3456, used in identificationCleanUp(),
    // would lose its value if it were stored like an amount.
    QCOMPARE(t2.fld_ExchgRate.m_decimalsToSave, 4);
    QCOMPARE(t2.fld_Phone.m_value.m_str, QStringLiteral("(000)-0000000"));
    QCOMPARE(t2.fld_ContactPhone.m_value.m_str, QStringLiteral("(000)-0000000"));
    // These members are inputs handed in by the calculation, not fields of the form, so the member
    // table doesn't cover their starting values.
    QVERIFY(!t2.m_noRefundableInvTax);
    QVERIFY(t2.m_approvalCode.IsEmpty());
    QVERIFY(t2.m_t183SignedTime.isNull());

    // A field without a line is out of reach of the import.
    QCOMPARE(t2.setFieldDataByFldNumAndString(355, CString("10")), 0);
    // The returned number is the sign of success, and 0 means that no field took the value. The
    // leading 3 selects row 3, so the amount lands in fld_505_3.
    QCOMPARE(t2.setFieldDataByFldNumAndString(300505, CString("1234.5")), 300505);
    QCOMPARE(t2.fld_505_3.m_value, 1234.5);
    QCOMPARE(t2.setFieldDataByFldNumAndString(505, CString("1")), 0);
}

// Finds out which fields write themselves into the common block of the archive. writeToString()
// returns a negative number for a field that stays out, and the names of the others are collected.
void TestT2Return::archiveBlock()
{
    TaxData_T2New t2;
    QStringList written;
    for (CField *f : t2.m_fields) {
        CString element;
        if (f->writeToString(element) >= 0)
            written << QString::fromStdString(f->m_name);
    }
    // Of the 377 fields 13 stay out: the twelve whose names contain "notused", and fld_996. The
    // three fields of the Notused classes have plain names and still take up their places in the
    // block, as the next checks confirm.
    QCOMPARE(written.size(), 364);
    QVERIFY(!written.contains("fld_996"));
    QVERIFY(written.contains("fld_ActivityChange"));
    QVERIFY(written.contains("fld_MainActivity"));
    QVERIFY(written.contains("fld_WholeOrRetail"));
    for (const QString &name : written)
        QVERIFY2(!name.contains("notused"), qPrintable(name));
}

// Fills every field with its own value, stores and reloads the form, and compares field by field.
// Since the values differ between neighbours, a field that is skipped or read out of turn shows up
// as a mismatch in the fields after it.
void TestT2Return::archiveRoundTrip()
{
    TaxData_T2New t2;
    for (size_t i = 0; i < t2.m_fields.size(); ++i)
        setDistinct(t2.m_fields[i], int(i));
    // Replaces the short text from setDistinct() with one that has a line break and an accented
    // letter, the two things most likely to be lost when a longer text is stored.
    t2.fld_996.m_value = CString(QStringLiteral("First change\nSecond change: Caf\u00e9"));
    // Set only to prove at the end that it doesn't travel with the record.
    t2.m_approvalCode = "APPROVAL";

    TaxData_T2New back;
    QVERIFY(loaded(back, stored(t2, 66041), 66041));
    for (size_t i = 0; i < t2.m_fields.size(); ++i) {
        CField *f = t2.m_fields[i];
        // Fields named this way aren't written, so the reloaded form still has their defaults
        // while the source has values from setDistinct(). Comparing them would fail for no reason.
        if (QString::fromStdString(f->m_name).contains("notused"))
            continue;
        QVERIFY2(textOf(f) == textOf(back.m_fields[i]), f->m_name.c_str());
    }
    QCOMPARE(back.fld_996.m_value.m_str, t2.fld_996.m_value.m_str);
    // The calculation's inputs are not part of the record.
    QVERIFY(back.m_approvalCode.IsEmpty());
}

void TestT2Return::archiveVersions()
{
    TaxData_T2New t2;
    t2.fld_996.m_value = "described";
    t2.fld_Line641.m_value = 700;
    t2.fld_CorpName2.m_value = "Named";

    // At 66032 the amendment text is not part of the record.
    TaxData_T2New at66032;
    QVERIFY(loaded(at66032, stored(t2, 66032), 66032));
    QVERIFY(at66032.fld_996.m_value.IsEmpty());
    QCOMPARE(at66032.fld_CorpName2.m_value.m_str, QStringLiteral("Named"));
    QCOMPARE(at66032.fld_Line641.m_value, 700.0);

    // Older records predate line 641.
    TaxData_T2New older;
    // The 5 is put there so that the check means something. With the default of 0, a load that
    // leaves the field alone would look the same as one that resets it; here only a real reset
    // gives 0.
    older.fld_Line641.m_value = 5;
    QVERIFY(loaded(older, stored(t2, 66031), 66031));
    QCOMPARE(older.fld_Line641.m_value, 0.0);
    // Reading an old record must not leave an old header in the form.
    QCOMPARE(older.m_header, FORM_ARCHIVE_HEADER);
}

// The new year starts on the day after the old one ends, and ends on the day before the new start
// comes round again. The February rows tell this rule apart from simply adding a year to both
// dates.
void TestT2Return::rollOverDates_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<bool>("keepDates");
    QTest::addColumn<QDate>("newStart");
    QTest::addColumn<QDate>("newEnd");

    QTest::newRow("calendar year") << QDate(2025, 1, 1) << QDate(2025, 12, 31) << false << QDate(2026, 1, 1)
                                   << QDate(2026, 12, 31);
    // With the dates kept, both stay as they are, so the same return can be rolled over without
    // moving its tax year.
    QTest::newRow("keep dates") << QDate(2025, 1, 1) << QDate(2025, 12, 31) << true << QDate(2025, 1, 1)
                                << QDate(2025, 12, 31);
    // Adding a year to 28 February 2023 would give 28 February 2024 and lose a day. Counting from
    // the new start, 1 March 2023, the year runs to 29 February 2024.
    QTest::newRow("into a leap year") << QDate(2022, 3, 1) << QDate(2023, 2, 28) << false << QDate(2023, 3, 1)
                                      << QDate(2024, 2, 29);
    // The day after 28 February 2024 is the 29th, which has no anniversary in 2025. The year must
    // still end on 28 February 2025, not on the 27th.
    QTest::newRow("start on 29 February") << QDate(2023, 3, 1) << QDate(2024, 2, 28) << false
                                          << QDate(2024, 2, 29) << QDate(2025, 2, 28);
    QTest::newRow("fiscal year") << QDate(2025, 4, 1) << QDate(2026, 3, 31) << false << QDate(2026, 4, 1)
                                 << QDate(2027, 3, 31);
}

void TestT2Return::rollOverDates()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(bool, keepDates);
    QFETCH(QDate, newStart);
    QFETCH(QDate, newEnd);

    // The dates depend on keepDates alone, so each row runs with and without the copying of last
    // year's values and has to give the same result.
    for (bool copyAll : {false, true}) {
        TaxData_T2New t2;
        t2.fld_StartDate.m_date = start;
        t2.fld_EndDate.m_date = end;
        t2.ChangeToNewYearData(rollOver(keepDates, copyAll));
        QCOMPARE(t2.fld_StartDate.m_date, newStart);
        QCOMPARE(t2.fld_EndDate.m_date, newEnd);
        QVERIFY(t2.fld_EndDate.IsValid());
    }
}

// Prepares the same last year twice and rolls it over in both ways: once as a normal new year, and
// once with all values kept.
void TestT2Return::rollOverValues()
{
    auto lastYear = [](TaxData_T2New &t2) {
        // Every amount gets 11 first, so any amount that the roll-over forgets to clear is found
        // by the loop further down.
        for (CField *f : t2.m_fields)
            if (f->getFieldType() == FIELD_TYPE_FLOAT)
                static_cast<CFloatField *>(f)->m_value = 11;
        t2.fld_530.m_value = 530;
        t2.fld_545.m_value = 545;
        t2.fld_DivRefCC.m_value = 300;
        t2.fld_DivRefFF.m_value = 600;
        t2.fld_ActivityPercent1.m_value = 60;
        t2.fld_ActivityPercent2.m_value = 30;
        t2.fld_ActivityPercent3.m_value = 10;
        t2.fld_bAmendedReturn.m_value = 1;
        // 0 is a Yes. The roll-over has to turn it into 1, a No, since a corporation has only one
        // first year after incorporation.
        t2.fld_FirstYearIncorp.m_value = 0;
        t2.fld_FirstYearAmaiga.m_value = 0;
        t2.fld_FirstIncAmaDate.m_date = QDate(2024, 5, 1);
        t2.fld_CorpType.m_value = 0;
        t2.fld_CorpName2.m_value = "Kept Ltd";
        // Marks last year as filed, with its time and confirmation code. None of the three may
        // reach the new year, as they belong to a return already sent.
        t2.setCIFStatus(1, CString("2026-01-01 10:00:00"), CString("CONF1"));
    };

    TaxData_T2New t2;
    lastYear(t2);
    t2.ChangeToNewYearData(rollOver(false, false));
    QCOMPARE(t2.fld_520.m_value, 530.0);
    QCOMPARE(t2.fld_535.m_value, 545.0);
    QCOMPARE(t2.fld_570.m_value, 300.0);
    QCOMPARE(t2.fld_575.m_value, 600.0);
    QCOMPARE(t2.fld_ActivityPercent1.m_value, 60.0);
    QCOMPARE(t2.fld_ActivityPercent2.m_value, 30.0);
    QCOMPARE(t2.fld_ActivityPercent3.m_value, 10.0);
    for (CField *f : t2.m_fields) {
        // Percentages also report the float type but describe the business and are carried over,
        // so they were compared above and are left out here.
        if (f->getFieldType() != FIELD_TYPE_FLOAT || dynamic_cast<CPercentField *>(f))
            continue;
        const double v = static_cast<CFloatField *>(f)->m_value;
        // The opening balances are the only other amounts allowed to differ from zero.
        if (f == &t2.fld_520 || f == &t2.fld_535 || f == &t2.fld_570 || f == &t2.fld_575)
            continue;
        QVERIFY2(v == 0.0, f->m_name.c_str());
    }
    QVERIFY(!t2.fld_bAmendedReturn.m_value);
    QCOMPARE(t2.fld_FirstYearIncorp.m_value, 1);
    QCOMPARE(t2.fld_FirstYearAmaiga.m_value, 1);
    QVERIFY(t2.fld_FirstIncAmaDate.m_date.isNull());
    // Facts about the corporation itself, such as its type and name, stay in the new year although
    // its answers about the first year were reset.
    QCOMPARE(t2.fld_CorpType.m_value, 0);
    QCOMPARE(t2.fld_CorpName2.m_value.m_str, QStringLiteral("Kept Ltd"));
    QCOMPARE(t2.fld_FileStatus.m_value, -1);
    QVERIFY(t2.fld_ConfirmCode.m_value.IsEmpty());
    QVERIFY(t2.fld_FileDate.m_value.IsEmpty());

    // Copying all of last year keeps its amounts and answers; the filing
    // result still goes.
    TaxData_T2New copy;
    lastYear(copy);
    copy.ChangeToNewYearData(rollOver(false, true));
    QCOMPARE(copy.fld_Line700.m_value, 11.0);
    QCOMPARE(copy.fld_520.m_value, 11.0);
    QVERIFY(copy.fld_bAmendedReturn.m_value);
    QCOMPARE(copy.fld_FirstYearIncorp.m_value, 0);
    QCOMPARE(copy.fld_FileStatus.m_value, -1);
}

// Imports by number and then runs the step that finishes an import. That step has to come last,
// because it looks at the fields together: it splits the account number and answers the questions
// that no line has answered.
void TestT2Return::importByLineNumber()
{
    TaxData_T2New t2;
    // The whole account number arrives in one line. Its first nine characters stay in fld_BN1 and
    // the last four go to fld_BN2; the RC between them is dropped from both.
    QCOMPARE(t2.setFieldDataByFldNumAndString(1, CString("123456782RC0001")), 1);
    // Ten plain digits have to end up in the form's own layout, "(613)-5551234". The next line is
    // in that layout already and must not be formatted a second time.
    QCOMPARE(t2.setFieldDataByFldNumAndString(956, CString("6135551234")), 956);
    QCOMPARE(t2.setFieldDataByFldNumAndString(959, CString("(416)-5550000")), 959);
    QCOMPARE(t2.setFieldDataByFldNumAndString(20, CString("1")), 20);
    QCOMPARE(t2.afterSetFieldDataByFldNumAndString(0), 0);
    QCOMPARE(t2.fld_BN1.m_value.m_str, QStringLiteral("123456782"));
    QCOMPARE(t2.fld_BN2.m_value.m_str, QStringLiteral("0001"));
    QCOMPARE(t2.fld_Phone.m_value.m_str, QStringLiteral("(613)-5551234"));
    QCOMPARE(t2.fld_ContactPhone.m_value.m_str, QStringLiteral("(416)-5550000"));
    // Unanswered address questions become No; an answered one stays.
    QCOMPARE(t2.fld_HeadOfficeChanged.m_value, 1);
    QCOMPARE(t2.fld_HeadOfficeMailAddrChanged.m_value, 0);
    QCOMPARE(t2.fld_BooksLocChanged.m_value, 1);
}

// The loss row is the important one: net income is one of the amounts that may be negative, so an
// import must not cut it to zero.
void TestT2Return::importKeepsLossesAndSplitsNumber_data()
{
    QTest::addColumn<QString>("line300");
    QTest::addColumn<double>("netIncome");
    QTest::newRow("loss") << "-12500" << -12500.0;
    QTest::newRow("income") << "12500.75" << 12500.75;
}

void TestT2Return::importKeepsLossesAndSplitsNumber()
{
    QFETCH(QString, line300);
    QFETCH(double, netIncome);

    TaxData_T2New t2;
    QCOMPARE(t2.setFieldDataByFldNumAndString(300, CString(line300)), 300);
    QCOMPARE(t2.fld_NetInc.m_value, netIncome);
    // Validation comes after the import in this test and is a second place where a negative or
    // fractional amount could be altered, so the value is compared again.
    t2.ValidateAndCorrect();
    QCOMPARE(t2.fld_NetInc.m_value, netIncome);

    // A file without line 001 leaves the program account as it was.
    t2.fld_BN1.m_value = "123456782";
    t2.fld_BN2.m_value = "0002";
    t2.afterSetFieldDataByFldNumAndString(0);
    QCOMPARE(t2.fld_BN1.m_value.m_str, QStringLiteral("123456782"));
    QCOMPARE(t2.fld_BN2.m_value.m_str, QStringLiteral("0002"));
}

// Reads values through the numbers that callers outside the form use. A known number returns 1 and
// fills either the text or the amount, leaving the other alone; an unknown one returns -1 and
// changes neither. The amount can be passed by reference or by pointer, and both forms are used
// here.
void TestT2Return::valuesByNumber()
{
    TaxData_T2New t2;
    t2.fld_Line770.m_value = 1000;
    t2.fld_Line890.m_value = 1500.5;
    t2.fld_CorpName2.m_value = "Maple Ltd";
    t2.fld_BN1.m_value = "123456782";
    t2.fld_BN2.m_value = "0001";
    t2.fld_Phone.m_value = "(613)-5551234";
    t2.fld_StartDate.m_date = QDate(2025, 1, 1);
    t2.fld_ConfirmCode.m_value = "CONF";

    CString text("unchanged");
    double amount = -1;
    QCOMPARE(t2.GetFormDataByFieldNum(100, text, amount), 1);
    QCOMPARE(amount, -500.5);
    QCOMPARE(text.m_str, QStringLiteral("unchanged"));
    QCOMPARE(t2.GetFormDataByFieldNum(101, text, amount), 1);
    QCOMPARE(text.m_str, QStringLiteral("Maple Ltd"));
    // Joins the nine-digit number, "RC" and the program account into one text, the reverse of the
    // split made after an import.
    QCOMPARE(t2.GetFormDataByFieldNum(102, text, &amount), 1);
    QCOMPARE(text.m_str, QStringLiteral("123456782RC0001"));
    // 103 reports the amended flag as an amount, 0 for an original return and 100 for an amended
    // one.
    QCOMPARE(t2.GetFormDataByFieldNum(103, text, &amount), 1);
    QCOMPARE(amount, 0.0);
    t2.fld_bAmendedReturn.m_value = 1;
    // The pointer form accepts a null amount, so a caller that wants only the text needn't supply
    // a variable.
    QCOMPARE(t2.GetFormDataByFieldNum(103, text, nullptr), 1);
    QCOMPARE(t2.GetFormDataByFieldNum(103, text, amount), 1);
    QCOMPARE(amount, 100.0);
    QCOMPARE(t2.GetFormDataByFieldNum(110, text, amount), 1);
    QCOMPARE(text.m_str, QStringLiteral("(613)-5551234"));

    t2.fld_EndHour.m_value = "23";
    t2.fld_EndMins.m_value = "59";
    // 994 joins hour and minutes and adds 59 seconds, so the time means the end of that minute. If
    // the minutes are blank, as in the next case, the answer is an empty text and not a partial
    // time.
    QCOMPARE(t2.GetFormDataByFieldNum(994, text, amount), 1);
    QCOMPARE(text.m_str, QStringLiteral("23:59:59"));
    t2.fld_EndMins.m_value = "  ";
    QCOMPARE(t2.GetFormDataByFieldNum(994, text, amount), 1);
    QVERIFY(text.IsEmpty());
    // A date goes out as eight digits. The end date isn't set on this return, and 997 answers
    // eight zeros, while 998 gives the start date as year, month and day.
    QCOMPARE(t2.GetFormDataByFieldNum(997, text, amount), 1);
    QCOMPARE(text.m_str, QStringLiteral("00000000"));
    QCOMPARE(t2.GetFormDataByFieldNum(998, text, amount), 1);
    QCOMPARE(text.m_str, QStringLiteral("20250101"));

    // The confirmation only once filed.
    text = "before";
    // The number is known, so the result is 1 even though the return isn't filed. A caller can't
    // take that result as proof that the text was written.
    QCOMPARE(t2.GetFormDataByFieldNum(1000, text, amount), 1);
    QCOMPARE(text.m_str, QStringLiteral("before"));
    t2.fld_FileStatus.m_value = 1;
    QCOMPARE(t2.GetFormDataByFieldNum(1000, text, amount), 1);
    QCOMPARE(text.m_str, QStringLiteral("CONF"));

    text = "same";
    amount = 7;
    // 999 and 0 are not known. The second call also passes a null amount, which has to be harmless
    // on this path too.
    QCOMPARE(t2.GetFormDataByFieldNum(999, text, amount), -1);
    QCOMPARE(t2.GetFormDataByFieldNum(0, text, nullptr), -1);
    QCOMPARE(text.m_str, QStringLiteral("same"));
    QCOMPARE(amount, 7.0);
}

// Fills the first page with answers that contradict each other or are out of range, and runs the
// first step three times on the same form. Each run changes only the answers that matter to it, so
// the later runs also show that texts left by an earlier run are cleared.
void TestT2Return::identificationCleanUp()
{
    TaxData_T2New t2;
    t2.m_approvalCode = "RC-26-001";
    t2.fld_BN2.m_value = "0001";
    t2.fld_bAmendedReturn.m_value = 1;
    t2.fld_iOnlineMail.m_value = 0;
    // A Yes to this question makes the times of the tax year necessary. Without it the hours and
    // minutes below would be emptied instead of corrected.
    t2.fld_DeemedEnd249_31.m_value = 0;
    // Minutes are cut to 59 and single digits are padded, so the end hour "7" becomes "07". A time
    // left empty is filled according to its side of the year: the start hour with "00" and the end
    // minutes with "59".
    t2.fld_StartMins.m_value = "75";
    t2.fld_EndHour.m_value = "7";
    // A No here makes the hour of the acquisition meaningless, so the "10" has to go. The change
    // of corporation type works the same way: No empties its date.
    t2.fld_AcqSection249_4.m_value = 1;
    t2.fld_Date2494Hour.m_value = "10";
    t2.fld_iCorpTypeChange.m_value = 1;
    t2.fld_CorpTypeChangeDate.m_date = QDate(2025, 6, 1);
    t2.fld_Line250.m_value = 1;
    t2.fld_Line255.m_value = 1;
    t2.fld_Line279.m_value = 1;
    // The province number is read from the list of the chosen country. With country 2 the number 2
    // prints as "AL", beside the country text "US".
    t2.fld_iHeadOfficeCountry.m_value = 2;
    t2.fld_HeadOfficeProv.m_value = 2;
    // A negative country is put back to 0, not chosen, and the printed province and country that
    // depended on it are emptied, including the stale text.
    t2.fld_iHeadOfficeMailCountry.m_value = -3;
    t2.fld_HeadOfficeMailProv_Print.m_value = "stale";
    t2.fld_iBooksLocCountry.m_value = 1;
    // A number beyond the list must print as nothing instead of reading past its end. The country
    // is still valid and prints as "CA".
    t2.fld_BooksLocProv.m_value = 400; // from a damaged file
    t2.fld_ResidentCAN.m_value = 1;
    t2.fld_iResidentCountry.m_value = 2;
    t2.fld_CorpType.m_value = 0;
    // Type 0 can't also be a substantive CCPC, so a Yes is turned into a No.
    t2.fld_290.m_value = 0;
    t2.fld_iCurrency.m_value = 1;
    t2.fld_ExchgRate.m_value = 1.3456;
    t2.CalculateBeforeLine400();

    QCOMPARE(t2.fld_ws_sw_version.m_value.m_str, QStringLiteral("2026.2"));
    QCOMPARE(t2.fld_ws_approval_code.m_value.m_str, QStringLiteral("RC-26-001"));
    QCOMPARE(t2.fld_BN2_RC.m_value.m_str, QStringLiteral("RC0001"));
    QCOMPARE(t2.fld_iOnlineMail.m_value, -1);
    QCOMPARE(t2.fld_StartHour.m_value.m_str, QStringLiteral("00"));
    QCOMPARE(t2.fld_StartMins.m_value.m_str, QStringLiteral("59"));
    QCOMPARE(t2.fld_EndHour.m_value.m_str, QStringLiteral("07"));
    QCOMPARE(t2.fld_EndMins.m_value.m_str, QStringLiteral("59"));
    QVERIFY(t2.fld_Date2494Hour.m_value.IsEmpty());
    QVERIFY(t2.fld_CorpTypeChangeDate.m_date.isNull());
    QVERIFY(!t2.fld_Line250.m_value && !t2.fld_Line255.m_value && !t2.fld_Line279.m_value);
    QCOMPARE(t2.fld_HeadOfficeProv_Print.m_value.m_str, QStringLiteral("AL"));
    QCOMPARE(t2.fld_HeadOfficeCountry.m_value.m_str, QStringLiteral("US"));
    QCOMPARE(t2.fld_iHeadOfficeMailCountry.m_value, 0);
    QVERIFY(t2.fld_HeadOfficeMailProv_Print.m_value.IsEmpty());
    QVERIFY(t2.fld_HeadOfficeMailCountry.m_value.IsEmpty());
    QVERIFY(t2.fld_BooksLocProv_Print.m_value.IsEmpty());
    QCOMPARE(t2.fld_BooksLocCountry.m_value.m_str, QStringLiteral("CA"));
    QCOMPARE(t2.fld_ResidentCountry.m_value.m_str, QStringLiteral("US"));
    QCOMPARE(t2.fld_290.m_value, 1);
    QCOMPARE(t2.fld_Section261Currency.m_value.m_str, QStringLiteral("01"));
    QCOMPARE(t2.fld_ExchgRate.m_value, 1.3456);

    // The time of an acquisition of control; a resident has no country of
    // residence; no functional currency means a rate of 1.
    t2.fld_DeemedEnd249_31.m_value = 1;
    // Now only the acquisition question is Yes. That alone must keep the times of the tax year,
    // and it also keeps the entered hour "10" and fills its missing minutes with "00".
    t2.fld_AcqSection249_4.m_value = 0;
    t2.fld_Date2494Hour.m_value = "10";
    t2.fld_ResidentCAN.m_value = 0;
    // A claim made as a non-resident has no place on a resident's return, so the answer goes back
    // to unanswered.
    t2.fld_ClaimTaxExempt.m_value = 0;
    t2.fld_iCurrency.m_value = 17; // past the currency list
    t2.CalculateBeforeLine400();
    QCOMPARE(t2.fld_StartMins.m_value.m_str, QStringLiteral("59"));
    QCOMPARE(t2.fld_Date2494Hour.m_value.m_str, QStringLiteral("10"));
    QCOMPARE(t2.fld_Date2494Mins.m_value.m_str, QStringLiteral("00"));
    QCOMPARE(t2.fld_iResidentCountry.m_value, 1);
    QCOMPARE(t2.fld_ClaimTaxExempt.m_value, -1);
    QVERIFY(t2.fld_ResidentCountry.m_value.IsEmpty());
    QVERIFY(t2.fld_Section261Currency.m_value.IsEmpty());
    QCOMPARE(t2.fld_ExchgRate.m_value, 1.0);

    // Times are emptied when no answer needs them.
    t2.fld_AcqSection249_4.m_value = 1;
    // After this change no question asks for a time any more, and all six fields have to be
    // emptied, including those that the earlier runs filled in.
    t2.CalculateBeforeLine400();
    for (const CStringField *time : {&t2.fld_StartHour, &t2.fld_StartMins, &t2.fld_EndHour, &t2.fld_EndMins,
                                     &t2.fld_Date2494Hour, &t2.fld_Date2494Mins})
        QVERIFY(time->m_value.IsEmpty());
}

// The percentages are cut in the order of the activities so that they don't pass 100 together. The
// first keeps up to 100, the second gets at most what is left, and the third the rest. With 70, 40
// and 20 the second is cut to 30 and nothing remains for the third.
void TestT2Return::activityPercentages_data()
{
    QTest::addColumn<double>("p1");
    QTest::addColumn<double>("p2");
    QTest::addColumn<double>("p3");
    QTest::addColumn<double>("e1");
    QTest::addColumn<double>("e2");
    QTest::addColumn<double>("e3");
    QTest::newRow("within 100") << 50.0 << 30.0 << 20.0 << 50.0 << 30.0 << 20.0;
    QTest::newRow("over 100 together") << 70.0 << 40.0 << 20.0 << 70.0 << 30.0 << 0.0;
    QTest::newRow("first over 100") << 150.0 << 10.0 << 10.0 << 100.0 << 0.0 << 0.0;
    QTest::newRow("third cut") << 50.0 << 25.0 << 40.0 << 50.0 << 25.0 << 25.0;
}

// The limits are part of the first calculation step, so calling that step alone is enough. QTEST
// takes the expected value from the column of the given name.
void TestT2Return::activityPercentages()
{
    QFETCH(double, p1);
    QFETCH(double, p2);
    QFETCH(double, p3);
    TaxData_T2New t2;
    t2.fld_ActivityPercent1.m_value = p1;
    t2.fld_ActivityPercent2.m_value = p2;
    t2.fld_ActivityPercent3.m_value = p3;
    t2.CalculateBeforeLine400();
    QTEST(t2.fld_ActivityPercent1.m_value, "e1");
    QTEST(t2.fld_ActivityPercent2.m_value, "e2");
    QTEST(t2.fld_ActivityPercent3.m_value, "e3");
}

// The limit of 500000 is in dollars and is divided by the exchange rate, so a rate of 1.25 gives
// 400000. A rate closer to zero than 0.009, on either side, counts as 1; otherwise 0.005 would
// lead to a limit of 100 million.
void TestT2Return::businessLimit_data()
{
    QTest::addColumn<double>("exchangeRate");
    QTest::addColumn<int>("corpType");
    QTest::addColumn<double>("limit");

    QTest::newRow("dollars") << 1.0 << 0 << 500000.0;
    QTest::newRow("functional currency") << 1.25 << 0 << 400000.0;
    QTest::newRow("rate below 0.009 counts as 1") << 0.005 << 0 << 500000.0;
    QTest::newRow("negative rate below 0.009 counts as 1") << -0.008 << 0 << 500000.0;
    QTest::newRow("not a CCPC") << 1.0 << 1 << 0.0;
}

void TestT2Return::businessLimit()
{
    QFETCH(double, exchangeRate);
    QFETCH(int, corpType);
    QFETCH(double, limit);

    TaxData_T2New t2;
    // A currency has to be chosen, because without one the first step sets the rate back to 1 and
    // the rate under test would never be used.
    t2.fld_iCurrency.m_value = 2;
    t2.fld_ExchgRate.m_value = exchangeRate;
    Inputs in;
    in.corpType = corpType;
    // Both incomes lie far above any limit in the table, so the limit alone decides the deduction.
    in.netIncome = 2000000;
    in.activeBusinessIncome = 2000000;
    runReturn(t2, in);
    QVERIFY(std::isfinite(t2.fld_BusinessLimitTotal.m_value));
    QCOMPARE(t2.fld_410.m_value, limit);
    QCOMPARE(t2.fld_428.m_value, limit);
    QCOMPARE(t2.getReduceBusiLimit(), limit);
    // The deduction is 19 percent of the limit, rounded to whole units: 76000 for a limit of
    // 400000.
    QCOMPARE(t2.fld_430.m_value, std::floor(0.19 * limit + 0.5));
}

// The deduction is 19 percent of the least of active business income, taxable income and the
// reduced limit. With no reduction that is 450000, which gives 85500. Several rows keep this
// result although their limit falls, as long as it stays above 450000.
void TestT2Return::smallBusinessDeduction_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<double>("capital");
    QTest::addColumn<double>("line417");
    QTest::addColumn<double>("assigned");
    QTest::addColumn<double>("line415");
    QTest::addColumn<double>("amountE");
    QTest::addColumn<double>("amountG");
    QTest::addColumn<double>("line426");
    QTest::addColumn<double>("line428");
    QTest::addColumn<double>("line430");

    // Active business income 450000, taxable income 800000.
    QTest::newRow("no reduction") << 0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 500000.0 << 500000.0
                                  << 85500.0;
    // Capital counts only above 10 million, so exactly that amount gives no reduction.
    QTest::newRow("capital at the threshold") << 1 << 10000000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 500000.0
                                              << 500000.0 << 85500.0;
    // The charge is 0.225 percent of the capital above 10 million: 40 million x 0.00225 = 90000.
    // The reduction is the limit x 90000 / 90000, so the whole limit is gone.
    QTest::newRow("capital of 50 million") << 1 << 50000000.0 << 0.0 << 0.0 << 90000.0 << 500000.0 << 0.0 << 0.0
                                           << 0.0 << 0.0;
    QTest::newRow("associated, 15 million") << 3 << 15000000.0 << 0.0 << 0.0 << 11250.0 << 62500.0 << 0.0
                                            << 437500.0 << 437500.0 << 83125.0;
    // The limit falls by 25000 to 475000 but stays above the active income of 450000, so the
    // deduction doesn't change.
    QTest::newRow("current year, 12 million") << 2 << 12000000.0 << 0.0 << 0.0 << 4500.0 << 25000.0 << 0.0
                                              << 475000.0 << 475000.0 << 85500.0;
    // Investment income reduces the limit only above 50000; this row sits exactly on the edge.
    QTest::newRow("passive income at 50000") << 0 << 0.0 << 50000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 500000.0
                                             << 500000.0 << 85500.0;
    // Each unit above 50000 takes five off the limit: (100000 - 50000) x 5 = 250000. What is left
    // gives 250000 x 0.19 = 47500.
    QTest::newRow("passive income of 100000") << 0 << 0.0 << 100000.0 << 0.0 << 0.0 << 0.0 << 250000.0
                                              << 250000.0 << 250000.0 << 47500.0;
    // The greater reduction counts, not the two together.
    QTest::newRow("both reductions") << 3 << 15000000.0 << 100000.0 << 0.0 << 11250.0 << 62500.0 << 250000.0
                                     << 250000.0 << 250000.0 << 47500.0;
    QTest::newRow("limit assigned away") << 0 << 0.0 << 0.0 << 120000.0 << 0.0 << 0.0 << 0.0 << 500000.0
                                         << 380000.0 << 72200.0;
}

void TestT2Return::smallBusinessDeduction()
{
    QFETCH(int, option);
    QFETCH(double, capital);
    QFETCH(double, line417);
    QFETCH(double, assigned);

    TaxData_T2New t2;
    t2.fld_505_2.m_value = assigned * 0.25;
    t2.fld_505_4.m_value = assigned * 0.75;
    Inputs in;
    in.netIncome = 800000;
    in.activeBusinessIncome = 450000;
    in.capitalOption = option;
    in.capital = capital;
    in.adjustedAggregate = line417;
    runReturn(t2, in);
    QTEST(t2.fld_Line415.m_value, "line415");
    QTEST(t2.fld_LineEPage4.m_value, "amountE");
    QTEST(t2.fld_LineGPage4.m_value, "amountG");
    QTEST(t2.fld_426.m_value, "line426");
    QCOMPARE(t2.fld_515.m_value, assigned);
    QTEST(t2.fld_428.m_value, "line428");
    QTEST(t2.fld_430.m_value, "line430");
    QCOMPARE(t2.fld_Line430_1.m_value, t2.fld_430.m_value);
    // This copy of the business limit has to stay at the full amount in every row; the reductions
    // are taken off on other lines.
    QCOMPARE(t2.fld_410_2.m_value, 500000.0);
}

void TestT2Return::wholeReturn_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<double>("line430");
    QTest::addColumn<double>("line638");
    QTest::addColumn<double>("line639");
    QTest::addColumn<double>("line604");
    QTest::addColumn<double>("line620");
    QTest::addColumn<double>("line700");
    QTest::addColumn<double>("line450");
    QTest::addColumn<double>("line784");
    QTest::addColumn<double>("line770");
    QTest::addColumn<double>("refund");
    QTest::addColumn<double>("balance");

    // 400000 gives 152000 - 40000 - 76000 = 36000. With 12000 of provincial tax the total is
    // 48000, and instalments of 50000 leave 2000 to refund.
    QTest::newRow("CCPC within the limit, refund")
        << 0 << 76000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 36000.0 << 0.0 << 0.0 << 48000.0 << 2000.0 << 0.0;
    QTest::newRow("CCPC with investment income, balance due")
        << 1 << 66500.0 << 32500.0 << 0.0 << 21333.0 << 0.0 << 146333.0 << 61333.0 << 23000.0 << 146333.0 << 0.0
        << 23333.0;
    // 13 percent of the full million is 130000, so 380000 - 100000 - 130000 = 150000. The
    // instalments are exactly equal, and both refund and balance are zero.
    QTest::newRow("public corporation, general reduction")
        << 2 << 0.0 << 0.0 << 130000.0 << 0.0 << 0.0 << 150000.0 << 0.0 << 0.0 << 150000.0 << 0.0 << 0.0;
    QTest::newRow("public investment corporation")
        << 3 << 0.0 << 0.0 << 0.0 << 0.0 << 160000.0 << 120000.0 << 0.0 << 0.0 << 120000.0 << 30000.0 << 0.0;
    // The same corporation without the reduction pays 380000 - 100000 = 280000, which is 130000
    // more than its instalments.
    QTest::newRow("public corporation, reduction ticked off")
        << 4 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 280000.0 << 0.0 << 0.0 << 280000.0 << 0.0 << 130000.0;
    QTest::newRow("substantive CCPC") << 5 << 0.0 << 65000.0 << 0.0 << 10667.0 << 0.0 << 113667.0 << 30667.0
                                      << 0.0 << 113667.0 << 0.0 << 113667.0;
}

// The table holds only results; the inputs of each scenario are set in the switch below, and the
// scenario number ties the two together.
void TestT2Return::wholeReturn()
{
    QFETCH(int, scenario);

    Inputs in;
    switch (scenario) {
    case 0:
        in.netIncome = 400000;
        in.activeBusinessIncome = 400000;
        in.provincialTax = 12000;
        in.instalments = 50000;
        break;
    case 1:
        in.netIncome = 800000;
        in.activeBusinessIncome = 600000;
        in.aggregateInvestment = 200000;
        in.adjustedAggregate = 80000;
        in.erdtohStart = 10000;
        in.nerdtohStart = 5000;
        in.eligibleDividendRefund = 3000;
        in.otherDividendRefund = 20000;
        in.instalments = 100000;
        break;
    // Three returns with the same income and instalments. They differ only in the claim and the
    // ticked box, so any difference in tax comes from those two.
    case 2:
    case 3:
    case 4:
        in.corpType = 2;
        in.netIncome = 1000000;
        in.activeBusinessIncome = 1000000;
        in.instalments = 150000;
        in.claim620 = scenario == 3;
        in.line624 = 200000;
        in.generalReductionBox = scenario == 4;
        break;
    case 5:
        // Another private corporation that met the substantive-CCPC test.
        in.corpType = 1;
        in.substantiveCCPC = 0;
        in.netIncome = 600000;
        in.activeBusinessIncome = 600000;
        in.aggregateInvestment = 100000;
        break;
    }
    TaxData_T2New t2;
    runReturn(t2, in);
    QTEST(t2.fld_430.m_value, "line430");
    QTEST(t2.fld_Line638.m_value, "line638");
    QTEST(t2.fld_Line639.m_value, "line639");
    QTEST(t2.fld_Line604.m_value, "line604");
    QTEST(t2.fld_Line620.m_value, "line620");
    QTEST(t2.fld_Line700.m_value, "line700");
    QTEST(t2.fld_Line450.m_value, "line450");
    QTEST(t2.fld_Line784.m_value, "line784");
    QTEST(t2.fld_Line770.m_value, "line770");
    QTEST(t2.fld_Refund.m_value, "refund");
    QTEST(t2.fld_Balance.m_value, "balance");
    QCOMPARE(t2.fld_TotalFedTax.m_value, t2.fld_Line700.m_value);
    // The user's box is never written by the calculation.
    QCOMPARE(bool(t2.fld_Page5GeneralTaxReductionNotApply.m_value), in.generalReductionBox);
    QCOMPARE(bool(t2.fld_bClaimF620.m_value), in.claim620);
}

// Runs one form three times while its type changes, as happens when a user corrects an answer.
// Amounts worked out for the earlier type must not survive on the lines that the new type doesn't
// use.
void TestT2Return::generalReductionFollowsTheType()
{
    Inputs in;
    in.netIncome = 1000000;
    in.activeBusinessIncome = 1000000;
    TaxData_T2New t2;
    runReturn(t2, in);
    // The first half million is covered by the small business deduction, so the general reduction
    // applies to the other 500000: 500000 x 0.13 = 65000.
    QCOMPARE(t2.fld_Line638.m_value, 65000.0);
    QCOMPARE(t2.fld_Line639.m_value, 0.0);

    // Then the corporation turns out to be public.
    in.corpType = 2;
    runReturn(t2, in);
    QVERIFY(!t2.fld_Page5GeneralTaxReductionNotApply.m_value);
    QCOMPARE(t2.fld_Line638.m_value, 0.0);
    QCOMPARE(t2.fld_Line639.m_value, 130000.0);
    QCOMPARE(t2.fld_GeneralTaxReduction_total.m_value, 0.0);
    QCOMPARE(t2.fld_LineSPage5.m_value, 1000000.0);
    QVERIFY(t2.generalTaxReductionApplies());

    // A stale claim box of a type that cannot claim changes nothing.
    in.corpType = 1;
    in.claim620 = true;
    in.line624 = 10;
    runReturn(t2, in);
    QVERIFY(t2.fld_bClaimF620.m_value);
    QCOMPARE(t2.fld_Line620.m_value, 0.0);
    // runReturn() did put 10 on this line because the box is ticked, so a zero here means that a
    // calculation step cleared it.
    QCOMPARE(t2.fld_Line624.m_value, 0.0);
    QCOMPARE(t2.fld_Line639.m_value, 130000.0);
}

// Two accounts pay the refunds: AA draws on the eligible one, and DD on the non-eligible one and
// then on what AA left of the eligible one. In the additional refund row, AA takes 1000 of 5000
// and DD takes the 1000 of its own account. The other 2000 of DD fits into the remaining 4000, for
// 4000 in all.
void TestT2Return::dividendRefund_data()
{
    QTest::addColumn<double>("erdtoh");
    QTest::addColumn<double>("nerdtoh");
    QTest::addColumn<double>("partIVConnected"); // 2G
    QTest::addColumn<double>("partIVTotal");     // 2A
    QTest::addColumn<double>("losses");          // 2D
    QTest::addColumn<double>("aa");
    QTest::addColumn<double>("dd");
    QTest::addColumn<double>("line530");
    QTest::addColumn<double>("line545");
    QTest::addColumn<double>("refund");

    // The account holds more than is asked for, so the refund is the 3000 requested.
    QTest::newRow("eligible refund only") << 10000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 3000.0 << 0.0 << 10000.0
                                          << 0.0 << 3000.0;
    // Part IV tax of 10000 is divided between the accounts: 4000 from connected corporations to
    // the eligible one and the other 6000 to the non-eligible one. DD asks for 8000, takes the
    // 6000 and draws 2000 from the eligible account.
    QTest::newRow("Part IV tax") << 0.0 << 0.0 << 4000.0 << 10000.0 << 0.0 << 0.0 << 8000.0 << 4000.0 << 6000.0
                                 << 8000.0;
    // Non-eligible dividends beyond NERDTOH draw on the eligible account.
    QTest::newRow("additional refund") << 5000.0 << 1000.0 << 0.0 << 0.0 << 0.0 << 1000.0 << 3000.0 << 5000.0
                                       << 1000.0 << 4000.0;
    // Losses beyond the other Part IV tax reduce the eligible part.
    QTest::newRow("losses") << 0.0 << 0.0 << 4000.0 << 6000.0 << 3000.0 << 10000.0 << 0.0 << 3000.0 << 0.0
                            << 3000.0;
    // A negative opening balance counts as zero, so it can neither reduce the tax added during the
    // year nor lead to a negative refund.
    QTest::newRow("negative balances carried in") << -500.0 << -700.0 << 0.0 << 0.0 << 0.0 << 100.0 << 100.0
                                                  << 0.0 << 0.0 << 0.0;
}

// Calls the one step directly with the amounts of schedule 3 set by hand. In the losses row the
// other Part IV tax is 6000 - 4000 = 2000. Losses of 3000 use that up, the remaining 1000 brings
// the eligible part down to 3000, and this caps the 10000 asked for.
void TestT2Return::dividendRefund()
{
    QFETCH(double, erdtoh);
    QFETCH(double, nerdtoh);
    QFETCH(double, partIVConnected);
    QFETCH(double, partIVTotal);
    QFETCH(double, losses);
    QFETCH(double, aa);
    QFETCH(double, dd);

    TaxData_T2New t2;
    t2.fld_520.m_value = erdtoh;
    t2.fld_535.m_value = nerdtoh;
    t2.fld_Line2GSch3.m_value = partIVConnected;
    t2.fld_Line2ASch3.m_value = partIVTotal;
    t2.fld_Line2DSch3.m_value = losses;
    t2.fld_DivRefAA.m_value = aa;
    t2.fld_DivRefDD.m_value = dd;
    t2.CalculateDivRefund();
    // The step writes the corrected opening balances back into the fields, so the form shows the
    // zero that was used and not the negative entry.
    QCOMPARE(t2.fld_520.m_value, std::max(0.0, erdtoh));
    QCOMPARE(t2.fld_535.m_value, std::max(0.0, nerdtoh));
    QTEST(t2.fld_530.m_value, "line530");
    QTEST(t2.fld_545.m_value, "line545");
    QTEST(t2.fld_DivRefJJ.m_value, "refund");
    QCOMPARE(t2.fld_Line784.m_value, t2.fld_DivRefJJ.m_value);
}

// Covers two ways in which a division could spoil an amount: a zero rate, and a result that isn't
// a finite number.
void TestT2Return::nonFiniteAmountsStoreZero()
{
    TaxData_T2New t2;
    t2.fld_Line840.m_value = 1000;
    // The final step is called alone, so the clean-up that would repair the rate hasn't run. The
    // conversion itself has to treat zero as 1, and 1000 stays 1000.
    t2.fld_ExchgRate.m_value = 0.0;
    t2.CalculateFinal();
    QCOMPARE(t2.fld_Line840AsFuncCurrency.m_value, 1000.0);

    // The assignment goes to the field itself and so through its operator, which turns infinities
    // and NaN into 0. Writing to m_value, as most tests do, goes round that operator.
    t2.fld_Line770 = std::numeric_limits<double>::infinity();
    QCOMPARE(t2.fld_Line770.m_value, 0.0);
    t2.fld_Line770 = std::numeric_limits<double>::quiet_NaN();
    QCOMPARE(t2.fld_Line770.m_value, 0.0);
    t2.fld_Line770 = -std::numeric_limits<double>::infinity();
    QCOMPARE(t2.fld_Line770.m_value, 0.0);
}

// Looks at the questions that decide which parts of the first page are needed. On a new return
// they are all unanswered at -1, which counts the same as No.
void TestT2Return::queries()
{
    TaxData_T2New t2;
    QVERIFY(!t2.isTaxYearDateHHMMNeeded());
    // Each of the five answers is set to Yes alone and put back to No before the next one, which
    // shows that a single Yes is enough, whichever it is.
    for (CIntField *answer : {&t2.fld_AcqSection249_4, &t2.fld_DeemedEnd249_31, &t2.fld_FirstYearAmaiga,
                              &t2.fld_WindupSection88, &t2.fld_FinalYearB4Amaiga}) {
        answer->m_value = 0;
        QVERIFY(t2.isTaxYearDateHHMMNeeded());
        answer->m_value = 1;
    }
    QVERIFY(!t2.isTaxYearDateHHMMNeeded());
    QVERIFY(!t2.isBookLocationNeeded());
    // Incorporation asks for the location of the books. It isn't among the five answers that ask
    // for the times.
    t2.fld_FirstYearIncorp.m_value = 0;
    QVERIFY(t2.isBookLocationNeeded());
    t2.fld_StartDate.m_date = QDate(2024, 1, 1);
    t2.fld_EndDate.m_date = QDate(2024, 12, 31);
    // Both the first and the last day count, and 2024 is a leap year, which makes 366.
    QCOMPARE(t2.getDaysInTaxYear(), 366);
    QVERIFY(t2.isStartAfter2018());
    QVERIFY(!t2.isFirstAfter2018());
    std::list<CString> warnings;
    // The list is filled by reference, so it has to be empty both before and after for a return
    // without anything to warn about.
    t2.Warning(warnings);
    QVERIFY(warnings.empty());
}

// Starts the tests on a QCoreApplication, as nothing here needs a window system. The include below
// it is required because the class with Q_OBJECT is defined in this source file, and its generated
// code has to be compiled here.
QTEST_GUILESS_MAIN(TestT2Return)
#include "tst_t2return.moc"
