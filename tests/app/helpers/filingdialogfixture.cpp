#include "filingdialogfixture.h"

#include "filingtestapp.h"

FilingReportPoster FilingReportLog::poster()
{
    // The lambda keeps this log's address, so the log must outlive the poster and stay where it
    // is.
    return [this](int formType, bool success, const QString &confirmation, const QString &message) {
        reports << PostedReport{formType, success, confirmation, message};
    };
}

std::unique_ptr<CraServiceStandIn> startCraForDialogs(const TestCertificateAuthority &ca, const QString &efilerNumber,
                                                      const QString &efilerPassword)
{
    auto cra = std::make_unique<CraServiceStandIn>();
    if (!cra->start(ca))
        return nullptr;
    // Settings change only after a successful start, and nothing here puts the old values back.
    CT2AppConfig &c = GetTabWndApp()->config;
    c.T2WebServiceServer = cra->host();
    c.MODEDEBUG = false;
    c.BusinessEFileNum = efilerNumber;
    c.BusinessEFilePassword = efilerPassword;
    filingtest::removeFilingLogs();
    return cra;
}
