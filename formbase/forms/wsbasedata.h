#ifndef WSBASEDATA_H
#define WSBASEDATA_H

#include "formbase_global.h"
#include "core/cstring.h"

#include <cstdio>
#include <list>
#include <map>
#include <string>
#include <vector>

class CField;
class MyDataStream;

// A data object made of fields: the data behind a wizard, or a worksheet a
// form carries beside its fields. The form base stores the worksheet's
// elements inside its own archive block and hands it the block's
// name-to-value map on loading. Subclasses construct their field members,
// append them to m_fields and may set a name prefix.
class FORMBASE_EXPORT CWSBaseData
{
public:
    virtual ~CWSBaseData() = default;

    // Called before a wizard page shows the values; may rewrite them.
    virtual int prepareForDisplay();
    // Field values only, position by position up to the shorter list;
    // date-times are not copied.
    virtual CWSBaseData &copyFrom(const CWSBaseData &other);
    virtual void Serialize(unsigned int version, MyDataStream &ar);
    // The roll-over by field attribute; texts of attribute 5 are emptied
    // even when the values are kept.
    virtual void ChangeToNewYearData(bool keepValues);
    // Appends the worksheet's <f n="..">..</f> elements to out.
    virtual int writeToString(CString &out);
    // Each field by its full name, else by its old names in the order added,
    // else by its plain name; a field found under none keeps its value.
    virtual int readFromStringMap(std::map<std::string, CString> values);

    // Developer generators of the print engine's Java data class.
    virtual void WriteJavaFileDeclaration(FILE *file);
    virtual void WriteJavaFileContruction(FILE *file);

    // newName is a full name.
    void addFieldOldName(const char *newName, const char *oldName);
    // The prefix, "_" and the name.
    void getFldFullName(std::string name, std::string &fullName);

    std::vector<CField *> m_fields;
    std::map<std::string, std::list<std::string>> m_oldNames;
    std::string m_namePrefix;
};

#endif
