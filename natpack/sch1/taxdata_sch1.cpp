/*
 * Adds up Schedule 1's additions and deductions, checks its free-text rows and writes the form's
 * lines for filing. Calculate stores the subtotals that the later steps read, ending in
 * fld_T2_300. Validate and WriteNetfile work on the same two sets of five description and amount
 * pairs and use one test for an empty row, so a row skipped by the check is also left out of the
 * file. WriteNetfile recomputes nothing and takes the totals as stored, so Calculate has to run
 * after a change and before filing.
 */
#include "sch1/taxdata_sch1.h"

#include "forms/formcalc.h"
#include "forms/netfileformlines.h"
#include "util/checks.h"

#include <cmath>
#include <initializer_list>
#include <utility>

TaxData_Sch1::TaxData_Sch1()
    : CTaxDataBase01(ENUMTYPE_FORM(2)) TAXDATA_SCH1_FIELDS(QV_FIELD_INIT)
    , m_bTaxExempted(false)
{
    TAXDATA_SCH1_FIELDS(QV_FIELD_REGISTER)
}

TaxData_Sch1::~TaxData_Sch1() = default;

// Each total is stored before the sum that reads it: the 295 rows feed 296, then 199, then 500,
// while the 395 rows feed 396, then 499, then 510. Moving a step up would make it add the total of
// the previous run.
int TaxData_Sch1::Calculate()
{
    fld_296 = sumOf({&fld_295_1, &fld_295_2, &fld_295_3, &fld_295_4, &fld_295_5});
    floorAtZero(fld_222);
    floorAtZero(fld_239);
    // Lines 205, 207, 223 and 225 are retired and take no part.
    fld_199 = sumOf({&fld_201, &fld_202, &fld_203, &fld_204, &fld_206, &fld_208, &fld_209, &fld_210, &fld_211,
                     &fld_212, &fld_213, &fld_214, &fld_215, &fld_216, &fld_217, &fld_218, &fld_219, &fld_220,
                     &fld_221, &fld_222, &fld_224, &fld_226, &fld_227, &fld_228, &fld_229, &fld_230, &fld_231,
                     &fld_232, &fld_233, &fld_234, &fld_235, &fld_236, &fld_237, &fld_238, &fld_239, &fld_248,
                     &fld_249, &fld_250, &fld_251, &fld_252, &fld_253, &fld_254, &fld_296});
    floorAtZero(fld_199);
    fld_total_page2.m_value = fld_199.m_value;

    fld_396 = sumOf({&fld_395_1, &fld_395_2, &fld_395_3, &fld_395_4, &fld_395_5});
    // Lines 305, 308, 343 and 346 are retired and take no part.
    fld_499 = sumOf({&fld_300, &fld_301, &fld_302, &fld_303, &fld_304, &fld_306, &fld_307, &fld_309, &fld_310,
                     &fld_311, &fld_312, &fld_313, &fld_314, &fld_315, &fld_316, &fld_347, &fld_348, &fld_349,
                     &fld_350, &fld_340, &fld_341, &fld_342, &fld_344, &fld_345, &fld_396});
    fld_total_page3.m_value = fld_499.m_value;

    floorAtZero(fld_123);
    fld_500 = sumOf({&fld_101, &fld_102, &fld_103, &fld_104, &fld_105, &fld_106, &fld_107, &fld_110, &fld_111,
                     &fld_112, &fld_113, &fld_114, &fld_115, &fld_116, &fld_117, &fld_118, &fld_119, &fld_120,
                     &fld_121, &fld_122, &fld_123, &fld_124, &fld_125, &fld_126, &fld_127, &fld_128, &fld_129,
                     &fld_130, &fld_131, &fld_132, &fld_199});
    fld_AplusB = fld_A.m_value + fld_500.m_value;

    floorAtZero(fld_411);
    fld_510 = sumOf({&fld_401, &fld_402, &fld_403, &fld_404, &fld_406, &fld_407, &fld_408, &fld_409, &fld_410,
                     &fld_411, &fld_413, &fld_414, &fld_416, &fld_417, &fld_418, &fld_499});
    // From its parts, not from fld_AplusB: a loss stays negative.
    fld_T2_300 = fld_A.m_value + fld_500.m_value - fld_510.m_value;
    return 0;
}

