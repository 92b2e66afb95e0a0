#ifndef TAXDATA_T1135NEW_H
#define TAXDATA_T1135NEW_H

#include "natpack_global.h"
#include "forms/taxdataform.h"
#include "core/datefields.h"
#include "core/fields.h"

#include <cstdio>
#include <list>

// T1135, foreign income verification statement, filed as an XML return.
// It carries no identification header of its own.
class NATPACK_EXPORT TaxData_T1135New : public CTaxData_Form
{
public:
    TaxData_T1135New();
    ~TaxData_T1135New() override;

    int Calculate01();
    // Items 995 to 1000 of the filing flow; -1 for an item the form does not
    // answer, the outputs then untouched. A null output is allowed.
    int GetFormDataByFieldNum(int code, CString *text, double *value);
    int GetFormDataByFieldNum(int code, CString &text, double &value);
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    // The body of the XML return; 0 when written.
    int getT1135XMLContent(const CString &text, FILE *file);

    CBoolField fld_Amended;
    CIntField fld_ClaimType; // -1 not chosen, 0 corporation, 1 partnership
    CStringField fld_CorpName;
    CStringField fld_BN1;
    CStringField fld_BN2;
    CDateField fld_fromdate;
    CDateField fld_todate;
    // The last electronic filing: 0 not filed, 1 accepted, 3 accepted as amended, -1 refused.
    CIntField fld_FileStatus;
    CStringField fld_ConfirmCode;
    CStringField fld_FileDate;
};

#endif
