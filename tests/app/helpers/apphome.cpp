/*
 * Runs a callable between application start and deletion, inside a home that outlives both.
 */
#include "apphome.h"
#include "apptestmain.h"

#include "shell/tabwndapp.h"

int runInIsolatedApp(int &argc, char **argv, const std::function<int()> &tests)
{
    TemporaryHome home;
    TabWndApp *app = startApplication(argc, argv);
    const int rc = tests();
    delete app;
    return rc;
}
