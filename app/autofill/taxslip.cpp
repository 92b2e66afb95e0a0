/*
 * Keeps slip values in two ways: the base class looks texts up by name, while the RC210 slip has
 * its amount in box10, which readFromXml fills and appendHtml prints.
 */
#include "autofill/taxslip.h"

#include "autofill/tddhtml.h"
#include "util/texthelpers.h"

#include <tinyxml.h>

TaxSlip::~TaxSlip() = default;

void TaxSlip::reserved2(void *) {}

int TaxSlip::setValue(const std::string &name, const CString &value)
{
    m_values[name] = value;
    return 1;
}

std::string TaxSlip::getText(const std::string &name) const
{
    const auto it = m_values.find(name);
    return it == m_values.end() ? std::string() : it->second.toStdStringUTF8();
}

double TaxSlip::getNumber(const std::string &name) const
{
    const auto it = m_values.find(name);
    return it == m_values.end() ? 0.0 : myStringToDouble(it->second.toStdStringLatin1());
}

int TaxSlipRC210::readFromXml(TiXmlElement *element)
{
    if (!element)
        return 0;
    for (TiXmlElement *child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char *text = child->GetText();
        const char *box = child->Attribute("boxNumber");
        // The box is known by its boxNumber attribute, not by the element name. Both pointers are
        // null when absent, and a std::string must not be built from null.
        if (text && box && std::string(box) == "10")
            box10.LoadString(text);
    }
    return 0;
}

int TaxSlipRC210::appendHtml(QString &html, int number)
{
    // The number is padded to two digits, so slip 3 is headed "03 - RC210 Slip".
    html += QStringLiteral("<h2 color=\"ff00ff\">%1 - RC210 Slip</h2><br>").arg(number, 2, 10, QLatin1Char('0'));
    html += QStringLiteral("<h1 color=\"000000\">");
    // Adds nothing for an empty box, which leaves the heading alone.
    appendHtmlLine(html, box10, "Box 10 - WITB Advance Payment Amount");
    html += QStringLiteral("</h1>");
    return 0;
}

int TaxSlipRC210::reserved1(void *)
{
    return 0;
}
