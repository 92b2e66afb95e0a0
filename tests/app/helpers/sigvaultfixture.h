#ifndef SIGVAULTFIXTURE_H
#define SIGVAULTFIXTURE_H

#include "shell/tabwndapp.h"

#include "msgrecorder.h"
#include "sigvaultstandin.h"
#include "testcertificateauthority.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <memory>

class CT2AppConfig;

// The document-signing tests' world: a trusted test CA, the Sigvault
// stand-in on HTTPS with one account, and the program's settings pointed at
// it. Needs the application object (runWithAppObject).
class SigvaultFixture
{
public:
    static const QString kEmail;
    static const QString kPassword;
    static const QString kAgreedText;
    static const int kPoints = 12;

    bool setUp(QString *error);
    // The account, the stand-in's address, reports on, test mode off; the
    // stand-in answers again, with its calls forgotten.
    void reset();
    CT2AppConfig &config();

    TestCertificateAuthority ca;
    SigvaultStandIn standIn;
    // Answers what a failing case shows outside its own recorder, so no
    // modal box waits for a click.
    std::unique_ptr<MsgRecorder> unexpectedMessages;
};

// Every Qt log message while it lives, passed on to the previous handler.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines;
};

// Runs a QtTest class with the program's application object, made first
// and not initialised: no folders, database or log file are touched.
template <typename Test>
int runWithAppObject(int argc, char **argv)
{
    TabWndApp *app = CreateTabWndApp(argc, argv);
    int rc = 0;
    {
        Test test;
        rc = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return rc;
}

#endif
