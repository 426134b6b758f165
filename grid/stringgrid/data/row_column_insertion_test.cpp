#include "grid/stringgrid/data/row_column_fixture.h"
#include "grid/stringgrid/data/row_column_store.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class RowColumnInsertion : public RowColumnFixture {};

// Each row's height, flags, records and hidden neighbours travel with it.
TEST_F(RowColumnInsertion, RowStateTravelsWithItsRow) {
    TControl* control = new TControl(form);
    for (int r = 1; r < 12; ++r) grid->SetRowHeights(r, 20 + r);
    grid->SetRowModified(7, true);
    grid->SetRowEnabled(8, false);
    grid->MouseActions().SetDisjunctRowSelect(true);
    grid->SetRowSelect(9, true);
    grid->SetColors(2, 10, clRed);
    grid->SetCellControls(3, 6, control);
    grid->HideRow(11);

    grid->RemoveRows(2, 2);
    EXPECT_EQ(rows(), "0 1 4 5 6 7 8 9 10");
    EXPECT_EQ(grid->RowHeights(5), 27);
    EXPECT_TRUE(grid->RowModified(5));
    EXPECT_FALSE(grid->RowEnabled(6));
    EXPECT_TRUE(grid->RowSelect(7));
    EXPECT_FALSE(grid->RowSelect(9));
    EXPECT_EQ(grid->Colors(2, 8), clRed);
    EXPECT_EQ(grid->CellControls(3, 4), control);
    grid->UnHideRow(9);
    EXPECT_EQ(rows(), "0 1 4 5 6 7 8 9 10 11");

    grid->InsertRows(1, 3, true);
    EXPECT_EQ(rows(), "0    1 4 5 6 7 8 9 10 11");
    EXPECT_EQ(grid->RowHeights(1), grid->DefaultRowHeight());
    EXPECT_EQ(grid->RowHeights(8), 27);
    EXPECT_TRUE(grid->RowModified(8));
    EXPECT_FALSE(grid->RowModified(5));
    EXPECT_FALSE(grid->RowEnabled(9));
    EXPECT_TRUE(grid->RowSelect(10));
    EXPECT_EQ(grid->Colors(2, 11), clRed);
    EXPECT_EQ(grid->CellControls(3, 7), control);

    // Rows removed with their controls leave no control behind.
    grid->RemoveRows(7, 1);
    EXPECT_EQ(grid->NumCellControls(), 0);
    EXPECT_EQ(grid->CellControls(3, 7), nullptr);
}

// Rows put in at several places at once end as if put in one by one from the top: their
// texts, heights, flags, selections, controls and the hidden rows among them.
TEST_F(RowColumnInsertion, AListOfNewRowsIsTheSameAsTheRowsOneByOne) {
    const std::vector<int> places{1, 2, 5, 9, 13};
    for (const bool persistent : {false, true}) {
        SCOPED_TRACE(persistent);
        QStringList results;
        for (const bool atOnce : {false, true}) {
            reset();
            TControl* control = new TControl(form);
            grid->MouseActions().SetDisjunctRowSelect(true);
            grid->MouseActions().RowSelectPersistent = persistent;
            grid->SetRowModified(3, true);
            grid->SetRowEnabled(6, false);
            grid->SetRowSelect(7, true);
            grid->SetCellControls(3, 8, control);
            for (int r = 1; r < 12; ++r) grid->SetRowHeights(r, 20 + r);
            grid->HideRow(4);
            if (atOnce) {
                TGridRowColumnStore::InsertRowList(*grid, places, true);
            } else {
                for (int place : places) grid->InsertRows(place, 1, true);
            }
            QStringList state{rows()};
            for (int r = 0; r < grid->RowCount(); ++r)
                state << QStringLiteral("%1:%2%3%4%5").arg(grid->RowHeights(r)).arg(grid->RowModified(r)).arg(grid->RowEnabled(r))
                             .arg(grid->RowSelect(r)).arg(grid->CellControls(3, r) == control);
            grid->UnHideRowsAll();
            state << rows();
            results << state.join(' ');
        }
        EXPECT_EQ(results[1], results[0]);
    }
}

