#ifndef TAXDATA_SCH91_H
#define TAXDATA_SCH91_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 91, information concerning claims for treaty-based exemptions.
class NATPACK_EXPORT TaxData_Sch91 : public CTaxDataBase01
{
public:
    TaxData_Sch91();
    ~TaxData_Sch91() override;

    int Calculate();
};

#endif
