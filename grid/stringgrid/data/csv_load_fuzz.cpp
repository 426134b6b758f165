// libFuzzer entry for the CSV load: each input is a file's bytes. A text the grid loads is saved
// and loaded again, and must give the same cells; a text it refuses leaves the grid as it was.
// Built only with clang and -DLW_FUZZ=ON.
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/application.h"
#include "platform/core/exception.h"
#include "platform/core/stream.h"
#include "platform/system/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

TApplication* application = nullptr;
QTemporaryDir* folder = nullptr;

std::unique_ptr<TExStringGrid> bareGrid() {
    auto g = std::make_unique<TExStringGrid>(nullptr);
    g->SetFixedRows(0);
    g->SetFixedCols(0);
    g->SetColCount(1);
    g->SetRowCount(1);
    g->Multilinecells = true;
    return g;
}

QStringList cellsOf(TExStringGrid& g) {
    QStringList out{QStringLiteral("%1x%2").arg(g.ColCount()).arg(g.RowCount())};
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) out << g.Cells(c, r);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Left alive at exit: the toolkit's own statics go first.
    application = new TApplication;
    application->Initialize(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Small texts only: a large one tells nothing more and is slow to compare.
    if (size > 4096) return 0;
    auto g = bareGrid();
    g->SetCells(0, 0, QStringLiteral("before"));
    TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        g->LoadFromCSVStream(stream);
    } catch (const Exception&) {
        if (cellsOf(*g) != QStringList({QStringLiteral("1x1"), QStringLiteral("before")})) std::abort();
        return 0;
    }
    const QStringList loaded = cellsOf(*g);
    for (const bool unicode : {true, false}) {
        // Without Unicode only what the code page holds can come back.
        if (!unicode && UnencodableAt(loaded.join(QString()), TTextEncoding::Windows1252) >= 0) continue;
        const QString name = folder->filePath(QStringLiteral("round.csv"));
        try {
            g->SaveToCSV(name, unicode);
        } catch (const Exception&) {
            continue;  // refused as unreadable: nothing written
        }
        // Code page bytes that are valid UTF-8 as a whole are read as UTF-8: nothing tells them apart.
        if (!unicode) {
            QFile file(name);
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            if (bytes.isValidUtf8() && std::any_of(bytes.begin(), bytes.end(), [](char b) { return b & 0x80; })) continue;
        }
        auto back = bareGrid();
        back->Delimiter = u',';
        back->LoadFromCSV(name);
        if (cellsOf(*back) != loaded) {
            std::fprintf(stderr, "loaded %s\nback   %s\n", qPrintable(loaded.join(u'|')), qPrintable(cellsOf(*back).join(u'|')));
            std::abort();
        }
    }
    return 0;
}
