#include "grid/stringgrid/data/row_column_fixture.h"
#include "platform/core/stream.h"

#include <functional>

namespace {

class MergedRanges : public RowColumnFixture {
protected:
    // Every merged range as "left,top-right,bottom", in cell order of the base cells.
    QString ranges() const {
        QStringList out;
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->TotalColCount(); ++c)
                if (grid->IsMergedCell(c, r) && grid->IsBaseCell(c, r)) {
                    const TRect f = grid->FullCell(c, r);
                    out << QStringLiteral("%1,%2-%3,%4").arg(f.Left).arg(f.Top).arg(f.Right).arg(f.Bottom);
                }
        return out.join(' ');
    }
    // Each merged cell lies in a range wholly in the grid whose every cell names that same range.
    ::testing::AssertionResult consistent() const {
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->TotalColCount(); ++c) {
                if (!grid->IsMergedCell(c, r)) continue;
                const TRect f = grid->FullCell(c, r);
                if (f.Left < 0 || f.Top < 0 || f.Right >= grid->TotalColCount() || f.Bottom >= grid->RowCount() ||
                    c < f.Left || c > f.Right || r < f.Top || r > f.Bottom)
                    return ::testing::AssertionFailure() << "cell " << c << "," << r << " names a range off the grid";
                for (int y = f.Top; y <= f.Bottom; ++y)
                    for (int x = f.Left; x <= f.Right; ++x)
                        if (grid->FullCell(x, y) != f)
                            return ::testing::AssertionFailure() << "cell " << x << "," << y << " is not of the range of " << c << "," << r;
            }
        return ::testing::AssertionSuccess();
    }
};

// A range over columns 2..3 and rows 4..6; each operation before, over and after it, cutting it
// at its top, middle and bottom.
TEST_F(MergedRanges, RowAndColumnOperationsKeepEveryRangeWhole) {
    struct Case {
        const char* name;
        std::function<void(TExStringGrid&)> op;
        const char* after;
    };
    const std::vector<Case> cases{
        {"remove rows before", [](TExStringGrid& g) { g.RemoveRows(1, 2); }, "2,2-3,4"},
        {"remove its top row", [](TExStringGrid& g) { g.RemoveRows(4, 1); }, "2,4-3,5"},
        {"remove its middle row", [](TExStringGrid& g) { g.RemoveRows(5, 1); }, "2,4-3,5"},
        {"remove its bottom rows and below", [](TExStringGrid& g) { g.RemoveRows(5, 3); }, "2,4-3,4"},
        {"remove all its rows", [](TExStringGrid& g) { g.RemoveRows(3, 5); }, ""},
        {"remove rows after", [](TExStringGrid& g) { g.RemoveRows(8, 2); }, "2,4-3,6"},
        {"insert rows at its top", [](TExStringGrid& g) { g.InsertRows(4, 2, true); }, "2,6-3,8"},
        {"insert a row in it", [](TExStringGrid& g) { g.InsertRows(6, 1, true); }, "2,4-3,7"},
        {"swap rows around it", [](TExStringGrid& g) { g.SwapRows(1, 9); }, "2,4-3,6"},
        {"swap a row of it out", [](TExStringGrid& g) { g.SwapRows(6, 9); }, ""},
        {"move a row into it", [](TExStringGrid& g) { g.MoveRow(9, 5); }, ""},
        {"move a row out of it", [](TExStringGrid& g) { g.MoveRow(5, 9); }, ""},
        {"move a row past it", [](TExStringGrid& g) { g.MoveRow(2, 8); }, "2,3-3,5"},
        {"move a block before it", [](TExStringGrid& g) { g.MoveRows(8, 1, 2); }, "2,6-3,8"},
        {"move its rows down", [](TExStringGrid& g) { g.MoveRows(4, 10, 3); }, "2,7-3,9"},
        {"remove its first column", [](TExStringGrid& g) { g.RemoveCols(2, 1); }, "2,4-2,6"},
        {"remove a column before", [](TExStringGrid& g) { g.RemoveCols(1, 1); }, "1,4-2,6"},
        {"remove both its columns", [](TExStringGrid& g) { g.RemoveCols(2, 2); }, ""},
        {"insert a column in it", [](TExStringGrid& g) { g.InsertCols(3, 1); }, "2,4-4,6"},
        {"swap a column of it out", [](TExStringGrid& g) { g.SwapColumns(3, 5); }, ""},
        {"swap columns around it", [](TExStringGrid& g) { g.SwapColumns(1, 5); }, "2,4-3,6"},
        {"move a column into it", [](TExStringGrid& g) { g.MoveColumn(5, 3); }, ""},
        {"move a column out of it", [](TExStringGrid& g) { g.MoveColumn(2, 5); }, ""},
        {"clear a cell of it, then remove that row",
         [](TExStringGrid& g) {
             g.ClearRect(3, 5, 3, 5);
             g.RemoveRows(5, 1);
         },
         "2,4-3,5"},
        {"clear all of it", [](TExStringGrid& g) { g.ClearRect(2, 4, 3, 6); }, ""},
        {"hide its top row", [](TExStringGrid& g) { g.HideRow(4); }, "2,4-3,5"},
        {"hide its middle row, then insert a row in it and show all",
         [](TExStringGrid& g) {
             g.HideRow(5);
             g.InsertRows(5, 1, true);
             g.UnHideRowsAll();
         },
         "2,4-3,7"},
        {"hide its bottom row, remove its top row and show all",
         [](TExStringGrid& g) {
             g.HideRow(6);
             g.RemoveRows(4, 1);
             g.UnHideRowsAll();
         },
         "2,4-3,5"},
        {"hide its first column and show it again",
         [](TExStringGrid& g) {
             g.HideColumn(2);
             g.UnHideColumn(2);
         },
         "2,4-3,6"},
    };
    for (const bool hidden : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (hidden ? " with hidden parts" : ""));
            reset();
            grid->MergeCells(2, 4, 2, 3);
            if (hidden) {
                grid->HideColumn(7);
                grid->HideRow(11);
            }
            c.op(*grid);
            EXPECT_TRUE(consistent());
            EXPECT_EQ(ranges(), c.after);
            grid->SetSelection(TGridRect{0, 0, grid->ColCount() - 1, grid->RowCount() - 1});
            EXPECT_NO_THROW(grid->ExtendSelectionToMergedCells());
        }
}

