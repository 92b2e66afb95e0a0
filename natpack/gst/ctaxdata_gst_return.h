#ifndef CTAXDATA_GST_RETURN_H
#define CTAXDATA_GST_RETURN_H

#include "natpack_global.h"
#include "forms/taxdataform.h"
#include "core/fields.h"

// The GST/HST return, a retired form: the archive reader still steps over
// its stored records. It carries no identification header.
class NATPACK_EXPORT CTaxData_GST_Return : public CTaxData_Form
{
public:
    CTaxData_GST_Return();
    ~CTaxData_GST_Return() override;

    int Calculate();

    CFloatField fld_105;
    CFloatField fld_106;
    CFloatField fld_107;
    CFloatField fld_108;
    CFloatField fld_109;  // may be negative
    CFloatField fld_110;
    CFloatField fld_111;
    CFloatField fld_112;
    CFloatField fld_113A; // may be negative
    CFloatField fld_205;
    CFloatField fld_405;
    CFloatField fld_113B;
    CFloatField fld_113C; // the balance, may be negative
    CFloatField fld_114;  // refund
    CFloatField fld_115;  // payment
};

#endif
