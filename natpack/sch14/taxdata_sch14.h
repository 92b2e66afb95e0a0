/*
 * Declares Schedule 14 as a form on the common tax data base, adding no fields of its own.
 */
#ifndef TAXDATA_SCH14_H
#define TAXDATA_SCH14_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 14, miscellaneous payments to residents.
class NATPACK_EXPORT TaxData_Sch14 : public CTaxDataBase01
{
public:
    TaxData_Sch14();
    ~TaxData_Sch14() override;

    int Calculate();
};

#endif
