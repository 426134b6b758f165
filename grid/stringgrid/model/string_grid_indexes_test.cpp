#include "grid/stringgrid/model/string_grid_test_fixture.h"

namespace {

using HiddenColumns = StringGridFixture;

TEST_F(HiddenColumns, MapBothWaysAndKeepTheirCellsAndWidths) {
    grid->SetColWidths(3, 90);
    grid->SetColWidths(4, 40);
    grid->HideColumn(3);
    EXPECT_EQ(grid->ColCount(), 9);
    EXPECT_EQ(grid->TotalColCount(), 10);
    EXPECT_EQ(grid->AllColCount(), 10);
    EXPECT_TRUE(grid->IsHiddenColumn(3));
    EXPECT_EQ(grid->NumHiddenColumns(), 1);
    struct Case {
        int displ, real;
    };
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{3, 4}, Case{8, 9}}) {
        EXPECT_EQ(grid->RealColIndex(c.displ), c.real) << c.displ;
        EXPECT_EQ(grid->DisplColIndex(c.real), c.displ) << c.real;
    }
    EXPECT_EQ(grid->DisplColIndex(3), 3);  // a hidden column maps to where it would stand
    EXPECT_EQ(grid->RealColIndex(9), 10);  // the table runs on past the columns in use
    EXPECT_EQ(grid->RealColIndex(511), 512);  // and on past the columns that can be hidden
    EXPECT_EQ(grid->ColWidths(3), 40);     // column 4 took its place with its width
    EXPECT_EQ(grid->AllColWidths(3), 90);
    EXPECT_EQ(grid->AllCells(3, 5), text(3, 5));
    EXPECT_EQ(grid->Cells(3, 5), text(3, 5));  // the store keeps real columns

    grid->UnHideColumn(3);
    EXPECT_EQ(grid->ColCount(), 10);
    EXPECT_EQ(grid->ColWidths(3), 90);
    EXPECT_EQ(grid->ColWidths(4), 40);
    EXPECT_EQ(grid->RealColIndex(3), 3);
}

TEST_F(HiddenColumns, IndexesFrom512OnAreNeverHidden) {
    grid->HideColumn(2);
    EXPECT_EQ(grid->RealColIndex(600), 601);
    EXPECT_EQ(grid->DisplColIndex(600), 599);
    EXPECT_FALSE(grid->IsHiddenColumn(600));
    EXPECT_EQ(grid->RealColIndex(-1), -1);
    grid->HideColumn(512);
    EXPECT_EQ(grid->NumHiddenColumns(), 1);
}

TEST_F(HiddenColumns, HidingTwiceOrTheLastShownColumnDoesNothing) {
    grid->HideColumns(2, 4);
    grid->HideColumn(3);
    EXPECT_EQ(grid->NumHiddenColumns(), 3);
    grid->HideColumns(0, 9);
    EXPECT_EQ(grid->ColCount(), 1);
    EXPECT_EQ(grid->RealColIndex(0), 9);
    grid->UnHideColumn(5);  // shown among hidden ones
    EXPECT_EQ(grid->DisplColIndex(5), 0);
    grid->UnHideColumnsAll();
    EXPECT_EQ(grid->ColCount(), 10);
    EXPECT_EQ(grid->NumHiddenColumns(), 0);
    for (int c = 0; c < 10; ++c) EXPECT_EQ(grid->ColWidths(c), 64) << c;
}

TEST_F(HiddenColumns, AllColWidthsWritesTheRememberedOrTheShownWidth) {
    grid->HideColumn(1);
    grid->SetAllColWidths(1, 33);
    grid->SetAllColWidths(2, 44);
    EXPECT_EQ(grid->AllColWidths(1), 33);
    EXPECT_EQ(grid->ColWidths(1), 44);
    grid->UnHideColumn(1);
    EXPECT_EQ(grid->ColWidths(1), 33);
}

