/*
 * Gives the filing dialogs their common pieces: default endpoints, log paths, link display and the
 * reading of credentials. The two credential functions return true with their output filled, or
 * tell the user what is missing and return false, so a caller can simply stop on false.
 */
#include "filing/filingdialoghelpers.h"

#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "shell/t2appconfig.h"

#include "widgets/msgdialogs.h"

#include <QTextBrowser>

const char kMakerWacPage[] = "https://www.quorvin.ca/phpproj/t2wac";

const CT2AppConfig &productionEndpoints()
{
    static CT2AppConfig defaults;
    // The initializer of this static runs once, on the first call; later calls return the same
    // object. The debug flag is cleared before the mode's defaults are applied.
    static const bool ready = [] {
        defaults.MODEDEBUG = false;
        defaults.applyModeDefaults();
        return true;
    }();
    Q_UNUSED(ready);
    return defaults;
}

bool namesTestHost(const QString &host, const CString &productionHost)
{
    return host.compare(productionHost.m_str, Qt::CaseInsensitive) != 0;
}

QString cifLogFile(bool resultFile)
{
    const TabWndApp *app = GetTabWndApp();
    // Without an application object there is no run folder to ask for, and the path is empty.
    if (!app)
        return QString();
    CString path;
    app->getCIFLogFilePath(path, resultFile);
    return path.m_str;
}

void prepareLinkBrowser(QTextBrowser *browser)
{
    browser->setOpenExternalLinks(true);
    browser->setTextInteractionFlags(kLinkTextInteraction);
}

bool efilerCredentials(QWidget *parent, QString &user, QString &password)
{
    const TabWndApp *app = GetTabWndApp();
    // One value without the other counts as not set, and then neither output is written.
    if (app && !app->config.BusinessEFileNum.IsEmpty() && !app->config.BusinessEFilePassword.IsEmpty()) {
        user = app->config.BusinessEFileNum.m_str;
        password = app->config.BusinessEFilePassword.m_str;
        return true;
    }
    AppMsgInformation(QStringLiteral("Please enter EFiler ID and password in 'Tax Preparer Info' from menu Start | "
                                     "Preference."),
                      parent);
    return false;
}

bool typedWebAccessCode(QWidget *parent, const QString &typed, QString &code)
{
    // Blanks alone, such as "  ", trim to an empty code and are refused like no entry.
    code = typed.trimmed();
    if (!code.isEmpty())
        return true;
    AppMsgInformation(QStringLiteral("Please enter the web access code for Corporation Internet Filing (CIF)."),
                      parent);
    return false;
}
