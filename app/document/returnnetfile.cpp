#include "document/individualtaxdata.h"

#include "document/formvisitors.h"
#include "forms/formids.h"
#include "forms/netfilelines.h"
#include "forms/taxdataform.h"

namespace {

// The SR&ED project information forms follow every other form. The T661
// writes the first project inside its own block, so they count from 2.
const int kProjectsWrittenByT661 = 1;

const char kEndOfData[] = "EOD";

NetfileGenObjParamStruct filingPass(FILE *file, unsigned char purpose, int &counter)
{
    NetfileGenObjParamStruct params;
    params.purpose = purpose;
    params.file = file;
    params.counter = &counter;
    return params;
}

// A single income statement: its lines head one "125" block.
void writeStatementLines(CTaxData_Form *statement, NetfileGenObjParamStruct &params)
{
    if (statement)
        statement->WriteNetfile(params.purpose, params.fieldMap, params.file, *params.counter);
}

void writeSingleStatementHeader(FILE *file)
{
    if (file)
        std::fprintf(file, "125%c1%c", NETFILE_GROUP_SEPARATOR, NETFILE_LINE_END);
}

} // namespace

void IndividualTaxData::WriteNetfileForGIFI(FILE *file, unsigned char purpose)
{
    int statements = 0;
    CCountIncomeGIFIObj countIncome;
    EnumGIFISchedules(countIncome, &statements);
    // Without an income statement the CRA takes no GIFI at all.
    if (statements == 0)
        return;

    int counter = 0;
    NetfileGenObjParamStruct params = filingPass(file, purpose, counter);
    if (statements > 1) {
        // Each statement its own "125" block, the summary its "140".
        CNetfileGenForGIFIObj all;
        EnumGIFISchedules(all, &params);
        return;
    }

    // One statement: the summary's lines go into its block, under no header
    // of their own.
    writeSingleStatementHeader(file);
    CTaxData_Form *statement = FindGIFISchedule(GIFI_NONFARM_INCOME, 0, false);
    if (!statement)
        statement = FindGIFISchedule(GIFI_FARM_INCOME, 0, false);
    writeStatementLines(statement, params);
    writeStatementLines(FindGIFISchedule(GIFI_SUMMARY_INCOME, 0, false), params);

    CNetfileGenForGIFIWithoutS125S140Obj rest;
    EnumGIFISchedules(rest, &params);
}

void IndividualTaxData::WriteNetfile(FILE *file, unsigned char purpose)
{
    WriteNetfileForGIFI(file, purpose);

    int counter = 0;
    NetfileGenObjParamStruct params = filingPass(file, purpose, counter);
    CNetfileGenForFormObj forms;
    EnumTaxForms(forms, &params);

    params.occurrences[FORM_SRED_PROJECT] = kProjectsWrittenByT661;
    CNetfileForFormTypeObj projects(FORM_SRED_PROJECT);
    EnumTaxForms(projects, &params);

    if (file)
        std::fputs(kEndOfData, file);
}
