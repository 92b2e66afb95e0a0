/*
 * Makes NATPACK_EXPORT export symbols inside the library and import them elsewhere.
 */
#ifndef NATPACK_GLOBAL_H
#define NATPACK_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(NATPACK_LIBRARY)
#define NATPACK_EXPORT Q_DECL_EXPORT
#else
#define NATPACK_EXPORT Q_DECL_IMPORT
#endif

#endif
