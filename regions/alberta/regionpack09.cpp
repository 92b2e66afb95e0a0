/*
 * Each GetTaxManager call creates an Alberta manager and keeps no pointer to it.
 */
#include "regionpack09.h"

#include "abtaxmanager.h"

Regionpack09::Regionpack09() = default;

REGIONPACK_ENTRY CProvincialTaxManager *GetTaxManager()
{
    return new ABTaxManager();
}
