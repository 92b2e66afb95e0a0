/*
 * Declares a form with no fields of its own, only a Calculate step beside the base.
 */
#ifndef TAXDATA_SCH22_H
#define TAXDATA_SCH22_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 22, non-resident discretionary trust.
class NATPACK_EXPORT TaxData_Sch22 : public CTaxDataBase01
{
public:
    TaxData_Sch22();
    ~TaxData_Sch22() override;

    int Calculate();
};

#endif
