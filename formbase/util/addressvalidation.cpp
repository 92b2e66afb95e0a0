/*
 * Checks the parts of an address and appends one message for each part that fails. Both entry
 * points build a Messages object over the caller's list, test their own street fields, pass the
 * shared city, country, region and postal code tests to checkCityAndRegion, and end in finish(),
 * which adds the count to the caller's running total. Messages therefore come out in a fixed
 * order, street first.
 */
#include "util/addressvalidation.h"

#include "core/fields.h"
#include "forms/codetables.h"
#include "util/checks.h"

namespace {

// The caller's format takes two texts; only %s and %% are read from it, so a
// stray conversion in a format can never read past the arguments.
CString fillFormat(const char *format, const char *label, const char *section)
{
    // A null format yields the label alone, and a null section an empty text.
    const QString pattern = QString::fromUtf8(format ? format : "%s");
    const QString args[2] = {QString::fromUtf8(label), QString::fromUtf8(section ? section : "")};
    QString out;
    int used = 0;
    for (int i = 0; i < pattern.length(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.length()) {
            const QChar next = pattern.at(i + 1);
            if (next == QLatin1Char('s')) {
                // A third %s is consumed but adds nothing. With "City" and "mailing address", "%s
                // in [%s]" gives "City in [mailing address]".
                if (used < 2)
                    out += args[used++];
                ++i;
                continue;
            }
            if (next == QLatin1Char('%')) {
                out += c;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return CString(out);
}

class Messages
{
public:
    Messages(std::list<CString> &list, const char *format, const char *section)
        : m_list(list), m_format(format), m_section(section)
    {
    }

    void add(const char *label)
    {
        m_list.push_back(fillFormat(m_format, label, m_section));
        ++m_count;
    }
    int count() const { return m_count; }

private:
    // The list is held by reference and the two texts as bare pointers, so all three must outlive
    // this object; it lives only within one validate call.
    std::list<CString> &m_list;
    const char *m_format;
    const char *m_section;
    int m_count = 0;
};

bool blank(const CStringField &field)
{
    return field.IsEmptyIfRemoveBlank();
}

// A code names a row when it is above 0 and the bounds-checked lookup finds it.
bool chosen(int code, const char *rowName)
{
    return code > 0 && rowName && *rowName;
}

void checkCityAndRegion(Messages &out, CStringField &city, const CIntField &provinceOrState,
                        const CIntField &country, CStringField &postalCode)
{
    if (blank(city))
        out.add("City");

    const int countryCode = country.m_value;
    if (!chosen(countryCode, getCountryInfo(countryCode).name)) {
        // The region and postal code rules depend on the country, so without one they are skipped
        // and a single message is added.
        out.add("Country");
        return;
    }
    const int region = provinceOrState.m_value;
    // A named copy keeps the buffer alive for the c_str() calls below.
    const std::string code = postalCode.m_value.toStdStringUTF8();
    if (countryCode == 1) {
        if (!chosen(region, getProvInfo(region).name))
            out.add("Province");
        if (blank(postalCode) || !CheckCAPostCode(code.c_str()))
            out.add("Postal code");
    } else if (countryCode == 2) {
        if (!chosen(region, getUSStateInfo(region).name))
            out.add("State");
        if (blank(postalCode) || !CheckUSPostCode(code.c_str()))
            out.add("Postal code");
    }
}

int finish(long &errors, const Messages &out)
{
    // Adds to errors instead of setting it, so a form can run several checks over one total.
    errors += out.count();
    return out.count();
}

} // namespace

int validateAddr(long &errors, std::list<CString> &messages, CStringField &streetNumber, CStringField &streetName,
                 CStringField &city, const CIntField &provinceOrState, const CIntField &country,
                 CStringField &postalCode, const char *format, const char *section)
{
    Messages out(messages, format, section);
    // Number and name share one message, so two bad fields here still count as one error.
    if (blank(streetNumber) || streetNumber.m_value.GetLength() > 8 || blank(streetName))
        out.add("Street number/name");
    checkCityAndRegion(out, city, provinceOrState, country, postalCode);
    return finish(errors, out);
}

int validateAddr2(long &errors, std::list<CString> &messages, CStringField &street, CStringField &,
                  CStringField &city, const CIntField &provinceOrState, const CIntField &country,
                  CStringField &postalCode, const char *format, const char *section)
{
    Messages out(messages, format, section);
    if (blank(street))
        out.add("Street address");
    checkCityAndRegion(out, city, provinceOrState, country, postalCode);
    return finish(errors, out);
}