// A lower count cuts columns off at the end; their cells stay for a count that grows again. A
// hidden column past the columns cut off goes with them and shows where it stood once the count
// reaches it; one right after the last shown column stays hidden and shows there.
TEST_F(HiddenColumns, ALoweredCountTakesHiddenColumnsPastItAlong) {
    const struct {
        std::vector<int> hide;
        int count, stayHidden;
    } cases[] = {{{9}, 8, 0}, {{4}, 4, 1}, {{4}, 3, 0}, {{4, 8}, 4, 1}, {{7, 8}, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        for (int col : c.hide) grid->HideColumn(col);
        grid->SetColCount(c.count);
        EXPECT_EQ(grid->NumHiddenColumns(), c.stayHidden);
        EXPECT_EQ(grid->TotalColCount(), c.count + c.stayHidden);
        grid->UnHideColumnsAll();
        EXPECT_EQ(grid->ColCount(), c.count + c.stayHidden);
        grid->SetColCount(10);
        for (int col = 0; col < 10; ++col) EXPECT_EQ(grid->Cells(col, 1), text(col, 1)) << col;
        for (int col : c.hide) grid->HideColumn(col);
        // Destroyed while columns stand hidden past the count: all of them are shown first.
        grid->SetColCount(c.count);
        TearDown();
        SetUp();
    }
}

using HidingRows = StringGridFixture;

TEST_F(HidingRows, MapBothWays) {
    grid->HideRow(5);
    grid->HideRow(7);
    EXPECT_EQ(grid->RowCount(), 10);
    EXPECT_EQ(grid->TotalRowCount(), 12);
    EXPECT_EQ(grid->AllRowCount(), 12);
    EXPECT_EQ(grid->NumHiddenRows(), 2);
    struct Case {
        int displ, real;
    };
    for (const Case& c : {Case{4, 4}, Case{5, 6}, Case{6, 8}, Case{9, 11}}) {
        EXPECT_EQ(grid->RealRowIndex(c.displ), c.real) << c.displ;
        EXPECT_EQ(grid->DisplRowIndex(c.real), c.displ) << c.real;
    }
    EXPECT_TRUE(grid->IsHiddenRow(7));
    EXPECT_FALSE(grid->IsHiddenRow(6));
    EXPECT_EQ(displayColumn(1), "0 1 2 3 4 6 8 9 10 11");
    grid->SetRow(5);
    EXPECT_EQ(grid->RealRow(), 6);
}

TEST_F(HidingRows, RangesOverHiddenRowsKeepEachRowsOwnCellsAndHeight) {
    grid->SetRowHeights(5, 30);
    grid->SetRowHeights(6, 40);
    grid->SetRowHeights(7, 50);
    grid->HideRow(6);
    grid->HideRows(5, 7);
    EXPECT_EQ(grid->NumHiddenRows(), 3);
    EXPECT_EQ(displayColumn(2), "0 1 2 3 4 8 9 10 11");
    for (int r : {5, 6, 7}) EXPECT_EQ(grid->AllCells(2, r), text(2, r)) << r;
    grid->HideRows(5, 7);  // all hidden already
    EXPECT_EQ(grid->NumHiddenRows(), 3);

    grid->UnHideRowsAll();
    EXPECT_EQ(grid->NumHiddenRows(), 0);
    EXPECT_EQ(displayColumn(2), "0 1 2 3 4 5 6 7 8 9 10 11");
    EXPECT_EQ(grid->RowHeights(5), 30);
    EXPECT_EQ(grid->RowHeights(6), 40);
    EXPECT_EQ(grid->RowHeights(7), 50);
}

TEST_F(HidingRows, TheFastRangeSkipsRowsHiddenAlready) {
    grid->HideRow(6);
    grid->HideRowsEx(6, 8);  // starts at a hidden row: nothing
    EXPECT_EQ(grid->NumHiddenRows(), 1);
    grid->HideRowsEx(5, 8);
    EXPECT_EQ(displayColumn(0), "0 1 2 3 4 9 10 11");
    for (int r = 5; r <= 8; ++r) EXPECT_EQ(grid->AllCells(0, r), text(0, r)) << r;
}

// Hiding takes rows away as removing them does: the current row keeps its index and the top
// row stays; a current row that no longer exists goes to the last normal row, or with the fast
// range to the first one, at the top. Hidden rows are not gone: no move is asked for (so none
// can be refused) and none is reported. A removal checks the current cell once and moves a lost
// current row as the Row setter does, where a refusal cannot keep it.
TEST_F(HidingRows, TheCurrentRowKeepsItsIndexAsWhenRowsAreRemoved) {
    enum Kind { Hide, Fast, Remove };
    struct Case {
        Kind kind;
        int from, to, current, row, top, asks, reports;
    } cases[] = {
        {Hide, 2, 3, 20, 20, 15, 0, 0},   {Fast, 2, 3, 20, 20, 15, 0, 0}, {Remove, 2, 2, 20, 20, 15, 1, 0},
        {Hide, 36, 39, 38, 35, -1, 0, 0}, {Fast, 36, 39, 38, 1, 1, 0, 0}, {Remove, 36, 4, 38, 35, -1, 2, 1},
    };
    int asked = 0, reported = 0;
    bool refusing = false;
    grid->OnSelectCell = [&](TObject*, int, int, bool& CanSelect) {
        ++asked;
        CanSelect = !refusing;
    };
    grid->OnRowUpdate = [&](TObject*, int, int) { ++reported; };
    for (const Case& c : cases) {
        refusing = false;
        grid->UnHideRowsAll();
        grid->SetRowCount(40);
        grid->SetRow(c.current);
        grid->SetTopRow(15);
        asked = reported = 0;
        refusing = true;
        if (c.kind == Fast) grid->HideRowsEx(c.from, c.to);
        else if (c.kind == Hide) grid->HideRows(c.from, c.to);
        else grid->RemoveRows(c.from, c.to);
        EXPECT_EQ(grid->Row(), c.row) << c.kind << " " << c.from;
        if (c.top >= 0) {
            EXPECT_EQ(grid->TopRow(), c.top) << c.kind << " " << c.from;
        }
        EXPECT_EQ(asked, c.asks) << c.kind << " " << c.from;
        EXPECT_EQ(reported, c.reports) << c.kind << " " << c.from;
    }
}

TEST_F(HidingRows, ShowingARangeBringsBackItsHiddenRowsInOrder) {
    grid->HideRow(5);
    grid->HideRow(7);
    grid->HideRow(9);
    grid->UnHideRows(5, 7);
    EXPECT_EQ(displayColumn(0), "0 1 2 3 4 5 6 7 8 10 11");
    // A range that starts at a shown row still shows the hidden ones in it.
    grid->HideRow(3);
    grid->UnHideRows(2, 10);
    EXPECT_EQ(displayColumn(0), "0 1 2 3 4 5 6 7 8 9 10 11");
    grid->UnHideRow(4);  // not hidden: nothing changes
    EXPECT_EQ(grid->RowCount(), 12);
}

// The rows' twin: a row hidden past the rows a lower count cuts off, by range or by a row list,
// goes with them, its cells put back among theirs, and shows in its place once the count reaches it.
TEST_F(HidingRows, ALoweredCountTakesHiddenRowsPastItAlong) {
    const struct {
        std::vector<int> hide;
        int count, stayHidden;
        bool byList;
    } cases[] = {{{10}, 9, 0, false},    {{9}, 9, 1, false},    {{5, 10}, 8, 1, false},
                 {{9, 10}, 7, 0, false}, {{5, 10}, 8, 1, true}, {{10}, 9, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        TIntList list(0, 0);
        for (int row : c.hide) c.byList ? void(list.Add(row)) : grid->HideRow(row);
        if (c.byList) grid->HideRowList(list);
        grid->SetRowCount(c.count);
        EXPECT_EQ(grid->NumHiddenRows(), c.stayHidden);
        EXPECT_EQ(grid->TotalRowCount(), c.count + c.stayHidden);
        c.byList ? grid->UnHideRowList() : grid->UnHideRowsAll();
        EXPECT_EQ(grid->RowCount(), c.count + c.stayHidden);
        grid->SetRowCount(12);
        EXPECT_EQ(displayColumn(1), "0 1 2 3 4 5 6 7 8 9 10 11");
        TearDown();
        SetUp();
    }
}

TEST_F(HidingRows, HiddenRowsCarryTheCellsOfHiddenColumns) {
    grid->HideColumn(2);
    grid->HideRows(3, 4);
    grid->SetAllCells(2, 3, "changed while hidden");
    grid->UnHideColumn(2);
    EXPECT_EQ(grid->AllCells(2, 4), text(2, 4));
    grid->UnHideRows(3, 4);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(grid->Cells(c, r), c == 2 && r == 3 ? QString("changed while hidden") : text(c, r)) << c << "," << r;
}

TEST_F(HidingRows, TheGridKeepsOneShownRow) {
    grid->HideRows(0, 20);
    EXPECT_EQ(grid->RowCount(), 1);
    EXPECT_EQ(grid->NumHiddenRows(), 11);
    EXPECT_EQ(grid->Cells(0, 0), text(0, 11));
    grid->UnHideRowsAll();
    EXPECT_EQ(displayColumn(0), "0 1 2 3 4 5 6 7 8 9 10 11");
}

TEST_F(HidingRows, RowListsStackAsFilterLevels) {
    TIntList first(0, 0), second(0, 0);
    for (int r : {2, 5, 6}) first.Insert(first.Count(), r);
    grid->HideRowList(first);
    EXPECT_EQ(displayColumn(0), "0 1 3 4 7 8 9 10 11");
    for (int r : {1, 4}) second.Insert(second.Count(), r);  // display rows of the first level: 1 and 7
    grid->HideRowList(second);
    EXPECT_EQ(grid->Private().FFilterLevel, 2);
    EXPECT_EQ(displayColumn(0), "0 3 4 8 9 10 11");

    grid->UnHideRowList();
    --grid->Private().FFilterLevel;  // as filtering does after it
    EXPECT_EQ(displayColumn(0), "0 1 3 4 7 8 9 10 11");
    EXPECT_EQ(grid->NumHiddenRows(), 3);
    grid->UnHideRowList();
    --grid->Private().FFilterLevel;
    EXPECT_EQ(displayColumn(0), "0 1 2 3 4 5 6 7 8 9 10 11");
    EXPECT_EQ(grid->NumHiddenRows(), 0);
    grid->UnHideRowList();  // no level left
    EXPECT_EQ(grid->RowCount(), 12);
}

TEST_F(HidingRows, ALevelComingBackFreesOnlyItsOwnRows) {
    TIntList first(0, 0), second(0, 0);
    first.Insert(0, 2);
    second.Insert(0, 6);
    grid->HideRowList(first);
    grid->HideRowList(second);
    grid->Private().FFilterLevel = 1;  // a level count that fell behind
    grid->UnHideRowList();
    EXPECT_EQ(grid->NumHiddenRows(), 1);  // the other level's row is still held, not lost
    grid->Private().FFilterLevel = 2;
    grid->UnHideRowList();
    EXPECT_EQ(displayColumn(0), "0 1 2 3 4 5 6 7 8 9 10 11");
}

TEST_F(HidingRows, ALevelComingBackLeavesRowsHiddenByRange) {
    grid->HideRow(9);
    TIntList list(0, 0);
    list.Insert(0, 2);
    grid->HideRowList(list);
    grid->UnHideRowList();
    EXPECT_EQ(displayColumn(0), "0 1 2 3 4 5 6 7 8 10 11");
    EXPECT_TRUE(grid->IsHiddenRow(9));
    grid->UnHideRowsAll();
    EXPECT_EQ(displayColumn(0), "0 1 2 3 4 5 6 7 8 9 10 11");
}

TEST_F(HidingRows, AllAccessorsReachHiddenRows) {
    grid->HideRow(4);
    EXPECT_EQ(grid->AllCells(2, 4), text(2, 4));
    EXPECT_EQ(grid->AllGridCells(2, 4), text(2, 4));
    EXPECT_EQ(grid->AllCells(2, 5), grid->Cells(2, 4));
    EXPECT_EQ(grid->AllCells(-1, 4), QString());
    ASSERT_NE(grid->GetHiddenRowItems(4), nullptr);
    EXPECT_EQ(grid->GetHiddenRowItems(5), nullptr);

    grid->SetAllCells(2, 4, "new");
    grid->SetAllGridCells(14, 4, "far");  // pads the held row
    grid->SetAllObjects(3, 4, 77);
    grid->SetAllObjects(3, 5, 88);
    EXPECT_EQ(grid->AllObjects(3, 4), 77u);
    EXPECT_EQ(grid->AllObjects(3, 5), 88u);
    EXPECT_EQ(grid->GetObjectEx(3, 4), 88u);
    EXPECT_NE(grid->GetGridObjectsEx(3, 4), nullptr);

    grid->UnHideRow(4);
    EXPECT_EQ(grid->Cells(2, 4), "new");
    EXPECT_EQ(grid->Cells(14, 4), "far");
    EXPECT_EQ(grid->GetObjectEx(3, 4), 77u);
}

TEST_F(HidingRows, DisplayTextsOfHiddenRowsPassTheDisplayHook) {
    grid->OnGetDisplText = [](TObject*, int ACol, int ARow, QString& Value) { Value += QStringLiteral("!"); };
    grid->HideRow(4);
    EXPECT_EQ(grid->AllCells(1, 4), text(1, 4) + "!");
    EXPECT_EQ(grid->AllGridCells(1, 4), text(1, 4));
    EXPECT_EQ(grid->AllCells(1, 5), text(1, 5) + "!");
}

TEST_F(HidingRows, RecordsOfHiddenRowsComeBackAndGoWithTheGrid) {
    grid->GetCellProperties(2, 6)->SetBrushColor(clRed);
    grid->GetCellProperties(3, 6)->SetReadOnly(true);
    grid->HideRows(5, 7);
    EXPECT_FALSE(grid->HasCellProperties(2, 6));
    grid->UnHideRow(6);
    ASSERT_TRUE(grid->HasCellProperties(2, 5));
    EXPECT_EQ(grid->GetCellProperties(2, 5)->BrushColor(), clRed);
    grid->HideRow(6);
    // The form frees the grid with a record in a hidden row; the sanitizer finds no leak.
}

using SelectionAndOrder = StringGridFixture;

TEST_F(SelectionAndOrder, AHiddenSelectionComesBackOrFallsBackToTheFirstCell) {
    grid->SetSelection({2, 3, 4, 5});
    grid->HideSelection();
    EXPECT_TRUE(grid->SelectionHidden());
    EXPECT_EQ(grid->Selection(), (TGridRect{10, 12, 10, 12}));
    grid->UnHideSelection();
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 3, 4, 5}));

    grid->SetSelection({8, 10, 9, 11});
    grid->HideSelection();
    grid->SetRowCount(6);
    grid->UnHideSelection();
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 1, 1}));
}

