/*
 * Holds the fields of a T2 return as one table and builds the class around them, so that a field's
 * class, name and constructor arguments are stated in a single row. The fields are the state that
 * the methods share: input arrives by typing, archive, year change or import by line number, and
 * the calculation steps fill in results that the checks, the queries and the filing writers then
 * read. A whole-return calculation first sets the unarchived members, then runs the steps in their
 * declared order, because later steps build on what earlier ones stored. The class is exported
 * with public fields, so code compiled against it depends on the member layout as well as on the
 * names.
 */
#ifndef TAXDATA_T2NEW_H
#define TAXDATA_T2NEW_H

#include "natpack_global.h"

#include "core/datefields.h"
#include "core/fields.h"
#include "forms/fieldtable.h"
#include "forms/taxdataform.h"

#include <QDateTime>

#include <list>
#include <map>
#include <string>

// The T2 return's fields in declaration order: F(class, name, (constructor
// arguments)). The program and the provincial plug-ins reach the members by
// name, so the order and the classes are fixed; a row of the
// specified-corporate-income table carries row x 100000 + line.
#define TAXDATA_T2NEW_FIELDS(F)                                                                    \
    /* Program data and identification (lines 001 to 061) */                                   \
    F(CStringField, fld_ws_sw_version, (0, "", 10, FIELD_FIRST_VERSION))                       \
    F(CStringField, fld_ws_approval_code, (0, "", 10, FIELD_FIRST_VERSION))                    \
    F(CBoolField, fld_bAmendedReturn, (0, 0))                                                  \
    F(CStringField, fld_BN1, (1, "", 9, FIELD_FIRST_VERSION))                                  \
    F(CStringField, fld_BN2, (0, "", 4, FIELD_FIRST_VERSION))                                  \
    F(CStringField, fld_BN2_RC, (0, "", 10, FIELD_FIRST_VERSION))                              \
    F(CDateField, fld_StartDate, (60, 3))                                                      \
    F(CStringField, fld_StartHour, (0, "", 2, FIELD_FIRST_VERSION))                            \
    F(CStringField, fld_StartMins, (0, "", 2, FIELD_FIRST_VERSION))                            \
    F(CStringField, fld_CorpName2, (2, "", 256, FIELD_FIRST_VERSION))                          \
    F(CDateField, fld_EndDate, (61, 3))                                                        \
    F(CStringField, fld_EndHour, (0, "", 2, FIELD_FIRST_VERSION))                              \
    F(CStringField, fld_EndMins, (0, "", 2, FIELD_FIRST_VERSION))                              \
    F(CIntField, fld_CorpS5Type, (-1, 0))                                                      \
    F(CIntField, fld_HasAmendmentArticle_notused, (-1, 0))                                     \
    /* Head office, mailing address and books and records (lines 010 to 038) */                \
    F(CIntField, fld_HeadOfficeChanged, (10, -1, 0, 0, FIELD_FIRST_VERSION))                   \
    F(CStringField, fld_HeadOfficeAddr1, (11, "", 160, FIELD_FIRST_VERSION))                   \
    F(CStringField, fld_HeadOfficeAddr2, (12, "", 160, FIELD_FIRST_VERSION))                   \
    F(CStringField, fld_HeadOfficeCity, (15, "", 80, FIELD_FIRST_VERSION))                     \
    F(CIntField, fld_HeadOfficeProv, (16, 0, 0))                                               \
    F(CStringField, fld_HeadOfficeProv_Print, (0, "", 80, 65890))                              \
    F(CStringField, fld_HeadOfficeCountry, (0, "", 80, FIELD_FIRST_VERSION))                   \
    F(CIntField, fld_iHeadOfficeCountry, (17, 0, 0))                                           \
    F(CStringField, fld_HeadOfficePostcode, (18, "", 20, FIELD_FIRST_VERSION))                 \
    F(CIntField, fld_HeadOfficeMailAddrChanged, (20, -1, 0, 0, FIELD_FIRST_VERSION))           \
    F(CStringField, fld_HeadOfficeMailCO, (0, "", 160, FIELD_FIRST_VERSION))                   \
    F(CStringField, fld_HeadOfficeMailAddr1, (22, "", 160, FIELD_FIRST_VERSION))               \
    F(CStringField, fld_HeadOfficeMailAddr2, (23, "", 160, FIELD_FIRST_VERSION))               \
    F(CStringField, fld_HeadOfficeMailCity, (25, "", 80, FIELD_FIRST_VERSION))                 \
    F(CIntField, fld_HeadOfficeMailProv, (26, 0, 0))                                           \
    F(CStringField, fld_HeadOfficeMailProv_Print, (0, "", 80, 65890))                          \
    F(CStringField, fld_HeadOfficeMailCountry, (0, "", 80, FIELD_FIRST_VERSION))               \
    F(CIntField, fld_iHeadOfficeMailCountry, (27, 0, 0))                                       \
    F(CStringField, fld_HeadOfficeMailPostcode, (28, "", 20, FIELD_FIRST_VERSION))             \
    F(CIntField, fld_BooksLocChanged, (30, -1, 0, 0, FIELD_FIRST_VERSION))                     \
    F(CStringField, fld_BooksLocAddr1, (31, "", 160, FIELD_FIRST_VERSION))                     \
    F(CStringField, fld_BooksLocAddr2, (32, "", 160, FIELD_FIRST_VERSION))                     \
    F(CStringField, fld_BooksLocCity, (35, "", 80, FIELD_FIRST_VERSION))                       \
    F(CIntField, fld_BooksLocProv, (36, 0, 0))                                                 \
    F(CStringField, fld_BooksLocProv_Print, (0, "", 80, FIELD_FIRST_VERSION))                  \
    F(CStringField, fld_BooksLocCountry, (0, "", 80, FIELD_FIRST_VERSION))                     \
    F(CIntField, fld_iBooksLocCountry, (37, 0, 0))                                             \
    F(CStringField, fld_BooksLocPostcode, (38, "", 20, FIELD_FIRST_VERSION))                   \
    /* Type of corporation and status (lines 040 to 089) */                                    \
    F(CIntField, fld_CorpType, (40, -1, 0, 0, FIELD_FIRST_VERSION))                            \
    F(CStringField, fld_OtherCorpTypeName, (0, "", 80, FIELD_FIRST_VERSION))                   \
    F(CIntField, fld_iCorpTypeChange, (-1, 0))                                                 \
    F(CDateField, fld_CorpTypeChangeDate, (43, 0))                                             \
    F(CIntField, fld_AcqSection249_4, (63, -1, 0, 0, FIELD_FIRST_VERSION))                     \
    F(CDateField, fld_DateAcqSection249_4, (65, 0))                                            \
    F(CStringField, fld_Date2494Hour, (0, "", 2, FIELD_FIRST_VERSION))                         \
    F(CStringField, fld_Date2494Mins, (0, "", 2, FIELD_FIRST_VERSION))                         \
    F(CIntField, fld_DeemedEnd249_31, (66, -1, 0, 0, FIELD_FIRST_VERSION))                     \
    F(CIntField, fld_ProfOfPartner, (67, -1, 0, 0, FIELD_FIRST_VERSION))                       \
    F(CIntField, fld_FirstYearIncorp, (70, -1, 0, 0, FIELD_FIRST_VERSION))                     \
    F(CIntField, fld_FirstYearAmaiga, (71, -1, 0, 0, FIELD_FIRST_VERSION))                     \
    F(CDateField, fld_FirstIncAmaDate, (QDate(), false, 0, 0, 65876))                          \
    F(CIntField, fld_WindupSection88, (72, -1, 0, 0, FIELD_FIRST_VERSION))                     \
    F(CIntField, fld_FinalYearB4Amaiga, (76, -1, 0, 0, FIELD_FIRST_VERSION))                   \
    F(CIntField, fld_FinalYearDissolution, (78, -1, 0, 0, FIELD_FIRST_VERSION))                \
    F(CIntField, fld_iCurrency, (79, 0, 0))                                                    \
    F(CStringField, fld_Section261Currency, (0, "", 80, FIELD_FIRST_VERSION))                  \
    F(CDecimalFloatField, fld_ExchgRate, (4, true, 1.0, 0, false, 0, 0, FIELD_FIRST_VERSION))  \
    F(CIntField, fld_ResidentCAN, (80, -1, 0, 0, FIELD_FIRST_VERSION))                         \
    F(CStringField, fld_ResidentCountry, (0, "", 80, FIELD_FIRST_VERSION))                     \
    F(CIntField, fld_iResidentCountry, (81, 0, 0, 0, 65888))                                   \
    F(CIntField, fld_ClaimTaxExempt, (82, -1, 0, 0, FIELD_FIRST_VERSION))                      \
    F(CIntField, fld_TaxExemptSection149, (85, -1, 0, 0, FIELD_FIRST_VERSION))                 \
    F(CIntField, fld_iOnlineMail, (88, -1, 0, 0, FIELD_FIRST_VERSION))                         \
    F(CBoolField, fld_emailAgree, (0, 0))                                                      \
    F(CStringField, fld_OnlineMail, (89, "", 80, FIELD_FIRST_VERSION))                         \
    /* Attached schedules and forms (lines 150 to 279) */                                      \
    F(CBoolField, fld_Line150, (150, 0))                                                       \
    F(CBoolField, fld_Line160, (160, 0))                                                       \
    F(CBoolField, fld_Line161, (161, 0))                                                       \
    F(CBoolField, fld_Line151, (151, 0))                                                       \
    F(CBoolField, fld_Line162, (162, 0))                                                       \
    F(CBoolField, fld_Line163, (163, 0))                                                       \
    F(CBoolField, fld_Line164, (164, 0))                                                       \
    F(CBoolField, fld_Line165, (165, 0))                                                       \
    F(CBoolField, fld_Line166, (166, 0))                                                       \
    F(CBoolField, fld_Line167, (167, 0))                                                       \
    F(CBoolField, fld_Line168, (168, 0))                                                       \
    F(CBoolField, fld_Line169, (169, 0))                                                       \
    F(CBoolField, fld_Line170, (170, 0))                                                       \
    F(CBoolField, fld_Line171, (171, 0))                                                       \
    F(CBoolField, fld_Line173, (173, 0))                                                       \
    F(CBoolField, fld_Line172, (172, 0))                                                       \
    F(CBoolField, fld_Line180, (180, 0))                                                       \
    F(CBoolField, fld_Line201, (201, 0))                                                       \
    F(CBoolField, fld_Line202, (202, 0))                                                       \
    F(CBoolField, fld_Line203, (203, 0))                                                       \
    F(CBoolField, fld_Line204, (204, 0))                                                       \
    F(CBoolField, fld_Line205, (205, 0))                                                       \
    F(CBoolField, fld_Line206, (206, 0))                                                       \
    F(CBoolField, fld_Line207, (207, 0))                                                       \
    F(CBoolField, fld_Line208, (208, 0))                                                       \
    F(CBoolField, fld_Line212, (212, 0))                                                       \
    F(CBoolField, fld_Line213, (213, 0))                                                       \
    F(CBoolField, fld_Line216, (216, 0))                                                       \
    F(CBoolField, fld_Line217, (217, 0))                                                       \
    F(CBoolField, fld_Line218, (218, 0))                                                       \
    F(CBoolField, fld_Line220, (220, 0))                                                       \
    F(CBoolField, fld_Line221, (221, 0))                                                       \
    F(CBoolField, fld_Line227, (227, 0))                                                       \
    F(CBoolField, fld_Line231, (231, 0))                                                       \
    F(CBoolField, fld_Line232, (232, 0))                                                       \
    F(CBoolField, fld_Line233, (233, 0))                                                       \
    F(CBoolField, fld_Line234, (234, 0))                                                       \
    F(CBoolField, fld_Line238, (238, 0))                                                       \
    F(CBoolField, fld_Line242, (242, 0))                                                       \
    F(CBoolField, fld_Line243, (243, 0))                                                       \
    F(CBoolField, fld_Line244, (244, 0))                                                       \
    F(CBoolField, fld_Line250, (250, 0))                                                       \
    F(CBoolField, fld_Line253, (253, 0))                                                       \
    F(CBoolField, fld_Line254, (254, 0))                                                       \
    F(CBoolField, fld_Line272, (272, 0))                                                       \
    F(CBoolField, fld_Line255, (255, 0))                                                       \
    F(CBoolField, fld_Line271, (271, 0))                                                       \
    F(CBoolField, fld_Line259, (259, 0))                                                       \
    F(CBoolField, fld_Line260, (260, 0))                                                       \
    F(CBoolField, fld_Line261, (261, 0))                                                       \
    F(CBoolField, fld_Line262, (262, 0))                                                       \
    F(CBoolField, fld_Line263, (263, 0))                                                       \
    F(CBoolField, fld_Line264, (264, 0))                                                       \
    F(CBoolField, fld_Line265, (265, 0))                                                       \
    F(CBoolField, fld_Line266, (266, 0))                                                       \
    F(CBoolField, fld_Line267, (267, 0))                                                       \
    F(CBoolField, fld_Line268, (268, 0))                                                       \
    F(CBoolField, fld_Line269, (269, 0))                                                       \
    F(CBoolField, fld_Line273, (273, 0))                                                       \
    F(CBoolField, fld_Line274, (274, 0))                                                       \
    F(CBoolField, fld_Line276, (276, 0))                                                       \
    F(CBoolField, fld_Line277, (277, 0))                                                       \
    F(CBoolField, fld_Line278, (278, 0))                                                       \
    F(CBoolField, fld_Line279, (279, 0))                                                       \
    /* Additional information (lines 270 to 299) */                                            \
    F(CIntField, fld_UseIFRS, (270, -1, 0, 0, FIELD_FIRST_VERSION))                            \
    F(CIntField, fld_Inactive, (280, -1, 1, 0, FIELD_FIRST_VERSION))                           \
    F(CIntField, fld_290, (290, -1, 1, 0, FIELD_FIRST_VERSION))                                \
    F(CStringField, fld_IndustryCode, (299, "", 6, 65872))                                     \
    F(CIntFieldNotused, fld_ActivityChange, (65537, 65872))                                    \
    F(CStringFieldNotused, fld_MainActivity, (160, 65537, 65872))                              \
    F(CIntFieldNotused, fld_WholeOrRetail, (65537, 65872))                                     \
    F(CStringField, fld_Activity1, (284, "", 160, FIELD_FIRST_VERSION))                        \
    F(CPercentField, fld_ActivityPercent1, (true, 0.0, 285, false, 1, 0, FIELD_FIRST_VERSION)) \
    F(CStringField, fld_Activity2, (286, "", 160, FIELD_FIRST_VERSION))                        \
    F(CPercentField, fld_ActivityPercent2, (true, 0.0, 287, false, 1, 0, FIELD_FIRST_VERSION)) \
    F(CStringField, fld_Activity3, (288, "", 160, FIELD_FIRST_VERSION))                        \
    F(CPercentField, fld_ActivityPercent3, (true, 0.0, 289, false, 1, 0, FIELD_FIRST_VERSION)) \
    F(CIntField, fld_ImmToCAN, (291, -1, 0, 0, FIELD_FIRST_VERSION))                           \
    F(CIntField, fld_EmmFromCAN, (292, -1, 0, 0, FIELD_FIRST_VERSION))                         \
    F(CIntField, fld_EligibleQuarterlyRemit, (293, -1, 0, 0, FIELD_FIRST_VERSION))             \
    F(CDateField, fld_EndDateQuarterlyRemit, (294, 0))                                         \
    F(CIntField, fld_ConstructionHasContractor, (295, -1, 0, 0, FIELD_FIRST_VERSION))          \
    /* Taxable income (lines 300 to 360) */                                                    \
    F(CFloatField, fld_NetInc, QV_SIGNED_AMOUNT(300))                                          \
    F(CFloatField, fld_CharityDonation, (0.0, 311))                                            \
    F(CFloatField, fld_GiftToCAN_notused, (0.0, 0))                                            \
    F(CFloatField, fld_CulturalGift, (0.0, 313))                                               \
    F(CFloatField, fld_EcoGift, (0.0, 314))                                                    \
    F(CFloatField, fld_Line320, (0.0, 320))                                                    \
    F(CFloatField, fld_Line325, (0.0, 325))                                                    \
    F(CFloatField, fld_NonCapitalLoss, (0.0, 331))                                             \
    F(CFloatField, fld_NetCapitalLoss, (0.0, 332))                                             \
    F(CFloatField, fld_RestrictedFarmLoss, (0.0, 0))                                           \
    F(CFloatField, fld_FarmLoss, (0.0, 0))                                                     \
    F(CFloatField, fld_LimitedPartnerLoss, (0.0, 0))                                           \
    F(CFloatField, fld_Line336, (0.0, 0))                                                      \
    F(CFloatField, fld_Line340, (0.0, 0))                                                      \
    F(CFloatField, fld_Line350, (0.0, 0))                                                      \
    F(CFloatField, fld_Line352, (0.0, 0))                                                      \
    F(CFloatField, fld_TotalFromLine311To350, QV_RESULT_AMOUNT(0))                             \
    F(CFloatField, fld_LineCPage2, QV_RESULT_AMOUNT(0))                                        \
    F(CFloatField, fld_Line355, (0.0, 0))                                                      \
    F(CFloatField, fld_TaxableInc, QV_RESULT_AMOUNT(0))                                        \
    /* Small business deduction (lines 400 to 430) */                                          \
    F(CFloatField, fld_IncomeFromActiveBusiness, QV_RESULT_AMOUNT(0))                          \
    F(CFloatField, fld_Line405, (0.0, 0))                                                      \
    F(CBoolField, fld_Line405_overwrite, (0, 0, 0, 0, 65842))                                  \
    F(CFloatField, fld_NumDays1_notused, (0.0, 0))                                             \
    F(CFloatField, fld_NumDays2_notused, (0.0, 0))                                             \
    F(CFloatField, fld_NumDays3_notused, (0.0, 0))                                             \
    F(CFloatField, fld_BusinessLimit1_notused, (0.0, 0))                                       \
    F(CFloatField, fld_BusinessLimit2_notused, (0.0, 0))                                       \
    F(CFloatField, fld_BusinessLimit3_notused, (0.0, 0))                                       \
    F(CFloatField, fld_BusinessLimitTotal, (0.0, 0))                                           \
    F(CFloatField, fld_410, QV_RESULT_AMOUNT(410))                                             \
    F(CIntField, fld_ws_415_option, (-1, 0))                                                   \
    F(CFloatField, fld_ws_capital_prior_year, (0.0, 0))                                        \
    F(CFloatField, fld_ws_capital_cur_year, (0.0, 0))                                          \
    F(CFloatField, fld_ws_capital_associated, (0.0, 0))                                        \
    F(CFloatField, fld_410_2, QV_RESULT_AMOUNT(0))                                             \
    F(CFloatField, fld_Line415, QV_RESULT_AMOUNT(0))                                           \
    F(CFloatField, fld_LineEPage4, QV_RESULT_AMOUNT(0))                                        \
    F(CBoolField, fld_overwrite_417, (0, 0))                                                   \
    F(CFloatField, fld_417, (0.0, 417))                                                        \
    F(CFloatField, fld_LineFPage4, QV_RESULT_AMOUNT(0))                                        \
    F(CFloatField, fld_AmtC, QV_RESULT_AMOUNT(0))                                              \
    F(CFloatField, fld_LineFPage4_1, QV_RESULT_AMOUNT(0))                                      \
    F(CFloatField, fld_LineGPage4, QV_RESULT_AMOUNT(0))                                        \
    F(CFloatField, fld_422, QV_RESULT_AMOUNT(422))                                             \
    F(CFloatField, fld_426, QV_RESULT_AMOUNT(426))                                             \
    F(CFloatField, fld_b4_427, (0.0, 0))                                                       \
    F(CFloatField, fld_428, QV_RESULT_AMOUNT(428))                                             \
    F(CFloatField, fld_ABCFLeast, QV_RESULT_AMOUNT(0))                                         \
    F(CFloatField, fld_430, QV_RESULT_AMOUNT(430))                                             \
    /* Specified corporate income assigned under 125(3.2) (lines 490 to 515) */                \
    F(CStringField, fld_name_1, (0, "", 250, FIELD_FIRST_VERSION))                             \
    F(CStringField, fld_490_1, (100490, "", 20, FIELD_FIRST_VERSION))                          \
    F(CFloatField, fld_500_1, (0.0, 100500))                                                   \
    F(CFloatField, fld_505_1, (0.0, 100505))                                                   \
    F(CStringField, fld_name_2, (0, "", 250, FIELD_FIRST_VERSION))                             \
    F(CStringField, fld_490_2, (200490, "", 20, FIELD_FIRST_VERSION))                          \
    F(CFloatField, fld_500_2, (0.0, 200500))                                                   \
    F(CFloatField, fld_505_2, (0.0, 200505))                                                   \
    F(CStringField, fld_name_3, (0, "", 250, FIELD_FIRST_VERSION))                             \
    F(CStringField, fld_490_3, (300490, "", 20, FIELD_FIRST_VERSION))                          \
    F(CFloatField, fld_500_3, (0.0, 300500))                                                   \
    F(CFloatField, fld_505_3, (0.0, 300505))                                                   \
    F(CStringField, fld_name_4, (0, "", 250, FIELD_FIRST_VERSION))                             \
    F(CStringField, fld_490_4, (400490, "", 20, FIELD_FIRST_VERSION))                          \
    F(CFloatField, fld_500_4, (0.0, 400500))                                                   \
    F(CFloatField, fld_505_4, (0.0, 400505))                                                   \
    F(CStringField, fld_name_5, (0, "", 250, FIELD_FIRST_VERSION))                             \
    F(CStringField, fld_490_5, (500490, "", 20, FIELD_FIRST_VERSION))                          \
    F(CFloatField, fld_500_5, (0.0, 500500))                                                   \
    F(CFloatField, fld_505_5, (0.0, 500505))                                                   \
    F(CFloatField, fld_510, QV_RESULT_AMOUNT(510))                                             \
    F(CFloatField, fld_515, QV_RESULT_AMOUNT(515))                                             \
    /* Days in the tax year */                                                                 \
    F(CFloatField, fld_NumDaysTaxYear, (0.0, 0))                                               \
    F(CFloatField, fld_NumDaysTaxYearPage5, (0.0, 0))                                          \
    F(CFloatField, fld_NumDaysTaxYearPage6, (0.0, 0))                                          \
    F(CFloatField, fld_NumDaysTaxYearPage7, (0.0, 0))                                          \
    F(CFloatField, fld_NumDaysTaxYearPage8, (0.0, 0))                                          \
    /* General tax reduction (lines 432 and 434) */                                            \
    F(CBoolField, fld_Page5ForGeneralTaxReduction, (0, 0))                                     \
    F(CFloatField, fld_LineAPage5, (0.0, 0))                                                   \
    F(CFloatField, fld_AmtZPart9S27_notused, (0.0, 0))                                         \
    F(CFloatField, fld_LineBPage5, (0.0, 0))                                                   \
    F(CFloatField, fld_LineCPage5, (0.0, 0))                                                   \
    F(CFloatField, fld_432, (0.0, 432))                                                        \
    F(CFloatField, fld_LineFPage5, (0.0, 0))                                                   \
    F(CFloatField, fld_LineGPage5, (0.0, 0))                                                   \
    F(CFloatField, fld_LineHPage5, QV_RESULT_AMOUNT(0))                                        \
    F(CFloatField, fld_LineIPage5, QV_RESULT_AMOUNT(0))                                        \
    F(CFloatField, fld_GeneralTaxReduction_total, QV_RESULT_AMOUNT(0))                         \
    F(CBoolField, fld_Page5GeneralTaxReductionNotApply, (0, 0))                                \
    F(CFloatField, fld_LineMPage5, (0.0, 0))                                                   \
    F(CFloatField, fld_AmtZPart9S27_1_notused, (0.0, 0))                                       \
    F(CFloatField, fld_LineNPage5, (0.0, 0))                                                   \
    F(CFloatField, fld_LineOPage5, (0.0, 0))                                                   \
    F(CFloatField, fld_434, (0.0, 434))                                                        \
    F(CFloatField, fld_LinePPage5, (0.0, 0))                                                   \
    F(CFloatField, fld_LineRPage5, QV_RESULT_AMOUNT(0))                                        \
    F(CFloatField, fld_LineSPage5, QV_RESULT_AMOUNT(0))                                        \
    F(CFloatField, fld_NONCCPC_GeneralTaxReduction_total, QV_RESULT_AMOUNT(0))                 \
    /* Refundable portion of Part I tax (line 450) */                                          \
    F(CFloatField, fld_Line440, (0.0, 440))                                                    \
    F(CFloatField, fld_LineAPage6, QV_RESULT_AMOUNT(0))                                        \
    F(CFloatField, fld_ForeignNonBusinessTaxCredit, QV_RESULT_AMOUNT(0))                       \
    F(CFloatField, fld_Line445, (0.0, 445))                                                    \
    F(CFloatField, fld_Line445Credit, QV_RESULT_AMOUNT(0))                                     \
    F(CFloatField, fld_after_Line445Credit, (0.0, 0))                                          \
    F(CFloatField, fld_b4_Line360, QV_RESULT_AMOUNT(0))                                        \
    F(CFloatField, fld_TaxableIncLine360, QV_RESULT_AMOUNT(0))                                 \
    F(CFloatField, fld_Temp_600, QV_RESULT_AMOUNT(0))                                          \
    F(CFloatField, fld_Line632Calc, QV_RESULT_AMOUNT(0))                                       \
    F(CFloatField, fld_ForeginBusinessTaxCredit, QV_RESULT_AMOUNT(0))                          \
    F(CFloatField, fld_Temp_602, QV_RESULT_AMOUNT(0))                                          \
    F(CFloatField, fld_AmountN, QV_RESULT_AMOUNT(0))                                           \
    F(CFloatField, fld_AmountO, QV_RESULT_AMOUNT(0))                                           \
    F(CFloatField, fld_LineDPage6, QV_RESULT_AMOUNT(0))                                        \
    F(CFloatField, fld_B4F450, QV_RESULT_AMOUNT(0))                                            \
    F(CFloatField, fld_Line450, QV_RESULT_AMOUNT(450))                                         \
    /* Refundable dividend tax on hand and dividend refund (lines 520 to 575) */               \
    F(CFloatField, fld_520, (0.0, 520))                                                        \
    F(CFloatField, fld_535, (0.0, 535))                                                        \
    F(CFloatField, fld_Line2GSch3, QV_RESULT_AMOUNT(0))                                        \
    F(CFloatField, fld_Line2JSch3, QV_RESULT_AMOUNT(0))                                        \
    F(CFloatField, fld_rdtohAmtN, (0.0, 0))                                                    \
    F(CFloatField, fld_525, (0.0, 525))                                                        \
    F(CFloatField, fld_570, (0.0, 570))                                                        \
    F(CFloatField, fld_F450Pg6, QV_RESULT_AMOUNT(0))                                           \
    F(CFloatField, fld_Line2ASch3, QV_RESULT_AMOUNT(0))                                        \
    F(CFloatField, fld_rdtohAmtS, QV_RESULT_AMOUNT(0))                                         \
    F(CFloatField, fld_Line4DSch43, QV_RESULT_AMOUNT(0))                                       \
    F(CFloatField, fld_rdtohAmtU, QV_RESULT_AMOUNT(0))                                         \
    F(CFloatField, fld_540, (0.0, 540))                                                        \
    F(CFloatField, fld_575, (0.0, 575))                                                        \
    F(CFloatField, fld_Line2DSch3, QV_RESULT_AMOUNT(0))                                        \
    F(CFloatField, fld_rdtohAmtY, QV_RESULT_AMOUNT(0))                                         \
    F(CFloatField, fld_545, QV_RESULT_AMOUNT(545))                                             \
    F(CFloatField, fld_rdtohAmtZ, QV_RESULT_AMOUNT(0))                                         \
    F(CFloatField, fld_530, QV_RESULT_AMOUNT(530))                                             \
    F(CFloatField, fld_DivRefAA, QV_RESULT_AMOUNT(0))                                          \
    F(CFloatField, fld_DivRefBB, QV_RESULT_AMOUNT(0))                                          \
    F(CFloatField, fld_DivRefCC, QV_RESULT_AMOUNT(0))                                          \
    F(CFloatField, fld_DivRefDD, QV_RESULT_AMOUNT(0))                                          \
    F(CFloatField, fld_DivRefEE, QV_RESULT_AMOUNT(0))                                          \
    F(CFloatField, fld_DivRefFF, QV_RESULT_AMOUNT(0))                                          \
    F(CFloatField, fld_DivRefGG, QV_RESULT_AMOUNT(0))                                          \
    F(CFloatField, fld_DivRefHH, QV_RESULT_AMOUNT(0))                                          \
    F(CFloatField, fld_DivRefII, QV_RESULT_AMOUNT(0))                                          \
    F(CFloatField, fld_DivRefJJ, QV_RESULT_AMOUNT(0))                                          \
    /* Part I tax (lines 550 to 652) */                                                        \
    F(CFloatField, fld_LineAPage7, (0.0, 550))                                                 \
    F(CFloatField, fld_555, (0.0, 555))                                                        \
    F(CFloatField, fld_555credit, QV_RESULT_AMOUNT(0))                                         \
    F(CFloatField, fld_565, (0.0, 565))                                                        \
    F(CFloatField, fld_580, (0.0, 580))                                                        \
    F(CFloatField, fld_Line602Page7, (0.0, 602))                                               \
    F(CFloatField, fld_AggregateInvInc, QV_RESULT_AMOUNT(0))                                   \
    F(CFloatField, fld_Line360Page3, QV_RESULT_AMOUNT(0))                                      \
    F(CFloatField, fld_temp_700, QV_RESULT_AMOUNT(0))                                          \
    F(CFloatField, fld_ii, QV_RESULT_AMOUNT(0))                                                \
    F(CFloatField, fld_DorGWhichLess, QV_RESULT_AMOUNT(0))                                     \
    F(CFloatField, fld_Line604, QV_RESULT_AMOUNT(604))                                         \
    F(CFloatField, fld_LineEPage7, QV_RESULT_AMOUNT(0))                                        \
    F(CFloatField, fld_Line430_1, (0.0, 0))                                                    \
    F(CFloatField, fld_Line608, (0.0, 608))                                                    \
    F(CFloatField, fld_Line616, (0.0, 616))                                                    \
    F(CBoolField, fld_bClaimF620, (0, 0))                                                      \
    F(CFloatField, fld_Line620, (0.0, 620))                                                    \
    F(CFloatField, fld_Line624, (0.0, 624))                                                    \
    F(CFloatField, fld_Line632, (0.0, 632))                                                    \
    F(CFloatField, fld_Line636, (0.0, 636))                                                    \
    F(CFloatField, fld_Line438_1_notused, (0.0, 0))                                            \
    F(CFloatField, fld_Line638, (0.0, 638))                                                    \
    F(CFloatField, fld_Line639, (0.0, 639))                                                    \
    F(CFloatField, fld_Line640, (0.0, 640))                                                    \
    F(CFloatField, fld_Line641, (0.0, 641))                                                    \
    F(CFloatField, fld_Line646_notused, (0.0, 0))                                              \
    F(CFloatField, fld_Line648, (0.0, 648))                                                    \
    F(CFloatField, fld_Line652, (0.0, 652))                                                    \
    F(CFloatField, fld_LineFPage7, QV_RESULT_AMOUNT(0))                                        \
    F(CFloatField, fld_Part1TaxPayable, QV_RESULT_AMOUNT(0))                                   \
    /* Summary of tax and credits (lines 700 to 890) */                                        \
    F(CFloatField, fld_Line700, QV_RESULT_AMOUNT(0))                                           \
    F(CFloatField, fld_Line705, QV_RESULT_AMOUNT(0))                                           \
    F(CFloatField, fld_Line710, (0.0, 0))                                                      \
    F(CFloatField, fld_Line712, (0.0, 0))                                                      \
    F(CFloatField, fld_Line716, (0.0, 0))                                                      \
    F(CFloatField, fld_Line720, (0.0, 0))                                                      \
    F(CFloatField, fld_Line724, (0.0, 0))                                                      \
    F(CFloatField, fld_Line725, (0.0, 0))                                                      \
    F(CFloatField, fld_Line726, (0.0, 0))                                                      \
    F(CFloatField, fld_Line727, (0.0, 0))                                                      \
    F(CFloatField, fld_Line728, (0.0, 0))                                                      \
    F(CFloatField, fld_TotalFedTax, QV_RESULT_AMOUNT(0))                                       \
    F(CIntField, fld_Line750, (0, 0))                                                          \
    F(CFloatField, fld_Line760, (0.0, 0))                                                      \
    F(CFloatField, fld_Line770, QV_RESULT_AMOUNT(0))                                           \
    F(CFloatField, fld_Line780, (0.0, 0))                                                      \
    F(CFloatField, fld_Line784, (0.0, 0))                                                      \
    F(CFloatField, fld_Line788, (0.0, 0))                                                      \
    F(CFloatField, fld_Line792, (0.0, 0))                                                      \
    F(CFloatField, fld_Line795, (0.0, 0))                                                      \
    F(CFloatField, fld_Line796, (0.0, 0))                                                      \
    F(CFloatField, fld_Line797, (0.0, 0))                                                      \
    F(CFloatField, fld_Line798, (0.0, 0))                                                      \
    F(CFloatField, fld_Line800, (0.0, 0))                                                      \
    F(CFloatField, fld_Line801, (0.0, 801))                                                    \
    F(CFloatField, fld_Line808, (0.0, 808))                                                    \
    F(CFloatField, fld_Line812, (0.0, 812))                                                    \
    F(CFloatField, fld_Line840, (0.0, 840))                                                    \
    F(CFloatField, fld_Line840AsFuncCurrency, QV_RESULT_AMOUNT(0))                             \
    F(CFloatField, fld_Line890, QV_RESULT_AMOUNT(890))                                         \
    F(CFloatField, fld_Balance, QV_RESULT_AMOUNT(0))                                           \
    F(CFloatField, fld_Refund, QV_RESULT_AMOUNT(0))                                            \
    /* Refund, certification and filing status (lines 894 to 996) */                           \
    F(CIntField, fld_Line894, (894, -1, 0, 0, FIELD_FIRST_VERSION))                            \
    F(CIntField, fld_Line896, (896, -1, 0, 0, FIELD_FIRST_VERSION))                            \
    F(CStringField, fld_920, (920, "", 10, FIELD_FIRST_VERSION))                               \
    F(CStringField, fld_925, (925, "", 10, FIELD_FIRST_VERSION))                               \
    F(CStringField, fld_LastName, (950, "", 80, FIELD_FIRST_VERSION))                          \
    F(CStringField, fld_FirstName, (951, "", 80, FIELD_FIRST_VERSION))                         \
    F(CStringField, fld_Position, (954, "", 40, FIELD_FIRST_VERSION))                          \
    F(CDateField, fld_ReturnDate, (955, 0))                                                    \
    F(CStringField, fld_Phone, (956, "(000)-0000000", 15, FIELD_FIRST_VERSION))                \
    F(CIntField, fld_ContactSameSigningOfficer, (957, -1, 1, 0, FIELD_FIRST_VERSION))          \
    F(CStringField, fld_ContactName, (958, "", 160, FIELD_FIRST_VERSION))                      \
    F(CStringField, fld_ContactPhone, (959, "(000)-0000000", 15, FIELD_FIRST_VERSION))         \
    F(CIntField, fld_Language, (990, -1, 1, 0, FIELD_FIRST_VERSION))                           \
    F(CBoolField, fld_bSetStatus, (0, 0))                                                      \
    F(CIntField, fld_FileStatus, (-1, 0))                                                      \
    F(CStringField, fld_ConfirmCode, (0, "", 80, FIELD_FIRST_VERSION))                         \
    F(CStringField, fld_FileDate, (0, "", 80, FIELD_FIRST_VERSION))                            \
    F(CStringField, fld_996, (996, "", 32000, 65905))

