#ifndef TDDTESTENV_H
#define TDDTESTENV_H

#include "tddservicestandin.h"
#include "testcertificateauthority.h"

#include <QString>
#include <QTemporaryDir>

// The program in test mode with its auto-fill hosts on a fresh stand-in,
// the stand-in's key as the service key, the data folder in a temporary
// folder and the reading pause off. The application object must exist.
class TddTestEnvironment
{
public:
    TddTestEnvironment();
    ~TddTestEnvironment();

    // False, with the reason, when the certificate authority or the
    // server could not be made.
    bool setUp(QString *error);

    QString dataFolder() const { return m_data.path(); }

    TestCertificateAuthority ca;
    TddServiceStandIn cra;

private:
    QTemporaryDir m_data;
};

// The run folder's log of the kind (0 client, 1 callback server).
QString tddLogText(int kind);

#endif