// A control placed in a cell stands on that cell once rows or columns around it come or go.
TEST_F(RowColumnInsertion, CellControlsStandOnTheirCellsAfterRowsAndColumnsMove) {
    struct Case {
        const char* name;
        std::function<void(TExStringGrid&)> change;
        int col, row;
    };
    const std::vector<Case> cases{
        {"RemoveRows", [](TExStringGrid& g) { g.RemoveRows(1, 2); }, 5, 1},
        {"RemoveSelectedRows", [](TExStringGrid& g) { g.SetSelection({1, 2, 1, 2}); g.RemoveSelectedRows(); }, 5, 2},
        {"RemoveCols", [](TExStringGrid& g) { g.RemoveCols(2, 1); }, 4, 3},
        {"InsertCols", [](TExStringGrid& g) { g.InsertCols(1, 2); }, 7, 3},
        {"InsertRows", [](TExStringGrid& g) { g.InsertRows(1, 1, true); }, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        grid->SetWidth(800);  // every column in view
        TControl* control = new TControl(form);
        grid->SetCellControls(5, 3, control);
        c.change(*grid);
        ASSERT_EQ(grid->CellControls(c.col, c.row), control);
        const TRect cell = grid->CellRect(c.col, c.row);
        EXPECT_EQ(control->Left(), cell.Left - 1);
        EXPECT_EQ(control->Top(), cell.Top - 1);
    }
}

TEST_F(RowColumnInsertion, HiddenRowsKeepTheirPlacesAcrossRemovals) {
    grid->HideRow(4);
    grid->HideRow(9);
    // Display rows 3 and 7 are real rows 3 and 8; real 4 lies between them.
    grid->RemoveRowsInternal(3, 1);
    grid->RemoveRows(6, 1);
    grid->UnHideRowsAll();
    EXPECT_EQ(rows(), "0 1 2 4 5 6 7 9 10 11");
    // A hidden row between two removed ones moves up by one, not by both.
    grid->HideRow(4);
    grid->RemoveRows(3, 2);
    grid->UnHideRowsAll();
    EXPECT_EQ(rows(), "0 1 2 5 7 9 10 11");
    // Rows put in above a hidden row push it down with the rows around it.
    grid->HideRow(4);
    grid->InsertRows(1, 2, true);
    grid->AddRow();
    grid->UnHideRowsAll();
    EXPECT_EQ(rows(), "0   1 2 5 7 9 10 11 ");
}

// The grid frees the records a hidden row brings back after the whole grid was cleared.
TEST_F(RowColumnInsertion, ClearingEverythingKeepsHiddenRecordsFreeable) {
    grid->SetColors(2, 5, clRed);
    grid->HideRow(5);
    grid->ClearRect(0, 0, grid->TotalColCount() - 1, grid->RowCount() - 1);
    grid->UnHideRow(5);
    EXPECT_EQ(grid->Colors(2, 5), clRed);
    grid->RemoveRows(5, 1);
    EXPECT_EQ(grid->Colors(2, 5), clNone);
}

TEST_F(RowColumnInsertion, CurrentRowAfterRemoval) {
    struct Case {
        int current, from, count, expected;
        bool hidden;
    };
    for (const Case& c : {Case{5, 5, 1, 5, false}, Case{10, 9, 3, 8, false}, Case{3, 1, 11, 0, true},
                          Case{8, 2, 2, 8, false}, Case{9, 2, 3, 8, false}}) {
        reset();
        grid->SetRow(c.current);
        grid->RemoveRows(c.from, c.count);
        EXPECT_EQ(grid->SelectionHidden(), c.hidden) << c.current;
        if (!c.hidden) {
            EXPECT_EQ(grid->Row(), c.expected) << c.current;
        }
    }
}

// A hidden selection stays hidden whichever rows go: no cell shows as current or selected, and
// shown again the selection starts at the first normal cell.
TEST_F(RowColumnInsertion, HiddenSelectionStaysHiddenAfterRemoval) {
    for (bool takenOut : {false, true}) {
        reset();
        grid->SetSelection({3, 5, 4, 6});
        grid->HideSelection();
        if (takenOut) grid->RemoveRowsEx(2, 2);
        else grid->RemoveRows(2, 2);
        EXPECT_TRUE(grid->SelectionHidden()) << takenOut;
        EXPECT_EQ(grid->RowCount(), 10) << takenOut;
        EXPECT_GE(grid->Row(), grid->RowCount()) << takenOut;
        EXPECT_GE(grid->Col(), grid->ColCount()) << takenOut;
        grid->UnHideSelection();
        EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 1, 1})) << takenOut;
    }
}