TEST_F(SelectionAndOrder, TheRecordedOrderFollowsMovedColumns) {
    EXPECT_EQ(grid->ColumnPosition(4), 4);  // nothing recorded
    grid->SetColumnOrder();
    grid->MoveColumn(2, 5);
    EXPECT_EQ(grid->ColumnPosition(2), 5);
    EXPECT_EQ(grid->ColumnAtPosition(5), 2);
    EXPECT_EQ(grid->ColumnAtPosition(2), 3);
    EXPECT_EQ(grid->OriginalCells(2, 4), text(2, 4));
    grid->SetGroupColumn(1);
    EXPECT_EQ(grid->ColumnPosition(2), 4);
    EXPECT_EQ(grid->ColumnAtPosition(5), 3);
    grid->SetGroupColumn(-1);

    grid->MoveColumn(7, 1);
    grid->ResetColumnOrder();
    for (int c = 0; c < 10; ++c) EXPECT_EQ(grid->Cells(c, 3), text(c, 3)) << c;
}

TEST_F(SelectionAndOrder, ColumnsMoveByRealIndexPastHiddenOnes) {
    grid->HideColumn(2);
    grid->MoveColumn(1, 3);  // display 1 (real 1) goes to display 3 (real 4)
    grid->UnHideColumn(1);
    QStringList row;
    for (int c = 0; c < 10; ++c) row << grid->Cells(c, 0).section(':', 0, 0);
    EXPECT_EQ(row.join(' '), "0 2 3 4 1 5 6 7 8 9");
    EXPECT_EQ(grid->NumHiddenColumns(), 0);
}

