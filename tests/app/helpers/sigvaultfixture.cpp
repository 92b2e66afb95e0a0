#include "sigvaultfixture.h"

#include "net/webclient.h"

#include <QtTest>

// The literal is split because the c of "ception" is a hex digit and would be read as part of the
// escape before it.
const QString SigvaultFixture::kEmail = QString::fromUtf8("r\xc3\xa9" "ception@exemple.ca");
// Holds characters with a meaning in URL-encoded text; decoded once too often, %41 would become A.
const QString SigvaultFixture::kPassword = QString::fromUtf8("p\xc3\xa2ss%41&=+ w\xc3\xb6rd");
const QString SigvaultFixture::kAgreedText = QStringLiteral("test-agreed-text-24chars");

bool SigvaultFixture::setUp(QString *error)
{
    unexpectedMessages.reset(new MsgRecorder(QMessageBox::Cancel));
    if (!ca.create(error))
        return false;
    ca.trustInDefaultConfiguration();
    if (!standIn.listen(ca)) {
        *error = standIn.server().errorString();
        return false;
    }
    standIn.addAccount({kEmail, kPassword, kPoints, QString(), QString()});
    // Long enough for a loopback TLS handshake, short for the silent-server cases.
    QWebClient::setDefaultTimeoutMs(1000);
    reset();
    return true;
}

void SigvaultFixture::reset()
{
    CT2AppConfig &c = config();
    c.SigvaultServer = standIn.baseUrl();
    c.SigvaultEmail = kEmail;
    c.SigvaultPswd = kPassword;
    c.RequestSignSecret = kAgreedText;
    c.FilingReport = true;
    c.MODEDEBUG = false;
    standIn.setSilent(false);
    standIn.clearReplacements();
    standIn.clearCalls();
}

CT2AppConfig &SigvaultFixture::config()
{
    return GetTabWndApp()->config;
}

namespace {
// There is one slot, so only one LogCapture may live at a time.
LogCapture *g_capture = nullptr;
QtMessageHandler g_previous = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (g_capture)
        g_capture->lines << text;
    if (g_previous)
        g_previous(type, context, text);
}
} // namespace

LogCapture::LogCapture()
{
    g_capture = this;
    g_previous = qInstallMessageHandler(captureMessage);
}

LogCapture::~LogCapture()
{
    // The old handler returns before the pointer is cleared.
    qInstallMessageHandler(g_previous);
    g_capture = nullptr;
}
