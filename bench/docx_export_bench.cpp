// A string grid of 10 columns exported to a new .docx (SaveToDOC) and appended to it again
// (AppendToDoc), at 2,000 and 16,000 rows. "ms_2k" and "ms_16k" are the best times, "scale" their
// ratio: about 8 when the export grows with the rows, 64 when with their square.
#include <benchmark/benchmark.h>

#include "bench/parse_timing.h"
#include "grid/stringgrid/model/ex_string_grid.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace {

void measure(benchmark::State& state, const std::function<void(TExStringGrid&, const QString&)>& Export) {
    const QString name = QDir::temp().filePath(QStringLiteral("docx_export_bench.docx"));
    const int sizes[2] = {2000, 16000};
    double times[2] = {0, 0};
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            TExStringGrid grid(nullptr);
            grid.SetColCount(10);
            grid.SetRowCount(sizes[i]);
            for (int r = 0; r < sizes[i]; ++r)
                for (int c = 0; c < 10; ++c) grid.SetCells(c, r, QStringLiteral("r%1c%2").arg(r).arg(c));
            times[i] = bench::bestSeconds([&] { Export(grid, name); }, 0);
        }
    }
    state.counters["ms_2k"] = times[0] * 1000;
    state.counters["ms_16k"] = times[1] * 1000;
    state.counters["scale"] = times[1] / times[0];
    QFile::remove(name);
}

void BM_SaveToDOC(benchmark::State& state) {
    measure(state, [](TExStringGrid& grid, const QString& name) { grid.SaveToDOC(name, true); });
}
BENCHMARK(BM_SaveToDOC)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AppendToDoc(benchmark::State& state) {
    measure(state, [](TExStringGrid& grid, const QString& name) {
        grid.SaveToDOC(name, true);
        grid.AppendToDoc(name, QString());
    });
}
BENCHMARK(BM_AppendToDoc)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
