#include "grid/stringgrid/editing/editing_fixture.h"
#include "grid/stringgrid/inplace/grid_spin.h"
#include "grid/stringgrid/model/owned_settings.h"

namespace {

// The editing grid (data cells 1..5 x 1..7) with Enter advancing and auto edit on.
class AdvanceCell : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        nav().AdvanceOnEnter = true;
        grid->OnAutoAddRow = [this](TObject*, int ARow) { note("AutoAddRow", 0, ARow); };
        grid->OnAutoInsertCol = [this](TObject*, int ACol) { note("AutoInsertCol", ACol, 0); };
    }

    TNavigation& nav() const { return grid->Navigation(); }
    void moveTo(int ACol, int ARow) {
        grid->SetCol(ACol);
        grid->SetRow(ARow);
    }
    // Opens the text editor on the cell, types "x" and presses Enter in it.
    void editAndEnter(int ACol, int ARow) {
        moveTo(ACol, ARow);
        keyPress(*grid, VK_F2);
        ASSERT_TRUE(textEditorOpen());
        typeChar(focused(), 'x');
        keyPress(focused(), VK_RETURN);
    }
    TPoint current() const { return {grid->Col(), grid->Row()}; }
};

struct Move {
    const char* name;
    TAdvanceDirection direction;
    bool insert, loop;
    TPoint from, to;
    int rows, cols;  // the counts afterwards
};

TEST_F(AdvanceCell, EnterAfterAnEditMovesByTheDirectionAndReopensTheEditorThere) {
    const Move moves[] = {
        {"left-right, inside a row", adLeftRight, false, false, {2, 3}, {3, 3}, 8, 6},
        {"left-right, end of a row", adLeftRight, false, false, {5, 3}, {1, 4}, 8, 6},
        {"left-right, last cell, insert", adLeftRight, true, false, {5, 7}, {1, 8}, 9, 6},
        {"left-right, last cell, loop", adLeftRight, false, true, {5, 7}, {1, 1}, 8, 6},
        {"left-right, last cell, neither", adLeftRight, false, false, {5, 7}, {5, 7}, 8, 6},
        {"in row, end of the row, loop", adLeftRightInRow, false, true, {5, 3}, {1, 3}, 8, 6},
        {"in row, end of the row", adLeftRightInRow, false, false, {5, 3}, {5, 3}, 8, 6},
        {"top-bottom, inside a column", adTopBottom, false, false, {2, 3}, {2, 4}, 8, 6},
        {"top-bottom, end of a column", adTopBottom, false, false, {2, 7}, {3, 1}, 8, 6},
        {"top-bottom, last cell", adTopBottom, false, false, {5, 7}, {1, 1}, 8, 6},
        {"top-bottom, last cell, insert", adTopBottom, true, false, {5, 7}, {6, 1}, 8, 7},
        {"in column, end of the column", adTopBottomInCol, false, false, {2, 7}, {2, 1}, 8, 6},
    };
    for (const Move& m : moves) {
        nav().SetAdvanceDirection(m.direction);
        nav().SetAdvanceInsert(m.insert);
        nav().AdvanceOnEnterLoop = m.loop;
        editAndEnter(m.from.X, m.from.Y);
        EXPECT_EQ(grid->Cells(m.from.X, m.from.Y), text(m.from.X, m.from.Y) + "x") << m.name;
        EXPECT_EQ(current(), m.to) << m.name;
        EXPECT_EQ(grid->RowCount(), m.rows) << m.name;
        EXPECT_EQ(grid->ColCount(), m.cols) << m.name;
        ASSERT_TRUE(textEditorOpen()) << m.name;
        EXPECT_EQ(textEditor()->Text(), grid->Cells(m.to.X, m.to.Y)) << m.name;
        QStringList added;
        if (m.rows > 8) added << "AutoAddRow 0,8";
        if (m.cols > 6) added << "AutoInsertCol 6,0";
        EXPECT_EQ(log.filter("Auto"), added) << m.name;
        TearDown();
        SetUp();
    }
}

