#ifndef CPETAXMANAGER_H
#define CPETAXMANAGER_H

#include "provmgr/cprovincialtaxmanagerof.h"

// The Prince Edward Island tax manager.
class CPETaxManager : public CProvincialTaxManagerOf<PROVINCE_PE>
{
};

#endif
