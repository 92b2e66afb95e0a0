#ifndef TESTFORM_H
#define TESTFORM_H

#include "core/datefields.h"
#include "core/fields.h"
#include "forms/taxdataform.h"

// A small form with fields of every type and roll-over rule, registered in
// this order. Field numbers are the filing line numbers of the fields.
class TestForm : public CTaxData_Form
{
public:
    explicit TestForm(int type = 2, int kind = FORM_KIND_FORM);

    CIntField fld_Choice;      // 110, a code list: -1 when nothing is chosen
    CIntField fld_Count;       // 120, incremented at roll-over
    CBoolField fld_Flag;       // 130
    CStringField fld_Name;     // 140, 60 characters
    CStringField fld_Note;     // 150, 40 characters, cleared at roll-over
    CFloatField fld_Amount;    // 160, cleared at roll-over
    CFloatField fld_Balance;   // 170, never negative, carried forward
    CPercentField fld_Rate;    // 180
    CDateField fld_Start;      // 190, one year later at roll-over
    CDateField fld_Filed;      // 200, cleared at roll-over
    CDateTimeField fld_Stamp;  // no number

    // Distinct values in every field.
    void fill();
};

// TestForm filing its amounts as the forms do: amounts below 0.009 in
// magnitude are left out, the others written as a plain line and recorded.
class TestFilingForm : public TestForm
{
public:
    TestFilingForm();
    void WriteNetfile(unsigned char purpose, NetfileFieldMap &fieldMap, FILE *file, int &counter) override;
};

#endif
