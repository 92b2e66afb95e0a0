/*
 * Builds the Schedule 63 record by registering a total expense field, five fields for each of
 * eight provinces and a total credit field under their text names. Both calculation methods return
 * 0 and leave the fields as they are.
 */
#include "sch63/taxdata_sch63.h"

#include <string>

namespace {

// The province blocks in the order the form declares them, and the letters
// of the fields each block holds.
const char *const kProvinces[] = {"nl", "pe", "ns", "nb", "on", "mb", "sk", "ab"};
// D is skipped, so a letter's index is not its distance from A: index 3 is E.
const char kLetters[] = "ABCEF";

} // namespace

TaxData_Sch63::TaxData_Sch63()
    : CTaxDataBase01(ENUMTYPE_FORM(216))
{
    // Rows follow kProvinces and columns follow kLetters, because the loop below pairs a field
    // with its name by index alone: b = 4, l = 3 picks fld_E_on and builds "fld_E_on". Reordering
    // one table without the others would register fields under the wrong names.
    static CFloatField TaxData_Sch63::*const blocks[8][5] = {
        {&TaxData_Sch63::fld_A_nl, &TaxData_Sch63::fld_B_nl, &TaxData_Sch63::fld_C_nl, &TaxData_Sch63::fld_E_nl, &TaxData_Sch63::fld_F_nl},
        {&TaxData_Sch63::fld_A_pe, &TaxData_Sch63::fld_B_pe, &TaxData_Sch63::fld_C_pe, &TaxData_Sch63::fld_E_pe, &TaxData_Sch63::fld_F_pe},
        {&TaxData_Sch63::fld_A_ns, &TaxData_Sch63::fld_B_ns, &TaxData_Sch63::fld_C_ns, &TaxData_Sch63::fld_E_ns, &TaxData_Sch63::fld_F_ns},
        {&TaxData_Sch63::fld_A_nb, &TaxData_Sch63::fld_B_nb, &TaxData_Sch63::fld_C_nb, &TaxData_Sch63::fld_E_nb, &TaxData_Sch63::fld_F_nb},
        {&TaxData_Sch63::fld_A_on, &TaxData_Sch63::fld_B_on, &TaxData_Sch63::fld_C_on, &TaxData_Sch63::fld_E_on, &TaxData_Sch63::fld_F_on},
        {&TaxData_Sch63::fld_A_mb, &TaxData_Sch63::fld_B_mb, &TaxData_Sch63::fld_C_mb, &TaxData_Sch63::fld_E_mb, &TaxData_Sch63::fld_F_mb},
        {&TaxData_Sch63::fld_A_sk, &TaxData_Sch63::fld_B_sk, &TaxData_Sch63::fld_C_sk, &TaxData_Sch63::fld_E_sk, &TaxData_Sch63::fld_F_sk},
        {&TaxData_Sch63::fld_A_ab, &TaxData_Sch63::fld_B_ab, &TaxData_Sch63::fld_C_ab, &TaxData_Sch63::fld_E_ab, &TaxData_Sch63::fld_F_ab},
    };
    registerField(fld_100, "fld_100");
    for (int b = 0; b < 8; ++b)
        for (int l = 0; l < 5; ++l)
            registerField(this->*blocks[b][l],
                          (std::string("fld_") + kLetters[l] + "_" + kProvinces[b]).c_str());
    registerField(fld_495, "fld_495");
}

TaxData_Sch63::~TaxData_Sch63() = default;

int TaxData_Sch63::CalculateGrossFarmingExpense()
{
    return 0;
}

int TaxData_Sch63::Calculate()
{
    return 0;
}