TEST_F(AdvanceCell, BackwardSteps) {
    struct Case {
        TAdvanceDirection direction;
        TPoint from, to;
    };
    const Case cases[] = {
        {adLeftRight, {3, 3}, {2, 3}},       {adLeftRight, {1, 3}, {5, 2}}, {adLeftRight, {1, 1}, {5, 7}},
        {adTopBottom, {2, 3}, {2, 2}},       {adTopBottom, {2, 1}, {1, 7}}, {adTopBottom, {1, 1}, {5, 7}},
        {adLeftRightInRow, {3, 3}, {3, 3}},  {adTopBottomInCol, {3, 3}, {3, 3}},
    };
    for (const Case& c : cases) {
        nav().SetAdvanceDirection(c.direction);
        moveTo(c.from.X, c.from.Y);
        grid->AdvanceCell(c.from.X, c.from.Y, {.Forward = false, .ByTab = true});
        EXPECT_EQ(current(), c.to) << c.direction << " from " << c.from.X << "," << c.from.Y;
    }
}

// A range is stepped past whole, never entered again from a row or column it covers: down the
// columns a range over rows 3 to 5 is left below its last row (also where the advance wraps); the
// next row starts past a range that covers its first cell from above, and the next column below
// one that covers its first cell from the left; with range select on as well, where a move onto
// a covered cell would stay inside the range.
TEST_F(AdvanceCell, StepsPastARangeNeverBackOntoIt) {
    grid->MergeCells(2, 3, 1, 3);
    grid->MergeCells(3, 6, 1, 2);
    grid->MergeCells(1, 1, 2, 2);
    grid->MergeCells(4, 7, 2, 1);
    const struct {
        TAdvanceDirection direction;
        TPoint from, to;
    } cases[] = {{adTopBottom, {2, 3}, {2, 6}}, {adTopBottom, {3, 6}, {4, 1}}, {adTopBottomInCol, {3, 6}, {3, 1}},
                 {adLeftRight, {5, 1}, {3, 2}}, {adTopBottom, {1, 7}, {2, 3}}, {adTopBottom, {4, 7}, {5, 1}}};
    for (const bool rangeSelect : {false, true}) {
        grid->SetOptions(rangeSelect ? grid->Options() | goRangeSelect : grid->Options() & ~goRangeSelect);
        for (const auto& c : cases) {
            nav().SetAdvanceDirection(c.direction);
            moveTo(c.from.X, c.from.Y);
            grid->AdvanceCell(c.from.X, c.from.Y, {.ByTab = true});
            EXPECT_EQ(current(), c.to) << c.direction << " from " << c.from.X << "," << c.from.Y << ", range select " << rangeSelect;
        }
    }
}

TEST_F(AdvanceCell, AHiddenRightFixedColumnLeavesTheLastDataColumnReachable) {
    grid->SetFixedRightCols(1);
    grid->HideColumn(5);
    editAndEnter(3, 3);
    EXPECT_EQ(current(), (TPoint{4, 3}));
    editAndEnter(4, 3);
    EXPECT_EQ(current(), (TPoint{1, 4}));
    grid->AdvanceCell(1, 4, {.Forward = false, .ByTab = true});
    EXPECT_EQ(current(), (TPoint{4, 3}));
}

// Down the columns with a fixed right column, the column put in at the end goes before it: the
// fixed column keeps its texts and stays fixed, and the advance goes on in the new empty column.
TEST_F(AdvanceCell, AColumnPutInGoesBeforeTheFixedRightColumn) {
    grid->SetFixedRightCols(1);
    for (int r = 0; r < 8; ++r) grid->SetCells(5, r, "total");
    nav().SetAdvanceDirection(adTopBottom);
    nav().SetAdvanceInsert(true);
    editAndEnter(4, 7);
    ASSERT_EQ(grid->ColCount(), 7);
    EXPECT_EQ(current(), (TPoint{5, 1}));
    EXPECT_EQ(grid->Cells(5, 1), "");
    EXPECT_EQ(grid->Cells(6, 1), "total");
    EXPECT_FALSE(grid->IsFixed(5, 1));
    EXPECT_TRUE(grid->IsFixed(6, 1));
    EXPECT_EQ(log.filter("AutoInsertCol"), QStringList{"AutoInsertCol 5,0"});
}

TEST_F(AdvanceCell, EnterWithoutAdvanceOnEnterCommitsAndStaysButTabStillMoves) {
    nav().AdvanceOnEnter = false;
    editAndEnter(2, 3);
    EXPECT_EQ(grid->Cells(2, 3), "2:3x");
    EXPECT_EQ(current(), (TPoint{2, 3}));
    EXPECT_FALSE(textEditorOpen());
    grid->AdvanceCell(2, 3, {.ByTab = true});
    EXPECT_EQ(current(), (TPoint{3, 3}));
}

