#ifndef TAXDATA_SCH27_H
#define TAXDATA_SCH27_H

#include "natpack_global.h"
#include "forms/formheaders.h"

#include <QDate>

// Schedule 27, Canadian manufacturing and processing profits deduction.
class NATPACK_EXPORT TaxData_Sch27 : public CTaxDataBase01
{
public:
    TaxData_Sch27();
    ~TaxData_Sch27() override;

    int Calculate02() override;
    // The lesser of amounts 9B and 9H, for T2 lines B and N of page 5.
    double getLessVandYPart9();

    CBoolField fld_120_overwrite;
    CFloatField fld_120;              // the T2 taxable income unless overwritten
    CFloatField fld_Part9_LeastAmt;   // 9A
    CFloatField fld_Part9_9B;
    CFloatField fld_Part9_F360T2;     // 9C
    CFloatField fld_Part9_LeastAmt2;  // 9D
    CFloatField fld_Part9_F440T2;     // 9E
    CFloatField fld_Part9_F636T2;
    CFloatField fld_Part9_9H;
    CFloatField fld_Part9_616;        // 9L, T2 line 616
    CFloatField fld_13C;
    CFloatField fld_LeastAmt3;        // 13D
    CFloatField fld_LIne440T2;        // 13E
    CFloatField fld_Part13_Line636T2;

    // The T2 tax year, set by the calculation driver; not archived.
    QDate taxYearStart;
    QDate taxYearEnd;
};

#endif
