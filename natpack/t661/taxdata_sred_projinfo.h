#ifndef TAXDATA_SRED_PROJINFO_H
#define TAXDATA_SRED_PROJINFO_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Information on one further SR&ED project; the first project lives in the T661.
class NATPACK_EXPORT TaxData_SRED_ProjInfo : public CTaxDataBase01
{
public:
    TaxData_SRED_ProjInfo();
    ~TaxData_SRED_ProjInfo() override;
};

#endif
