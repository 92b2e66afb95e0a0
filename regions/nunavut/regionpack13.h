#ifndef REGIONPACK13_H
#define REGIONPACK13_H

#include "regionpack_global.h"

// The plug-in's own class; nothing uses it.
class REGIONPACK_EXPORT Regionpack13
{
public:
    Regionpack13();
};

#endif
