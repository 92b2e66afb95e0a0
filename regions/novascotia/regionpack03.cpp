/*
 * Each GetTaxManager call creates a Nova Scotia manager and keeps no pointer to it.
 */
#include "regionpack03.h"

#include "nstaxmanager.h"

Regionpack03::Regionpack03() = default;

REGIONPACK_ENTRY CProvincialTaxManager *GetTaxManager()
{
    return new NSTaxManager();
}
