#ifndef TAXDATA_T1KSNEW_H
#define TAXDATA_T1KSNEW_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// The return's summary form: form 11 for this year, 214 for the prior year.
class NATPACK_EXPORT TaxData_T1KSNew : public CTaxDataBase01
{
public:
    explicit TaxData_T1KSNew(ENUMTYPE_FORM form);
    ~TaxData_T1KSNew() override;

    int Calculate();

    // Filled by the return document from the T2 return.
    CStringField fld_BusiName;
    CStringField fld_Phone;
    CStringField fld_Addr;
    CStringField fld_LargerCity;
    CStringField fld_AuthPerson;
    CIntField fld_FileStatus;
    CStringField fld_ConfirmCode;
    CStringField fld_FileDate;
    CFloatField fld_BusinessLimit;
    CFloatField fld_fedtax;
    CFloatField fld_400;
    CFloatField fld_provtax;
    CFloatField fld_700;
    CFloatField fld_totaltax;
    CFloatField fld_712;
    CFloatField fld_netincome;
    CFloatField fld_taxincome;
    CFloatField fld_Refund;
    CFloatField fld_Balance;
    // Filled from the preparer settings.
    CStringField fld_profname;
    CStringField fld_profphone;
    CStringField fld_profaddr1;
    CStringField fld_profaddr2;
    CStringField fld_profaddr3;
};

#endif
