#ifndef DOCUMENTHOST_H
#define DOCUMENTHOST_H

#include "core/cstring.h"

#include <functional>

// What the return document takes from the program around it: a few settings
// and the wait cursor. The application object installs its own; unset parts
// give empty texts and no cursor, which is what the tests and tools see.
struct DocumentHost {
    std::function<CString()> efileNumber;      // the EFILE number setting
    std::function<CString()> preparerName;     // the business-name setting
    std::function<CString()> representativeId; // the representative id setting
    std::function<CString()> softwareCode;     // the software identification code ("QV17")
    std::function<CString()> businessPhone;    // the preparer's settings for the summary form
    std::function<CString()> businessAddr;
    std::function<CString()> businessCity;
    std::function<CString()> businessProv;
    std::function<CString()> businessPostcode;
    std::function<void(bool busy)> setBusy;    // wait cursor on and off
};

// Replaces the host and returns the previous one.
DocumentHost setDocumentHost(const DocumentHost &host);
const DocumentHost &documentHost();

// The setting's text, empty when the host gives none.
CString hostText(const std::function<CString()> &setting);

// Shows the host's wait cursor for its lifetime.
class DocumentBusyScope
{
public:
    DocumentBusyScope();
    ~DocumentBusyScope();
    DocumentBusyScope(const DocumentBusyScope &) = delete;
    DocumentBusyScope &operator=(const DocumentBusyScope &) = delete;
};

#endif
