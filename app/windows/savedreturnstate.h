#ifndef SAVEDRETURNSTATE_H
#define SAVEDRETURNSTATE_H

class IndividualTaxData;

// The return window keeps a copy of its return as last saved. The document's
// own copy and comparison leave out the GIFI schedules and the order of the
// forms; these take them in, so that an edit of a financial statement or a
// new order of the forms counts as a change too.

// copy becomes a copy of doc, GIFI schedules included.
void copyReturnState(IndividualTaxData &copy, IndividualTaxData &doc);
// doc differs from copy in a form, slip, note, GIFI schedule or the order of
// the forms.
bool returnStateDiffers(IndividualTaxData &doc, IndividualTaxData &copy);

#endif