// Rows taken out to be kept elsewhere (moving, hiding) leave a lost current row at the first
// normal row, shown at the top; a current row that still exists stays with the top row.
TEST_F(RowColumnInsertion, CurrentRowAfterRowsAreTakenOut) {
    struct Case {
        int current, top, from, count, expectedRow, expectedTop;
    };
    for (const Case& c : {Case{10, 5, 2, 2, 1, 1}, Case{4, 3, 6, 2, 4, 3}, Case{11, 8, 10, 2, 1, 1},
                          Case{8, 5, 2, 2, 8, 5}, Case{9, 6, 9, 1, 9, 6}}) {
        reset();
        grid->SetHeight(100);  // a few rows in view, so the top row can stand anywhere
        grid->SetRow(c.current);
        grid->SetTopRow(c.top);
        grid->RemoveRowsEx(c.from, c.count);
        EXPECT_EQ(grid->Row(), c.expectedRow) << c.current;
        EXPECT_EQ(grid->TopRow(), c.expectedTop) << c.current;
    }
}

TEST_F(RowColumnInsertion, FloatingFooterRowStaysLast) {
    grid->FloatingFooter().Visible = true;
    grid->SetCells(1, 11, "footer");
    grid->AddRow();
    grid->InsertRows(20, 2, true);
    EXPECT_EQ(grid->RowCount(), 15);
    EXPECT_EQ(grid->Cells(1, 14), "footer");
    grid->RemoveRows(10, 10);
    EXPECT_EQ(grid->RowCount(), 11);
    EXPECT_EQ(grid->Cells(1, 10), "footer");
}

TEST_F(RowColumnInsertion, ColumnsMoveWithHiddenOnesWidthsAndSelection) {
    for (int c = 0; c < 10; ++c) grid->SetColWidths(c, 30 + c);
    grid->HideColumn(3);
    grid->MouseActions().SetDisjunctColSelect(true);
    grid->SetColSelect(5, true);
    grid->InsertCols(2, 2);
    EXPECT_EQ(columns(), "0 1   2 3 4 5 6 7 8 9");
    EXPECT_EQ(grid->ColCount(), 11);
    EXPECT_TRUE(grid->IsHiddenColumn(5));
    EXPECT_EQ(grid->AllColWidths(5), 33);
    EXPECT_EQ(grid->ColWidths(2), grid->DefaultColWidth());
    EXPECT_EQ(grid->ColWidths(4), 32);
    EXPECT_EQ(grid->ColWidths(5), 34);
    EXPECT_TRUE(grid->ColSelect(7));

    grid->RemoveCols(1, 3);
    EXPECT_EQ(columns(), "0 2 3 4 5 6 7 8 9");
    EXPECT_TRUE(grid->IsHiddenColumn(2));
    EXPECT_EQ(grid->ColCount(), 8);
    EXPECT_EQ(grid->ColWidths(1), 32);
    EXPECT_EQ(grid->ColWidths(2), 34);
    EXPECT_TRUE(grid->ColSelect(4));
    grid->UnHideColumnsAll();
    EXPECT_EQ(grid->ColWidths(2), 33);
    EXPECT_EQ(grid->Cells(2, 5), "3:5");

    // Removing every shown column leaves a hidden one to show.
    grid->HideColumn(4);
    grid->RemoveCols(5, 4);
    grid->RemoveCols(0, 4);
    EXPECT_EQ(grid->ColCount(), 1);
    EXPECT_EQ(grid->TotalColCount(), 1);
    EXPECT_EQ(grid->Cells(0, 5), "5:5");
}

