#include "filing/t1135filingvalues.h"

#include "shell/t2appconfig.h"

namespace {

// The build date the form-filing service takes as the software revision.
const char kSoftwareBuildDate[] = "20261030";
// A partnership account carries this program identifier.
const char kPartnershipProgram[] = "RZ";

// "yyyy-MM-dd" from "yyyyMMdd".
QString softwareRevision()
{
    QString date = QString::fromLatin1(kSoftwareBuildDate);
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