TEST_F(AdvanceCell, EnterOnACellThatCannotBeEditedOnlyTellsOnKeyPress) {
    nav().AdvanceOnEnter = false;
    grid->SetReadOnly(2, 3, true);
    moveTo(2, 3);
    QStringList keys;
    grid->OnKeyPress = [&](TObject*, QChar& Key) { keys << QString(Key); };
    typeChar(*grid, '\r');
    EXPECT_EQ(keys, QStringList{"\r"});
    EXPECT_EQ(current(), (TPoint{2, 3}));
    EXPECT_FALSE(textEditorOpen());
}

TEST_F(AdvanceCell, WithoutAutoEditTheEditorStaysClosedAfterTheMove) {
    nav().AdvanceAutoEdit = false;
    editAndEnter(2, 3);
    EXPECT_EQ(grid->Cells(2, 3), "2:3x");
    EXPECT_EQ(current(), (TPoint{3, 3}));
    EXPECT_FALSE(textEditorOpen());
}

TEST_F(AdvanceCell, ReadOnlyCellsAreSkippedOrEnteredWithoutAnEditor) {
    grid->SetReadOnly(3, 3, true);
    grid->SetReadOnly(4, 3, true);
    editAndEnter(2, 3);
    EXPECT_EQ(current(), (TPoint{5, 3}));
    EXPECT_TRUE(textEditorOpen());

    TearDown();
    SetUp();
    nav().AdvanceSkipReadOnlyCells = false;
    grid->SetReadOnly(3, 3, true);
    moveTo(2, 3);
    keyPress(*grid, VK_F2);
    // The move onto the refused cell is told to nobody, and nobody can stop it.
    QStringList told;
    grid->OnAutoAdvance = [&](TObject*, int, int, int&, int&, bool&) { told << "advance"; };
    grid->OnCellChanging = [&](TObject*, int, int, int, int, bool& Allow) {
        told << "changing";
        Allow = false;
    };
    keyPress(focused(), VK_RETURN);
    EXPECT_EQ(current(), (TPoint{3, 3}));
    EXPECT_FALSE(textEditorOpen());
    EXPECT_EQ(told, QStringList{});
}

TEST_F(AdvanceCell, SkippingEndsWhenNoOtherCellCanBeEdited) {
    // Every cell but the one edited refuses: the skipping must end, and the edit is kept.
    grid->OnCanEditCell = [this](TObject*, int ARow, int ACol, bool& CanEdit) {
        CanEdit = ACol == 2 && ARow == 3;
    };
    moveTo(2, 3);
    for (const bool loop : {true, false}) {
        nav().AdvanceOnEnterLoop = loop;
        grid->AdvanceCell(2, 3, {.Then = TAfterAdvance::Nothing});
        EXPECT_EQ(current(), (TPoint{2, 3})) << "loop " << loop;
    }
    keyPress(*grid, VK_F2);
    typeChar(focused(), 'x');
    keyPress(focused(), VK_RETURN);
    EXPECT_EQ(grid->Cells(2, 3), "2:3x");
    EXPECT_EQ(current(), (TPoint{2, 3}));
}

// Skipping read-only cells past the end of the grid asks to grow it once: down the columns one
// column goes in, and a row refused by OnCanAddRow is asked for once, however many laps the
// skipping takes before it ends where nothing can be edited.
TEST_F(AdvanceCell, SkippingPastTheEndGrowsTheGridOrAsksOnce) {
    // Down the columns, only the start cell editable: one column goes in, then the skipping
    // comes back to the end and the current cell stays.
    grid->OnCanEditCell = [](TObject*, int ARow, int ACol, bool& CanEdit) { CanEdit = ACol == 2 && ARow == 3; };
    nav().SetAdvanceDirection(adTopBottom);
    nav().SetAdvanceInsert(true);
    moveTo(2, 3);
    const int cols = grid->ColCount();
    log.clear();
    grid->AdvanceCell(2, 3, {.Then = TAfterAdvance::Nothing});
    EXPECT_EQ(current(), (TPoint{2, 3}));
    EXPECT_EQ(grid->ColCount(), cols + 1);
    EXPECT_EQ(log.filter("AutoInsertCol").size(), 1);

    // Across the rows from a last row that cannot be edited, the new row refused.
    TearDown();
    SetUp();
    nav().SetAdvanceInsert(true);
    int asked = 0;
    grid->OnCanAddRow = [&](TObject*, bool& CanAdd) {
        ++asked;
        CanAdd = false;
    };
    grid->OnCanEditCell = [](TObject*, int ARow, int, bool& CanEdit) { CanEdit = ARow < 7; };
    moveTo(5, 7);
    grid->AdvanceCell(5, 7, {.Then = TAfterAdvance::Nothing});
    EXPECT_EQ(current(), (TPoint{5, 7}));
    EXPECT_EQ(asked, 1);
}

