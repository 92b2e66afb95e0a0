/*
 * Declares a form with no fields of its own, only a Calculate step beside the base.
 */
#ifndef TAXDATA_SCH29_H
#define TAXDATA_SCH29_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 29, payments to non-residents.
class NATPACK_EXPORT TaxData_Sch29 : public CTaxDataBase01
{
public:
    TaxData_Sch29();
    ~TaxData_Sch29() override;

    int Calculate();
};

#endif
