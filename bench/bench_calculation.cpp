// The whole-return calculation of the largest return so far. It runs after
// every edit of a field, so its time per calculation is what the user waits
// for between two keystrokes.
#include "benchreturn.h"

#include "document/individualtaxdata.h"
#include "forms/taxdataform.h"

#include <benchmark/benchmark.h>


#include <memory>

namespace {

// Besides every form once: three more copies of each form a return may hold
// several times (partnerships, worksheets, film credits, supplements ...).
std::unique_ptr<IndividualTaxData> largestReturn()
{
    std::unique_ptr<IndividualTaxData> doc = largeReturn();
    for (int i = 0; i < Multi_Forms_Num; ++i)
        for (int copy = 0; copy < 3; ++copy)
            if (STRUCT_TAXFORM_ENTRY *entry = doc->FindForm(ENUMTYPE_FORM(Multi_Forms_Info[i]), 0, true))
                fillFields(*entry->data);
    return doc;
}

void BM_CalculateReturn(benchmark::State &state)
{
    std::unique_ptr<IndividualTaxData> doc = largestReturn();
    doc->Calculate(nullptr); // the forms the calculation adds are there from now on
    for (auto _ : state)
        benchmark::DoNotOptimize(doc->Calculate(nullptr));
    state.SetItemsProcessed(state.iterations());
    state.counters["forms"] = double(doc->m_formList.size());
}

void BM_ValidateReturn(benchmark::State &state)
{
    std::unique_ptr<IndividualTaxData> doc = largestReturn();
    doc->Calculate(nullptr);
    for (auto _ : state) {
        ValidationGroups gifi;
        ValidationGroups forms;
        benchmark::DoNotOptimize(doc->ValidateReturn(1, gifi, forms));
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_CalculateReturn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValidateReturn)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
