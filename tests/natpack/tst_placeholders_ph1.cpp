/*
 * Checks the tax form data classes from outside: how they are built, which named fields they
 * register, how they survive an archive round trip, and what their calculations return. The
 * helpers at the top create a form by class name, look up its fields and run Serialize against
 * memory. Each test then sets field values directly, calls one calculation or query and reads the
 * results back from the same form object. Forms are made anew in every test, so the shared state
 * is limited to static field settings, which initTestCase sets before the first test because
 * expected amounts depend on rounding to whole dollars.
 */
#include "gifi/cgifidata_farm_income.h"
#include "gifi/cgifidata_summaryincome.h"
#include "gifi/taxdata_gifi_balance_sch100.h"
#include "gifi/taxdata_gifi_income_nonfarm.h"
#include "gifi/taxdata_gifi_noteschecklist.h"
#include "sch1/taxdata_sch1.h"
#include "sch2/taxdata_sch2.h"
#include "sch23/taxdata_sch23.h"
#include "sch28/taxdata_sch28.h"
#include "sch3/taxdata_sch3.h"
#include "sch4/taxdata_sch4.h"
#include "sch49/taxdata_sch49.h"
#include "sch5/taxdata_sch5.h"
#include "sch50/taxdata_sch50.h"
#include "sch7/taxdata_sch7.h"
#include "sch8/cccaclasstable.h"
#include "sch8/taxdata_sch8.h"
#include "sch88/taxdata_sch88.h"
#include "sch9/taxdata_sch9.h"
#include "t2/taxdata_t2new.h"
#include "taxnote/taxdata_taxnote.h"

#include "core/mydatastream.h"

#include <QBuffer>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

