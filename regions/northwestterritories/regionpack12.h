#ifndef REGIONPACK12_H
#define REGIONPACK12_H

#include "regionpack_global.h"

// The plug-in's own class; nothing uses it.
class REGIONPACK_EXPORT Regionpack12
{
public:
    Regionpack12();
};

#endif