TEST_F(SelectionAndOrder, ColumnByHeaderFindsTheFirstRealColumn) {
    grid->SetCells(6, 0, "Name");
    grid->SetCells(8, 0, "Name");
    grid->HideColumn(6);
    EXPECT_EQ(grid->ColumnByHeader("Name"), 6);
    EXPECT_EQ(grid->ColumnByHeader("name"), -1);
}

TEST_F(SelectionAndOrder, TheSortCrossReferenceMapsBothWays) {
    TIntList& x = *grid->Private().FSortRowXRef;
    for (int r : {0, 3, 1, 2}) x.Insert(x.Count(), r);
    EXPECT_EQ(grid->SortedRowIndex(1), 3);
    EXPECT_EQ(grid->SortedRowIndex(7), 7);
    EXPECT_EQ(grid->UnSortedRowIndex(3), 1);
    EXPECT_EQ(grid->UnSortedRowIndex(9), 4);
    EXPECT_EQ(grid->UnSortedCells(2, 3), text(2, 1));
    EXPECT_EQ(grid->UnSortedCells(2, 6), text(2, 6));
    grid->HideRow(2);
    EXPECT_EQ(grid->SortedRowIndex(1), 4);  // display row 3 is real row 4
}

// Two grids of Cols columns, row 1 holding "c:1": one with column Hide hidden, one with it taken
// out.
struct WideTwins {
    TTestStringGrid *Hidden, *Removed;
};