// The T2 Corporation Income Tax Return (form 1, filing code "200").
class NATPACK_EXPORT TaxData_T2New : public CTaxData_Form
{
public:
    // Takes no arguments, since the starting state of the fields comes from the argument lists in
    // the field table. The bool, int and double members declared after the table have no
    // initialiser of their own in the class, and C++ leaves such members indeterminate unless the
    // constructor gives them a value. A new member of that kind therefore needs its starting value
    // here, because a query may be made before the first calculation has set it.
    TaxData_T2New();
    // The override is accepted because the base class's destructor is virtual, so deleting the
    // form through a CTaxData_Form pointer runs this destructor first and the base's afterwards.
    // The members are destroyed between the two, in the reverse of their declaration order.
    ~TaxData_T2New() override;

    // Works on this form in place and returns nothing, so a caller sees the outcome in the fields.
    // The parameter block is const here: what is carried over changes the form and not the block,
    // which leaves the block usable for other forms in the same run. The results left in the
    // fields belong to the old year until the calculation steps have run again.
    void ChangeToNewYearData(const STRUCT_IMPORT_LASTYEAR_PARAM &param) override;
    // After an import by line number: splits line 001 into its parts,
    // answers the unanswered address questions No and shapes the phones.
    int afterSetFieldDataByFldNumAndString(int flag) override;
    // The field block, then the amendment description on its own.
    void Serialize(unsigned int version, const CString &key, MyDataStream &ar) override;
    // Returns nothing, so the caller learns of the findings through the list alone. Unlike
    // Validate, it is given no purpose and cannot word its messages by the kind of filing asked
    // for.
    void Warning(std::list<CString> &messages) override;
    // Reports in two ways, by the returned int and by texts in the caller's list. The purpose is
    // the same one-byte code that IsEligibleForPurpose and WriteNetfile take, so one filing has to
    // pass the same value to the three of them for their answers to concern the same thing. What
    // it reads are stored fields, so calculated lines have to be up to date before it is called.
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    // Gives a single message where Validate gives a list: the question here is whether the return
    // may be used for the purpose as a whole, while Validate deals with what has been entered in
    // it. The message is an output of the call, so the caller supplies a CString variable and
    // cannot pass a literal.
    int IsEligibleForPurpose(unsigned char purpose, CString &message) override;
    // The map, the stream and the counter belong to the caller and are passed on from form to
    // form. The counter is a reference, so what is added here carries on into the next form's
    // output. The private helpers writeAddressLines and writeAssignmentRows receive the map and
    // the stream but no counter, so a count that must include their lines has to be kept by this
    // method. The amounts come from stored fields, which means that the calculation has to be
    // finished first.
    void WriteNetfile(unsigned char purpose, NetfileFieldMap &fieldMap, FILE *file, int &counter) override;
    // Receives just the stream, with no purpose, map or counter, so its output cannot depend on
    // the kind of filing and takes no part in the numbering that WriteNetfile keeps. The stream is
    // the caller's, who opened it and goes on using it for other forms.
    void WriteJavaFileImplementation(FILE *file) override;

