#ifndef REGIONPACK01_H
#define REGIONPACK01_H

#include "regionpack_global.h"

// The plug-in's own class; nothing uses it.
class REGIONPACK_EXPORT Regionpack01
{
public:
    Regionpack01();
};

#endif
