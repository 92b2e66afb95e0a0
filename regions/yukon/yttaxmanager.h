#ifndef YTTAXMANAGER_H
#define YTTAXMANAGER_H

#include "provmgr/cprovincialtaxmanagerof.h"

// The Yukon tax manager.
class YTTaxManager : public CProvincialTaxManagerOf<PROVINCE_YT>
{
};

#endif