    // A value or text of the return by number; -1 for a number the return
    // does not answer, with both outputs untouched.
    int GetFormDataByFieldNum(int code, CString &text, double *value);
    // The overloads are told apart by the last argument: a double variable selects this one, while
    // its address or nullptr selects the pointer form. A reference has to be bound to a real
    // double, so a caller interested in the text alone cannot say so here. Because an unanswered
    // number leaves the outputs untouched, set the variable before the call or test the result for
    // -1: a variable holding 250.0 from an earlier lookup still holds 250.0 after a failed one.
    int GetFormDataByFieldNum(int code, CString &text, double &value);
    // Records a filing's result; a failure after a recorded success changes
    // nothing.
    void setCIFStatus(int status, const CString &fileDate, const CString &confirmation);
    // fld_BN1, "RC", fld_BN2, exactly as typed.
    void getFullBN(CString &bn);
    // The T2's attributes of the filing envelope; other keys stay.
    void getXMTAttrs(std::map<std::string, CString> &attrs);
    // Uses the same kind of map as getXMTAttrs, but for the attributes of attached documents. A
    // std::map holds one value per key and compares keys with regard to case, so "Name" and "name"
    // would be two entries. If both methods are given the same map, a key used by both can keep
    // just one of the two values; separate maps keep the two sets apart.
    void getAttachDocAttrs(std::map<std::string, CString> &attrs);

