/*
 * Passes the plain-text slip kind to the shared slip base.
 */
#include "slips/taxdata_slip_textplain.h"

TaxData_Slip_TextPlain::TaxData_Slip_TextPlain()
    : CSlipTaxDataBase01(SLIP_PLAINTEXT)
{
}

TaxData_Slip_TextPlain::~TaxData_Slip_TextPlain() = default;