TEST_F(RowColumnInsertion, ColumnsAreInsertedAndRemovedAtTheirRealPlaces) {
    grid->HideColumn(3);
    // Real column 3 is the hidden one: the new column goes before it and is shown.
    grid->InsertCols(3, 1);
    EXPECT_EQ(columns(), "0 1 2  3 4 5 6 7 8 9");
    EXPECT_FALSE(grid->IsHiddenColumn(3));
    EXPECT_TRUE(grid->IsHiddenColumn(4));
    EXPECT_EQ(grid->ColCount(), 10);
    // Removing the hidden column itself.
    grid->RemoveCols(4, 1);
    EXPECT_EQ(columns(), "0 1 2  4 5 6 7 8 9");
    EXPECT_EQ(grid->NumHiddenColumns(), 0);
    EXPECT_EQ(grid->ColCount(), 10);
    // A new column is added after every stored one, a hidden last one too.
    grid->HideColumn(9);
    grid->AddColumn();
    EXPECT_EQ(columns(), "0 1 2  4 5 6 7 8 9 ");
    EXPECT_TRUE(grid->IsHiddenColumn(9));
    EXPECT_FALSE(grid->IsHiddenColumn(10));
}

TEST_F(RowColumnInsertion, HiddenRowsFollowInsertedAndRemovedColumns) {
    grid->SetColors(3, 5, clRed);
    grid->SetColors(2, 5, clBlue);
    grid->HideRow(5);
    grid->RemoveCols(2, 1);
    grid->UnHideRow(5);
    EXPECT_EQ(grid->Cells(2, 5), "3:5");
    EXPECT_EQ(grid->Colors(2, 5), clRed);
    grid->HideRow(6);
    grid->InsertCols(1, 1);
    grid->UnHideRow(6);
    EXPECT_EQ(grid->Cells(1, 6), QString());
    EXPECT_EQ(grid->Cells(2, 6), "1:6");
    EXPECT_EQ(grid->Cells(2, 5), "1:5");
}

TEST_F(RowColumnInsertion, RemovingAndHidingBySelection) {
    grid->MouseActions().SetDisjunctRowSelect(true);
    for (int r : {2, 5, 6}) grid->SetRowSelect(r, true);
    grid->RemoveSelectedRows();
    EXPECT_EQ(rows(), "0 1 3 4 7 8 9 10 11");
    EXPECT_EQ(grid->RowSelectCount(), 0);
    for (int r : {1, 2}) grid->SetRowSelect(r, true);
    grid->HideUnSelectedRows();
    EXPECT_EQ(rows(), "0 1 3");
    grid->UnHideRowsAll();
    grid->HideSelectedRows();
    EXPECT_EQ(rows(), "0 4 7 8 9 10 11");
    grid->UnHideRowsAll();
    grid->RemoveUnSelectedRows();
    EXPECT_EQ(rows(), "0 1 3");

    reset();
    grid->SetSelection({2, 4, 3, 6});
    grid->RemoveUnSelectedRows();
    EXPECT_EQ(rows(), "0 4 5 6");
    grid->SetSelection({2, 1, 3, 2});
    grid->RemoveSelectedRows();
    EXPECT_EQ(rows(), "0 6");
    grid->SetSelection({3, 1, 4, 1});
    grid->RemoveUnSelectedCols();
    EXPECT_EQ(columns(), "0 3 4");
    grid->SetSelection({1, 1, 1, 1});
    grid->RemoveSelectedCols();
    EXPECT_EQ(columns(), "0 4");
}

