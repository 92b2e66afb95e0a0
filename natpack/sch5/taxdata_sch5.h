#ifndef TAXDATA_SCH5_H
#define TAXDATA_SCH5_H

#include "natpack_global.h"

#include "core/fields.h"
#include "forms/fieldtable.h"
#include "forms/formheaders.h"
#include "forms/formregistry.h"

// The sixteen jurisdiction rows of Part 1 in the schedule's order, each with
// its province code: M(X, row prefix, ENUMTYPE_PROVINCE).
#define TAXDATA_SCH5_JURISDICTIONS(M, X)                                                               \
    M(X, NL, 5) M(X, NLOffshore, 15) M(X, PE, 10) M(X, NS, 6) M(X, NSOffshore, 14) M(X, NB, 4)         \
    M(X, QC, 11) M(X, ON, 9) M(X, MB, 3) M(X, SK, 12) M(X, AB, 1) M(X, BC, 2) M(X, YT, 13) M(X, NT, 7) \
    M(X, NU, 8) M(X, OutCAN, 17)

// One Part 1 row: permanent establishment, the two allocation measures (B
// and D), the shares of taxable income by each (C and E) and the allocation.
#define TAXDATA_SCH5_PART1_ROW(F, code, province) \
    F(CBoolField, fld_##code##_Yes, (0, 0))       \
    F(CFloatField, fld_##code##_colB, (0.0, 0))   \
    F(CFloatField, fld_##code##_colC, (0.0, 0))   \
    F(CFloatField, fld_##code##_colD, (0.0, 0))   \
    F(CFloatField, fld_##code##_colE, (0.0, 0))   \
    F(CFloatField, fld_##code##_colF, (0.0, 0))

// Schedule 5's fields in the order of the schedule: F(class, name,
// (constructor arguments)).
#define TAXDATA_SCH5_FIELDS(F)                                           \
    /* Business type and taxable income */                               \
    F(CStringField, fld_RegulationType, (0, "", 8, FIELD_FIRST_VERSION)) \
    F(CIntField, fld_iRegulationType, (0, 0, 0, 0, 65859))               \
    F(CFloatField, fld_taxinc, (0.0, 0))                                 \
    /* Part 1, allocation of taxable income (lines 103 to 169) */        \
    TAXDATA_SCH5_JURISDICTIONS(TAXDATA_SCH5_PART1_ROW, F)                \
    F(CFloatField, fld_colG, QV_RESULT_AMOUNT(0))                        \
    F(CFloatField, fld_colH, QV_RESULT_AMOUNT(0))                        \
    /* Part 2, Newfoundland and Labrador */                              \
    F(CFloatField, fld_NL_891, (0.0, 0))                                 \
    F(CFloatField, fld_NL_501, (0.0, 0))                                 \
    /* Prince Edward Island, Nova Scotia, New Brunswick */               \
    F(CFloatField, fld_PE_528, (0.0, 0))                                 \
    F(CFloatField, fld_NS_554, (0.0, 0))                                 \
    F(CFloatField, fld_NB_576, (0.0, 576))                               \
    /* Ontario */                                                        \
    F(CFloatField, fld_ON_A6, QV_RESULT_AMOUNT(0))                       \
    F(CFloatField, fld_ON_B6, QV_RESULT_AMOUNT(0))                       \
    F(CFloatField, fld_ON_C6, QV_RESULT_AMOUNT(0))                       \
    F(CFloatField, fld_ON_408, (0.0, 0))                                 \
    F(CFloatField, fld_ON_G6, QV_RESULT_AMOUNT(0))                       \
    F(CFloatField, fld_ON_J6, QV_RESULT_AMOUNT(0))                       \
    /* Manitoba, Saskatchewan, British Columbia */                       \
    F(CFloatField, fld_MB_601, (0.0, 0))                                 \
    F(CFloatField, fld_MB_C7, QV_RESULT_AMOUNT(0))                       \
    F(CFloatField, fld_MB_D7, QV_RESULT_AMOUNT(0))                       \
    F(CFloatField, fld_SK_890, (0.0, 0))                                 \
    F(CFloatField, fld_SK_625, (0.0, 0))                                 \
    F(CFloatField, fld_BC_650, (0.0, 0))                                 \
    /* Yukon, Northwest Territories, Nunavut */                          \
    F(CFloatField, fld_YT_897, (0.0, 0))                                 \
    F(CFloatField, fld_YT_676, (0.0, 0))                                 \
    F(CFloatField, fld_NT_898, (0.0, 0))                                 \
    F(CFloatField, fld_NT_701, (0.0, 0))                                 \
    F(CFloatField, fld_NU_899, (0.0, 0))                                 \
    F(CFloatField, fld_NU_730, (0.0, 730))                               \
    /* Summary (line 255) */                                             \
    F(CFloatField, fld_255, QV_RESULT_AMOUNT(255))                       \
    F(CBoolField, fld_bShouldPrintS5, (0, 1, 0, 0, 65879))

// Schedule 5, tax calculation supplementary (form 6). The program and the
// provincial plug-ins read and write its members directly.
class NATPACK_EXPORT TaxData_Sch5 : public CTaxDataBase01
{
public:
    TaxData_Sch5();
    ~TaxData_Sch5() override;

    // Calculation steps, called by the whole-return calculation in this order
    // between the provincial managers' passes.
    int Calculate_Step0();
    // Business-type text, the totals G and H, the allocation of fld_taxinc by
    // business type, the permanent establishments and m_jurisdiction.
    int Calculate_Step1();
    int Calculate_Step10();
    int Calculate_StepB4RefundableCredit();
    int Calculate_StepLast();

    // Taxable income allocated to the Canadian rows, at most fld_taxinc.
    double getDomesticInc();
    bool shouldClaimT2Line205();
    // The permanent-establishment flag of the province's own row (not its
    // offshore area); false for a code outside 1 to 13.
    bool isProvInvolvedIfT2SpecifiesMultiJuri(ENUMTYPE_PROVINCE province);

    // 0 none, a province code, 16 several jurisdictions, 17 outside Canada
    // only; set by Calculate_Step1, not archived.
    int m_jurisdiction;

    TAXDATA_SCH5_FIELDS(QV_FIELD_MEMBER)

    // Schedule 2's farmers' food donation credits, the upper limits of lines
    // 570, 420 and 683; set by the whole-return calculation.
    double m_foodCreditNS;
    double m_foodCreditON;
    double m_foodCreditBC;
};

#endif
