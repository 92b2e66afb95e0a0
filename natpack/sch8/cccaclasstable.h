#ifndef CCCACLASSTABLE_H
#define CCCACLASSTABLE_H

#include "natpack_global.h"

#include "core/cstring.h"

// The capital cost allowance classes: rate, accelerated-investment factors,
// half-year rule and proration, looked up by the class-number text ("8",
// "43.1"). Class texts are compared as texts, letter case ignored, never as
// numbers: "08" is no class.
class NATPACK_EXPORT CCCAClassTable
{
public:
    // The CCA rate in percent; 0 for a class the table does not hold.
    static double GetCCARate(const char *ccaClass);
    // Stores the class's rate and returns 1; a class without a rate leaves
    // rate as it is and returns 0.
    static int SetCCARate(const char *ccaClass, double &rate);
    // The factor of the immediate-expensing incentive for property that
    // becomes available for use in the calendar year.
    static double GetRIIPFactorRate(const char *ccaClass, int year);
    // The factor of the accelerated investment incentive.
    static double GetAIIPFactorRate(const char *ccaClass, int year);
    // Every class but 52 takes the half-year rule.
    static bool HasHalfYearRule(const char *ccaClass);
    // A short tax year prorates the allowance, except for classes 14 and 15;
    // compared exactly.
    static bool isDaysProrateApplicable(const CString &ccaClass);
};

#endif
