#ifndef MBTAXMANAGER_H
#define MBTAXMANAGER_H

#include "provmgr/cprovincialtaxmanagerof.h"

// The Manitoba tax manager.
class MBTaxManager : public CProvincialTaxManagerOf<PROVINCE_MB>
{
};

#endif