// Without fixed rows or columns every cell takes part: a skip that starts at the first cell and
// finds the only other editable cell at the end of the row or column put in still reaches it.
TEST_F(AdvanceCell, SkippingGoesOnThroughTheCellsPutIn) {
    const struct {
        TAdvanceDirection direction;
        TPoint target;
        int cols, rows;
    } cases[] = {{adTopBottom, {6, 7}, 7, 8}, {adLeftRight, {5, 8}, 6, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        grid->SetFixedCols(0);
        grid->SetFixedRows(0);
        grid->OnCanEditCell = [&c](TObject*, int ARow, int ACol, bool& CanEdit) {
            CanEdit = (ACol == 0 && ARow == 0) || TPoint{ACol, ARow} == c.target;
        };
        nav().SetAdvanceDirection(c.direction);
        nav().SetAdvanceInsert(true);
        moveTo(0, 0);
        grid->AdvanceCell(0, 0, {.Then = TAfterAdvance::Nothing});
        EXPECT_EQ(current(), c.target);
        EXPECT_EQ(grid->ColCount(), c.cols);
        EXPECT_EQ(grid->RowCount(), c.rows);
        TearDown();
        SetUp();
    }
}

TEST_F(AdvanceCell, OnAutoAdvanceRedirectsOrRefusesAndOnCellChangingIsAskedOnce) {
    QStringList changing;
    grid->OnCellChanging = [&](TObject*, int OldRow, int OldCol, int NewRow, int NewCol, bool&) {
        changing << QStringLiteral("%1,%2>%3,%4").arg(OldCol).arg(OldRow).arg(NewCol).arg(NewRow);
    };
    grid->OnAutoAdvance = [](TObject*, int, int, int& NewRow, int& NewCol, bool&) {
        NewRow = 6;
        NewCol = 4;
    };
    moveTo(2, 3);
    changing.clear();
    grid->AdvanceCell(2, 3, {.Then = TAfterAdvance::Nothing});
    EXPECT_EQ(current(), (TPoint{4, 6}));
    EXPECT_EQ(changing, QStringList{"2,3>4,6"});

    grid->OnAutoAdvance = [](TObject*, int, int, int&, int&, bool& Allow) { Allow = false; };
    grid->AdvanceCell(4, 6, {.Then = TAfterAdvance::Nothing});
    EXPECT_EQ(current(), (TPoint{4, 6}));
}

TEST_F(AdvanceCell, ARowAddedWithNothingEditableEndsTheAdvanceOnTheOldCell) {
    nav().SetAdvanceInsert(true);
    grid->OnCanEditCell = [](TObject*, int ARow, int, bool& CanEdit) { CanEdit = ARow < 8; };
    editAndEnter(5, 7);
    EXPECT_EQ(grid->RowCount(), 9);
    EXPECT_EQ(current(), (TPoint{5, 7}));
    EXPECT_EQ(grid->Cells(5, 7), "5:7x");

    // A refused new row leaves the grid as it was and moves to the row's first cell.
    TearDown();
    SetUp();
    nav().SetAdvanceInsert(true);
    grid->OnCanAddRow = [](TObject*, bool& CanAdd) { CanAdd = false; };
    editAndEnter(5, 7);
    EXPECT_EQ(grid->RowCount(), 8);
    EXPECT_EQ(current(), (TPoint{1, 7}));

    // So does a descendant's refusal, with the event allowing it.
    TearDown();
    SetUp();
    nav().SetAdvanceInsert(true);
    grid->CanAddRowOverride = [](bool& CanAdd) { CanAdd = false; };
    editAndEnter(5, 7);
    EXPECT_EQ(grid->RowCount(), 8);
}

TEST_F(AdvanceCell, ControlCellsAreClickedWhenReachedAndLeftByEnter) {
    grid->AddCheckBox(3, 3, false, false);
    QStringList presses;
    grid->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int X, int Y) {
        presses << QStringLiteral("%1,%2").arg(X).arg(Y);
    };
    editAndEnter(2, 3);
    EXPECT_EQ(current(), (TPoint{3, 3}));
    const TRect box = grid->CellRect(3, 3);
    EXPECT_EQ(presses, QStringList{QStringLiteral("%1,%2").arg(box.Left + 2).arg(box.Top + 2)});
    EXPECT_TRUE(grid->IsChecked(3, 3));
    EXPECT_FALSE(textEditorOpen());

    // Enter typed on the check box cell moves on.
    typeChar(*grid, '\r');
    EXPECT_EQ(current(), (TPoint{4, 3}));
}

