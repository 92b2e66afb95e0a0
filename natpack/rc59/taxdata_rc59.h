#ifndef TAXDATA_RC59_H
#define TAXDATA_RC59_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// RC59, business consent for offline access.
class NATPACK_EXPORT TaxData_RC59 : public CTaxDataBase01
{
public:
    TaxData_RC59();
    ~TaxData_RC59() override;

    int Calculate();

    CStringField fld_BusiNum; // nine digits, copied from the T2 return
};

#endif
