#ifndef TAXSLIP_H
#define TAXSLIP_H

#include "core/cstring.h"

#include <QString>

#include <map>
#include <string>

class TiXmlElement;

// A slip delivered with the corporation data, held as named texts.
class TaxSlip
{
public:
    virtual ~TaxSlip();

    virtual int readFromXml(TiXmlElement *element) = 0;
    virtual int appendHtml(QString &html, int number) = 0;
    virtual int reserved1(void *unused) = 0;
    virtual void reserved2(void *unused);

    // Inserts or replaces; returns 1.
    virtual int setValue(const std::string &name, const CString &value);
    // UTF-8; "" when the name is absent.
    virtual std::string getText(const std::string &name) const;
    // 0 when the name is absent or the text is no number.
    virtual double getNumber(const std::string &name) const;

private:
    std::map<std::string, CString> m_values;
};

// RC210, Working income tax benefit advance payments.
class TaxSlipRC210 : public TaxSlip
{
public:
    int readFromXml(TiXmlElement *element) override;
    int appendHtml(QString &html, int number) override;
    int reserved1(void *unused) override;

    CString box10;
};

#endif
