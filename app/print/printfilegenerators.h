#ifndef PRINTFILEGENERATORS_H
#define PRINTFILEGENERATORS_H

#include <functional>

class CTaxData_Form;
class QIODevice;

// What the developer generators of the print engine's files make the federal
// form objects and the test return with; the return document installs them.
// An unset entry makes nothing. Provincial forms come from the plug-ins'
// managers, which the generators load themselves.
struct PrintFileSources
{
    std::function<CTaxData_Form *(int formType)> createFormData;
    std::function<CTaxData_Form *(int gifiType)> createGIFIData;
    std::function<CTaxData_Form *(int slipType)> createSlipData;
    std::function<CTaxData_Form *()> createTaxNoteData;
    // An empty return with every form added, written as a return archive;
    // true when it was written.
    std::function<bool(QIODevice &)> writeTestPrintReturn;
};

void setPrintFileSources(const PrintFileSources &sources);

// With testReturn writes "print20262.t26" in the working folder; otherwise
// the Java constant classes and every form's engine files into the setting
// JAVAPROJPATH (nothing when it is empty).
void GeneratePrintFiles(bool testReturn);

#endif
