#ifndef NBTAXMANAGER_H
#define NBTAXMANAGER_H

#include "provmgr/cprovincialtaxmanagerof.h"

// The New Brunswick tax manager.
class NBTaxManager : public CProvincialTaxManagerOf<PROVINCE_NB>
{
};

#endif
