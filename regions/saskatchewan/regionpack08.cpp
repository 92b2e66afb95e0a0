/*
 * Each GetTaxManager call creates a Saskatchewan manager and keeps no pointer to it.
 */
#include "regionpack08.h"

#include "sktaxmanager.h"

Regionpack08::Regionpack08() = default;

REGIONPACK_ENTRY CProvincialTaxManager *GetTaxManager()
{
    return new SKTaxManager();
}
