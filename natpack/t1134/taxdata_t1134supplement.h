#ifndef TAXDATA_T1134SUPPLEMENT_H
#define TAXDATA_T1134SUPPLEMENT_H

#include "natpack_global.h"
#include "forms/formheaders.h"

#include <map>
#include <string>

// T1134 supplement: one foreign affiliate of the T1134; a return may hold several.
class NATPACK_EXPORT TaxData_T1134Supplement : public CTaxDataBase01
{
public:
    TaxData_T1134Supplement();
    ~TaxData_T1134Supplement() override;

    int Calculate();

    // The variables of the supplement's three templates; 0 when done.
    int getXmlMapVarsPart1(std::map<std::string, CString> &vars);
    int getXmlMapVarsPart2(std::map<std::string, CString> &vars);
    int getXmlMapVarsPart3(std::map<std::string, CString> &vars);

    // Set by the return document from the T1134.
    CIntField fld_sumStatus;    // 1 when the T1134 is amended
    CFloatField fld_indexSlip;  // position among the supplements, from 1
    CFloatField fld_TotalSlips; // number of supplements
    CIntField fld_ClaimType;    // 0 corporation, 2 partnership
    CStringField fld_BN1;
    CStringField fld_BN2;
    CStringField fld_PN1;
    CStringField fld_PN2;
    CDateField fld_fromdate;
    CDateField fld_todate;
};

#endif