WideTwins wideTwins(TForm* Form, int Cols, int Hide, int Rows) {
    WideTwins t{new TTestStringGrid(Form), new TTestStringGrid(Form)};
    t.Hidden->SetColCount(Cols);
    t.Removed->SetColCount(Cols - 1);
    for (auto* g : {t.Hidden, t.Removed}) {
        g->SetParent(Form);
        g->SetRowCount(Rows);
    }
    for (int c = 0; c < Cols; ++c) {
        t.Hidden->SetCells(c, 1, QStringLiteral("%1:1").arg(c));
        if (c != Hide) t.Removed->SetCells(c < Hide ? c : c - 1, 1, QStringLiteral("%1:1").arg(c));
    }
    t.Hidden->HideColumn(Hide);
    return t;
}

// Past the 512 columns that can be hidden the shown columns run on after the shown ones below
// them: a 600-column grid with a column hidden, left of or inside the columns around 511 / 512,
// reads and writes through its shown columns as the same grid with that column taken out.
TEST_F(HiddenColumns, AWideGridWithAHiddenColumnIsTheGridWithItTakenOut) {
    const int cols = 600;
    for (const int hide : {3, 511}) {
        const auto [hidden, removed] = wideTwins(form, cols, hide, 3);
        ASSERT_EQ(hidden->ColCount(), removed->ColCount()) << hide;
        for (int c = 505; c < cols - 1; ++c) {
            for (auto* g : {hidden, removed}) {
                g->SetCol(c);
                g->SetRow(2);
                g->SetCurrentCell(QStringLiteral("w%1").arg(c));
            }
        }
        for (int c = hidden->FixedCols(); c < cols - 1; ++c) {
            for (int r : {1, 2}) {
                for (auto* g : {hidden, removed}) {
                    g->SetCol(c);
                    g->SetRow(r);
                }
                EXPECT_EQ(hidden->GetCurrentCell(), removed->GetCurrentCell()) << hide << " shown " << c << "," << r;
            }
            EXPECT_EQ(hidden->DisplColIndex(hidden->RealColIndex(c)), c) << hide;
        }
        // The hidden column kept its cells.
        EXPECT_EQ(hidden->Cells(hide, 1), text(hide, 1)) << hide;
        EXPECT_EQ(hidden->Cells(hide, 2), QString()) << hide;
    }
}

}  // namespace

