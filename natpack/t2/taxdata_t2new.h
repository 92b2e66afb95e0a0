#ifndef TAXDATA_T2NEW_H
#define TAXDATA_T2NEW_H

#include "natpack_global.h"

#include "core/datefields.h"
#include "core/fields.h"
#include "forms/fieldtable.h"
#include "forms/taxdataform.h"

#include <QDateTime>

// The T2 return's fields in CRA line order: F(class, name, (constructor
// arguments)). Rows keep the order of the return so that the table can grow
// line by line without disturbing the members around it.
#define TAXDATA_T2NEW_FIELDS(F)                                                               \
    /* Identification, addresses and status (lines 001 to 089) */                             \
    F(CBoolField, fld_bAmendedReturn, (0, 0))                                                 \
    F(CStringField, fld_BN1, (1, "", 9, FIELD_FIRST_VERSION))                                 \
    F(CStringField, fld_BN2, (0, "", 4, FIELD_FIRST_VERSION))                                 \
    F(CDateField, fld_StartDate, (60, 3))                                                     \
    F(CStringField, fld_CorpName2, (2, "", 256, FIELD_FIRST_VERSION))                         \
    F(CDateField, fld_EndDate, (61, 3))                                                       \
    F(CIntField, fld_CorpS5Type, (0, 0))                                                      \
    F(CIntField, fld_HeadOfficeChanged, (10, -1, 0, 0, FIELD_FIRST_VERSION))                  \
    F(CStringField, fld_HeadOfficeAddr1, (11, "", 160, FIELD_FIRST_VERSION))                  \
    F(CStringField, fld_HeadOfficeCity, (15, "", 80, FIELD_FIRST_VERSION))                    \
    F(CIntField, fld_HeadOfficeProv, (16, 0, 0))                                              \
    F(CStringField, fld_HeadOfficeProv_Print, (0, "", 80, 65890))                             \
    F(CStringField, fld_HeadOfficePostcode, (18, "", 20, FIELD_FIRST_VERSION))                \
    F(CIntField, fld_HeadOfficeMailAddrChanged, (20, -1, 0, 0, FIELD_FIRST_VERSION))          \
    F(CIntField, fld_HeadOfficeMailProv, (26, 0, 0))                                          \
    F(CIntField, fld_BooksLocChanged, (30, -1, 0, 0, FIELD_FIRST_VERSION))                    \
    F(CIntField, fld_BooksLocProv, (36, 0, 0))                                                \
    F(CIntField, fld_CorpType, (40, -1, 0, 0, FIELD_FIRST_VERSION))                           \
    F(CIntField, fld_AcqSection249_4, (63, -1, 0, 0, FIELD_FIRST_VERSION))                    \
    F(CIntField, fld_FirstYearIncorp, (70, -1, 0, 0, FIELD_FIRST_VERSION))                    \
    F(CIntField, fld_FirstYearAmaiga, (71, -1, 0, 0, FIELD_FIRST_VERSION))                    \
    F(CIntField, fld_WindupSection88, (72, -1, 0, 0, FIELD_FIRST_VERSION))                    \
    F(CDecimalFloatField, fld_ExchgRate, (4, true, 1.0, 0, false, 0, 0, FIELD_FIRST_VERSION)) \
    F(CIntField, fld_ResidentCAN, (80, -1, 0, 0, FIELD_FIRST_VERSION))                        \
    F(CIntField, fld_TaxExemptSection149, (85, -1, 0, 0, FIELD_FIRST_VERSION))                \
    /* Attached schedules and forms (lines 150 to 279) */                                     \
    F(CBoolField, fld_Line150, (150, 0))                                                      \
    F(CBoolField, fld_Line160, (160, 0))                                                      \
    F(CBoolField, fld_Line161, (161, 0))                                                      \
    F(CBoolField, fld_Line151, (151, 0))                                                      \
    F(CBoolField, fld_Line162, (162, 0))                                                      \
    F(CBoolField, fld_Line163, (163, 0))                                                      \
    F(CBoolField, fld_Line164, (164, 0))                                                      \
    F(CBoolField, fld_Line165, (165, 0))                                                      \
    F(CBoolField, fld_Line168, (168, 0))                                                      \
    F(CBoolField, fld_Line169, (169, 0))                                                      \
    F(CBoolField, fld_Line170, (170, 0))                                                      \
    F(CBoolField, fld_Line173, (173, 0))                                                      \
    F(CBoolField, fld_Line180, (180, 0))                                                      \
    F(CBoolField, fld_Line201, (201, 0))                                                      \
    F(CBoolField, fld_Line202, (202, 0))                                                      \
    F(CBoolField, fld_Line203, (203, 0))                                                      \
    F(CBoolField, fld_Line204, (204, 0))                                                      \
    F(CBoolField, fld_Line205, (205, 0))                                                      \
    F(CBoolField, fld_Line206, (206, 0))                                                      \
    F(CBoolField, fld_Line207, (207, 0))                                                      \
    F(CBoolField, fld_Line208, (208, 0))                                                      \
    F(CBoolField, fld_Line212, (212, 0))                                                      \
    F(CBoolField, fld_Line213, (213, 0))                                                      \
    F(CBoolField, fld_Line216, (216, 0))                                                      \
    F(CBoolField, fld_Line217, (217, 0))                                                      \
    F(CBoolField, fld_Line218, (218, 0))                                                      \
    F(CBoolField, fld_Line220, (220, 0))                                                      \
    F(CBoolField, fld_Line221, (221, 0))                                                      \
    F(CBoolField, fld_Line227, (227, 0))                                                      \
    F(CBoolField, fld_Line231, (231, 0))                                                      \
    F(CBoolField, fld_Line232, (232, 0))                                                      \
    F(CBoolField, fld_Line233, (233, 0))                                                      \
    F(CBoolField, fld_Line238, (238, 0))                                                      \
    F(CBoolField, fld_Line242, (242, 0))                                                      \
    F(CBoolField, fld_Line243, (243, 0))                                                      \
    F(CBoolField, fld_Line244, (244, 0))                                                      \
    F(CBoolField, fld_Line250, (250, 0))                                                      \
    F(CBoolField, fld_Line253, (253, 0))                                                      \
    F(CBoolField, fld_Line254, (254, 0))                                                      \
    F(CBoolField, fld_Line272, (272, 0))                                                      \
    F(CBoolField, fld_Line259, (259, 0))                                                      \
    F(CBoolField, fld_Line262, (262, 0))                                                      \
    F(CBoolField, fld_Line263, (263, 0))                                                      \
    F(CBoolField, fld_Line265, (265, 0))                                                      \
    F(CBoolField, fld_Line268, (268, 0))                                                      \
    F(CBoolField, fld_Line269, (269, 0))                                                      \
    F(CBoolField, fld_Line273, (273, 0))                                                      \
    F(CBoolField, fld_Line274, (274, 0))                                                      \
    F(CBoolField, fld_Line276, (276, 0))                                                      \
    F(CBoolField, fld_Line277, (277, 0))                                                      \
    F(CBoolField, fld_Line278, (278, 0))                                                      \
    F(CBoolField, fld_Line279, (279, 0))                                                      \
    /* Additional information (lines 270 to 299) */                                           \
    F(CIntField, fld_Inactive, (280, -1, 1, 0, FIELD_FIRST_VERSION))                          \
    F(CIntField, fld_290, (290, -1, 1, 0, FIELD_FIRST_VERSION))                               \
    /* Taxable income (lines 300 to 360) */                                                   \
    F(CFloatField, fld_NetInc, (0.0, 300))                                                    \
    F(CFloatField, fld_CharityDonation, (0.0, 311))                                           \
    F(CFloatField, fld_CulturalGift, (0.0, 313))                                              \
    F(CFloatField, fld_EcoGift, (0.0, 314))                                                   \
    F(CFloatField, fld_Line320, (0.0, 320))                                                   \
    F(CFloatField, fld_Line325, (0.0, 325))                                                   \
    F(CFloatField, fld_NonCapitalLoss, (0.0, 331))                                            \
    F(CFloatField, fld_NetCapitalLoss, (0.0, 332))                                            \
    F(CFloatField, fld_RestrictedFarmLoss, (0.0, 0))                                          \
    F(CFloatField, fld_FarmLoss, (0.0, 0))                                                    \
    F(CFloatField, fld_LimitedPartnerLoss, (0.0, 0))                                          \
    F(CFloatField, fld_Line336, (0.0, 0))                                                     \
    F(CFloatField, fld_Line340, (0.0, 0))                                                     \
    F(CFloatField, fld_Line350, (0.0, 0))                                                     \
    F(CFloatField, fld_Line352, (0.0, 0))                                                     \
    F(CFloatField, fld_TotalFromLine311To350, QV_RESULT_AMOUNT(0))                            \
    F(CFloatField, fld_LineCPage2, QV_RESULT_AMOUNT(0))                                       \
    F(CFloatField, fld_Line355, (0.0, 0))                                                     \
    F(CFloatField, fld_TaxableInc, QV_RESULT_AMOUNT(0))                                       \
    /* Small business deduction (lines 400 to 430) */                                         \
    F(CFloatField, fld_IncomeFromActiveBusiness, QV_RESULT_AMOUNT(0))                         \
    F(CFloatField, fld_Line405, (0.0, 0))                                                     \
    F(CBoolField, fld_Line405_overwrite, (0, 0, 0, 0, 65842))                                 \
    F(CFloatField, fld_BusinessLimitTotal, (0.0, 0))                                          \
    F(CFloatField, fld_410, QV_RESULT_AMOUNT(410))                                            \
    F(CIntField, fld_ws_415_option, (-1, 0))                                                  \
    F(CFloatField, fld_ws_capital_prior_year, (0.0, 0))                                       \
    F(CFloatField, fld_ws_capital_cur_year, (0.0, 0))                                         \
    F(CFloatField, fld_ws_capital_associated, (0.0, 0))                                       \
    F(CFloatField, fld_Line415, QV_RESULT_AMOUNT(0))                                          \
    F(CFloatField, fld_LineEPage4, QV_RESULT_AMOUNT(0))                                       \
    F(CBoolField, fld_overwrite_417, (0, 0))                                                  \
    F(CFloatField, fld_417, (0.0, 417))                                                       \
    F(CFloatField, fld_422, QV_RESULT_AMOUNT(422))                                            \
    F(CFloatField, fld_426, QV_RESULT_AMOUNT(426))                                            \
    F(CFloatField, fld_428, QV_RESULT_AMOUNT(428))                                            \
    F(CFloatField, fld_ABCFLeast, QV_RESULT_AMOUNT(0))                                        \
    F(CFloatField, fld_430, QV_RESULT_AMOUNT(430))                                            \
    /* Specified corporate income and days in the tax year */                                 \
    F(CFloatField, fld_NumDaysTaxYear, (0.0, 0))                                              \
    F(CFloatField, fld_NumDaysTaxYearPage5, (0.0, 0))                                         \
    F(CFloatField, fld_NumDaysTaxYearPage6, (0.0, 0))                                         \
    F(CFloatField, fld_NumDaysTaxYearPage7, (0.0, 0))                                         \
    F(CFloatField, fld_NumDaysTaxYearPage8, (0.0, 0))                                         \
    /* General tax reduction */                                                               \
    F(CFloatField, fld_LineBPage5, (0.0, 0))                                                  \
    F(CFloatField, fld_LineGPage5, (0.0, 0))                                                  \
    F(CFloatField, fld_LineNPage5, (0.0, 0))                                                  \
    /* Refundable portion of Part I tax (line 450) */                                         \
    F(CFloatField, fld_Line440, (0.0, 440))                                                   \
    F(CFloatField, fld_Line445, (0.0, 445))                                                   \
    /* Refundable dividend tax on hand and dividend refund */                                 \
    F(CFloatField, fld_Line2GSch3, QV_RESULT_AMOUNT(0))                                       \
    F(CFloatField, fld_Line2JSch3, QV_RESULT_AMOUNT(0))                                       \
    F(CFloatField, fld_Line2ASch3, QV_RESULT_AMOUNT(0))                                       \
    F(CFloatField, fld_Line4DSch43, QV_RESULT_AMOUNT(0))                                      \
    F(CFloatField, fld_Line2DSch3, QV_RESULT_AMOUNT(0))                                       \
    F(CFloatField, fld_DivRefAA, QV_RESULT_AMOUNT(0))                                         \
    F(CFloatField, fld_DivRefDD, QV_RESULT_AMOUNT(0))                                         \
    /* Part I tax (lines 550 to 652) */                                                       \
    F(CFloatField, fld_LineAPage7, (0.0, 550))                                                \
    F(CFloatField, fld_555credit, QV_RESULT_AMOUNT(0))                                        \
    F(CFloatField, fld_565, (0.0, 565))                                                       \
    F(CFloatField, fld_580, (0.0, 580))                                                       \
    F(CFloatField, fld_Line602Page7, (0.0, 602))                                              \
    F(CFloatField, fld_AggregateInvInc, QV_RESULT_AMOUNT(0))                                  \
    F(CFloatField, fld_Line604, QV_RESULT_AMOUNT(604))                                        \
    F(CFloatField, fld_LineEPage7, QV_RESULT_AMOUNT(0))                                       \
    F(CFloatField, fld_Line608, (0.0, 608))                                                   \
    F(CFloatField, fld_Line616, (0.0, 616))                                                   \
    F(CBoolField, fld_bClaimF620, (0, 0))                                                     \
    F(CFloatField, fld_Line620, (0.0, 620))                                                   \
    F(CFloatField, fld_Line624, (0.0, 624))                                                   \
    F(CFloatField, fld_Line632, (0.0, 632))                                                   \
    F(CFloatField, fld_Line636, (0.0, 636))                                                   \
    F(CFloatField, fld_Line638, (0.0, 638))                                                   \
    F(CFloatField, fld_Line639, (0.0, 639))                                                   \
    F(CFloatField, fld_Line640, (0.0, 640))                                                   \
    F(CFloatField, fld_Line652, (0.0, 652))                                                   \
    F(CFloatField, fld_LineFPage7, QV_RESULT_AMOUNT(0))                                       \
    F(CFloatField, fld_Part1TaxPayable, QV_RESULT_AMOUNT(0))                                  \
    /* Summary of tax and credits (lines 700 to 890) */                                       \
    F(CFloatField, fld_Line700, QV_RESULT_AMOUNT(0))                                          \
    F(CFloatField, fld_Line705, QV_RESULT_AMOUNT(0))                                          \
    F(CFloatField, fld_Line710, (0.0, 0))                                                     \
    F(CFloatField, fld_Line712, (0.0, 0))                                                     \
    F(CFloatField, fld_Line716, (0.0, 0))                                                     \
    F(CFloatField, fld_Line720, (0.0, 0))                                                     \
    F(CFloatField, fld_Line724, (0.0, 0))                                                     \
    F(CFloatField, fld_Line725, (0.0, 0))                                                     \
    F(CFloatField, fld_Line726, (0.0, 0))                                                     \
    F(CFloatField, fld_Line727, (0.0, 0))                                                     \
    F(CFloatField, fld_Line728, (0.0, 0))                                                     \
    F(CFloatField, fld_TotalFedTax, QV_RESULT_AMOUNT(0))                                      \
    F(CIntField, fld_Line750, (0, 0))                                                         \
    F(CFloatField, fld_Line760, (0.0, 0))                                                     \
    F(CFloatField, fld_Line770, QV_RESULT_AMOUNT(0))                                          \
    F(CFloatField, fld_Line780, (0.0, 0))                                                     \
    F(CFloatField, fld_Line784, (0.0, 0))                                                     \
    F(CFloatField, fld_Line788, (0.0, 0))                                                     \
    F(CFloatField, fld_Line792, (0.0, 0))                                                     \
    F(CFloatField, fld_Line795, (0.0, 0))                                                     \
    F(CFloatField, fld_Line796, (0.0, 0))                                                     \
    F(CFloatField, fld_Line797, (0.0, 0))                                                     \
    F(CFloatField, fld_Line798, (0.0, 0))                                                     \
    F(CFloatField, fld_Line800, (0.0, 0))                                                     \
    F(CFloatField, fld_Line808, (0.0, 808))                                                   \
    F(CFloatField, fld_Line812, (0.0, 812))                                                   \
    F(CFloatField, fld_Line840, (0.0, 840))                                                   \
    F(CFloatField, fld_Line840AsFuncCurrency, QV_RESULT_AMOUNT(0))                            \
    F(CFloatField, fld_Line890, QV_RESULT_AMOUNT(890))                                        \
    F(CFloatField, fld_Balance, QV_RESULT_AMOUNT(0))                                          \
    F(CFloatField, fld_Refund, QV_RESULT_AMOUNT(0))                                           \
    /* Refund, certification and filing status */                                             \
    F(CIntField, fld_Line896, (896, -1, 0, 0, FIELD_FIRST_VERSION))                           \
    F(CStringField, fld_920, (920, "", 10, FIELD_FIRST_VERSION))                              \
    F(CStringField, fld_925, (925, "", 10, FIELD_FIRST_VERSION))                              \
    F(CStringField, fld_LastName, (950, "", 80, FIELD_FIRST_VERSION))                         \
    F(CStringField, fld_FirstName, (951, "", 80, FIELD_FIRST_VERSION))                        \
    F(CStringField, fld_Position, (954, "", 40, FIELD_FIRST_VERSION))                         \
    F(CDateField, fld_ReturnDate, (955, 0))                                                   \
    F(CStringField, fld_Phone, (956, "(000)-0000000", 15, FIELD_FIRST_VERSION))               \
    F(CIntField, fld_FileStatus, (-1, 0))                                                     \
    F(CStringField, fld_ConfirmCode, (0, "", 80, FIELD_FIRST_VERSION))                        \
    F(CStringField, fld_FileDate, (0, "", 80, FIELD_FIRST_VERSION))

