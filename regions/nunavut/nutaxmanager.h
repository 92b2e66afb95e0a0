#ifndef NUTAXMANAGER_H
#define NUTAXMANAGER_H

#include "provmgr/cprovincialtaxmanagerof.h"

// The Nunavut tax manager.
class NUTaxManager : public CProvincialTaxManagerOf<PROVINCE_NU>
{
};

#endif
