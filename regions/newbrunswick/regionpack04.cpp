/*
 * Each GetTaxManager call creates a New Brunswick manager and keeps no pointer to it.
 */
#include "regionpack04.h"

#include "nbtaxmanager.h"

Regionpack04::Regionpack04() = default;

REGIONPACK_ENTRY CProvincialTaxManager *GetTaxManager()
{
    return new NBTaxManager();
}
