#include "apphome.h"

#include "shell/tabwndapp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

int runInIsolatedApp(int &argc, char **argv, const std::function<int()> &tests)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + "/.cache").toUtf8());
    QDir().mkpath(home.path() + "/run");
    QFile::setPermissions(home.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", (home.path() + "/run").toUtf8());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");

    TabWndApp *app = CreateTabWndApp(argc, argv);
    app->passwordVault.setKeyring(nullptr);
    if (app->init() != TabWndApp::INIT_OK)
        qFatal("the application object did not start");
    const int rc = tests();
    delete app;
    return rc;
}
