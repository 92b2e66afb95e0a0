/*
 * Each GetTaxManager call creates a Prince Edward Island manager and keeps no pointer to it.
 */
#include "regionpack02.h"

#include "cpetaxmanager.h"

Regionpack02::Regionpack02() = default;

REGIONPACK_ENTRY CProvincialTaxManager *GetTaxManager()
{
    return new CPETaxManager();
}
