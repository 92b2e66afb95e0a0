/*
 * Builds the filled return that the benchmarks work on and runs them under a common main.
 * largeReturn first adds forms, schedules, notes and slips and then passes each form to
 * fillFields.
 */
#include "benchreturn.h"

#include "core/datefields.h"
#include "core/fields.h"
#include "forms/taxdataform.h"
#include "widgets/msgdialogs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

void fillFields(CTaxData_Form &form)
{
    // Counts fields of every type, so a value depends on the field's position alone: the third
    // field gets 1003.0, 3, true, "Text 3 ..." or 4 January 2026, by its type.
    int n = 0;
    for (CField *field : form.m_fields) {
        ++n;
        if (auto *f = dynamic_cast<CFloatField *>(field))
            f->m_value = 1000.0 + n;
        else if (auto *i = dynamic_cast<CIntField *>(field))
            i->m_value = n % 7;
        else if (auto *b = dynamic_cast<CBoolField *>(field))
            b->m_value = n % 2;
        else if (auto *s = dynamic_cast<CStringField *>(field))
            s->m_value = CString(QStringLiteral("Text %1 de l'entreprise").arg(n).left(qMax(1, s->m_maxLength)));
        else if (auto *d = dynamic_cast<CDateField *>(field))
            d->m_date = QDate(2026, 1, 1).addDays(n % 365);
    }
}

std::unique_ptr<IndividualTaxData> largeReturn()
{
    std::unique_ptr<IndividualTaxData> doc(new IndividualTaxData);
    doc->InitNewReturn();
    doc->AddAllFormsForTest();
    for (int type = 1; type <= 9; ++type)
        doc->AddGIFISchedule(ENUMTYPE_GIFI(type), 0);
    for (int i = 0; i < 10; ++i)
        doc->AddTaxNote(0);
    doc->AddSlip(SLIP_PLAINTEXT, 1);
    doc->AddSlip(SLIP_T4NR, 2);
    // Filling comes last, so that it reaches what the calls above added. Forms and GIFI schedules
    // sit in separate lists.
    for (STRUCT_TAXFORM_ENTRY *e : doc->m_formList)
        fillFields(*e->data);
    for (STRUCT_GIFI_ENTRY *e : doc->m_gifiList)
        fillFields(*e->data);
    return doc;
}

int runBenchmarks(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    CFloatField::p_for_quorvin = true;
    // Answers each message with Ok, so no box waits for a user during a run.
    setMsgSink([](const MsgRequest &) { return int(QMessageBox::Ok); });
    // Takes the library's own options out of argv; what remains is unknown and ends the program
    // before a benchmark runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
