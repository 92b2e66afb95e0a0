#ifndef TAXDATA_SCH71_H
#define TAXDATA_SCH71_H

#include "natpack2_global.h"
#include "sch71/cpartnershipinclusiondata.h"

// Schedule 71, income inclusion of a member of a single-tier partnership; one
// per partnership.
class NATPACK2_EXPORT TaxData_Sch71 : public CPartnershipInclusionData
{
public:
    TaxData_Sch71();
    ~TaxData_Sch71() override;
};

#endif
