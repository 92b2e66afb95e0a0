#ifndef TAXDATA_SCH28_H
#define TAXDATA_SCH28_H

#include "natpack_global.h"

#include "forms/formheaders.h"

// Schedule 28, election not to be an associated corporation (form 33).
class NATPACK_EXPORT TaxData_Sch28 : public CTaxDataBase01
{
public:
    TaxData_Sch28();
    ~TaxData_Sch28() override;
};

#endif
