#ifndef T2APPCONFIG_H
#define T2APPCONFIG_H

#include "core/cstring.h"
#include "util/appconfig.h"

#include <QStringList>

// The program's settings: built-in defaults, then values derived from the
// program and data folders, then the database and "gr_path.ini" as the
// application object reads them, then the mode defaults. Plain public data.
class CT2AppConfig : public CAppConfig
{
public:
    CT2AppConfig();
    ~CT2AppConfig() override;

    // The defaults are applied once, after both files, by applyModeDefaults.
    void afterReadConfigFile() override;

    void setDerivedPaths(const QString &programFolder, const QString &dataFolder);
    void applyModeDefaults();

    // The configuration-file keys that name a password but were not taken;
    // clears them, so each read reports its own.
    QStringList takeIgnoredPasswordKeys();

    CString T2WebServiceServer;
    CString T2WebServiceURL;
    CString ABAT1WebServiceServer;
    CString URL_SEND_RETURN_FILE;
    // Host (and port) of the maker's web server, which answers the update
    // check; a configuration-file key of the same name.
    CString QuorvinWebServer;
    CString T2SoftwareCode;
    CString LeftPaneSize;
    int LeftX = 0;
    int LeftY = 0;
    int Width = 0;
    int Height = 0;
    CString BKColor;
    CString FontSize;
    CString PDFPATH;
    CString XMLPATH;
    CString BFORM_XMLPATH;
    CString JAVACLASSPATH;
    CString JAVAPROJPATH;
    CString JVMPATH;
    CString BusinessName;
    CString BusinessAddr;
    CString BusinessCity;
    CString BusinessProv;
    CString BusinessPostcode;
    CString BusinessPhone;
    CString BusinessEFileNum;
    CString BusinessEFilePassword;
    CString RepID;
    CString RetPath;
    CString RetPdfPath;
    int PrintOptionDefault = 0;
    int PdfPathSameAsRet = 0;
    bool FilingReport = false;
    CString SigvaultEmail;
    CString SigvaultPswd;
    CString SigvaultFromEmail;
    CString SigvaultServer;
    bool MODEDEBUG = false;
    bool AFRLog = false;
    CString TDDServiceKey;
    CString TDDServiceHost;
    CString TDDServicePath;
    CString TDDServiceName;
    CString TDDNoaServiceName;
    CString TDDSignInHost;
    CString TDDSignInPath;
    CString TDDScriptURL;
    CString TDDDataFile;

    // Values issued to the deployment, never built in: the auto-fill service
    // keys of both modes and the text agreed with the document-signing
    // service for request signatures. Configuration-file keys of the same
    // names; empty by default.
    CString TDDServiceKeyProduction;
    CString TDDServiceKeyCertTest;
    CString RequestSignSecret;

private:
    // Receives a password line of a configuration file, which is not taken.
    CString m_ignoredSigvaultPswd;
};

#endif
