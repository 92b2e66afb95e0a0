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
    // The body of the XML return, from the currency line to the open
    // certification element; 0 when written, else the template engine's code.
    // Every value is filing text, escaped for XML.
    int getT1135XMLContent(const CString &text, FILE *file);
    // The detailed property sections, each written also when empty.
    int getT1135XMLContentPartB(const CString &text, FILE *file);
    // BN1 "RC" BN2 for a corporation, PN1 "RZ" PN2 for a partnership.
    void getFilingNumber(CString &number) const;

    CStringField fld_Currency;
    CIntField fld_iCurrency; // 0 the Canadian dollar, no election
    CBoolField fld_Amended;
    CIntField fld_ClaimType; // -1 not chosen, 0 corporation, 1 partnership
    CStringField fld_CorpName;
    CStringField fld_BN1;
    CStringField fld_BN2;
    CStringField fld_PtnrName;
    CIntField fld_PtnrType; // the partnership code less one; -1 not chosen
    CStringField fld_PN1;
    CStringField fld_PN2;
    CStringField fld_addr_num;
    CStringField fld_addr;
    CStringField fld_city;
    CIntField fld_iProv; // row of the province table
    CStringField fld_postcode;
    CStringField fld_country;
    CDateField fld_fromdate;
    CDateField fld_todate;
    CIntField fld_chk_less250k; // 0 under $250,000, 1 $250,000 or more, -1 not chosen
    CStringField fld_Cert_FirstName;
    CStringField fld_Cert_LastName;
    CStringField fld_PreparerName;
    CStringField fld_Position;
    CStringField fld_PreparerAddr1;
    CStringField fld_PreparerAddr2;
    CStringField fld_Phone;
    CDateField fld_date;
    CStringField fld_PreparerPostcode;
    CStringField fld_PreparerPhone;
    // The last electronic filing: 0 not filed, 1 accepted, 3 accepted as amended, -1 refused.
    CIntField fld_FileStatus;
    CStringField fld_ConfirmCode;
    CStringField fld_FileDate;
};

#endif
