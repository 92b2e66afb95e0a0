#ifndef T1135FILINGVALUES_H
#define T1135FILINGVALUES_H

#include "core/cstring.h"

#include <QString>

#include <map>
#include <string>

class CT2AppConfig;

// The form-filing service's variables of a T1135 filing: the filing number
// as BN, the settings' EFILER number and password, the tax year and the
// software code; for a partnership account (an "RZ" number) also the
// partnership number and the software revision date. The web access code
// is added by the wizard when the user chooses it.
std::map<std::string, CString> T1135FilingValues(const QString &filingNumber, const QString &taxYear,
                                                 const CT2AppConfig &settings);

#endif
