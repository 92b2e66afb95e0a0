/*
 * Fills the settings in stages and ties configuration keys to the members that receive them. The
 * constructor sets fixed defaults and enters member addresses in the maps of the base class,
 * setDerivedPaths works out the folders, and applyModeDefaults picks production or test endpoints.
 * The last step depends on MODEDEBUG, itself a configuration key, so it has to follow the reading
 * of the settings.
 */
#include "shell/t2appconfig.h"

#include <QDir>

namespace {

// Endpoint hosts by mode. They are only defaults: "gr_path.ini" may name
// others for the first three.
struct ModeEndpoints
{
    // Both tables below are filled by position, so a field added or moved here needs the same
    // change in each.
    const char *t2Host;
    const char *albertaHost;
    const char *sigvaultServer;
    const char *tddServiceName;
    const char *tddSignInHost;
    const char *tddSignInPath;
    const char *tddScriptPath;
};

const ModeEndpoints kProduction = {
    "apps.cra-arc.gc.ca",
    "netfile.finance.alberta.ca",
    "https://app.sigvault.ca",
    "/T2TaxDataDeliveryService",
    "signin.cra-arc.gc.ca",
    "/gol-ged/awsc/tdd/auth/start",
    "/gol-ged/awsc/tdd/auth/pub/js/cra.js",
};

const ModeEndpoints kCertTest = {
    "apps.cert.cra-arc.gc.ca",
    "netfile-cert.finance.alberta.ca",
    "https://test.sigvault.ca",
    "/CertTestT2Service",
    "apps.cert.cra-arc.gc.ca",
    "/ebci/awsc/tdd/certtest/auth/start",
    "/ebci/awsc/tdd/certtest/pub/js/cra.js",
};

const char kUploadAddress[] = "https://www.quorvin.ca/php/fileupload2.php";
const char kMakerWebServer[] = "www.quorvin.ca";

// Separator between the entries of a Java class path.
QString classPathSeparator()
{
#ifdef Q_OS_WIN
    return QStringLiteral(";");
#else
    return QStringLiteral(":");
#endif
}

} // namespace

CT2AppConfig::CT2AppConfig()
{
    T2WebServiceURL = "/ebci/tgif/t2ws/services/T2FileReturnService";
    URL_SEND_RETURN_FILE = kUploadAddress;
    QuorvinWebServer = kMakerWebServer;
    LeftPaneSize = "270";
    BKColor = "#c1fffd";
    FontSize = "12";

    // The maps hold the addresses of this object's members, so a value read for a key lands
    // directly in its member.
    m_strSettings["T2SoftwareCode"] = &T2SoftwareCode;
    m_strSettings["SigvaultServer"] = &SigvaultServer;
    m_strSettings["URL_SEND_RETURN_FILE"] = &URL_SEND_RETURN_FILE;
    m_strSettings["QuorvinWebServer"] = &QuorvinWebServer;
    m_strSettings["LeftPaneSize"] = &LeftPaneSize;
    m_strSettings["PDFPATH"] = &PDFPATH;
    m_strSettings["XMLPATH"] = &XMLPATH;
    m_strSettings["BFORM_XMLPATH"] = &BFORM_XMLPATH;
    m_strSettings["JAVACLASSPATH"] = &JAVACLASSPATH;
    m_strSettings["JAVAPROJPATH"] = &JAVAPROJPATH;
    m_strSettings["JVMPATH"] = &JVMPATH;
    m_strSettings["SigvaultEmail"] = &SigvaultEmail;
    // This key does not lead to the SigvaultPswd member; the text goes to a holding member that
    // takeIgnoredPasswordKeys empties.
    m_strSettings["SigvaultPswd"] = &m_ignoredSigvaultPswd;
    m_strSettings["SigvaultFromEmail"] = &SigvaultFromEmail;
    m_strSettings["T2WebServiceServer"] = &T2WebServiceServer;
    m_strSettings["T2WebServiceURL"] = &T2WebServiceURL;
    m_strSettings["ABAT1WebServiceServer"] = &ABAT1WebServiceServer;
    m_strSettings["TDDDataFile"] = &TDDDataFile;
    m_strSettings["TDDServiceKeyProduction"] = &TDDServiceKeyProduction;
    m_strSettings["TDDServiceKeyCertTest"] = &TDDServiceKeyCertTest;
    m_strSettings["RequestSignSecret"] = &RequestSignSecret;

    m_boolSettings["FilingReport"] = &FilingReport;
    m_boolSettings["MODEDEBUG"] = &MODEDEBUG;
    m_boolSettings["AFRLog"] = &AFRLog;
}

CT2AppConfig::~CT2AppConfig() = default;

void CT2AppConfig::afterReadConfigFile() {}

QStringList CT2AppConfig::takeIgnoredPasswordKeys()
{
    QStringList keys;
    // The list carries the name of the key, not the text that was found under it.
    if (!m_ignoredSigvaultPswd.IsEmpty())
        keys << QStringLiteral("SigvaultPswd");
    m_ignoredSigvaultPswd.Empty();
    return keys;
}

// Overwrites without asking, including members that are configuration keys, so it has to run
// before the files are read or their values would be lost.
void CT2AppConfig::setDerivedPaths(const QString &programFolder, const QString &dataFolder)
{
    const QString sep = QDir::separator();
    BFORM_XMLPATH = programFolder + QStringLiteral("/BFormxml");
    T2SoftwareCode = "QV17";
    // cleanPath resolves the step up and drops the trailing slash: "/opt/t2/bin" gives "/opt/t2",
    // so PDFPATH becomes "/opt/t2/pdf". The separators below are added on that basis.
    const QString install = QDir::toNativeSeparators(QDir::cleanPath(QStringLiteral("%1/../").arg(programFolder)));
    PDFPATH = install + sep + QStringLiteral("pdf");
    XMLPATH = install + sep + QStringLiteral("xml");
    const QString bin = install + sep + QStringLiteral("bin") + sep;
    JAVACLASSPATH = bin + QStringLiteral("itext13.jar") + classPathSeparator() + bin + QStringLiteral("mr.jar");
    RetPath = QDir::toNativeSeparators(dataFolder + QStringLiteral("/data"));
    RetPdfPath = RetPath;
    PrintOptionDefault = 0;
    PdfPathSameAsRet = 0;
}

void CT2AppConfig::applyModeDefaults()
{
    const ModeEndpoints &mode = MODEDEBUG ? kCertTest : kProduction;
    // These three keep a value that is already set. The assignments further down replace theirs,
    // so a second call after a change of MODEDEBUG would mix the two modes.
    setStringValIfNotSet(T2WebServiceServer, mode.t2Host);
    setStringValIfNotSet(ABAT1WebServiceServer, mode.albertaHost);
    setStringValIfNotSet(SigvaultServer, mode.sigvaultServer);

    TDDServiceKey = MODEDEBUG ? TDDServiceKeyCertTest : TDDServiceKeyProduction;
    // Taken from the mode table and not from T2WebServiceServer, so a host named in the
    // configuration file does not move the auto-fill service.
    TDDServiceHost = mode.t2Host;
    TDDServicePath = "/ebci/awsc/tdd/ws/";
    TDDServiceName = mode.tddServiceName;
    TDDNoaServiceName = "/notused";
    TDDSignInHost = mode.tddSignInHost;
    TDDSignInPath = mode.tddSignInPath;
    // Built on the sign-in host, which differs from the service host in production and equals it
    // in test mode.
    TDDScriptURL = QStringLiteral("https://") + QString::fromLatin1(mode.tddSignInHost)
                   + QString::fromLatin1(mode.tddScriptPath);
}
