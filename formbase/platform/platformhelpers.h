#ifndef PLATFORMHELPERS_H
#define PLATFORMHELPERS_H

#include "formbase_global.h"

#include <QString>
#include <QStringList>

// The few things that differ between Windows and Linux.

// name becomes the platform's library file name for the plug-in base name
// ("lib%1.so" on Linux, "%1.dll" on Windows); the build folder is not used.
FORMBASE_EXPORT void getOSLibFilename(const QString &buildFolder, QString &name);

// Folder tag of the Qt build in the developer fallback path for plug-ins.
FORMBASE_EXPORT QString getQTBuildFolderNameVerStr();

// Opens the system file browser on the file (selected, where the platform
// can) or the folder. Nothing passes through a shell.
FORMBASE_EXPORT void showInFolder(const QString &path);

// One file-dialog filter entry in the form the platform's dialog matches:
// "CSV files (*.csv *.txt)" for Qt's own dialog, ';' between patterns for
// the Windows one.
FORMBASE_EXPORT QString fileDialogFilter(const QString &description, const QStringList &patterns);
FORMBASE_EXPORT QString allFilesDialogFilter();

#endif
