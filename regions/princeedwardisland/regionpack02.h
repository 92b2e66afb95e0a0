#ifndef REGIONPACK02_H
#define REGIONPACK02_H

#include "regionpack_global.h"

// The plug-in's own class; nothing uses it.
class REGIONPACK_EXPORT Regionpack02
{
public:
    Regionpack02();
};

#endif
