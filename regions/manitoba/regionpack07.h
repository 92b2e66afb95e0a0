#ifndef REGIONPACK07_H
#define REGIONPACK07_H

#include "regionpack_global.h"

// The plug-in's own class; nothing uses it.
class REGIONPACK_EXPORT Regionpack07
{
public:
    Regionpack07();
};

#endif
