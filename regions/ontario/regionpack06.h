#ifndef REGIONPACK06_H
#define REGIONPACK06_H

#include "regionpack_global.h"

// The plug-in's own class; nothing uses it.
class REGIONPACK_EXPORT Regionpack06
{
public:
    Regionpack06();
};

#endif
