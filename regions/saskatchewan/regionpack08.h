#ifndef REGIONPACK08_H
#define REGIONPACK08_H

#include "regionpack_global.h"

// The plug-in's own class; nothing uses it.
class REGIONPACK_EXPORT Regionpack08
{
public:
    Regionpack08();
};

#endif
