// A configuration table file of 50 rows holding many attributes the window does not show, read
// as the IEC 61850 window reads it at its opening, with what it leaves over gathered for the
// warning: at 20,000 and at 200,000 such attributes (a file of about 2.3 MB). "ms_20k" and
// "ms_200k" are the best times of the read and the warning's text, "scale" their ratio (about
// 10 when the read is linear) and "plain_ratio" the time at 200,000 over a plain parse of the
// same file.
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

}  // namespace

int main(int argc, char** argv) { return bench::runKeepingFreedMemory(argc, argv); }
