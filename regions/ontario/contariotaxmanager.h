#ifndef CONTARIOTAXMANAGER_H
#define CONTARIOTAXMANAGER_H

#include "provmgr/cprovincialtaxmanagerof.h"

// The Ontario tax manager.
class COntarioTaxManager : public CProvincialTaxManagerOf<PROVINCE_ON>
{
};

#endif