// Hiding every normal row leaves no cell to be current: the selection goes out of sight.
TEST_F(HidingRows, HidingEveryNormalRowHidesTheSelection) {
    for (const bool fast : {false, true}) {
        grid->UnHideRowsAll();
        grid->UnHideSelection();
        grid->SetRowCount(5);
        grid->SetFixedRows(1);
        grid->SetRow(3);
        if (fast) grid->HideRowsEx(1, 4);
        else grid->HideRows(1, 4);
        EXPECT_EQ(grid->RowCount(), 1);
        EXPECT_TRUE(grid->SelectionHidden()) << fast;
    }
}

// A column moved to or from past the 512 that can be hidden, on a wide grid with a column hidden
// between, leaves the same shown cells as the grid with that column taken out, and the hidden
// column keeps its own cells and stays hidden.
TEST_F(HiddenColumns, AColumnMovedAcross512KeepsTheHiddenColumnHidden) {
    const int cols = 600, hide = 400;
    struct Move {
        int from, to;
    } moves[] = {{300, 550}, {550, 300}, {10, 598}, {598, 10}};
    for (const Move& m : moves) {
        const auto [hidden, removed] = wideTwins(form, cols, hide, 2);
        for (auto* g : {hidden, removed}) g->MoveColumn(m.from, m.to);
        ASSERT_EQ(hidden->ColCount(), removed->ColCount()) << m.from;
        // The store is addressed by stored column.
        for (int c = 0; c < cols - 1; ++c)
            EXPECT_EQ(hidden->Cells(hidden->RealColIndex(c), 1), removed->Cells(c, 1)) << m.from << " shown " << c;
        EXPECT_EQ(hidden->NumHiddenColumns(), 1) << m.from;
        hidden->UnHideColumnsAll();
        int found = -1;
        for (int c = 0; c < cols; ++c)
            if (hidden->Cells(c, 1) == text(hide, 1)) found = c;
        EXPECT_NE(found, -1) << m.from;
    }
}

