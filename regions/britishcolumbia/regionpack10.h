#ifndef REGIONPACK10_H
#define REGIONPACK10_H

#include "regionpack_global.h"

// The plug-in's own class; nothing uses it.
class REGIONPACK_EXPORT Regionpack10
{
public:
    Regionpack10();
};

#endif
