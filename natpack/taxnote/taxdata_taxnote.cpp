/*
 * Sets up a form of kind FORM_KIND_FORM with no form number and no fields.
 */
#include "taxnote/taxdata_taxnote.h"

TaxData_TaxNote::TaxData_TaxNote()
    : CTaxData_Form(FORM_KIND_FORM, ENUMTYPE_FORM_NONE)
{
}

TaxData_TaxNote::~TaxData_TaxNote() = default;
