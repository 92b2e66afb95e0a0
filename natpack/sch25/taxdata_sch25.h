/*
 * Declares a form that adds no fields of its own to CTaxDataBase01.
 */
#ifndef TAXDATA_SCH25_H
#define TAXDATA_SCH25_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 25, investment in foreign affiliates.
class NATPACK_EXPORT TaxData_Sch25 : public CTaxDataBase01
{
public:
    TaxData_Sch25();
    ~TaxData_Sch25() override;
};

#endif
