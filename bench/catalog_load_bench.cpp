// How fast the loader fills the catalog from a folder of 16, 160 and 800 GSDML files, copies of
// the vendor device descriptions under names of their own. "vs_parse" is the best load over the
// best plain read and parse of the same files on one core, the least a single reader of them
// pays, and "goal" the most it should be; "first_vs_parse" is the same for the first load of
// the run. "kept_per_file_byte" is the memory the filled catalog holds over the files' own size.
// "per_file_vs_16" is the best time per file over that of the 16-file folder (1 when loading
// grows linearly with the files). The best parse is taken from plain parses run in turn with
// the loads.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <limits>
#include <malloc.h>
#include <map>
#include <memory>
#include <vector>

#include "bench/parse_timing.h"
#include "profinet/catalog/catalog.h"
#include "profinet/catalog/catalog_loader.h"
#include "common/state/program_state.h"

namespace {

const QString vendorFolder = QStringLiteral(LW_VENDOR_TESTDATA "/gsdml/");

// A catalog folder of the given number of files, copies of the vendor files in turn, removed
// with the object.
class CatalogFolder {
public:
    explicit CatalogFolder(int files) {
        dir_.setAutoRemove(true);
        const QStringList names = QDir(vendorFolder).entryList({QStringLiteral("GSDML*.xml")}, QDir::Files, QDir::Name);
        std::vector<QByteArray> vendorTexts;
        for (const QString& name : names) vendorTexts.push_back(bench::readBytes(vendorFolder + name));
        for (int i = 0; i < files && !names.isEmpty(); ++i) {
            const qsizetype vendor = i % names.size();
            const QByteArray& bytes = vendorTexts[size_t(vendor)];
            // Written afresh rather than copied: the vendor files are read-only, and the loader
            // leaves read-only files out.
            const QString path = dir_.filePath(QString("GSDML-%1-%2").arg(i).arg(names[vendor].mid(6)));
            QFile out(path);
            if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size()) {
                paths_.push_back(path);
                bytes_ += bytes.size();
            }
        }
    }
    QString path() const { return dir_.path(); }
    int files() const { return int(paths_.size()); }
    const std::vector<QString>& paths() const { return paths_; }
    double bytes() const { return double(bytes_); }

private:
    QTemporaryDir dir_{QDir::tempPath() + "/loomwright-bench-XXXXXX"};
    std::vector<QString> paths_;
    qint64 bytes_ = 0;
};

// The files filed anywhere in the catalog.
size_t filedFiles(const TPROFINET_Catalog& catalog) {
    size_t filed = 0;
    for (const auto& mainFamily : catalog.MainFamily_list)
        for (const auto& vendor : mainFamily->Vendor_List)
            for (const auto& productFamily : vendor->ProductFamily_List) filed += productFamily->GSDML_List.size();
    return filed;
}

// The bytes the heap holds, in every arena.
double heapBytes() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
}

// The best time per file of each folder size measured so far.
std::map<int, double> bestPerFile;

// The loader's scan into a new catalog, until the catalog is ready; the catalog is destroyed
// after the timing, as the program never destroys it while the user works.
void BM_Load_Catalog(benchmark::State& state) {
    const CatalogFolder folder(static_cast<int>(state.range(0)));
    Catalog_Dir = folder.path();
    double best = std::numeric_limits<double>::max();
    double parse = std::numeric_limits<double>::max();
    double first = -1;
    double kept = 0;
    size_t filed = 0;
    for (auto _ : state) {
        const bench::Clock::time_point start = bench::Clock::now();
        const double heapBefore = heapBytes();
        auto catalog = std::make_unique<TPROFINET_Catalog>();
        PROFINET_Catalog_Obj = catalog.get();
        TPROFINETCatLoad loader(true, nullptr, nullptr);
        loader.Load_Catalog();
        const double elapsed = std::chrono::duration<double>(bench::Clock::now() - start).count();
        filed = filedFiles(*catalog);
        kept = heapBytes() - heapBefore;
        PROFINET_Catalog_Obj = nullptr;
        catalog.reset();
        if (first < 0) first = elapsed;
        best = std::min(best, elapsed);
        state.SetIterationTime(elapsed);
        // Each load is followed by a plain read and parse of the same files, so that other work
        // on the machine disturbs both alike.
        parse = std::min(parse, bench::parseFilesSeconds(folder.paths()));
    }
    if (filed != static_cast<size_t>(folder.files())) state.SkipWithError("not every file was filed");

    const double perFile = best / folder.files();
    bestPerFile[folder.files()] = perFile;
    state.counters["files"] = folder.files();
    if (const auto small = bestPerFile.find(16); small != bestPerFile.end())
        state.counters["per_file_vs_16"] = perFile / small->second;
    state.counters["parse_ms"] = parse * 1e3;
    state.counters["vs_parse"] = best / parse;
    state.counters["first_vs_parse"] = first / parse;
    state.counters["goal"] = 1.5;
    state.counters["kept_per_file_byte"] = kept / folder.bytes();
}

// 16, 160 and 800 files; each size loads a few times so that its best run counts.
BENCHMARK(BM_Load_Catalog)->Arg(16)->Arg(160)->Arg(800)->MinTime(4)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

// The program loads the catalog once and keeps it: memory freed by one load is kept for the
// next, on every thread, so that each load is timed on warm memory rather than fresh pages.
int main(int argc, char** argv) { return bench::runKeepingFreedMemory(argc, argv); }
