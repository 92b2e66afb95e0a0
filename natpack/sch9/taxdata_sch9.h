#ifndef TAXDATA_SCH9_H
#define TAXDATA_SCH9_H

#include "natpack_global.h"

#include "forms/formheaders.h"

// Schedule 9, related and associated corporations (form 17).
class NATPACK_EXPORT TaxData_Sch9 : public CTaxDataBase01
{
public:
    TaxData_Sch9();
    ~TaxData_Sch9() override;

    int Calculate();
    // Whether a listed corporation is associated with this one.
    bool isAssociatedWithBN();
};

#endif
