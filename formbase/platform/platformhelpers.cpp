/*
 * Picks library names, dialog filters and the way to open a folder for the platform, mostly at
 * compile time through Q_OS_WIN.
 */
#include "platform/platformhelpers.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

void getOSLibFilename(const QString &, QString &name)
{
#ifdef Q_OS_WIN
    name = QStringLiteral("%1.dll").arg(name);
#else
    name = QStringLiteral("lib%1.so").arg(name);
#endif
}

QString getQTBuildFolderNameVerStr()
{
    return QStringLiteral("Q515");
}

void showInFolder(const QString &path)
{
    const QFileInfo info(path);
    // False also for a path that does not exist, which is then treated as a file and leads to its
    // parent folder.
    const bool isFolder = info.isDir();
#ifdef Q_OS_WIN
    QStringList args;
    if (!isFolder)
        args << QStringLiteral("/select,");
    args << QDir::toNativeSeparators(path);
    if (QProcess::startDetached(QStringLiteral("explorer"), args))
        return;
#endif
    // Reached on Windows only when explorer could not be started; elsewhere this is the one route,
    // and a file shows its containing folder.
    const QString folder = isFolder ? info.absoluteFilePath() : info.absolutePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

QString fileDialogFilter(const QString &description, const QStringList &patterns)
{
#ifdef Q_OS_WIN
    const QLatin1Char separator(';');
#else
    const QLatin1Char separator(' ');
#endif
    return QStringLiteral("%1 (%2)").arg(description, patterns.join(separator));
}

QString allFilesDialogFilter()
{
#ifdef Q_OS_WIN
    return QStringLiteral("All files (*.*)");
#else
    return QStringLiteral("All files (*)");
#endif
}
