#ifndef TAXDATA_SCH52_H
#define TAXDATA_SCH52_H

#include "natpack2_global.h"
#include "forms/formheaders.h"

// Schedule 52, agreement to allocate the expenditure limit.
class NATPACK2_EXPORT TaxData_Sch52 : public CTaxDataBase01
{
public:
    TaxData_Sch52();
    ~TaxData_Sch52() override;
};

#endif
