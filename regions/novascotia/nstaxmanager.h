#ifndef NSTAXMANAGER_H
#define NSTAXMANAGER_H

#include "provmgr/cprovincialtaxmanagerof.h"

// The Nova Scotia tax manager.
class NSTaxManager : public CProvincialTaxManagerOf<PROVINCE_NS>
{
};

#endif
