#ifndef DECIMALROWS_H
#define DECIMALROWS_H

// Rows of typed amounts for the edits named fld_Rate (a percent field),
// fld_Factor (a four-decimal factor) and fld_Amount (a plain amount, with
// amount edits in whole units): columns edit, typed, stored and shown.
void addDecimalEditRows();

#endif
