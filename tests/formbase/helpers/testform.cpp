/*
 * Builds a small form whose fields register themselves by name, and a variant that files two of
 * its amounts. Tests construct the form, optionally fill it with known values and then exercise
 * the base class on it. The filing variant writes to the file and to the field map in one pass.
 */
#include "testform.h"

#include <cmath>
#include <cstdio>

// The base class takes kind before type, the reverse of this constructor.
TestForm::TestForm(int type, int kind)
    : CTaxData_Form(kind, type)
    , fld_Choice(110, -1, FIELD_ATTR_NONE)
    , fld_Count(120, 3, FIELD_ATTR_INCREMENT)
    , fld_Flag(130, 0)
    , fld_Name(140, "", 60, FIELD_FIRST_VERSION)
    , fld_Note(150, "", 40, FIELD_ATTR_CLEAR_TEXT, 0, FIELD_FIRST_VERSION)
    , fld_Amount(false, 0.0, 160, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_Balance(true, 0.0, 170, false, FIELD_ATTR_CARRY_FORWARD, 0, FIELD_FIRST_VERSION)
    , fld_Rate(0.0, 180, false, FIELD_FIRST_VERSION)
    , fld_Start(190, FIELD_ATTR_NEXT_YEAR)
    , fld_Filed(200, FIELD_ATTR_CLEAR_DATE)
    , fld_Stamp(FIELD_ATTR_NONE)
{
    registerField(fld_Choice, "fld_Choice");
    registerField(fld_Count, "fld_Count");
    registerField(fld_Flag, "fld_Flag");
    registerField(fld_Name, "fld_Name");
    registerField(fld_Note, "fld_Note");
    registerField(fld_Amount, "fld_Amount");
    registerField(fld_Balance, "fld_Balance");
    registerField(fld_Rate, "fld_Rate");
    registerField(fld_Start, "fld_Start");
    registerField(fld_Filed, "fld_Filed");
    registerField(fld_Stamp, "fld_Stamp");
}

void TestForm::fill()
{
    fld_Choice.m_value = 4;
    fld_Count.m_value = 7;
    fld_Flag.m_value = 1;
    // The accent and the markup characters make encoding and escaping errors visible in tests that
    // use this name.
    fld_Name.m_value = CString(QStringLiteral("Caf\u00e9 <Nord> & Fils"));
    fld_Note.m_value = CString("note");
    fld_Amount.m_value = 1234.56;
    fld_Balance.m_value = 99.5;
    fld_Rate.m_value = 12.3456;
    fld_Start.m_date = QDate(2025, 4, 1);
    fld_Filed.m_date = QDate(2026, 3, 15);
    fld_Stamp.m_dateTime = QDateTime(QDate(2026, 2, 3), QTime(14, 5, 6));
}

TestFilingForm::TestFilingForm() = default;

void TestFilingForm::WriteNetfile(unsigned char, NetfileFieldMap &fieldMap, FILE *file, int &)
{
    for (CFloatField *amount : {&fld_Amount, &fld_Balance}) {
        const double v = amount->m_value;
        // Skipped amounts reach neither the file nor the map.
        if (std::fabs(v) < 0.009)
            continue;
        const double x = GetDoubleValueForNetfile(v);
        // The cast truncates toward zero, so the half added away from zero rounds: 12.5 becomes 13
        // and -12.5 becomes -13.
        if (file)
            std::fprintf(file, "%03d%lld%c", amount->m_fieldNumber, static_cast<long long>(x > 0 ? x + 0.5 : x - 0.5),
                         NETFILE_LINE_END);
        // Recorded even when file is null, and with the field's own value rather than the
        // converted one.
        addFloatValue(fieldMap, amount->m_fieldNumber, v, 1);
    }
}
