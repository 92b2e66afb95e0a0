#ifndef BUILDINFO_H
#define BUILDINFO_H

#include <QString>

// "Build date: Nov 28 2026 17:11:48": when this program was built.
QString buildDateText();

#endif
