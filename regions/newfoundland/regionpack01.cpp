/*
 * Each GetTaxManager call creates a Newfoundland manager and keeps no pointer to it.
 */
#include "regionpack01.h"

#include "nltaxmanager.h"

Regionpack01::Regionpack01() = default;

REGIONPACK_ENTRY CProvincialTaxManager *GetTaxManager()
{
    return new NLTaxManager();
}
