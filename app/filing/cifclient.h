#ifndef CIFCLIENT_H
#define CIFCLIENT_H

#include "core/cstring.h"

#include <QString>

#include <map>
#include <string>

// Client of the CRA's corporation internet-filing web service: return filing
// with the ".cor" file attached, and pre-validation of the business number
// and tax-year dates. Credentials travel in a WS-Security user-name token:
// the EFILER number and password, or the Web Access Code with an empty
// password.

struct CIFResultStruct
{
    std::string host;
    int status = 0;       // 0 accepted, 1 rejected with an error message, -1 no readable answer
    CString timestamp;
    CString confirmation; // filing: confirmation number; pre-validation: the success flag
    CString message;
    CString errorCode;
};

enum {
    CIF_RESULT_OK = 0,
    CIF_RESULT_REJECTED = 1,
    // No answer: no connection, an HTTP error or the time limit. For a
    // filing the message says that its outcome is unknown.
    CIF_RESULT_NO_CONNECTION = 190,
    // The internet-filing file could not be read, or is empty; nothing sent.
    CIF_RESULT_FILE_NOT_READ = 191,
    CIF_RESULT_FILING_ANSWER_UNREADABLE = 255,
    CIF_RESULT_PREVALIDATE_ANSWER_UNREADABLE = -1
};

// The filing envelope with the credentials in its token; request is emptied
// first. The template engine's result.
int MakeCIFSoapRequest(CString &request, const std::string &efilerId, const std::string &password);

// The pre-validation envelope (UTF-8) from the caller's values (efilerid,
// password, softwareID) and the T2's (BN, BName, BType, TYSDate, TYEDate and,
// when the return needs them, TYSTime and TYETime). It holds the password:
// it is kept in memory only. request is emptied first. The template engine's
// result.
int MakePreValidateRequest(std::string &request, const std::map<std::string, CString> &vars);

// Files the internet-filing file at corPath (UTF-8).
int CallCRAFileReturn(const std::string &user, const std::string &password, const std::string &corPath,
                      CIFResultStruct &result);

// Sends a pre-validation envelope made by MakePreValidateRequest.
int CallCRAPreValidate(const std::string &request, CIFResultStruct &result);

int ParseFileReturnResponse(const char *responseElement, const QString &answer, CIFResultStruct &result);
int ParsePreValidateResponse(const char *responseElement, const std::string &answer, CIFResultStruct &result);

#endif
