/*
 * Builds the addresses of the auto-fill requests. Each host goes through pick(), which decides at
 * every call between the test host and the normal one, so a change of mode or host applies from
 * the next address on.
 */
#include "autofill/tddendpoints.h"

#include "shell/tabwndapp.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

const char kNoaHost[] = "www.quorvin.ca";
const char kNoaPath[] = "/qvnoaserv/QvNOAServ";

struct TestHosts
{
    QString service;
    QString signIn;
    QString noa;
};

QMutex g_hostsMutex;
TestHosts g_testHosts;

bool inTestMode()
{
    const TabWndApp *app = GetTabWndApp();
    return app && app->config.MODEDEBUG;
}

// The member pointer names the host to look at, so one function serves all three; an empty test
// host falls back to the setting.
QString pick(QString TestHosts::*member, const QString &setting)
{
    if (inTestMode()) {
        QMutexLocker lock(&g_hostsMutex);
        // The reference is used only under the lock; returning it copies the text before the lock
        // is released.
        const QString &host = g_testHosts.*member;
        if (!host.isEmpty())
            return host;
    }
    return setting;
}

const CT2AppConfig *config()
{
    const TabWndApp *app = GetTabWndApp();
    return app ? &app->config : nullptr;
}

} // namespace

namespace TddEndpoints {

void setTestHosts(const QString &serviceHost, const QString &signInHost, const QString &noaHost)
{
    QMutexLocker lock(&g_hostsMutex);
    g_testHosts = {serviceHost, signInHost, noaHost};
}

QString serviceHost()
{
    const CT2AppConfig *c = config();
    return pick(&TestHosts::service, c ? c->TDDServiceHost.m_str : QString());
}

QString signInHost()
{
    const CT2AppConfig *c = config();
    return pick(&TestHosts::signIn, c ? c->TDDSignInHost.m_str : QString());
}

QString serviceUrl(const QString &release)
{
    const CT2AppConfig *c = config();
    // Without the application there is no path or name to add, so the result is empty rather than
    // half an address.
    if (!c)
        return QString();
    // Nothing is put between the parts, so any slash must come with them.
    return QStringLiteral("https://") + serviceHost() + c->TDDServicePath.m_str + release + c->TDDServiceName.m_str;
}

QString noaConversionUrl()
{
    return QStringLiteral("https://") + pick(&TestHosts::noa, QString::fromLatin1(kNoaHost))
           + QString::fromLatin1(kNoaPath);
}

} // namespace TddEndpoints
