#ifndef XMLREADERS_H
#define XMLREADERS_H

#include "formbase_global.h"
#include "core/cstring.h"

#include <tinyxml.h>

#include <map>
#include <string>

// Readers over a TinyXML tree. Child elements are found by the end of their
// tag name, without regard to case, so "soap:Status" or "STATUS" answers to
// "status". The readers never fail: a miss gives "", the default or a null
// handle.

class FORMBASE_EXPORT MyTiXmlHandle : public TiXmlHandle
{
public:
    MyTiXmlHandle(TiXmlNode *node);
    virtual ~MyTiXmlHandle();

    MyTiXmlHandle FirstChildElement() const;
    // The prefix is accepted and not used: any prefix, or none, matches.
    MyTiXmlHandle FirstChildElement(const char *name, const char *prefix) const;
    MyTiXmlHandle FirstChildElement(const char *name) const;
};

// Attribute of the first child named exactly child.
FORMBASE_EXPORT const char *getElementSubEleStringAttribute(TiXmlElement *element, const char *child,
                                                            const char *attribute);
FORMBASE_EXPORT const char *getElementSubEleStringText(TiXmlElement *element, const char *name);
// A text that is not wholly a decimal integer gives 0; an empty one the default.
FORMBASE_EXPORT int getElementSubEleStringAsInt(TiXmlElement *element, const char *name, int def);
// "true"/"1" and "false"/"0" in any case; anything else the default.
FORMBASE_EXPORT bool getElementSubEleStringAsBool(TiXmlElement *element, const char *name, bool def);
FORMBASE_EXPORT float getElementSubEleAsFloat(TiXmlElement *element, const char *name, float def);

// From the first child "f" on, every sibling with an attribute "n" stores
// n => its text (UTF-8); a later duplicate wins.
FORMBASE_EXPORT void readXMLFieldsToStringMap(TiXmlElement *element, std::map<std::string, CString> &values);

#endif