namespace {

// One free-text line of the form. It refers to the form's own fields and copies nothing, so it
// must not outlive the form.
struct DetailRow {
    const CStringField &description;
    CFloatField &amount;
};

bool isZeroAmount(double value)
{
    // Amounts under 0.009 either way count as zero: 0.005 does, 0.01 and -0.01 do not. The negated
    // comparison also makes a NaN count as zero.
    return !(std::fabs(value) >= 0.009);
}

bool isEmptyRow(const DetailRow &row)
{
    // Both halves must be blank: a description with no amount, or an amount with no description,
    // keeps the row.
    return row.description.IsEmptyIfRemoveBlank() && isZeroAmount(row.amount.m_value);
}

// Appends at most one message per row, naming the form lines and not the row, so two bad rows give
// the same text twice.
void validateRows(std::initializer_list<DetailRow> rows, const char *descriptionLine, const char *bothLines,
                  std::list<CString> &messages)
{
    for (const DetailRow &row : rows) {
        if (isEmptyRow(row))
            continue;
        CString text;
        if (!row.description.IsEmptyIfRemoveBlank()) {
            if (!CheckT2ValidChar(row.description.m_value))
                messages.push_back(text.sprintf2023("%s contains invalid character(s).", descriptionLine));
        } else {
            // Reached only with a real amount, since a row without description or amount was
            // skipped above.
            messages.push_back(text.sprintf2023("%s must be claimed at the same time.", bothLines));
        }
    }
}

// The filled detail rows, numbered 1, 2, 3 ... as they are written; the
// number of rows written.
int writeRows(std::initializer_list<DetailRow> rows, int descriptionLine, int amountLine, bool zeroAmounts,
              NetfileFieldMap &map, FILE *file)
{
    int written = 0;
    for (const DetailRow &row : rows) {
        if (isEmptyRow(row))
            continue;
        // Counts kept rows, not positions: if only the second and fifth are filled, they are
        // written as rows 1 and 2.
        ++written;
        if (!row.description.m_value.IsEmpty())
            writeNetfileRowTextLine(file, map, descriptionLine, written, row.description.m_value, 60);
        // With zeroAmounts set, a row that has just a description still gets its amount line;
        // otherwise a zero amount is left out.
        if (zeroAmounts || !isZeroAmount(row.amount.m_value))
            NETFILE_FORM_LOOP_FLOAT_FIELD_ALWAYS_func(file, map, amountLine, written, row.amount);
    }
    return written;
}

} // namespace

int TaxData_Sch1::Validate(unsigned char, std::list<CString> &messages)
{
    // The list may already hold messages from other checks, so the result is the growth since this
    // point.
    const std::size_t before = messages.size();
    validateRows({{fld_605_1, fld_295_1},
                  {fld_605_2, fld_295_2},
                  {fld_605_3, fld_295_3},
                  {fld_605_4, fld_295_4},
                  {fld_605_5, fld_295_5}},
                 "Field 605", "Field 295 AND 605", messages);
    validateRows({{fld_705_1, fld_395_1},
                  {fld_705_2, fld_395_2},
                  {fld_705_3, fld_395_3},
                  {fld_705_4, fld_395_4},
                  {fld_705_5, fld_395_5}},
                 "Field 705", "Field 395 AND 705", messages);
    return int(messages.size() - before);
}

