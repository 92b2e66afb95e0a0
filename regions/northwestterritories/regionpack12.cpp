/*
 * Each GetTaxManager call creates a Northwest Territories manager and keeps no pointer to it.
 */
#include "regionpack12.h"

#include "nttaxmanager.h"

Regionpack12::Regionpack12() = default;

REGIONPACK_ENTRY CProvincialTaxManager *GetTaxManager()
{
    return new NTTaxManager();
}
