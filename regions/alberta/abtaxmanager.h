#ifndef ABTAXMANAGER_H
#define ABTAXMANAGER_H

#include "provmgr/cprovincialtaxmanagerof.h"

// The Alberta tax manager.
class ABTaxManager : public CProvincialTaxManagerOf<PROVINCE_AB>
{
};

#endif
