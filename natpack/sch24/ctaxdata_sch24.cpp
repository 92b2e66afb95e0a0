/*
 * Holds the names and business numbers of form 16 and answers whether part 2 or part 3 has a
 * usable row. Each part has six numbered pairs of fields, constructed empty and then registered.
 * Both queries bundle their pairs into Row views and pass them to anyRowComplete, so the two parts
 * share one rule for what counts as an entry.
 */
#include "sch24/ctaxdata_sch24.h"

#include <initializer_list>

namespace {

// These lengths apply to parts 2 and 3 alike, so a change here reaches all twelve rows.
const int kNameLength = 80;
const int kBusiNumberLength = 20;

// Pairs one row's two texts for a check. It holds references and owns nothing, so it must not
// outlive the form whose fields it names.
struct Row
{
    const CStringField &name;
    const CStringField &busiNumber;
};

// Stops at the first row where both texts are non-empty once blanks are removed. The two must come
// from the same row: a name alone in row 1 and a number alone in row 2 give false. An empty list
// also gives false.
bool anyRowComplete(std::initializer_list<Row> rows)
{
    for (const Row &row : rows)
        if (!row.name.IsEmptyIfRemoveBlank() && !row.busiNumber.IsEmptyIfRemoveBlank())
            return true;
    return false;
}

} // namespace

// The flag for the first year after an amalgamation starts false and is not registered below,
// unlike the texts.
CTaxData_Sch24::CTaxData_Sch24()
    : CTaxDataBase01(ENUMTYPE_FORM(16))
    , fld_Part2NameOfPredCorp_1(0, "", kNameLength, FIELD_FIRST_VERSION)
    , fld_Part2BusiNumber_1(0, "", kBusiNumberLength, FIELD_FIRST_VERSION)
    , fld_Part2NameOfPredCorp_2(0, "", kNameLength, FIELD_FIRST_VERSION)
    , fld_Part2BusiNumber_2(0, "", kBusiNumberLength, FIELD_FIRST_VERSION)
    , fld_Part2NameOfPredCorp_3(0, "", kNameLength, FIELD_FIRST_VERSION)
    , fld_Part2BusiNumber_3(0, "", kBusiNumberLength, FIELD_FIRST_VERSION)
    , fld_Part2NameOfPredCorp_4(0, "", kNameLength, FIELD_FIRST_VERSION)
    , fld_Part2BusiNumber_4(0, "", kBusiNumberLength, FIELD_FIRST_VERSION)
    , fld_Part2NameOfPredCorp_5(0, "", kNameLength, FIELD_FIRST_VERSION)
    , fld_Part2BusiNumber_5(0, "", kBusiNumberLength, FIELD_FIRST_VERSION)
    , fld_Part2NameOfPredCorp_6(0, "", kNameLength, FIELD_FIRST_VERSION)
    , fld_Part2BusiNumber_6(0, "", kBusiNumberLength, FIELD_FIRST_VERSION)
    , fld_Part3SubCorpName_1(0, "", kNameLength, FIELD_FIRST_VERSION)
    , fld_Part3BusiNumber_1(0, "", kBusiNumberLength, FIELD_FIRST_VERSION)
    , fld_Part3SubCorpName_2(0, "", kNameLength, FIELD_FIRST_VERSION)
    , fld_Part3BusiNumber_2(0, "", kBusiNumberLength, FIELD_FIRST_VERSION)
    , fld_Part3SubCorpName_3(0, "", kNameLength, FIELD_FIRST_VERSION)
    , fld_Part3BusiNumber_3(0, "", kBusiNumberLength, FIELD_FIRST_VERSION)
    , fld_Part3SubCorpName_4(0, "", kNameLength, FIELD_FIRST_VERSION)
    , fld_Part3BusiNumber_4(0, "", kBusiNumberLength, FIELD_FIRST_VERSION)
    , fld_Part3SubCorpName_5(0, "", kNameLength, FIELD_FIRST_VERSION)
    , fld_Part3BusiNumber_5(0, "", kBusiNumberLength, FIELD_FIRST_VERSION)
    , fld_Part3SubCorpName_6(0, "", kNameLength, FIELD_FIRST_VERSION)
    , fld_Part3BusiNumber_6(0, "", kBusiNumberLength, FIELD_FIRST_VERSION)
    , m_bFirstYearAfterAmalgamation(false)
{
    // Fields are registered row by row, name before number, with part 2 ahead of part 3.
    registerField(fld_Part2NameOfPredCorp_1, "fld_Part2NameOfPredCorp_1");
    registerField(fld_Part2BusiNumber_1, "fld_Part2BusiNumber_1");
    registerField(fld_Part2NameOfPredCorp_2, "fld_Part2NameOfPredCorp_2");
    registerField(fld_Part2BusiNumber_2, "fld_Part2BusiNumber_2");
    registerField(fld_Part2NameOfPredCorp_3, "fld_Part2NameOfPredCorp_3");
    registerField(fld_Part2BusiNumber_3, "fld_Part2BusiNumber_3");
    registerField(fld_Part2NameOfPredCorp_4, "fld_Part2NameOfPredCorp_4");
    registerField(fld_Part2BusiNumber_4, "fld_Part2BusiNumber_4");
    registerField(fld_Part2NameOfPredCorp_5, "fld_Part2NameOfPredCorp_5");
    registerField(fld_Part2BusiNumber_5, "fld_Part2BusiNumber_5");
    registerField(fld_Part2NameOfPredCorp_6, "fld_Part2NameOfPredCorp_6");
    registerField(fld_Part2BusiNumber_6, "fld_Part2BusiNumber_6");
    registerField(fld_Part3SubCorpName_1, "fld_Part3SubCorpName_1");
    registerField(fld_Part3BusiNumber_1, "fld_Part3BusiNumber_1");
    registerField(fld_Part3SubCorpName_2, "fld_Part3SubCorpName_2");
    registerField(fld_Part3BusiNumber_2, "fld_Part3BusiNumber_2");
    registerField(fld_Part3SubCorpName_3, "fld_Part3SubCorpName_3");
    registerField(fld_Part3BusiNumber_3, "fld_Part3BusiNumber_3");
    registerField(fld_Part3SubCorpName_4, "fld_Part3SubCorpName_4");
    registerField(fld_Part3BusiNumber_4, "fld_Part3BusiNumber_4");
    registerField(fld_Part3SubCorpName_5, "fld_Part3SubCorpName_5");
    registerField(fld_Part3BusiNumber_5, "fld_Part3BusiNumber_5");
    registerField(fld_Part3SubCorpName_6, "fld_Part3SubCorpName_6");
    registerField(fld_Part3BusiNumber_6, "fld_Part3BusiNumber_6");
}

