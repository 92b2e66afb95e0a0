/*
 * Marks symbols for export while the library is built, for import elsewhere.
 */
#ifndef FORMBASE_GLOBAL_H
#define FORMBASE_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(FORMBASE_LIBRARY)
#define FORMBASE_EXPORT Q_DECL_EXPORT
#else
#define FORMBASE_EXPORT Q_DECL_IMPORT
#endif

#endif