TEST_F(AdvanceCell, ASimulatedClickMovesWithoutTheMouseEvents) {
    int presses = 0;
    grid->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
    grid->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
    // The selection logic would refuse this cell; the simulated click is not asked.
    grid->OnSelectCell = [](TObject*, int, int, bool& CanSelect) { CanSelect = false; };
    grid->SimulateCellClick(4, 5);
    EXPECT_EQ(current(), (TPoint{4, 5}));
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(grid->Private().FForceSel);
    EXPECT_TRUE(static_cast<bool>(grid->OnMouseDown));
}

// A spin editor leaves by DoneInplaceEdit.
class AdvanceFromControl : public AdvanceCell {
protected:
    TGridSpin& openSpin(int ACol, int ARow) {
        editorOf[{ACol, ARow}] = edSpinEdit;
        grid->SetCells(ACol, ARow, "7");
        moveTo(ACol, ARow);
        keyPress(*grid, VK_F2);
        return *grid->SpinEdit();
    }

    // Down with a new value in the spin editor of the last data row, 6, above the footer row, 7:
    // one row goes in above the footer, which keeps its texts, and the edit goes on in it.
    void downAboveTheFooter(TGridSpin& Spin) {
        ASSERT_TRUE(Spin.Focused());
        Spin.SetText("9");
        keyPress(Spin, VK_DOWN);
        ASSERT_EQ(grid->RowCount(), 9);
        EXPECT_EQ(grid->Cells(2, 6), "9");
        EXPECT_EQ(grid->Cells(2, 7), "");
        EXPECT_EQ(grid->Cells(2, 8), "footer");
        EXPECT_EQ(grid->Row(), 7);
        EXPECT_EQ(log.filter("Auto"), QStringList{"AutoAddRow 0,7"});
    }
};

TEST_F(AdvanceFromControl, EnterCommitsTheControlAndMovesOn) {
    TGridSpin& spin = openSpin(2, 3);
    ASSERT_TRUE(spin.Focused());
    spin.SetText("9");
    keyPress(spin, VK_RETURN);
    EXPECT_EQ(grid->Cells(2, 3), "9");
    EXPECT_EQ(current(), (TPoint{3, 3}));
    processPosted();
    EXPECT_EQ(log.filter("EditCellDone"), QStringList{"EditCellDone 2,3"});
}

TEST_F(AdvanceFromControl, DownInTheLastRowAppendsAnEmptyRowWhenAsked) {
    nav().AppendOnArrowDown = true;
    TGridSpin& spin = openSpin(2, 7);
    spin.SetText("9");
    keyPress(spin, VK_DOWN);
    EXPECT_EQ(grid->Cells(2, 7), "9");
    ASSERT_EQ(grid->RowCount(), 9);
    EXPECT_EQ(grid->Cells(2, 8), "");
    EXPECT_EQ(log.filter("Auto"), QStringList{"AutoAddRow 0,8"});

    // Refused by OnCanAddRow: nothing is added.
    grid->OnCanAddRow = [](TObject*, bool& CanAdd) { CanAdd = false; };
    moveTo(2, 8);
    TGridSpin& again = openSpin(2, 8);
    keyPress(again, VK_DOWN);
    EXPECT_EQ(grid->RowCount(), 9);
}

// With the last row shown as a fixed footer, the data row above it is the one Down appends from.
TEST_F(AdvanceFromControl, DownAboveAFixedLastRowFooterAppendsOnlyFromTheLastDataRow) {
    nav().AppendOnArrowDown = true;
    grid->FloatingFooter().SetFooterStyle(fsFixedLastRow);
    grid->FloatingFooter().SetVisible(true);
    grid->SetCells(2, 7, "footer");
    editorOf[{2, 6}] = edSpinEdit;
    grid->SetCells(2, 6, "8");

    keyPress(openSpin(2, 5), VK_DOWN);
    EXPECT_EQ(grid->RowCount(), 8) << "a row above the last data row adds nothing";
    ASSERT_EQ(grid->Row(), 6);
    if (!grid->SpinEdit()->Visible()) keyPress(*grid, VK_F2);
    downAboveTheFooter(*grid->SpinEdit());
}

