#ifndef TAXDATA_SCH59_H
#define TAXDATA_SCH59_H

#include "natpack2_global.h"
#include "forms/formheaders.h"

// Schedule 59, information return for non-qualified securities.
class NATPACK2_EXPORT TaxData_Sch59 : public CTaxDataBase01
{
public:
    TaxData_Sch59();
    ~TaxData_Sch59() override;

    int Calculate();
};

#endif
