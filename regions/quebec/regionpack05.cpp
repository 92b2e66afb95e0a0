/*
 * Each GetTaxManager call creates a Quebec manager and keeps no pointer to it.
 */
#include "regionpack05.h"

#include "qctaxmanager.h"

Regionpack05::Regionpack05() = default;

REGIONPACK_ENTRY CProvincialTaxManager *GetTaxManager()
{
    return new QCTaxManager();
}
