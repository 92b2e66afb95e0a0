/*
 * Works out the program's folder and the places of a Java runtime. The bundled path is only put
 * together and may name no file, while the system path is resolved on disk, and on Windows is
 * always empty.
 */
#include "print/printpaths.h"

#include "shell/tabwndapp.h"

#include <QCoreApplication>
#include <QFileInfo>

QString programFolderPath()
{
    TabWndApp *app = GetTabWndApp();
    // An unset folder counts like a missing application object.
    if (app && !app->programFolder.IsEmpty())
        return app->programFolder.m_str;
    return QCoreApplication::applicationDirPath();
}

QString bundledJvmLibraryPath(const QString &programFolder)
{
#ifdef Q_OS_WIN
    return QStringLiteral("%1/../jre/bin/classic/jvm.dll").arg(programFolder);
#else
    return QStringLiteral("%1/../jre/lib/server/libjvm.so").arg(programFolder);
#endif
}

QString systemJvmLibraryPath()
{
#ifdef Q_OS_WIN
    return QString();
#else
    // Debian's alternatives link to the chosen runtime; a missing target
    // gives an empty path.
    return QFileInfo(QStringLiteral("/usr/lib/jvm/default-java/lib/server/libjvm.so")).canonicalFilePath();
#endif
}
