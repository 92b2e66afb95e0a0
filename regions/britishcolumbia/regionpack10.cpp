#include "regionpack10.h"

#include "bctaxmanager.h"

namespace {

// Both entries share it: a call to GetTaxManager from here could bind to
// another library's export of that name.
CProvincialTaxManager *newManager()
{
    return new BCTaxManager();
}

} // namespace

Regionpack10::Regionpack10() = default;

REGIONPACK_ENTRY CProvincialTaxManager *GetTaxManager()
{
    return newManager();
}

CProvincialTaxManager *GetBCTaxManager()
{
    return newManager();
}
