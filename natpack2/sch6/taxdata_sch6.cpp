/*
 * Builds the rows of four disposition tables as fields held by value, registers them with the
 * single fields, and derives gain and loss figures from the stored amounts. RowNet numbers each
 * row's field and makeFieldRow collects them into arrays. The two getters read what the fields
 * hold and recalculate nothing.
 */
#include "sch6/taxdata_sch6.h"

#include "common/fieldrow.h"

namespace {

// Row fields: n * 100000 + line; the rows from laterRow on came with a later
// archive version.
struct RowNet {
    int line;
    int laterRow;
    unsigned int laterVersion;
    CFloatField operator()(int row) const
    {
        // Row 3 of Part 1 gives 3 * 100000 + 150 = 300150.
        const int number = row * 100000 + line;
        // A laterRow of 0 switches this off. In Part 3, rows 1 to 4 take the plain constructor and
        // rows 5 to 16 carry version 65938.
        if (laterRow > 0 && row >= laterRow)
            return CFloatField(true, 0.0, number, false, FIELD_ATTR_NONE, 0, laterVersion);
        return CFloatField(0.0, number);
    }
};

const double kNotZero = 0.009;

} // namespace

TaxData_Sch6::TaxData_Sch6()
    : CTaxDataBase01(ENUMTYPE_FORM(18))
    , fld_Part1_Net(makeFieldRow<60>(RowNet{150, 0, 0}))
    , fld_Part2_Net(makeFieldRow<5>(RowNet{250, 0, 0}))
    , fld_Part3_Net(makeFieldRow<16>(RowNet{350, 5, 65938}))
    , fld_Part4_Net(makeFieldRow<12>(RowNet{450, 5, 66035}))
{
    // Names count from 1 and indexes from 0, so element 0 is registered as fld_Part1_Net_1.
    for (size_t i = 0; i < fld_Part1_Net.size(); ++i)
        registerField(fld_Part1_Net[i], rowFieldName("fld_Part1_Net_", int(i) + 1).c_str());
    for (size_t i = 0; i < fld_Part2_Net.size(); ++i)
        registerField(fld_Part2_Net[i], rowFieldName("fld_Part2_Net_", int(i) + 1).c_str());
    for (size_t i = 0; i < fld_Part3_Net.size(); ++i)
        registerField(fld_Part3_Net[i], rowFieldName("fld_Part3_Net_", int(i) + 1).c_str());
    for (size_t i = 0; i < fld_Part4_Net.size(); ++i)
        registerField(fld_Part4_Net[i], rowFieldName("fld_Part4_Net_", int(i) + 1).c_str());
    registerField(fld_Part6_630, "fld_Part6_630");
    registerField(fld_Part6_640, "fld_Part6_640");
    registerField(fld_Part6_655, "fld_Part6_655");
    registerField(fld_Part7_ABIL, "fld_Part7_ABIL");
    registerField(fld_Part8_875, "fld_Part8_875");
    registerField(fld_Part8_880, "fld_Part8_880");
    registerField(fld_Part8_885, "fld_Part8_885");
    registerField(fld_Part8_890, "fld_Part8_890");
    registerField(fld_899_a, "fld_899_a");
    registerField(fld_901_a, "fld_901_a");
    registerField(fld_Part9_total_gain, "fld_Part9_total_gain");
    registerField(fld_Part9_gain, "fld_Part9_gain");
}

TaxData_Sch6::~TaxData_Sch6() = default;

int TaxData_Sch6::Calculate()
{
    return 0;
}

double TaxData_Sch6::getTaxableCapGain()
{
    return fld_Part9_total_gain.m_value >= kNotZero ? fld_Part9_gain.m_value : 0.0;
}

void TaxData_Sch6::getEligibleTaxableCapGainOrLossForSch7(double &gains, double &losses)
{
    gains = 0.0;
    losses = 0.0;
    // The conditional picks which total to add to, so gains and losses are summed separately and
    // never offset each other.
    auto add = [&gains, &losses](double v) { (v >= kNotZero ? gains : losses) += v; };
    for (const CFloatField &f : fld_Part1_Net)
        add(f.m_value);
    for (const CFloatField &f : fld_Part2_Net)
        add(f.m_value);
    for (const CFloatField &f : fld_Part3_Net)
        add(f.m_value);
    for (const CFloatField &f : fld_Part4_Net)
        add(f.m_value);
    add(fld_Part8_875.m_value);
    gains *= 0.5;
    losses *= -0.5;
}
