#ifndef RETURNSTEPS_P_H
#define RETURNSTEPS_P_H

// What the return document's calculation, return-level steps and validation
// share: the federal form classes and the small rules every transfer
// between forms follows.

#include "core/fields.h"
#include "document/individualtaxdata.h"
#include "document/taxformentries.h"
#include "forms/formids.h"
#include "forms/formregistry.h"

#include "gifi/cgifidata_farm_income.h"
#include "gifi/cgifidata_summaryincome.h"
#include "gifi/taxdata_gifi_balance_sch100.h"
#include "gifi/taxdata_gifi_income_nonfarm.h"
#include "gifi/taxdata_gifi_noteschecklist.h"
#include "gst/ctaxdata_gst_return.h"
#include "rc59/taxdata_rc59.h"
#include "rc59/taxdata_rc59x.h"
#include "sch1/taxdata_sch1.h"
#include "sch10/taxdata_sch10.h"
#include "sch12/taxdata_sch12.h"
#include "sch13/taxdata_sch13.h"
#include "sch14/taxdata_sch14.h"
#include "sch15/taxdata_sch15.h"
#include "sch16/taxdata_sch16.h"
#include "sch17/taxdata_sch17.h"
#include "sch18/taxdata_sch18.h"
#include "sch2/taxdata_sch2.h"
#include "sch20/taxdata_sch20.h"
#include "sch21/taxdata_sch21.h"
#include "sch21/taxdata_sch21_extraprov.h"
#include "sch22/taxdata_sch22.h"
#include "sch23/taxdata_sch23.h"
#include "sch24/ctaxdata_sch24.h"
#include "sch27/taxdata_sch27.h"
#include "sch29/taxdata_sch29.h"
#include "sch3/taxdata_sch3.h"
#include "sch31/taxdata_sch31.h"
#include "sch33/taxdata_sch33.h"
#include "sch39/taxdata_sch39.h"
#include "sch4/taxdata_sch4.h"
#include "sch42/taxdata_sch42.h"
#include "sch43/taxdata_sch43.h"
#include "sch49/taxdata_sch49.h"
#include "sch5/taxdata_sch5.h"
#include "sch50/taxdata_sch50.h"
#include "sch53/ctaxdata_sch53.h"
#include "sch54/taxdata_sch54.h"
#include "sch54/taxdata_sch54_ws_amalgamation.h"
#include "sch54/taxdata_sch54_ws_ccpc.h"
#include "sch54/taxdata_sch54_ws_windup.h"
#include "sch55/taxdata_sch55.h"
#include "sch58/taxdata_sch58.h"
#include "sch7/taxdata_sch7.h"
#include "sch8/taxdata_sch8.h"
#include "sch88/taxdata_sch88.h"
#include "sch9/taxdata_sch9.h"
#include "sch91/taxdata_sch91.h"
#include "sch97/taxdata_sch97.h"
#include "t1131/taxdata_t1131.h"
#include "t1134/taxdata_t1134.h"
#include "t1134/taxdata_t1134supplement.h"
#include "t1135/taxdata_t1135new.h"
#include "t1145/taxdata_t1145.h"
#include "t1146/taxdata_t1146.h"
#include "t1177/taxdata_t1177.h"
#include "t183corp/taxdata_t183corp.h"
#include "t1ks/taxdata_t1ksnew.h"
#include "t2/taxdata_t2new.h"
#include "t661/taxdata_t661.h"
#include "taxnote/taxdata_taxnote.h"

#include "sch130/taxdata_sch130.h"
#include "sch34/taxdata_sch34.h"
#include "sch38/taxdata_sch38.h"
#include "sch56/taxdata_sch56.h"
#include "sch59/taxdata_sch59.h"
#include "sch6/taxdata_sch6.h"
#include "sch63/taxdata_sch63.h"
#include "sch67/taxdata_sch67.h"
#include "sch68/taxdata_sch68.h"
#include "sch71/taxdata_sch71.h"
#include "sch72/taxdata_sch72.h"
#include "sch73/taxdata_sch73.h"
#include "sch74/taxdata_sch74.h"
#include "sch75/taxdata_sch75.h"
#include "sch76/taxdata_sch76.h"
#include "sch77/taxdata_sch77.h"
#include "sch78/taxdata_sch78.h"
#include "sch89/taxdata_sch89.h"
#include "t1263/taxdata_t1263.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <vector>

// The throw-away object of an archive record whose form the return does not keep.
const ENUMTYPE_FORM FORM_SCRAP = FORM_GST;

namespace returnsteps {

// Below this an amount counts as zero, in calculation and validation alike.
const double AMOUNT_EPSILON = 0.009;

inline bool isNonZero(double amount)
{
    return std::fabs(amount) >= AMOUNT_EPSILON;
}

// A credit that cannot be negative in law, as it goes to another form.
inline double credit(double amount)
{
    return amount < 0 ? 0.0 : amount;
}

// The amount of a form's field, or 0 when the form is absent: a transfer
// from a missing form writes 0, so nothing stale is left behind.
template <typename Form, typename Owner>
double of(const Form *form, CFloatField Owner::*field)
{
    return form ? (form->*field).m_value : 0.0;
}

// A computed amount the user may override: left alone while the box is set.
inline void copyUnless(CFloatField &target, double value, const CBoolField &userBox)
{
    if (!userBox.m_value)
        target.m_value = value;
}

// ... the same through the amount assignment, which rounds to whole units.
inline void assignUnless(CFloatField &target, double value, const CBoolField &userBox)
{
    if (!userBox.m_value)
        target = value;
}

// Line 410: the Act reduces the limit only for a tax year of less than 51
// weeks (356 days or fewer).
const int FULL_YEAR_MIN_DAYS = 357;

inline double proratedBusinessLimit(double fullYearLimit, double daysInYear)
{
    return daysInYear < FULL_YEAR_MIN_DAYS ? fullYearLimit * daysInYear / 365.0 : fullYearLimit;
}

// "%04d" of the date's year.
inline CString yearText(const QDate &date)
{
    return CString().sprintf2023("%04d", date.isValid() ? date.year() : 0);
}

// Every form of the type, in list order, that is of the class.
template <typename Form>
std::vector<Form *> formsOfType(IndividualTaxData &doc, ENUMTYPE_FORM formType)
{
    std::vector<Form *> forms;
    for (STRUCT_TAXFORM_ENTRY *entry : qAsConst(doc.m_formList))
        if (entry->formType == formType)
            if (auto *form = dynamic_cast<Form *>(entry->data))
                forms.push_back(form);
    return forms;
}

// Present: an entry of the type with a data object.
inline bool isPresent(IndividualTaxData &doc, ENUMTYPE_FORM formType)
{
    return doc.getFormData(formType, false) != nullptr;
}

inline CString fullBN(TaxData_T2New &t2)
{
    CString bn;
    t2.getFullBN(bn);
    return bn;
}

// The form's fields of those names, null where it has none: one walk over
// its fields, so that no pointer into a form needs to be kept.
std::vector<CField *> resolveFields(CTaxData_Form &form, const std::vector<const char *> &names);
bool isBoxTicked(const CField *box);
void setBox(CField *box, bool ticked);

} // namespace returnsteps

#endif
