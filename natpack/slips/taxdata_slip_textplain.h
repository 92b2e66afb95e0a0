/*
 * Declares a slip class with no data of its own, leaving its content to the slip base.
 */
#ifndef TAXDATA_SLIP_TEXTPLAIN_H
#define TAXDATA_SLIP_TEXTPLAIN_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// An attached plain-text document.
class NATPACK_EXPORT TaxData_Slip_TextPlain : public CSlipTaxDataBase01
{
public:
    TaxData_Slip_TextPlain();
    ~TaxData_Slip_TextPlain() override;
};

#endif
