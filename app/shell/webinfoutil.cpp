/*
 * Builds https URLs on the configured server and asks one page there for a status and a word.
 * queryInfo() takes its URL from makerServerUrl(), posts two keywords and lets parseReply() split
 * the answer. An unusable host setting and a failed post both end in STATUS_FAILED.
 */
#include "shell/webinfoutil.h"

#include "shell/tabwndapp.h"

#include "net/webclient.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

const char kInfoPagePath[] = "/phpproj/t2wac/info/Belmarrainfo.php";
const int kMaxWordLength = 255;

} // namespace

QUrl makerServerUrl(const QString &path)
{
    const TabWndApp *app = GetTabWndApp();
    const QString authority = app ? app->config.QuorvinWebServer.m_str.trimmed() : QString();
    // A path, query or user part in the setting would send the request
    // somewhere else.
    if (authority.isEmpty() || authority.contains(QRegularExpression(QStringLiteral("[/?#@\\\\\\s]"))))
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    // StrictMode makes a malformed host or port give an invalid URL, which the check below turns
    // into an empty one.
    url.setAuthority(authority, QUrl::StrictMode);
    url.setPath(path);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    return url;
}

CWebInfoUtil::~CWebInfoUtil() = default;

int CWebInfoUtil::parseReply(const QString &reply, QString &word)
{
    // "200 20261101" gives status 200 and the word "20261101"; the word may be missing and is then
    // empty.
    static const QRegularExpression statusAndWord(QStringLiteral("^\\s*([+-]?\\d+)\\s*(\\S*)"));
    const QRegularExpressionMatch m = statusAndWord.match(reply);
    if (!m.hasMatch())
        return STATUS_NOT_A_NUMBER;
    // The pattern admits any number of digits, so toInt() can still fail on a value too large for
    // int.
    bool ok = false;
    const int status = m.captured(1).toInt(&ok);
    if (!ok)
        return STATUS_NOT_A_NUMBER;
    word = m.captured(2).left(kMaxWordLength);
    return status;
}

int CWebInfoUtil::queryInfo(const char *keyword1, const char *keyword2, CString &out)
{
    const QUrl url = makerServerUrl(QString::fromLatin1(kInfoPagePath));
    if (url.isEmpty())
        return STATUS_FAILED;
    QWebClient client(url.toString(QUrl::FullyEncoded).toUtf8().constData());
    client.addQueryItem("kw1", keyword1);
    client.addQueryItem("kw2", keyword2);
    QString reply;
    if (!client.post(reply, nullptr, nullptr))
        return STATUS_FAILED;
    QString word;
    const int status = parseReply(reply, word);
    if (status >= 199 && status <= 201)
        out = word;
    return status;
}