namespace {

// Used for both writing and reading, so the two directions agree on the layout. It lies above the
// first versions that newFormDefaults checks, 65537 and 65937.
const unsigned int kArchiveVersion = 66041;

// One expectation about a registered field. fields_data copies each entry into a test row, and
// fields compares it with a newly built form.
struct FieldRow {
    // The class name as makeForm spells it; a form without a factory there makes the row fail.
    const char *form;
    // Compared with the m_name the field is registered under, not with the C++ member, so renaming
    // either side alone is noticed here.
    const char *name;
    // One of the FIELD_TYPE_ codes, compared with what getFieldType returns.
    int type;
    // 0 stands for a field without a number of its own, even if its name contains one, such as
    // fld_Line355. In repeated rows the row comes first, times 100000: fld_605_2 is 2 x 100000 +
    // 605 = 200605, and fld_BusiNumber_100 is 100 x 100000 + 200 = 10000200.
    int number;
};

// The fields the program, the plug-ins and the calculation reach by name,
// with their type codes and field numbers; GIFI classes are built as their
// current-year type.
const FieldRow kFields[] = {
    {"TaxData_T2New", "fld_bAmendedReturn", FIELD_TYPE_BOOL, 0},
    {"TaxData_T2New", "fld_BN1", FIELD_TYPE_STRING, 1},
    {"TaxData_T2New", "fld_BN2", FIELD_TYPE_STRING, 0},
    {"TaxData_T2New", "fld_StartDate", FIELD_TYPE_DATE, 60},
    {"TaxData_T2New", "fld_CorpName2", FIELD_TYPE_STRING, 2},
    {"TaxData_T2New", "fld_EndDate", FIELD_TYPE_DATE, 61},
    {"TaxData_T2New", "fld_CorpS5Type", FIELD_TYPE_INT, 0},
    {"TaxData_T2New", "fld_HeadOfficeChanged", FIELD_TYPE_INT, 10},
    {"TaxData_T2New", "fld_HeadOfficeAddr1", FIELD_TYPE_STRING, 11},
    {"TaxData_T2New", "fld_HeadOfficeCity", FIELD_TYPE_STRING, 15},
    {"TaxData_T2New", "fld_HeadOfficeProv", FIELD_TYPE_INT, 16},
    {"TaxData_T2New", "fld_HeadOfficeProv_Print", FIELD_TYPE_STRING, 0},
    {"TaxData_T2New", "fld_HeadOfficePostcode", FIELD_TYPE_STRING, 18},
    {"TaxData_T2New", "fld_HeadOfficeMailAddrChanged", FIELD_TYPE_INT, 20},
    {"TaxData_T2New", "fld_HeadOfficeMailProv", FIELD_TYPE_INT, 26},
    {"TaxData_T2New", "fld_BooksLocChanged", FIELD_TYPE_INT, 30},
    {"TaxData_T2New", "fld_BooksLocProv", FIELD_TYPE_INT, 36},
    {"TaxData_T2New", "fld_CorpType", FIELD_TYPE_INT, 40},
    {"TaxData_T2New", "fld_AcqSection249_4", FIELD_TYPE_INT, 63},
    {"TaxData_T2New", "fld_FirstYearIncorp", FIELD_TYPE_INT, 70},
    {"TaxData_T2New", "fld_FirstYearAmaiga", FIELD_TYPE_INT, 71},
    {"TaxData_T2New", "fld_WindupSection88", FIELD_TYPE_INT, 72},
    {"TaxData_T2New", "fld_ExchgRate", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_ResidentCAN", FIELD_TYPE_INT, 80},
    {"TaxData_T2New", "fld_TaxExemptSection149", FIELD_TYPE_INT, 85},
    {"TaxData_T2New", "fld_Line150", FIELD_TYPE_BOOL, 150},
    {"TaxData_T2New", "fld_Line160", FIELD_TYPE_BOOL, 160},
    {"TaxData_T2New", "fld_Line161", FIELD_TYPE_BOOL, 161},
    {"TaxData_T2New", "fld_Line151", FIELD_TYPE_BOOL, 151},
    {"TaxData_T2New", "fld_Line162", FIELD_TYPE_BOOL, 162},
    {"TaxData_T2New", "fld_Line163", FIELD_TYPE_BOOL, 163},
    {"TaxData_T2New", "fld_Line164", FIELD_TYPE_BOOL, 164},
    {"TaxData_T2New", "fld_Line165", FIELD_TYPE_BOOL, 165},
    {"TaxData_T2New", "fld_Line168", FIELD_TYPE_BOOL, 168},
    {"TaxData_T2New", "fld_Line169", FIELD_TYPE_BOOL, 169},
    {"TaxData_T2New", "fld_Line170", FIELD_TYPE_BOOL, 170},
    {"TaxData_T2New", "fld_Line173", FIELD_TYPE_BOOL, 173},
    {"TaxData_T2New", "fld_Line180", FIELD_TYPE_BOOL, 180},
    {"TaxData_T2New", "fld_Line201", FIELD_TYPE_BOOL, 201},
    {"TaxData_T2New", "fld_Line202", FIELD_TYPE_BOOL, 202},
    {"TaxData_T2New", "fld_Line203", FIELD_TYPE_BOOL, 203},
    {"TaxData_T2New", "fld_Line204", FIELD_TYPE_BOOL, 204},
    {"TaxData_T2New", "fld_Line205", FIELD_TYPE_BOOL, 205},
    {"TaxData_T2New", "fld_Line206", FIELD_TYPE_BOOL, 206},
    {"TaxData_T2New", "fld_Line207", FIELD_TYPE_BOOL, 207},
    {"TaxData_T2New", "fld_Line208", FIELD_TYPE_BOOL, 208},
    {"TaxData_T2New", "fld_Line212", FIELD_TYPE_BOOL, 212},
    {"TaxData_T2New", "fld_Line213", FIELD_TYPE_BOOL, 213},
    {"TaxData_T2New", "fld_Line216", FIELD_TYPE_BOOL, 216},
    {"TaxData_T2New", "fld_Line217", FIELD_TYPE_BOOL, 217},
    {"TaxData_T2New", "fld_Line218", FIELD_TYPE_BOOL, 218},
    {"TaxData_T2New", "fld_Line220", FIELD_TYPE_BOOL, 220},
    {"TaxData_T2New", "fld_Line221", FIELD_TYPE_BOOL, 221},
    {"TaxData_T2New", "fld_Line227", FIELD_TYPE_BOOL, 227},
    {"TaxData_T2New", "fld_Line231", FIELD_TYPE_BOOL, 231},
    {"TaxData_T2New", "fld_Line232", FIELD_TYPE_BOOL, 232},
    {"TaxData_T2New", "fld_Line233", FIELD_TYPE_BOOL, 233},
    {"TaxData_T2New", "fld_Line238", FIELD_TYPE_BOOL, 238},
    {"TaxData_T2New", "fld_Line242", FIELD_TYPE_BOOL, 242},
    {"TaxData_T2New", "fld_Line243", FIELD_TYPE_BOOL, 243},
    {"TaxData_T2New", "fld_Line244", FIELD_TYPE_BOOL, 244},
    {"TaxData_T2New", "fld_Line250", FIELD_TYPE_BOOL, 250},
    {"TaxData_T2New", "fld_Line253", FIELD_TYPE_BOOL, 253},
    {"TaxData_T2New", "fld_Line254", FIELD_TYPE_BOOL, 254},
    {"TaxData_T2New", "fld_Line272", FIELD_TYPE_BOOL, 272},
    {"TaxData_T2New", "fld_Line259", FIELD_TYPE_BOOL, 259},
    {"TaxData_T2New", "fld_Line262", FIELD_TYPE_BOOL, 262},
    {"TaxData_T2New", "fld_Line263", FIELD_TYPE_BOOL, 263},
    {"TaxData_T2New", "fld_Line265", FIELD_TYPE_BOOL, 265},
    {"TaxData_T2New", "fld_Line268", FIELD_TYPE_BOOL, 268},
    {"TaxData_T2New", "fld_Line269", FIELD_TYPE_BOOL, 269},
    {"TaxData_T2New", "fld_Line273", FIELD_TYPE_BOOL, 273},
    {"TaxData_T2New", "fld_Line274", FIELD_TYPE_BOOL, 274},
    {"TaxData_T2New", "fld_Line276", FIELD_TYPE_BOOL, 276},
    {"TaxData_T2New", "fld_Line277", FIELD_TYPE_BOOL, 277},
    {"TaxData_T2New", "fld_Line278", FIELD_TYPE_BOOL, 278},
    {"TaxData_T2New", "fld_Line279", FIELD_TYPE_BOOL, 279},
    {"TaxData_T2New", "fld_Inactive", FIELD_TYPE_INT, 280},
    {"TaxData_T2New", "fld_290", FIELD_TYPE_INT, 290},
    {"TaxData_T2New", "fld_NetInc", FIELD_TYPE_FLOAT, 300},
    {"TaxData_T2New", "fld_CharityDonation", FIELD_TYPE_FLOAT, 311},
    {"TaxData_T2New", "fld_CulturalGift", FIELD_TYPE_FLOAT, 313},
    {"TaxData_T2New", "fld_EcoGift", FIELD_TYPE_FLOAT, 314},
    {"TaxData_T2New", "fld_Line320", FIELD_TYPE_FLOAT, 320},
    {"TaxData_T2New", "fld_Line325", FIELD_TYPE_FLOAT, 325},
    {"TaxData_T2New", "fld_NonCapitalLoss", FIELD_TYPE_FLOAT, 331},
    {"TaxData_T2New", "fld_NetCapitalLoss", FIELD_TYPE_FLOAT, 332},
    {"TaxData_T2New", "fld_RestrictedFarmLoss", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_FarmLoss", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_LimitedPartnerLoss", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line336", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line340", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line350", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line352", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_TotalFromLine311To350", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_LineCPage2", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line355", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_TaxableInc", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_IncomeFromActiveBusiness", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line405", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line405_overwrite", FIELD_TYPE_BOOL, 0},
    {"TaxData_T2New", "fld_BusinessLimitTotal", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_410", FIELD_TYPE_FLOAT, 410},
    {"TaxData_T2New", "fld_ws_415_option", FIELD_TYPE_INT, 0},
    {"TaxData_T2New", "fld_ws_capital_prior_year", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_ws_capital_cur_year", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_ws_capital_associated", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line415", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_LineEPage4", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_overwrite_417", FIELD_TYPE_BOOL, 0},
    {"TaxData_T2New", "fld_417", FIELD_TYPE_FLOAT, 417},
    {"TaxData_T2New", "fld_422", FIELD_TYPE_FLOAT, 422},
    {"TaxData_T2New", "fld_426", FIELD_TYPE_FLOAT, 426},
    {"TaxData_T2New", "fld_428", FIELD_TYPE_FLOAT, 428},
    {"TaxData_T2New", "fld_ABCFLeast", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_430", FIELD_TYPE_FLOAT, 430},
    {"TaxData_T2New", "fld_NumDaysTaxYear", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_NumDaysTaxYearPage5", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_NumDaysTaxYearPage6", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_NumDaysTaxYearPage7", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_NumDaysTaxYearPage8", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_LineBPage5", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_LineGPage5", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_LineNPage5", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line440", FIELD_TYPE_FLOAT, 440},
    {"TaxData_T2New", "fld_Line445", FIELD_TYPE_FLOAT, 445},
    {"TaxData_T2New", "fld_Line2GSch3", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line2JSch3", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line2ASch3", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line4DSch43", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line2DSch3", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_DivRefAA", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_DivRefDD", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_LineAPage7", FIELD_TYPE_FLOAT, 550},
    {"TaxData_T2New", "fld_555credit", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_565", FIELD_TYPE_FLOAT, 565},
    {"TaxData_T2New", "fld_580", FIELD_TYPE_FLOAT, 580},
    {"TaxData_T2New", "fld_Line602Page7", FIELD_TYPE_FLOAT, 602},
    {"TaxData_T2New", "fld_AggregateInvInc", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line604", FIELD_TYPE_FLOAT, 604},
    {"TaxData_T2New", "fld_LineEPage7", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line608", FIELD_TYPE_FLOAT, 608},
    {"TaxData_T2New", "fld_Line616", FIELD_TYPE_FLOAT, 616},
    {"TaxData_T2New", "fld_bClaimF620", FIELD_TYPE_BOOL, 0},
    {"TaxData_T2New", "fld_Line620", FIELD_TYPE_FLOAT, 620},
    {"TaxData_T2New", "fld_Line624", FIELD_TYPE_FLOAT, 624},
    {"TaxData_T2New", "fld_Line632", FIELD_TYPE_FLOAT, 632},
    {"TaxData_T2New", "fld_Line636", FIELD_TYPE_FLOAT, 636},
    {"TaxData_T2New", "fld_Line638", FIELD_TYPE_FLOAT, 638},
    {"TaxData_T2New", "fld_Line639", FIELD_TYPE_FLOAT, 639},
    {"TaxData_T2New", "fld_Line640", FIELD_TYPE_FLOAT, 640},
    {"TaxData_T2New", "fld_Line652", FIELD_TYPE_FLOAT, 652},
    {"TaxData_T2New", "fld_LineFPage7", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Part1TaxPayable", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line700", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line705", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line710", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line712", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line716", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line720", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line724", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line725", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line726", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line727", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line728", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_TotalFedTax", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line750", FIELD_TYPE_INT, 0},
    {"TaxData_T2New", "fld_Line760", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line770", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line780", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line784", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line788", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line792", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line795", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line796", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line797", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line798", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line800", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line808", FIELD_TYPE_FLOAT, 808},
    {"TaxData_T2New", "fld_Line812", FIELD_TYPE_FLOAT, 812},
    {"TaxData_T2New", "fld_Line840", FIELD_TYPE_FLOAT, 840},
    {"TaxData_T2New", "fld_Line840AsFuncCurrency", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line890", FIELD_TYPE_FLOAT, 890},
    {"TaxData_T2New", "fld_Balance", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Refund", FIELD_TYPE_FLOAT, 0},
    {"TaxData_T2New", "fld_Line896", FIELD_TYPE_INT, 896},
    {"TaxData_T2New", "fld_920", FIELD_TYPE_STRING, 920},
    {"TaxData_T2New", "fld_925", FIELD_TYPE_STRING, 925},
    {"TaxData_T2New", "fld_LastName", FIELD_TYPE_STRING, 950},
    {"TaxData_T2New", "fld_FirstName", FIELD_TYPE_STRING, 951},
    {"TaxData_T2New", "fld_Position", FIELD_TYPE_STRING, 954},
    {"TaxData_T2New", "fld_ReturnDate", FIELD_TYPE_DATE, 955},
    {"TaxData_T2New", "fld_Phone", FIELD_TYPE_STRING, 956},
    {"TaxData_T2New", "fld_FileStatus", FIELD_TYPE_INT, 0},
    {"TaxData_T2New", "fld_ConfirmCode", FIELD_TYPE_STRING, 0},
    {"TaxData_T2New", "fld_FileDate", FIELD_TYPE_STRING, 0},
    {"TaxData_Sch1", "fld_A", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch1", "fld_101", FIELD_TYPE_FLOAT, 101},
    {"TaxData_Sch1", "fld_101_overwrite", FIELD_TYPE_BOOL, 0},
    {"TaxData_Sch1", "fld_102_overwrite", FIELD_TYPE_BOOL, 0},
    {"TaxData_Sch1", "fld_102", FIELD_TYPE_FLOAT, 102},
    {"TaxData_Sch1", "fld_103", FIELD_TYPE_FLOAT, 103},
    {"TaxData_Sch1", "fld_104_overwrite", FIELD_TYPE_BOOL, 0},
    {"TaxData_Sch1", "fld_104", FIELD_TYPE_FLOAT, 104},
    {"TaxData_Sch1", "fld_105_overwrite", FIELD_TYPE_BOOL, 0},
    {"TaxData_Sch1", "fld_105", FIELD_TYPE_FLOAT, 105},
    {"TaxData_Sch1", "fld_106", FIELD_TYPE_FLOAT, 106},
    {"TaxData_Sch1", "fld_106_overwrite", FIELD_TYPE_BOOL, 0},
    {"TaxData_Sch1", "fld_107", FIELD_TYPE_FLOAT, 107},
    {"TaxData_Sch1", "fld_110", FIELD_TYPE_FLOAT, 110},
    {"TaxData_Sch1", "fld_111", FIELD_TYPE_FLOAT, 111},
    {"TaxData_Sch1", "fld_112", FIELD_TYPE_FLOAT, 112},
    {"TaxData_Sch1", "fld_113", FIELD_TYPE_FLOAT, 113},
    {"TaxData_Sch1", "fld_114", FIELD_TYPE_FLOAT, 114},
    {"TaxData_Sch1", "fld_115", FIELD_TYPE_FLOAT, 115},
    {"TaxData_Sch1", "fld_116", FIELD_TYPE_FLOAT, 116},
    {"TaxData_Sch1", "fld_117", FIELD_TYPE_FLOAT, 117},
    {"TaxData_Sch1", "fld_118_overwrite", FIELD_TYPE_BOOL, 0},
    {"TaxData_Sch1", "fld_118", FIELD_TYPE_FLOAT, 118},
    {"TaxData_Sch1", "fld_119", FIELD_TYPE_FLOAT, 119},
    {"TaxData_Sch1", "fld_120", FIELD_TYPE_FLOAT, 120},
    {"TaxData_Sch1", "fld_121", FIELD_TYPE_FLOAT, 121},
    {"TaxData_Sch1", "fld_121_overwrite", FIELD_TYPE_BOOL, 0},
    {"TaxData_Sch1", "fld_122", FIELD_TYPE_FLOAT, 122},
    {"TaxData_Sch1", "fld_123", FIELD_TYPE_FLOAT, 123},
    {"TaxData_Sch1", "fld_123_overwrite", FIELD_TYPE_BOOL, 0},
    {"TaxData_Sch1", "fld_124", FIELD_TYPE_FLOAT, 124},
    {"TaxData_Sch1", "fld_125", FIELD_TYPE_FLOAT, 125},
    {"TaxData_Sch1", "fld_126", FIELD_TYPE_FLOAT, 126},
    {"TaxData_Sch1", "fld_127", FIELD_TYPE_FLOAT, 127},
    {"TaxData_Sch1", "fld_128", FIELD_TYPE_FLOAT, 128},
    {"TaxData_Sch1", "fld_129", FIELD_TYPE_FLOAT, 129},
    {"TaxData_Sch1", "fld_130", FIELD_TYPE_FLOAT, 130},
    {"TaxData_Sch1", "fld_131", FIELD_TYPE_FLOAT, 131},
    {"TaxData_Sch1", "fld_132", FIELD_TYPE_FLOAT, 132},
    {"TaxData_Sch1", "fld_199", FIELD_TYPE_FLOAT, 199},
    {"TaxData_Sch1", "fld_500", FIELD_TYPE_FLOAT, 500},
    {"TaxData_Sch1", "fld_AplusB", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch1", "fld_401_overwrite", FIELD_TYPE_BOOL, 0},
    {"TaxData_Sch1", "fld_401", FIELD_TYPE_FLOAT, 401},
    {"TaxData_Sch1", "fld_402", FIELD_TYPE_FLOAT, 402},
    {"TaxData_Sch1", "fld_403", FIELD_TYPE_FLOAT, 403},
    {"TaxData_Sch1", "fld_404", FIELD_TYPE_FLOAT, 404},
    {"TaxData_Sch1", "fld_406", FIELD_TYPE_FLOAT, 406},
    {"TaxData_Sch1", "fld_407", FIELD_TYPE_FLOAT, 407},
    {"TaxData_Sch1", "fld_408", FIELD_TYPE_FLOAT, 408},
    {"TaxData_Sch1", "fld_409", FIELD_TYPE_FLOAT, 409},
    {"TaxData_Sch1", "fld_410", FIELD_TYPE_FLOAT, 410},
    {"TaxData_Sch1", "fld_411", FIELD_TYPE_FLOAT, 411},
    {"TaxData_Sch1", "fld_413", FIELD_TYPE_FLOAT, 413},
    {"TaxData_Sch1", "fld_414", FIELD_TYPE_FLOAT, 414},
    {"TaxData_Sch1", "fld_416", FIELD_TYPE_FLOAT, 416},
    {"TaxData_Sch1", "fld_417", FIELD_TYPE_FLOAT, 417},
    {"TaxData_Sch1", "fld_418", FIELD_TYPE_FLOAT, 418},
    {"TaxData_Sch1", "fld_499", FIELD_TYPE_FLOAT, 499},
    {"TaxData_Sch1", "fld_510", FIELD_TYPE_FLOAT, 510},
    {"TaxData_Sch1", "fld_T2_300", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch1", "fld_201", FIELD_TYPE_FLOAT, 201},
    {"TaxData_Sch1", "fld_202", FIELD_TYPE_FLOAT, 202},
    {"TaxData_Sch1", "fld_203", FIELD_TYPE_FLOAT, 203},
    {"TaxData_Sch1", "fld_204", FIELD_TYPE_FLOAT, 204},
    {"TaxData_Sch1", "fld_205_notused", FIELD_TYPE_FLOAT, 205},
    {"TaxData_Sch1", "fld_206", FIELD_TYPE_FLOAT, 206},
    {"TaxData_Sch1", "fld_207_notused", FIELD_TYPE_FLOAT, 207},
    {"TaxData_Sch1", "fld_208", FIELD_TYPE_FLOAT, 208},
    {"TaxData_Sch1", "fld_209", FIELD_TYPE_FLOAT, 209},
    {"TaxData_Sch1", "fld_210", FIELD_TYPE_FLOAT, 210},
    {"TaxData_Sch1", "fld_211", FIELD_TYPE_FLOAT, 211},
    {"TaxData_Sch1", "fld_212", FIELD_TYPE_FLOAT, 212},
    {"TaxData_Sch1", "fld_213", FIELD_TYPE_FLOAT, 213},
    {"TaxData_Sch1", "fld_214", FIELD_TYPE_FLOAT, 214},
    {"TaxData_Sch1", "fld_215", FIELD_TYPE_FLOAT, 215},
    {"TaxData_Sch1", "fld_216", FIELD_TYPE_FLOAT, 216},
    {"TaxData_Sch1", "fld_217", FIELD_TYPE_FLOAT, 217},
    {"TaxData_Sch1", "fld_218", FIELD_TYPE_FLOAT, 218},
    {"TaxData_Sch1", "fld_219", FIELD_TYPE_FLOAT, 219},
    {"TaxData_Sch1", "fld_220", FIELD_TYPE_FLOAT, 220},
    {"TaxData_Sch1", "fld_221", FIELD_TYPE_FLOAT, 221},
    {"TaxData_Sch1", "fld_222", FIELD_TYPE_FLOAT, 222},
    {"TaxData_Sch1", "fld_223_notused", FIELD_TYPE_FLOAT, 223},
    {"TaxData_Sch1", "fld_224", FIELD_TYPE_FLOAT, 224},
    {"TaxData_Sch1", "fld_225_notused", FIELD_TYPE_FLOAT, 225},
    {"TaxData_Sch1", "fld_226", FIELD_TYPE_FLOAT, 226},
    {"TaxData_Sch1", "fld_227", FIELD_TYPE_FLOAT, 227},
    {"TaxData_Sch1", "fld_228", FIELD_TYPE_FLOAT, 228},
    {"TaxData_Sch1", "fld_229", FIELD_TYPE_FLOAT, 229},
    {"TaxData_Sch1", "fld_230", FIELD_TYPE_FLOAT, 230},
    {"TaxData_Sch1", "fld_231", FIELD_TYPE_FLOAT, 231},
    {"TaxData_Sch1", "fld_232", FIELD_TYPE_FLOAT, 232},
    {"TaxData_Sch1", "fld_233", FIELD_TYPE_FLOAT, 233},
    {"TaxData_Sch1", "fld_234", FIELD_TYPE_FLOAT, 234},
    {"TaxData_Sch1", "fld_235", FIELD_TYPE_FLOAT, 235},
    {"TaxData_Sch1", "fld_236", FIELD_TYPE_FLOAT, 236},
    {"TaxData_Sch1", "fld_237", FIELD_TYPE_FLOAT, 237},
    {"TaxData_Sch1", "fld_238", FIELD_TYPE_FLOAT, 238},
    {"TaxData_Sch1", "fld_239", FIELD_TYPE_FLOAT, 239},
    {"TaxData_Sch1", "fld_248", FIELD_TYPE_FLOAT, 248},
    {"TaxData_Sch1", "fld_249", FIELD_TYPE_FLOAT, 249},
    {"TaxData_Sch1", "fld_250", FIELD_TYPE_FLOAT, 250},
    {"TaxData_Sch1", "fld_251", FIELD_TYPE_FLOAT, 251},
    {"TaxData_Sch1", "fld_252", FIELD_TYPE_FLOAT, 252},
    {"TaxData_Sch1", "fld_253", FIELD_TYPE_FLOAT, 253},
    {"TaxData_Sch1", "fld_254", FIELD_TYPE_FLOAT, 254},
    {"TaxData_Sch1", "fld_605_1", FIELD_TYPE_STRING, 100605},
    {"TaxData_Sch1", "fld_295_1", FIELD_TYPE_FLOAT, 100295},
    {"TaxData_Sch1", "fld_605_2", FIELD_TYPE_STRING, 200605},
    {"TaxData_Sch1", "fld_295_2", FIELD_TYPE_FLOAT, 200295},
    {"TaxData_Sch1", "fld_605_3", FIELD_TYPE_STRING, 300605},
    {"TaxData_Sch1", "fld_295_3", FIELD_TYPE_FLOAT, 300295},
    {"TaxData_Sch1", "fld_605_4", FIELD_TYPE_STRING, 400605},
    {"TaxData_Sch1", "fld_295_4", FIELD_TYPE_FLOAT, 400295},
    {"TaxData_Sch1", "fld_605_5", FIELD_TYPE_STRING, 500605},
    {"TaxData_Sch1", "fld_295_5", FIELD_TYPE_FLOAT, 500295},
    {"TaxData_Sch1", "fld_296", FIELD_TYPE_FLOAT, 296},
    {"TaxData_Sch1", "fld_total_page2", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch1", "fld_300", FIELD_TYPE_FLOAT, 300},
    {"TaxData_Sch1", "fld_301", FIELD_TYPE_FLOAT, 301},
    {"TaxData_Sch1", "fld_302", FIELD_TYPE_FLOAT, 302},
    {"TaxData_Sch1", "fld_303", FIELD_TYPE_FLOAT, 303},
    {"TaxData_Sch1", "fld_304", FIELD_TYPE_FLOAT, 304},
    {"TaxData_Sch1", "fld_305_notused", FIELD_TYPE_FLOAT, 305},
    {"TaxData_Sch1", "fld_306", FIELD_TYPE_FLOAT, 306},
    {"TaxData_Sch1", "fld_307", FIELD_TYPE_FLOAT, 307},
    {"TaxData_Sch1", "fld_308_notused", FIELD_TYPE_FLOAT, 308},
    {"TaxData_Sch1", "fld_309", FIELD_TYPE_FLOAT, 309},
    {"TaxData_Sch1", "fld_310", FIELD_TYPE_FLOAT, 310},
    {"TaxData_Sch1", "fld_311", FIELD_TYPE_FLOAT, 311},
    {"TaxData_Sch1", "fld_312", FIELD_TYPE_FLOAT, 312},
    {"TaxData_Sch1", "fld_313", FIELD_TYPE_FLOAT, 313},
    {"TaxData_Sch1", "fld_314", FIELD_TYPE_FLOAT, 314},
    {"TaxData_Sch1", "fld_315", FIELD_TYPE_FLOAT, 315},
    {"TaxData_Sch1", "fld_316", FIELD_TYPE_FLOAT, 316},
    {"TaxData_Sch1", "fld_347", FIELD_TYPE_FLOAT, 347},
    {"TaxData_Sch1", "fld_348", FIELD_TYPE_FLOAT, 348},
    {"TaxData_Sch1", "fld_349", FIELD_TYPE_FLOAT, 349},
    {"TaxData_Sch1", "fld_350", FIELD_TYPE_FLOAT, 350},
    {"TaxData_Sch1", "fld_340", FIELD_TYPE_FLOAT, 340},
    {"TaxData_Sch1", "fld_341", FIELD_TYPE_FLOAT, 341},
    {"TaxData_Sch1", "fld_342", FIELD_TYPE_FLOAT, 342},
    {"TaxData_Sch1", "fld_343_notused", FIELD_TYPE_FLOAT, 343},
    {"TaxData_Sch1", "fld_344", FIELD_TYPE_FLOAT, 344},
    {"TaxData_Sch1", "fld_345", FIELD_TYPE_FLOAT, 345},
    {"TaxData_Sch1", "fld_346_notused_notused", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch1", "fld_705_1", FIELD_TYPE_STRING, 100705},
    {"TaxData_Sch1", "fld_395_1", FIELD_TYPE_FLOAT, 100395},
    {"TaxData_Sch1", "fld_705_2", FIELD_TYPE_STRING, 200705},
    {"TaxData_Sch1", "fld_395_2", FIELD_TYPE_FLOAT, 200395},
    {"TaxData_Sch1", "fld_705_3", FIELD_TYPE_STRING, 300705},
    {"TaxData_Sch1", "fld_395_3", FIELD_TYPE_FLOAT, 300395},
    {"TaxData_Sch1", "fld_705_4", FIELD_TYPE_STRING, 400705},
    {"TaxData_Sch1", "fld_395_4", FIELD_TYPE_FLOAT, 400395},
    {"TaxData_Sch1", "fld_705_5", FIELD_TYPE_STRING, 500705},
    {"TaxData_Sch1", "fld_395_5", FIELD_TYPE_FLOAT, 500395},
    {"TaxData_Sch1", "fld_396", FIELD_TYPE_FLOAT, 396},
    {"TaxData_Sch1", "fld_total_page3", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch8", "fld_Recapture", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch8", "fld_TerminalLoss", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch8", "fld_CCA", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch2", "fld_210", FIELD_TYPE_FLOAT, 210},
    {"TaxData_Sch2", "fld_260", FIELD_TYPE_FLOAT, 260},
    {"TaxData_Sch2", "fld_262Credit", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch2", "fld_263Credit", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch2", "fld_265Credit", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch2", "fld_410", FIELD_TYPE_FLOAT, 410},
    {"TaxData_Sch2", "fld_460", FIELD_TYPE_FLOAT, 460},
    {"TaxData_Sch2", "fld_520", FIELD_TYPE_FLOAT, 520},
    {"TaxData_Sch2", "fld_560", FIELD_TYPE_FLOAT, 560},
    {"TaxData_Sch50", "fld_CorpName2", FIELD_TYPE_STRING, 0},
    {"TaxData_Sch50", "fld_BusiNumber", FIELD_TYPE_STRING, 0},
    {"TaxData_Sch50", "fld_TaxYearEnd", FIELD_TYPE_DATE, 0},
    {"TaxData_Sch3", "fld_Part1_230_total", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_1A", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_1B", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_1C", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_1D", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_1E", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_Part2_PartIVTax_b4_deduction", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_Part2_320", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_Part2_330", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_Part2_335", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_Part2_340", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_Part2_345", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_Part2_TotalLoss", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_Part2_b4_360", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_Part2_360", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_2F", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_2G", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_2I", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_2J", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_Part3_460", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_Part3_3B", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch3", "fld_Part3_3C", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch4", "fld_netincome", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch4", "fld_rife_deducted", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch4", "fld_130", FIELD_TYPE_FLOAT, 130},
    {"TaxData_Sch4", "fld_135", FIELD_TYPE_FLOAT, 135},
    {"TaxData_Sch4", "fld_210", FIELD_TYPE_FLOAT, 210},
    {"TaxData_Sch4", "fld_225", FIELD_TYPE_FLOAT, 225},
    {"TaxData_Sch4", "fld_330", FIELD_TYPE_FLOAT, 330},
    {"TaxData_Sch4", "fld_335", FIELD_TYPE_FLOAT, 335},
    {"TaxData_Sch4", "fld_410", FIELD_TYPE_FLOAT, 410},
    {"TaxData_Sch4", "fld_430", FIELD_TYPE_FLOAT, 430},
    {"TaxData_Sch4", "fld_480", FIELD_TYPE_FLOAT, 480},
    {"TaxData_Sch4", "fld_502", FIELD_TYPE_FLOAT, 502},
    {"TaxData_Sch4", "fld_510", FIELD_TYPE_FLOAT, 510},
    {"TaxData_Sch4", "fld_530", FIELD_TYPE_FLOAT, 530},
    {"TaxData_Sch4", "fld_580", FIELD_TYPE_FLOAT, 580},
    {"TaxData_Sch4", "fld_F222Sch1", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch4", "fld_part7_675_total", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch4", "fld_730", FIELD_TYPE_FLOAT, 730},
    {"TaxData_Sch7", "fld_page1_002", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch7", "fld_page1_012", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch7", "fld_page1_022", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch7", "fld_page1_032", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch7", "fld_page1_062", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch7", "fld_page1_092", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch7", "fld_page2_079", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch7", "fld_page3_P", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch7", "fld_part5_k", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch7", "fld_after_500", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch7", "fld_IncActBusi", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch7", "fld_745", FIELD_TYPE_FLOAT, 745},
    {"TaxData_Sch7", "fld_744", FIELD_TYPE_FLOAT, 744},
    {"TaxData_Sch7", "fld_page1_002_overwrite", FIELD_TYPE_BOOL, 0},
    {"TaxData_Sch7", "fld_page1_012_overwrite", FIELD_TYPE_BOOL, 0},
    {"TaxData_Sch7", "fld_ws_overwrite_page1_032", FIELD_TYPE_BOOL, 0},
    {"TaxData_Sch7", "fld_ws_overwrite_page1_062", FIELD_TYPE_BOOL, 0},
    {"TaxData_Sch7", "fld_ws_bFirstAfter2018", FIELD_TYPE_BOOL, 0},
    {"TaxData_Sch23", "fld_CalYear", FIELD_TYPE_STRING, 50},
    {"TaxData_Sch23", "fld_BusiName2_1", FIELD_TYPE_STRING, 100100},
    {"TaxData_Sch23", "fld_BusiNumber_1", FIELD_TYPE_STRING, 100200},
    {"TaxData_Sch23", "fld_AsscCode_1", FIELD_TYPE_INT, 100300},
    {"TaxData_Sch23", "fld_LimitB4_1", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch23", "fld_Percent_1", FIELD_TYPE_FLOAT, 100350},
    {"TaxData_Sch23", "fld_LimitAfter_1", FIELD_TYPE_FLOAT, 100400},
    {"TaxData_Sch23", "fld_BusiName2_2", FIELD_TYPE_STRING, 200100},
    {"TaxData_Sch23", "fld_BusiNumber_2", FIELD_TYPE_STRING, 200200},
    {"TaxData_Sch23", "fld_AsscCode_2", FIELD_TYPE_INT, 200300},
    {"TaxData_Sch23", "fld_LimitB4_2", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch23", "fld_Percent_2", FIELD_TYPE_FLOAT, 200350},
    {"TaxData_Sch23", "fld_LimitAfter_2", FIELD_TYPE_FLOAT, 200400},
    {"TaxData_Sch23", "fld_BusiName2_100", FIELD_TYPE_STRING, 10000100},
    {"TaxData_Sch23", "fld_BusiNumber_100", FIELD_TYPE_STRING, 10000200},
    {"TaxData_Sch23", "fld_AsscCode_100", FIELD_TYPE_INT, 10000300},
    {"TaxData_Sch23", "fld_LimitB4_100", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch23", "fld_Percent_100", FIELD_TYPE_FLOAT, 10000350},
    {"TaxData_Sch23", "fld_LimitAfter_100", FIELD_TYPE_FLOAT, 10000400},
    {"TaxData_Sch49", "fld_CalYear", FIELD_TYPE_STRING, 50},
    {"TaxData_Sch49", "fld_CorpName_1", FIELD_TYPE_STRING, 100100},
    {"TaxData_Sch49", "fld_BN_1", FIELD_TYPE_STRING, 100200},
    {"TaxData_Sch49", "fld_bCCPC_1", FIELD_TYPE_BOOL, 100300},
    {"TaxData_Sch49", "fld_ExpLimitAlloc_1", FIELD_TYPE_FLOAT, 100400},
    {"TaxData_Sch49", "fld_CorpName_5", FIELD_TYPE_STRING, 500100},
    {"TaxData_Sch49", "fld_BN_5", FIELD_TYPE_STRING, 500200},
    {"TaxData_Sch49", "fld_bCCPC_5", FIELD_TYPE_BOOL, 500300},
    {"TaxData_Sch49", "fld_ExpLimitAlloc_5", FIELD_TYPE_FLOAT, 500400},
    {"TaxData_Sch49", "fld_CorpName_6", FIELD_TYPE_STRING, 600100},
    {"TaxData_Sch49", "fld_BN_6", FIELD_TYPE_STRING, 600200},
    {"TaxData_Sch49", "fld_bCCPC_6", FIELD_TYPE_BOOL, 600300},
    {"TaxData_Sch49", "fld_ExpLimitAlloc_6", FIELD_TYPE_FLOAT, 600400},
    {"TaxData_Sch49", "fld_CorpName_20", FIELD_TYPE_STRING, 2000100},
    {"TaxData_Sch49", "fld_BN_20", FIELD_TYPE_STRING, 2000200},
    {"TaxData_Sch49", "fld_bCCPC_20", FIELD_TYPE_BOOL, 2000300},
    {"TaxData_Sch49", "fld_ExpLimitAlloc_20", FIELD_TYPE_FLOAT, 2000400},
    {"TaxData_Sch5", "fld_RegulationType", FIELD_TYPE_STRING, 0},
    {"TaxData_Sch5", "fld_iRegulationType", FIELD_TYPE_INT, 0},
    {"TaxData_Sch5", "fld_taxinc", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NL_Yes", FIELD_TYPE_BOOL, 0},
    {"TaxData_Sch5", "fld_NL_colB", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NL_colC", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NL_colD", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NL_colE", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NL_colF", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NSOffshore_Yes", FIELD_TYPE_BOOL, 0},
    {"TaxData_Sch5", "fld_NSOffshore_colB", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NSOffshore_colC", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NSOffshore_colD", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NSOffshore_colE", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NSOffshore_colF", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NU_Yes", FIELD_TYPE_BOOL, 0},
    {"TaxData_Sch5", "fld_NU_colB", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NU_colC", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NU_colD", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NU_colE", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NU_colF", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_OutCAN_Yes", FIELD_TYPE_BOOL, 0},
    {"TaxData_Sch5", "fld_OutCAN_colB", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_OutCAN_colC", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_OutCAN_colD", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_OutCAN_colE", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_OutCAN_colF", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_colG", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_colH", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NL_891", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NL_501", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_PE_528", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NS_554", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_ON_A6", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_ON_B6", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_ON_C6", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_ON_408", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_ON_G6", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_ON_J6", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_MB_601", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_MB_C7", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_MB_D7", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_SK_890", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_SK_625", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_BC_650", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_YT_897", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_YT_676", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NT_898", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NT_701", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NU_899", FIELD_TYPE_FLOAT, 0},
    {"TaxData_Sch5", "fld_NB_576", FIELD_TYPE_FLOAT, 576},
    {"TaxData_Sch5", "fld_NU_730", FIELD_TYPE_FLOAT, 730},
    {"TaxData_Sch5", "fld_255", FIELD_TYPE_FLOAT, 255},
    {"TaxData_Sch5", "fld_bShouldPrintS5", FIELD_TYPE_BOOL, 0},
    {"TaxData_GIFI_Balance_Sch100", "fld_2599", FIELD_TYPE_FLOAT, 2599},
    {"TaxData_GIFI_Balance_Sch100", "fld_3499", FIELD_TYPE_FLOAT, 3499},
    {"TaxData_GIFI_Balance_Sch100", "fld_3541", FIELD_TYPE_FLOAT, 3541},
    {"TaxData_GIFI_Balance_Sch100", "fld_3600", FIELD_TYPE_FLOAT, 3600},
    {"TaxData_GIFI_Balance_Sch100", "fld_3620", FIELD_TYPE_FLOAT, 3620},
    {"TaxData_GIFI_Balance_Sch100", "fld_3640", FIELD_TYPE_FLOAT, 3640},
    {"TaxData_GIFI_Balance_Sch100", "fld_3680", FIELD_TYPE_FLOAT, 3680},
    {"TaxData_GIFI_Balance_Sch100", "fld_3849", FIELD_TYPE_FLOAT, 3849},
    {"TaxData_GIFI_Income_NonFarm", "fld_seqno", FIELD_TYPE_STRING, 0},
    {"TaxData_GIFI_Income_NonFarm", "fld_8089", FIELD_TYPE_FLOAT, 8089},
    {"TaxData_GIFI_Income_NonFarm", "fld_8095", FIELD_TYPE_FLOAT, 8095},
    {"TaxData_GIFI_Income_NonFarm", "fld_8096", FIELD_TYPE_FLOAT, 8096},
    {"TaxData_GIFI_Income_NonFarm", "fld_8100", FIELD_TYPE_FLOAT, 8100},
    {"TaxData_GIFI_Income_NonFarm", "fld_8101", FIELD_TYPE_FLOAT, 8101},
    {"TaxData_GIFI_Income_NonFarm", "fld_8102", FIELD_TYPE_FLOAT, 8102},
    {"TaxData_GIFI_Income_NonFarm", "fld_8103", FIELD_TYPE_FLOAT, 8103},
    {"TaxData_GIFI_Income_NonFarm", "fld_8140", FIELD_TYPE_FLOAT, 8140},
    {"TaxData_GIFI_Income_NonFarm", "fld_8141", FIELD_TYPE_FLOAT, 8141},
    {"TaxData_GIFI_Income_NonFarm", "fld_8142", FIELD_TYPE_FLOAT, 8142},
    {"TaxData_GIFI_Income_NonFarm", "fld_8210", FIELD_TYPE_FLOAT, 8210},
    {"TaxData_GIFI_Income_NonFarm", "fld_8211", FIELD_TYPE_FLOAT, 8211},
    {"TaxData_GIFI_Income_NonFarm", "fld_8212", FIELD_TYPE_FLOAT, 8212},
    {"TaxData_GIFI_Income_NonFarm", "fld_8299", FIELD_TYPE_FLOAT, 8299},
    {"TaxData_GIFI_Income_NonFarm", "fld_8459", FIELD_TYPE_FLOAT, 8459},
    {"TaxData_GIFI_Income_NonFarm", "fld_8460", FIELD_TYPE_FLOAT, 8460},
    {"TaxData_GIFI_Income_NonFarm", "fld_8518", FIELD_TYPE_FLOAT, 8518},
    {"TaxData_GIFI_Income_NonFarm", "fld_8519", FIELD_TYPE_FLOAT, 8519},
    {"TaxData_GIFI_Income_NonFarm", "fld_8523", FIELD_TYPE_FLOAT, 8523},
    {"TaxData_GIFI_Income_NonFarm", "fld_8570", FIELD_TYPE_FLOAT, 8570},
    {"TaxData_GIFI_Income_NonFarm", "fld_8650", FIELD_TYPE_FLOAT, 8650},
    {"TaxData_GIFI_Income_NonFarm", "fld_8670", FIELD_TYPE_FLOAT, 8670},
    {"TaxData_GIFI_Income_NonFarm", "fld_8691", FIELD_TYPE_FLOAT, 8691},
    {"TaxData_GIFI_Income_NonFarm", "fld_9282", FIELD_TYPE_FLOAT, 9282},
    {"TaxData_GIFI_Income_NonFarm", "fld_9367", FIELD_TYPE_FLOAT, 9367},
    {"TaxData_GIFI_Income_NonFarm", "fld_9368", FIELD_TYPE_FLOAT, 9368},
    {"TaxData_GIFI_Income_NonFarm", "fld_9369", FIELD_TYPE_FLOAT, 9369},
    {"TaxData_GIFI_Income_NonFarm", "fld_total_comprehensiveinc", FIELD_TYPE_FLOAT, 9998},
    {"TaxData_GIFI_Income_NonFarm", "fld_9970_print", FIELD_TYPE_FLOAT, 0},
    {"TaxData_GIFI_Income_NonFarm", "fld_9975_print", FIELD_TYPE_FLOAT, 0},
    {"TaxData_GIFI_Income_NonFarm", "fld_9976_print", FIELD_TYPE_FLOAT, 0},
    {"TaxData_GIFI_Income_NonFarm", "fld_9980_print", FIELD_TYPE_FLOAT, 0},
    {"TaxData_GIFI_Income_NonFarm", "fld_9985_print", FIELD_TYPE_FLOAT, 0},
    {"TaxData_GIFI_Income_NonFarm", "fld_9990_print", FIELD_TYPE_FLOAT, 0},
    {"TaxData_GIFI_Income_NonFarm", "fld_9995_print", FIELD_TYPE_FLOAT, 0},
    {"TaxData_GIFI_Income_NonFarm", "fld_9998_print", FIELD_TYPE_FLOAT, 0},
    {"TaxData_GIFI_Income_NonFarm", "fld_9999_print", FIELD_TYPE_FLOAT, 0},
    {"CGIFIData_Farm_Income", "fld_seqno", FIELD_TYPE_STRING, 0},
    {"CGIFIData_Farm_Income", "fld_9659", FIELD_TYPE_FLOAT, 9659},
    {"CGIFIData_Farm_Income", "fld_9791", FIELD_TYPE_FLOAT, 9791},
    {"CGIFIData_Farm_Income", "fld_9832", FIELD_TYPE_FLOAT, 9832},
    {"CGIFIData_Farm_Income", "fld_9898", FIELD_TYPE_FLOAT, 9898},
    {"CGIFIData_Farm_Income", "fld_9899", FIELD_TYPE_FLOAT, 9899},
    {"CGIFIData_Farm_Income", "fld_total_comprehensiveinc", FIELD_TYPE_FLOAT, 0},
    {"CGIFIData_Farm_Income", "fld_9970_print", FIELD_TYPE_FLOAT, 9970},
    {"CGIFIData_Farm_Income", "fld_9975_print", FIELD_TYPE_FLOAT, 9975},
    {"CGIFIData_Farm_Income", "fld_9976_print", FIELD_TYPE_FLOAT, 9976},
    {"CGIFIData_Farm_Income", "fld_9980_print", FIELD_TYPE_FLOAT, 9980},
    {"CGIFIData_Farm_Income", "fld_9985_print", FIELD_TYPE_FLOAT, 9985},
    {"CGIFIData_Farm_Income", "fld_9990_print", FIELD_TYPE_FLOAT, 9990},
    {"CGIFIData_Farm_Income", "fld_9995_print", FIELD_TYPE_FLOAT, 9995},
    {"CGIFIData_Farm_Income", "fld_9998_print", FIELD_TYPE_FLOAT, 9998},
    {"CGIFIData_Farm_Income", "fld_9999_print", FIELD_TYPE_FLOAT, 9999},
    {"CGIFIData_SummaryIncome", "fld_9970", FIELD_TYPE_FLOAT, 9970},
    {"CGIFIData_SummaryIncome", "fld_9975", FIELD_TYPE_FLOAT, 9975},
    {"CGIFIData_SummaryIncome", "fld_9976", FIELD_TYPE_FLOAT, 9976},
    {"CGIFIData_SummaryIncome", "fld_9980", FIELD_TYPE_FLOAT, 9980},
    {"CGIFIData_SummaryIncome", "fld_9985", FIELD_TYPE_FLOAT, 9985},
    {"CGIFIData_SummaryIncome", "fld_9990", FIELD_TYPE_FLOAT, 9990},
    {"CGIFIData_SummaryIncome", "fld_9995", FIELD_TYPE_FLOAT, 9995},
    {"CGIFIData_SummaryIncome", "fld_9998", FIELD_TYPE_FLOAT, 9998},
    {"CGIFIData_SummaryIncome", "fld_9999", FIELD_TYPE_FLOAT, 9999},
};

// Looks the class name up in a table of factories and hands the new form to the caller, who owns
// it. An unknown name gives null, so callers check the result before using it. The gifiType
// argument reaches only the three classes whose constructor takes one; the other factories ignore
// it.
std::unique_ptr<CTaxData_Form> makeForm(const QString &name, int gifiType = 0)
{
    // Static, so the table is built on the first call and reused for the several hundred rows that
    // follow. A class used by a row in constructs_data or kFields needs an entry here.
    static const std::map<QString, std::function<CTaxData_Form *(ENUMTYPE_GIFI)>> factories = {
        {"TaxData_T2New", [](ENUMTYPE_GIFI) -> CTaxData_Form * { return new TaxData_T2New; }},
        {"TaxData_Sch1", [](ENUMTYPE_GIFI) -> CTaxData_Form * { return new TaxData_Sch1; }},
        {"TaxData_Sch88", [](ENUMTYPE_GIFI) -> CTaxData_Form * { return new TaxData_Sch88; }},
        {"TaxData_TaxNote", [](ENUMTYPE_GIFI) -> CTaxData_Form * { return new TaxData_TaxNote; }},
        {"TaxData_Sch5", [](ENUMTYPE_GIFI) -> CTaxData_Form * { return new TaxData_Sch5; }},
        {"TaxData_Sch8", [](ENUMTYPE_GIFI) -> CTaxData_Form * { return new TaxData_Sch8; }},
        {"TaxData_Sch2", [](ENUMTYPE_GIFI) -> CTaxData_Form * { return new TaxData_Sch2; }},
        {"TaxData_Sch50", [](ENUMTYPE_GIFI) -> CTaxData_Form * { return new TaxData_Sch50; }},
        {"TaxData_Sch3", [](ENUMTYPE_GIFI) -> CTaxData_Form * { return new TaxData_Sch3; }},
        {"TaxData_Sch4", [](ENUMTYPE_GIFI) -> CTaxData_Form * { return new TaxData_Sch4; }},
        {"TaxData_Sch7", [](ENUMTYPE_GIFI) -> CTaxData_Form * { return new TaxData_Sch7; }},
        {"TaxData_Sch9", [](ENUMTYPE_GIFI) -> CTaxData_Form * { return new TaxData_Sch9; }},
        {"TaxData_Sch23", [](ENUMTYPE_GIFI) -> CTaxData_Form * { return new TaxData_Sch23; }},
        {"TaxData_Sch49", [](ENUMTYPE_GIFI) -> CTaxData_Form * { return new TaxData_Sch49; }},
        {"TaxData_Sch28", [](ENUMTYPE_GIFI) -> CTaxData_Form * { return new TaxData_Sch28; }},
        {"TaxData_GIFI_Balance_Sch100",
         [](ENUMTYPE_GIFI t) -> CTaxData_Form * { return new TaxData_GIFI_Balance_Sch100(t); }},
        {"TaxData_GIFI_Income_NonFarm",
         [](ENUMTYPE_GIFI t) -> CTaxData_Form * { return new TaxData_GIFI_Income_NonFarm(t); }},
        {"CGIFIData_Farm_Income", [](ENUMTYPE_GIFI t) -> CTaxData_Form * { return new CGIFIData_Farm_Income(t); }},
        {"CGIFIData_SummaryIncome", [](ENUMTYPE_GIFI) -> CTaxData_Form * { return new CGIFIData_SummaryIncome; }},
        {"TaxData_GIFI_NotesCheckList",
         [](ENUMTYPE_GIFI) -> CTaxData_Form * { return new TaxData_GIFI_NotesCheckList; }},
    };
    // find is used instead of the index operator, which would not work on a const map and would
    // otherwise insert an empty function for an unknown name.
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr
                                    : std::unique_ptr<CTaxData_Form>(found->second(ENUMTYPE_GIFI(gifiType)));
}

// Gives the constructor argument for the GIFI classes that can stand for more than one statement
// or year. Every other name gets 0, which is harmless because makeForm does not pass it on for
// those classes.
int currentYearGifiType(const QString &name)
{
    if (name == "TaxData_GIFI_Balance_Sch100")
        return GIFI_BALANCE;
    if (name == "TaxData_GIFI_Income_NonFarm")
        return GIFI_NONFARM_INCOME;
    if (name == "CGIFIData_Farm_Income")
        return GIFI_FARM_INCOME;
    return 0;
}

// The registered fields of that name; a name must stand once.
QList<CField *> fieldsNamed(CTaxData_Form &form, const char *name)
{
    // Collects every match instead of stopping at the first, so the caller can tell a missing name
    // (size 0) from a doubled one (size 2). The pointers belong to the form and are valid only as
    // long as it lives.
    QList<CField *> found;
    // The list can hold null entries, which the test of f skips before the name is read.
    for (CField *f : form.m_fields)
        if (f && f->m_name == name)
            found.append(f);
    return found;
}

// Writes the form into memory and returns the bytes, the counterpart of loaded. The returned array
// is a value of its own and outlives the local buffer.
QByteArray stored(CTaxData_Form &form)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    // The same Serialize call stands in loaded; the two helpers differ in the open mode of the
    // buffer behind the stream.
    form.Serialize(kArchiveVersion, FormArchiveKey(), ar);
    return buffer.data();
}

// Reads bytes made by stored into an existing form and reports whether the record was consumed
// exactly. The form should be of the same class, and for GIFI classes of the same type, as the one
// that was written.
bool loaded(CTaxData_Form &form, const QByteArray &bytes)
{
    QBuffer buffer;
    // Must come before open, since QBuffer ignores setData while it is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    form.Serialize(kArchiveVersion, FormArchiveKey(), ar);
    // Both halves are needed: a reader that expects more than was written runs into a read error,
    // and one that expects less leaves bytes behind, which only atEnd reveals.
    return !ar.HasReadError() && buffer.atEnd();
}

// Names the two switches of a roll-over that the tests vary. The remaining members of the struct
// stay as its own construction leaves them.
STRUCT_IMPORT_LASTYEAR_PARAM rollOverParam(bool keepDates, bool copyAll)
{
    STRUCT_IMPORT_LASTYEAR_PARAM p;
    p.bNotChangeTYE = keepDates;
    p.keepCurrentValues = copyAll;
    return p;
}

} // namespace

// Groups the checks by form: construction and archive first, then the T2 return, the schedules,
// and the capital cost class table. Qt Test calls the private slots in the order they are
// declared. A slot ending in _data supplies the rows for the slot of the same base name, so the
// two have to be renamed together.
class TestPlaceholdersPh1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void constructs_data();
    void constructs();
    void fields_data();
    void fields();
    void newFormDefaults();
    void storeAndLoadKeepsValues();

    void t2TaxableIncome_data();
    void t2TaxableIncome();
    void t2DaysInTaxYear_data();
    void t2DaysInTaxYear();
    void t2Line405AndBusinessLimit_data();
    void t2Line405AndBusinessLimit();
    void t2TotalFederalTax();
    void t2RefundOrBalance_data();
    void t2RefundOrBalance();
    void t2InstalmentsInFunctionalCurrency_data();
    void t2InstalmentsInFunctionalCurrency();
    void t2ExchangeRateKeepsDecimals();
    void t2Queries_data();
    void t2Queries();
    void t2FilingStatus();
    void t2RollOver_data();
    void t2RollOver();

    void sch1Calculate_data();
    void sch1Calculate();
    void summaryIncomeCalculate();
    void sch7Line417_data();
    void sch7Line417();
    void sch5Allocation_data();
    void sch5Allocation();
    void sch5DomesticIncomeAndInvolvement();
    void businessNumberLookups_data();
    void businessNumberLookups();

    void ccaRates_data();
    void ccaRates();
    void investmentFactors_data();
    void investmentFactors();
    void halfYearRuleAndProration();

private:
    // The rounding switch as it stood before the tests, kept from initTestCase until
    // cleanupTestCase.
    bool m_wholeUnits = false;
};

// Qt Test calls this once, ahead of all other slots. The rounding switch is static and so applies
// to every form built later; expected amounts such as 354 for 353.5 and 1235 for 1234.56 rely on
// it.
void TestPlaceholdersPh1::initTestCase()
{
    // As the program sets them at start-up: assigned amounts in whole
    // dollars, texts of 512 characters or more archived apart.
    m_wholeUnits = CFloatField::p_for_quorvin;
    CFloatField::p_for_quorvin = true;
    // Set before storeAndLoadKeepsValues writes its records, so that storing and loading run under
    // the same text setting.
    CStringField::setLargeSizeSerializeOption(65942, 512);
}

// Runs once after the last test and puts the static switch back to the value that initTestCase
// found.
void TestPlaceholdersPh1::cleanupTestCase()
{
    CFloatField::p_for_quorvin = m_wholeUnits;
}

// Lists each class with the arguments to build it and the identity it must report. A GIFI class
// appears several times, once for each type it can be built as.
void TestPlaceholdersPh1::constructs_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("gifiType");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("displayName");

    // For ordinary forms the constructor argument is a fixed 0, and type is only the expected
    // m_type.
    auto form = [](const char *tag, const char *cls, int type, const char *title) {
        QTest::newRow(tag) << cls << 0 << int(FORM_KIND_FORM) << type << title;
    };
    // Here type is used twice: as the constructor argument and as the expected m_type. A
    // constructor that ignored its argument would therefore fail in the rows that differ from its
    // default.
    auto gifi = [](const char *tag, const char *cls, int type, const char *title) {
        QTest::newRow(tag) << cls << type << int(FORM_KIND_GIFI) << type << title;
    };
    form("T2", "TaxData_T2New", 1, "T2 General");
    form("Sch1", "TaxData_Sch1", 2, "Schedule 1 - Net Income (Loss) For Income Tax Purposes");
    form("Sch2", "TaxData_Sch2", 3, "Schedule 2 - Charitable Donations And Gifts");
    form("Sch3", "TaxData_Sch3", 4,
         "Schedule 3 - Dividends Received, Taxable Dividends Paid, And Part IV Tax Calculation");
    form("Sch4", "TaxData_Sch4", 5, "Schedule 4 - Corporation Loss Continuity And Application");
    form("Sch5", "TaxData_Sch5", 6, "Schedule 5 - Tax Calculation Supplementary - Corporations");
    form("Sch7", "TaxData_Sch7", 7,
         "Schedule 7 - Calculation Of Aggregate Investment Income And Active Business Income");
    form("Sch50", "TaxData_Sch50", 8, "Schedule 50 - Shareholder Information");
    form("Sch8", "TaxData_Sch8", 12, "Schedule 8 - Capital Cost Allowance");
    form("Sch9", "TaxData_Sch9", 17, "Schedule 9 - Related and Associated Corporations");
    form("Sch23", "TaxData_Sch23", 30,
         "Schedule 23 - Agreement Among Associated Canadian-Controlled Private Corporations to Allocate the "
         "Business Limit");
    form("Sch28", "TaxData_Sch28", 33, "Schedule 28 - Election Not to Be an Associated Corporation");
    form("Sch49", "TaxData_Sch49", 47,
         "Schedule 49 - Agreement Among Associated Canadian-Controlled Private Corporations To Allocate The "
         "Expenditure Limit");
    form("Sch88", "TaxData_Sch88", 170, "Schedule 88 - Internet Business Activities");
    // A note names itself once its own fields exist; only its identity is fixed.
    form("tax note", "TaxData_TaxNote", 0, "");

    // The same class in three roles: the type passed in must select the title as well as m_type.
    gifi("Sch100", "TaxData_GIFI_Balance_Sch100", GIFI_BALANCE, "Sch. 100 - Balance Sheet Information");
    gifi("Sch101", "TaxData_GIFI_Balance_Sch100", GIFI_BALANCE101, "Sch. 101 - Opening Balance Sheet Information");
    gifi("Sch100 last year", "TaxData_GIFI_Balance_Sch100", GIFI_BALANCE_PRIORYEAR, "Sch. 100 - LastYear");
    gifi("Sch125 non-farm", "TaxData_GIFI_Income_NonFarm", GIFI_NONFARM_INCOME,
         "Sch. 125 - Non-Farm Income Statement");
    gifi("Sch125 non-farm last year", "TaxData_GIFI_Income_NonFarm", GIFI_NONFARM_INCOME_PRIORYEAR,
         "Sch. 125 - NonFarm LastYear");
    gifi("Sch125 farm", "CGIFIData_Farm_Income", GIFI_FARM_INCOME, "Sch. 125 - Farm Income Statement");
    gifi("Sch125 farm last year", "CGIFIData_Farm_Income", GIFI_FARM_INCOME_PRIORYEAR, "Sch. 125- Farm LastYear");
    gifi("Sch140", "CGIFIData_SummaryIncome", GIFI_SUMMARY_INCOME, "Sch. 140 - Summary Income Statement Information");
    gifi("Sch141", "TaxData_GIFI_NotesCheckList", GIFI_NOTES_CHECKLIST, "Sch. 141 - Notes Checklist");
}

// Builds one form per row and checks its kind, type code, archive header and title, then whether
// it has the common identification base.
void TestPlaceholdersPh1::constructs()
{
    // QFETCH finds the column by the variable's name and type, so changing a column in the _data
    // slot means changing the variable here too.
    QFETCH(QString, form);
    QFETCH(int, gifiType);
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(QString, displayName);

    const std::unique_ptr<CTaxData_Form> f = makeForm(form, gifiType);
    // A failed QVERIFY or QCOMPARE returns from the slot, so nothing below dereferences a null
    // form.
    QVERIFY(f);
    QCOMPARE(int(f->m_kind), kind);
    QCOMPARE(int(f->m_type), type);
    QCOMPARE(f->m_header, FORM_ARCHIVE_HEADER);
    // An empty title in the table means that the title is not checked; the tax note row is the one
    // that uses this.
    if (!displayName.isEmpty()) {
        CString name;
        f->GetDisplayName(name);
        QCOMPARE(name.m_str, displayName);
    }
    // Every form but the T2 return, Schedule 50 and a note carries the
    // identification block first.
    const bool ownIdentification = kind == FORM_KIND_FORM && (type == 1 || type == 8 || type == 0);
    // The dynamic_cast yields null unless the class derives from CTaxDataBase01. The kind is part
    // of the exception because type codes alone might match a GIFI form; with the kind tested
    // first, every GIFI form is expected to have the base.
    QCOMPARE(bool(dynamic_cast<CTaxDataBase01 *>(f.get())), !ownIdentification);
}

// Turns kFields into one test row per entry, so each field passes or fails separately and one
// mismatch does not hide the others.
void TestPlaceholdersPh1::fields_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    // The label joins class and field because field names repeat between classes: fld_410 occurs
    // in TaxData_T2New, TaxData_Sch1, TaxData_Sch2 and TaxData_Sch4.
    for (const FieldRow &row : kFields)
        QTest::addRow("%s %s", row.form, row.name) << row.form << row.name << row.type << row.number;
}

// Builds the form anew for each row and finds the field through the registered list, the way code
// that knows only the name has to reach it. Presence, uniqueness, type and number are checked in
// that order.
void TestPlaceholdersPh1::fields()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, number);

    // GIFI classes are built as their current-year type; the prior-year and opening-balance
    // variants are not covered by this table.
    const std::unique_ptr<CTaxData_Form> f = makeForm(form, currentYearGifiType(form));
    QVERIFY(f);
    // The temporary byte array lives until the end of this statement, which is long enough because
    // fieldsNamed keeps only field pointers.
    const QList<CField *> found = fieldsNamed(*f, name.toLatin1().constData());
    // Has to precede front(), which must not be called on an empty list. A size of 2 means the
    // name was registered twice.
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.front()->getFieldType(), type);
    QCOMPARE(found.front()->m_fieldNumber, number);
}

// Pins down what a form holds before anyone enters data. Other tests build on these values, for
// instance on an exchange rate of 1 and on answers that count as not given.
void TestPlaceholdersPh1::newFormDefaults()
{
    TaxData_T2New t2;
    QCOMPARE(t2.fld_Phone.m_value.m_str, QStringLiteral("(000)-0000000"));
    QCOMPARE(t2.fld_ExchgRate.m_value, 1.0);
    // -1 is the state without an answer. 0 could not serve for that, because isCCPC takes
    // corporation type 0 as a CCPC.
    QCOMPARE(t2.fld_CorpType.m_value, -1);
    QCOMPARE(t2.fld_FileStatus.m_value, -1);
    QCOMPARE(t2.fld_Line750.m_value, 0);
    QCOMPARE(t2.m_gifiBalanceSheetCount, 0);
    QCOMPARE(t2.m_gifiOpeningBalanceCount, 0);
    QVERIFY(t2.m_approvalCode.IsEmpty());
    QVERIFY(!t2.m_t183SignedTime.isValid());
    // A line filed by its number is reached by it; a page-only line is not.
    QCOMPARE(t2.setFloatField(300, 1234.0), 300);
    QCOMPARE(t2.fld_NetInc.m_value, 1234.0);
    QCOMPARE(t2.setFloatField(355, 1.0), 0);

    TaxData_Sch5 s5;
    QCOMPARE(s5.m_jurisdiction, 0);
    // The flag to print Schedule 5 starts switched on, unlike the province flags, which
    // Calculate_Step1 derives from the amounts.
    QCOMPARE(s5.fld_bShouldPrintS5.m_value, 1);
    QCOMPARE(s5.m_foodCreditON, 0.0);

    TaxData_Sch23 s23;
    // The cast gives both sides the same type, which QCOMPARE requires.
    QCOMPARE(s23.fld_AsscCode_100.m_attr, int(FIELD_ATTR_CARRY_FORWARD));
    TaxData_Sch49 s49;
    // The first version changes between row 5 and row 6. Moving that boundary would alter which
    // rows belong to which archive versions, so both sides of it are checked, along with the last
    // row, 20.
    QCOMPARE(s49.fld_bCCPC_5.m_firstVersion, 65537u);
    QCOMPARE(s49.fld_bCCPC_6.m_firstVersion, 65937u);
    QCOMPARE(s49.fld_ExpLimitAlloc_20.m_firstVersion, 65937u);

    TaxData_GIFI_Balance_Sch100 balance(GIFI_BALANCE);
    // A new balance sheet is not yet linked to any prior-year data, so code that uses the link has
    // to allow for null.
    QVERIFY(balance.pLastYearData.isNull());
    TaxData_Sch8 s8;
    QCOMPARE(s8.m_nDaysInTaxYear, 0);
    QVERIFY(!s8.m_bIsCCPC);
}

// Stores a form, loads the bytes into a second new form and compares. Values are chosen so that
// each differs from the default of a new form; a field that is skipped on both sides would
// otherwise go unnoticed.
void TestPlaceholdersPh1::storeAndLoadKeepsValues()
{
    TaxData_T2New t2;
    // Accented letters and the characters &, < and > check that the text comes back unchanged by
    // any encoding or escaping.
    t2.fld_CorpName2.m_value = CString(QStringLiteral("Caf\u00e9 Nord & Fils <Ltée>"));
    t2.fld_BN1.m_value = "123456789";
    t2.fld_StartDate.m_date = QDate(2026, 1, 1);
    // 0 differs from the -1 of a new form, so it counts as a real value here.
    t2.fld_CorpType.m_value = 0;
    t2.fld_Line405_overwrite.m_value = 1;
    t2.fld_ExchgRate.m_value = 1.3456;
    // Set through m_value, past the rounding of assigned amounts. The cents must come back, so
    // loading may not round to whole dollars either: -12 would fail below.
    t2.fld_Refund.m_value = -12.34;
    TaxData_T2New t2Back;
    QVERIFY(loaded(t2Back, stored(t2)));
    // Compares the forms through their own operator. The direct comparisons that follow keep the
    // test from resting on that operator alone.
    QVERIFY(!(t2Back != t2));
    QCOMPARE(t2Back.fld_CorpName2.m_value.m_str, t2.fld_CorpName2.m_value.m_str);
    QCOMPARE(t2Back.fld_StartDate.m_date, QDate(2026, 1, 1));
    QCOMPARE(t2Back.fld_ExchgRate.m_value, 1.3456);
    QCOMPARE(t2Back.fld_Refund.m_value, -12.34);

    // Uses the last of the 100 rows, which is reached only if every row before it is written and
    // read in step.
    TaxData_Sch23 s23;
    s23.fld_BusiNumber_100.m_value = "123456789RC0001";
    // The percentage has to keep four decimals through the record.
    s23.fld_Percent_100.m_value = 12.3456;
    s23.fld_AsscCode_100.m_value = 4;
    TaxData_Sch23 s23Back;
    QVERIFY(loaded(s23Back, stored(s23)));
    QCOMPARE(s23Back.fld_BusiNumber_100.m_value.m_str, QStringLiteral("123456789RC0001"));
    QCOMPARE(s23Back.fld_Percent_100.m_value, 12.3456);
    QCOMPARE(s23Back.fld_AsscCode_100.m_value, 4);

    TaxData_GIFI_Balance_Sch100 sch101(GIFI_BALANCE101);
    sch101.fld_3680.m_value = -5000.5;
    // Built with the same type as the form that was stored, because the type is a constructor
    // argument and decides what the sheet stands for.
    TaxData_GIFI_Balance_Sch100 sch101Back(GIFI_BALANCE101);
    QVERIFY(loaded(sch101Back, stored(sch101)));
    QCOMPARE(sch101Back.fld_3680.m_value, -5000.5);

    // The calculation's members are not part of the record.
    TaxData_Sch5 s5;
    // 16 is the code that sch5Allocation_data expects for two provinces. A new form has 0, so any
    // trace of 16 after loading would show that the member had been written.
    s5.m_jurisdiction = 16;
    s5.fld_ON_colB.m_value = 60;
    TaxData_Sch5 s5Back;
    QVERIFY(loaded(s5Back, stored(s5)));
    QCOMPARE(s5Back.fld_ON_colB.m_value, 60.0);
    // Still the value of a new form, while column B of the same schedule came back. Whoever loads
    // a Schedule 5 must run Calculate_Step1 before relying on m_jurisdiction.
    QCOMPARE(s5Back.m_jurisdiction, 0);
}

void TestPlaceholdersPh1::t2TaxableIncome_data()
{
    QTest::addColumn<int>("exemptAnswer");
    QTest::addColumn<double>("netIncome");
    QTest::addColumn<double>("donations");
    QTest::addColumn<double>("line724");
    QTest::addColumn<double>("line355");
    QTest::addColumn<double>("line325");
    QTest::addColumn<double>("deductions");
    QTest::addColumn<double>("taxableIncome");

    // The plain case: 100000 - 5000 = 95000.
    QTest::newRow("deductions within net income") << 3 << 100000.0 << 5000.0 << 0.0 << 0.0 << 0.0 << 5000.0
                                                  << 95000.0;
    // 3.5 x 101 = 353.5, a whole dollar away from zero.
    QTest::newRow("Part VI.1 deduction") << 3 << 100000.0 << 0.0 << 101.0 << 0.0 << 354.0 << 354.0 << 99646.0;
    QTest::newRow("deductions over net income") << 3 << 1000.0 << 4000.0 << 0.0 << 250.0 << 0.0 << 4000.0
                                                 << 250.0;
    // A loss gives a taxable income of 0, not a negative one.
    QTest::newRow("net loss") << -1 << -5000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("exempt 149(1)(e)") << 0 << 100000.0 << 0.0 << 0.0 << 10.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("exempt 149(1)(j)") << 1 << 100000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("exempt other") << 2 << 100000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    // Guards the meaning of -1: a return on which the question was skipped is taxed like any
    // other.
    QTest::newRow("unanswered is not exempt") << -1 << 100.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 100.0;
}

// Fills the inputs, runs CalculateBeforeLine400 once and reads the lines it derived. A return
// value of 0 means success.
void TestPlaceholdersPh1::t2TaxableIncome()
{
    QFETCH(int, exemptAnswer);
    QFETCH(double, netIncome);
    QFETCH(double, donations);
    QFETCH(double, line724);
    QFETCH(double, line355);
    QFETCH(double, line325);
    QFETCH(double, deductions);
    QFETCH(double, taxableIncome);

    TaxData_T2New t2;
    t2.fld_TaxExemptSection149.m_value = exemptAnswer;
    t2.fld_NetInc.m_value = netIncome;
    t2.fld_CharityDonation.m_value = donations;
    t2.fld_Line724.m_value = line724;
    t2.fld_Line355.m_value = line355;
    QCOMPARE(t2.CalculateBeforeLine400(), 0);
    QCOMPARE(t2.fld_Line325.m_value, line325);
    QCOMPARE(t2.fld_TotalFromLine311To350.m_value, deductions);
    QVERIFY(t2.fld_LineCPage2.m_value >= 0);
    QCOMPARE(t2.fld_TaxableInc.m_value, taxableIncome);
    // The query must agree with the calculation on which answers exempt, so -1 and 3 both give
    // false.
    QCOMPARE(t2.isTaxExempted(), exemptAnswer >= 0 && exemptAnswer <= 2);
}

// The first and the last day both count: 1 January to 31 December 2025 lie 364 days apart and make
// 365.
void TestPlaceholdersPh1::t2DaysInTaxYear_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<double>("days");

    QTest::newRow("calendar year") << QDate(2025, 1, 1) << QDate(2025, 12, 31) << 365.0;
    QTest::newRow("leap year") << QDate(2024, 1, 1) << QDate(2024, 12, 31) << 366.0;
    // 1 March to 31 December: 153 days up to the end of July and 153 after it, 306 together.
    QTest::newRow("short year") << QDate(2026, 3, 1) << QDate(2026, 12, 31) << 306.0;
    // Dates in reverse order give 0, not a negative count that later proration would carry on.
    QTest::newRow("end before start") << QDate(2025, 12, 31) << QDate(2025, 1, 1) << 0.0;
    // An unset date is an invalid QDate and also leads to 0.
    QTest::newRow("no end date") << QDate(2025, 1, 1) << QDate() << 0.0;
}

// Only the two dates are set. The day count comes out of the same CalculateBeforeLine400 that
// works out the taxable income.
void TestPlaceholdersPh1::t2DaysInTaxYear()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(double, days);

    TaxData_T2New t2;
    t2.fld_StartDate.m_date = start;
    t2.fld_EndDate.m_date = end;
    t2.CalculateBeforeLine400();
    QCOMPARE(t2.fld_NumDaysTaxYear.m_value, days);
    // Pages 5 to 8 have day fields of their own. They must follow the main one in every case,
    // including when the count is 0.
    for (const CFloatField *copy : {&t2.fld_NumDaysTaxYearPage5, &t2.fld_NumDaysTaxYearPage6,
                                    &t2.fld_NumDaysTaxYearPage7, &t2.fld_NumDaysTaxYearPage8})
        QCOMPARE(copy->m_value, days);
}

void TestPlaceholdersPh1::t2Line405AndBusinessLimit_data()
{
    QTest::addColumn<double>("taxableIncome");
    QTest::addColumn<double>("line632");
    QTest::addColumn<double>("line636");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<double>("typed405");
    QTest::addColumn<double>("exchangeRate");
    QTest::addColumn<double>("line405");
    QTest::addColumn<double>("businessLimit");

    // 100 x 280 / 28 = 1000 and 4 x 500 = 2000 come off.
    QTest::newRow("foreign tax credits") << 100000.0 << 280.0 << 500.0 << false << 0.0 << 1.0 << 97000.0
                                         << 500000.0;
    // 1000 - 4 x 500 = -1000, which is raised to 0.
    QTest::newRow("credits over income") << 1000.0 << 0.0 << 500.0 << false << 0.0 << 1.0 << 0.0 << 500000.0;
    // With the overwrite flag set, the typed 1234 stays, although the computed value would be
    // 100000.
    QTest::newRow("typed line kept") << 100000.0 << 0.0 << 0.0 << true << 1234.0 << 1.0 << 1234.0 << 500000.0;
    // The floor of 0 applies to a typed amount as well, so the flag protects the entry only while
    // it is not negative.
    QTest::newRow("typed negative floored") << 100000.0 << 0.0 << 0.0 << true << -50.0 << 1.0 << 0.0 << 500000.0;
    // 500000 / 1.25 = 400000 in the functional currency.
    QTest::newRow("functional currency") << 0.0 << 0.0 << 0.0 << false << 0.0 << 1.25 << 0.0 << 400000.0;
    // This row and the next two hold the rule for rates too close to zero to divide by: they are
    // taken as 1. Both signs of 0.008 are tried because the size of the rate matters, not its
    // sign; dividing by 0.008 would give a limit of 62500000.
    QTest::newRow("rate 0 counts as 1") << 0.0 << 0.0 << 0.0 << false << 0.0 << 0.0 << 0.0 << 500000.0;
    QTest::newRow("rate 0.008 counts as 1") << 0.0 << 0.0 << 0.0 << false << 0.0 << 0.008 << 0.0 << 500000.0;
    QTest::newRow("rate -0.008 counts as 1") << 0.0 << 0.0 << 0.0 << false << 0.0 << -0.008 << 0.0 << 500000.0;
}

// Sets taxable income directly instead of running the step before it, so that only
// CalculateBeforeLine410 is under test.
void TestPlaceholdersPh1::t2Line405AndBusinessLimit()
{
    QFETCH(double, taxableIncome);
    QFETCH(double, line632);
    QFETCH(double, line636);
    QFETCH(bool, overwrite);
    QFETCH(double, typed405);
    QFETCH(double, exchangeRate);
    QFETCH(double, line405);
    QFETCH(double, businessLimit);

    TaxData_T2New t2;
    t2.fld_TaxableInc.m_value = taxableIncome;
    t2.fld_Line632.m_value = line632;
    t2.fld_Line636.m_value = line636;
    t2.fld_Line405_overwrite.m_value = overwrite ? 1 : 0;
    // Entered in every row, also without the flag. In those rows the calculation is expected to
    // replace it.
    t2.fld_Line405.m_value = typed405;
    t2.fld_ExchgRate.m_value = exchangeRate;
    QCOMPARE(t2.CalculateBeforeLine410(), 0);
    QCOMPARE(t2.fld_Line405.m_value, line405);
    QCOMPARE(t2.fld_BusinessLimitTotal.m_value, businessLimit);
    // Dividing the limit by a rate of 0 would make it infinite.
    QVERIFY(std::isfinite(t2.fld_BusinessLimitTotal.m_value));
}

// Checks that each of the eleven tax lines enters the total exactly once.
void TestPlaceholdersPh1::t2TotalFederalTax()
{
    TaxData_T2New t2;
    CFloatField *lines[] = {&t2.fld_Line700, &t2.fld_Line705, &t2.fld_Line710, &t2.fld_Line712,
                            &t2.fld_Line716, &t2.fld_Line720, &t2.fld_Line724, &t2.fld_Line725,
                            &t2.fld_Line726, &t2.fld_Line727, &t2.fld_Line728};
    double expected = 0.0;
    // Amounts double from 1 to 1024, so the total is 2047 and a missing or doubled line shifts it
    // by that line's own amount. Without the third line, 710, it would be 2043, which points
    // straight at the line.
    double amount = 1.0;
    for (CFloatField *line : lines) {
        line->m_value = amount;
        expected += amount;
        amount *= 2;
    }
    // The line fields are inputs and must be set before this call, which is where the total is
    // formed.
    QCOMPARE(t2.CalculateBeforeProvTax(), 0);
    QCOMPARE(t2.fld_TotalFedTax.m_value, expected);
}

// At most one of refund and balance is above zero in a row; whichever does not apply is 0 and not
// the negative of the other.
void TestPlaceholdersPh1::t2RefundOrBalance_data()
{
    QTest::addColumn<int>("corpType");
    QTest::addColumn<double>("federalTax");
    QTest::addColumn<double>("provincialTax");
    QTest::addColumn<double>("credits");
    QTest::addColumn<double>("refund");
    QTest::addColumn<double>("balance");
    QTest::addColumn<int>("line896");

    // 10000 + 2000 - 3000 leaves 9000 to pay.
    QTest::newRow("balance due") << 0 << 10000.0 << 2000.0 << 3000.0 << 0.0 << 9000.0 << 0;
    // 1000 - 4000 = -3000, shown as a refund of 3000 without the sign.
    QTest::newRow("refund") << 0 << 1000.0 << 0.0 << 4000.0 << 3000.0 << 0.0 << 0;
    QTest::newRow("nothing owing") << 0 << 1000.0 << 0.0 << 1000.0 << 0.0 << 0.0 << 0;
    QTest::newRow("not a CCPC") << 2 << 1000.0 << 0.0 << 0.0 << 0.0 << 1000.0 << -1;
}

void TestPlaceholdersPh1::t2RefundOrBalance()
{
    QFETCH(int, corpType);
    QFETCH(double, federalTax);
    QFETCH(double, provincialTax);
    QFETCH(double, credits);
    QFETCH(double, refund);
    QFETCH(double, balance);
    QFETCH(int, line896);

    TaxData_T2New t2;
    t2.fld_CorpType.m_value = corpType;
    // Every row starts with an answer of 0, so the -1 expected for the corporation that is not a
    // CCPC can only come from CalculateFinal.
    t2.fld_Line896.m_value = 0;
    t2.fld_TotalFedTax.m_value = federalTax;
    t2.fld_Line760.m_value = provincialTax;
    t2.fld_Line784.m_value = credits;
    QCOMPARE(t2.CalculateFinal(), 0);
    QCOMPARE(t2.fld_Line770.m_value, federalTax + provincialTax);
    QCOMPARE(t2.fld_Line890.m_value, credits);
    QCOMPARE(t2.fld_Refund.m_value, refund);
    QCOMPARE(t2.fld_Balance.m_value, balance);
    QCOMPARE(t2.fld_Line896.m_value, line896);
}

void TestPlaceholdersPh1::t2InstalmentsInFunctionalCurrency_data()
{
    QTest::addColumn<double>("exchangeRate");
    QTest::addColumn<double>("instalments");

    QTest::newRow("dollars") << 1.0 << 1000.0;
    // 1000 / 1.25 = 800.
    QTest::newRow("rate 1.25") << 1.25 << 800.0;
    QTest::newRow("rate 0 counts as 1") << 0.0 << 1000.0;
    // Dividing by 0.005 would turn 1000 into 200000; the rate is taken as 1 instead.
    QTest::newRow("rate 0.005 counts as 1") << 0.005 << 1000.0;
}

// Runs CalculateFinal with two credits and no tax, so the refund equals the credits and any slip
// in the conversion shows there too.
void TestPlaceholdersPh1::t2InstalmentsInFunctionalCurrency()
{
    QFETCH(double, exchangeRate);
    QFETCH(double, instalments);

    TaxData_T2New t2;
    t2.fld_ExchgRate.m_value = exchangeRate;
    t2.fld_Line840.m_value = 1000.0;
    // Only the instalments are converted. At a rate of 1.25 the credits are 800 + 5 = 805, whereas
    // converting this amount as well would give 804.
    t2.fld_Line780.m_value = 5.0;
    t2.CalculateFinal();
    QCOMPARE(t2.fld_Line840AsFuncCurrency.m_value, instalments);
    QCOMPARE(t2.fld_Line890.m_value, instalments + 5.0);
    QCOMPARE(t2.fld_Refund.m_value, instalments + 5.0);
}

// The exchange rate is the exception to rounding in whole dollars: with the switch from
// initTestCase on, it must still keep four decimals.
void TestPlaceholdersPh1::t2ExchangeRateKeepsDecimals()
{
    TaxData_T2New t2;
    // Uses the assignment operator, unlike most tests, because the rounding happens there. Writing
    // m_value directly would leave 1.34567 in place.
    t2.fld_ExchgRate = 1.34567;
    QCOMPARE(t2.fld_ExchgRate.m_value, 1.3457);
    CString text;
    // The text must show the same four decimals as the stored value, not a shortened amount.
    t2.fld_ExchgRate.toString(text);
    QCOMPARE(text.m_str, QStringLiteral("1.3457"));
}

void TestPlaceholdersPh1::t2Queries_data()
{
    QTest::addColumn<int>("corpType");
    QTest::addColumn<double>("line430");
    QTest::addColumn<int>("line896");
    QTest::addColumn<bool>("ccpc");
    QTest::addColumn<bool>("related");

    QTest::newRow("CCPC claiming the deduction") << 0 << 0.009 << 1 << true << true;
    // The size of the amount decides, so -0.01 counts although it is below the limit as a signed
    // number.
    QTest::newRow("negative deduction counts") << 0 << -0.01 << -1 << true << true;
    QTest::newRow("extension answered yes") << 0 << 0.008 << 0 << true << true;
    QTest::newRow("nothing claimed") << 0 << 0.008 << 1 << true << false;
    // A corporation without a type answer is not treated as a CCPC.
    QTest::newRow("unanswered type") << -1 << 0.0 << -1 << false << false;
    QTest::newRow("public corporation") << 2 << 0.0 << 1 << false << false;
}

// Sets the fields and asks the queries without running any calculation, so both read the entered
// values as they are. The business number part at the end does not depend on the row.
void TestPlaceholdersPh1::t2Queries()
{
    QFETCH(int, corpType);
    QFETCH(double, line430);
    QFETCH(int, line896);
    QFETCH(bool, ccpc);
    QFETCH(bool, related);

    TaxData_T2New t2;
    t2.fld_CorpType.m_value = corpType;
    t2.fld_430.m_value = line430;
    t2.fld_Line896.m_value = line896;
    QCOMPARE(t2.isCCPC(), ccpc);
    QCOMPARE(t2.claimedCCPCRelatedEntry(), related);

    // The old text must disappear: getFullBN replaces what it is given and does not append to it.
    CString bn("stale");
    t2.getFullBN(bn);
    // With both parts empty the fixed letters RC remain, so an empty result cannot be used as the
    // sign of a missing number.
    QCOMPARE(bn.m_str, QStringLiteral("RC"));
    // The trailing blank stays in the joined number. The parts are put together as typed, without
    // trimming.
    t2.fld_BN1.m_value = "12345678 ";
    t2.fld_BN2.m_value = "0001";
    t2.getFullBN(bn);
    QCOMPARE(bn.m_str, QStringLiteral("12345678 RC0001"));
}

// Calls setCIFStatus four times on one return, each call starting from the state the last one
// left, so the order of the steps matters. The rule is that a success can be replaced by another
// success but not by a failure.
void TestPlaceholdersPh1::t2FilingStatus()
{
    TaxData_T2New t2;
    // With no success before it, a failure is recorded and its message goes into the confirmation
    // code field. The status alone does not show this, as a new return has -1 too.
    t2.setCIFStatus(-1, CString("2026-03-01 10:00:00"), CString("error 1"));
    QCOMPARE(t2.fld_FileStatus.m_value, -1);
    QCOMPARE(t2.fld_ConfirmCode.m_value.m_str, QStringLiteral("error 1"));

    // Success overwrites the earlier failure, including its message.
    t2.setCIFStatus(1, CString("2026-03-02 10:00:00"), CString("ABC123"));
    QCOMPARE(t2.fld_FileStatus.m_value, 1);
    QCOMPARE(t2.fld_ConfirmCode.m_value.m_str, QStringLiteral("ABC123"));
    // The filing date is kept as text, so the test parses it to make sure that other code can turn
    // it back into a date and time.
    QVERIFY(QDateTime::fromString(t2.fld_FileDate.m_value.m_str, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
    // Kept for the comparison after the failed attempt below.
    const QString filedAt = t2.fld_FileDate.m_value.m_str;

    // A failed attempt after a success keeps it whole, its date included.
    t2.setCIFStatus(-1, CString("2026-03-03 10:00:00"), CString("error 2"));
    QCOMPARE(t2.fld_FileStatus.m_value, 1);
    QCOMPARE(t2.fld_ConfirmCode.m_value.m_str, QStringLiteral("ABC123"));
    QCOMPARE(t2.fld_FileDate.m_value.m_str, filedAt);

    // A second accepted filing takes the place of the first, so the code on the return is the
    // latest confirmation.
    t2.setCIFStatus(1, CString("2026-03-04 10:00:00"), CString("XYZ789"));
    QCOMPARE(t2.fld_ConfirmCode.m_value.m_str, QStringLiteral("XYZ789"));
}

// Each row has the old tax year, the two roll-over switches and the dates expected afterwards. In
// the rows with a valid end date and moving dates, the new year starts on the day after the old
// one ended.
void TestPlaceholdersPh1::t2RollOver_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<bool>("keepDates");
    QTest::addColumn<bool>("copyAll");
    QTest::addColumn<QDate>("newStart");
    QTest::addColumn<QDate>("newEnd");

    QTest::newRow("calendar year") << QDate(2025, 1, 1) << QDate(2025, 12, 31) << false << false
                                   << QDate(2026, 1, 1) << QDate(2026, 12, 31);
    QTest::newRow("keep dates") << QDate(2025, 1, 1) << QDate(2025, 12, 31) << true << false << QDate(2025, 1, 1)
                                << QDate(2025, 12, 31);
    // Copying all values does not hold the dates back; only the switch for keeping dates does.
    QTest::newRow("copy all still moves dates") << QDate(2025, 1, 1) << QDate(2025, 12, 31) << false << true
                                                << QDate(2026, 1, 1) << QDate(2026, 12, 31);
    // The year ended on the last day of February, so the next one ends on the last day as well: 29
    // February 2024, not the 28th.
    QTest::newRow("into a leap year") << QDate(2022, 3, 1) << QDate(2023, 2, 28) << false << false
                                      << QDate(2023, 3, 1) << QDate(2024, 2, 29);
    // 28 February 2024 is not the end of that month. The new year therefore begins on the 29th and
    // ends on the same calendar day a year later, 28 February 2025.
    QTest::newRow("from 29 February") << QDate(2023, 3, 1) << QDate(2024, 2, 28) << false << false
                                      << QDate(2024, 2, 29) << QDate(2025, 2, 28);
    // Shows that the start follows the old end. Adding a year to the old start would give 15 June
    // 2026, in the middle of the new year.
    QTest::newRow("short first year") << QDate(2025, 6, 15) << QDate(2025, 12, 31) << false << false
                                      << QDate(2026, 1, 1) << QDate(2026, 12, 31);
    // With no end date to follow, the start moves on by one year and the end stays unset.
    QTest::newRow("no end date") << QDate(2025, 1, 1) << QDate() << false << false << QDate(2026, 1, 1) << QDate();
}

// Takes a filed return with an amount in it into the next year and checks three things: dates,
// amounts and filing status.
void TestPlaceholdersPh1::t2RollOver()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(bool, keepDates);
    QFETCH(bool, copyAll);
    QFETCH(QDate, newStart);
    QFETCH(QDate, newEnd);

    TaxData_T2New t2;
    t2.fld_StartDate.m_date = start;
    t2.fld_EndDate.m_date = end;
    t2.fld_NetInc.m_value = 5000;
    // Gives the return a filed state first, since clearing it could not be seen on a new form.
    t2.setCIFStatus(1, CString("2026-03-04 10:00:00"), CString("ABC123"));
    t2.ChangeToNewYearData(rollOverParam(keepDates, copyAll));
    QCOMPARE(t2.fld_StartDate.m_date, newStart);
    QCOMPARE(t2.fld_EndDate.m_date, newEnd);
    // The net income is dropped unless all values are copied.
    QCOMPARE(t2.fld_NetInc.m_value, copyAll ? 5000.0 : 0.0);
    // The filing status is reset in every row, also when all values are copied or the dates are
    // kept: the new return has not been filed, and an old confirmation code must not stay with it.
    QCOMPARE(t2.fld_FileStatus.m_value, -1);
    QVERIFY(t2.fld_ConfirmCode.m_value.IsEmpty());
    QVERIFY(t2.fld_FileDate.m_value.IsEmpty());
}

// Each row sets amount A and at most one line, named by its registered field name, so its effect
// can be seen alone. Net income is amount A plus additions less deductions.
void TestPlaceholdersPh1::sch1Calculate_data()
{
    QTest::addColumn<double>("amountA");
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("additions");
    QTest::addColumn<double>("deductions");
    QTest::addColumn<double>("netIncome");

    QTest::newRow("all zero") << 0.0 << "" << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("partnership loss lowers amount B") << 0.0 << "fld_129" << -5000.0 << -5000.0 << 0.0 << -5000.0;
    // With -1500 raised to 0 nothing is added; the next row shows that the same line counts in
    // full when it is positive.
    QTest::newRow("negative 239 is raised to 0") << 0.0 << "fld_239" << -1500.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("positive 239 counts") << 0.0 << "fld_239" << 1500.0 << 1500.0 << 0.0 << 1500.0;
    QTest::newRow("negative 222 is raised to 0") << 0.0 << "fld_222" << -10.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("negative 123 is raised to 0") << 0.0 << "fld_123" << -10.0 << 0.0 << 0.0 << 0.0;
    // The same floor on the deduction side. Left at -200, the line would raise net income from
    // 1000 to 1200.
    QTest::newRow("negative 411 is raised to 0") << 1000.0 << "fld_411" << -200.0 << 0.0 << 0.0 << 1000.0;
    // The field is still registered and can hold an old amount, but 700 in it must not reach any
    // total.
    QTest::newRow("retired line 205 takes no part") << 0.0 << "fld_205_notused" << 700.0 << 0.0 << 0.0 << 0.0;
    // The amount is put in with cents, and the totals come out in whole dollars: 1234.56 becomes
    // 1235.
    QTest::newRow("detail row in whole dollars") << 0.0 << "fld_295_2" << 1234.56 << 1235.0 << 0.0 << 1235.0;
    // Deductions without income give a negative net income, with no floor at 0.
    QTest::newRow("other deduction") << 0.0 << "fld_395_5" << 300.0 << 0.0 << 300.0 << -300.0;
    // -10000 - 500 = -10500: a loss grows with further deductions.
    QTest::newRow("a loss stays negative") << -10000.0 << "fld_401" << 500.0 << 0.0 << 500.0 << -10500.0;
    QTest::newRow("page 4 line") << 0.0 << "fld_345" << 40.0 << 0.0 << 40.0 << -40.0;
}

// Sets the one line through the registered field list, runs Calculate and checks the totals as
// well as the rules that hold for every row.
void TestPlaceholdersPh1::sch1Calculate()
{
    QFETCH(double, amountA);
    QFETCH(QString, line);
    QFETCH(double, amount);
    QFETCH(double, additions);
    QFETCH(double, deductions);
    QFETCH(double, netIncome);

    TaxData_Sch1 s1;
    s1.fld_A.m_value = amountA;
    if (!line.isEmpty()) {
        // The line is given as text, so it is looked up by name. A misspelt name in the table ends
        // the test at the next line instead of leaving the form without the amount.
        const QList<CField *> found = fieldsNamed(s1, line.toLatin1().constData());
        QCOMPARE(found.size(), 1);
        // The cast is not checked at run time. It holds because the rows name amount lines only,
        // which kFields lists as FIELD_TYPE_FLOAT; a row naming a text or flag field would break
        // it.
        static_cast<CFloatField *>(found.front())->m_value = amount;
    }
    QCOMPARE(s1.Calculate(), 0);
    QCOMPARE(s1.fld_500.m_value, additions);
    QCOMPARE(s1.fld_510.m_value, deductions);
    // The intermediate sum is tested apart from net income, so an error in the additions can be
    // told from one in the deductions.
    QCOMPARE(s1.fld_AplusB.m_value, amountA + additions);
    QCOMPARE(s1.fld_T2_300.m_value, netIncome);
    QVERIFY(s1.fld_199.m_value >= 0);
    QCOMPARE(s1.fld_total_page2.m_value, s1.fld_199.m_value);
    QCOMPARE(s1.fld_total_page3.m_value, s1.fld_499.m_value);
    // The fields themselves are corrected, not only their share of the sum, so a negative entry in
    // one of these four is gone after Calculate.
    for (const CFloatField *raised : {&s1.fld_123, &s1.fld_222, &s1.fld_239, &s1.fld_411})
        QVERIFY(raised->m_value >= 0);
}

void TestPlaceholdersPh1::summaryIncomeCalculate()
{
    CGIFIData_SummaryIncome summary;
    summary.fld_9970.m_value = 1000;
    summary.fld_9975.m_value = 100;
    summary.fld_9976.m_value = 10;
    summary.fld_9980.m_value = 50;
    summary.fld_9985.m_value = 5;
    summary.fld_9990.m_value = 200;
    summary.fld_9995.m_value = 20;
    summary.fld_9998.m_value = 7;
    QCOMPARE(summary.Calculate(), 0);
    QCOMPARE(summary.fld_9999.m_value, 722.0);

    CGIFIData_SummaryIncome loss;
    // A loss is neither raised to 0 nor kept with its cents: -2500.4 becomes -2500.
    loss.fld_9970.m_value = -2500.4;
    loss.Calculate();
    QCOMPARE(loss.fld_9999.m_value, -2500.0);
}

void TestPlaceholdersPh1::sch7Line417_data()
{
    QTest::addColumn<bool>("firstAfter2018");
    QTest::addColumn<double>("line417");

    QTest::newRow("line 745") << false << 745.0;
    QTest::newRow("first year after 2018: line 744") << true << 744.0;
}

void TestPlaceholdersPh1::sch7Line417()
{
    QFETCH(bool, firstAfter2018);
    QFETCH(double, line417);

    TaxData_Sch7 s7;
    // Each line holds its own number as its amount, so the result says directly which of the two
    // was read.
    s7.fld_744.m_value = 744;
    s7.fld_745.m_value = 745;
    s7.fld_ws_bFirstAfter2018.m_value = firstAfter2018 ? 1 : 0;
    QCOMPARE(s7.getT2Line417(), line417);
}

// C is taxable income x B / G and E is taxable income x D / H, where G and H are the totals of
// columns B and D over all rows. F combines C and E by a rule that depends on the business type.
// Jurisdiction 0 means no row is used, 9 only Ontario, and 16 more than one.
void TestPlaceholdersPh1::sch5Allocation_data()
{
    QTest::addColumn<int>("businessType");
    QTest::addColumn<double>("onB");
    QTest::addColumn<double>("onD");
    QTest::addColumn<double>("qcB");
    QTest::addColumn<double>("qcD");
    QTest::addColumn<double>("taxableIncome");
    QTest::addColumn<double>("onC");
    QTest::addColumn<double>("onE");
    QTest::addColumn<double>("onF");
    QTest::addColumn<double>("qcF");
    QTest::addColumn<int>("jurisdiction");
    QTest::addColumn<QString>("code");

    // G and H are both zero, so no share can be formed and the 50000 is left unallocated.
    QTest::newRow("nothing allocated") << 1 << 0.0 << 0.0 << 0.0 << 0.0 << 50000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0
                                       << "402";
    // No revenue anywhere: H is zero, so the quotients by D fall back to 0
    // and F takes C.
    QTest::newRow("402 salaries only") << 1 << 100.0 << 0.0 << 0.0 << 0.0 << 50000.0 << 50000.0 << 0.0 << 50000.0
                                       << 0.0 << 9 << "402";
    // The mirror case: G is zero, so F takes E in full. Averaging with the zero in C would
    // allocate only 25000.
    QTest::newRow("402 revenue only") << 1 << 0.0 << 300.0 << 0.0 << 0.0 << 50000.0 << 0.0 << 50000.0 << 50000.0
                                      << 0.0 << 9 << "402";
    // Ontario: C = 1000 x 60 / 100 = 600, E = 1000 x 300 / 400 = 750, F = (600 + 750) / 2 = 675.
    // Quebec gets (400 + 250) / 2 = 325, so the shares add up to the 1000.
    QTest::newRow("402 two provinces") << 1 << 60.0 << 300.0 << 40.0 << 100.0 << 1000.0 << 600.0 << 750.0 << 675.0
                                       << 325.0 << 16 << "402";
    // The same C and E, but F = (600 + 2 x 750) / 3 = 700 for Ontario and (400 + 2 x 250) / 3 =
    // 300 for Quebec.
    QTest::newRow("404 weighs revenue twice") << 3 << 60.0 << 300.0 << 40.0 << 100.0 << 1000.0 << 600.0 << 750.0
                                              << 700.0 << 300.0 << 16 << "404";
    // Shares the formula of type 3 and differs only in the code text.
    QTest::newRow("404.1 as 404") << 14 << 60.0 << 300.0 << 40.0 << 100.0 << 1000.0 << 600.0 << 750.0 << 700.0
                                  << 300.0 << 16 << "404.1";
    // A type outside the known ones still allocates, by the 402 rule, but leaves the code text
    // empty.
    QTest::newRow("unknown type as 402") << 99 << 60.0 << 300.0 << 40.0 << 100.0 << 1000.0 << 600.0 << 750.0
                                         << 675.0 << 325.0 << 16 << "";
    // B and G are both -100, so their quotient is 1 and Ontario takes everything. A test for
    // amounts above zero would have treated the row as unused.
    QTest::newRow("negative measure counts") << 1 << -100.0 << 0.0 << 0.0 << 0.0 << 1000.0 << 1000.0 << 0.0
                                             << 1000.0 << 0.0 << 9 << "402";
}

// Fills Ontario and Quebec, runs the two steps in order and checks the totals, the shares, the row
// flags and the jurisdiction that follows from them.
void TestPlaceholdersPh1::sch5Allocation()
{
    QFETCH(int, businessType);
    QFETCH(double, onB);
    QFETCH(double, onD);
    QFETCH(double, qcB);
    QFETCH(double, qcD);
    QFETCH(double, taxableIncome);
    QFETCH(double, onC);
    QFETCH(double, onE);
    QFETCH(double, onF);
    QFETCH(double, qcF);
    QFETCH(int, jurisdiction);
    QFETCH(QString, code);

    TaxData_Sch5 s5;
    s5.fld_iRegulationType.m_value = businessType;
    s5.fld_ON_colB.m_value = onB;
    s5.fld_ON_colD.m_value = onD;
    s5.fld_QC_colB.m_value = qcB;
    s5.fld_QC_colD.m_value = qcD;
    s5.fld_taxinc.m_value = taxableIncome;
    // A leftover from an earlier calculation. Calculate_Step0 must clear it, or an old result
    // would stay on the form.
    s5.fld_255.m_value = 99;
    QCOMPARE(s5.Calculate_Step0(), 0);
    QCOMPARE(s5.fld_255.m_value, 0.0);
    QCOMPARE(s5.Calculate_Step1(), 0);

    QCOMPARE(s5.fld_RegulationType.m_value.m_str, code);
    // The code also goes into the second name of the type field, a std::string, hence the
    // conversion before comparing.
    QCOMPARE(QString::fromStdString(s5.fld_iRegulationType.m_secondName), code);
    // G and H sum the whole column; here only two rows are filled, so the expected totals need
    // just those.
    QCOMPARE(s5.fld_colG.m_value, onB + qcB);
    QCOMPARE(s5.fld_colH.m_value, onD + qcD);
    QCOMPARE(s5.fld_ON_colC.m_value, onC);
    QCOMPARE(s5.fld_ON_colE.m_value, onE);
    QCOMPARE(s5.fld_ON_colF.m_value, onF);
    QCOMPARE(s5.fld_QC_colF.m_value, qcF);
    QCOMPARE(s5.m_jurisdiction, jurisdiction);
    // The flag of a province is derived from its amounts: it is on when either column reaches
    // 0.009 in size, whatever the sign.
    QCOMPARE(s5.fld_ON_Yes.m_value != 0, std::fabs(onB) >= 0.009 || std::fabs(onD) >= 0.009);
    QCOMPARE(s5.fld_QC_Yes.m_value != 0, std::fabs(qcB) >= 0.009 || std::fabs(qcD) >= 0.009);
    // Newfoundland and Labrador was given no amounts, so its flag must stay off.
    QCOMPARE(s5.fld_NL_Yes.m_value, 0);
    // With zero totals a plain division would be 0 / 0, which is not a number, and would then
    // spread through every tax computed from the share.
    for (const CFloatField *f : {&s5.fld_ON_colC, &s5.fld_ON_colE, &s5.fld_ON_colF, &s5.fld_QC_colF})
        QVERIFY(std::isfinite(f->m_value));
}

// Covers the special business types and the queries that other forms ask of Schedule 5. Each case
// uses a schedule of its own, so no amounts carry over.
void TestPlaceholdersPh1::sch5DomesticIncomeAndInvolvement()
{
    // Insurance corporations allocate by revenue; column C keeps its entry.
    TaxData_Sch5 insurer;
    insurer.fld_iRegulationType.m_value = 2;
    // An arbitrary entry that is not the result of any formula, so it shows whether the
    // calculation touches column C.
    insurer.fld_ON_colC.m_value = 123;
    insurer.fld_ON_colD.m_value = 300;
    insurer.fld_QC_colD.m_value = 100;
    insurer.fld_taxinc.m_value = 1000;
    insurer.Calculate_Step1();
    QCOMPARE(insurer.fld_ON_colC.m_value, 123.0);
    // 1000 x 300 / 400 = 750, with no average over salaries. Quebec has the other 250, which makes
    // the domestic income 1000.
    QCOMPARE(insurer.fld_ON_colF.m_value, 750.0);
    QCOMPARE(insurer.getDomesticInc(), 1000.0);

    // Ship operators type columns C, E and F themselves.
    TaxData_Sch5 ships;
    ships.fld_iRegulationType.m_value = 10;
    ships.fld_BC_colB.m_value = 10;
    // The entries 1, 2 and 3 are far from what the usual rule would give a single province, which
    // is the whole 1000. Any recalculation of these columns would show.
    ships.fld_BC_colC.m_value = 1;
    ships.fld_BC_colE.m_value = 2;
    ships.fld_BC_colF.m_value = 3;
    ships.fld_taxinc.m_value = 1000;
    ships.Calculate_Step1();
    // The column total is still worked out for this type, and so is the jurisdiction below.
    QCOMPARE(ships.fld_colG.m_value, 10.0);
    QCOMPARE(ships.fld_BC_colC.m_value, 1.0);
    QCOMPARE(ships.fld_BC_colE.m_value, 2.0);
    QCOMPARE(ships.fld_BC_colF.m_value, 3.0);
    QCOMPARE(ships.m_jurisdiction, int(PROVINCE_BC));

    // Outside Canada only: nothing is domestic.
    TaxData_Sch5 abroad;
    abroad.fld_iRegulationType.m_value = 1;
    abroad.fld_OutCAN_colB.m_value = 100;
    abroad.fld_taxinc.m_value = 5000;
    abroad.Calculate_Step1();
    QCOMPARE(abroad.m_jurisdiction, int(PROVINCE_OUTSIDE_CANADA));
    QCOMPARE(abroad.fld_OutCAN_colF.m_value, 5000.0);
    // The row outside Canada receives its share in column F but is left out of the domestic sum.
    QCOMPARE(abroad.getDomesticInc(), 0.0);

    // Rounded shares above the taxable income give no more than it.
    TaxData_Sch5 rounded;
    // 501 + 500 = 1001, one more than the taxable income, as can happen when each share is rounded
    // separately. No step is run first: getDomesticInc adds up column F as it stands.
    rounded.fld_NL_colF.m_value = 501;
    rounded.fld_PE_colF.m_value = 500;
    rounded.fld_taxinc.m_value = 1000;
    QCOMPARE(rounded.getDomesticInc(), 1000.0);

    // The offshore area is its own row; the province's row decides.
    TaxData_Sch5 offshore;
    offshore.fld_iRegulationType.m_value = 1;
    offshore.fld_NSOffshore_colB.m_value = 100;
    // Two rows are used, one through column B and the other through column D. Either column is
    // enough to involve a row.
    offshore.fld_ON_colD.m_value = 100;
    offshore.fld_taxinc.m_value = 1000;
    offshore.Calculate_Step1();
    QCOMPARE(offshore.m_jurisdiction, int(PROVINCE_MULTIPLE));
    // Amounts in the Nova Scotia offshore row do not make Nova Scotia itself involved.
    QVERIFY(!offshore.isProvInvolvedIfT2SpecifiesMultiJuri(PROVINCE_NS));
    QVERIFY(offshore.isProvInvolvedIfT2SpecifiesMultiJuri(PROVINCE_ON));
    // The query answers false for the offshore code even though that row has an amount, so it
    // cannot be used to ask about the offshore area.
    QVERIFY(!offshore.isProvInvolvedIfT2SpecifiesMultiJuri(PROVINCE_NS_OFFSHORE));
    // This code and the 99 below name no row. They must give false instead of reaching outside the
    // provinces.
    QVERIFY(!offshore.isProvInvolvedIfT2SpecifiesMultiJuri(ENUMTYPE_PROVINCE(0)));
    QVERIFY(!offshore.isProvInvolvedIfT2SpecifiesMultiJuri(ENUMTYPE_PROVINCE(99)));

    TaxData_Sch5 single;
    single.fld_NSOffshore_colB.m_value = 100;
    // With a single row in use, the jurisdiction is that row's own code, and the offshore area
    // counts as one in its own right. The business type is not set here.
    single.Calculate_Step1();
    QCOMPARE(single.m_jurisdiction, int(PROVINCE_NS_OFFSHORE));
}

// One table serves two schedules, as both look a corporation up by its number. The column listed
// applies to Schedule 23 alone, whose hasEntryForBN tells a row with a limit of 0 from no row at
// all.
void TestPlaceholdersPh1::businessNumberLookups_data()
{
    QTest::addColumn<QString>("bn");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("listed");

    QTest::newRow("row 1") << "123456789RC0001" << 250000.0 << true;
    QTest::newRow("letter case ignored") << "123456789rc0001" << 250000.0 << true;
    // The number stands in rows 3 and 7 of Schedule 23. The search stops at the first, so the
    // result is 125000 and neither 50 nor the sum.
    QTest::newRow("first of two rows") << "222222222RC0001" << 125000.0 << true;
    // Finds a search that ends one row early.
    QTest::newRow("last row") << "999999999RC0001" << 1000.0 << true;
    // Numbers are compared untrimmed, so a blank at the end prevents the match.
    QTest::newRow("trailing blank is another number") << "123456789RC0001 " << 0.0 << false;
    QTest::newRow("not listed") << "555555555RC0001" << 0.0 << false;
    // Rows are not skipped for being empty: an empty number finds row 2.
    QTest::newRow("empty number") << "" << 0.0 << true;
}

// Fills a few rows with gaps between them and asks both schedules for the same number. Row 2 is
// left empty on purpose: the row for the empty number depends on it.
void TestPlaceholdersPh1::businessNumberLookups()
{
    QFETCH(QString, bn);
    QFETCH(double, limit);
    QFETCH(bool, listed);

    TaxData_Sch23 s23;
    s23.fld_BusiNumber_1.m_value = "123456789RC0001";
    s23.fld_LimitAfter_1.m_value = 250000;
    s23.fld_BusiNumber_3.m_value = "222222222RC0001";
    s23.fld_LimitAfter_3.m_value = 125000;
    s23.fld_BusiNumber_7.m_value = "222222222RC0001";
    // Differs from row 3, so the result shows which of the two was used.
    s23.fld_LimitAfter_7.m_value = 50;
    s23.fld_BusiNumber_100.m_value = "999999999RC0001";
    s23.fld_LimitAfter_100.m_value = 1000;
    QCOMPARE(s23.GetBusinessLimit(CString(bn)), limit);
    QCOMPARE(s23.hasEntryForBN(CString(bn)), listed);

    // Schedule 49 ends at row 20, so the last number goes there. The number 222222222RC0001 stands
    // only once here, as the order of duplicates is checked on Schedule 23.
    TaxData_Sch49 s49;
    s49.fld_BN_1.m_value = "123456789RC0001";
    s49.fld_ExpLimitAlloc_1.m_value = 250000;
    s49.fld_BN_3.m_value = "222222222RC0001";
    s49.fld_ExpLimitAlloc_3.m_value = 125000;
    s49.fld_BN_20.m_value = "999999999RC0001";
    s49.fld_ExpLimitAlloc_20.m_value = 1000;
    QCOMPARE(s49.GetExpenditureLimit(CString(bn)), limit);
}

// Rates are percentages looked up by the class written as text. A result of 0 has two meanings:
// the class is not in the table, or it has no fixed rate.
void TestPlaceholdersPh1::ccaRates_data()
{
    QTest::addColumn<QString>("ccaClass");
    QTest::addColumn<double>("rate");

    QTest::newRow("1") << "1" << 4.0;
    QTest::newRow("8") << "8" << 20.0;
    // Reading the class as a whole number would turn 8.1 into 8 and give 20.
    QTest::newRow("8.1 is a decimal") << "8.1" << 33.33;
    QTest::newRow("43.2") << "43.2" << 50.0;
    // Together with class 1 this covers both ends of the table.
    QTest::newRow("60, the last row") << "60" << 30.0;
    QTest::newRow("14 has no rate") << "14" << 0.0;
    QTest::newRow("61 is no class") << "61" << 0.0;
    // The texts are compared, not their numeric values; a leading zero makes it a different class.
    QTest::newRow("08 is not 8") << "08" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

// Checks the two ways to get a rate against each other: GetCCARate returns it, SetCCARate stores
// it and reports whether there was one.
void TestPlaceholdersPh1::ccaRates()
{
    QFETCH(QString, ccaClass);
    QFETCH(double, rate);

    // Held in a variable because the character pointer is used in two later statements and must
    // not outlast its array.
    const QByteArray text = ccaClass.toLatin1();
    QCOMPARE(CCCAClassTable::GetCCARate(text.constData()), rate);
    // -1 is no possible rate, so it shows whether SetCCARate wrote to the variable.
    double stored = -1.0;
    QCOMPARE(CCCAClassTable::SetCCARate(text.constData(), stored), rate != 0.0 ? 1 : 0);
    // Without a rate the variable must be left alone. A caller therefore keeps its former value
    // and has to look at the return value to notice.
    QCOMPARE(stored, rate != 0.0 ? rate : -1.0);
}

// Rows are placed on both sides of the years in which a factor changes, because the year limits
// are the part most easily shifted by one.
void TestPlaceholdersPh1::investmentFactors_data()
{
    QTest::addColumn<bool>("immediateExpensing");
    QTest::addColumn<QString>("ccaClass");
    QTest::addColumn<int>("year");
    QTest::addColumn<double>("factor");

    // Builds a row for GetRIIPFactorRate; the true in the first column selects that function in
    // the test. The label contains class and year, which together are unique within each group.
    auto riip = [](const char *ccaClass, int year, double factor) {
        QTest::addRow("RIIP %s in %d", ccaClass, year) << true << ccaClass << year << factor;
    };
    auto aiip = [](const char *ccaClass, int year, double factor) {
        QTest::addRow("AIIP %s in %d", ccaClass, year) << false << ccaClass << year << factor;
    };
    // Class 44 keeps a factor of 3 through 2026 and drops to 0 in 2027.
    riip("44", 2025, 3.0);
    riip("44", 2026, 3.0);
    riip("44", 2027, 0.0);
    // The quotient is computed here in full precision, unlike the constants expected from the
    // other function for the same class.
    riip("50", 2026, 9.0 / 11.0);
    riip("43", 2025, 0.0);
    // Class 43 starts from 0 in 2025 and has a factor by 2029, while class 53 goes from 1 to 0
    // between 2025 and 2026.
    riip("43", 2029, 7.0 / 3.0);
    riip("53", 2025, 1.0);
    riip("53", 2026, 0.0);
    riip("12", 2025, 0.0);
    // For class 8, the four rows mark the period: 0.5 in 2025 and 2029, and 0 in the years just
    // outside it, 2024 and 2030.
    riip("8", 2025, 0.5);
    riip("8", 2029, 0.5);
    riip("8", 2024, 0.0);
    riip("8", 2030, 0.0);
    // The decimal constants themselves, not 9/11 and 4/11.
    aiip("50", 2023, 0.81818);
    // The lower factor applies from 2024; 2023 still has the higher one, and 2026 has none.
    aiip("50", 2024, 0.36363);
    aiip("50", 2025, 0.36363);
    aiip("50", 2026, 0.0);
    aiip("53", 2019, 1.0);
    aiip("53", 2025, 0.5);
    // A year far in the future still gets a factor for this class, so its last step has no end
    // year up to 2040.
    aiip("53", 2040, 0.1);
    aiip("8", 2023, 0.5);
    aiip("8", 2024, 0.0);
}

// Sends each row to one of the two lookups, which take the same arguments, class text and year.
void TestPlaceholdersPh1::investmentFactors()
{
    QFETCH(bool, immediateExpensing);
    QFETCH(QString, ccaClass);
    QFETCH(int, year);
    QFETCH(double, factor);

    const QByteArray text = ccaClass.toLatin1();
    const double found = immediateExpensing ? CCCAClassTable::GetRIIPFactorRate(text.constData(), year)
                                            : CCCAClassTable::GetAIIPFactorRate(text.constData(), year);
    // QCOMPARE allows doubles only a tiny relative difference, about one part in a trillion, so
    // 0.81818 and 9 / 11 are not interchangeable in the table.
    QCOMPARE(found, factor);
}

// Both questions are answered from lists of exceptions: a class that is not on the list, even an
// empty one, gets true.
void TestPlaceholdersPh1::halfYearRuleAndProration()
{
    // Class 52 is an exception, but 52.1 is not, so the whole text has to match and not just its
    // beginning.
    QVERIFY(!CCCAClassTable::HasHalfYearRule("52"));
    QVERIFY(CCCAClassTable::HasHalfYearRule("52.1"));
    QVERIFY(CCCAClassTable::HasHalfYearRule(""));
    // Classes 14 and 15 are not prorated by days, while 14.1 below is.
    QVERIFY(!CCCAClassTable::isDaysProrateApplicable(CString("14")));
    QVERIFY(!CCCAClassTable::isDaysProrateApplicable(CString("15")));
    QVERIFY(CCCAClassTable::isDaysProrateApplicable(CString("14.1")));
    // The leading blank makes this a different text from 14, so the exception does not apply.
    // Callers must pass the class without blanks.
    QVERIFY(CCCAClassTable::isDaysProrateApplicable(CString(" 14")));
    QVERIFY(CCCAClassTable::isDaysProrateApplicable(CString("")));
}

// Supplies main, which creates the application object and runs the slots. The moc output is
// included afterwards because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_MAIN(TestPlaceholdersPh1)
#include "tst_placeholders_ph1.moc"
