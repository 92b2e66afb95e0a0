#ifndef BENCHRETURN_H
#define BENCHRETURN_H

#include "document/individualtaxdata.h"

#include <memory>

// A large return: every form the program and the plug-ins know, every GIFI
// schedule, notes and attached documents, every field filled.
std::unique_ptr<IndividualTaxData> largeReturn();

// Distinct, non-default values in every field of the form.
void fillFields(CTaxData_Form &form);

// The benchmark program's main: the plug-ins are found next to it, message
// boxes are answered at once and amounts are whole dollars, as in the program.
int runBenchmarks(int argc, char **argv);

#endif
