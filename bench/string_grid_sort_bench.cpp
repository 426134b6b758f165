// Sorting a string grid of 10,000, 100,000 and 1,000,000 rows of 5 columns of mixed texts,
// numbers and dates, by a text column, by a numeric column and by a column of 200 repeated texts
// (whose ties the next column breaks), each with automatic detection of the sort style. Beside
// the grid's time, the same process sorts the same rows with std::stable_sort on keys made
// beforehand (the texts as they are, the numbers already parsed): "ratio" is the grid's time
// over that one, the best run of each, and "ratio_median" the same of their median runs.
// "ratio_with_keys" counts the making of those keys from the texts into the plain sort's time,
// as the grid has to; "goal" is the most "ratio" should be. "kept_mb" is the memory the grid
// holds after its sorts beyond what it held before the first.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <vector>

#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/system/regional.h"

namespace {

constexpr int kCols = 5;
constexpr int kTextCol = 0;
constexpr int kNumberCol = 1;
constexpr int kRepeatedCol = 3;

using Row = std::array<QString, kCols>;
using Clock = std::chrono::steady_clock;

QString word(QRandomGenerator& random) {
    QString w;
    const int length = 3 + random.bounded(8);
    for (int i = 0; i < length; ++i) w += QChar(u'a' + random.bounded(26));
    if (random.bounded(4) == 0) w[0] = w[0].toUpper();
    return w;
}

// A text, a number with two decimals, a date, a category of 200 values (ties) and an integer.
std::vector<Row> makeRows(int count) {
    QRandomGenerator random(2024);
    std::vector<Row> rows(static_cast<size_t>(count));
    for (Row& row : rows) {
        row[0] = word(random) + u' ' + word(random);
        row[1] = QString::number((random.bounded(2000000) - 1000000) / 100.0, 'f', 2);
        row[2] = QStringLiteral("%1/%2/%3")
                     .arg(1 + random.bounded(28), 2, 10, QChar(u'0'))
                     .arg(1 + random.bounded(12), 2, 10, QChar(u'0'))
                     .arg(1990 + random.bounded(40));
        row[3] = QStringLiteral("group %1").arg(random.bounded(200));
        row[4] = QString::number(random.bounded(100000));
    }
    return rows;
}

void fill(TExStringGrid& grid, const std::vector<Row>& rows) {
    grid.SetColCount(kCols);
    grid.SetRowCount(static_cast<int>(rows.size()) + 1);
    for (int c = 0; c < kCols; ++c) grid.SetCells(c, 0, QStringLiteral("column %1").arg(c));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < kCols; ++c) grid.SetCells(c, r + 1, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
}

// Memory in use from the heap and in the system's own blocks.
double usedMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024 * 1024);
}

// The middle one of Times (their order changes).
double median(std::vector<double>& Times) {
    std::nth_element(Times.begin(), Times.begin() + static_cast<std::ptrdiff_t>(Times.size() / 2), Times.end());
    return Times[Times.size() / 2];
}

