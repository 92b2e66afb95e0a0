#ifndef REGIONPACK03_H
#define REGIONPACK03_H

#include "regionpack_global.h"

// The plug-in's own class; nothing uses it.
class REGIONPACK_EXPORT Regionpack03
{
public:
    Regionpack03();
};

#endif
