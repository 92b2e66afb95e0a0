#ifndef AT1NETFILECLIENT_H
#define AT1NETFILECLIENT_H

#include "core/cstring.h"

#include <string>
#include <vector>

// Client of Alberta's corporate income tax net-filing service (SOAP 1.2):
// sends an AT1 filing XML file and reads the service's answer.

struct AT1NetfileResult
{
    CString host;
    int code = 0;
    CString errorCode;             // the service's code of a rejected filing
    CString message;
    CString confirmation;          // code 30001
    std::vector<CString> messages; // informational lines, in the order received
};

enum {
    AT1_RESULT_OK = 0,
    AT1_RESULT_REQUEST_NOT_BUILT = -1,
    AT1_RESULT_SEND_EXCEPTION = -99,
    AT1_RESULT_FILE_NOT_READ = -100,        // MakeAT1NetfileSoapRequest: missing, unreadable or empty
    AT1_RESULT_NO_RESPONSE_ELEMENT = -101,  // also when no answer came: the outcome is unknown
    AT1_RESULT_NO_RETURN_ELEMENT = -102,
    AT1_RESULT_REJECTED = -103,
    AT1_RESULT_NO_CONFIRMATION = -104       // only "30" codes, but no 30001: not filed
};

// The envelope around the AT1 file (UTF-8 path). The file's text goes inside
// a CDATA section, in Latin-1 as the request declares (characters beyond it
// become '?').
int MakeAT1NetfileSoapRequest(const char *at1Path, std::string &request);
int CallAT1NetFile(const char *at1Path, AT1NetfileResult &result);
int ParseAT1NetfileResponse(const std::string &response, AT1NetfileResult &result);

#endif
