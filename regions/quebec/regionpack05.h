#ifndef REGIONPACK05_H
#define REGIONPACK05_H

#include "regionpack_global.h"

// The plug-in's own class; nothing uses it.
class REGIONPACK_EXPORT Regionpack05
{
public:
    Regionpack05();
};

#endif
