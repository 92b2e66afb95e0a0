#ifndef NLTAXMANAGER_H
#define NLTAXMANAGER_H

#include "provmgr/cprovincialtaxmanagerof.h"

// The Newfoundland and Labrador tax manager.
class NLTaxManager : public CProvincialTaxManagerOf<PROVINCE_NL>
{
};

#endif
