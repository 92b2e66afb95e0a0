#include "sch73/taxdata_sch73.h"

#include "common/fieldrow.h"
#include "sch71/taxdata_sch71.h"
#include "sch72/taxdata_sch72.h"

namespace {

// Yes is 0 here, so the answer cannot be tested as a plain boolean.
const int kMultitierYes = 0;
const int kMultitierNo = 1;
const int kNotAnswered = -1;

auto text(int maxLength)
{
    // The limit is captured by value because the lambda outlives this call; the row argument is
    // ignored.
    return [maxLength](int) { return CStringField(0, "", maxLength, FIELD_FIRST_VERSION); };
}

CDateField date(int)
{
    return CDateField(0, FIELD_ATTR_NONE);
}

CIntField choice(int)
{
    return CIntField(kNotAnswered, FIELD_ATTR_NONE);
}

CFloatField amount(int)
{
    return CFloatField(0.0, 0);
}

// Part 3 row amounts carry row * 100000 + line.
auto numberedAmount(int line)
{
    return [line](int row) { return CFloatField(0.0, row * 100000 + line); };
}

} // namespace

TaxData_Sch73::TaxData_Sch73()
    : CTaxDataBase01(ENUMTYPE_FORM(136))
    , fld_Part1_AcctNum(makeFieldRow<ROWS>(text(20)))
    , fld_Part1_Name(makeFieldRow<ROWS>(text(80)))
    , fld_Part1_Start(makeFieldRow<ROWS>(date))
    , fld_Part1_End(makeFieldRow<ROWS>(date))
    , fld_Part1_Multitier(makeFieldRow<ROWS>(choice))
    , fld_Part2_200(makeFieldRow<ROWS>(amount))
    , fld_Part2_205(makeFieldRow<ROWS>(amount))
    , fld_Part2_210(makeFieldRow<ROWS>(amount))
    , fld_Part2_225(makeFieldRow<ROWS>(amount))
    , fld_300(makeFieldRow<ROWS>(numberedAmount(300)))
    , fld_310(makeFieldRow<ROWS>(numberedAmount(310)))
{
    // Row by row within each part, as the schedule lists them.
    auto reg = [this](CField &field, const char *prefix, int row) {
        // Array index 0 is named as row 1.
        registerField(field, rowFieldName(prefix, row + 1).c_str());
    };
    for (int r = 0; r < ROWS; ++r) {
        reg(fld_Part1_AcctNum[r], "fld_Part1_AcctNum_", r);
        reg(fld_Part1_Name[r], "fld_Part1_Name_", r);
        reg(fld_Part1_Start[r], "fld_Part1_Start_", r);
        reg(fld_Part1_End[r], "fld_Part1_End_", r);
        reg(fld_Part1_Multitier[r], "fld_Part1_Multitier_", r);
    }
    for (int r = 0; r < ROWS; ++r) {
        reg(fld_Part2_200[r], "fld_Part2_200_", r);
        reg(fld_Part2_205[r], "fld_Part2_205_", r);
        reg(fld_Part2_210[r], "fld_Part2_210_", r);
        reg(fld_Part2_225[r], "fld_Part2_225_", r);
    }
    registerField(fld_270, "fld_270");
    registerField(fld_275, "fld_275");
    registerField(fld_280, "fld_280");
    registerField(fld_285, "fld_285");
    registerField(fld_290, "fld_290");
    for (int r = 0; r < ROWS; ++r) {
        reg(fld_300[r], "fld_300_", r);
        reg(fld_310[r], "fld_310_", r);
    }
    registerField(fld_3C, "fld_3C");
}

TaxData_Sch73::~TaxData_Sch73() = default;

int TaxData_Sch73::applySch71Data(int row, TaxData_Sch71 *sch71)
{
    return applyPartnership(row, sch71, kMultitierNo);
}

int TaxData_Sch73::applySch72Data(int row, TaxData_Sch72 *sch72)
{
    return applyPartnership(row, sch72, kMultitierYes);
}

int TaxData_Sch73::applyPartnership(int row, const CPartnershipInclusionData *form, int multitier)
{
    // The result is 0 here as well as after a copy, so it does not tell the caller which happened.
    if (!form || row < 0 || row >= ROWS)
        return 0;
    // A blank first part gives "NR" whatever fld_pn2 holds.
    if (form->fld_pn1.IsEmptyIfRemoveBlank()) {
        fld_Part1_AcctNum[row].m_value = CString("NR");
    } else {
        // Joined in a local copy, leaving the form's own number alone: "123456789" and "0001" give
        // "123456789RZ0001".
        CString account = form->fld_pn1.m_value;
        account.m_str += QLatin1String("RZ") + form->fld_pn2.m_value.m_str;
        fld_Part1_AcctNum[row].m_value = account;
    }
    fld_Part1_Name[row].m_value = form->fld_PartnershipName.m_value;
    fld_Part1_Start[row] = form->fld_DateStart;
    fld_Part1_End[row] = form->fld_DateEnd;
    // Values as the form stored them, unrounded.
    fld_Part2_200[row].m_value = form->fld_2I.m_value;
    fld_Part2_205[row].m_value = form->fld_2J.m_value;
    fld_Part1_Multitier[row].m_value = multitier;
    fld_Part2_210[row].m_value = form->fld_2K.m_value;
    fld_Part2_225[row].m_value = form->fld_3E.m_value;
    // Copying m_value alone leaves the rest of the row's field, such as the number numberedAmount
    // gave it, untouched.
    fld_300[row].m_value = form->fld_4T.m_value;
    fld_310[row].m_value = form->fld_4W.m_value;
    return 0;
}

void TaxData_Sch73::clearFromIndexEntry(int row)
{
    // A negative index clears all rows and one of 8 or more clears none; row = 6 resets the last
    // two.
    for (int r = row < 0 ? 0 : row; r < ROWS; ++r) {
        fld_Part1_Name[r].m_value.Empty();
        fld_Part1_AcctNum[r].m_value.Empty();
        fld_Part1_Start[r].setZero();
        fld_Part1_End[r].setZero();
        // Zero would read as multi-tier, so an empty row goes back to -1.
        fld_Part1_Multitier[r].m_value = kNotAnswered;
        fld_Part2_200[r].m_value = 0.0;
        fld_Part2_205[r].m_value = 0.0;
        fld_Part2_210[r].m_value = 0.0;
        fld_Part2_225[r].m_value = 0.0;
        fld_300[r].m_value = 0.0;
        fld_310[r].m_value = 0.0;
    }
}

int TaxData_Sch73::Calculate()
{
    return 0;
}

double TaxData_Sch73::getF130Sch1()
{
    return fld_270.m_value + fld_280.m_value + fld_290.m_value;
}

double TaxData_Sch73::getForF899Sch6()
{
    return fld_275.m_value;
}

double TaxData_Sch73::getForF901Sch6()
{
    return fld_285.m_value;
}
