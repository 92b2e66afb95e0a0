#ifndef BCTAXMANAGER_H
#define BCTAXMANAGER_H

#include "regionpack_global.h"
#include "provmgr/cprovincialtaxmanagerof.h"

// The British Columbia tax manager.
class BCTaxManager : public CProvincialTaxManagerOf<PROVINCE_BC>
{
};

// A new British Columbia manager, owned by the caller: the entry the program
// links, where the other plug-ins are reached through GetTaxManager.
REGIONPACK_EXPORT CProvincialTaxManager *GetBCTaxManager();

#endif
