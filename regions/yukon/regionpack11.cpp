/*
 * Each GetTaxManager call creates a Yukon manager and keeps no pointer to it.
 */
#include "regionpack11.h"

#include "yttaxmanager.h"

Regionpack11::Regionpack11() = default;

REGIONPACK_ENTRY CProvincialTaxManager *GetTaxManager()
{
    return new YTTaxManager();
}
