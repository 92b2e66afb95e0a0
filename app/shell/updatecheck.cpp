/*
 * Asks the web server for the newest build of this version and tells the user when it is later
 * than buildTag().
 */
#include "shell/tabwndapp.h"

#include "shell/webinfoutil.h"

#include "widgets/msgdialogs.h"
#include "windows/buildinfo.h"

namespace {
const char kVersion[] = "2026.2";
const char kProductKey[] = "QT2-";
} // namespace

int TabWndApp::checkForUpdate()
{
    if (config.MODEDEBUG)
        return 0;
    // Stays empty when the query fails, which ends the check silently. With the tag "20261030", an
    // answer of "20261101" shows the message and "20261030" does not.
    CString latest;
    CWebInfoUtil().queryInfo((QByteArray(kProductKey) + kVersion).constData(), "latest", latest);
    // Build dates are eight digits, so text order is date order.
    if (!latest.IsEmpty() && latest.m_str > buildTag()) {
        gMsgInformation(tr("There is a new version of Quorvin %s. You can update to latest version by "
                           "re-download and install from our website.")
                            .replace(QLatin1String("%s"), QLatin1String(kVersion)),
                        GetMainWindow());
    }
    return 0;
}
