/*
 * Runs the external pdftotext and returns either its output or a readable failure line, so a
 * failed comparison shows the cause.
 */
#include "pdftext.h"

#include <QProcess>
#include <QStandardPaths>

QString pdfText(const QString &path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QStringLiteral("pdftotext missing (poppler-utils)");
    QProcess p;
    // The final "-" sends the text to standard output instead of a file.
    p.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}
