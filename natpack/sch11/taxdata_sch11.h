#ifndef TAXDATA_SCH11_H
#define TAXDATA_SCH11_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 11, transactions with shareholders, officers or employees.
class NATPACK_EXPORT TaxData_Sch11 : public CTaxDataBase01
{
public:
    TaxData_Sch11();
    ~TaxData_Sch11() override;
};

#endif
