// Storing and loading a large return: every form the program knows, every
// field filled. Reports bytes per second and the time per return.
#include "benchreturn.h"

#include "core/mydatastream.h"
#include "document/individualtaxdata.h"
#include "forms/taxdataform.h"

#include <benchmark/benchmark.h>

#include <QBuffer>

#include <memory>

namespace {

// The buffer works directly on bytes, so bytes has to be declared first and outlive it.
QByteArray store(IndividualTaxData &doc)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    doc.Serialize(ar);
    return bytes;
}

// The document is built once, outside the timed loop. Sizes are summed per pass, so three passes
// of 2 MB report 6 MB processed.
void BM_StoreReturn(benchmark::State &state)
{
    std::unique_ptr<IndividualTaxData> doc = largeReturn();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray out = store(*doc);
        bytes += out.size();
        // Uses the result, so that the compiler cannot drop the work being measured.
        benchmark::DoNotOptimize(out.constData());
    }
    state.SetBytesProcessed(bytes);
    state.SetItemsProcessed(state.iterations());
    state.counters["forms"] = double(doc->m_formList.size());
}

// Each pass loads into a new document, so nothing piles up between passes; creating and destroying
// that document is part of the measured time.
void BM_LoadReturn(benchmark::State &state)
{
    std::unique_ptr<IndividualTaxData> doc = largeReturn();
    const QByteArray file = store(*doc);
    for (auto _ : state) {
        QByteArray copy = file;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        MyDataStream ar(&buffer);
        IndividualTaxData loaded;
        // A non-zero result means the load failed, and the run is then marked as an error.
        if (loaded.Serialize(ar) != 0)
            state.SkipWithError("the stored return did not load");
    }
    state.SetBytesProcessed(qint64(state.iterations()) * file.size());
    state.SetItemsProcessed(state.iterations());
    state.counters["file_bytes"] = double(file.size());
}

BENCHMARK(BM_StoreReturn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadReturn)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
