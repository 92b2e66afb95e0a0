#ifndef FORMHEADERS_H
#define FORMHEADERS_H

#include "formbase_global.h"
#include "core/datefields.h"
#include "core/fields.h"
#include "forms/taxdataform.h"

#include <map>
#include <string>

// Bases that carry the identification block the return document copies
// from the T2 return into every schedule. The block's fields are registered
// before any field of the deriving class, so they lead the archive block.

// Federal schedules, GIFI schedules and attached documents.
class FORMBASE_EXPORT CTaxDataBase01 : public CTaxData_Form
{
public:
    explicit CTaxDataBase01(ENUMTYPE_FORM form);
    explicit CTaxDataBase01(ENUMTYPE_GIFI gifi);
    explicit CTaxDataBase01(ENUMTYPE_SLIP slip);
    ~CTaxDataBase01() override;

    bool shouldSkipWriteNetfile() override;

    CStringField fld_CorpName2;
    CStringField fld_BusiNumber;
    CDateField fld_TaxYearStart;
    CDateField fld_TaxYearEnd;

    // The return's exchange rate, set by the return document; not archived.
    float m_fExchangeRate;

private:
    CTaxDataBase01(int kind, int type);
};

// The Alberta AT1 forms.
class FORMBASE_EXPORT CABTaxDataBase01 : public CTaxDataBase01
{
public:
    explicit CABTaxDataBase01(ENUMTYPE_FORM form);
    ~CABTaxDataBase01() override;

    CStringField fld_ABCorpName;
    CStringField fld_ABBusiNumber;
    CDateField fld_ABTaxYearStart;
    CDateField fld_ABTaxYearEnd;
};

// The Quebec CO-17 forms.
class FORMBASE_EXPORT CQCTaxDataBase01 : public CTaxDataBase01
{
public:
    explicit CQCTaxDataBase01(ENUMTYPE_FORM form);
    ~CQCTaxDataBase01() override;

    CStringField fld_QCCorpName;
    CStringField fld_QCNEQ;   // Quebec enterprise number
    CStringField fld_QCNumID; // Quebec identification number
    CDateField fld_QCTaxYearStart;
    CDateField fld_QCTaxYearEnd;
};

// Attached documents and slips, with what the filing of attachments asks.
class FORMBASE_EXPORT CSlipTaxDataBase01 : public CTaxDataBase01
{
public:
    explicit CSlipTaxDataBase01(ENUMTYPE_SLIP slip);
    ~CSlipTaxDataBase01() override;

    // "<slip code> - <name>": the name from GetDocName, else fld_name, else "Untitled".
    void GetDisplayName(CString &name) override;

    virtual void GetDocName(CString &name);
    virtual void GetDocID(CString &id);
    // "no description yet" when the description is blank.
    virtual void GetDocDescription(CString &description);
    // -1000: no content of its own.
    virtual int getSlipContentForAttachDoc(CString &content, std::map<std::string, CString> &values);
    virtual void updateConfirmationCode(const CString &confirmation, const CString &fileDate);

    CStringField fld_name;
    CStringField fld_description;
    CStringField fld_confirmation; // cleared at roll-over
    CStringField fld_filedate;     // cleared at roll-over
};

#endif
