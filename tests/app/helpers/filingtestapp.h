#ifndef FILINGTESTAPP_H
#define FILINGTESTAPP_H

#include "shell/tabwndapp.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

// The program object of the web-filing tests, in a temporary home so that
// nothing of the user's folders, keyring or desktop is touched.
class FilingTestHome
{
public:
    FilingTestHome();
    QString path() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
};

// Runs the QtTest object T in an initialised program object.
template <typename T>
int runFilingTest(int argc, char **argv)
{
    FilingTestHome home;
    TabWndApp *app = CreateTabWndApp(argc, argv);
    app->passwordVault.setKeyring(nullptr);
    int rc = app->init() == TabWndApp::INIT_OK ? 0 : 1;
    if (rc == 0) {
        T test;
        rc = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return rc;
}

namespace filingtest {

QString cifLogPath();
QString cifResultPath();
QByteArray readFile(const QString &path); // "<missing>" when it cannot be read
bool writeFile(const QString &path, const QByteArray &content);
// Files below the folder whose bytes contain the text.
QStringList filesContaining(const QString &folder, const QByteArray &text);
// Every file the program may write: the home folder.
QString homeFolder();

// Shortens the wait of every web client for the life of the object.
class ShortTimeout
{
public:
    explicit ShortTimeout(int ms);
    ~ShortTimeout();

private:
    int m_saved;
};

} // namespace filingtest

#endif
