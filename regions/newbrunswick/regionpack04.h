#ifndef REGIONPACK04_H
#define REGIONPACK04_H

#include "regionpack_global.h"

// The plug-in's own class; nothing uses it.
class REGIONPACK_EXPORT Regionpack04
{
public:
    Regionpack04();
};

#endif
