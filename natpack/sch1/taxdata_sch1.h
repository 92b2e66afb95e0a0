/*
 * Lists the Schedule 1 fields once, in a macro table, and builds the form class from it. Each row
 * hands its F a class, a name and constructor arguments, so any macro with those three parameters
 * can be run over the same list; here QV_FIELD_MEMBER turns the rows into data members. The
 * arguments sit in their own parentheses so that their commas do not split them into further macro
 * arguments. Calculate, Validate and WriteNetfile all work on the one set of members, along with
 * the exemption flag, which is kept outside the table.
 */
#ifndef TAXDATA_SCH1_H
#define TAXDATA_SCH1_H

#include "natpack_global.h"

#include "core/fields.h"
#include "forms/fieldtable.h"
#include "forms/formheaders.h"

// Schedule 1's fields in the order of the schedule: F(class, name,
// (constructor arguments)). Detail rows carry row x 100000 + line.
#define TAXDATA_SCH1_FIELDS(F)                                          \
    /* Amount A and the additions (lines 101 to 500) */                 \
    F(CFloatField, fld_A, (0.0, 0))                                     \
    F(CFloatField, fld_101, (0.0, 101))                                 \
    F(CBoolField, fld_101_overwrite, (0, 0, 0, 0, 65889))               \
    F(CBoolField, fld_102_overwrite, (0, 0, 0, 0, 65905))               \
    F(CFloatField, fld_102, (0.0, 102))                                 \
    F(CFloatField, fld_103, (0.0, 103))                                 \
    F(CBoolField, fld_104_overwrite, (0, 0, 0, 0, FIELD_FIRST_VERSION)) \
    F(CFloatField, fld_104, (0.0, 104))                                 \
    F(CBoolField, fld_105_overwrite, (0, 0, 0, 0, FIELD_FIRST_VERSION)) \
    F(CFloatField, fld_105, (0.0, 105))                                 \
    F(CFloatField, fld_106, (0.0, 106))                                 \
    F(CBoolField, fld_106_overwrite, (0, 0, 0, 0, 65889))               \
    F(CFloatField, fld_107, (0.0, 107))                                 \
    F(CFloatField, fld_110, (0.0, 110))                                 \
    F(CFloatField, fld_111, (0.0, 111))                                 \
    F(CFloatField, fld_112, (0.0, 112))                                 \
    F(CFloatField, fld_113, (0.0, 113))                                 \
    F(CFloatField, fld_114, (0.0, 114))                                 \
    F(CFloatField, fld_115, (0.0, 115))                                 \
    F(CFloatField, fld_116, (0.0, 116))                                 \
    F(CFloatField, fld_117, (0.0, 117))                                 \
    F(CBoolField, fld_118_overwrite, (0, 0, 0, 0, 65904))               \
    F(CFloatField, fld_118, (0.0, 118))                                 \
    F(CFloatField, fld_119, (0.0, 119))                                 \
    F(CFloatField, fld_120, (0.0, 120))                                 \
    F(CFloatField, fld_121, (0.0, 121))                                 \
    F(CBoolField, fld_121_overwrite, (0, 0, 0, 0, 65889))               \
    F(CFloatField, fld_122, (0.0, 122))                                 \
    F(CFloatField, fld_123, (0.0, 123))                                 \
    F(CBoolField, fld_123_overwrite, (0, 0, 0, 0, 65889))               \
    F(CFloatField, fld_124, (0.0, 124))                                 \
    F(CFloatField, fld_125, (0.0, 125))                                 \
    F(CFloatField, fld_126, (0.0, 126))                                 \
    F(CFloatField, fld_127, (0.0, 127))                                 \
    F(CFloatField, fld_128, (0.0, 128))                                 \
    F(CFloatField, fld_129, (false, 0.0, 129, false, 0, 0, 65888))      \
    F(CFloatField, fld_130, (true, 0.0, 130, false, 0, 0, 65888))       \
    F(CFloatField, fld_131, (true, 0.0, 131, false, 0, 0, 65888))       \
    F(CFloatField, fld_132, (false, 0.0, 132, false, 0, 0, 65888))      \
    F(CFloatField, fld_199, QV_RESULT_AMOUNT(199))                      \
    F(CFloatField, fld_500, QV_RESULT_AMOUNT(500))                      \
    F(CFloatField, fld_AplusB, (true, 0.0, 0, false, 0, 0, 65890))      \
    /* Deductions and net income for tax purposes (lines 401 to 510) */ \
    F(CBoolField, fld_401_overwrite, (0, 0, 0, 0, FIELD_FIRST_VERSION)) \
    F(CFloatField, fld_401, (0.0, 401))                                 \
    F(CFloatField, fld_402, (0.0, 402))                                 \
    F(CFloatField, fld_403, (0.0, 403))                                 \
    F(CFloatField, fld_404, (0.0, 404))                                 \
    F(CFloatField, fld_406, (0.0, 406))                                 \
    F(CFloatField, fld_407, (0.0, 407))                                 \
    F(CFloatField, fld_408, (0.0, 408))                                 \
    F(CFloatField, fld_409, (0.0, 409))                                 \
    F(CFloatField, fld_410, (0.0, 410))                                 \
    F(CFloatField, fld_411, (0.0, 411))                                 \
    F(CFloatField, fld_413, (0.0, 413))                                 \
    F(CFloatField, fld_414, (0.0, 414))                                 \
    F(CFloatField, fld_416, (0.0, 416))                                 \
    F(CFloatField, fld_417, (0.0, 417))                                 \
    F(CFloatField, fld_418, (0.0, 418))                                 \
    F(CFloatField, fld_499, QV_RESULT_AMOUNT(499))                      \
    F(CFloatField, fld_510, QV_RESULT_AMOUNT(510))                      \
    F(CFloatField, fld_T2_300, QV_RESULT_AMOUNT(0))                     \
    /* Other additions (lines 201 to 296) */                            \
    F(CFloatField, fld_201, (0.0, 201))                                 \
    F(CFloatField, fld_202, (0.0, 202))                                 \
    F(CFloatField, fld_203, (0.0, 203))                                 \
    F(CFloatField, fld_204, (0.0, 204))                                 \
    F(CFloatField, fld_205_notused, (0.0, 205))                         \
    F(CFloatField, fld_206, (0.0, 206))                                 \
    F(CFloatField, fld_207_notused, (0.0, 207))                         \
    F(CFloatField, fld_208, (0.0, 208))                                 \
    F(CFloatField, fld_209, (0.0, 209))                                 \
    F(CFloatField, fld_210, (0.0, 210))                                 \
    F(CFloatField, fld_211, (0.0, 211))                                 \
    F(CFloatField, fld_212, (0.0, 212))                                 \
    F(CFloatField, fld_213, (0.0, 213))                                 \
    F(CFloatField, fld_214, (0.0, 214))                                 \
    F(CFloatField, fld_215, (0.0, 215))                                 \
    F(CFloatField, fld_216, (0.0, 216))                                 \
    F(CFloatField, fld_217, (0.0, 217))                                 \
    F(CFloatField, fld_218, (0.0, 218))                                 \
    F(CFloatField, fld_219, (0.0, 219))                                 \
    F(CFloatField, fld_220, (0.0, 220))                                 \
    F(CFloatField, fld_221, (0.0, 221))                                 \
    F(CFloatField, fld_222, (0.0, 222))                                 \
    F(CFloatField, fld_223_notused, (0.0, 223))                         \
    F(CFloatField, fld_224, (0.0, 224))                                 \
    F(CFloatField, fld_225_notused, (0.0, 225))                         \
    F(CFloatField, fld_226, (0.0, 226))                                 \
    F(CFloatField, fld_227, (0.0, 227))                                 \
    F(CFloatField, fld_228, (0.0, 228))                                 \
    F(CFloatField, fld_229, (0.0, 229))                                 \
    F(CFloatField, fld_230, (0.0, 230))                                 \
    F(CFloatField, fld_231, (0.0, 231))                                 \
    F(CFloatField, fld_232, (0.0, 232))                                 \
    F(CFloatField, fld_233, (0.0, 233))                                 \
    F(CFloatField, fld_234, (0.0, 234))                                 \
    F(CFloatField, fld_235, (0.0, 235))                                 \
    F(CFloatField, fld_236, (0.0, 236))                                 \
    F(CFloatField, fld_237, (0.0, 237))                                 \
    F(CFloatField, fld_238, (0.0, 238))                                 \
    F(CFloatField, fld_239, (0.0, 239))                                 \
    F(CFloatField, fld_248, (0.0, 248))                                 \
    F(CFloatField, fld_249, (0.0, 249))                                 \
    F(CFloatField, fld_250, (0.0, 250))                                 \
    F(CFloatField, fld_251, (0.0, 251))                                 \
    F(CFloatField, fld_252, (0.0, 252))                                 \
    F(CFloatField, fld_253, (0.0, 253))                                 \
    F(CFloatField, fld_254, (0.0, 254))                                 \
    F(CStringField, fld_605_1, (100605, "", 60, FIELD_FIRST_VERSION))   \
    F(CFloatField, fld_295_1, (0.0, 100295))                            \
    F(CStringField, fld_605_2, (200605, "", 60, FIELD_FIRST_VERSION))   \
    F(CFloatField, fld_295_2, (0.0, 200295))                            \
    F(CStringField, fld_605_3, (300605, "", 60, FIELD_FIRST_VERSION))   \
    F(CFloatField, fld_295_3, (0.0, 300295))                            \
    F(CStringField, fld_605_4, (400605, "", 60, FIELD_FIRST_VERSION))   \
    F(CFloatField, fld_295_4, (0.0, 400295))                            \
    F(CStringField, fld_605_5, (500605, "", 60, FIELD_FIRST_VERSION))   \
    F(CFloatField, fld_295_5, (0.0, 500295))                            \
    F(CFloatField, fld_296, QV_RESULT_AMOUNT(296))                      \
    F(CFloatField, fld_total_page2, QV_RESULT_AMOUNT(0))                \
    /* Other deductions (lines 300 to 396) */                           \
    F(CFloatField, fld_300, (0.0, 300))                                 \
    F(CFloatField, fld_301, (0.0, 301))                                 \
    F(CFloatField, fld_302, (0.0, 302))                                 \
    F(CFloatField, fld_303, (0.0, 303))                                 \
    F(CFloatField, fld_304, (0.0, 304))                                 \
    F(CFloatField, fld_305_notused, (0.0, 305))                         \
    F(CFloatField, fld_306, (0.0, 306))                                 \
    F(CFloatField, fld_307, (0.0, 307))                                 \
    F(CFloatField, fld_308_notused, (0.0, 308))                         \
    F(CFloatField, fld_309, (0.0, 309))                                 \
    F(CFloatField, fld_310, (0.0, 310))                                 \
    F(CFloatField, fld_311, (0.0, 311))                                 \
    F(CFloatField, fld_312, (0.0, 312))                                 \
    F(CFloatField, fld_313, (0.0, 313))                                 \
    F(CFloatField, fld_314, (0.0, 314))                                 \
    F(CFloatField, fld_315, (0.0, 315))                                 \
    F(CFloatField, fld_316, (0.0, 316))                                 \
    F(CFloatField, fld_347, (0.0, 347))                                 \
    F(CFloatField, fld_348, (0.0, 348))                                 \
    F(CFloatField, fld_349, (0.0, 349))                                 \
    F(CFloatField, fld_350, (0.0, 350))                                 \
    F(CFloatField, fld_340, (0.0, 340))                                 \
    F(CFloatField, fld_341, (0.0, 341))                                 \
    F(CFloatField, fld_342, (0.0, 342))                                 \
    F(CFloatField, fld_343_notused, (0.0, 343))                         \
    F(CFloatField, fld_344, (0.0, 344))                                 \
    F(CFloatField, fld_345, (0.0, 345))                                 \
    F(CFloatField, fld_346_notused_notused, (0.0, 0))                   \
    F(CStringField, fld_705_1, (100705, "", 60, FIELD_FIRST_VERSION))   \
    F(CFloatField, fld_395_1, (0.0, 100395))                            \
    F(CStringField, fld_705_2, (200705, "", 60, FIELD_FIRST_VERSION))   \
    F(CFloatField, fld_395_2, (0.0, 200395))                            \
    F(CStringField, fld_705_3, (300705, "", 60, FIELD_FIRST_VERSION))   \
    F(CFloatField, fld_395_3, (0.0, 300395))                            \
    F(CStringField, fld_705_4, (400705, "", 60, FIELD_FIRST_VERSION))   \
    F(CFloatField, fld_395_4, (0.0, 400395))                            \
    F(CStringField, fld_705_5, (500705, "", 60, FIELD_FIRST_VERSION))   \
    F(CFloatField, fld_395_5, (0.0, 500395))                            \
    F(CFloatField, fld_396, QV_RESULT_AMOUNT(396))                      \
    F(CFloatField, fld_total_page3, QV_RESULT_AMOUNT(0))

