// How long decoding a GSDML file takes, and how that compares with a plain parse of the same
// bytes, the practical limit of any decoder: "ratio" is the best decode time over the best
// parse time, both taken in turn in the same runs, so that other work on the machine disturbs
// them alike; "goal" is the most it should be. "ratio_file" compares the same best decode with
// the best plain parse of the file read by the parser itself, as any decoder of a file must
// read it first: for small files the system's calls that open and read a file cost about as
// much as parsing it. "ratio_file_cpu" is the same in the thread's processor time, which time
// spent waiting for a core on a busy machine does not disturb. The files are every description
// the project has: the large vendor descriptions, small ones of about 10 KB and the few
// kilobytes its tests decode whole, where what a decode costs per document, not per element,
// shows.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QStringList>
#include <algorithm>
#include <ctime>
#include <limits>
#include <vector>

#include "bench/parse_timing.h"
#include "profinet/gsdml/gsdml.h"

namespace {

const QString vendorFolder = QStringLiteral(LW_VENDOR_TESTDATA "/gsdml/");
const QString smallFolder = QStringLiteral(LW_SMALL_GSDML_TESTDATA "/");
const QString fixtureFolder = QStringLiteral(LW_GSDML_TESTDATA "/");
const QString networkFolder = QStringLiteral(LW_NETWORK_TESTDATA "/");

// The processor time the calling thread has used, its system calls included, in seconds.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A file as the catalog names it to the decoder: its folder, ending with the separator, and
// its name.
struct TestFile {
    QString folder;
    QString name;
};

// Every description the project has: the vendors' files, its small ones and those its tests
// decode whole.
std::vector<TestFile> testFiles() {
    std::vector<TestFile> files;
    for (const QString& folder : {vendorFolder, smallFolder, fixtureFolder, networkFolder})
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
            if (bench::readBytes(folder + name).contains("<ISO15745Profile")) files.push_back({folder, name});
    return files;
}

// Runs work over the files once per iteration, each run followed by a plain parse of the same
// bytes from memory and one of the files themselves, and sets the counters beside its time;
// the time is work's alone.
template <class F>
void measure(benchmark::State& state, const std::vector<TestFile>& files, F&& work) {
    std::vector<QByteArray> texts;
    std::vector<QString> paths;
    int64_t bytes = 0;
    for (const TestFile& file : files) {
        paths.push_back(file.folder + file.name);
        texts.push_back(bench::readBytes(paths.back()));
        bytes += texts.back().size();
    }
    double best = std::numeric_limits<double>::max();
    double parse = std::numeric_limits<double>::max();
    double parseFile = std::numeric_limits<double>::max();
    double bestCpu = std::numeric_limits<double>::max();
    double parseFileCpu = std::numeric_limits<double>::max();
    for (auto _ : state) {
        const bench::Clock::time_point start = bench::Clock::now();
        const double startCpu = threadCpuSeconds();
        for (const TestFile& file : files) work(file);
        const double elapsed = std::chrono::duration<double>(bench::Clock::now() - start).count();
        bestCpu = std::min(bestCpu, threadCpuSeconds() - startCpu);
        best = std::min(best, elapsed);
        state.SetIterationTime(elapsed);
        parse = std::min(parse, bench::parseSeconds(texts));
        const double parseCpuStart = threadCpuSeconds();
        parseFile = std::min(parseFile, bench::parseFilesSeconds(paths));
        parseFileCpu = std::min(parseFileCpu, threadCpuSeconds() - parseCpuStart);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["parse_ms"] = parse * 1e3;
    state.counters["ratio"] = best / parse;
    state.counters["parse_file_ms"] = parseFile * 1e3;
    state.counters["ratio_file"] = best / parseFile;
    state.counters["ratio_file_cpu"] = bestCpu / parseFileCpu;
    state.counters["goal"] = 1.3;
}

// Decodes each file into a new TGSDML, as the catalog does; counts the time to destroy it too.
void BM_Decode_GSDML(benchmark::State& state, std::vector<TestFile> files) {
    measure(state, files, [&state](const TestFile& file) {
        TGSDML gsdml;
        if (!gsdml.Decode_GSDML(file.folder, file.name)) state.SkipWithError("a file did not decode");
    });
}

// The ids of the primary language's texts, read with the DOM's own look-ups.
QStringList primaryIds(const QString& path) {
    TXMLDocument doc(nullptr);
    doc.LoadFromFile(path);
    IXMLNode node = doc.ChildNodes().FindNode("ISO15745Profile");
    for (const char* name : {"ProfileBody", "ApplicationProcess", "ExternalTextList", "PrimaryLanguage"})
        node = node.ChildNodes().FindNode(name);
    QStringList ids;
    for (IXMLNode text : node.ChildNodes())
        if (text.NodeType() == ntElement && text.NodeName() == "Text") ids << text.Attribute("TextId");
    return ids;
}

// Looking up every text of a decoded file by its id, as the catalog window and the network
// editor name what they show, in time per look-up.
void BM_Lookup_Texts(benchmark::State& state, const TestFile& file) {
    TGSDML gsdml;
    if (!gsdml.Decode_GSDML(file.folder, file.name)) state.SkipWithError("the file did not decode");
    const QStringList ids = primaryIds(file.folder + file.name);
    for (auto _ : state)
        for (const QString& id : ids) benchmark::DoNotOptimize(gsdml.GetString_ExternalTextList(id));
    state.counters["per_lookup"] = benchmark::Counter(double(state.iterations()) * double(std::max<qsizetype>(ids.size(), 1)),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The DOM's share of decoding: reading, converting and parsing the file. For the small files
// the system's calls that open and read a file already cost about as much as the parse.
void BM_Load_XML(benchmark::State& state, std::vector<TestFile> files) {
    measure(state, files, [](const TestFile& file) {
        TXMLDocument doc(nullptr);
        doc.LoadFromFile(file.folder + file.name);
    });
}

const bool registered = [] {
    const auto add = [](const char* what, auto function, const QString& label, const std::vector<TestFile>& files) {
        benchmark::RegisterBenchmark((QString(what) + "/" + label).toStdString().c_str(), function, files)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->MinTime(0.5);
    };
    // Each file by its place in that order, "#1" to "#N": figures are compared by number, the
    // makers' names kept out of the output.
    const std::vector<TestFile> files = testFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QString label = QStringLiteral("#%1").arg(i + 1);
        add("Decode_GSDML", BM_Decode_GSDML, label, {files[i]});
        add("Load_XML", BM_Load_XML, label, {files[i]});
        benchmark::RegisterBenchmark(("Lookup_Texts/" + label).toStdString().c_str(), BM_Lookup_Texts, files[i]);
    }
    add("Decode_GSDML", BM_Decode_GSDML, "all", files);
    add("Load_XML", BM_Load_XML, "all", files);
    return true;
}();

}  // namespace

// Freed memory stays in the process: a large description otherwise gets fresh pages from the
// system on one run and warm ones on the next, depending on what ran before it.
int main(int argc, char** argv) { return bench::runKeepingFreedMemory(argc, argv); }
