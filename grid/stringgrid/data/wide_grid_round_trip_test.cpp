#include "grid/stringgrid/data/exchange_fixture.h"
#include "platform/core/stream.h"

#include <memory>
#include <utility>

namespace {

using WideGridRoundTrip = ExchangeFixture;

// A grid wider than the 512 columns that can be hidden, with a column hidden among them, saved
// and loaded back into itself twice by each format, with and without its hidden cells, keeps
// every cell where it was and the column hidden.
TEST_F(WideGridRoundTrip, EachFormatKeepsEveryColumnOfAWideGridWithOneHidden) {
    const QString name = folder.file("wide.txt");
    std::unique_ptr<TMemoryStream> block;
    const struct {
        const char* what;
        std::function<void(TExStringGrid&)> save, load;
    } formats[] = {
        {"text file", [&](TExStringGrid& g) { g.SaveToFile(name); }, [&](TExStringGrid& g) { g.LoadFromFile(name); }},
        {"csv", [&](TExStringGrid& g) { g.SaveToCSV(name); }, [&](TExStringGrid& g) { g.LoadFromCSV(name); }},
        {"cell block", [&](TExStringGrid& g) {
             block = std::make_unique<TMemoryStream>();
             g.SaveToBinStream(*block);
         },
         [&](TExStringGrid& g) {
             block->SetPosition(0);
             g.LoadFromBinStream(*block);
         }},
    };
    for (const auto& f : formats) {
        for (const bool withHidden : {false, true}) {
            // The last hides 510 and puts 4 columns in before it, which push it on past 511.
            for (const auto& [hidden, putIn] : {std::pair{400, 0}, std::pair{3, 0}, std::pair{510, 4}}) {
                const int hide = hidden + putIn;
                TTestStringGrid* g = makeGrid();
                g->SetColCount(600);
                g->SetRowCount(3);
                for (int r = 0; r < 3; ++r)
                    for (int c = 0; c < 600; ++c) g->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
                g->HideColumn(hidden);
                g->InsertCols(0, putIn);
                g->SaveHiddenCells = withHidden;
                const QString before = cells(*g);
                for (int round = 0; round < 2; ++round) {
                    f.save(*g);
                    f.load(*g);
                    EXPECT_EQ(cells(*g), before) << f.what << " hidden cells " << withHidden << " hide " << hide << " round " << round;
                    EXPECT_TRUE(g->IsHiddenColumn(hide)) << f.what << " " << withHidden;
                }
            }
        }
    }
}

}  // namespace
