/*
 * Adds up the columns of the reserve schedule. The constructor numbers and registers the row
 * fields and the totals; Calculate then hands the addresses of each column's fields to columnSum
 * and stores the sum in that column's total. The rows must be filled before Calculate runs. It
 * only reads rows and only writes totals, so it can be run again after a change without counting
 * anything twice.
 */
#include "sch13/taxdata_sch13.h"

#include <initializer_list>

namespace {

// Totals may be negative: they stand outside the field correction.
const bool kTotalKeepsNegative = true;

// Left to right, as the schedule adds its columns.
double columnSum(std::initializer_list<const CFloatField *> column)
{
    // Starting from zero means a column whose fields were never filled totals 0.0.
    double sum = 0.0;
    // The list order is the order of addition, and with doubles it can change the last digits: 0.1
    // + 0.2 + 0.3 gives 0.6000000000000001 from the left but 0.6 from the right. The pointers are
    // followed without a null check, so pass only addresses of live fields.
    for (const CFloatField *f : column)
        sum += f->m_value;
    return sum;
}

} // namespace

// Part 1 numbers are row x 100000 plus 2, 3 or 4 for beginning, transfer and end: fld_Transfer_3
// is 3 x 100000 + 3 = 300003. The part 1 totals use 8, 9 and 10 with no row part. Part 2 fields
// carry the number in their name.
TaxData_Sch13::TaxData_Sch13()
    : CTaxDataBase01(ENUMTYPE_FORM(22))
    , fld_BalBegin_1(0.0, 100002)
    , fld_Transfer_1(0.0, 100003)
    , fld_BalEnd_1(0.0, 100004)
    , fld_BalBegin_2(0.0, 200002)
    , fld_Transfer_2(0.0, 200003)
    , fld_BalEnd_2(0.0, 200004)
    , fld_BalBegin_3(0.0, 300002)
    , fld_Transfer_3(0.0, 300003)
    , fld_BalEnd_3(0.0, 300004)
    , fld_BalBegin_4(0.0, 400002)
    , fld_Transfer_4(0.0, 400003)
    , fld_BalEnd_4(0.0, 400004)
    , fld_BalBegin_5(0.0, 500002)
    , fld_Transfer_5(0.0, 500003)
    , fld_BalEnd_5(0.0, 500004)
    , fld_BalBegin_6(0.0, 600002)
    , fld_Transfer_6(0.0, 600003)
    , fld_BalEnd_6(0.0, 600004)
    , fld_TotalBegin(true, 0.0, 8, kTotalKeepsNegative, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_TotalTransfer(true, 0.0, 9, kTotalKeepsNegative, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_TotalEnd(true, 0.0, 10, kTotalKeepsNegative, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_110(0.0, 110)
    , fld_115(0.0, 115)
    , fld_120(0.0, 120)
    , fld_130(0.0, 130)
    , fld_135(0.0, 135)
    , fld_140(0.0, 140)
    , fld_150(0.0, 150)
    , fld_155(0.0, 155)
    , fld_160(0.0, 160)
    , fld_190(0.0, 190)
    , fld_195(0.0, 195)
    , fld_200(0.0, 200)
    , fld_210(0.0, 210)
    , fld_215(0.0, 215)
    , fld_220(0.0, 220)
    , fld_230(0.0, 230)
    , fld_235(0.0, 235)
    , fld_240(0.0, 240)
    , fld_Part2_TotalBegin(true, 0.0, 270, kTotalKeepsNegative, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_Part2_TotalTransfer(true, 0.0, 275, kTotalKeepsNegative, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_Part2_TotalEnd(true, 0.0, 280, kTotalKeepsNegative, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    // The string repeats the member's name by hand; the compiler does not notice if the two
    // differ, so rename both together.
    registerField(fld_BalBegin_1, "fld_BalBegin_1");
    registerField(fld_Transfer_1, "fld_Transfer_1");
    registerField(fld_BalEnd_1, "fld_BalEnd_1");
    registerField(fld_BalBegin_2, "fld_BalBegin_2");
    registerField(fld_Transfer_2, "fld_Transfer_2");
    registerField(fld_BalEnd_2, "fld_BalEnd_2");
    registerField(fld_BalBegin_3, "fld_BalBegin_3");
    registerField(fld_Transfer_3, "fld_Transfer_3");
    registerField(fld_BalEnd_3, "fld_BalEnd_3");
    registerField(fld_BalBegin_4, "fld_BalBegin_4");
    registerField(fld_Transfer_4, "fld_Transfer_4");
    registerField(fld_BalEnd_4, "fld_BalEnd_4");
    registerField(fld_BalBegin_5, "fld_BalBegin_5");
    registerField(fld_Transfer_5, "fld_Transfer_5");
    registerField(fld_BalEnd_5, "fld_BalEnd_5");
    registerField(fld_BalBegin_6, "fld_BalBegin_6");
    registerField(fld_Transfer_6, "fld_Transfer_6");
    registerField(fld_BalEnd_6, "fld_BalEnd_6");
    registerField(fld_TotalBegin, "fld_TotalBegin");
    registerField(fld_TotalTransfer, "fld_TotalTransfer");
    registerField(fld_TotalEnd, "fld_TotalEnd");
    registerField(fld_110, "fld_110");
    registerField(fld_115, "fld_115");
    registerField(fld_120, "fld_120");
    registerField(fld_130, "fld_130");
    registerField(fld_135, "fld_135");
    registerField(fld_140, "fld_140");
    registerField(fld_150, "fld_150");
    registerField(fld_155, "fld_155");
    registerField(fld_160, "fld_160");
    registerField(fld_190, "fld_190");
    registerField(fld_195, "fld_195");
    registerField(fld_200, "fld_200");
    registerField(fld_210, "fld_210");
    registerField(fld_215, "fld_215");
    registerField(fld_220, "fld_220");
    registerField(fld_230, "fld_230");
    registerField(fld_235, "fld_235");
    registerField(fld_240, "fld_240");
    registerField(fld_Part2_TotalBegin, "fld_Part2_TotalBegin");
    registerField(fld_Part2_TotalTransfer, "fld_Part2_TotalTransfer");
    registerField(fld_Part2_TotalEnd, "fld_Part2_TotalEnd");
}

TaxData_Sch13::~TaxData_Sch13() = default;

int TaxData_Sch13::Calculate()
{
    fld_TotalBegin = columnSum({&fld_BalBegin_1, &fld_BalBegin_2, &fld_BalBegin_3, &fld_BalBegin_4,
                                &fld_BalBegin_5, &fld_BalBegin_6});
    // The end column is summed from its own entries and not derived as beginning plus transfer, so
    // the three totals need not agree with each other.
    fld_TotalEnd =
        columnSum({&fld_BalEnd_1, &fld_BalEnd_2, &fld_BalEnd_3, &fld_BalEnd_4, &fld_BalEnd_5, &fld_BalEnd_6});
    fld_TotalTransfer = columnSum({&fld_Transfer_1, &fld_Transfer_2, &fld_Transfer_3, &fld_Transfer_4,
                                   &fld_Transfer_5, &fld_Transfer_6});
    fld_Part2_TotalBegin = columnSum({&fld_110, &fld_130, &fld_150, &fld_190, &fld_210, &fld_230});
    fld_Part2_TotalTransfer = columnSum({&fld_115, &fld_135, &fld_155, &fld_195, &fld_215, &fld_235});
    fld_Part2_TotalEnd = columnSum({&fld_120, &fld_140, &fld_160, &fld_200, &fld_220, &fld_240});
    return 0;
}
