#include "tddtestenv.h"

#include "autofill/tddendpoints.h"
#include "autofill/tddwebservice.h"
#include "shell/tabwndapp.h"

#include <QFile>

TddTestEnvironment::TddTestEnvironment() = default;

TddTestEnvironment::~TddTestEnvironment()
{
    TddEndpoints::setTestHosts(QString(), QString(), QString());
}

bool TddTestEnvironment::setUp(QString *error)
{
    if (!ca.create(error))
        return false;
    ca.trustInDefaultConfiguration();
    if (!cra.listen(ca)) {
        if (error)
            *error = cra.http().errorString();
        return false;
    }
    CT2AppConfig &config = GetTabWndApp()->config;
    config.MODEDEBUG = true;
    config.TDDServiceKeyCertTest = cra.serviceKey;
    // Runs after the test mode is switched on, since the defaults depend on the mode.
    config.applyModeDefaults();
    config.RetPath = m_data.path();
    config.TDDDataFile.Empty();
    TddEndpoints::setTestHosts(cra.host(), cra.host(), cra.host());
    TddWebService::setReadPauseMs(0);
    return true;
}

QString tddLogText(int kind)
{
    CString path;
    GetTabWndApp()->getLogFilePath(path, kind);
    QFile file(path.qstr());
    // A log that cannot be opened reads as empty text.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
