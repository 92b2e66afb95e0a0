/*
 * Gives filing tests their log paths, small file helpers, a trusted test CA and the three ways a
 * service can fail to answer. A data-driven test takes its rows from addNoAnswerRows, passes the
 * server column to makeNoAnswer and checks the client's message with saysOutcomeUnknown. The
 * silent row's reason contains the wait in milliseconds, so the client's timeout must equal
 * kNoAnswerWaitMs there.
 */
#include "filingtestapp.h"

#include "net/webclient.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace filingtest {

QString cifLogPath()
{
    CString path;
    GetTabWndApp()->getCIFLogFilePath(path, false);
    return path.m_str;
}

QString cifResultPath()
{
    CString path;
    GetTabWndApp()->getCIFLogFilePath(path, true);
    return path.m_str;
}

void removeFilingLogs()
{
    QFile::remove(cifLogPath());
    QFile::remove(cifResultPath());
}

bool trustTestCa(TestCertificateAuthority &ca, QString *error)
{
    if (!ca.create(error))
        return false;
    ca.trustInDefaultConfiguration();
    return true;
}

QString writeFixture(const QString &folder, const QString &name, const QByteArray &content)
{
    const QString path = QDir(folder).filePath(name);
    // Ends the test run on failure, so callers need not check the returned path.
    if (!writeFile(path, content))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    // The flush brings a write error out here, where it can still turn the result false.
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size() && f.flush();
}

QStringList filesContaining(const QString &folder, const QByteArray &text)
{
    QStringList hits;
    // Hidden and system files are searched as well, at any depth. An unreadable file is searched
    // as the text "<missing>".
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (readFile(path).contains(text))
            hits << path;
    }
    return hits;
}

QString homeFolder()
{
    return QDir::homePath();
}

void addNoAnswerRows()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("reason");
    QTest::newRow("server stopped") << "stopped" << "no connection, or an HTTP error";
    QTest::newRow("server silent") << "silent" << QStringLiteral("timed out after %1 ms").arg(kNoAnswerWaitMs);
    QTest::newRow("fault with HTTP 500") << "fault" << "no connection, or an HTTP error";
}

void makeNoAnswer(SoapServiceStandIn &service, const QString &server, const std::function<void()> &queueFault)
{
    // Any value other than silent or stopped queues the fault.
    if (server == QLatin1String("silent"))
        service.setSilent(true);
    else if (server == QLatin1String("stopped"))
        service.stop();
    else
        queueFault();
}

bool saysOutcomeUnknown(const QString &message, const QString &reason)
{
    // The reason must stand in parentheses: for "timed out after 200 ms" the message needs "(timed
    // out after 200 ms)" besides both fixed phrases.
    return message.contains("(" + reason + ")") && message.contains("The outcome of this filing is unknown")
           && message.contains("before filing again");
}

// The old default is read in the initialiser, before the body overwrites it.
ShortTimeout::ShortTimeout(int ms) : m_saved(QWebClient::defaultTimeoutMs())
{
    QWebClient::setDefaultTimeoutMs(ms);
}

ShortTimeout::~ShortTimeout()
{
    QWebClient::setDefaultTimeoutMs(m_saved);
}

} // namespace filingtest
