#ifndef CTAXDATA_SCH24_H
#define CTAXDATA_SCH24_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 24, first-time filer after incorporation, amalgamation or
// winding-up of a subsidiary into a parent.
class NATPACK_EXPORT CTaxData_Sch24 : public CTaxDataBase01
{
public:
    CTaxData_Sch24();
    ~CTaxData_Sch24() override;

    // True when a row of part 2 (part 3) has both its name and its business number.
    bool hasPart2Entry();
    bool hasPart3Entry();

    // Part 2: predecessor corporations of an amalgamation.
    CStringField fld_Part2NameOfPredCorp_1;
    CStringField fld_Part2BusiNumber_1;
    CStringField fld_Part2NameOfPredCorp_2;
    CStringField fld_Part2BusiNumber_2;
    CStringField fld_Part2NameOfPredCorp_3;
    CStringField fld_Part2BusiNumber_3;
    CStringField fld_Part2NameOfPredCorp_4;
    CStringField fld_Part2BusiNumber_4;
    CStringField fld_Part2NameOfPredCorp_5;
    CStringField fld_Part2BusiNumber_5;
    CStringField fld_Part2NameOfPredCorp_6;
    CStringField fld_Part2BusiNumber_6;

    // Part 3: subsidiaries wound up into the corporation.
    CStringField fld_Part3SubCorpName_1;
    CStringField fld_Part3BusiNumber_1;
    CStringField fld_Part3SubCorpName_2;
    CStringField fld_Part3BusiNumber_2;
    CStringField fld_Part3SubCorpName_3;
    CStringField fld_Part3BusiNumber_3;
    CStringField fld_Part3SubCorpName_4;
    CStringField fld_Part3BusiNumber_4;
    CStringField fld_Part3SubCorpName_5;
    CStringField fld_Part3BusiNumber_5;
    CStringField fld_Part3SubCorpName_6;
    CStringField fld_Part3BusiNumber_6;

    // Whether this is the first year after an amalgamation; set by the
    // return document from the T2 return, not archived.
    bool m_bFirstYearAfterAmalgamation;
};

#endif
