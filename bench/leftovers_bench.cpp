// Configuration table files holding much that the window does not show, read as the windows
// read them at their opening, with what they leave over gathered for the warning; "ms_*" are
// the best times of the read and the warning's text at the smaller and the larger file, "scale"
// their ratio (about 10 when the read is linear).
// - BM_LeftoverAttributes: a table of 50 rows with 20,000 and 200,000 attributes of names of
//   their own (a file of about 2.3 MB); "plain_ratio" is the time at 200,000 over a plain parse
//   of the same file.
// - BM_LeftoverGroupElements: a file of two tables whose root holds 4,000 and 40,000 elements
//   of no table, then as many more of the first table's group element.
#include <benchmark/benchmark.h>

#include "bench/parse_timing.h"
#include "common/state/unread_file.h"
#include "config/tables/table_file.h"
#include "platform/xml/xml_document.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace {

constexpr int Rows = 50;

QString benchFile() { return QDir::temp().filePath(QStringLiteral("leftovers_bench_IEC61850_Variables.xml")); }

// The rows of the window's table, each with its columns and an equal share of Unknown
// attributes of names of their own.
void writeFile(const QString& Name, int Unknown) {
    QString text = QStringLiteral("<IEC61850_Variables>\n");
    int written = 0;
    for (int r = 0; r < Rows; ++r) {
        text += QStringLiteral("<row Enable=\"Y\" Name=\"v%1\" Type=\"INT16\" Length=\"2\" Position=\"%2\"").arg(r).arg(2 * r);
        for (const int end = Unknown * (r + 1) / Rows; written < end; ++written)
            text += QStringLiteral(" u%1=\"1\"").arg(written);
        text += QStringLiteral("/>\n");
    }
    QFile file(Name);
    if (!file.open(QIODevice::WriteOnly) || file.write((text + "</IEC61850_Variables>\n").toUtf8()) < 0) std::abort();
}

// The window's read of the file and the text of its warning.
void readWithWarning(const QString& Name) {
    TXMLDocument xml(nullptr);
    TLeftovers leftovers;
    benchmark::DoNotOptimize(Read_Table_File(xml, Name, IEC61850_Variables_File, &leftovers));
    benchmark::DoNotOptimize(leftovers.Report(Name));
}

void BM_LeftoverAttributes(benchmark::State& state) {
    const QString name = benchFile();
    const int sizes[2] = {20000, 200000};
    double times[2] = {0, 0}, plain = 0;
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            writeFile(name, sizes[i]);
            times[i] = bench::bestSeconds([&] { readWithWarning(name); });
        }
        plain = bench::bestSeconds([&] { benchmark::DoNotOptimize(bench::parseFilesSeconds({name})); });
    }
    state.counters["file_kb"] = double(QFile(name).size()) / 1024;
    state.counters["ms_20k"] = times[0] * 1000;
    state.counters["ms_200k"] = times[1] * 1000;
    state.counters["scale"] = times[1] / times[0];
    state.counters["plain_ms"] = plain * 1000;
    state.counters["plain_ratio"] = times[1] / plain;
    QFile::remove(name);
}
BENCHMARK(BM_LeftoverAttributes)->Iterations(1)->Unit(benchmark::kMillisecond);

// A file of two tables, as the paged windows keep them.
const TTable_Groups_File Two_Tables{"Tables",
                                    "SW_VERSION = 1.001",
                                    {{"First", {{"Name", Required}, {"Value", ""}}}, {"Second", {{"Name", Required}}}}};

QString groupsFile() { return QDir::temp().filePath(QStringLiteral("leftovers_bench_groups.xml")); }

// Elements of no table, then as many group elements of the first table, the first of them
// with a row; the second table after them.
void writeGroupsFile(const QString& Name, int Elements) {
    QString text = QStringLiteral("<Tables>\n");
    for (int i = 0; i < Elements; ++i) text += QStringLiteral("<u%1/>\n").arg(i);
    text += QStringLiteral("<First><row Name=\"a\" Value=\"1\"/></First>\n");
    for (int i = 1; i < Elements; ++i) text += QStringLiteral("<First/>\n");
    text += QStringLiteral("<Second><row Name=\"b\"/></Second>\n");
    QFile file(Name);
    if (!file.open(QIODevice::WriteOnly) || file.write((text + "</Tables>\n").toUtf8()) < 0) std::abort();
}

void readGroupsWithWarning(const QString& Name) {
    TXMLDocument xml(nullptr);
    const TTable_Groups_Read read = Read_Table_Groups(xml, Name, Two_Tables);
    if (read.Rows.size() != 2 || read.Rows[0].size() != 1 || !read.Error.isEmpty()) std::abort();
    benchmark::DoNotOptimize(read.Leftovers.Report(Name));
}

void BM_LeftoverGroupElements(benchmark::State& state) {
    const QString name = groupsFile();
    const int sizes[2] = {4000, 40000};
    double times[2] = {0, 0};
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            writeGroupsFile(name, sizes[i]);
            times[i] = bench::bestSeconds([&] { readGroupsWithWarning(name); });
        }
    }
    state.counters["file_kb"] = double(QFile(name).size()) / 1024;
    state.counters["ms_4k"] = times[0] * 1000;
    state.counters["ms_40k"] = times[1] * 1000;
    state.counters["scale"] = times[1] / times[0];
    QFile::remove(name);
}
BENCHMARK(BM_LeftoverGroupElements)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runKeepingFreedMemory(argc, argv); }
