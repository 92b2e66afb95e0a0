#ifndef JVMLOCATIONS_H
#define JVMLOCATIONS_H

#include <QString>

// Where the Java runtime's library is looked for; the only place that knows
// the platforms' layouts.

// The runtime shipped beside the program.
QString bundledJvmLibraryPath(const QString &programFolder);

// The system's default runtime with links resolved; empty when there is none.
QString systemJvmLibraryPath();

#endif
