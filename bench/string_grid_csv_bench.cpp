// Loading and saving a CSV file of 10 columns with the string grid, against the same process
// doing the least work any CSV reader or writer must. Loading a file in the code page (no
// byte-order mark) of 10,000, 100,000 and 1,000,000 cells: the file read, its UTF-8 decoded,
// split at line ends and separators (quotes honoured) and every cell kept as a string of its
// own; "us_per_cell" shows whether the load grows linearly. Saving 100,000 rows, as UTF-8 and
// in the code page: the kept cells joined with separators, those holding a separator or a quote
// quoted, and the text written as UTF-8. The grid and the floor are timed in turn, a round
// each, so that what else the machine does weighs on both alike: "ratio" is the median over the
// rounds of the grid's best time over the floor's best, "ratio_min" and "ratio_max" its range,
// "goal" the most it should be.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/parse_timing.h"
#include "grid/stringgrid/model/ex_string_grid.h"

namespace {

constexpr int kSavedRows = 100000;
constexpr int kCols = 10;

// A third of the cells are words holding the separator, the rest decimal numbers.
QString field(QRandomGenerator& random, int c) {
    if (c % 3 != 0) return QString::number(random.bounded(1000000) / 100.0, 'f', 2);
    QString w;
    const int length = 3 + random.bounded(10);
    for (int i = 0; i < length; ++i) w += QChar(u'a' + random.bounded(26));
    return w + QStringLiteral(", more");
}

std::vector<QString> makeCells(int rows) {
    QRandomGenerator random(60);
    std::vector<QString> cells;
    cells.reserve(size_t(rows) * kCols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kCols; ++c) cells.push_back(field(random, c));
    return cells;
}

void fill(TExStringGrid& grid, const std::vector<QString>& cells) {
    const int rows = static_cast<int>(cells.size() / kCols);
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    grid.SetColCount(kCols);
    grid.SetRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kCols; ++c) grid.SetCells(c, r, cells[size_t(r) * kCols + size_t(c)]);
}

QString benchFile(const char* name) { return QDir::temp().filePath(QString::fromLatin1(name)); }

// The floor of a reader: one pass over the decoded text, one string per cell.
std::vector<QString> plainRead(const QString& name) {
    const QString text = QString::fromUtf8(bench::readBytes(name));
    // A reader does not know the number of cells before it has read them.
    std::vector<QString> cells;
    const QChar* s = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (s[i] == u'"') {
            // A quoted cell is copied in one piece unless it holds a doubled quote.
            const qsizetype from = ++i;
            bool doubled = false;
            for (; i < n; ++i) {
                if (s[i] != u'"') continue;
                if (i + 1 < n && s[i + 1] == u'"') doubled = true, ++i;
                else break;
            }
            QString cell(s + from, i - from);
            if (doubled) cell.replace(QLatin1String("\"\""), QLatin1String("\""));
            cells.push_back(cell);
            ++i;
        } else {
            const qsizetype from = i;
            while (i < n && s[i] != u',' && s[i] != u'\r' && s[i] != u'\n') ++i;
            cells.emplace_back(s + from, i - from);
        }
        if (i < n && s[i] == u',') ++i;
        else
            while (i < n && (s[i] == u'\r' || s[i] == u'\n')) ++i;
    }
    return cells;
}

// The floor of a writer: the cells joined, quoted where needed, and written as UTF-8 in pieces
// through one reused buffer.
void plainWrite(const QString& name, const std::vector<QString>& cells) {
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly)) std::abort();
    QString text;
    text.reserve(1 << 17);
    for (size_t i = 0; i < cells.size(); ++i) {
        const QString& cell = cells[i];
        if (cell.contains(u',') || cell.contains(u'"')) {
            text += u'"';
            text += QString(cell).replace(u'"', QLatin1String("\"\""));
            text += u'"';
        } else {
            text += cell;
        }
        if ((i + 1) % kCols) {
            text += u',';
            continue;
        }
        text += QLatin1String("\r\n");
        if (text.size() >= 1 << 16) {
            file.write(text.toUtf8());
            text.resize(0);
        }
    }
    file.write(text.toUtf8());
}

// The best times of the grid and the floor, and the ratio of each round's.
struct TInTurn {
    double grid = std::numeric_limits<double>::max();
    double floor = std::numeric_limits<double>::max();
    std::vector<double> ratios;
};

void report(benchmark::State& state, TInTurn& times, double goal) {
    std::sort(times.ratios.begin(), times.ratios.end());
    state.counters["grid_ms"] = times.grid * 1000;
    state.counters["floor_ms"] = times.floor * 1000;
    state.counters["ratio"] = times.ratios[times.ratios.size() / 2];
    state.counters["ratio_min"] = times.ratios.front();
    state.counters["ratio_max"] = times.ratios.back();
    state.counters["goal"] = goal;
}

