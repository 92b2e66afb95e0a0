#include "filing/t1135filingvalues.h"

#include "shell/t2appconfig.h"
#include "windows/buildinfo.h"

namespace {

// A partnership account carries this program identifier.
const char kPartnershipProgram[] = "RZ";

// The release's build tag, a "yyyyMMdd" date, as "yyyy-MM-dd": the form-filing
// service takes it as the software revision.
QString softwareRevision()
{
    QString date = buildTag();
    return date.insert(6, QLatin1Char('-')).insert(4, QLatin1Char('-'));
}

} // namespace

std::map<std::string, CString> T1135FilingValues(const QString &filingNumber, const QString &taxYear,
                                                 const CT2AppConfig &settings)
{
    std::map<std::string, CString> vars;
    vars["BN"] = CString(filingNumber);
    vars["efilerid"] = settings.BusinessEFileNum;
    vars["password"] = settings.BusinessEFilePassword;
    vars["taxyear"] = CString(taxYear);
    vars["softwareID"] = settings.T2SoftwareCode;
    if (filingNumber.contains(QLatin1String(kPartnershipProgram))) {
        vars["ptnrshipID"] = CString(filingNumber);
        vars["softwareRev"] = CString(softwareRevision());
    }
    return vars;
}
