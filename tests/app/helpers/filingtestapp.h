#ifndef FILINGTESTAPP_H
#define FILINGTESTAPP_H

#include "apptestmain.h"

#include "shell/tabwndapp.h"

#include "soapstandin.h"
#include "testcertificateauthority.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// Runs the QtTest object T in an initialised program object, in a
// temporary home so that nothing of the user's folders, keyring or desktop
// is touched.
template <typename T>
int runFilingTest(int argc, char **argv)
{
    TemporaryHome home;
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
// Removes both, so that a test reads only its own calls.
void removeFilingLogs();
// Makes the test CA and has every client of the process trust it.
bool trustTestCa(TestCertificateAuthority &ca, QString *error);
// Writes a file the client is to send; the path.
QString writeFixture(const QString &folder, const QString &name, const QByteArray &content);
QByteArray readFile(const QString &path); // "<missing>" when it cannot be read
bool writeFile(const QString &path, const QByteArray &content);
// Files below the folder whose bytes contain the text.
QStringList filesContaining(const QString &folder, const QByteArray &text);
// Every file the program may write: the home folder.
QString homeFolder();

// The ways a service leaves a filing without an answer, as rows "server"
// (stopped, silent, fault) and "reason" (the text the client's message gives
// for it) for clients waiting kNoAnswerWaitMs.
const int kNoAnswerWaitMs = 200;
void addNoAnswerRows();
// Sets the stand-in up for the row; queueFault queues its SOAP fault with
// HTTP status 500.
void makeNoAnswer(SoapServiceStandIn &service, const QString &server, const std::function<void()> &queueFault);
// The message tells that the filing's outcome is unknown, and why.
bool saysOutcomeUnknown(const QString &message, const QString &reason);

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
