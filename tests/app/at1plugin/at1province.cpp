// Alberta's plug-in for the AT1 writer's tests: its manager makes the AT1
// test forms and writes the EDI schedule.
#include "at1testforms.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT CProvincialTaxManager *GetTaxManager()
{
    return new TestAlbertaManager();
}
