#ifndef TAXDATA_SCH6_H
#define TAXDATA_SCH6_H

#include "natpack2_global.h"
#include "core/fields.h"
#include "forms/formheaders.h"

#include <array>

// Schedule 6, summary of dispositions of capital property.
class NATPACK2_EXPORT TaxData_Sch6 : public CTaxDataBase01
{
public:
    TaxData_Sch6();
    ~TaxData_Sch6() override;

    int Calculate();
    // Amount R when the total gain P is at least 0.009, else 0.
    double getTaxableCapGain();
    // Half the gains and minus half the losses of the dispositions of Parts
    // 1 to 4 and line 875, as the last calculation left them.
    void getEligibleTaxableCapGainOrLossForSch7(double &gains, double &losses);

    // Gain or loss of each row of Parts 1 to 4.
    std::array<CFloatField, 60> fld_Part1_Net;
    std::array<CFloatField, 5> fld_Part2_Net;
    std::array<CFloatField, 16> fld_Part3_Net;
    std::array<CFloatField, 12> fld_Part4_Net;

    CFloatField fld_Part6_630{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION};
    CFloatField fld_Part6_640{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION};
    CFloatField fld_Part6_655{0.0, 655}; // listed personal property losses of other years
    CFloatField fld_Part7_ABIL{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION};
    CFloatField fld_Part8_875{0.0, 875}; // capital gains dividends
    CFloatField fld_Part8_880{0.0, 880}; // capital gains reserve, opening
    CFloatField fld_Part8_885{0.0, 885}; // capital gains reserve, closing
    CFloatField fld_Part8_890{false, 0.0, 890, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION};
    CFloatField fld_899_a{0.0, 0};       // from Schedule 73 line 275
    CFloatField fld_901_a{0.0, 0};       // from Schedule 73 line 285
    CFloatField fld_Part9_total_gain{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION}; // P
    CFloatField fld_Part9_gain{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION};       // R
};

#endif
