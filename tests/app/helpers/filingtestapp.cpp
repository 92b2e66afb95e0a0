#include "filingtestapp.h"

#include "net/webclient.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

FilingTestHome::FilingTestHome()
{
    const QString home = m_home.path();
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
    qputenv("XDG_CACHE_HOME", (home + "/.cache").toUtf8());
    QDir().mkpath(home + "/run");
    QFile::setPermissions(home + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", (home + "/run").toUtf8());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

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

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size() && f.flush();
}

QStringList filesContaining(const QString &folder, const QByteArray &text)
{
    QStringList hits;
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

ShortTimeout::ShortTimeout(int ms) : m_saved(QWebClient::defaultTimeoutMs())
{
    QWebClient::setDefaultTimeoutMs(ms);
}

ShortTimeout::~ShortTimeout()
{
    QWebClient::setDefaultTimeoutMs(m_saved);
}

} // namespace filingtest
