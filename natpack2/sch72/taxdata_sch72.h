#ifndef TAXDATA_SCH72_H
#define TAXDATA_SCH72_H

#include "natpack2_global.h"
#include "sch71/cpartnershipinclusiondata.h"

// Schedule 72, income inclusion of a member of a multi-tier partnership; one
// per partnership.
class NATPACK2_EXPORT TaxData_Sch72 : public CPartnershipInclusionData
{
public:
    TaxData_Sch72();
    ~TaxData_Sch72() override;
};

#endif