// A column brought in from past 512 pushes a column hidden at 511 on to 512: it stays hidden
// there with its cells and width, and shows again with them.
TEST_F(HiddenColumns, AHiddenColumnPushedPast511StaysHidden) {
    auto* g = new TTestStringGrid(form);
    g->SetParent(form);
    g->SetColCount(600);
    g->SetRowCount(2);
    for (int c = 0; c < 600; ++c) g->SetCells(c, 1, text(c, 1));
    g->SetColWidths(511, 33);
    g->HideColumn(511);
    g->MoveColumn(550, 300);
    EXPECT_EQ(g->NumHiddenColumns(), 1);
    EXPECT_TRUE(g->IsHiddenColumn(512));
    ASSERT_EQ(g->ColCount(), 599);
    EXPECT_EQ(g->Cells(300, 1), text(551, 1));
    EXPECT_EQ(g->Cells(511, 1), text(510, 1));
    EXPECT_EQ(g->Cells(512, 1), text(511, 1));
    EXPECT_EQ(g->Cells(513, 1), text(512, 1));
    EXPECT_EQ(g->RealColIndex(512), 513);
    // A copy of its cells hides it as well.
    auto* copy = new TTestStringGrid(form);
    copy->SetParent(form);
    copy->AssignCells(*g);
    EXPECT_TRUE(copy->IsHiddenColumn(512));
    EXPECT_EQ(copy->AllColWidths(512), 33);
    g->UnHideColumn(512);
    ASSERT_EQ(g->ColCount(), 600);
    EXPECT_EQ(g->ColWidths(512), 33);
    EXPECT_EQ(g->Cells(512, 1), text(511, 1));
}

// Columns put in before a column hidden near 511 push it on past 512: it stays hidden there, the
// shown columns read as on the grid with it taken out, and it shows again with its cells and width.
TEST_F(HiddenColumns, ColumnsPutInBeforeAHiddenColumnPushItPast511Hidden) {
    struct Case {
        int hide, at, count;
    } cases[] = {{511, 0, 1}, {508, 200, 10}, {511, 511, 2}, {505, 600, 3}};
    for (const Case& k : cases) {
        const auto [hidden, removed] = wideTwins(form, 600, k.hide, 2);
        hidden->SetAllColWidths(k.hide, 37);
        hidden->InsertCols(k.at, k.count);
        removed->InsertCols(k.at <= k.hide ? k.at : k.at - 1, k.count);
        const int now = k.at <= k.hide ? k.hide + k.count : k.hide;
        EXPECT_EQ(hidden->NumHiddenColumns(), 1) << k.at;
        EXPECT_TRUE(hidden->IsHiddenColumn(now)) << k.at;
        ASSERT_EQ(hidden->ColCount(), removed->ColCount()) << k.at;
        for (int c = 0; c < removed->ColCount(); ++c)
            ASSERT_EQ(hidden->Cells(hidden->RealColIndex(c), 1), removed->Cells(c, 1)) << k.at << " shown " << c;
        EXPECT_EQ(hidden->Cells(now, 1), text(k.hide, 1)) << k.at;
        hidden->UnHideColumn(now);
        EXPECT_EQ(hidden->NumHiddenColumns(), 0) << k.at;
        EXPECT_EQ(hidden->Cells(now, 1), text(k.hide, 1)) << k.at;
        EXPECT_EQ(hidden->ColWidths(hidden->RealToDisplCol(now)), 37) << k.at;
    }
}

