#ifndef TAXDATA_SCH73_H
#define TAXDATA_SCH73_H

#include "natpack2_global.h"
#include "core/datefields.h"
#include "core/fields.h"
#include "forms/formheaders.h"

#include <array>

class CPartnershipInclusionData;
class TaxData_Sch71;
class TaxData_Sch72;

// Schedule 73, income inclusion summary of a member of partnerships: one row
// for each of up to eight Schedules 71 and 72 of the return.
class NATPACK2_EXPORT TaxData_Sch73 : public CTaxDataBase01
{
public:
    enum { ROWS = 8 };

    TaxData_Sch73();
    ~TaxData_Sch73() override;

    // Copy one partnership into row index 0 to 7; another index or no form
    // changes nothing.
    int applySch71Data(int row, TaxData_Sch71 *sch71);
    int applySch72Data(int row, TaxData_Sch72 *sch72);
    // Clears the rows from index row on.
    void clearFromIndexEntry(int row);
    int Calculate();
    // Lines 270 + 280 + 290, for Schedule 1 line 130.
    double getF130Sch1();
    // Line 275, for Schedule 6 line 899.
    double getForF899Sch6();
    // Line 285, for Schedule 6 line 901.
    double getForF901Sch6();

    // Part 1, partnership information.
    std::array<CStringField, ROWS> fld_Part1_AcctNum;
    std::array<CStringField, ROWS> fld_Part1_Name;
    std::array<CDateField, ROWS> fld_Part1_Start;
    std::array<CDateField, ROWS> fld_Part1_End;
    // -1 not answered, 0 multi-tier, 1 not.
    std::array<CIntField, ROWS> fld_Part1_Multitier;
    // Part 2, income inclusion: lines 200, 205, 210 and 225 of each row.
    std::array<CFloatField, ROWS> fld_Part2_200;
    std::array<CFloatField, ROWS> fld_Part2_205;
    std::array<CFloatField, ROWS> fld_Part2_210;
    std::array<CFloatField, ROWS> fld_Part2_225;
    // Breakdown of the net total.
    CFloatField fld_270{false, 0.0, 270, false, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION};
    CFloatField fld_275{0.0, 275};
    CFloatField fld_280{false, 0.0, 280, false, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION};
    CFloatField fld_285{0.0, 285};
    CFloatField fld_290{false, 0.0, 290, false, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION};
    // Part 3: income shortfall adjustment and threshold amount of each row.
    std::array<CFloatField, ROWS> fld_300;
    std::array<CFloatField, ROWS> fld_310;
    // 3C, for Schedule 1 line 131.
    CFloatField fld_3C{0.0, 0};

private:
    int applyPartnership(int row, const CPartnershipInclusionData *form, int multitier);
};

#endif
