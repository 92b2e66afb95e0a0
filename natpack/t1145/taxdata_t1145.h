#ifndef TAXDATA_T1145_H
#define TAXDATA_T1145_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// T1145, agreement to allocate assistance for SR&ED between persons not
// dealing at arm's length.
class NATPACK_EXPORT TaxData_T1145 : public CTaxDataBase01
{
public:
    TaxData_T1145();
    ~TaxData_T1145() override;

    int Calculate();
};

#endif
