#ifndef REGIONPACK_GLOBAL_H
#define REGIONPACK_GLOBAL_H

#include <QtCore/qglobal.h>

// A plug-in exports its entry points under plain C names.
#define REGIONPACK_ENTRY extern "C" Q_DECL_EXPORT

#if defined(REGIONPACK_LIBRARY)
#define REGIONPACK_EXPORT Q_DECL_EXPORT
#else
#define REGIONPACK_EXPORT Q_DECL_IMPORT
#endif

#endif