// Schedule 1, net income (loss) for income tax purposes (form 2).
class NATPACK_EXPORT TaxData_Sch1 : public CTaxDataBase01
{
public:
    // Fields are constructed in the order of the table, whatever order an initialiser list uses,
    // because C++ follows declaration order. Most rows give the line number as the last or a
    // middle argument: fld_101 gets 101, and fld_295_3 gets 3 x 100000 + 295 = 300295, the partner
    // of the description fld_605_3 with 300605. The number is not a unique key: fld_A, fld_AplusB,
    // fld_T2_300, both page totals and fld_346_notused_notused share 0. m_bTaxExempted has no
    // initialiser in the class, so its starting value has to come from the constructor.
    TaxData_Sch1();
    // The override compiles only because the base destructor is virtual, so deleting a schedule
    // through a CTaxDataBase01 pointer still runs this destructor. The fields are then destroyed
    // in reverse table order, and the base part goes last. Pointers or references to fields that
    // the base holds therefore outlive the fields for a short time, and a base destructor must not
    // follow them.
    ~TaxData_Sch1() override;

    // The totals and line 300 of the T2 return (fld_T2_300) from the lines
    // the user and the whole-return calculation filled in.
    int Calculate();
    // The detail rows of other additions and deductions: each filled row
    // needs its description and its amount, in the filing set.
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    // Returns nothing, so a caller cannot learn of a failed write from a result, unlike Validate,
    // which returns an int and fills a message list. The counter and the field map are non-const
    // references: changes made to them here are seen by the caller, which lets one running count
    // pass through several forms. The purpose has the same type as in Validate, so both can be
    // asked about the same filing. The signature has to match the base exactly, or the override no
    // longer compiles.
    void WriteNetfile(unsigned char purpose, NetfileFieldMap &fieldMap, FILE *file, int &counter) override;

    TAXDATA_SCH1_FIELDS(QV_FIELD_MEMBER)

    // Whether the T2 return is tax-exempt; set by the whole-return calculation.
    bool m_bTaxExempted;
};

#endif