CTaxData_Sch24::~CTaxData_Sch24() = default;

// Rows need not be filled from the top: a complete row 4 is enough even when rows 1 to 3 are
// blank. The fields are read at each call, so the answer follows later edits.
bool CTaxData_Sch24::hasPart2Entry()
{
    // The braces build temporary Row views that last until the call returns, which is as long as
    // anyRowComplete uses them. Each pair must carry the same row number, or texts from different
    // corporations would count as one entry.
    return anyRowComplete({{fld_Part2NameOfPredCorp_1, fld_Part2BusiNumber_1},
                           {fld_Part2NameOfPredCorp_2, fld_Part2BusiNumber_2},
                           {fld_Part2NameOfPredCorp_3, fld_Part2BusiNumber_3},
                           {fld_Part2NameOfPredCorp_4, fld_Part2BusiNumber_4},
                           {fld_Part2NameOfPredCorp_5, fld_Part2BusiNumber_5},
                           {fld_Part2NameOfPredCorp_6, fld_Part2BusiNumber_6}});
}

// A part 3 row without its business number is never filed, so a row counts
// only with both texts: otherwise a wind-up return would pass the cross-form
// check with nothing in part 3 of the filing.
bool CTaxData_Sch24::hasPart3Entry()
{
    // A seventh row would have to be added to this list too, as the check sees just the pairs
    // named here.
    return anyRowComplete({{fld_Part3SubCorpName_1, fld_Part3BusiNumber_1},
                           {fld_Part3SubCorpName_2, fld_Part3BusiNumber_2},
                           {fld_Part3SubCorpName_3, fld_Part3BusiNumber_3},
                           {fld_Part3SubCorpName_4, fld_Part3BusiNumber_4},
                           {fld_Part3SubCorpName_5, fld_Part3BusiNumber_5},
                           {fld_Part3SubCorpName_6, fld_Part3BusiNumber_6}});
}