// A block lands with its ranges cut at the grid's edge, and cells whose base cell was not in the
// block land single.
TEST_F(MergedRanges, APastedBlockClipsItsRangesToTheGrid) {
    struct Case {
        const char* name;
        TRect block;
        TPoint at;
        const char* after;
    };
    const int lastCol = 9, lastRow = 11;
    const std::vector<Case> cases{
        {"wholly inside", {2, 4, 3, 6}, {0, 0}, "0,0-1,2 2,4-3,6"},
        {"cut at the right", {2, 4, 3, 6}, {lastCol, 0}, "9,0-9,2 2,4-3,6"},
        {"cut at the bottom", {2, 4, 3, 6}, {0, lastRow - 1}, "2,4-3,6 0,10-1,11"},
        {"cut to one cell", {2, 4, 3, 6}, {lastCol, lastRow}, "2,4-3,6"},
        {"base left behind", {3, 5, 4, 7}, {5, 0}, "2,4-3,6"},
        {"over its own range", {2, 4, 3, 6}, {3, 5}, "3,5-4,7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        ASSERT_EQ(grid->TotalColCount(), lastCol + 1);
        ASSERT_EQ(grid->RowCount(), lastRow + 1);
        grid->MergeCells(2, 4, 2, 3);
        TMemoryStream stream;
        grid->SaveRectToBinStream(c.block, stream);
        stream.SetPosition(0);
        EXPECT_NO_THROW(grid->LoadAtPointFromBinStream(c.at, stream));
        EXPECT_TRUE(consistent());
        EXPECT_EQ(ranges(), c.after);
    }
}

// A range's rows hidden together and shown one at a time, its first row last: each row comes back
// with its own text, and a text written into the range while a row stood for its first row goes
// to that first row.
TEST_F(MergedRanges, RowsHiddenWithTheirRangeComeBackWithTheirOwnTexts) {
    const std::vector<int> orders[] = {{6, 5, 4}, {5, 6, 4}, {5, 4}};
    for (const bool write : {false, true})
        for (const std::vector<int>& order : orders) {
            QStringList shown;
            for (const int r : order) shown << QString::number(r);
            SCOPED_TRACE(QStringLiteral("shown %1, written %2").arg(shown.join(' ')).arg(write).toStdString());
            reset();
            grid->MergeCells(2, 4, 1, 3);
            grid->HideRows(4, 6);
            for (const int r : order) {
                if (r == 4 && write) grid->SetCells(2, 4, "written");
                grid->UnHideRow(r);
            }
            for (int r = 0; r < grid->RowCount(); ++r) {
                const int real = grid->RealRowIndex(r);
                EXPECT_EQ(grid->Cells(2, r), write && real == 4 ? "written" : text(2, real)) << "row " << real;
            }
            EXPECT_EQ(ranges(), order.size() == 3 ? "2,4-2,6" : "2,4-2,5");
        }
}

// A range's first row hidden, then the row that stood for it, and the rows shown again in any
// order: nothing was written into the range, so every row shows its own text all along, and
// with all rows back the range is whole again, also when its last cell in view went alone.
TEST_F(MergedRanges, TheRowStandingForAHiddenFirstRowHiddenTooKeepsEveryText) {
    const std::vector<int> hides[] = {{4, 5}, {4, 5, 6}, {4, 6}};
    const std::vector<int> shows[] = {{4, 5}, {5, 4}, {4, 6, 5}};
    for (const std::vector<int>& hide : hides)
        for (const std::vector<int>& show : shows) {
            SCOPED_TRACE(::testing::PrintToString(hide) + " hidden, shown " + ::testing::PrintToString(show));
            reset();
            grid->MergeCells(2, 4, 1, 3);
            for (const int r : hide) grid->HideRow(r);
            for (const int r : show) {
                grid->UnHideRow(r);
                for (int d = 0; d < grid->RowCount(); ++d) {
                    const int real = grid->RealRowIndex(d);
                    EXPECT_EQ(grid->Cells(2, d), text(2, real)) << "after showing " << r << ", row " << real;
                }
            }
            grid->UnHideRowsAll();
            EXPECT_EQ(ranges(), "2,4-2,6");
        }
}

// A range over columns 2..4 and rows 4..6 (and one over 2..3 and 4..5) with one of its rows and
// one of its columns hidden and shown again in every order: whenever only the column (or only the
// row) is out of view, the grid stands as if only that one had been hidden, and with both back it
// is the grid nothing was hidden in, ranges and texts alike.
TEST_F(MergedRanges, ARowAndAColumnOfARangeHiddenAndShownInAnyOrderGiveItBack) {
    // The ranges and every real cell's text.
    const auto state = [&] {
        QStringList out{ranges()};
        for (int r = 0; r < grid->TotalRowCount(); ++r)
            for (int c = 0; c < grid->TotalColCount(); ++c) out << grid->AllCells(c, r);
        return out;
    };
    enum Step { HideRow, HideCol, ShowRow, ShowCol };
    const std::vector<Step> orders[] = {
        {HideRow, HideCol, ShowRow, ShowCol}, {HideRow, HideCol, ShowCol, ShowRow}, {HideRow, ShowRow, HideCol, ShowCol},
        {HideCol, HideRow, ShowRow, ShowCol}, {HideCol, HideRow, ShowCol, ShowRow}, {HideCol, ShowCol, HideRow, ShowRow},
    };
    for (const int size : {2, 3}) {
        const auto fresh = [&] {
            reset();
            grid->MergeCells(2, 4, size, size);
        };
        fresh();
        const QStringList whole = state();
        for (int row = 4; row < 4 + size; ++row)
            for (int col = 2; col < 2 + size; ++col) {
                fresh();
                grid->HideRow(row);
                const QStringList rowOnly = state();
                fresh();
                grid->HideColumn(col);
                const QStringList colOnly = state();
                for (const std::vector<Step>& order : orders) {
                    SCOPED_TRACE(::testing::PrintToString(order) + QStringLiteral(" over %1 by %1, row %2, column %3")
                                                                       .arg(size)
                                                                       .arg(row)
                                                                       .arg(col)
                                                                       .toStdString());
                    fresh();
                    bool rowHidden = false, colHidden = false;
                    for (const Step step : order) {
                        if (step == HideRow) grid->HideRow(row);
                        if (step == HideCol) grid->HideColumn(col);
                        if (step == ShowRow) grid->UnHideRow(row);
                        if (step == ShowCol) grid->UnHideColumn(col);
                        rowHidden = (rowHidden || step == HideRow) && step != ShowRow;
                        colHidden = (colHidden || step == HideCol) && step != ShowCol;
                        ASSERT_TRUE(consistent()) << "after step " << step;
                        if (rowHidden != colHidden) {
                            EXPECT_EQ(state(), rowHidden ? rowOnly : colOnly) << "after step " << step;
                        }
                    }
                    EXPECT_EQ(state(), whole);
                }
            }
    }
}

}  // namespace
