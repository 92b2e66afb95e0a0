/*
 * Makes NATPACK2_EXPORT export symbols where NATPACK2_LIBRARY is defined and import them
 * elsewhere.
 */
#ifndef NATPACK2_GLOBAL_H
#define NATPACK2_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(NATPACK2_LIBRARY)
#define NATPACK2_EXPORT Q_DECL_EXPORT
#else
#define NATPACK2_EXPORT Q_DECL_IMPORT
#endif

#endif
