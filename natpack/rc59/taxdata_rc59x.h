#ifndef TAXDATA_RC59X_H
#define TAXDATA_RC59X_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// RC59X, cancellation of a business consent or delegated authority.
class NATPACK_EXPORT TaxData_RC59X : public CTaxDataBase01
{
public:
    // Form 206.
    TaxData_RC59X();
    // The same form under another id: the return builds form 217 with this class.
    explicit TaxData_RC59X(ENUMTYPE_FORM form);
    ~TaxData_RC59X() override;

    int Calculate();

    CStringField fld_BusiNum; // nine digits, copied from the T2 return
};

#endif
