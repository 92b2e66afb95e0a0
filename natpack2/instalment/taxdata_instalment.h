/*
 * Declares a form class that adds only its constructor and destructor to CTaxDataBase01, with no
 * fields.
 */
#ifndef TAXDATA_INSTALMENT_H
#define TAXDATA_INSTALMENT_H

#include "natpack2_global.h"
#include "forms/formheaders.h"

// The instalment worksheets.
class NATPACK2_EXPORT TaxData_Instalment : public CTaxDataBase01
{
public:
    TaxData_Instalment();
    ~TaxData_Instalment() override;
};

#endif
