#ifndef PRINTPATHS_H
#define PRINTPATHS_H

#include <QString>

// The folders and files printing looks for; the only place that knows the
// platforms' layouts.

// The program's folder as the application object has it (the executable's
// before there is one).
QString programFolderPath();

// The runtime shipped beside the program.
QString bundledJvmLibraryPath(const QString &programFolder);

// The system's default runtime with links resolved; empty when there is none.
QString systemJvmLibraryPath();

#endif