TEST_F(AdvanceFromControl, DownAboveAFixedFooterRowAddsOneRowAboveIt) {
    nav().AppendOnArrowDown = true;
    grid->SetFixedFooters(1);
    grid->SetCells(2, 7, "footer");
    downAboveTheFooter(openSpin(2, 6));
}

TEST_F(AdvanceCell, TypingOnASortedGridJumpsToTheFirstRowStartingWithTheText) {
    grid->SetOptions(grid->Options() & ~goEditing);
    nav().AutoGotoWhenSorted = true;
    nav().AutoGotoIncremental = true;
    grid->SortSettings().Column = 1;
    const QStringList names{"alpha", "beta", "bravo", "charlie", "delta", "echo", "foxtrot"};
    for (int r = 1; r <= 7; ++r) grid->SetCells(1, r, names[r - 1]);
    typeChar(*grid, 'b');
    EXPECT_EQ(grid->Row(), 2);
    typeChar(*grid, 'R');
    EXPECT_EQ(grid->Row(), 3);
    typeChar(*grid, '\b');
    EXPECT_EQ(grid->Row(), 2);
    // Nothing starts with "bz": the search starts over.
    typeChar(*grid, 'z');
    typeChar(*grid, 'e');
    EXPECT_EQ(grid->Row(), 6);
}

// A footer row is no row the keys step onto: typing what only a footer starts with finds
// nothing, and the search starts over.
TEST_F(AdvanceCell, TypingNeverJumpsOntoAFooterRow) {
    grid->SetOptions(grid->Options() & ~goEditing);
    nav().AutoGotoWhenSorted = true;
    nav().AutoGotoIncremental = true;
    grid->SortSettings().Column = 1;
    for (const bool floating : {false, true}) {
        SCOPED_TRACE(floating ? "floating footer" : "fixed footer");
        if (floating) {
            grid->SetFixedFooters(0);
            grid->FloatingFooter().SetFooterStyle(fsFixedLastRow);
            grid->FloatingFooter().SetVisible(true);
        } else {
            grid->SetFixedFooters(1);
        }
        for (int r = 1; r < 7; ++r) grid->SetCells(1, r, QStringLiteral("row %1").arg(r));
        grid->SetCells(1, 7, "total");
        moveTo(1, 3);
        grid->IncrSearchText.clear();
        typeChar(*grid, 't');
        EXPECT_EQ(grid->Row(), 3);
        EXPECT_EQ(grid->IncrSearchText, "");
        typeChar(*grid, 'r');
        EXPECT_EQ(grid->Row(), 1) << "the data rows are still found";
    }
}

// A row added at the end of the data goes above a fixed footer row, which keeps its texts, and
// the move lands on the new empty row: by Down with AppendOnArrowDown, and by Enter in the editor
// and Tab with AdvanceInsert.
TEST_F(AdvanceCell, ARowAddedAtTheEndGoesAboveAFixedFooter) {
    const struct {
        const char* name;
        std::function<void()> add;
        int col;
    } ways[] = {
        {"Down", [this] { keyPress(*grid, VK_DOWN); }, 5},
        {"Tab", [this] { keyPress(*grid, VK_TAB); }, 1},
        {"Enter in the editor", [this] {
             keyPress(*grid, VK_F2);
             keyPress(focused(), VK_RETURN);
         }, 1},
    };
    grid->SetOptions(grid->Options() | goTabs);
    nav().AppendOnArrowDown = true;
    nav().SetAdvanceInsert(true);
    grid->SetFixedFooters(1);
    const auto row = [this](int ARow) {
        QStringList texts;
        for (int c = 0; c < 6; ++c) texts << grid->Cells(c, ARow);
        return texts.join(',');
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        moveTo(1, 1);
        grid->SetRowCount(8);
        for (int c = 0; c < 6; ++c) {
            grid->SetCells(c, 6, QStringLiteral("d%1").arg(c));
            grid->SetCells(c, 7, QStringLiteral("f%1").arg(c));
        }
        log.clear();
        moveTo(5, 6);
        grid->SetFocus();
        way.add();
        ASSERT_EQ(grid->RowCount(), 9);
        EXPECT_EQ(row(6), "d0,d1,d2,d3,d4,d5");
        EXPECT_EQ(row(7), ",,,,,");
        EXPECT_EQ(row(8), "f0,f1,f2,f3,f4,f5");
        EXPECT_EQ(current(), (TPoint{way.col, 7}));
        EXPECT_EQ(log.filter("AutoAddRow"), QStringList{"AutoAddRow 0,7"});
        if (FocusedControl() != grid) keyPress(focused(), VK_ESCAPE);
    }
}

