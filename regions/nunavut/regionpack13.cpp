/*
 * Each GetTaxManager call creates a Nunavut manager and keeps no pointer to it.
 */
#include "regionpack13.h"

#include "nutaxmanager.h"

Regionpack13::Regionpack13() = default;

REGIONPACK_ENTRY CProvincialTaxManager *GetTaxManager()
{
    return new NUTaxManager();
}
