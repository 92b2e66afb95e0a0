#ifndef AT1XMLWRITER_H
#define AT1XMLWRITER_H

#include "core/cstring.h"
#include "filing/filingfile.h"
#include "forms/formregistry.h"
#include "forms/netfilelines.h"

#include <cstdio>
#include <functional>
#include <vector>

class CTaxData_Form;

// The Alberta AT1 filing XML: the AT1 return and its schedules as one
// ReturnSubmission document, UTF-8 without declaration or byte-order mark,
// lines ended by a line feed alone. The NetFile client sends it inside a
// CDATA section; the print engine reads its bar code from it.

enum {
    AT1_PURPOSE_NETFILE = 4,
    AT1_PURPOSE_RSI_PRINT = 8
};

enum {
    AT1XML_OK = 0,
    AT1XML_NO_FILE = FILING_FILE_NO_FILE,          // 107
    AT1XML_NOT_VALID = 118,                        // validation errors, the dialog was shown
    AT1XML_NOT_READY = -35,                        // a readiness question was declined
    AT1XML_NOT_CREATED = -50,                      // the file could not be created
    AT1XML_NOT_WRITTEN = FILING_FILE_NOT_WRITTEN   // -70: a write failed, the file was removed
};

// One entry of the return's form list.
struct AT1XmlForm {
    ENUMTYPE_FORM formType;
    CTaxData_Form *data;
};

// Writes the complete EDI schedule (the Alberta manager through the plug-in
// holder); its result is not used.
typedef std::function<int(unsigned char purpose, NetfileFieldMap &fieldMap, FILE *file, int &counter)>
    AT1EdiScheduleWriter;

// The return document's AT1 writer: the Alberta forms of the list that have
// a filing code (not the AT4960), in filing-code order, equal codes in list
// order, expired forms left out; the EDI schedule for purpose 4 only.
// AT1XML_NO_FILE, the template engine's code when the head could not be
// written, AT1XML_NOT_WRITTEN when a write failed, else 0.
int writeAT1Netfile(FILE *file, unsigned char purpose, const std::vector<AT1XmlForm> &forms,
                    const AT1EdiScheduleWriter &ediSchedule);

// "<base name>_AT1NET.xml"
CString AT1NetfileName(const CString &baseName);

// What the return window lends to the file's creation.
struct AT1NetfileSteps {
    std::function<void()> putDataToDoc;
    // Nonzero when the return has errors (the user has been told).
    std::function<int(unsigned char purpose)> validateReturn;
    std::function<bool(unsigned char purpose)> checkReadyForCIF;
    std::function<int(FILE *file, unsigned char purpose)> writeAT1Netfile;
    // A message box with the return window as parent.
    std::function<void(const CString &text)> tell;
    CString baseName;               // the return's output base name
    CString folder;                 // the PDF output folder (RetPdfPath)
    bool certificationTest = false; // MODEDEBUG: write even with errors
    CString supportEmail = filingSupportEmail();
};

// The return window's creation of the AT1 file. path is set before the file
// is opened. 0, AT1XML_NOT_VALID, AT1XML_NOT_READY, AT1XML_NOT_CREATED (after
// a message), or the writer's result; after a failed write
// (AT1XML_NOT_WRITTEN, with a message) or any other writer failure no file is
// left behind.
int createAT1Netfile(const AT1NetfileSteps &steps, unsigned char purpose, CString &path);

#endif