TEST_F(AdvanceCell, ACheckBoxReachedIsClickedWhereItIsPaintedAlsoMirroredAndBehindAHiddenColumn) {
    // Only a press on the box itself toggles it: the click lands at the cell's first corner,
    // the right one in a mirrored grid.
    grid->MouseActions().PreciseCheckBoxCheck = true;
    SetSysLocaleMiddleEastForTests(true);
    struct LocaleBack {
        ~LocaleBack() { SetSysLocaleMiddleEastForTests(std::nullopt); }
    } localeBack;
    for (const bool mirrored : {false, true}) {
        for (const bool hidden : {false, true}) {
            SCOPED_TRACE(QStringLiteral("mirrored %1, hidden %2").arg(mirrored).arg(hidden).toStdString());
            grid->SetBiDiMode(mirrored ? bdRightToLeft : bdLeftToRight);
            if (hidden) grid->HideColumn(1);
            const int box = hidden ? 2 : 3;
            grid->AddCheckBox(grid->RealColIndex(box), 3, false, false);
            editAndEnter(box - 1, 3);
            EXPECT_EQ(current(), (TPoint{box, 3}));
            EXPECT_TRUE(grid->IsChecked(grid->RealColIndex(box), 3));
            grid->RemoveCheckBox(grid->RealColIndex(box), 3);
            if (hidden) grid->UnHideColumn(1);
        }
    }
}

// A floating footer shown as the last row is no data row: an advance ends at the row above it,
// and adds, loops or turns to the next column from there.
TEST_F(AdvanceCell, AnAdvanceEndsAboveAFloatingFooterRow) {
    const struct {
        const char* name;
        TAdvanceDirection direction;
        bool insert, loop;
        TPoint from, to;
        int rows;
    } cases[] = {
        {"a row added above the footer", adLeftRight, true, false, {5, 6}, {1, 7}, 9},
        {"looping to the first cell", adLeftRight, false, true, {5, 6}, {1, 1}, 8},
        {"down to the next column", adTopBottom, false, false, {2, 6}, {3, 1}, 8},
        {"down the column again", adTopBottomInCol, false, false, {2, 6}, {2, 1}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->FloatingFooter().SetVisible(false);
        grid->SetRowCount(8);
        grid->FloatingFooter().SetFooterStyle(fsFixedLastRow);
        grid->FloatingFooter().SetVisible(true);
        nav().SetAdvanceDirection(c.direction);
        nav().SetAdvanceInsert(c.insert);
        nav().AdvanceOnEnterLoop = c.loop;
        editAndEnter(c.from.X, c.from.Y);
        EXPECT_EQ(grid->RowCount(), c.rows);
        EXPECT_EQ(current(), c.to);
        if (FocusedControl() != grid) keyPress(focused(), VK_ESCAPE);
    }
}

}  // namespace


namespace {

// A handler that raised while an advance moved the current cell leaves the program's
// OnCellChanging in place: later moves are still asked of it.
TEST_F(AdvanceCell, AHandlerRaisingInAnAdvanceLeavesCellChangesAsked) {
    moveTo(5, 3);
    keyPress(*grid, VK_F2);
    ASSERT_TRUE(textEditorOpen());
    typeChar(focused(), 'x');
    bool raise = true;
    grid->OnRowChanging = [&](TObject*, int, int, bool&) {
        if (std::exchange(raise, false)) throw Exception("not now");
    };
    try {
        keyPress(focused(), VK_RETURN);
    } catch (const Exception&) {
    }
    ASSERT_FALSE(raise);
    int asked = 0;
    grid->OnCellChanging = [&](TObject*, int, int, int, int, bool&) { ++asked; };
    keyPress(*grid, VK_DOWN);
    EXPECT_EQ(asked, 1);
}

}  // namespace