// Every removal checks the current cell once, an open edit put away first without a check of its
// own; a current row the removal takes away moves as the Row setter moves it, with its events
// (named from the row the removal left it on); RemoveRows with disjunct row selection moves the
// current row to the last normal row. A hidden row above, inside or below the rows removed
// changes none of it.
TEST_F(RowColumnInsertion, RemovalsCheckTheCurrentCellOnceAndReportALostRow) {
    constexpr const char* lostTo8 = "s2,10 s2,8 u10>8";
    struct Case {
        const char* name;
        int current;
        std::function<void(TExStringGrid&)> remove;
        const char* events[2];  // without, with disjunct row selection (rows 9 and 10 selected)
    };
    const std::vector<Case> cases = {
        {"RemoveRows keeping the row", 5, [](TExStringGrid& g) { g.RemoveRows(5, 1); },
         {"s2,5", "s2,5 c5,2>10,2 s2,10 u5>10"}},
        {"RemoveRows losing the row", 10, [](TExStringGrid& g) { g.RemoveRows(9, 3); }, {lostTo8, lostTo8}},
        {"RemoveSelectedRows", 10, [](TExStringGrid& g) { g.RemoveSelectedRows(); },
         {"s2,10", "s2,10 s2,9 u10>9"}},
        {"RemoveRowsInternal", 10, [](TExStringGrid& g) { g.RemoveRowsInternal(9, 3); }, {lostTo8, lostTo8}},
    };
    // Where a hidden row is put in, before the row of that index; -1 none.
    for (const int hiddenAt : {-1, 2, 10, 12})
        for (const Case& c : cases)
            for (const bool disjunct : {false, true})
                for (const bool editor : {false, true}) {
                    reset();
                    if (hiddenAt >= 0) {
                        grid->InsertRows(hiddenAt, 1, true);
                        grid->HideRow(hiddenAt);
                    }
                    grid->MouseActions().SetDisjunctRowSelect(disjunct);
                    QStringList events;
                    grid->OnSelectCell = [&](TObject*, int ACol, int ARow, bool&) { events << QString("s%1,%2").arg(ACol).arg(ARow); };
                    grid->OnCellChanging = [&](TObject*, int OldRow, int OldCol, int NewRow, int NewCol, bool&) {
                        events << QString("c%1,%2>%3,%4").arg(OldRow).arg(OldCol).arg(NewRow).arg(NewCol);
                    };
                    grid->OnRowUpdate = [&](TObject*, int OldRow, int NewRow) { events << QString("u%1>%2").arg(OldRow).arg(NewRow); };
                    grid->SetCol(2);
                    grid->SetRow(c.current);
                    if (disjunct)
                        for (int r : {9, 10}) grid->SetRowSelect(r, true);
                    if (editor) {
                        form->Show();
                        grid->SetOptions(grid->Options() | goEditing);
                        grid->SetFocus();
                        grid->ShowEditor();
                        ASSERT_TRUE(grid->EditorMode());
                    }
                    events.clear();
                    c.remove(*grid);
                    EXPECT_EQ(events.join(' ').toStdString(), c.events[disjunct])
                        << c.name << (disjunct ? ", disjunct" : "") << (editor ? ", editor open" : "") << ", hidden " << hiddenAt;
                    grid->OnSelectCell = nullptr;
                    grid->OnCellChanging = nullptr;
                    grid->OnRowUpdate = nullptr;
                }
}

TEST_F(RowColumnInsertion, ClearingKeepsWhatItIsToldTo) {
    grid->SetColors(2, 2, clRed);
    grid->ClearTextOnly = true;
    grid->ClearRect(2, 2, 3, 3);
    EXPECT_EQ(grid->Cells(2, 2), QString());
    EXPECT_EQ(grid->Colors(2, 2), clRed);
    grid->ClearTextOnly = false;
    grid->ClearRect(2, 2, 2, 2);
    EXPECT_EQ(grid->Colors(2, 2), clNone);

    grid->HideColumn(1);
    grid->SaveHiddenCells = true;
    TRect changed;
    grid->OnCellsChanged = [&](TObject*, TRect R) { changed = R; };
    grid->ClearRect(1, 4, 1, 4);
    EXPECT_EQ(grid->AllCells(1, 4), "1:4");
    EXPECT_EQ(grid->AllCells(2, 4), QString());
    EXPECT_EQ(changed, (TRect{2, 4, 2, 4}));
    grid->SaveHiddenCells = false;

    // The selection names shown columns: with column 1 hidden, shown 4 and 5 are stored 5 and 6.
    grid->SetSelection({4, 5, 5, 6});
    grid->ClearSelection();
    EXPECT_EQ(grid->Cells(5, 6), QString());
    EXPECT_EQ(grid->Cells(6, 6), QString());
    EXPECT_EQ(grid->Cells(4, 6), "4:6");

    grid->HideRow(8);
    grid->Clear();
    EXPECT_EQ(grid->AllCells(1, 3), QString());
    EXPECT_EQ(grid->AllCells(3, 8), "3:8");
    grid->ClearAll();
    EXPECT_EQ(grid->AllCells(3, 8), QString());
}

