/*
 * Answers questions about an allowance class from constant tables and a few fixed rules, keeping
 * no state between calls. The tables pair a class text with a number, and one linear search serves
 * them all. That search reports a hit separately from the value, so a row holding 0 differs from
 * an absent class. The public functions choose the table, by year where it matters, and supply the
 * default.
 */
#include "sch8/cccaclasstable.h"

#include "util/texthelpers.h"

#include <cmath>
#include <cstddef>

namespace {

struct StruCCARate {
    const char *szClass;
    double dRate;
};

const StruCCARate s_CCARateTable[] = {
    {"1", 4},     {"2", 6},      {"3", 5},     {"4", 6},     {"5", 10},    {"6", 10},    {"7", 15},
    {"8", 20},    {"8.1", 33.33}, {"9", 25},   {"10", 30},   {"10.1", 30}, {"11", 35},   {"12", 100},
    {"13", 0},    {"14", 0},     {"14.1", 5},  {"15", 0},    {"16", 40},   {"17", 8},    {"18", 60},
    {"19", 20},   {"20", 0},     {"21", 0},    {"22", 50},   {"23", 100},  {"24", 0},    {"25", 100},
    {"26", 5},    {"27", 0},     {"28", 30},   {"29", 0},    {"30", 40},   {"31", 5},    {"32", 10},
    {"33", 15},   {"34", 0},     {"35", 7},    {"36", 0},    {"37", 15},   {"38", 30},   {"39", 25},
    {"40", 30},   {"41", 25},    {"42", 12},   {"43", 30},   {"43.1", 30}, {"43.2", 50}, {"44", 25},
    {"45", 45},   {"46", 30},    {"47", 8},    {"48", 15},   {"49", 8},    {"50", 55},   {"51", 6},
    {"52", 100},  {"53", 50},    {"54", 30},   {"55", 40},   {"56", 30},   {"57", 8},    {"58", 20},
    {"59", 100},  {"60", 30},
};

// Factors of the classes that the incentive treats apart: the first tables
// by year, then the second; a row of 0 still ends the search.
const StruCCARate s_RIIPFactorsFirst2025_2026[] = {{"44", 3.0}, {"46", 7.0 / 3.0}, {"50", 9.0 / 11.0}};
// These zero rows count as hits: class 50 in 2027 gets 0.0 here, where a miss would go on to the
// 0.5 default.
const StruCCARate s_RIIPFactorsFirstOther[] = {{"44", 0.0}, {"46", 0.0}, {"50", 0.0}};
const StruCCARate s_RIIPFactorsSecond2025[] = {{"12", 0.0},        {"13", 0.0},   {"14", 0.0},
                                               {"43", 0.0},        {"43.1", 7.0 / 3.0}, {"43.2", 0.5},
                                               {"53", 1.0},        {"54", 7.0 / 3.0},   {"55", 1.5},
                                               {"56", 7.0 / 3.0}};
const StruCCARate s_RIIPFactorsSecond2026_2029[] = {{"12", 0.0},        {"13", 0.0},         {"14", 0.0},
                                                    {"43", 7.0 / 3.0},  {"43.1", 7.0 / 3.0}, {"43.2", 0.5},
                                                    {"53", 0.0},        {"54", 7.0 / 3.0},   {"55", 1.5},
                                                    {"56", 7.0 / 3.0}};

// Taking the array by reference lets N be deduced, so tables of different lengths share this
// search. On a miss, value keeps what the caller put in it.
template <std::size_t N>
bool rateFromTable(const StruCCARate (&table)[N], const char *ccaClass, double &value)
{
    for (const StruCCARate &row : table) {
        if (stricmp(ccaClass, row.szClass) == 0) {
            value = row.dRate;
            return true;
        }
    }
    return false;
}

bool isClass(const char *ccaClass, const char *other)
{
    return stricmp(ccaClass, other) == 0;
}

} // namespace

double CCCAClassTable::GetCCARate(const char *ccaClass)
{
    double rate = 0.0;
    return ccaClass && rateFromTable(s_CCARateTable, ccaClass, rate) ? rate : 0.0;
}

int CCCAClassTable::SetCCARate(const char *ccaClass, double &rate)
{
    const double found = GetCCARate(ccaClass);
    // Class 13, listed at 0, therefore ends like an unknown class, with rate unchanged.
    if (std::fabs(found) < 0.009)
        return 0;
    rate = found;
    return 1;
}

double CCCAClassTable::GetRIIPFactorRate(const char *ccaClass, int year)
{
    if (!ccaClass)
        ccaClass = "";
    double factor = 0.0;
    if (year == 2025 || year == 2026) {
        if (rateFromTable(s_RIIPFactorsFirst2025_2026, ccaClass, factor))
            return factor;
        // 2025 has to be settled here, because the range below starts at 2026 and uses another
        // table: class 53 gives 1.0 in 2025 but 0.0 in 2026.
        if (year == 2025)
            return rateFromTable(s_RIIPFactorsSecond2025, ccaClass, factor) ? factor : 0.5;
    } else if (rateFromTable(s_RIIPFactorsFirstOther, ccaClass, factor)) {
        return factor;
    }
    // 2026 arrives here after missing its first table, 2027 to 2029 after missing the zero rows.
    // Years outside 2025 to 2029 end at 0.0.
    if (year >= 2026 && year <= 2029)
        return rateFromTable(s_RIIPFactorsSecond2026_2029, ccaClass, factor) ? factor : 0.5;
    return 0.0;
}

double CCCAClassTable::GetAIIPFactorRate(const char *ccaClass, int year)
{
    if (!ccaClass)
        ccaClass = "";
    if (isClass(ccaClass, "50"))
        return year <= 2023 ? 0.81818 : year <= 2025 ? 0.36363 : 0.0;
    // The year limits are inclusive: class 53 gives 1.0 up to 2023, 0.5 in 2024 and 2025, and 0.1
    // from 2026.
    if (isClass(ccaClass, "53"))
        return year <= 2023 ? 1.0 : year <= 2025 ? 0.5 : 0.1;
    return year <= 2023 ? 0.5 : 0.0;
}

bool CCCAClassTable::HasHalfYearRule(const char *ccaClass)
{
    return !isClass(ccaClass ? ccaClass : "", "52");
}

bool CCCAClassTable::isDaysProrateApplicable(const CString &ccaClass)
{
    return ccaClass.Compare("14") != 0 && ccaClass.Compare("15") != 0;
}
