/*
 * Each GetTaxManager call creates an Ontario manager and keeps no pointer to it.
 */
#include "regionpack06.h"

#include "contariotaxmanager.h"

Regionpack06::Regionpack06() = default;

REGIONPACK_ENTRY CProvincialTaxManager *GetTaxManager()
{
    return new COntarioTaxManager();
}
