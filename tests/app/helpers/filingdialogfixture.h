#ifndef FILINGDIALOGFIXTURE_H
#define FILINGDIALOGFIXTURE_H

#include "filing/filingseams.h"

#include "craservicestandin.h"
#include "testcertificateauthority.h"

#include <QList>
#include <QString>

#include <memory>

// One filing report as a dialog posted it.
struct PostedReport
{
    int formType;
    bool success;
    QString confirmation;
    QString message;
};

// The filing reports a dialog posts through the poster it was given.
class FilingReportLog
{
public:
    FilingReportPoster poster();
    QList<PostedReport> reports;
};

// A CRA stand-in for one test function, with the T2 host setting pointed at
// it, test mode off, the settings' EFILER credentials and no filing logs yet;
// null when it cannot start.
std::unique_ptr<CraServiceStandIn> startCraForDialogs(const TestCertificateAuthority &ca, const QString &efilerNumber,
                                                      const QString &efilerPassword);

#endif
