#ifndef TAXDATA_SCH31_H
#define TAXDATA_SCH31_H

#include "natpack_global.h"
#include "forms/formheaders.h"

#include <QDate>

// Schedule 31, investment tax credit.
class NATPACK_EXPORT TaxData_Sch31 : public CTaxDataBase01
{
public:
    TaxData_Sch31();
    ~TaxData_Sch31() override;

    int Calculate();
    // The refundable total for T2 line 780: lines 310 and 610 and the clean economy credits.
    double getITC();
    bool isAssociated();

    CBoolField fld_260_overwrite;
    CFloatField fld_260;
    CFloatField fld_310;
    CStringField fld_page3_CorpName2;
    CStringField fld_page3_BusiNumber;
    CDateField fld_page3_TaxYearEnd;
    CFloatField fld_360;             // T661 line 558
    CFloatField fld_370;             // T661 line 560
    CIntField fld_385;               // associated for the expenditure limit: -1, 0 yes, 1 no
    CFloatField fld_400;             // expenditure limit from Schedule 49
    CFloatField fld_Part10_DaysInYear;
    CFloatField fld_460;
    CFloatField fld_480;
    CFloatField fld_490;
    CBoolField fld_560_overwrite;
    CFloatField fld_560;
    CFloatField fld_610;
    CBoolField fld_785_overwrite;
    CFloatField fld_785;
    CFloatField fld_140;             // Schedule 74
    CFloatField fld_155;             // Schedule 75
    CFloatField fld_170;             // Schedule 76
    CFloatField fld_185;             // Schedule 77
    CFloatField fld_200;             // Schedule 78
    CFloatField fld_CleanEconomyITC; // 23A
    CFloatField fld_RecapITC_Sch75;
    CFloatField fld_RecapITC_Sch76;
    CFloatField fld_TotalRecapITC;   // 24F, T2 line 602
    CFloatField fld_Part30_B6;       // 25F, T2 line 652

    // Set by the calculation driver before Calculate; not archived.
    bool bIsCCPC;
    bool bHasSch49;
    double dT661Line557;
    QDate taxYearStart;
    QDate taxYearEnd;
};

#endif