template <class F>
double seconds(F&& f) {
    const Clock::time_point start = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The grid sorts the column from the unsorted order in every iteration (QUnSort, untimed, puts
// it back); then the plain sort of the same rows on keys of type Key.
template <class Key, class MakeKey>
void sortAgainstStableSort(benchmark::State& state, int column, double goal, MakeKey&& makeKey) {
    FormatSettings.DecimalSeparator = u'.';
    FormatSettings.ThousandSeparator = u',';
    const std::vector<Row> rows = makeRows(static_cast<int>(state.range(0)));
    TExStringGrid grid(nullptr);
    fill(grid, rows);

    struct Entry {
        Key key;
        Row row;
    };
    double gridBest = std::numeric_limits<double>::max();
    double plainBest = std::numeric_limits<double>::max();
    double withKeysBest = std::numeric_limits<double>::max();
    const double usedBefore = usedMegabytes();
    double kept = 0;
    std::vector<double> gridTimes, plainTimes;
    for (auto _ : state) {
        const double t = seconds([&] { grid.Sort(column, sdAscending); });
        state.SetIterationTime(t);
        gridBest = std::min(gridBest, t);
        gridTimes.push_back(t);
        grid.QUnSort();
        kept = usedMegabytes() - usedBefore;

        std::vector<Entry> entries;
        entries.reserve(rows.size());
        for (const Row& row : rows) entries.push_back({Key(), row});
        const double making = seconds([&] {
            for (Entry& e : entries) e.key = makeKey(e.row[static_cast<size_t>(column)]);
        });
        const double sorting = seconds([&] {
            std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
        });
        plainBest = std::min(plainBest, sorting);
        plainTimes.push_back(sorting);
        withKeysBest = std::min(withKeysBest, making + sorting);
        benchmark::DoNotOptimize(entries.front().row[0].size());
    }
    state.counters["grid_ms"] = gridBest * 1000;
    state.counters["stable_sort_ms"] = plainBest * 1000;
    state.counters["ratio"] = gridBest / plainBest;
    state.counters["ratio_median"] = median(gridTimes) / median(plainTimes);
    state.counters["ratio_with_keys"] = gridBest / withKeysBest;
    state.counters["kept_mb"] = kept;
    if (goal > 0) state.counters["goal"] = goal;
}

// Each size apart, with its own number of runs: a sort of 10,000 rows takes under a millisecond,
// where a best of three (the first of which finds no lists kept from a sort before) is one
// disturbance of a busy machine away from another figure.
void sizes(benchmark::internal::Benchmark* b, int Rows, int Runs) {
    b->Arg(Rows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Runs);
}
#define BENCHMARK_SIZES(fn)                                     \
    BENCHMARK(fn)->Apply([](auto* b) { sizes(b, 10000, 21); });  \
    BENCHMARK(fn)->Apply([](auto* b) { sizes(b, 100000, 3); });  \
    BENCHMARK(fn)->Apply([](auto* b) { sizes(b, 1000000, 3); })

void BM_SortByTextColumn(benchmark::State& state) {
    sortAgainstStableSort<QString>(state, kTextCol, 0, [](const QString& s) { return s; });
}
BENCHMARK_SIZES(BM_SortByTextColumn);

void BM_SortByNumericColumn(benchmark::State& state) {
    sortAgainstStableSort<double>(state, kNumberCol, 0.3, [](const QString& s) { return s.toDouble(); });
}
BENCHMARK_SIZES(BM_SortByNumericColumn);

void BM_SortByRepeatedTextColumn(benchmark::State& state) {
    sortAgainstStableSort<QString>(state, kRepeatedCol, 1.5, [](const QString& s) { return s; });
}
BENCHMARK_SIZES(BM_SortByRepeatedTextColumn);

// Only the grid's numeric sort, many times over, for profiles and counts of the sort alone. The
// second argument is the megabytes of other memory written before each sort, as the plain sort
// of the comparisons above writes them: the grid's cells then come from farther caches.
void BM_NumericSortOnly(benchmark::State& state) {
    FormatSettings.DecimalSeparator = u'.';
    FormatSettings.ThousandSeparator = u',';
    TExStringGrid grid(nullptr);
    fill(grid, makeRows(static_cast<int>(state.range(0))));
    std::vector<char> other(static_cast<size_t>(state.range(1)) << 20);
    std::vector<double> times;
    for (auto _ : state) {
        for (size_t i = 0; i < other.size(); i += 64) ++other[i];
        const double t = seconds([&] { grid.Sort(kNumberCol, sdAscending); });
        state.SetIterationTime(t);
        times.push_back(t);
        grid.QUnSort();
    }
    state.counters["best_us"] = *std::min_element(times.begin(), times.end()) * 1e6;
    state.counters["median_us"] = median(times) * 1e6;
}
BENCHMARK(BM_NumericSortOnly)->Args({10000, 0})->Args({10000, 4})->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NumericSortOnly)->Args({100000, 0})->Iterations(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
