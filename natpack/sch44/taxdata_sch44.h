/*
 * Declares the form class for Schedule 44, which adds no fields to its base.
 */
#ifndef TAXDATA_SCH44_H
#define TAXDATA_SCH44_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 44, non-arm's length transactions.
class NATPACK_EXPORT TaxData_Sch44 : public CTaxDataBase01
{
public:
    TaxData_Sch44();
    ~TaxData_Sch44() override;
};

#endif
