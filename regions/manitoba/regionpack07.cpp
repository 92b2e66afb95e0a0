/*
 * Each GetTaxManager call creates a Manitoba manager and keeps no pointer to it.
 */
#include "regionpack07.h"

#include "mbtaxmanager.h"

Regionpack07::Regionpack07() = default;

REGIONPACK_ENTRY CProvincialTaxManager *GetTaxManager()
{
    return new MBTaxManager();
}