// A column hidden at 510 and pushed on to 514: columns taken out before it, it itself, or a
// count cut below it leave the shown columns as on the grid with it taken out, and the hidden
// one, where it is left, keeps its cells and width.
TEST_F(HiddenColumns, ColumnsTakenOutAroundAHiddenColumnPast511) {
    struct Case {
        int from, count;  // real columns taken out, or a count of count when from is -1
        int now;          // where the hidden column stands after, -1 when gone or shown
    } cases[] = {{0, 1, 513}, {0, 4, 510}, {200, 3, 511}, {514, 1, -1}, {512, 5, -1}, {520, 10, 514}, {-1, 500, -1}};
    for (const Case& k : cases) {
        const auto [hidden, removed] = wideTwins(form, 600, 510, 2);
        hidden->SetAllColWidths(510, 37);
        hidden->InsertCols(0, 4);
        removed->InsertCols(0, 4);
        ASSERT_TRUE(hidden->IsHiddenColumn(514));
        if (k.from < 0) {
            hidden->SetColCount(k.count);
            removed->SetColCount(k.count);
        } else {
            hidden->RemoveCols(k.from, k.count);
            removed->RemoveCols(k.from < 514 ? k.from : k.from - 1, k.from <= 514 && 514 < k.from + k.count ? k.count - 1 : k.count);
        }
        ASSERT_EQ(hidden->ColCount(), removed->ColCount()) << k.from;
        for (int c = 0; c < removed->ColCount(); ++c)
            ASSERT_EQ(hidden->Cells(hidden->RealColIndex(c), 1), removed->Cells(c, 1)) << k.from << " shown " << c;
        EXPECT_EQ(hidden->NumHiddenColumns(), k.now < 0 ? 0 : 1) << k.from;
        for (int c = 0; c < 700; ++c) EXPECT_EQ(hidden->IsHiddenColumn(c), c == k.now) << k.from << " column " << c;
        if (k.now < 0) continue;
        EXPECT_EQ(hidden->Cells(k.now, 1), text(510, 1)) << k.from;
        hidden->UnHideColumn(k.now);
        EXPECT_EQ(hidden->ColWidths(hidden->RealToDisplCol(k.now)), 37) << k.from;
        EXPECT_EQ(hidden->Cells(k.now, 1), text(510, 1)) << k.from;
    }
}

// Columns moved on a grid whose hidden column was pushed on to 514, across it, from beyond it or
// to the far end, leave the grid as with that column taken out; the hidden one keeps its cells
// and width wherever the moves leave it.
TEST_F(HiddenColumns, ColumnsMovedAroundAHiddenColumnPast511) {
    struct Move {
        int from, to;
    } moves[] = {{0, 590}, {590, 0}, {512, 520}, {520, 512}, {513, 600}, {602, 3}};
    for (const Move& m : moves) {
        const auto [hidden, removed] = wideTwins(form, 600, 510, 2);
        hidden->SetAllColWidths(510, 37);
        for (auto* g : {hidden, removed}) {
            g->InsertCols(0, 4);
            g->MoveColumn(m.from, m.to);
        }
        ASSERT_EQ(hidden->ColCount(), removed->ColCount()) << m.from;
        for (int c = 0; c < removed->ColCount(); ++c)
            ASSERT_EQ(hidden->Cells(hidden->RealColIndex(c), 1), removed->Cells(c, 1)) << m.from << " shown " << c;
        ASSERT_EQ(hidden->NumHiddenColumns(), 1) << m.from;
        int at = -1;
        for (int c = 0; c < hidden->TotalColCount(); ++c)
            if (hidden->IsHiddenColumn(c)) at = c;
        ASSERT_NE(at, -1) << m.from;
        EXPECT_EQ(hidden->Cells(at, 1), text(510, 1)) << m.from;
        EXPECT_EQ(hidden->AllColWidths(at), 37) << m.from;
        hidden->UnHideColumn(at);
        EXPECT_EQ(hidden->ColWidths(hidden->RealToDisplCol(at)), 37) << m.from;
    }
}

// A row hidden by range or by a row list, on a grid whose hidden column was pushed on to 514,
// takes that column's cell along and brings it back.
TEST_F(HiddenColumns, ARowHiddenAndShownKeepsTheCellOfAHiddenColumnPast511) {
    for (const bool byList : {false, true}) {
        auto* g = wideTwins(form, 600, 510, 3).Hidden;
        g->SetCells(510, 2, QStringLiteral("low"));
        g->InsertCols(0, 4);
        if (byList) {
            TIntList rows(0, 0);
            rows.Add(1);
            g->HideRowList(rows);
        } else {
            g->HideRow(1);
        }
        ASSERT_EQ(g->RowCount(), 2) << byList;
        EXPECT_EQ(g->Cells(514, 1), QStringLiteral("low")) << byList;
        if (byList)
            g->UnHideRowList();
        else
            g->UnHideRow(1);
        EXPECT_TRUE(g->IsHiddenColumn(514)) << byList;
        EXPECT_EQ(g->Cells(514, 1), text(510, 1)) << byList;
        EXPECT_EQ(g->Cells(514, 2), QStringLiteral("low")) << byList;
        EXPECT_EQ(g->Cells(515, 1), text(511, 1)) << byList;
    }
}
