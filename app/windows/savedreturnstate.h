#ifndef SAVEDRETURNSTATE_H
#define SAVEDRETURNSTATE_H

class IndividualTaxData;

// The return window keeps a copy of its return as last saved. The document's
// own copy and comparison leave the GIFI schedules out; these take them in,
// so that an edit of a financial statement counts as a change too.

// copy becomes a copy of doc, GIFI schedules included.
void copyReturnState(IndividualTaxData &copy, IndividualTaxData &doc);
// doc differs from copy in a form, slip, note or GIFI schedule.
bool returnStateDiffers(IndividualTaxData &doc, IndividualTaxData &copy);

#endif
