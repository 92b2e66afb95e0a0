/*
 * Declares a form class that adds no data members to its base, only a Calculate step.
 */
#ifndef TAXDATA_SCH88_H
#define TAXDATA_SCH88_H

#include "natpack_global.h"

#include "forms/formheaders.h"

// Schedule 88, internet business activities (form 170).
class NATPACK_EXPORT TaxData_Sch88 : public CTaxDataBase01
{
public:
    TaxData_Sch88();
    ~TaxData_Sch88() override;

    int Calculate();
};

#endif
