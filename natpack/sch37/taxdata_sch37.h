#ifndef TAXDATA_SCH37_H
#define TAXDATA_SCH37_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 37, calculation of unused surtax credit.
class NATPACK_EXPORT TaxData_Sch37 : public CTaxDataBase01
{
public:
    TaxData_Sch37();
    ~TaxData_Sch37() override;
};

#endif
