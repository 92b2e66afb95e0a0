/*
 * Starts the program's log afresh, appends stamped lines to it and composes the paths of the other
 * logs. Each line opens and closes the file anew, so nothing is held open between calls.
 */
#include "shell/tabwndapp.h"

#include "widgets/msgdialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

void TabWndApp::createLogFile()
{
    QFile file(logFilePath.m_str);
    bool ok = !logFilePath.IsEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    if (ok) {
        const QByteArray first("Log file created\n");
        ok = file.write(first) == first.size();
        file.close();
        // A full disk may show only when the buffer is written out at closing, so the error is
        // checked again afterwards.
        ok = ok && file.error() == QFileDevice::NoError;
    }
    if (!ok)
        gMsgInformation(tr("File folder is read only, please adjust security settings to allow program write access!"),
                        GetMainWindow());
}

void TabWndApp::writeLog(const char *utf8)
{
    writeLog(QString::fromUtf8(utf8 ? utf8 : ""));
}

void TabWndApp::writeLog(const QString &text)
{
    // Without a path, or when the file cannot be opened, the line is dropped silently.
    if (logFilePath.IsEmpty())
        return;
    QFile file(logFilePath.m_str);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    // The C locale keeps the stamp's digits the same under any user language.
    const QString stamped = QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + text;
    file.write(QByteArray("Log: ") + stamped.toUtf8() + '\n');
    file.close();
}

void TabWndApp::getCIFLogFilePath(CString &out, bool resultFile) const
{
    out = QDir::toNativeSeparators(runFolder.m_str + pathSeparator
                                   + (resultFile ? QStringLiteral("CIFresult.txt") : QStringLiteral("CIFlog.txt")));
}

// The number is ignored.
void TabWndApp::getCIFLogFilePath(CString &out, int, bool resultFile) const
{
    getCIFLogFilePath(out, resultFile);
}

void TabWndApp::getLogFilePath(CString &out, int kind) const
{
    QString name;
    switch (kind) {
    case 0:
        name = QStringLiteral("tddlog.txt");
        break;
    case 1:
        name = QStringLiteral("tddlog2.txt");
        break;
    case 2:
        name = QStringLiteral("findfiles_log.txt");
        break;
    // An unknown kind leaves the name empty, so out is the run folder with a trailing separator.
    default:
        break;
    }
    out = QDir::toNativeSeparators(runFolder.m_str + pathSeparator + name);
}
