#ifndef PPGDATAAT1FILING_H
#define PPGDATAAT1FILING_H

#include "core/cstring.h"
#include "core/fields.h"
#include "forms/wsbasedata.h"

#include <map>
#include <string>

// The data of the online filing wizard. Never archived.
class PpgDataAT1Filing : public CWSBaseData
{
public:
    enum { FORM_AT1 = 140, FORM_T1135 = 173 };

    // vars: the request variables of the form-filing service, owned by the
    // caller; empty for the AT1. Without one the data keeps its own.
    PpgDataAT1Filing(int formType, std::map<std::string, CString> *vars);

    CStringField fld_term;
    CBoolField fld_bAgree;
    CStringField fld_at1_name;
    // The Alberta corporate account number, or the T1135 filing number.
    CStringField fld_at1_can;
    // The AT1 balance text, or "Tax year %1".
    CStringField fld_info;
    // The Alberta declaration, HTML (AT1 only).
    CString m_strTerms;
    int m_nFormType;
    std::map<std::string, CString> *m_pVars;

private:
    std::map<std::string, CString> m_ownVars;
};

#endif
