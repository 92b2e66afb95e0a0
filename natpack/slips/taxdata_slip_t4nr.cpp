/*
 * Passes the T4NR slip kind to the shared slip base.
 */
#include "slips/taxdata_slip_t4nr.h"

TaxData_Slip_T4NR::TaxData_Slip_T4NR()
    : CSlipTaxDataBase01(SLIP_T4NR)
{
}

TaxData_Slip_T4NR::~TaxData_Slip_T4NR() = default;