// Clearing whole rows or the whole grid reaches the hidden columns also while ranges name
// display columns; shown again, a cleared column holds nothing.
TEST_F(RowColumnInsertion, ClearingRowsReachesHiddenColumnsWithMappedRanges) {
    const std::vector<std::pair<const char*, std::function<void()>>> clears{
        {"ClearRows", [&] { grid->ClearRows(3, 3); }},
        {"ClearNormalRows", [&] { grid->ClearNormalRows(3, 3); }},
        {"ClearNormalCells", [&] { grid->ClearNormalCells(); }},
        {"Clear", [&] { grid->Clear(); }},
    };
    for (const auto& [name, clear] : clears) {
        SCOPED_TRACE(name);
        reset();
        grid->SetFixedCols(1);
        grid->HideColumn(2);
        grid->SaveHiddenCells = true;
        clear();
        grid->UnHideColumn(2);
        EXPECT_EQ(grid->Cells(2, 3), QString());
        EXPECT_EQ(grid->Cells(2, 5), QString());
        EXPECT_EQ(grid->Cells(3, 4), QString());
        EXPECT_EQ(grid->Cells(2, 6).isEmpty(), name == std::string("Clear") || name == std::string("ClearNormalCells"));
    }
}

TEST_F(RowColumnInsertion, RangesOutsideTheGridAreClippedOrIgnored) {
    grid->SetCells(1, 1, " x ");
    EXPECT_NO_THROW(grid->TrimRect(-2, -2, 40, 40));
    EXPECT_EQ(grid->Cells(1, 1), "x");
    EXPECT_NO_THROW(grid->ColorRect(-1, -1, 0, 0, clRed));
    EXPECT_EQ(grid->Colors(0, 0), clRed);
    EXPECT_NO_THROW(grid->ClearRect(-3, -3, 0, 1));
    EXPECT_EQ(grid->Cells(0, 1), QString());
    EXPECT_EQ(grid->Cells(1, 1), "x");
    EXPECT_NO_THROW(grid->MergeColumnCells(-1, true));
    EXPECT_NO_THROW(grid->MergeRowCells(40, true));
    EXPECT_NO_THROW(grid->GroupCalc(-1, 1));
    EXPECT_NO_THROW(grid->RemoveCols(-1, 2));
    EXPECT_NO_THROW(grid->InsertRows(-5, 1, true));
    EXPECT_EQ(grid->Cells(1, 0), QString());
    EXPECT_EQ(grid->ColCount(), 10);
}

TEST_F(RowColumnInsertion, MergingByContentAndSplitting) {
    const QStringList texts{"A", "A", "B", "B", "B", "C"};
    for (int i = 0; i < texts.size(); ++i) grid->SetCells(2, i + 1, texts[i]);
    grid->MergeColumnCells(2, false);
    EXPECT_FALSE(grid->IsMergedCell(2, 1));
    grid->MergeColumnCells(2, true);
    EXPECT_EQ(grid->CellSpan(2, 1).Y, 1);
    EXPECT_EQ(grid->CellSpan(2, 3).Y, 2);
    EXPECT_FALSE(grid->IsMergedCell(2, 6));
    // Column 3 has its own texts: only merged where column 2's merges allow.
    for (int r = 1; r < 7; ++r) grid->SetCells(3, r, "same");
    grid->MergeColumnCells(3, false);
    EXPECT_EQ(grid->CellSpan(3, 1).Y, 1);
    EXPECT_EQ(grid->CellSpan(3, 3).Y, 2);
    grid->SplitColumnCells(2);
    EXPECT_FALSE(grid->IsMergedCell(2, 4));
    EXPECT_TRUE(grid->IsMergedCell(3, 4));
    grid->SplitAllCells();
    EXPECT_FALSE(grid->IsMergedCell(3, 4));

    for (int c = 1; c < 5; ++c) grid->SetCells(c, 8, c < 3 ? "x" : "y");
    grid->MergeRowCells(8, true);
    EXPECT_EQ(grid->CellSpan(1, 8).X, 1);
    EXPECT_EQ(grid->CellSpan(3, 8).X, 1);
    grid->SplitRowCells(8);
    EXPECT_FALSE(grid->IsMergedCell(3, 8));

    // A merge down the rows is split with its row too.
    grid->MergeCells(2, 9, 1, 2);
    grid->MergeCells(4, 9, 2, 2);
    grid->SplitRowCells(9);
    EXPECT_FALSE(grid->IsMergedCell(2, 9));
    EXPECT_FALSE(grid->IsMergedCell(2, 10));
    EXPECT_FALSE(grid->IsMergedCell(4, 9));
}

}  // namespace
