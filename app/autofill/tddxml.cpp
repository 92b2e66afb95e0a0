/*
 * Thin lookups over the shared XML readers: one returns a child element, the other its text.
 */
#include "autofill/tddxml.h"

#include "util/xmlreaders.h"

TiXmlElement *tddChild(TiXmlElement *element, const char *name)
{
    return MyTiXmlHandle(element).FirstChildElement(name).ToElement();
}

CString tddChildText(TiXmlElement *element, const char *name)
{
    CString text;
    text.LoadString(getElementSubEleStringText(element, name));
    return text;
}