    // Like the other public queries in this group, it is not declared const. It therefore cannot
    // be called through a const TaxData_T2New, nor from the const helpers
    // ccpcGeneralReductionApplies, hasFunctionalCurrency and toFunctionalCurrency. A change that
    // makes one of those helpers depend on this answer has to change a const qualifier as well.
    bool isTaxExempted();
    bool isCCPC();
    // Concerns what has been entered in the return, where isCCPC concerns the status of the
    // corporation. Neither answer follows from the other: a corporation can be a CCPC and claim
    // nothing, or have amounts left in the fields after its type was changed. Comparing the two
    // shows such a mismatch.
    bool claimedCCPCRelatedEntry();
    // The result is an int, although the table keeps its day counts in CFloatField members. A
    // proration has to convert before dividing: 182 / 365 in int arithmetic gives 0, while 182.0 /
    // 365 gives about 0.4986. The count depends on the start and end dates, so a value copied into
    // a field goes stale when either date is changed.
    int getDaysInTaxYear();
    // Line 428, once CalculateBeforePage5 has run.
    double getReduceBusiLimit();
    bool isTaxYearDateHHMMNeeded();
    bool isDate2494HHMMNeeded();
    bool isHeadOfficeChanged();
    bool isHeadOfficeMailAddrChanged();
    bool isBookLocationNeeded();
    // The rules for refundable dividend tax on hand changed for tax years that begin after 2018,
    // so the start of the year counts and not its end. A year running from 1 July 2018 to 30 June
    // 2019 began too early for the new rules, although half of it lies in 2019. Such a year
    // belongs to the older form of the dividend refund, while one starting on 1 January 2019
    // belongs to the newer.
    bool isStartAfter2018();
    // The first year under the new rules differs from the later ones in its opening balances.
    // Before it there was a single pool of refundable dividend tax on hand, which has to be
    // divided between the eligible and the non-eligible pool; in later years each pool opens with
    // its own closing balance.
    bool isFirstAfter2018();
    // Whether the general tax reduction of a corporation that is not a CCPC
    // (line 639) is worked out: the CCPC part does not apply, no investment
    // corporation deduction is claimed and the user has not ticked the box
    // that it does not apply.
    bool generalTaxReductionApplies();

