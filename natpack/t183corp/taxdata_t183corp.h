#ifndef TAXDATA_T183CORP_H
#define TAXDATA_T183CORP_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// T183 Corp, information return for corporations filing electronically.
class NATPACK_EXPORT TaxData_T183Corp : public CTaxDataBase01
{
public:
    TaxData_T183Corp();
    ~TaxData_T183Corp() override;

    // Derives the print texts of the signature date and time; always 0.
    int Calculate();
    bool hasSignDate();

    CIntField fld_IsAmended; // 0 yes, 1 no, -1 not answered
    // Part B amounts, copied from the T2 return.
    CFloatField fld_300;
    CFloatField fld_700;
    CFloatField fld_705;
    CFloatField fld_710;
    CFloatField fld_712;
    CFloatField fld_716;
    CFloatField fld_720;
    CFloatField fld_724;
    CFloatField fld_728;
    CFloatField fld_760;
    CFloatField fld_770;
    // Part C, the signing officer.
    CStringField fld_lastname;
    CStringField fld_firstname;
    CStringField fld_position;
    CDateTimeField fld_ws_ESignedDate;
    CStringField fld_ws_ESignedReturnReqID;
    CStringField fld_printSignDate; // "yyyyMMdd"
    CStringField fld_printSignTime; // "HHmmss"
    CStringField fld_telephone;
    // Part D, the transmitter.
    CStringField fld_PreParerName;
    CStringField fld_EfilerNumber;
};

#endif
