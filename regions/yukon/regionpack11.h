#ifndef REGIONPACK11_H
#define REGIONPACK11_H

#include "regionpack_global.h"

// The plug-in's own class; nothing uses it.
class REGIONPACK_EXPORT Regionpack11
{
public:
    Regionpack11();
};

#endif
