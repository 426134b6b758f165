#pragma once

// What each of the grid's own formats must do for a grid showing the floating footer's row: come
// back whole into itself and fill another grid's save range around that row.

#include "grid/stringgrid/data/exchange_fixture.h"
#include "platform/core/stream.h"

#include <functional>

class FooterRowFixture : public ExchangeFixture {
protected:
    using GridCopy = std::function<void(TExStringGrid& From, TExStringGrid& To)>;

    // A copy through a stream written by Save and read by Load.
    static GridCopy viaStream(void (TExStringGrid::*Save)(TStream&), void (TExStringGrid::*Load)(TStream&)) {
        return [=](TExStringGrid& from, TExStringGrid& to) {
            TMemoryStream stream;
            (from.*Save)(stream);
            stream.SetPosition(0);
            (to.*Load)(stream);
        };
    }
    // "c:r" in every shown cell.
    static void numberCells(TExStringGrid& g) {
        for (int r = 0; r < g.RowCount(); ++r)
            for (int c = 0; c < g.ColCount(); ++c) g.SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    }

    // A whole grid showing the floating footer's row or not, saved with its fixed cells or without,
    // a column and a row hidden or not, copied into itself twice: every cell comes back where it
    // was, the row count stays and the footer's row keeps its own cells, its sum of the last column
    // counting every row.
    void expectFooterGridsComeBackWhole(const GridCopy& Copy) {
        for (const bool footer : {false, true})
            for (const bool saveFixed : {true, false})
                for (const bool hidden : {false, true}) {
                    SCOPED_TRACE(QStringLiteral("footer %1, fixed cells %2, hidden %3").arg(footer).arg(saveFixed).arg(hidden).toStdString());
                    TTestStringGrid* g = makeGrid();
                    numberCells(*g);
                    for (int r = 0; r < g->RowCount(); ++r) g->SetCells(4, r, QString::number(r));
                    g->SaveFixedCells = saveFixed;
                    if (hidden) {
                        g->HideColumn(2);
                        g->HideRow(2);
                    }
                    g->FloatingFooter().SetVisible(footer);
                    g->SetCells(1, g->RowCount() - 1, "foot");
                    g->FloatingFooter().SetColumnCalc(4, acSUM);
                    const QString before = cells(*g);
                    for (int round = 0; round < 2; ++round) {
                        Copy(*g, *g);
                        EXPECT_EQ(cells(*g), before) << "round " << round;
                    }
                }
    }

    // A grid of 3 by 4 cells copied into one of 3 by 3 fills that grid's save range: with the fixed
    // cells every row, the floating footer's among them, which keeps its own cells; without them,
    // the rows between the fixed row and the footer's, which stays below. A footer row that
    // traveled is an ordinary row where no footer is shown.
    void expectCopiesFillTheSaveRangeAroundTheFooter(const GridCopy& Copy) {
        const QString all = "0,0=0:0|1,0=1:0|2,0=2:0|0,1=0:1|1,1=1:1|2,1=2:1|0,2=0:2|1,2=1:2|2,2=2:2";
        const QString data = "1,1=1:1|2,1=2:1|1,2=1:2|2,2=2:2";
        const struct {
            bool saveFixed, sourceFooter, targetFooter;
            QString loaded;
        } cases[] = {
            {true, false, false, "3x4 " + all + "|0,3=0:3|1,3=1:3|2,3=2:3"},
            {true, false, true, "3x4 " + all + "|1,3=own"},
            {true, true, false, "3x4 " + all + "|0,3=0:3|1,3=foot|2,3=2:3"},
            {true, true, true, "3x4 " + all + "|1,3=own"},
            {false, false, false, "3x4 " + data + "|1,3=1:3|2,3=2:3"},
            {false, false, true, "3x5 " + data + "|1,3=1:3|2,3=2:3|1,4=own"},
            {false, true, false, "3x3 " + data},
            {false, true, true, "3x4 " + data + "|1,3=own"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("fixed cells %1, from footer %2, into footer %3").arg(c.saveFixed).arg(c.sourceFooter).arg(c.targetFooter).toStdString());
            TTestStringGrid* from = makeGrid();
            from->SetColCount(3);
            from->SetRowCount(4);
            numberCells(*from);
            from->SaveFixedCells = c.saveFixed;
            from->FloatingFooter().SetVisible(c.sourceFooter);
            if (c.sourceFooter) from->SetCells(1, 3, "foot");
            TTestStringGrid* into = makeGrid();
            into->SetColCount(3);
            into->SetRowCount(3);
            into->SaveFixedCells = c.saveFixed;
            into->FloatingFooter().SetVisible(c.targetFooter);
            if (c.targetFooter) into->SetCells(1, 2, "own");
            Copy(*from, *into);
            EXPECT_EQ(cells(*into), c.loaded);
        }
    }
};
