#ifndef PRINTFILEGENERATORS_H
#define PRINTFILEGENERATORS_H

#include <functional>

class CProvincialTaxManager;
class CTaxData_Form;
class QIODevice;

// What the developer generators of the print engine's files make their form
// objects with. The return document installs the program's factories, the
// provincial managers' operations and the test return; an unset entry makes
// nothing, and without all three provincial entries no plug-in is loaded.
struct PrintFileSources
{
    std::function<CTaxData_Form *(int formType)> createFormData;
    std::function<CTaxData_Form *(int gifiType)> createGIFIData;
    std::function<CTaxData_Form *(int slipType)> createSlipData;
    std::function<CTaxData_Form *()> createTaxNoteData;
    std::function<CTaxData_Form *(CProvincialTaxManager *, int formType)> createProvFormData;
    // True when the manager deleted the object itself.
    std::function<bool(CProvincialTaxManager *, int formType, CTaxData_Form *)> deleteProvFormData;
    std::function<void(CProvincialTaxManager *)> deleteManager;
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