void TaxData_Sch1::WriteNetfile(unsigned char, NetfileFieldMap &map, FILE *file, int &)
{
    // Takes pointers to the fields, so each amount is read only when its line is written.
    auto amounts = [&](std::initializer_list<std::pair<int, const CFloatField *>> lines) {
        for (const auto &line : lines)
            writeNetfileAmountLine(file, map, line.first, line.second->m_value);
    };

    // These lists name the same lines as the sums in Calculate, plus the totals. A line added to
    // one of those sums needs an entry here too, or the filed total will not match its parts.
    amounts({{101, &fld_101}, {102, &fld_102}, {103, &fld_103}, {104, &fld_104}, {105, &fld_105}, {106, &fld_106},
             {107, &fld_107}, {110, &fld_110}, {111, &fld_111}, {112, &fld_112}, {113, &fld_113}, {114, &fld_114},
             {115, &fld_115}, {116, &fld_116}, {117, &fld_117}, {118, &fld_118}, {119, &fld_119}, {120, &fld_120},
             {121, &fld_121}, {122, &fld_122}, {123, &fld_123}, {124, &fld_124}, {125, &fld_125}, {126, &fld_126},
             {127, &fld_127}, {128, &fld_128}, {129, &fld_129}, {130, &fld_130}, {131, &fld_131}, {132, &fld_132},
             {199, &fld_199}, {500, &fld_500}});
    amounts({{401, &fld_401}, {402, &fld_402}, {403, &fld_403}, {404, &fld_404}, {406, &fld_406}, {407, &fld_407},
             {408, &fld_408}, {409, &fld_409}, {410, &fld_410}, {411, &fld_411}, {413, &fld_413}, {414, &fld_414},
             {416, &fld_416}, {417, &fld_417}, {418, &fld_418}, {499, &fld_499}, {510, &fld_510}});
    amounts({{201, &fld_201}, {202, &fld_202}, {203, &fld_203}, {204, &fld_204}, {206, &fld_206}, {208, &fld_208},
             {209, &fld_209}, {210, &fld_210}, {211, &fld_211}, {212, &fld_212}, {213, &fld_213}, {214, &fld_214},
             {215, &fld_215}, {216, &fld_216}, {217, &fld_217}, {218, &fld_218}, {219, &fld_219}, {220, &fld_220},
             {221, &fld_221}, {222, &fld_222}, {224, &fld_224}, {226, &fld_226}, {227, &fld_227}, {228, &fld_228},
             {229, &fld_229}, {230, &fld_230}, {231, &fld_231}, {232, &fld_232}, {233, &fld_233}, {234, &fld_234},
             {235, &fld_235}, {236, &fld_236}, {237, &fld_237}, {238, &fld_238}, {239, &fld_239}, {248, &fld_248},
             {249, &fld_249}, {250, &fld_250}, {251, &fld_251}, {252, &fld_252}, {253, &fld_253}, {254, &fld_254}});
    const int additions = writeRows({{fld_605_1, fld_295_1},
                                     {fld_605_2, fld_295_2},
                                     {fld_605_3, fld_295_3},
                                     {fld_605_4, fld_295_4},
                                     {fld_605_5, fld_295_5}},
                                    605, 295, true, map, file);
    // The total of the other additions comes with its rows, as 0 if need be.
    if (additions > 0)
        writeNetfileAmountOrZeroLine(file, map, 296, fld_296.m_value);
    amounts({{300, &fld_300}, {301, &fld_301}, {302, &fld_302}, {303, &fld_303}, {304, &fld_304}, {306, &fld_306},
             {307, &fld_307}, {309, &fld_309}, {310, &fld_310}, {311, &fld_311}, {312, &fld_312}, {313, &fld_313},
             {314, &fld_314}, {315, &fld_315}, {316, &fld_316}, {347, &fld_347}, {348, &fld_348}, {349, &fld_349},
             {350, &fld_350}, {340, &fld_340}, {341, &fld_341}, {342, &fld_342}, {344, &fld_344}, {345, &fld_345}});
    writeRows({{fld_705_1, fld_395_1},
               {fld_705_2, fld_395_2},
               {fld_705_3, fld_395_3},
               {fld_705_4, fld_395_4},
               {fld_705_5, fld_395_5}},
              705, 395, false, map, file);
    writeNetfileAmountLine(file, map, 396, fld_396.m_value);
}
