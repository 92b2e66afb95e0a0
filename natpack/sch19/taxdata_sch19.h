/*
 * Declares a form that adds no fields of its own to CTaxDataBase01.
 */
#ifndef TAXDATA_SCH19_H
#define TAXDATA_SCH19_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 19, non-resident shareholder information.
class NATPACK_EXPORT TaxData_Sch19 : public CTaxDataBase01
{
public:
    TaxData_Sch19();
    ~TaxData_Sch19() override;
};

#endif
