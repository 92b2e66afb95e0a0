/*
 * Points the process environment at a temporary folder and starts the application object, so a
 * TemporaryHome must exist before startApplication is called.
 */
#include "apptestmain.h"

#include "shell/tabwndapp.h"

#include <QDir>
#include <QFile>
#include <QtTest>

TemporaryHome::TemporaryHome()
{
    // qFatal ends the process, so no test goes on in the real home.
    if (!m_dir.isValid())
        qFatal("cannot make a temporary home");
    const QString home = m_dir.path();
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
    qputenv("XDG_CACHE_HOME", (home + "/.cache").toUtf8());
    QDir().mkpath(home + "/run");
    // XDG requires the runtime folder to be accessible to its owner alone.
    QFile::setPermissions(home + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", (home + "/run").toUtf8());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

TabWndApp *startApplication(int &argc, char **argv)
{
    TabWndApp *app = CreateTabWndApp(argc, argv);
    // Detached before init, so startup already runs without a keyring.
    app->passwordVault.setKeyring(nullptr);
    if (app->init() != TabWndApp::INIT_OK)
        qFatal("the application object did not start");
    return app;
}

int runTestObject(QObject &test, int argc, char **argv)
{
    return QTest::qExec(&test, argc, argv);
}
