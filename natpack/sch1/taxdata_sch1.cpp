#include "sch1/taxdata_sch1.h"

#include "forms/formcalc.h"

TaxData_Sch1::TaxData_Sch1()
    : CTaxDataBase01(ENUMTYPE_FORM(2)) TAXDATA_SCH1_FIELDS(QV_FIELD_INIT)
    , m_bTaxExempted(false)
{
    TAXDATA_SCH1_FIELDS(QV_FIELD_REGISTER)
}

TaxData_Sch1::~TaxData_Sch1() = default;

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
