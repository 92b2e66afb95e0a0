#ifndef TAXDATA_T1134_H
#define TAXDATA_T1134_H

#include "natpack_global.h"
#include "forms/formheaders.h"

#include <cstdio>
#include <map>
#include <string>

// T1134, information return relating to controlled and not-controlled
// foreign affiliates; each affiliate is a TaxData_T1134Supplement.
class NATPACK_EXPORT TaxData_T1134 : public CTaxDataBase01
{
public:
    TaxData_T1134();
    ~TaxData_T1134() override;

    int Calculate();
    // The year of the reporting period's end; 0 without one.
    int getTaxYear();
    void getFilingName(CString &name);
    void getFilingNumber(CString &number);

    // The variables of the return's first template, and the row elements of
    // the XML return; 0 when done.
    int getXmlMapVars(std::map<std::string, CString> &vars);
    int getXmlContent(FILE *file);

    CBoolField fld_Amended;
    CIntField fld_ClaimType; // -1 not answered, 0 corporation, other a partnership
    CStringField fld_CorpName;
    CStringField fld_BN1;
    CStringField fld_BN2;
    CStringField fld_PN1;
    CStringField fld_PN2;
    CDateField fld_fromdate;
    CDateField fld_todate;
    CFloatField fld_NumOfT1134Supps;
    CIntField fld_FileStatus;
    CStringField fld_ConfirmCode;
    CStringField fld_FileDate;
};

#endif
