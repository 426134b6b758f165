// libFuzzer entry for the binary cell stream: each input is a stream's bytes, loaded into a grid
// as a whole grid and at a point. A stream the grid refuses leaves its cells as they were; one it
// loads is saved and loaded again to the same cells. Built only with clang and -DLW_FUZZ=ON.
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/application.h"
#include "platform/core/exception.h"
#include "platform/core/stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

TApplication* application = nullptr;

QStringList cellsOf(TExStringGrid& g) {
    QStringList out{QStringLiteral("%1x%2").arg(g.ColCount()).arg(g.RowCount())};
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) out << g.Cells(c, r);
    return out;
}

std::unique_ptr<TExStringGrid> smallGrid() {
    auto g = std::make_unique<TExStringGrid>(nullptr);
    g->SetColCount(7);
    g->SetRowCount(8);
    g->SetCells(1, 1, QStringLiteral("before"));
    return g;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Left alive at exit: the toolkit's own statics go first.
    application = new TApplication;
    application->Initialize(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const bool atPoint : {false, true}) {
        auto g = smallGrid();
        const QStringList before = cellsOf(*g);
        TMemoryStream stream(bytes);
        try {
            if (atPoint) g->LoadAtPointFromBinStream(TPoint{1, 2}, stream);
            else g->LoadFromBinStream(stream);
        } catch (const Exception&) {
            if (cellsOf(*g) != before || stream.Position() != 0) std::abort();
            continue;
        }
        // What loaded saves and loads back to the same cells.
        if (g->RowCount() * qint64(g->ColCount()) > 10000) continue;
        TMemoryStream saved;
        g->SaveFixedCells = true;
        g->SaveToBinStream(saved);
        auto back = smallGrid();
        saved.SetPosition(0);
        back->LoadFromBinStream(saved);
        if (cellsOf(*back) != cellsOf(*g)) std::abort();
    }
    return 0;
}
