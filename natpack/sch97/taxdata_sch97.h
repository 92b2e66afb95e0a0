#ifndef TAXDATA_SCH97_H
#define TAXDATA_SCH97_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 97, additional information on non-resident corporations in Canada.
class NATPACK_EXPORT TaxData_Sch97 : public CTaxDataBase01
{
public:
    TaxData_Sch97();
    ~TaxData_Sch97() override;

    int Calculate();
};

#endif
