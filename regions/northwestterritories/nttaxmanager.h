#ifndef NTTAXMANAGER_H
#define NTTAXMANAGER_H

#include "provmgr/cprovincialtaxmanagerof.h"

// The Northwest Territories tax manager.
class NTTaxManager : public CProvincialTaxManagerOf<PROVINCE_NT>
{
};

#endif
