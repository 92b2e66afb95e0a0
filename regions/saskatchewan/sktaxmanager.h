#ifndef SKTAXMANAGER_H
#define SKTAXMANAGER_H

#include "provmgr/cprovincialtaxmanagerof.h"

// The Saskatchewan tax manager.
class SKTaxManager : public CProvincialTaxManagerOf<PROVINCE_SK>
{
};

#endif
