// A provincial plug-in for the print file generator tests. Its "manager" is
// a token only the tests' manager operations handle.

#include <QtCore/qglobal.h>

extern "C" Q_DECL_EXPORT void *GetTaxManager()
{
    static int token = 0;
    return &token;
}
