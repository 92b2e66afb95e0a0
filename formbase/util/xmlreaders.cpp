/*
 * Finds child elements in a TinyXML tree and reads their text as strings, numbers or booleans. Two
 * ways in share childBySuffix: MyTiXmlHandle walks down through nested levels, and the text
 * readers go through childText to read one direct child. Attribute and field-map reads use
 * TinyXML's exact names instead. Nothing is stored between calls, and pointers to text found in
 * the tree belong to it, so they last no longer than the node they came from.
 */
#include "util/xmlreaders.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool endsWithNoCase(const char *text, const char *suffix)
{
    const size_t n = std::strlen(text);
    const size_t m = std::strlen(suffix);
    // Keeps n - m below from wrapping, since both are unsigned.
    if (m > n)
        return false;
    const char *tail = text + (n - m);
    for (size_t i = 0; i < m; ++i)
        if (asciiLower(tail[i]) != asciiLower(suffix[i]))
            return false;
    return true;
}

bool equalsNoCase(const char *a, const char *b)
{
    return std::strlen(a) == std::strlen(b) && endsWithNoCase(a, b);
}

TiXmlElement *childBySuffix(TiXmlNode *node, const char *name)
{
    if (!node || !name)
        return nullptr;
    // Direct children only, in document order: for "status" an earlier "orderStatus" wins over a
    // later "status".
    for (TiXmlElement *child = node->FirstChildElement(); child; child = child->NextSiblingElement())
        if (endsWithNoCase(child->Value(), name))
            return child;
    return nullptr;
}

// The child's text, or null when the child is missing or has none.
const char *childText(TiXmlElement *element, const char *name)
{
    TiXmlElement *child = childBySuffix(element, name);
    return child ? child->GetText() : nullptr;
}

// Optional sign and digits only, within int.
bool parseDecimalInt(const char *text, int &value)
{
    const char *end = text + std::strlen(text);
    const char *p = text;
    // from_chars takes a minus but no plus, so the plus is stepped over here.
    if (p != end && *p == '+')
        ++p;
    if (p == end || *p == '+')
        return false;
    long long v = 0;
    auto result = std::from_chars(p, end, v, 10);
    // ptr must reach the end, which refuses "12a" and "12.0". Reading into a long long lets
    // 2147483648 be seen and refused by the range test.
    if (result.ec != std::errc() || result.ptr != end || v < INT_MIN || v > INT_MAX)
        return false;
    value = int(v);
    return true;
}

} // namespace

MyTiXmlHandle::MyTiXmlHandle(TiXmlNode *node) : TiXmlHandle(node) {}

MyTiXmlHandle::~MyTiXmlHandle() = default;

MyTiXmlHandle MyTiXmlHandle::FirstChildElement() const
{
    TiXmlNode *node = ToNode();
    // A null node gives a null handle, so a chain of calls can run through a missing level and be
    // tested once at its end.
    return MyTiXmlHandle(node ? node->FirstChildElement() : nullptr);
}

MyTiXmlHandle MyTiXmlHandle::FirstChildElement(const char *name, const char * /*prefix*/) const
{
    return MyTiXmlHandle(childBySuffix(ToNode(), name));
}

MyTiXmlHandle MyTiXmlHandle::FirstChildElement(const char *name) const
{
    return FirstChildElement(name, "ns");
}

const char *getElementSubEleStringAttribute(TiXmlElement *element, const char *child, const char *attribute)
{
    if (!element || !child || !attribute)
        return "";
    TiXmlElement *sub = element->FirstChildElement(child);
    const char *value = sub ? sub->Attribute(attribute) : nullptr;
    return value ? value : "";
}

const char *getElementSubEleStringText(TiXmlElement *element, const char *name)
{
    const char *text = childText(element, name);
    return text ? text : "";
}

int getElementSubEleStringAsInt(TiXmlElement *element, const char *name, int def)
{
    const char *text = childText(element, name);
    if (!text || !*text)
        return def;
    int value = 0;
    // The default stands only for missing or empty text: "12a" gives 0 even when def is 5.
    return parseDecimalInt(text, value) ? value : 0;
}

bool getElementSubEleStringAsBool(TiXmlElement *element, const char *name, bool def)
{
    const char *text = childText(element, name);
    if (!text)
        return def;
    if (equalsNoCase(text, "true") || std::strcmp(text, "1") == 0)
        return true;
    if (equalsNoCase(text, "false") || std::strcmp(text, "0") == 0)
        return false;
    return def;
}

float getElementSubEleAsFloat(TiXmlElement *element, const char *name, float def)
{
    const char *text = childText(element, name);
    if (!text)
        return def;
    // atof's reading of a leading number, but in the C locale whatever the
    // user's, and never an infinite or NaN value.
    const char *end = text + std::strlen(text);
    const char *p = text;
    while (p != end && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
        ++p;
    if (p != end && *p == '+' && p + 1 != end && p[1] != '-')
        ++p;
    float value = 0.0f;
    auto result = std::from_chars(p, end, value, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument)
        return 0.0f;
    // Reached by "1e99", too large for a float, and by "inf"; both give def, while "abc" gave 0
    // above and "12.5kg" gives 12.5.
    if (result.ec != std::errc() || !std::isfinite(value))
        return def;
    return value;
}

void readXMLFieldsToStringMap(TiXmlElement *element, std::map<std::string, CString> &values)
{
    if (!element)
        return;
    for (TiXmlElement *f = element->FirstChildElement("f"); f; f = f->NextSiblingElement()) {
        const char *key = f->Attribute("n");
        if (!key)
            continue;
        const char *text = f->GetText();
        CString value;
        // An "f" without text stores an empty value, replacing what the map held under that key;
        // keys not met here are left as they were.
        value.LoadString(text ? text : "");
        values[key] = value;
    }
}