// The T2 Corporation Income Tax Return (form 1, filing code "200").
class NATPACK_EXPORT TaxData_T2New : public CTaxData_Form
{
public:
    TaxData_T2New();
    ~TaxData_T2New() override;

    void ChangeToNewYearData(const STRUCT_IMPORT_LASTYEAR_PARAM &param) override;

    // A value or text of the return by number; -1 for a number the return
    // does not answer, with both outputs untouched.
    int GetFormDataByFieldNum(int code, CString &text, double *value);
    void setCIFStatus(int status, const CString &fileDate, const CString &confirmation);
    // fld_BN1, "RC", fld_BN2, exactly as typed.
    void getFullBN(CString &bn);
    bool isTaxExempted();
    bool isCCPC();
    bool claimedCCPCRelatedEntry();

    // Calculation steps, called by the whole-return calculation in this order.
    int CalculateBeforeLine400();
    int CalculateBeforeLine410();
    int CalculateBeforeLine415();
    int CalculateBeforePage5();
    int CalculateBeforeSummary();
    int CalculateDivRefund();
    int CalculateBeforeProvTax();
    int CalculateFinal();

    TAXDATA_T2NEW_FIELDS(QV_FIELD_MEMBER)

    // Set by the whole-return calculation before the steps run; not archived.
    CString m_approvalCode;
    bool m_noRefundableInvTax;
    double m_gifiNetIncome;
    double m_abatementIncome;
    int m_gifiBalanceSheetCount;
    int m_gifiOpeningBalanceCount;
    double m_gifiTotalRevenue;
    double m_gifiTotalAssets;
    double m_gifiNetIncomeAfterTax;
    bool m_hasT183Corp;
    QDateTime m_t183SignedTime;

private:
    // A dollar amount in the functional currency of line 079; a rate too small
    // to divide by counts as 1, the rate of a return kept in dollars.
    double toFunctionalCurrency(double dollars) const;
};

#endif
