#ifndef REGIONPACK09_H
#define REGIONPACK09_H

#include "regionpack_global.h"

// The plug-in's own class; nothing uses it.
class REGIONPACK_EXPORT Regionpack09
{
public:
    Regionpack09();
};

#endif
