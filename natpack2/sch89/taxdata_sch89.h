#ifndef TAXDATA_SCH89_H
#define TAXDATA_SCH89_H

#include "natpack2_global.h"
#include "forms/formheaders.h"

// Schedule 89, request for capital dividend account balance verification.
class NATPACK2_EXPORT TaxData_Sch89 : public CTaxDataBase01
{
public:
    TaxData_Sch89();
    ~TaxData_Sch89() override;

    int Calculate();
};

#endif
