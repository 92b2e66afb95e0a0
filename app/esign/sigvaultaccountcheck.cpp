/*
 * Sends typed account details to the service and puts the answer into one message box. check()
 * screens the input, counts the attempt and sends it, and replyText() turns the JSON reply into
 * text. A failed call and a reply without any known field end in the same failure message.
 */
#include "esign/sigvaultaccountcheck.h"

#include "esign/sigvaultclient.h"
#include "shell/jsonobjectwrapper.h"
#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "shell/waitcursor.h"

#include "util/checks.h"

namespace {

const char kCheckFailed[] = "Check account points failed, maybe network problem!";

// The message for a verification reply; empty when it says nothing.
QString replyText(const QString &reply, const QString &server)
{
    JsonObjectWrapper json;
    json.parse(reply);
    QString text;
    int points = 0;
    // The getters return 0 when they find the value. 12 points give the points line, -1 the login
    // failure.
    if (json.getInt("points", points) == 0) {
        text = points >= 0 ? QStringLiteral("Your account has %1 points available (%2).").arg(QString::number(points), server)
                           : QStringLiteral("Login to Sigvault failed!");
    }
    QString value;
    if (json.getString("subscription", value) == 0)
        text += QStringLiteral("\nActive subscription ends %1.").arg(value);
    if (json.getString("subscriptionStatus", value) == 0)
        text += QStringLiteral("\nStatus: %1").arg(value);
    return text;
}

} // namespace

void SigvaultAccountCheck::check(const QString &email, const QString &password)
{
    if (email.isEmpty() || password.isEmpty() || !checkEmail(email.toLatin1().constData())) {
        AppMsgInformation(QStringLiteral("Please enter valid email address and password for user points."));
        return;
    }
    // Incomplete input has returned above without using up a check, but a failed send does use
    // one. The fourth call ends here without a message.
    if (++m_sent > kMaxChecks)
        return;

    QString reply;
    bool ok = false;
    {
        WaitCursorScope wait;
        ok = SigvaultVerifyAccount(email, password, reply);
    }
    const TabWndApp *app = GetTabWndApp();
    const QString text = ok ? replyText(reply, app ? app->config.SigvaultServer.m_str : QString()) : QString();
    AppMsgInformation(text.isEmpty() ? QString::fromLatin1(kCheckFailed) : text);
}
