#ifndef RETURNBUILDERS_H
#define RETURNBUILDERS_H

#include "core/cstring.h"
#include "document/individualtaxdata.h"
#include "document/returnsteps_p.h"

#include <QStringList>
#include <QtTest>

#include <list>
#include <memory>

// A return with the provincial managers and its T2 only: a CCPC named
// "Maple Leaf Ltd", 123456789RC0001, tax year 2026.
std::unique_ptr<IndividualTaxData> newT2Return();

TaxData_T2New &t2Of(IndividualTaxData &doc);

// The return's form of that type, added when missing.
template <typename Form>
Form &formOf(IndividualTaxData &doc, ENUMTYPE_FORM type)
{
    auto *form = doc.form<Form>(type);
    if (!form)
        form = dynamic_cast<Form *>(doc.getFormData(type, true));
    Q_ASSERT(form);
    return *form;
}

// One more copy of a form a return may hold several times.
template <typename Form>
Form &addCopy(IndividualTaxData &doc, ENUMTYPE_FORM type)
{
    return *dynamic_cast<Form *>(doc.FindForm(type, 0, true)->data);
}

// Enters an object the test made (a stand-in, a recording subclass) as a
// form of that type; the document owns it from now on.
void appendForm(IndividualTaxData &doc, ENUMTYPE_FORM type, CTaxData_Form *form);

// ... and as a GIFI schedule of that type.
void appendGIFI(IndividualTaxData &doc, ENUMTYPE_GIFI type, CTaxData_Form *schedule);

int countOf(IndividualTaxData &doc, ENUMTYPE_FORM type);

// The rows of a data function over a table of cases that carry a name: one
// row per case, with its index in the column "index".
template <typename Cases>
void addCaseRows(const Cases &cases)
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << int(i);
}

QStringList texts(const std::list<CString> &messages);

#endif
