#ifndef WSBASEDATA_H
#define WSBASEDATA_H

#include "formbase_global.h"
#include "core/cstring.h"

#include <cstdio>
#include <map>
#include <string>

// A worksheet a form carries beside its fields. The form base stores the
// worksheet's elements inside its own archive block and hands it the block's
// name-to-value map on loading.
class FORMBASE_EXPORT CWSBaseData
{
public:
    virtual ~CWSBaseData() = default;

    // Appends the worksheet's <f n="..">..</f> elements to out.
    virtual int writeToString(CString &out) { return 0; }
    virtual int readFromStringMap(std::map<std::string, CString> values) { return 0; }

    // Developer generators of the print engine's Java data class.
    virtual void WriteJavaFileDeclaration(FILE *file) {}
    virtual void WriteJavaFileContruction(FILE *file) {}
};

#endif
