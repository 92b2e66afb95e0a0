#ifndef PPGDATANEWRETURNBASIC_H
#define PPGDATANEWRETURNBASIC_H

#include "core/datefields.h"
#include "core/fields.h"
#include "forms/wsbasedata.h"

// What the new-return wizard asks for; the return document is built from
// it. The fields are not in the base's field list: nothing of it is saved,
// copied or rolled over.
class PpgDataNewReturnBasic : public CWSBaseData
{
public:
    PpgDataNewReturnBasic();

    // The business number keeps its digits only.
    int prepareForDisplay() override;

    CStringField fld_BusiName;
    CStringField fld_BN1; // the nine digits of the business number
    CStringField fld_BN2; // the program account after "RC"
    CDateField fld_tys;
    CDateField fld_tye;
    CIntField fld_TaxProv; // ENUMTYPE_PROVINCE
    CIntField fld_BusiType; // Schedule 5 corporation type
    CBoolField fld_bSch3;
    CBoolField fld_bSch4;
    CBoolField fld_bSch6;
    CBoolField fld_bSch7;
    CBoolField fld_bSch8;
    CBoolField fld_bSch50;
};

#endif