    // Calculation steps, called by the whole-return calculation in this order.
    int CalculateBeforeLine400();
    int CalculateBeforeLine410();
    int CalculateBeforeLine415();
    int CalculateBeforePage5();
    int CalculateBeforeSummary();
    int CalculateDivRefund();
    // The form of the dividend refund for years that begin after 2018, which keeps two pools,
    // eligible and non-eligible. Non-eligible dividends draw on their own pool first and can then
    // draw on what the eligible pool has left, so the refund on eligible dividends has to be known
    // before that remainder can be used. Both closing balances therefore have to be in place
    // before the refund amounts are formed.
    int _CalculateDivRefundAfter2018();
    int CalculateBeforeProvTax();
    int CalculateFinal();

    // Expands the table into public members. No semicolon follows, so QV_FIELD_MEMBER has to end
    // its own declarations. The parentheses around the arguments keep their commas from splitting
    // a row, which must arrive as three macro arguments. Inside the table, use block comments:
    // backslash-continued lines are joined before comments are removed, so a // comment would
    // swallow the rows after it. Each row but the last needs its backslash. Members are
    // constructed in declaration order, so moving a row changes both that order and the class
    // layout.
    TAXDATA_T2NEW_FIELDS(QV_FIELD_MEMBER)

    // Set by the whole-return calculation before the steps run; not archived.
    CString m_approvalCode;
    // Has to be set again before each calculation, since loading an archive does not restore it.
    // The flag is worded in the negative, so a test for the ordinary case reads
    // !m_noRefundableInvTax; mind the double negation when combining it with other conditions.
    bool m_noRefundableInvTax;
    double m_gifiNetIncome;
    double m_abatementIncome;
    // A count tells what an amount cannot: a total of 0.0 may mean that nothing was entered or
    // that the entries cancel out. Two entries of 500 and -500 add up to 0.0 but still count as 2,
    // so test for missing data with the count and not with the total.
    int m_gifiBalanceSheetCount;
    // Kept apart from m_gifiBalanceSheetCount because opening balances can be missing when the
    // balance sheet itself is filled in, as they may be in a corporation's first year. One count
    // therefore cannot stand in for the other.
    int m_gifiOpeningBalanceCount;
    // A floating-point amount handed in from outside the form. Compare it with a tolerance and not
    // with ==, since a sum of cents in binary need not come out exact: 0.1 + 0.2 is not equal to
    // 0.3 in double.
    double m_gifiTotalRevenue;
    // Belongs with m_gifiBalanceSheetCount: a value of 0.0 says little until the count shows
    // whether there was a balance sheet to total. The two should be set from the same data in the
    // same calculation.
    double m_gifiTotalAssets;
    // Held beside m_gifiNetIncome so that code can choose its figure deliberately. The two part
    // company when the statements record income tax or other items after the first subtotal:
    // 100,000 less 12,000 of tax leaves 88,000 here.
    double m_gifiNetIncomeAfterTax;
    // To be refreshed together with m_t183SignedTime, since the two describe the same form. A flag
    // left over from an earlier calculation would otherwise be paired with the wrong signing time.
    bool m_hasT183Corp;
    // Keeps date and time of day, unlike the date fields of the return, so events on the same day
    // can still be put in order. Being a QDateTime, it starts out null without any initialiser,
    // and isValid() tells whether a time has been given. Check that before formatting, because an
    // invalid QDateTime turns into an empty string.
    QDateTime m_t183SignedTime;

private:
    // A dollar amount in the functional currency of line 079; a rate too small
    // to divide by counts as 1, the rate of a return kept in dollars.
    double toFunctionalCurrency(double dollars) const;
    bool hasFunctionalCurrency() const;
    // The CCPC half of the question whose other half is generalTaxReductionApplies. That method
    // requires the CCPC part not to apply, so the two cannot both hold, but both can be false, for
    // instance when the user has ticked the box that excludes the reduction. Code that finds one
    // false must therefore not assume the other. It is const and can look at the fields without
    // altering them.
    bool ccpcGeneralReductionApplies() const;
    void clearGeneralCorporationReduction();
    // The numbers in lines pair up with the six fields in parameter order: street 1, street 2,
    // city, province, country, postcode. For the head office that is 11, 12, 15, 16, 17, 18 and
    // for the mailing address 22, 23, 25, 26, 27, 28. The streets do not start at the same offset,
    // so the numbers cannot be computed from a base of 10 or 20. An array parameter is really a
    // pointer and the 6 is not checked, so a shorter array would be read past its end. Country and
    // province must be the CIntField members, not the text versions.
    void writeAddressLines(NetfileFieldMap &map, FILE *file, const int lines[6], const CStringField &street1,
                           const CStringField &street2, const CStringField &city, const CIntField &province,
                           const CIntField &country, const CStringField &postcode, bool purified);
    void writeAssignmentRows(NetfileFieldMap &map, FILE *file);
};

#endif
