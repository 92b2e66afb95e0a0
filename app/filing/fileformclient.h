#ifndef FILEFORMCLIENT_H
#define FILEFORMCLIENT_H

#include "core/cstring.h"

#include <map>
#include <string>

// Client of the CRA's form-filing service (SOAP 1.1), which receives a form's
// XML return (the T1135) in one of three envelopes: electronic filer (EFILER
// number and password), web access code, or partnership (T5 request, EFILER
// number and password).
//
// Variables: BN, efilerid, password, taxyear, softwareID; ptnrshipID and
// softwareRev for a partnership; WAC and AgrmtInd for the web access code.
// The envelope is the partnership one when ptnrshipID is given, else the one
// the user chose (webAccessCode): the web access code and the agreement
// indicator are sent only when the user chose to file with the code.

struct FileFormResult
{
    CString host;
    CString transmissionNumber;
    CString resultCode; // "480" or "481" accepted; "-1" no readable answer
    CString message;
    CString corporationName;
    CString taxYear;
    CString businessNumber;
};

enum {
    FILEFORM_RESULT_OK = 0, // an answer was read; resultCode tells whether it was accepted
    FILEFORM_RESULT_NOT_XML = 1,
    FILEFORM_RESULT_NOT_RECOGNISED = -2,
    FILEFORM_RESULT_REQUEST_NOT_BUILT = -1,
    FILEFORM_RESULT_CLOSING_NOT_BUILT = -10, // MakeFileFormServiceRequest only
    FILEFORM_RESULT_NO_REPLY = -10,          // the outcome is unknown
    FILEFORM_RESULT_SEND_EXCEPTION = -99
};

enum { FILEFORM_TYPE_T1135 = 173 };

int ExtractFormXml(bool partnership, bool webAccessCode, int formType, const std::map<std::string, CString> &vars,
                   const char *xmlPath, std::string &request);
int MakeFileFormServiceRequest(bool partnership, bool webAccessCode, std::string &request,
                               const std::map<std::string, CString> &vars, const std::string &formXml);
int CallFileFormService(bool webAccessCode, int formType, const std::map<std::string, CString> &vars,
                        const char *xmlPath, FileFormResult &result);
int ParseFileFormServiceResponse(bool partnership, const std::string &response, FileFormResult &result);

#endif