// The best of timed calls of Work, each on a fresh Make(), at least Runs of them and as many as
// a twentieth of a second of work takes, so that short work is timed often enough for its best to
// hold; what Make builds is destroyed outside the timing, for the grid as for the floor.
template <class Make, class Work>
double bestOfRuns(int Runs, Make&& make, Work&& work) {
    double best = std::numeric_limits<double>::max(), total = 0;
    for (int i = 0; i < Runs || total < 0.05; ++i) {
        auto target = make();
        const bench::Clock::time_point start = bench::Clock::now();
        work(*target);
        const double seconds = std::chrono::duration<double>(bench::Clock::now() - start).count();
        best = std::min(best, seconds);
        total += seconds;
    }
    return best;
}

// The same, in a child process that starts from the heap as it stands here, so that neither
// side runs on the memory the other's runs left freed.
template <class Make, class Work>
double bestOf(int Runs, Make&& make, Work&& work) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) std::abort();
    const pid_t child = fork();
    if (child < 0) std::abort();
    if (child == 0) {
        const double best = bestOfRuns(Runs, make, work);
        const bool sent = write(pipeEnds[1], &best, sizeof best) == sizeof best;
        _exit(sent ? 0 : 1);
    }
    close(pipeEnds[1]);
    double best = -1;
    if (read(pipeEnds[0], &best, sizeof best) != sizeof best) std::abort();
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return best;
}

constexpr int kRounds = 7;
constexpr int kRunsPerRound = 5;

// Rounds of the grid's runs and the floor's, one after the other, each side first in every
// other round.
template <class Grid, class Floor>
TInTurn inTurn(Grid&& grid, Floor&& floor) {
    TInTurn times;
    for (int round = 0; round < kRounds; ++round) {
        double g = 0, f = 0;
        if (round % 2) f = floor(), g = grid();
        else g = grid(), f = floor();
        times.grid = std::min(times.grid, g);
        times.floor = std::min(times.floor, f);
        times.ratios.push_back(g / f);
    }
    return times;
}

void BM_LoadFromCSV(benchmark::State& state) {
    const QString name = benchFile("string_grid_csv_load_bench.csv");
    const int cellCount = static_cast<int>(state.range(0));
    const std::vector<QString> cells = makeCells(cellCount / kCols);
    plainWrite(name, cells);
    // The floor must read what the grid reads, or the figure compares different work.
    if (plainRead(name) != cells) std::abort();
    TInTurn times;
    for (auto _ : state)
        times = inTurn(
            [&] {
                return bestOf(
                    kRunsPerRound,
                    [] {
                        auto g = std::make_unique<TExStringGrid>(nullptr);
                        g->SetFixedRows(0);
                        g->SetFixedCols(0);
                        return g;
                    },
                    [&](TExStringGrid& g) { g.LoadFromCSV(name); });
            },
            [&] {
                return bestOf(
                    kRunsPerRound, [] { return std::make_unique<std::vector<QString>>(); },
                    [&](std::vector<QString>& kept) { kept = plainRead(name); });
            });
    report(state, times, 0.7);
    state.counters["us_per_cell"] = times.grid * 1e6 / cellCount;
    QFile::remove(name);
}
BENCHMARK(BM_LoadFromCSV)->Arg(10000)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Saves in the code page (Windows-1252) or as UTF-8 with its byte-order mark; the cells are
// ASCII, so both write the floor's bytes.
void saveToCSV(benchmark::State& state, bool Unicode) {
    const QString gridName = benchFile("string_grid_csv_save_bench.csv");
    const QString floorName = benchFile("string_grid_csv_floor_bench.csv");
    const std::vector<QString> cells = makeCells(kSavedRows);
    TExStringGrid g(nullptr);
    fill(g, cells);
    g.SaveToCSV(gridName, Unicode);
    plainWrite(floorName, cells);
    if (bench::readBytes(gridName).mid(Unicode ? 3 : 0) != bench::readBytes(floorName)) std::abort();
    const auto nothing = [] { return std::make_unique<int>(); };
    TInTurn times;
    for (auto _ : state)
        times = inTurn([&] { return bestOf(kRunsPerRound, nothing, [&](int) { g.SaveToCSV(gridName, Unicode); }); },
                       [&] { return bestOf(kRunsPerRound, nothing, [&](int) { plainWrite(floorName, cells); }); });
    report(state, times, 1.5);
    QFile::remove(gridName);
    QFile::remove(floorName);
}

void BM_SaveToCSV(benchmark::State& state) { saveToCSV(state, true); }
BENCHMARK(BM_SaveToCSV)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SaveToCSV_CodePage(benchmark::State& state) { saveToCSV(state, false); }
BENCHMARK(BM_SaveToCSV_CodePage)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runKeepingFreedMemory(argc, argv); }
