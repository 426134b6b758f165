#include "grid/stringgrid/input/input_fixture.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "platform/controls/inplace_edit.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/window_backend.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/filter/drop_lists.h"
#include "grid/stringgrid/inplace/grid_spin.h"
#include "grid/stringgrid/model/cell_graphic.h"
#include "platform/core/string_list.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"

namespace {

class GridMouse : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        grid->OnClickCell = [this](TObject*, int ARow, int ACol) { note(QStringLiteral("ClickCell %1,%2").arg(ACol).arg(ARow)); };
    }
    void doubleClick(int X, int Y) {
        mouseMessage(*grid, WM_LBUTTONDOWN, X, Y, MK_LBUTTON);
        mouseMessage(*grid, WM_LBUTTONUP, X, Y);
        mouseMessage(*grid, WM_LBUTTONDBLCLK, X, Y, MK_LBUTTON);
        mouseMessage(*grid, WM_LBUTTONUP, X, Y);
    }
    void ctrlClick(int ACol, int ARow) {
        const TPoint p = middle(ACol, ARow);
        mouseMessage(*grid, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON | MK_CONTROL);
        mouseMessage(*grid, WM_LBUTTONUP, p.X, p.Y, MK_CONTROL);
    }
    void rightClick(int X, int Y) {
        mouseMessage(*grid, WM_RBUTTONDOWN, X, Y, MK_RBUTTON);
        mouseMessage(*grid, WM_RBUTTONUP, X, Y);
    }
    // Column 1 of the normal rows, top to bottom.
    QString column1() const {
        QStringList out;
        for (int r = 1; r < grid->RowCount(); ++r) out << grid->Cells(1, r);
        return out.join(' ');
    }
};

TEST_F(GridMouse, AClickSelectsTheCellAndReportsIt) {
    clickCell(3, 4);
    EXPECT_EQ(cell(), "3,4");
    EXPECT_EQ(log, QStringList{"ClickCell 3,4"});
}

// Every left release tells the selection, also one that changed nothing.
TEST_F(GridMouse, EveryLeftReleaseReportsTheSelection) {
    QStringList reported;
    grid->OnSelectionChanged = [&](TObject*, int L, int T, int R, int B) {
        reported << QStringLiteral("%1,%2-%3,%4").arg(L).arg(T).arg(R).arg(B);
    };
    clickCell(3, 4);
    ASSERT_FALSE(reported.isEmpty());
    EXPECT_EQ(reported.last(), "3,4-3,4");
    reported.clear();
    clickCell(3, 4);
    EXPECT_EQ(reported, QStringList{"3,4-3,4"}) << "a second click on the current cell";
    reported.clear();
    grid->SortSettings().Show = true;
    clickCell(1, 0);
    EXPECT_FALSE(reported.isEmpty()) << "a click that sorts";
}

TEST_F(GridMouse, AReleaseOnAHeaderCellIsAClickUnlessItEndsASizing) {
    grid->OnClick = [this](TObject*) { note("Click"); };
    clickCell(2, 0);
    clickCell(0, 3);
    EXPECT_EQ(log.filter("Click"), (QStringList{"ClickCell 2,0", "Click", "ClickCell 0,3", "Click"}));

    log.clear();
    grid->SetOptions(grid->Options() | goColSizing);
    const TRect h = grid->CellRect(2, 0);
    mouseMessage(*grid, WM_MOUSEMOVE, h.Right, 10);
    mouseMessage(*grid, WM_LBUTTONDOWN, h.Right, 10, MK_LBUTTON);
    mouseMessage(*grid, WM_MOUSEMOVE, h.Right + 10, 10, MK_LBUTTON);
    mouseMessage(*grid, WM_LBUTTONUP, h.Right + 10, 10);
    EXPECT_FALSE(log.contains("Click"));
}

// A header merged over several columns still has their borders to size by: a press on one of
// them sizes the column and is no click on the header, as at the header's own side borders.
TEST_F(GridMouse, APressOnAColumnBorderInsideAMergedHeaderSizesWithoutAClick) {
    grid->SetOptions(grid->Options() | goColSizing);
    grid->MergeCells(1, 0, 3, 1);
    const int width = grid->ColWidths(2);
    const int border = grid->TObjStringGrid::CellRect(2, 0).Right;
    mouseMove(*grid, border - 1, 10);
    mouseMessage(*grid, WM_LBUTTONDOWN, border - 1, 10, MK_LBUTTON);
    EXPECT_EQ(grid->GridState(), gsColSizing);
    mouseMessage(*grid, WM_MOUSEMOVE, border + 19, 10, MK_LBUTTON);
    mouseMessage(*grid, WM_LBUTTONUP, border + 19, 10);
    EXPECT_GT(grid->ColWidths(2), width);
    EXPECT_FALSE(log.join('/').contains("ClickCell")) << log.join('/').toStdString();
}

// Presses on fixed cells that the standard handling never sees: their release is one click
// still, as is the release of a press that clicked already; a sizing it ends is none.
TEST_F(GridMouse, AReleaseOnAFixedCellIsOneClickWhateverThePressStarted) {
    int clicks = 0;
    grid->OnClick = [&](TObject*) { ++clicks; };
    const TPoint header = middle(2, 0), rowHeader = middle(0, 3);
    // Each case turns its setting on for its press and off again.
    struct Case {
        const char* name;
        std::function<void(bool)> set;
        TPoint from, to;
        int clicks;
    } cases[] = {
        {"a header of a drag source", [&](bool On) {
             grid->DragDropSettings().OleDropSource = On;
             grid->EnhRowColMove = !On;
         }, header, header, 1},
        {"a row header of a disjunct selection", [&](bool On) { grid->MouseActions().SetDisjunctRowSelect(On); },
         rowHeader, rowHeader, 1},
        {"a header's check box", [&](bool On) {
             grid->SetOptions(On ? grid->Options() | goEditing : grid->Options() & ~goEditing);
             if (On) grid->AddCheckBox(2, 0, false, false);
             else grid->RemoveCheckBox(2, 0);
         }, header, header, 1},
        {"the fixed column's border dragged", [&](bool On) { grid->MouseActions().SizeFixedCol = On; }, {61, 70},
         {101, 70}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(true);
        clicks = 0;
        mouseMove(*grid, c.from.X, c.from.Y);
        mouseMessage(*grid, WM_LBUTTONDOWN, c.from.X, c.from.Y, MK_LBUTTON);
        mouseMessage(*grid, WM_MOUSEMOVE, c.to.X, c.to.Y, MK_LBUTTON);
        mouseMessage(*grid, WM_LBUTTONUP, c.to.X, c.to.Y);
        EXPECT_EQ(clicks, c.clicks);
        c.set(false);
    }
}

TEST_F(GridMouse, ARefusedClickDoesNothing) {
    grid->OnCanClickCell = [](TObject*, int, int, bool& Allow) { Allow = false; };
    grid->FocusCell(1, 1);
    clickCell(3, 4);
    EXPECT_EQ(cell(), "1,1");
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(GridMouse, ACheckBoxTogglesOnAPressWhereItMayBeEdited) {
    grid->AddCheckBox(2, 3, false, false);
    grid->OnCheckBoxChange = [this](TObject*, int, int, bool State) { note(QStringLiteral("Change %1").arg(State)); };
    grid->OnCheckBoxClick = [this](TObject*, int ACol, int ARow, bool State) {
        note(QStringLiteral("CheckClick %1,%2 %3").arg(ACol).arg(ARow).arg(State));
    };
    grid->OnCheckBoxMouseUp = [this](TObject*, int, int, bool State) { note(QStringLiteral("MouseUp %1").arg(State)); };
    grid->OnClick = [this](TObject*) { note("Click"); };

    clickCell(2, 3);
    bool state = true;
    grid->GetCheckBoxState(2, 3, state);
    EXPECT_FALSE(state) << "a grid without editing leaves the box alone";

    log.clear();
    grid->SetOptions(grid->Options() | goEditing);
    clickCell(2, 3);
    grid->GetCheckBoxState(2, 3, state);
    EXPECT_TRUE(state);
    EXPECT_EQ(cell(), "2,3");
    EXPECT_EQ(log, (QStringList{"Change 1", "CheckClick 2,3 1", "Click", "MouseUp 1"}));

    grid->SetOptions(grid->Options() & ~goEditing);
    grid->ControlLook().CheckAlwaysActive = true;
    clickCell(2, 3);
    grid->GetCheckBoxState(2, 3, state);
    EXPECT_FALSE(state);
}

// Leaving a read-only cell for a check box: the first press toggles it, as any press does.
TEST_F(GridMouse, ACheckBoxTogglesOnTheFirstPressComingFromAReadOnlyCell) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->AddCheckBox(2, 3, false, false);
    grid->SetReadOnly(1, 3, true);
    clickCell(1, 3);
    clickCell(2, 3);
    bool state = false;
    grid->GetCheckBoxState(2, 3, state);
    EXPECT_TRUE(state);
    EXPECT_EQ(cell(), "2,3");
}

TEST_F(GridMouse, APressStartsTheTypeAheadAfresh) {
    grid->Navigation().AutoGotoWhenSorted = true;
    grid->Navigation().AutoGotoIncremental = true;
    grid->SortSettings().Column = 1;
    const QStringList names{"alpha", "beta", "bravo", "charlie", "delta", "echo", "foxtrot"};
    for (int r = 1; r <= 7; ++r) grid->SetCells(1, r, names[r - 1]);
    typeChar(*grid, 'b');
    ASSERT_EQ(grid->Row(), 2);
    clickCell(2, 5);
    EXPECT_EQ(grid->IncrSearchText, "");
    typeChar(*grid, 'e');
    EXPECT_EQ(grid->Row(), 6) << "\"e\", not \"be\"";
}

TEST_F(GridMouse, ARowBoxInColumn0MarksAndSelectsTheRowAndTheHeaderBoxMarksThemAll) {
    grid->MouseActions().SetHotmailRowSelect(true);
    auto marked = [&] {
        QList<int> rows;
        for (int r = 1; r < grid->RowCount(); ++r)
            if (grid->RowSelect(r)) rows << r;
        return rows;
    };
    clickCell(0, 3);
    EXPECT_EQ(marked(), QList<int>{3});
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 3, 5, 3}));
    clickCell(0, 5);
    EXPECT_EQ(marked(), (QList<int>{3, 5}));
    clickCell(0, 3);
    EXPECT_EQ(marked(), QList<int>{5});

    grid->MouseActions().CheckAllCheck = true;
    clickCell(0, 0);
    EXPECT_EQ(marked(), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    clickCell(0, 0);
    EXPECT_EQ(marked(), QList<int>{});
}

// A list-view header shows the item under the pointer pressed while the button is down: the
// press repaints it, and so does the release, a column's header and a row's alike.
TEST_F(GridMouse, APressAndItsReleaseRepaintTheHotListViewHeader) {
    grid->Look = glListView;
    for (const TPoint header : {middle(2, 0), middle(0, 4)}) {
        mouseMove(*grid, header.X, header.Y);
        TInvalidationRecorder recorder;
        mouseMessage(*grid, WM_LBUTTONDOWN, header.X, header.Y, MK_LBUTTON);
        EXPECT_TRUE(recorder.Covers(header)) << "pressed " << header.X << "," << header.Y;
        recorder.Rects.clear();
        mouseMessage(*grid, WM_LBUTTONUP, header.X, header.Y);
        EXPECT_TRUE(recorder.Covers(header)) << "released " << header.X << "," << header.Y;
    }
}

// The hot header follows the pointer: the header left and the header reached repaint, and
// leaving the grid repaints the last one.
TEST_F(GridMouse, MovingOverListViewHeadersRepaintsTheHotOne) {
    grid->Look = glListView;
    const TPoint first = middle(2, 0), second = middle(3, 0), rowHeader = middle(0, 4);
    mouseMove(*grid, first.X, first.Y);
    TInvalidationRecorder recorder;
    mouseMove(*grid, second.X, second.Y);
    EXPECT_TRUE(recorder.Covers(first));
    EXPECT_TRUE(recorder.Covers(second));
    recorder.Rects.clear();
    mouseMove(*grid, rowHeader.X, rowHeader.Y);
    EXPECT_TRUE(recorder.Covers(second));
    EXPECT_TRUE(recorder.Covers(rowHeader));
    recorder.Rects.clear();
    grid->Perform(CM_MOUSELEAVE);
    EXPECT_TRUE(recorder.Covers(rowHeader));
    EXPECT_FALSE(recorder.Covers(second));
}

// A merged list-view header is hot whole: the pointer moving between its parts repaints nothing,
// and leaving it for another header, or the grid, repaints all of it. A column hidden inside it
// or as its base changes nothing.
TEST_F(GridMouse, AMergedListViewHeaderIsHotWhole) {
    grid->Look = glListView;
    grid->MergeCells(2, 0, 3, 1);
    for (const int hidden : {-1, 3, 2}) {
        SCOPED_TRACE(hidden);
        grid->UnHideColumnsAll();
        if (hidden >= 0) grid->HideColumn(hidden);
        const TRect h = grid->CellRect(2, 0);
        const TPoint first{h.Left + 10, h.Top + 5}, second{h.Left + 70, h.Top + 5}, other = middle(1, 0);
        mouseMove(*grid, first.X, first.Y);
        TInvalidationRecorder recorder;
        mouseMove(*grid, second.X, second.Y);
        EXPECT_FALSE(recorder.Covers(first) || recorder.Covers(second)) << "moved within";
        mouseMove(*grid, other.X, other.Y);
        EXPECT_TRUE(recorder.Covers(first) && recorder.Covers(second)) << "left for another header";
        mouseMove(*grid, second.X, second.Y);
        recorder.Rects.clear();
        grid->Perform(CM_MOUSELEAVE);
        EXPECT_TRUE(recorder.Covers(first) && recorder.Covers(second)) << "left the grid";
    }
}

// Rows selected by dragging along the row headers scroll on at the grid's bottom edge and back
// at its header row.
TEST_F(GridMouse, ARowHeaderDragScrollsAtTheEdges) {
    grid->MouseActions().RowSelect = true;
    grid->SetOptions(grid->Options() | goRangeSelect);
    grid->SetRowCount(40);
    const TPoint start = middle(0, 3);
    mouseMove(*grid, start.X, start.Y);
    mouseMessage(*grid, WM_LBUTTONDOWN, start.X, start.Y, MK_LBUTTON);
    const int top = grid->TopRow();
    mouseMessage(*grid, WM_MOUSEMOVE, start.X, grid->Height() - 5, MK_LBUTTON);
    EXPECT_EQ(grid->TopRow(), top) << "above the last three pixel rows";
    mouseMessage(*grid, WM_MOUSEMOVE, start.X, grid->Height() - 3, MK_LBUTTON);
    mouseMessage(*grid, WM_MOUSEMOVE, start.X, grid->Height() - 2, MK_LBUTTON);
    EXPECT_EQ(grid->TopRow(), top + 2);
    mouseMessage(*grid, WM_MOUSEMOVE, start.X, middle(0, 0).Y, MK_LBUTTON);
    EXPECT_EQ(grid->TopRow(), top + 1);
    mouseMessage(*grid, WM_MOUSEMOVE, start.X, middle(0, 0).Y - 1, MK_LBUTTON);
    mouseMessage(*grid, WM_MOUSEMOVE, start.X, middle(0, 0).Y, MK_LBUTTON);
    EXPECT_EQ(grid->TopRow(), grid->FixedRows()) << "not above the first normal row";
    mouseMessage(*grid, WM_LBUTTONUP, start.X, middle(0, 0).Y);
}

// A row-header drag extends the rows while the pointer moves over the row headers; the move
// that leaves them is the last that does, whichever way the columns run.
TEST_F(GridMouse, ARowHeaderDragStopsSelectingOnceThePointerLeftTheHeaders) {
    grid->MouseActions().RowSelect = true;
    grid->SetOptions(grid->Options() | goRangeSelect);
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "left to right");
        SetSysLocaleMiddleEastForTests(mirrored);
        grid->SetBiDiMode(mirrored ? bdRightToLeft : bdLeftToRight);
        const TPoint from = middle(0, 2);
        mouseMove(*grid, from.X, from.Y);
        mouseMessage(*grid, WM_LBUTTONDOWN, from.X, from.Y, MK_LBUTTON);
        for (const TPoint to : {middle(0, 5), middle(1, 5), middle(1, 6), middle(2, 7)})
            mouseMessage(*grid, WM_MOUSEMOVE, to.X, to.Y, MK_LBUTTON);
        const TGridRect s = grid->Selection();
        EXPECT_EQ(QStringLiteral("%1-%2").arg(s.Top).arg(s.Bottom), "2-5");
        mouseMessage(*grid, WM_LBUTTONUP, middle(2, 7).X, middle(2, 7).Y);
    }
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

TEST_F(GridMouse, ARadioButtonPressChecksItAlone) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->AddRadioButtonColumn(2);
    int clicked = -1;
    grid->OnRadioButtonClick = [&](TObject*, int, int ARow) { clicked = ARow; };
    clickCell(2, 4);
    clickCell(2, 5);
    EXPECT_EQ(clicked, 5);
    EXPECT_FALSE(grid->IsRadioButtonChecked(2, 4));
    EXPECT_TRUE(grid->IsRadioButtonChecked(2, 5));
}

TEST_F(GridMouse, AClickOnARadioGroupChoosesTheOptionUnderThePointer) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetRowHeights(3, 60);
    grid->SetColWidths(2, 200);
    for (TStringList* options : {grid->CreateRadio(2, 3, 0, 0), grid->CreateRadio(3, 4, 1, -1)})
        for (const char* text : {"one", "two", "three"}) options->Add(text);
    QStringList clicks;
    grid->OnRadioClick = [&](TObject*, int ACol, int ARow, int AIdx) {
        clicks << QStringLiteral("%1,%2:%3").arg(ACol).arg(ARow).arg(AIdx);
    };
    // Options under each other take a line each, beside each other their text and button.
    const int line = std::max(16, grid->Canvas().TextHeight("gh"));
    const TRect down = grid->CellRect(2, 3);
    click(*grid, down.Left + 5, down.Top + line * 2 + line / 2);
    int idx = -1;
    EXPECT_TRUE(grid->GetRadioIdx(2, 3, idx));
    EXPECT_EQ(idx, 2);
    EXPECT_EQ(cell(), "2,3");

    const TRect across = grid->CellRect(3, 4);
    click(*grid, across.Left + grid->Canvas().TextWidth("one") + 16 + 3, across.Top + 5);
    EXPECT_EQ(grid->Cells(3, 4), "two");
    EXPECT_EQ(clicks, (QStringList{"2,3:2", "3,4:1"}));
    EXPECT_TRUE(log.filter("ClickCell").isEmpty());

    grid->SetOptions(grid->Options() & ~goEditing);
    click(*grid, down.Left + 5, down.Top + line / 2);
    EXPECT_EQ(clicks.size(), 2) << "a group that may not be edited keeps its choice";
}

// In column 0 of a tree, an indented row's radio group and rating stand right of the tree lines,
// and are hit there.
TEST_F(GridMouse, RadioGroupsAndRatingsOfAnIndentedTreeRowAreHitRightOfTheTree) {
    grid->SetFixedCols(0);
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetColWidths(0, 200);
    grid->CellNode().SetShowTree(true);
    grid->CellNode().SetNodeIndent(40);  // wider than an option with its button
    grid->AddNode(1, 3);
    const int indent = grid->GetRowIndent(2);
    ASSERT_EQ(indent, 40);
    TStringList* options = grid->CreateRadio(0, 2, 1, 2);
    for (const char* text : {"a", "b", "c"}) options->Add(text);
    const TRect group = grid->CellRect(0, 2);
    click(*grid, group.Left + indent + 3, group.Top + 5);
    int idx = -1;
    EXPECT_TRUE(grid->GetRadioIdx(0, 2, idx));
    EXPECT_EQ(idx, 0);

    // A press in column 0 of a tree reaches a rating when the mouse selects rows.
    grid->MouseActions().RowSelect = true;
    grid->AddRating(0, 3, 3, clRed, clGray);
    grid->SetCells(0, 3, "0");
    const TRect stars = grid->CellRect(0, 3);
    ASSERT_EQ(grid->GetRowIndent(3), indent);
    click(*grid, stars.Left + indent + 40, stars.Top + 8);  // 4 whole steps of 9 pixels: two stars
    EXPECT_DOUBLE_EQ(grid->Floats(0, 3), 2.0);
}

class HeaderSorting : public GridMouse {
protected:
    void SetUp() override {
        GridMouse::SetUp();
        const char* values[] = {"c", "a", "d", "b", "f", "e", "g"};
        for (int r = 1; r < 8; ++r) grid->SetCells(1, r, values[r - 1]);
        grid->SortSettings().Show = true;
        grid->OnClickSort = [this](TObject*, int ACol) { note(QStringLiteral("Sort %1").arg(ACol)); };
    }
};

TEST_F(HeaderSorting, ClicksSortUpThenDownAndUndoRestores) {
    grid->SortSettings().UndoSort = true;
    clickCell(1, 0);
    EXPECT_EQ(column1(), "a b c d e f g");
    clickCell(1, 0);
    EXPECT_EQ(column1(), "g f e d c b a");
    clickCell(1, 0);
    EXPECT_EQ(column1(), "c a d b f e g");
    EXPECT_EQ(grid->SortSettings().Column, -1);
    EXPECT_EQ(log.filter("Sort"), (QStringList{"Sort 1", "Sort 1", "Sort -1"}));
}

// With AutoColumnMerge the merged columns are merged again by their sorted content.
TEST_F(HeaderSorting, AutoColumnMergeMergesTheSortedColumnsAgain) {
    const char* kinds[] = {"x", "x", "y", "y", "x", "x", "y"};
    for (int r = 1; r < 8; ++r) grid->SetCells(2, r, kinds[r - 1]);
    grid->MergeColumnCells(2, true);
    ASSERT_TRUE(grid->IsMergedCell(2, 1));
    grid->MergedColumns().Add(2);
    grid->SortSettings().AutoColumnMerge = true;
    clickCell(1, 0);
    EXPECT_EQ(column1(), "a b c d e f g");
    // Now x y x y x x y: only rows 5 and 6 share a text.
    for (int r = 1; r < 8; ++r) EXPECT_EQ(grid->IsMergedCell(2, r), r == 5 || r == 6) << "row " << r;
    EXPECT_EQ(grid->CellSpan(2, 5).Y, 1);
}

TEST_F(HeaderSorting, ClicksThatDoNotSort) {
    grid->SetOptions(grid->Options() | goColSizing);
    const TRect h = grid->CellRect(1, 0);
    click(*grid, h.Right - 2, 10);
    EXPECT_EQ(column1(), "c a d b f e g") << "a click on the border sizes";

    grid->IgnoreColumns().Add(1);
    clickCell(1, 0);
    EXPECT_EQ(column1(), "c a d b f e g");
    grid->IgnoreColumns().Clear();

    bool allow = false;
    grid->OnCanSort = [&](TObject*, int, bool& DoSort) { DoSort = allow; };
    clickCell(1, 0);
    EXPECT_EQ(column1(), "c a d b f e g");

    grid->SetRowCount(2);
    allow = true;
    clickCell(1, 0);
    EXPECT_EQ(grid->Cells(1, 1), "c") << "two rows never sort";
}

// A header's check box is pressed, not sorted: neither a release on it nor a press on it sorts,
// wherever the other end of the click lands in the cell.
TEST_F(HeaderSorting, APressOrReleaseOnAHeaderCheckBoxDoesNotSort) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->MouseActions().PreciseCheckBoxCheck = true;
    grid->AddCheckBox(1, 0, false, false);
    const TRect h = grid->CellRect(1, 0);
    const int size = grid->ControlLook().CheckSize;
    const TPoint onBox{h.Left + 2 + size / 2, h.Top + 2 + size / 2};
    const TPoint beside{onBox.X, h.Top + 2 + size + 1}, above{onBox.X, h.Top};
    ASSERT_LT(beside.Y, h.Bottom);
    const struct {
        const char* name;
        TPoint press, release;
    } cases[] = {{"pressed on the box", onBox, beside}, {"released on the box", above, onBox}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mouseMessage(*grid, WM_LBUTTONDOWN, c.press.X, c.press.Y, MK_LBUTTON);
        mouseMessage(*grid, WM_LBUTTONUP, c.release.X, c.release.Y);
        EXPECT_EQ(column1(), "c a d b f e g");
        EXPECT_EQ(log.filter("Sort"), QStringList{});
    }
}

// A header merged over two columns holds its base cell's box in every part of it: a click in the
// second part presses the box and sorts nothing.
TEST_F(HeaderSorting, AClickInAnyPartOfAMergedHeaderWithACheckBoxDoesNotSort) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->MergeCells(1, 0, 2, 1);
    grid->AddCheckBox(1, 0, false, false);
    const TRect second = grid->CellRect(2, 0);
    mouseMessage(*grid, WM_LBUTTONDOWN, second.Right - 10, (second.Top + second.Bottom) / 2, MK_LBUTTON);
    mouseMessage(*grid, WM_LBUTTONUP, second.Right - 10, (second.Top + second.Bottom) / 2);
    bool state = false;
    grid->GetCheckBoxState(1, 0, state);
    EXPECT_TRUE(state) << "the press took the box";
    EXPECT_EQ(column1(), "c a d b f e g");
    EXPECT_EQ(log.filter("Sort"), QStringList{});
}

TEST_F(HeaderSorting, IndexSortingAddsColumnsWithItsKeyAndFlipsTheOnlyOne) {
    const char* second[] = {"2", "1", "2", "1", "2", "1", "2"};
    for (int r = 1; r < 8; ++r) grid->SetCells(2, r, second[r - 1]);
    grid->SortSettings().IndexShow = true;
    auto headerClick = [&](int ACol, intptr_t keys) {
        const TPoint at = middle(ACol, 0);
        mouseMessage(*grid, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON | keys);
        mouseMessage(*grid, WM_LBUTTONUP, at.X, at.Y, keys);
    };
    QStringList rows;
    auto table = [&] {
        rows.clear();
        for (int r = 1; r < 8; ++r) rows << grid->Cells(2, r) + grid->Cells(1, r);
        return rows.join(' ');
    };
    headerClick(2, 0);
    EXPECT_EQ(grid->SortIndexes().SaveToString(), "u2");
    headerClick(1, MK_SHIFT);
    EXPECT_EQ(table(), "1a 1b 1e 2c 2d 2f 2g");
    headerClick(1, MK_SHIFT);
    EXPECT_EQ(table(), "1e 1b 1a 2g 2f 2d 2c");
    EXPECT_EQ(grid->SortSettings().Column, 2);
    // A plain click leaves the clicked column alone in the list; a second one flips it.
    headerClick(1, 0);
    EXPECT_EQ(grid->SortIndexes().SaveToString(), "u1");
    headerClick(1, 0);
    EXPECT_EQ(grid->SortIndexes().SaveToString(), "d1");
    EXPECT_EQ(column1(), "g f e d c b a");
    EXPECT_EQ(grid->SortSettings().Column, 1);
}

TEST_F(HeaderSorting, DoubleClickOnAHeaderBorderFitsTheColumnWithoutSorting) {
    grid->SetOptions(grid->Options() | goColSizing);
    grid->SetCells(2, 3, "a text far wider than sixty pixels");
    grid->OnColumnSize = [this](TObject*, int ACol, bool&) { note(QStringLiteral("Size %1").arg(ACol)); };
    grid->OnEndColumnSize = [this](TObject*, int ACol) { note(QStringLiteral("EndSize %1").arg(ACol)); };
    const TRect h = grid->CellRect(2, 0);
    doubleClick(h.Right, 10);
    EXPECT_GT(grid->ColWidths(2), 60);
    // The press asks whether it may size, the double click whether it may fit.
    EXPECT_EQ(log.filter("Size"), (QStringList{"Size 2", "Size 2", "EndSize 2"}));
    EXPECT_TRUE(log.filter("Sort").isEmpty());

    log.clear();
    grid->SetColWidths(2, 60);
    grid->OnColumnSize = [](TObject*, int, bool& Allow) { Allow = false; };
    doubleClick(h.Right, 10);
    EXPECT_EQ(grid->ColWidths(2), 60);
    EXPECT_TRUE(log.filter("EndSize").isEmpty());
}

// A double click on a header border holds back the sorting of the release after it only: on the
// right border of a column it fits, and on the left border of the first normal column, where
// nothing fits and the double click goes on as one on the cell.
TEST_F(HeaderSorting, AHeaderBorderDoubleClickStopsOnlyTheReleaseAfterIt) {
    grid->SetOptions(grid->Options() | goColSizing);
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right border" : "left border");
        const TRect h = grid->CellRect(right ? 2 : 1, 0);
        doubleClick(right ? h.Right - 1 : h.Left + 1, 10);
        EXPECT_TRUE(log.filter("Sort").isEmpty());
        clickCell(3, 0);
        EXPECT_EQ(log.filter("Sort"), QStringList{"Sort 3"});
        log.clear();
    }
}

TEST_F(GridMouse, DoubleClickOnACellReportsItAfterOnDblClick) {
    grid->OnDblClick = [this](TObject*) { note("DblClick"); };
    grid->OnDblClickCell = [this](TObject*, int ARow, int ACol) { note(QStringLiteral("DblClickCell %1,%2").arg(ACol).arg(ARow)); };
    const TPoint p = middle(3, 2);
    doubleClick(p.X, p.Y);
    EXPECT_EQ(log.filter("Dbl"), (QStringList{"DblClick", "DblClickCell 3,2"}));
}

TEST_F(GridMouse, DoubleClickOnACellButtonIsTheButtonsAlone) {
    grid->OnDblClick = [this](TObject*) { note("DblClick"); };
    grid->OnDblClickCell = [this](TObject*, int ARow, int ACol) { note(QStringLiteral("DblClickCell %1,%2").arg(ACol).arg(ARow)); };
    grid->AddButton(3, 2, 20, 12, "b", haLeft, vaTop);
    TRect button;
    grid->GetCellButtonRect(3, 2, button);
    ASSERT_FALSE(button.IsEmpty());
    doubleClick(button.Left + 2, button.Top + 2);
    EXPECT_TRUE(log.filter("Dbl").isEmpty());
    // Beside the button the cell is a control cell: only the control's own double click.
    const TRect c = grid->CellRect(3, 2);
    doubleClick(c.Right - 2, c.Bottom - 2);
    EXPECT_EQ(log.filter("Dbl"), QStringList{"DblClick"});
    // A merged cell's button across it stands over the neighbour the base cell covers too.
    log.clear();
    grid->MergeCells(3, 4, 2, 1);
    grid->AddButton(3, 4, 20, 12, "m", haFull, vaTop);
    grid->GetCellButtonRect(3, 4, button);
    const int covered = grid->CellRect(3, 4).Left + grid->ColWidths(3) + 10;
    ASSERT_LT(covered, button.Right);
    doubleClick(covered, button.Top + 2);
    EXPECT_TRUE(log.filter("Dbl").isEmpty());
}

TEST_F(GridMouse, DoubleClickBelowTheLastRowIsReportedAsRowMinusOne) {
    grid->SetRowCount(3);
    int reportedRow = 0;
    grid->OnDblClickCell = [&](TObject*, int ARow, int) { reportedRow = ARow; };
    const TRect last = grid->CellRect(2, 2);
    doubleClick(last.Left + 5, last.Bottom + 20);
    EXPECT_EQ(reportedRow, -1);
}

TEST_F(GridMouse, RightClickSelectsWithSelectOnRightClick) {
    QStringList right;
    grid->FocusCell(1, 1);
    const TPoint p = middle(4, 5);
    rightClick(p.X, p.Y);
    EXPECT_EQ(cell(), "1,1");

    grid->MouseActions().SelectOnRightClick = true;
    rightClick(p.X, p.Y);
    EXPECT_EQ(cell(), "4,5");

    grid->OnRightClickCell = [&](TObject*, int ARow, int ACol) { right << QStringLiteral("%1,%2").arg(ACol).arg(ARow); };
    const TPoint q = middle(2, 3);
    rightClick(q.X, q.Y);
    EXPECT_EQ(cell(), "2,3");
    EXPECT_TRUE(log.isEmpty());
    rightClick(490, 290);
    EXPECT_EQ(right, (QStringList{"2,3", "-1,-1"}));
}

// A right click that selects is refused by the open edit's refused value as a left click is: the
// current cell stays with the edit, open on its cell, and no row is marked; the click is heard.
// With a handler of OnRightClickCell and without.
TEST_F(GridMouse, ARightClickTheOpenEditRefusedMovesNothing) {
    grid->MouseActions().SelectOnRightClick = true;
    grid->MouseActions().SetDisjunctRowSelect(true);
    for (const bool handler : {false, true}) {
        SCOPED_TRACE(handler ? "with a handler" : "without a handler");
        QStringList right;
        if (handler) grid->OnRightClickCell = [&](TObject*, int ARow, int ACol) { right << QStringLiteral("%1,%2").arg(ACol).arg(ARow); };
        TRefusedEdit counts;
        openRefusedEdit(counts);
        grid->ClearRowSelect();
        const TPoint q = middle(2, 3);
        rightClick(q.X, q.Y);
        expectRefusedEditOpen(counts);
        EXPECT_EQ(grid->RowSelectCount(), 0);
        if (handler) {
            EXPECT_EQ(right, QStringList{"2,3"});
        }
        keyPress(*FocusedControl(), VK_ESCAPE);
        processPosted();
    }
}

// A right click on one of several marked rows keeps them all for the grid's pop-up menu.
TEST_F(GridMouse, RightClickKeepsTheMarkedRowsForThePopupMenu) {
    grid->MouseActions().SelectOnRightClick = true;
    grid->MouseActions().SetDisjunctRowSelect(true);
    grid->OnRightClickCell = [](TObject*, int, int) {};
    auto marked = [this] {
        QList<int> rows;
        for (int r = 1; r < grid->RowCount(); ++r)
            if (grid->RowSelect(r)) rows << r;
        return rows;
    };
    auto markTwoToFour = [this] {
        grid->ClearRowSelect();
        for (int r : {2, 3, 4}) grid->SetRowSelect(r, true);
    };
    TPopupMenu menu(nullptr);
    grid->PopupMenu = &menu;
    markTwoToFour();
    rightClick(middle(2, 3).X, middle(2, 3).Y);
    EXPECT_EQ(marked(), (QList<int>{2, 3, 4}));
    rightClick(middle(2, 6).X, middle(2, 6).Y);
    EXPECT_EQ(marked(), QList<int>{6}) << "an unmarked row takes the mark alone";

    grid->PopupMenu = nullptr;
    markTwoToFour();
    rightClick(middle(2, 3).X, middle(2, 3).Y);
    EXPECT_EQ(marked(), QList<int>{3}) << "without a menu there is nothing to keep them for";
}

TEST_F(GridMouse, HoveredFixedCellsFollowThePointerAndClearOnLeaving) {
    struct Case {
        THoverFixedCells mode;
        bool header, rowHeader, normal;
    };
    const Case cases[] = {
        {hfNone, false, false, false},
        {hfAll, true, true, false},
        {hfFixedRows, true, false, false},
        {hfFixedColumns, false, true, false},
    };
    for (const Case& c : cases) {
        grid->HoverFixedCells = c.mode;
        EXPECT_EQ(grid->IsHoverFixedCell(2, 0), c.header);
        EXPECT_EQ(grid->IsHoverFixedCell(0, 2), c.rowHeader);
        EXPECT_EQ(grid->IsHoverFixedCell(2, 2), c.normal);
    }
    grid->HoverFixedCells = hfFixedRows;
    const TPoint p = middle(2, 0);
    mouseMove(*grid, p.X, p.Y);
    EXPECT_EQ(grid->Private().FHoverFixedX, 2);
    EXPECT_EQ(grid->Private().FHoverFixedY, 0);
    grid->Perform(CM_MOUSELEAVE);
    EXPECT_EQ(grid->Private().FHoverFixedX, -1);
}

TEST_F(GridMouse, TheRowUnderThePointerTakesTheHoverColourUntilThePointerLeaves) {
    grid->HoverRow = true;
    grid->HoverRowColor = clRed;
    auto redAt = [&](int ARow) {
        const TRect r = grid->CellRect(3, ARow);
        return renderToImage(*grid).pixelColor(r.Left + 3, r.Top + 3) == QColor(Qt::red);
    };
    const TPoint over3 = middle(2, 3), over5 = middle(4, 5);
    mouseMove(*grid, over3.X, over3.Y);
    EXPECT_TRUE(redAt(3));
    mouseMove(*grid, over5.X, over5.Y);
    EXPECT_FALSE(redAt(3));
    EXPECT_TRUE(redAt(5));
    grid->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(redAt(5));
}

TEST_F(GridMouse, CellHintsComeFromOnGridHintBelowTheCell) {
    grid->OnGridHint = [](TObject*, int ARow, int ACol, QString& hint) { hint = QStringLiteral("hint %1,%2").arg(ACol).arg(ARow); };
    const TPoint p = middle(3, 2);
    QString hint;
    TPoint at;
    TColor color = clNone;
    ASSERT_TRUE(grid->PrepareCellHint(p, hint, at, color));
    EXPECT_EQ(hint, "hint 3,2");
    EXPECT_EQ(at.X, p.X);
    EXPECT_EQ(at.Y, grid->CellRect(3, 2).Bottom + 6);
    EXPECT_EQ(color, grid->HintColor);

    // A merged cell answers with its base cell.
    grid->MergeCells(3, 4, 2, 1);
    ASSERT_TRUE(grid->PrepareCellHint(middle(4, 4), hint, at, color));
    EXPECT_EQ(hint, "hint 3,4");

    grid->HintShowLargeText = true;
    grid->OnGridHint = nullptr;
    grid->SetCells(2, 6, "a text much wider than its column of sixty pixels");
    hint.clear();
    ASSERT_TRUE(grid->PrepareCellHint(middle(2, 6), hint, at, color));
    EXPECT_EQ(hint, "a text much wider than its column of sixty pixels");
    EXPECT_EQ(at.X, grid->CellRect(2, 6).Left);
}

}  // namespace

namespace {

class GridDrags : public GridMouse {
protected:
    void drag(int X1, int Y1, int X2, int Y2) {
        mouseMessage(*grid, WM_MOUSEMOVE, X1, Y1);
        mouseMessage(*grid, WM_LBUTTONDOWN, X1, Y1, MK_LBUTTON);
        mouseMessage(*grid, WM_MOUSEMOVE, (X1 + X2) / 2, (Y1 + Y2) / 2, MK_LBUTTON);
        mouseMessage(*grid, WM_MOUSEMOVE, X2, Y2, MK_LBUTTON);
        mouseMessage(*grid, WM_LBUTTONUP, X2, Y2);
    }
};

TEST_F(GridDrags, DraggingAHeaderBorderSizesTheColumnWithoutSortingOrClicking) {
    grid->SetOptions(grid->Options() | goColSizing);
    grid->SortSettings().Show = true;
    QList<int> sizing;
    grid->OnColumnSizing = [&](TObject*, int ACol, int Size) { sizing << ACol << Size; };
    const TRect h = grid->CellRect(2, 0);
    drag(h.Right, 10, h.Right + 40, 10);
    EXPECT_EQ(grid->ColWidths(2), 100);
    EXPECT_EQ(grid->ColWidths(3), 60);
    EXPECT_EQ(grid->SortSettings().Column, -1);
    EXPECT_TRUE(log.isEmpty());
    ASSERT_GE(sizing.size(), 2);
    EXPECT_EQ(sizing.first(), 2);
}

TEST_F(GridDrags, DraggingARowBorderInTheFixedColumnSizesTheRow) {
    grid->SetOptions(grid->Options() | goRowSizing);
    const TRect r = grid->CellRect(0, 3);
    drag(20, r.Bottom, 20, r.Bottom + 15);
    EXPECT_EQ(grid->RowHeights(3), 35);
}

TEST_F(GridDrags, TheSizeEventsMayRefuseASizingByTheBorder) {
    grid->SetOptions(grid->Options() | goColSizing | goRowSizing);
    QList<int> asked;
    grid->OnColumnSize = [&](TObject*, int ACol, bool& Allow) { asked << ACol; Allow = ACol != 2; };
    grid->OnRowSize = [&](TObject*, int ARow, bool& Allow) { asked << -ARow; Allow = false; };
    const TRect h2 = grid->CellRect(2, 0), h3 = grid->CellRect(3, 0), r3 = grid->CellRect(0, 3);
    drag(h2.Right, 10, h2.Right + 40, 10);
    EXPECT_EQ(grid->ColWidths(2), 60);
    drag(h3.Right, 10, h3.Right + 40, 10);
    EXPECT_EQ(grid->ColWidths(3), 100);
    drag(20, r3.Bottom, 20, r3.Bottom + 15);
    EXPECT_EQ(grid->RowHeights(3), 20);
    // The cursor asks on the way too, so each column may be asked more than once.
    EXPECT_EQ(asked.indexOf(2), 0);
    EXPECT_GT(asked.indexOf(3), asked.lastIndexOf(2));
    EXPECT_TRUE(asked.contains(-3));
}

// A border dragged past the grid's far edge keeps the size it reached there, and the release
// only ends the sizing. Mirrored, the columns' far edge is the window's left one; past the
// right one a column border narrows and its release is a plain one.
TEST_F(GridDrags, ABorderDraggedPastTheFarEdgeKeepsItsSizeAndItsReleaseOnlyEndsTheSizing) {
    grid->SetOptions(grid->Options() | goColSizing | goRowSizing);
    int ups = 0, ends = 0;
    grid->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++ups; };
    grid->OnEndColumnSize = [&](TObject*, int) { ++ends; };
    struct Case {
        const char* name;
        bool mirrored, columns;
        int to;  // where the drag goes and ends, across the border
        bool quiet;
    } cases[] = {
        {"past the right edge", false, true, grid->Width() + 20, true},
        {"mirrored, past the left edge", true, true, -20, true},
        {"mirrored, past the right edge", true, true, grid->Width() + 20, false},
        {"below the bottom edge", false, false, grid->Height() + 20, true},
        {"mirrored, below the bottom edge", true, false, grid->Height() + 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSysLocaleMiddleEastForTests(c.mirrored);
        grid->SetBiDiMode(c.mirrored ? bdRightToLeft : bdLeftToRight);
        grid->SetColWidths(5, 60);
        grid->SetRowHeights(7, 20);
        const TRect h = grid->CellRect(5, 0), r = grid->CellRect(0, 7);
        const TPoint from = c.columns ? TPoint{c.mirrored ? h.Left : h.Right - 1, 10} : TPoint{middle(0, 7).X, r.Bottom - 1};
        const TPoint to = c.columns ? TPoint{c.to, 10} : TPoint{from.X, c.to};
        const auto size = [&] { return c.columns ? grid->ColWidths(5) : grid->RowHeights(7); };
        mouseMessage(*grid, WM_MOUSEMOVE, from.X, from.Y);
        mouseMessage(*grid, WM_LBUTTONDOWN, from.X, from.Y, MK_LBUTTON);
        ASSERT_EQ(grid->GridState(), c.columns ? gsColSizing : gsRowSizing);
        mouseMessage(*grid, WM_MOUSEMOVE, to.X, to.Y, MK_LBUTTON);
        const int reached = size();
        ups = ends = 0;
        mouseMessage(*grid, WM_LBUTTONUP, to.X, to.Y);
        EXPECT_EQ(ends, c.columns ? 1 : 0) << "the sizing ends once, with the size reached";
        EXPECT_EQ(grid->GridState(), gsNormal);
        EXPECT_EQ(size(), reached);
        if (c.quiet) {
            EXPECT_GT(reached, 60);
        }
        EXPECT_EQ(ups, c.quiet ? 0 : 1);
    }
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

// The right button let go while the left one drags a column leaves the move to the left button,
// also where the platform grid moves it alone.
TEST_F(GridDrags, ARightButtonReleasedDuringAColumnMoveLeavesTheMoveRunning) {
    grid->SetOptions(grid->Options() | goColMoving);
    grid->EnhRowColMove = false;
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "left to right");
        SetSysLocaleMiddleEastForTests(mirrored);
        grid->SetBiDiMode(mirrored ? bdRightToLeft : bdLeftToRight);
        const QString moved = grid->Cells(2, 3);
        const TPoint from = middle(2, 0), over = middle(3, 0), to = middle(4, 0);
        mouseMessage(*grid, WM_LBUTTONDOWN, from.X, from.Y, MK_LBUTTON);
        mouseMessage(*grid, WM_MOUSEMOVE, over.X, over.Y, MK_LBUTTON);
        mouseMessage(*grid, WM_RBUTTONDOWN, over.X, over.Y, MK_LBUTTON | MK_RBUTTON);
        mouseMessage(*grid, WM_RBUTTONUP, over.X, over.Y, MK_LBUTTON);
        EXPECT_EQ(grid->GridState(), gsColMoving);
        EXPECT_EQ(grid->Cells(2, 3), moved) << "nothing moved yet";
        mouseMessage(*grid, WM_MOUSEMOVE, to.X, to.Y, MK_LBUTTON);
        mouseMessage(*grid, WM_LBUTTONUP, to.X, to.Y);
        EXPECT_EQ(grid->Cells(4, 3), moved);
        EXPECT_EQ(grid->GridState(), gsNormal);
    }
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

// An enhanced column move keeps the right button's release to itself once its drag cursor shows;
// before the first step the release is the grid's, which reports the selection with
// SelectOnRightClick.
TEST_F(GridDrags, TheRightReleaseIsKeptFromAnEnhancedMoveOnlyWhileItsCursorShows) {
    grid->SetOptions(grid->Options() | goColMoving);
    grid->EnhRowColMove = true;
    grid->MouseActions().SelectOnRightClick = true;
    int rightUps = 0;
    bool releasing = false;
    grid->OnSelectionChanged = [&](TObject*, int, int, int, int) { rightUps += releasing; };
    const QString moved = grid->Cells(2, 3);
    const TPoint from = middle(2, 0), over = middle(3, 0), to = middle(4, 0);
    const auto rightClick = [&](TPoint At) {
        mouseMessage(*grid, WM_RBUTTONDOWN, At.X, At.Y, MK_LBUTTON | MK_RBUTTON);
        releasing = true;
        mouseMessage(*grid, WM_RBUTTONUP, At.X, At.Y, MK_LBUTTON);
        releasing = false;
    };
    mouseMessage(*grid, WM_LBUTTONDOWN, from.X, from.Y, MK_LBUTTON);
    ASSERT_EQ(grid->GridState(), gsColMoving);
    ASSERT_NE(grid->Cursor(), crDrag);
    rightClick(from);
    EXPECT_EQ(rightUps, 1);
    mouseMessage(*grid, WM_MOUSEMOVE, over.X, over.Y, MK_LBUTTON);
    ASSERT_EQ(grid->Cursor(), crDrag);
    rightClick(over);
    EXPECT_EQ(rightUps, 1);
    EXPECT_EQ(grid->GridState(), gsColMoving);
    mouseMessage(*grid, WM_MOUSEMOVE, to.X, to.Y, MK_LBUTTON);
    mouseMessage(*grid, WM_LBUTTONUP, to.X, to.Y);
    EXPECT_EQ(grid->Cells(4, 3), moved);
}

TEST_F(GridDrags, DraggingAHeaderMovesTheColumnAndTheSortFollows) {
    grid->SetOptions(grid->Options() | goColMoving);
    grid->SortSettings().Show = true;
    grid->SortSettings().Column = 2;
    const TPoint from = middle(2, 0), to = middle(4, 0);
    drag(from.X, from.Y, to.X, to.Y);
    EXPECT_EQ(grid->Cells(4, 3), "2:3");
    EXPECT_EQ(grid->Cells(2, 3), "3:3");
    EXPECT_EQ(grid->SortSettings().Column, 4);
    EXPECT_EQ(grid->Cells(1, 1), "1:1") << "a move does not sort";

    // A column moved over the sorted one pushes it back.
    const TPoint first = middle(1, 0), last = middle(5, 0);
    drag(first.X, first.Y, last.X, last.Y);
    EXPECT_EQ(grid->SortSettings().Column, 3);
}

}  // namespace

namespace {

TEST_F(HeaderSorting, TheFilterButtonOpensTheValueListAndClosesItAgain) {
    grid->SetFilterDropDownAuto(true);
    const TRect h = grid->CellRect(1, 0);
    click(*grid, h.Right - 8, h.Top + 5);
    TDropList& list = grid->FilterDropList();
    ASSERT_TRUE(list.Visible());
    EXPECT_EQ(list.Items(), (QStringList{"(All)", "a", "b", "c", "d", "e", "f", "g"}));
    EXPECT_EQ(grid->FilterColumn(), 1);
    EXPECT_EQ(column1(), "c a d b f e g") << "the filter button does not sort";
    click(*grid, h.Right - 8, h.Top + 5);
    EXPECT_FALSE(list.Visible());
    EXPECT_EQ(grid->FilterColumn(), -1);

    // Sized to its entries: the widest, 8 pixels and a scroll bar's width on either side.
    grid->FilterDropDown().AutoSize = true;
    click(*grid, h.Right - 8, h.Top + 5);
    ASSERT_TRUE(list.Visible());
    TBitmap measure(1, 1);
    measure.Canvas().Font.Assign(grid->FilterDropDown().Font);
    EXPECT_EQ(list.Width(), measure.Canvas().TextWidth("(All)") + 8 + 2 * GetSystemMetrics(SM_CXVSCROLL));
}

// A header merged over two columns shows its base column's filter button at its right edge, in
// the second column's part: the press there opens the base column's list and sorts nothing.
TEST_F(HeaderSorting, TheFilterButtonOfAMergedHeaderOpensItsBaseColumnsList) {
    grid->OnGetColumnFilter = [](TObject*, int ACol, TStringList* List) {
        if (ACol == 1) List->Add("a");
    };
    grid->MergeCells(1, 0, 2, 1);
    const TRect h = grid->CellRect(2, 0);
    click(*grid, h.Right - 8, h.Top + 5);
    EXPECT_TRUE(grid->FilterDropList().Visible());
    EXPECT_EQ(grid->FilterColumn(), 1);
    EXPECT_EQ(log.filter("Sort"), QStringList{});
}

// The list would take the focus from the edit that a refused value keeps open: a press the open
// edit refused opens nothing at its release. The next press, the edit settled, opens it.
TEST_F(HeaderSorting, AFilterButtonPressTheOpenEditRefusedOpensNoList) {
    grid->SetFilterDropDownAuto(true);
    grid->SetOptions(grid->Options() | goEditing);
    bool refuse = true;
    grid->OnCellValidate = [&refuse](TObject*, int, int, QString&, bool& Valid) { Valid = !refuse; };
    clickCell(2, 3);
    press(VK_F2);
    typeChar(*FocusedControl(), 'x');
    const TRect h = grid->CellRect(1, 0);
    click(*grid, h.Right - 8, h.Top + 5);
    TDropList& list = grid->FilterDropList();
    EXPECT_FALSE(list.Visible());
    EXPECT_EQ(grid->FilterColumn(), -1);
    EXPECT_EQ(grid->Cells(2, 3), "2:3");
    ASSERT_TRUE(grid->EditorMode());
    EXPECT_EQ(grid->InplaceEditor()->EditCell(), (TPoint{2, 3}));
    EXPECT_TRUE(grid->InplaceEditor()->Focused());

    refuse = false;
    click(*grid, h.Right - 8, h.Top + 5);
    EXPECT_TRUE(list.Visible());
}

// A header press the open edit refused ends there: its release neither clicks nor sorts the rows
// under the edit that stays open.
TEST_F(HeaderSorting, AHeaderPressTheOpenEditRefusedNeitherClicksNorSorts) {
    TRefusedEdit counts;
    openRefusedEdit(counts);
    int clicks = 0;
    grid->OnClick = [&clicks](TObject*) { ++clicks; };
    const TPoint h = middle(1, 0);
    mouseMessage(*grid, WM_LBUTTONDOWN, h.X, h.Y, MK_LBUTTON);
    expectRefusedEditOpen(counts);
    mouseMessage(*grid, WM_LBUTTONUP, h.X, h.Y);
    EXPECT_EQ(column1(), "c a d b f e g");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log.filter("Sort"), QStringList{});
    expectRefusedEditOpen(counts);
}

// A header border dragged sizes its column: the release that ends the sizing is no click.
TEST_F(HeaderSorting, AHeaderBorderDraggedNeitherClicksNorSorts) {
    grid->SetOptions(grid->Options() | goColSizing);
    int clicks = 0;
    grid->OnClick = [&clicks](TObject*) { ++clicks; };
    const TRect h = grid->CellRect(1, 0);
    const int width = grid->ColWidths(1), y = (h.Top + h.Bottom) / 2;
    mouseMove(*grid, h.Right - 1, y);
    mouseMessage(*grid, WM_LBUTTONDOWN, h.Right - 1, y, MK_LBUTTON);
    mouseMessage(*grid, WM_MOUSEMOVE, h.Right + 29, y, MK_LBUTTON);
    mouseMessage(*grid, WM_LBUTTONUP, h.Right + 29, y);
    ASSERT_NE(grid->ColWidths(1), width) << "the border was dragged";
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log.filter("Sort"), QStringList{});
}

// The second press of a double click on a header reaches the grid as a double click, not as a
// press: while the edit's value is refused it neither sorts nor moves the edit either.
TEST_F(HeaderSorting, AHeaderDoubleClickTheOpenEditRefusedDoesNotSort) {
    TRefusedEdit counts;
    openRefusedEdit(counts);
    const TPoint h = middle(1, 0);
    mouseMessage(*grid, WM_LBUTTONDOWN, h.X, h.Y, MK_LBUTTON);
    mouseMessage(*grid, WM_LBUTTONUP, h.X, h.Y);
    mouseMessage(*grid, WM_LBUTTONDBLCLK, h.X, h.Y, MK_LBUTTON);
    mouseMessage(*grid, WM_LBUTTONUP, h.X, h.Y);
    EXPECT_EQ(column1(), "c a d b f e g");
    EXPECT_EQ(log.filter("Sort"), QStringList{});
    processPosted();
    EXPECT_EQ(cell(), "4,5");
    ASSERT_TRUE(grid->EditorMode());
}

// A double click whose first press the refused value stopped is stopped whole: on a header, on a
// header line that would fit its column, on another cell that would hear the double click.
TEST_F(HeaderSorting, ADoubleClickTheOpenEditRefusedDoesNothing) {
    grid->SetOptions(grid->Options() | goColSizing);
    grid->OnDblClickCell = [this](TObject*, int ARow, int ACol) { note(QStringLiteral("DblClickCell %1,%2").arg(ACol).arg(ARow)); };
    grid->OnColumnSize = [this](TObject*, int ACol, bool&) { note(QStringLiteral("ColumnSize %1").arg(ACol)); };
    const TRect h = grid->CellRect(1, 0);
    const struct {
        const char* name;
        TPoint at;
    } places[] = {{"a header", middle(1, 0)}, {"a header line", {h.Right - 1, middle(1, 0).Y}}, {"another cell", middle(2, 3)}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        TRefusedEdit counts;
        openRefusedEdit(counts);
        doubleClick(place.at.X, place.at.Y);
        expectRefusedEditOpen(counts);
        EXPECT_EQ(log.filter("DblClickCell") + log.filter("ColumnSize") + log.filter("Sort"), QStringList{});
        EXPECT_EQ(grid->ColWidths(1), 60);
        keyPress(*FocusedControl(), VK_ESCAPE);
        processPosted();
    }
}

}  // namespace

namespace {

TEST_F(GridMouse, ANodeButtonClickContractsAndARefusalKeepsItOpen) {
    grid->AddNode(2, 3);
    bool allow = false;
    grid->OnBeforeContractNode = [&](TObject*, int, int, bool& Allow) { Allow = allow; };
    grid->OnContractNode = [this](TObject*, int ARow, int) { note(QStringLiteral("Contract %1").arg(ARow)); };
    const TRect r = grid->CellRect(0, 2);
    click(*grid, r.Left + 6, (r.Top + r.Bottom) / 2);
    EXPECT_FALSE(grid->GetNodeState(2));
    EXPECT_EQ(log, QStringList{"ClickCell 0,2"});
    allow = true;
    click(*grid, r.Left + 6, (r.Top + r.Bottom) / 2);
    EXPECT_TRUE(grid->GetNodeState(2));
    EXPECT_EQ(grid->Cells(1, 3), "1:5");
    EXPECT_EQ(log.last(), "Contract 2");
}

TEST_F(GridMouse, DirectEditAndEditOnDoubleClickOnlyOpenTheEditor) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->MouseActions().DirectEdit = true;
    clickCell(3, 4);
    EXPECT_TRUE(grid->EditorMode());
    keyPress(*FocusedControl(), VK_ESCAPE);

    grid->MouseActions().DirectEdit = false;
    grid->MouseActions().SetEditOnDblClickOnly(true);
    grid->SetOptions(grid->Options() & ~goEditing);
    clickCell(2, 2);
    EXPECT_FALSE(grid->EditorMode());
    const TPoint p = middle(2, 2);
    mouseMessage(*grid, WM_LBUTTONDBLCLK, p.X, p.Y, MK_LBUTTON);
    mouseMessage(*grid, WM_LBUTTONUP, p.X, p.Y);
    EXPECT_TRUE(grid->EditorMode());
}

// A press that edits at once edits the pressed cell alone: a Shift press does not leave the
// selection it extended around the editor.
TEST_F(GridMouse, DirectEditOnAShiftPressSelectsThePressedCellAlone) {
    grid->SetOptions(grid->Options() | goEditing | goRangeSelect);
    grid->MouseActions().DirectEdit = true;
    grid->FocusCell(1, 1);
    const TPoint p = middle(3, 4);
    mouseMessage(*grid, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON | MK_SHIFT);
    mouseMessage(*grid, WM_LBUTTONUP, p.X, p.Y, MK_SHIFT);
    EXPECT_TRUE(grid->EditorMode());
    EXPECT_EQ(cell(), "3,4");
    EXPECT_EQ(grid->Selection(), (TGridRect{3, 4, 3, 4}));
}

TEST_F(GridMouse, APressOnAlwaysVisibleSpinButtonsStepsTheValueOfTheEditorItOpens) {
    grid->ControlLook().SpinButtonsAlwaysVisible = true;
    grid->DefaultEditor = edSpinEdit;
    grid->MouseActions().DirectEdit = true;
    grid->SetCells(3, 4, "5");
    const TRect r = grid->CellRect(3, 4);
    auto editValueAfterPressAt = [&](int X, int Y) {
        click(*grid, X, Y);
        TGridSpin* spin = grid->SpinEdit();
        if (!spin || !spin->Visible()) return -1;
        const int value = spin->Value();
        keyPress(*spin, VK_ESCAPE);
        return value;
    };
    grid->SetOptions(grid->Options() | goEditing);
    EXPECT_EQ(editValueAfterPressAt(r.Right - 5, r.Top + 4), 6);
    EXPECT_EQ(editValueAfterPressAt(r.Right - 5, r.Bottom - 4), 4);
    EXPECT_EQ(editValueAfterPressAt(r.Left + 10, r.Top + 4), 5);
    grid->MouseActions().DirectEdit = false;
    grid->FocusCell(3, 4);
    EXPECT_EQ(editValueAfterPressAt(r.Right - 5, r.Top + 4), 6) << "a press on the current cell";
    grid->MouseActions().DirectEdit = true;

    // Without editing the press steps nothing, not even the editor that a key opens later.
    grid->SetOptions(grid->Options() & ~goEditing);
    click(*grid, r.Right - 5, r.Top + 4);
    grid->SetOptions(grid->Options() | goEditing);
    press(VK_F2);
    ASSERT_TRUE(grid->SpinEdit()->Visible());
    EXPECT_EQ(grid->SpinEdit()->Value(), 5);
}

// A press on the row cut off at the bottom scrolls it in, unless NoScrollOnPartialRow keeps the
// view; NoAutoRangeScroll keeps the view from running on while the button is held there.
TEST_F(GridMouse, APressOnAPartlyShownRowScrollsOnlyWhereAllowed) {
    grid->SetRowCount(40);
    grid->SetBounds(0, 0, 500, 290);
    grid->SetOptions(grid->Options() | goRangeSelect);
    const int partial = grid->TopRow() + grid->VisibleRowCount();
    const TPoint at{middle(2, partial).X, grid->CellRect(2, partial).Top + 3};
    auto topAfterPressAndHold = [&] {
        grid->SetTopRow(1);
        mouseMessage(*grid, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON);
        mouseMessage(*grid, WM_MOUSEMOVE, at.X, at.Y + 1, MK_LBUTTON);
        const int top = grid->TopRow();
        mouseMessage(*grid, WM_LBUTTONUP, at.X, at.Y + 1);
        return top;
    };
    EXPECT_GT(topAfterPressAndHold(), 1);
    grid->MouseActions().NoScrollOnPartialRow = true;
    EXPECT_EQ(topAfterPressAndHold(), 1);
    EXPECT_EQ(cell(), QStringLiteral("2,%1").arg(partial)) << "the press still selects the row";

    grid->MouseActions().NoScrollOnPartialRow = false;
    auto rowsAfterDragDown = [&] {
        grid->SetTopRow(1);
        mouseMessage(*grid, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON);
        mouseMessage(*grid, WM_MOUSEMOVE, at.X, at.Y - 45, MK_LBUTTON);
        mouseMessage(*grid, WM_LBUTTONUP, at.X, at.Y - 45);
        return grid->Selection().Bottom - grid->Selection().Top + 1;
    };
    EXPECT_GT(rowsAfterDragDown(), 1);
    grid->MouseActions().NoAutoRangeScroll = true;
    EXPECT_EQ(rowsAfterDragDown(), 1);
}

TEST_F(GridMouse, ADragPastTheRightEdgeScrollsTheColumnsOnlyWithoutKeepHorizScroll) {
    grid->SetColCount(20);
    grid->SetOptions(grid->Options() | goRangeSelect);
    const TPoint from = middle(2, 2);
    auto leftColAfterDragOut = [&] {
        grid->SetLeftCol(1);
        mouseMessage(*grid, WM_LBUTTONDOWN, from.X, from.Y, MK_LBUTTON);
        for (int i = 0; i < 3; ++i) mouseMessage(*grid, WM_MOUSEMOVE, grid->ClientWidth() + 10 + i, from.Y, MK_LBUTTON);
        const int left = grid->LeftCol();
        mouseMessage(*grid, WM_LBUTTONUP, grid->ClientWidth() + 12, from.Y);
        return left;
    };
    EXPECT_GT(leftColAfterDragOut(), 1);
    grid->Navigation().KeepHorizScroll = true;
    EXPECT_EQ(leftColAfterDragOut(), 1);
}

TEST_F(GridMouse, APressAnywhereInAMergedCellSelectsAndReportsItsBaseCell) {
    grid->MergeCells(2, 2, 2, 2);
    grid->FocusCell(1, 1);
    clickCell(3, 3);
    EXPECT_EQ(cell(), "2,2");
    EXPECT_EQ(log, QStringList{"ClickCell 2,2"});
}

TEST_F(GridMouse, InCellSelectorModeAPressIsLeftToTheSelector) {
    grid->CellSelectorMode = true;
    grid->FocusCell(1, 1);
    clickCell(3, 4);
    EXPECT_EQ(cell(), "1,1");
    EXPECT_TRUE(log.isEmpty());
}

// Kept row marks belong to the real row: with row 2 hidden, Ctrl with either button on the
// third shown row marks real row 4.
TEST_F(GridMouse, KeptRowMarksOfBothButtonsNameTheRealRow) {
    grid->MouseActions().SelectOnRightClick = true;
    grid->MouseActions().SetDisjunctRowSelect(true);
    grid->MouseActions().RowSelectPersistent = true;
    grid->OnRightClickCell = [](TObject*, int, int) {};
    grid->HideRow(2);
    const TPoint p = middle(2, 3);
    mouseMessage(*grid, WM_RBUTTONDOWN, p.X, p.Y, MK_RBUTTON | MK_CONTROL);
    mouseMessage(*grid, WM_RBUTTONUP, p.X, p.Y, MK_CONTROL);
    EXPECT_TRUE(grid->RowSelect(4));
    EXPECT_FALSE(grid->RowSelect(3));
    grid->ClearRowSelect();
    ctrlClick(2, 3);
    EXPECT_TRUE(grid->RowSelect(4));
    EXPECT_FALSE(grid->RowSelect(3));
}

TEST_F(GridMouse, DisjunctRowsAreMarkedAndUnmarkedWithCtrl) {
    grid->MouseActions().SetDisjunctRowSelect(true);
    grid->SetOptions(grid->Options() | goRowSelect);
    clickCell(2, 2);
    ctrlClick(2, 4);
    EXPECT_TRUE(grid->RowSelect(2));
    EXPECT_TRUE(grid->RowSelect(4));
    ctrlClick(2, 4);
    EXPECT_FALSE(grid->RowSelect(4));
    clickCell(2, 6);
    EXPECT_FALSE(grid->RowSelect(2));
    EXPECT_TRUE(grid->RowSelect(6));
}

}  // namespace

namespace {

TEST_F(GridMouse, DisjunctColumnsAreMarkedAndUnmarkedWithCtrl) {
    grid->MouseActions().SetDisjunctColSelect(true);
    clickCell(2, 3);
    EXPECT_TRUE(grid->ColSelect(2));
    ctrlClick(4, 3);
    EXPECT_TRUE(grid->ColSelect(2));
    EXPECT_TRUE(grid->ColSelect(4));
    ctrlClick(4, 3);
    EXPECT_FALSE(grid->ColSelect(4));
    clickCell(5, 3);
    EXPECT_FALSE(grid->ColSelect(2));
    EXPECT_TRUE(grid->ColSelect(5));
}

TEST_F(GridDrags, HeadersSelectWholeRowsColumnsOrAll) {
    auto selection = [&] {
        const TGridRect s = grid->Selection();
        return QList<int>{s.Left, s.Top, s.Right, s.Bottom};
    };
    grid->MouseActions().RowSelect = true;
    grid->MouseActions().ColSelect = true;
    grid->MouseActions().AllSelect = true;
    clickCell(0, 3);
    EXPECT_EQ(selection(), (QList<int>{1, 3, 5, 3}));
    const TPoint from = middle(0, 2), to = middle(0, 5);
    drag(from.X, from.Y, to.X, to.Y);
    EXPECT_EQ(selection(), (QList<int>{1, 2, 5, 5}));
    clickCell(4, 0);
    EXPECT_EQ(selection(), (QList<int>{4, 1, 4, 7}));
    const TPoint c1 = middle(2, 0), c2 = middle(3, 0);
    drag(c1.X, c1.Y, c2.X, c2.Y);
    EXPECT_EQ(selection(), (QList<int>{2, 1, 3, 7}));
    clickCell(0, 0);
    EXPECT_EQ(selection(), (QList<int>{1, 1, 5, 7}));

    grid->MouseActions().RowSelect = false;
    clickCell(0, 3);
    EXPECT_EQ(selection(), (QList<int>{1, 1, 5, 7})) << "a row header without RowSelect selects nothing";
}

}  // namespace

namespace {

using PressOrder = GridMouse;

// Every part of a merged cell is its base cell: its box toggles wherever the cell is pressed.
TEST_F(PressOrder, ACheckBoxInAMergedCellTogglesFromAnyPartOfIt) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->AddCheckBox(2, 2, false, false);
    grid->MergeCells(2, 2, 2, 1);
    grid->OnCheckBoxClick = [this](TObject*, int ACol, int ARow, bool State) {
        note(QStringLiteral("CheckClick %1,%2 %3").arg(ACol).arg(ARow).arg(State));
    };
    clickCell(3, 2);
    bool state = false;
    grid->GetCheckBoxState(2, 2, state);
    EXPECT_TRUE(state);
    EXPECT_EQ(log, QStringList{"CheckClick 2,2 1"});
}

TEST_F(PressOrder, AColumnHeaderPressSelectsTheColumnThenTogglesItsBox) {
    int exits = 0;
    grid->OnExit = [&](TObject*) { ++exits; };
    grid->SetOptions(grid->Options() | goRangeSelect);
    grid->MouseActions().ColSelect = true;
    grid->ControlLook().CheckAlwaysActive = true;
    grid->AddCheckBox(3, 0, false, false);
    const TPoint p = middle(3, 0);
    mouseMessage(*grid, WM_MOUSEMOVE, p.X, p.Y);
    mouseMessage(*grid, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON);
    EXPECT_EQ(grid->Selection(), (TGridRect{3, 1, 3, 7}));
    bool state = false;
    grid->GetCheckBoxState(3, 0, state);
    EXPECT_TRUE(state);
    EXPECT_EQ(exits, 1) << "a header selection runs the exit handling";
    mouseMessage(*grid, WM_LBUTTONUP, p.X, p.Y);
}

TEST_F(PressOrder, ACellShowingItsComboOpensTheEditorAtAPress) {
    grid->ControlLook().SetDropDownAlwaysVisible(true);
    grid->DefaultEditor = edComboList;
    grid->SetOptions(grid->Options() | goEditing);
    clickCell(3, 4);
    EXPECT_TRUE(grid->EditMode()) << "without DirectEdit";
    keyPress(*FocusedControl(), VK_ESCAPE);

    grid->SetOptions(grid->Options() & ~goEditing);
    grid->MouseActions().SetEditOnDblClickOnly(true);
    clickCell(2, 5);
    EXPECT_TRUE(grid->EditMode()) << "where only a double click edits";
    keyPress(*FocusedControl(), VK_ESCAPE);

    grid->ControlLook().SetDropDownAlwaysVisible(false);
    clickCell(2, 3);
    EXPECT_FALSE(grid->EditMode()) << "a combo not shown waits for the double click";
}

TEST_F(PressOrder, AMergedCellOpensItsEditorOnlyWhenItWasTheSelection) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->MergeCells(2, 3, 2, 1);
    grid->FocusCell(1, 1);
    clickCell(3, 3);
    EXPECT_EQ(cell(), "2,3");
    EXPECT_FALSE(grid->EditorMode());
    clickCell(3, 3);
    EXPECT_TRUE(grid->EditorMode());
}

// Without goRangeSelect only the grid's own selecting state lets a drag move the selection.
TEST_F(PressOrder, RangeSelectAndEditStartsASelectionOnAReadOnlyCell) {
    grid->SetOptions(grid->Options() & ~goRangeSelect);
    grid->MouseActions().RangeSelectAndEdit = true;
    grid->OnCanEditCell = [](TObject*, int ARow, int ACol, bool& CanEdit) { CanEdit = !(ACol == 3 && ARow == 4); };
    grid->FocusCell(1, 1);
    const TPoint from = middle(3, 4), to = middle(4, 5);
    mouseMessage(*grid, WM_LBUTTONDOWN, from.X, from.Y, MK_LBUTTON);
    EXPECT_FALSE(grid->Options() & goEditing);
    mouseMessage(*grid, WM_MOUSEMOVE, to.X, to.Y, MK_LBUTTON);
    mouseMessage(*grid, WM_LBUTTONUP, to.X, to.Y);
    EXPECT_EQ(cell(), "4,5") << "the held button carried the selection along";
}

TEST_F(PressOrder, ARowSizingGrabIsStillAClickOnTheCell) {
    grid->SetOptions(grid->Options() | goRowSizing);
    const TRect r = grid->CellRect(0, 3);
    mouseMessage(*grid, WM_MOUSEMOVE, 30, r.Bottom - 1);
    mouseMessage(*grid, WM_LBUTTONDOWN, 30, r.Bottom - 1, MK_LBUTTON);
    mouseMessage(*grid, WM_MOUSEMOVE, 30, r.Bottom + 9, MK_LBUTTON);
    mouseMessage(*grid, WM_LBUTTONUP, 30, r.Bottom + 9);
    EXPECT_GT(grid->RowHeights(3), 20) << "the grab sized the row";
    EXPECT_EQ(log, QStringList{"ClickCell 0,3"});
}

// Buttons right of a hidden column: the display and the real column differ.
TEST_F(PressOrder, ACellButtonBehindAHiddenColumnClicksAndTakesItsDoubleClick) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->OnButtonClick = [this](TObject*, int ACol, int ARow) { note(QStringLiteral("button %1,%2").arg(ACol).arg(ARow)); };
    grid->OnDblClick = [this](TObject*) { note("DblClick"); };
    grid->OnDblClickCell = [this](TObject*, int ARow, int ACol) { note(QStringLiteral("DblClickCell %1,%2").arg(ACol).arg(ARow)); };
    grid->HideColumn(1);
    grid->AddButton(5, 2, 20, 12, "b", haLeft, vaTop);
    renderToImage(*grid);
    TRect button;
    grid->GetCellButtonRect(4, 2, button);
    ASSERT_FALSE(button.IsEmpty());
    click(*grid, button.Left + 2, button.Top + 2);
    EXPECT_TRUE(log.contains("button 4,2")) << log.join(" | ").toStdString();
    log.clear();
    doubleClick(button.Left + 2, button.Top + 2);
    EXPECT_TRUE(log.filter("Dbl").isEmpty()) << log.join(" | ").toStdString();
}

}  // namespace

namespace {

// The last fixed row and column show the current cell's place: a selection from the headers
// that moves the current cell repaints them where it was and where it goes, below and right of
// other fixed rows and columns too.
TEST_F(GridMouse, AHeaderSelectionRepaintsTheActiveCellsHeaders) {
    grid->SetFixedRows(2);
    grid->SetFixedCols(2);
    grid->SetActiveCellShow(true);
    grid->MouseActions().RowSelect = true;
    grid->MouseActions().ColSelect = true;
    grid->MouseActions().AllSelect = true;
    grid->SetOptions(grid->Options() | goRangeSelect);
    const struct {
        const char* name;
        TPoint header, current;
    } presses[] = {{"a row header", {1, 5}, {2, 5}}, {"a column header", {4, 1}, {4, 2}}, {"the corner", {1, 1}, {2, 2}}};
    for (const auto& c : presses) {
        SCOPED_TRACE(c.name);
        clickCell(3, 4);
        const TPoint at = middle(c.header.X, c.header.Y);
        mouseMove(*grid, at.X, at.Y);
        TInvalidationRecorder recorder;
        mouseMessage(*grid, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON);
        mouseMessage(*grid, WM_LBUTTONUP, at.X, at.Y);
        EXPECT_EQ(cell(), QStringLiteral("%1,%2").arg(c.current.X).arg(c.current.Y));
        for (const TPoint header : {TPoint{3, 1}, TPoint{1, 4}, TPoint{c.current.X, 1}, TPoint{1, c.current.Y}})
            EXPECT_TRUE(recorder.Covers(middle(header.X, header.Y))) << header.X << "," << header.Y;
    }
}

// The row indicator stands in column 0 of the current row: a selection from the headers that
// moves the current row, pressed or dragged, repaints it where it was and where it goes.
TEST_F(GridMouse, AHeaderSelectionRepaintsTheRowIndicator) {
    TBitmap marker(8, 8);
    grid->SetRowIndicator(marker);
    grid->MouseActions().RowSelect = true;
    grid->MouseActions().AllSelect = true;
    grid->SetOptions(grid->Options() | goRangeSelect);
    const struct {
        const char* name;
        TPoint header;
        int row;
    } presses[] = {{"a row header", middle(0, 5), 5}, {"the corner", middle(0, 0), 1}};
    for (const auto& c : presses) {
        SCOPED_TRACE(c.name);
        clickCell(2, 3);
        mouseMove(*grid, c.header.X, c.header.Y);
        TInvalidationRecorder recorder;
        mouseMessage(*grid, WM_LBUTTONDOWN, c.header.X, c.header.Y, MK_LBUTTON);
        mouseMessage(*grid, WM_LBUTTONUP, c.header.X, c.header.Y);
        EXPECT_EQ(grid->Row(), c.row);
        EXPECT_TRUE(recorder.Covers(middle(0, 3))) << "where it was";
        EXPECT_TRUE(recorder.Covers(middle(0, c.row))) << "where it goes";
    }
    // Dragged up along the row headers, the selection's first row becomes current.
    const TPoint from = middle(0, 5), to = middle(0, 2);
    mouseMove(*grid, from.X, from.Y);
    mouseMessage(*grid, WM_LBUTTONDOWN, from.X, from.Y, MK_LBUTTON);
    TInvalidationRecorder recorder;
    mouseMessage(*grid, WM_MOUSEMOVE, to.X, to.Y, MK_LBUTTON);
    mouseMessage(*grid, WM_LBUTTONUP, to.X, to.Y);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_TRUE(recorder.Covers(middle(0, 5))) << "dragged: where it was";
    EXPECT_TRUE(recorder.Covers(middle(0, 2))) << "dragged: where it goes";
}

}  // namespace

// A comparison handler that raises during a header-click sort: the error is shown, the grid is
// left unlocked and painting, its merged columns merged again and its sort settings as before,
// so that the next click sorts as a first one.
TEST_F(HeaderSorting, AHandlerThatRaisesLeavesTheGridAsBeforeTheClick) {
    grid->SetOptions(grid->Options() | goRowSelect);
    grid->Navigation().KeepHorizScroll = true;
    const char* kinds[] = {"x", "x", "y", "y", "x", "x", "y"};
    for (int r = 1; r < 8; ++r) grid->SetCells(2, r, kinds[r - 1]);
    grid->MergeColumnCells(2, true);
    grid->MergedColumns().Add(2);
    grid->SortSettings().AutoColumnMerge = true;
    bool raise = true;
    grid->OnGetFormat = [](TObject*, int, TSortStyle& style, QString&, QString&) { style = ssCustom; };
    grid->OnCustomCompare = [&](TObject*, QString a, QString b, int& Res) {
        if (raise) throw Exception("stop");
        Res = a.compare(b) < 0 ? -1 : a.compare(b) > 0;
    };
    for (const bool indexed : {false, true}) {
        SCOPED_TRACE(indexed ? "indexed" : "plain");
        grid->SortSettings().IndexShow = indexed;
        driver().reset();
        raise = true;
        clickCell(1, 0);
        ASSERT_EQ(driver().boxes().size(), 1u);
        EXPECT_EQ(driver().boxes()[0].text, "stop");
        EXPECT_FALSE(grid->LockUpdate());
        EXPECT_EQ(column1(), "c a d b f e g");
        EXPECT_EQ(grid->CellSpan(2, 1).Y, 1) << "rows 1 and 2 merged again";
        EXPECT_EQ(grid->SortSettings().Column, -1);
        EXPECT_EQ(grid->SortIndexes().Count(), 0);
        {
            TInvalidationRecorder recorder;
            grid->SetCells(3, 4, "painted");
            EXPECT_TRUE(recorder.Covers(middle(3, 4)));
        }
        raise = false;
        clickCell(1, 0);
        EXPECT_EQ(column1(), "a b c d e f g");
        grid->SortSettings().Remove();
        grid->QUnSort();
    }
}

// Index sorting on one column at a time: each click sorts the column clicked, the others stay,
// and the order from before the clicks comes back as it was.
TEST_F(HeaderSorting, IndexClicksWithSingleColumnSortTheClickedColumn) {
    const char* second[] = {"2", "1", "2", "1", "3", "1", "2"};
    for (int r = 1; r < 8; ++r) grid->SetCells(2, r, second[r - 1]);
    grid->SortSettings().IndexShow = true;
    grid->SortSettings().SingleColumn = true;
    auto column2 = [&] {
        QStringList out;
        for (int r = 1; r < 8; ++r) out << grid->Cells(2, r);
        return out.join(' ');
    };
    clickCell(1, 0);
    EXPECT_EQ(column1(), "a b c d e f g");
    EXPECT_EQ(column2(), "2 1 2 1 3 1 2");
    clickCell(1, 0);
    EXPECT_EQ(column1(), "g f e d c b a");
    clickCell(2, 0);
    EXPECT_EQ(column1(), "g f e d c b a");
    EXPECT_EQ(column2(), "1 1 1 2 2 2 3");
    EXPECT_EQ(grid->SortSettings().Column, 2);
    grid->QUnSort();
    EXPECT_EQ(column2(), "2 1 2 1 3 1 2");
    EXPECT_EQ(column1(), "g f e d c b a");
}

namespace {

// With KeepHorizScroll on whole rows, a cell press whose click or edit handler raises still puts
// the columns back where they were and leaves the grid unlocked and painting.
TEST_F(GridMouse, APressWhoseHandlerRaisesLeavesTheColumnsAndTheGridUnlocked) {
    grid->SetColCount(20);
    grid->SetOptions(grid->Options() | goRowSelect);
    grid->Navigation().KeepHorizScroll = true;
    grid->OnClickCell = [](TObject*, int, int) { throw Exception("stop"); };
    grid->SetLeftCol(3);
    driver().reset();
    // The last column in view, only partly shown: the press would scroll it in.
    const int last = grid->LeftCol() + grid->VisibleColCount();
    const TRect r = grid->CellRect(last, 2);
    click(*grid, r.Left + 3, (r.Top + r.Bottom) / 2);
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_FALSE(grid->LockUpdate());
    EXPECT_EQ(grid->LeftCol(), 3);
    TInvalidationRecorder recorder;
    grid->SetCells(4, 4, "painted");
    EXPECT_TRUE(recorder.Covers(middle(4, 4)));
}

}  // namespace

namespace {

// With rows picked one by one, a press on a footer row, plain, with Ctrl or with Shift, picks it
// not and leaves the picks and the selection as they were; a row hidden above moves nothing.
TEST_F(GridMouse, APressOnAFooterRowLeavesTheDisjunctRowsPicked) {
    const struct {
        const char* name;
        bool floating;
        int keys;
    } cases[] = {
        {"fixed footer", false, 0},         {"fixed footer, Ctrl", false, MK_CONTROL},
        {"fixed footer, Shift", false, MK_SHIFT}, {"floating footer", true, 0},
        {"floating footer, Ctrl", true, MK_CONTROL}, {"floating footer, Shift", true, MK_SHIFT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->MouseActions().SetDisjunctRowSelect(true);
        if (c.floating) grid->FloatingFooter().Visible = true;
        else grid->SetFixedFooters(1);
        grid->HideRow(1);
        grid->SetSelection({1, 2, 3, 2});
        grid->ClearRowSelect();
        grid->SetRowSelect(2, true);
        grid->SetRowSelect(4, true);
        const TPoint p = middle(2, grid->RowCount() - 1);
        mouseMessage(*grid, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON | c.keys);
        mouseMessage(*grid, WM_LBUTTONUP, p.X, p.Y, c.keys);
        QStringList picked;
        for (int r = 0; r < grid->RowCount(); ++r)
            if (grid->RowSelect(r)) picked << QString::number(r);
        EXPECT_EQ(picked.join(u' '), "2 4");
        EXPECT_EQ(grid->Selection().Top, 2);
        EXPECT_EQ(grid->Selection().Bottom, 2);
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

// A handler that raises while the grid holds a setting of its own for one press, click or key
// leaves the setting as the program made it.
TEST_F(GridMouse, AHandlerRaisingMidwayLeavesTheSettingsHeldForAPressOrKey) {
    const auto raiseOnSelect = [](TExStringGrid& g) {
        g.OnSelectCell = [](TObject*, int, int, bool&) { throw Exception("refused"); };
    };
    // Asked while the grid holds range-select-and-edit on to ask it.
    const auto raiseOnCanEdit = [](TExStringGrid& g) {
        g.OnCanEditCell = [&g](TObject*, int, int, bool&) {
            if (g.MouseActions().RangeSelectAndEdit) throw Exception("refused");
        };
    };
    const struct {
        const char* name;
        std::function<void(TExStringGrid&)> setUp, raising;
        std::function<void()> act;
    } cases[] = {
        {"press with AlwaysEdit", [](TExStringGrid& g) { g.Navigation().AlwaysEdit = true; }, raiseOnSelect,
         [this] { clickCell(3, 4); }},
        {"editor left by Enter with AlwaysEdit",
         [](TExStringGrid& g) {
             g.Navigation().AlwaysEdit = true;
             g.Navigation().AdvanceOnEnter = true;
         },
         raiseOnSelect,
         [this] {
             uint16_t key = VK_RETURN;
             grid->DoneInplaceEdit(key, 0);
         }},
        {"double click editing on double click only", [](TExStringGrid& g) { g.MouseActions().SetEditOnDblClickOnly(true); },
         raiseOnCanEdit, [this] { doubleClick(middle(3, 4).X, middle(3, 4).Y); }},
        {"F2 editing on double click only", [](TExStringGrid& g) { g.MouseActions().SetEditOnDblClickOnly(true); },
         raiseOnCanEdit, [this] { press(VK_F2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp(*grid);
        grid->FocusCell(2, 2);
        const bool alwaysEdit = grid->Navigation().AlwaysEdit;
        c.raising(*grid);
        try {
            c.act();
        } catch (const Exception&) {
        }
        EXPECT_EQ(grid->Navigation().AlwaysEdit, alwaysEdit);
        EXPECT_FALSE(grid->MouseActions().RangeSelectAndEdit);
        EXPECT_FALSE(grid->Private().FBlockFocus);
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

// A press on a footer row's scrolling cell clicks it, unless the floating footer stands for that
// row: its strip reports the click itself. A row hidden above moves nothing.
TEST_F(GridMouse, APressOnTheFloatingFootersRowClicksNoCell) {
    const struct {
        const char* name;
        bool floating;
        int clicks;
    } cases[] = {{"fixed footer", false, 1}, {"floating footer", true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.floating) {
            grid->FloatingFooter().SetFooterStyle(fsFixedLastRow);
            grid->FloatingFooter().SetVisible(true);
        } else {
            grid->SetFixedFooters(1);
        }
        grid->HideRow(1);
        const int last = grid->RowCount() - 1;
        int clicks = 0;
        grid->OnClickCell = [&](TObject*, int ARow, int ACol) {
            if (ARow == last && ACol == 2) ++clicks;
        };
        clickCell(2, last);
        EXPECT_EQ(clicks, c.clicks);
        TearDown();
        SetUp();
    }
}


// Sorting that starts descending: the second click sorts up and the third puts the rows back.
// With index sorting on the Ctrl key, Ctrl adds a column or flips it in the index, a plain click
// on the only indexed column flips it, and one on another column starts the index afresh.
TEST_F(HeaderSorting, ClicksFromADescendingStartAndIndexClicksOnTheCtrlKey) {
    const char* second[] = {"2", "1", "2", "1", "2", "1", "2"};
    for (int r = 1; r < 8; ++r) grid->SetCells(2, r, second[r - 1]);
    TSortSettings& ss = grid->SortSettings();
    ss.InitSortDirection = sdDescending;
    ss.UndoSort = true;
    for (const char* expected : {"g f e d c b a", "a b c d e f g", "c a d b f e g"}) {
        clickCell(1, 0);
        EXPECT_EQ(column1(), expected);
    }
    EXPECT_EQ(ss.Column, -1);

    ss.IndexShow = true;
    ss.IndexSortKey = ikCtrl;
    const auto index = [this] {
        QStringList out;
        const TSortIndexList& list = grid->SortIndexes();
        for (int i = 0; i < list.Count(); ++i) out << QStringLiteral("%1%2").arg(list.SortColumns(i)).arg(list.SortDirections(i) ? "+" : "-");
        return out.join(' ') + QStringLiteral(" column %1").arg(grid->SortSettings().Column);
    };
    clickCell(2, 0);
    EXPECT_EQ(index(), "2- column 2");
    ctrlClick(1, 0);
    EXPECT_EQ(index(), "2- 1- column 2");
    EXPECT_EQ(column1(), "g f d c e b a");
    ctrlClick(1, 0);
    EXPECT_EQ(index(), "2- 1+ column 2");
    EXPECT_EQ(column1(), "c d f g a b e");
    clickCell(1, 0);
    EXPECT_EQ(index(), "1- column 1");
    clickCell(1, 0);
    EXPECT_EQ(index(), "1+ column 1");
    EXPECT_EQ(column1(), "a b c d e f g");
}

}  // namespace

namespace {

// A press on the tree lines left of an indented row's rating stars rates nothing below zero.
TEST_F(GridMouse, APressLeftOfAnIndentedRatingRatesNoLessThanNone) {
    grid->SetFixedCols(0);
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetColWidths(0, 200);
    grid->CellNode().SetShowTree(true);
    grid->CellNode().SetNodeIndent(40);
    grid->AddNode(1, 3);
    grid->MouseActions().RowSelect = true;
    grid->AddRating(0, 3, 3, clRed, clGray);
    grid->SetCells(0, 3, "1");
    ASSERT_EQ(grid->GetRowIndent(3), 40);
    const TRect stars = grid->CellRect(0, 3);
    click(*grid, stars.Left + 5, stars.Top + 8);
    EXPECT_DOUBLE_EQ(grid->Floats(0, 3), 0.0);
}

}  // namespace

namespace {

// A double click whose cell handler raised leaves later selections checked as ever.
TEST_F(GridMouse, ADoubleClickWhoseHandlerRaisedLeavesSelectionsChecked) {
    grid->MouseActions().RangeSelectAndEdit = true;
    grid->FocusCell(1, 1);
    grid->OnDblClickCell = [](TObject*, int, int) { throw Exception("refused"); };
    const TPoint p = middle(3, 2);
    try {
        doubleClick(p.X, p.Y);
    } catch (const Exception&) {
    }
    grid->OnDblClickCell = nullptr;
    grid->FocusCell(1, 1);
    grid->OnSelectCell = [](TObject*, int, int, bool& CanSelect) { CanSelect = false; };
    clickCell(4, 5);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 1);
}

}  // namespace

namespace {

// A double click edits the cell its presses made current: on a cell OnSelectCell refuses, the
// current cell stays and no editor opens, neither the refused cell's nor the current one's.
TEST_F(GridMouse, ADoubleClickOnARefusedCellNeitherEntersNorEditsIt) {
    const struct {
        const char* name;
        std::function<void(TMouseActions&)> set;
    } modes[] = {{"range select and edit", [](TMouseActions& m) { m.RangeSelectAndEdit = true; }},
                 {"edit on double click only", [](TMouseActions& m) { m.SetEditOnDblClickOnly(true); }}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.name);
        mode.set(grid->MouseActions());
        grid->FocusCell(1, 1);
        grid->OnSelectCell = [](TObject*, int ACol, int ARow, bool& CanSelect) {
            CanSelect = !(ACol == 3 && ARow == 2);
        };
        int heard = 0;
        grid->OnDblClickCell = [&heard](TObject*, int, int) { ++heard; };
        const TPoint p = middle(3, 2);
        doubleClick(p.X, p.Y);
        EXPECT_EQ(cell(), "1,1");
        EXPECT_FALSE(grid->EditorMode());
        EXPECT_EQ(heard, 1);
        EXPECT_FALSE(grid->Private().FForceSel);
        TearDown();
        SetUp();
    }
}

// The program's handler of the double click moves on, checked as every move is: a move refused
// leaves the clicked cell current, which range select and edit's press then edits; after a move
// allowed that press takes the current cell back to the clicked one.
TEST_F(GridMouse, ADoubleClickHandlerThatMovesOnIsCheckedAndTheClickedCellPressedAgain) {
    grid->MouseActions().RangeSelectAndEdit = true;
    grid->FocusCell(1, 1);
    grid->OnSelectCell = [](TObject*, int, int ARow, bool& CanSelect) { CanSelect = ARow != 6; };
    int target = 6;
    grid->OnDblClickCell = [&](TObject*, int, int) { grid->SetRow(target); };
    const TPoint p = middle(3, 2);
    doubleClick(p.X, p.Y);
    EXPECT_EQ(cell(), "3,2") << "the refused move";
    EXPECT_TRUE(grid->EditorMode()) << "the clicked cell, still current, edited";
    keyPress(*FocusedControl(), VK_ESCAPE);
    processPosted();
    grid->SetOptions(grid->Options() & ~goEditing);
    target = 5;
    doubleClick(middle(4, 3).X, middle(4, 3).Y);
    EXPECT_EQ(cell(), "4,3") << "pressed again after the move allowed";
    // The press took the current cell back from where the handler moved it: a press that moves
    // the current cell opens no editor.
    EXPECT_FALSE(grid->EditorMode());
}

// A double click on a part of a merged cell acts on the range where it stands, as its first press
// does, also with a column hidden inside or its base column hidden: a text range opens its editor
// on the cell standing for it, a check box range toggles once and opens nothing.
TEST_F(GridMouse, ADoubleClickOnAMergedCellActsWhereTheRangeStands) {
    grid->MouseActions().RangeSelectAndEdit = true;
    grid->SetColCount(8);
    grid->MergeCells(1, 2, 3, 1);
    grid->MergeCells(1, 4, 3, 1);
    grid->AddCheckBox(1, 4, false, false);
    int toggled = 0;
    grid->OnCheckBoxClick = [&toggled](TObject*, int, int, bool) { ++toggled; };
    // The last shown part of each range; the text the editor shows.
    const struct {
        const char* name;
        int hidden, lastPart;
        QString text;
    } cases[] = {{"nothing hidden", -1, 3, "1:2"}, {"hidden inside", 2, 2, "1:2"}, {"base hidden", 1, 2, "2:2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->UnHideColumnsAll();
        if (c.hidden >= 0) grid->HideColumn(c.hidden);
        const TRect part = grid->TObjStringGrid::CellRect(c.lastPart, 2);
        grid->FocusCell(4, 5);
        doubleClick(part.Right - 3, (part.Top + part.Bottom) / 2);
        EXPECT_EQ(cell(), "1,2");
        ASSERT_TRUE(grid->EditorMode());
        EXPECT_EQ(grid->InplaceEditor()->Text(), c.text);
        keyPress(*FocusedControl(), VK_ESCAPE);
        processPosted();
        grid->SetOptions(grid->Options() & ~goEditing);
        if (c.hidden == 1) continue;  // The range shows its first shown cell: no check box.
        toggled = 0;
        grid->FocusCell(4, 5);
        const TRect boxPart = grid->TObjStringGrid::CellRect(c.lastPart, 4);
        doubleClick(boxPart.Right - 3, (boxPart.Top + boxPart.Bottom) / 2);
        EXPECT_EQ(cell(), "1,4");
        EXPECT_EQ(toggled, 1);
        EXPECT_FALSE(grid->EditorMode());
    }
}

// The selection is forced for the double click's own press alone: a double click on a header
// leaves the moves its handler makes checked.
TEST_F(GridMouse, ADoubleClickOnAHeaderForcesNoSelection) {
    grid->MouseActions().RangeSelectAndEdit = true;
    grid->FocusCell(1, 1);
    bool forced = true;
    grid->OnDblClickCell = [&](TObject*, int, int) { forced = grid->Private().FForceSel; };
    const TPoint p = middle(2, 0);
    doubleClick(p.X, p.Y);
    EXPECT_FALSE(forced);
    EXPECT_EQ(cell(), "1,1");
}

}  // namespace

namespace {

// The second press of a double click on a cell whose clicks the program refuses moves nothing, as
// the first press did not: no cell is entered, edited or toggled; the double click is heard.
TEST_F(GridMouse, ADoubleClickOnACellRefusingClicksMovesNothing) {
    grid->AddCheckBox(4, 3, false, false);
    int toggled = 0;
    grid->OnCheckBoxClick = [&toggled](TObject*, int, int, bool) { ++toggled; };
    grid->OnCanClickCell = [](TObject*, int ARow, int ACol, bool& Allow) {
        Allow = !((ACol == 3 && ARow == 2) || (ACol == 4 && ARow == 3));
    };
    for (const bool rangeEdit : {false, true}) {
        SCOPED_TRACE(rangeEdit ? "range select and edit" : "plain");
        grid->MouseActions().RangeSelectAndEdit = rangeEdit;
        QStringList heard;
        grid->OnDblClick = [&heard](TObject*) { heard << "DblClick"; };
        grid->OnDblClickCell = [&heard](TObject*, int ARow, int ACol) {
            heard << QStringLiteral("DblClickCell %1,%2").arg(ACol).arg(ARow);
        };
        grid->FocusCell(1, 1);
        doubleClick(middle(3, 2).X, middle(3, 2).Y);
        EXPECT_EQ(cell(), "1,1");
        EXPECT_FALSE(grid->EditorMode());
        EXPECT_EQ(heard, (QStringList{"DblClick", "DblClickCell 3,2"}));
        doubleClick(middle(4, 3).X, middle(4, 3).Y);
        EXPECT_EQ(cell(), "1,1") << "a check box cell";
        EXPECT_EQ(toggled, 0);
    }
}

// Called from outside, the radio group is named by its stored column: a hidden column before it
// moves only what is reported and where the current cell goes.
TEST_F(GridMouse, ARadioGroupClickedFromOutsideIsNamedByItsStoredColumn) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetColWidths(3, 200);
    TStringList* options = grid->CreateRadio(3, 2, 1, -1);
    for (const char* text : {"one", "two", "three"}) options->Add(text);
    grid->HideColumn(1);
    QStringList clicks;
    grid->OnRadioClick = [&](TObject*, int ACol, int ARow, int AIdx) {
        clicks << QStringLiteral("%1,%2:%3").arg(ACol).arg(ARow).arg(AIdx);
    };
    grid->RadioGroupClick(3, 2, grid->Canvas().TextWidth("one") + 16 + 3, 5);
    EXPECT_EQ(grid->AllCells(3, 2), "two");
    EXPECT_EQ(clicks, QStringList{"2,2:1"});
    EXPECT_EQ(cell(), "2,2");
    grid->RadioGroupClick(3, 2, -1, 5);
    EXPECT_EQ(clicks.size(), 1) << "an offset before the first option chooses nothing";
}

}  // namespace

namespace {

// With editing on double click only, the program's handler of the double click may move the
// current cell on: the editor opens where it moved, on an editable cell; a read-only one it moves
// to is not edited.
TEST_F(GridMouse, EditOnDoubleClickOnlyOpensTheEditorWhereTheHandlerMoved) {
    grid->MouseActions().SetEditOnDblClickOnly(true);
    grid->SetReadOnly(2, 6, true);
    const struct {
        const char* name;
        int targetRow;
        bool edited;
    } cases[] = {{"editable", 4, true}, {"read-only", 6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->OnDblClickCell = [&](TObject*, int, int) { grid->FocusCell(2, c.targetRow); };
        grid->FocusCell(1, 1);
        doubleClick(middle(3, 2).X, middle(3, 2).Y);
        EXPECT_EQ(cell(), QStringLiteral("2,%1").arg(c.targetRow));
        ASSERT_EQ(grid->EditorMode(), c.edited);
        if (c.edited) {
            EXPECT_EQ(grid->InplaceEditor()->EditCell(), (TPoint{2, c.targetRow}));
            keyPress(*FocusedControl(), VK_ESCAPE);
            processPosted();
        }
        grid->SetOptions(grid->Options() & ~goEditing);
    }
}

}  // namespace

namespace {

// A double click on the far part of a merged cell edits the range where it stands, with a row
// hidden above it and mirrored too.
TEST_F(GridMouse, ADoubleClickOnAMergedCellEditsItBesideAHiddenRowAndMirrored) {
    grid->MouseActions().RangeSelectAndEdit = true;
    grid->MergeCells(1, 3, 3, 1);
    plainBesideHiddenRowAndMirrored([&] {
        const int shownRow = grid->DisplRowIndex(3);
        const TRect part = grid->TObjStringGrid::CellRect(3, shownRow);
        grid->FocusCell(4, 5);
        doubleClick((part.Left + part.Right) / 2, (part.Top + part.Bottom) / 2);
        EXPECT_EQ(cell(), QStringLiteral("1,%1").arg(shownRow));
        ASSERT_TRUE(grid->EditorMode());
        EXPECT_EQ(grid->InplaceEditor()->Text(), "1:3");
        keyPress(*FocusedControl(), VK_ESCAPE);
        processPosted();
        grid->SetOptions(grid->Options() & ~goEditing);
    });
}

}  // namespace

namespace {

// The grid's own presses on a merged current cell land where the range stands, also mirrored:
// typing with range select and edit edits the range, and a simulated click leaves it current.
TEST_F(GridMouse, OwnPressesOnAMergedCellLandWhereItStandsAlsoMirrored) {
    grid->MouseActions().RangeSelectAndEdit = true;
    grid->MergeCells(1, 3, 3, 1);
    eachRowAndSide({{"plain", -1, false}, {"mirrored", -1, true}}, [&](const TRowAndSide&) {
        grid->SetCells(1, 3, "1:3");
        grid->FocusCell(1, 3);
        typeChar(*grid, 'x');
        processPosted();
        EXPECT_EQ(cell(), "1,3");
        ASSERT_TRUE(grid->EditorMode());
        keyPress(*FocusedControl(), VK_RETURN);
        processPosted();
        EXPECT_EQ(grid->Cells(1, 3), "x");
        EXPECT_EQ(grid->Cells(3, 3), "3:3");
        grid->SetOptions(grid->Options() & ~goEditing);
        grid->FocusCell(5, 2);
        grid->SimulateCellClick(1, 3);
        EXPECT_EQ(cell(), "1,3") << "a simulated click";
    });
}

}  // namespace

namespace {

// A right click that moves the current cell onto a merged cell's first cell, keeping the left
// column, leaves the grid unlocked and its left column back when a handler of the move raises.
TEST_F(GridMouse, ARightClickWhoseMoveRaisesLeavesTheGridUnlocked) {
    grid->SetColCount(20);
    grid->Navigation().KeepHorizScroll = true;
    grid->MouseActions().SelectOnRightClick = true;
    grid->OnRightClickCell = [](TObject*, int, int) {};
    grid->MergeCells(4, 2, 2, 1);
    grid->SetLeftCol(3);
    grid->OnSelectCell = [](TObject*, int ACol, int, bool&) {
        if (ACol == 4) throw Exception("stop");
    };
    driver().reset();
    rightClick(middle(5, 2).X, middle(5, 2).Y);
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_FALSE(grid->LockUpdate());
    EXPECT_EQ(grid->LeftCol(), 3);
    TInvalidationRecorder recorder;
    grid->SetCells(6, 4, "painted");
    EXPECT_TRUE(recorder.Covers(middle(6, 4)));
}

}  // namespace

namespace {

// The grid's own presses on a merged cell whose first column or row is scrolled out of view land
// on its part in view, where the range is painted, not on the header beside it (whose editor a
// press would open): a double click with range select and edit and typing edit the range, and a
// simulated click leaves it current; with a column and a row hidden before, inside or after it.
TEST_F(GridMouse, OwnPressesOnARangeScrolledPartlyOutOfViewLandOnItsPartInView) {
    grid->MouseActions().RangeSelectAndEdit = true;
    grid->MouseActions().FixedColsEdit = fceLeftClick;
    grid->MouseActions().FixedRowsEdit = fceLeftClick;
    grid->SetColCount(20);
    grid->SetRowCount(30);
    grid->MergeCells(3, 6, 3, 3);
    const struct {
        const char* name;
        int col, row;
    } places[] = {{"nothing hidden", -1, -1}, {"hidden before", 1, 2}, {"hidden inside", 4, 7}, {"hidden after", 8, 10}};
    const struct {
        const char* name;
        int cols, rows;
        bool mirrored;
    } scrolls[] = {{"first column out", 1, 0, false},
                   {"first row out", 0, 1, false},
                   {"both out", 1, 1, false},
                   {"both out, mirrored", 1, 1, true}};
    for (const auto& place : places) {
        for (const auto& scroll : scrolls) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(place.name, scroll.name).toStdString());
            grid->UnHideColumnsAll();
            grid->UnHideRowsAll();
            if (place.col >= 0) grid->HideColumn(place.col);
            if (place.row >= 0) grid->HideRow(place.row);
            SetSysLocaleMiddleEastForTests(scroll.mirrored);
            grid->SetBiDiMode(scroll.mirrored ? bdRightToLeft : bdLeftToRight);
            grid->SetCells(3, 6, "3:6");
            const int baseCol = grid->DisplColIndex(3), baseRow = grid->DisplRowIndex(6);
            const int partCol = baseCol + scroll.cols, partRow = baseRow + scroll.rows;
            const auto scrollPartlyOut = [&] {
                grid->SetOptions(grid->Options() & ~goEditing);
                grid->FocusCell(1, 1);
                grid->SetLeftCol(partCol);
                grid->SetTopRow(partRow);
            };
            const auto expectRangeEdited = [&](const QString& Text) {
                ASSERT_TRUE(grid->EditorMode());
                EXPECT_EQ(grid->InplaceEditor()->Text(), Text);
                EXPECT_EQ(FocusedControl(), grid->InplaceEditor());
                keyPress(*FocusedControl(), VK_ESCAPE);
                processPosted();
            };
            const auto onRange = [&] {
                const auto range = grid->Private().currentRange();
                return range.Left.Value == baseCol && range.Top.Value == baseRow;
            };
            scrollPartlyOut();
            const TRect part = grid->TObjStringGrid::CellRect(partCol, partRow);
            const TPoint inPart{(part.Left + part.Right) / 2, (part.Top + part.Bottom) / 2};
            doubleClick(inPart.X, inPart.Y);
            expectRangeEdited("3:6");
            EXPECT_TRUE(onRange()) << "a double click";
            scrollPartlyOut();
            click(*grid, inPart.X, inPart.Y);
            typeChar(*grid, 'x');
            processPosted();
            expectRangeEdited("x");
            scrollPartlyOut();
            grid->SimulateCellClick(partCol, partRow);
            EXPECT_TRUE(onRange()) << "a simulated click";
        }
    }
    SetSysLocaleMiddleEastForTests(std::nullopt);
    grid->SetBiDiMode(bdLeftToRight);
}

// The program's handler of the press that range select and edit makes on the double clicked cell
// is checked as every move is: it cannot move the current cell onto a cell OnSelectCell refuses.
TEST_F(GridMouse, ADoubleClicksOwnPressLetsNoMouseDownHandlerPastARefusal) {
    grid->MouseActions().RangeSelectAndEdit = true;
    grid->FocusCell(1, 1);
    grid->OnSelectCell = [](TObject*, int, int ARow, bool& CanSelect) { CanSelect = ARow != 6; };
    grid->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
        EXPECT_FALSE(grid->Private().FForceSel);
        grid->SetRow(6);
    };
    doubleClick(middle(3, 2).X, middle(3, 2).Y);
    EXPECT_EQ(cell(), "3,2");
}

// A cell whose clicks the program refuses is not edited by a double click, also when it is the
// current cell already, nor a header edited on a double click; the double click is still heard.
TEST_F(GridMouse, ADoubleClickOnTheCurrentCellRefusingClicksEditsNothing) {
    grid->OnCanClickCell = [](TObject*, int ARow, int ACol, bool& Allow) {
        Allow = !(ACol == 3 && ARow == 2) && !(ACol == 2 && ARow == 0);
    };
    grid->MouseActions().FixedRowsEdit = fceDblClick;
    doubleClick(middle(2, 0).X, middle(2, 0).Y);
    EXPECT_EQ(FocusedControl(), grid) << "a header";
    for (const bool rangeEdit : {true, false}) {
        SCOPED_TRACE(rangeEdit ? "range select and edit" : "edit on double click only");
        grid->MouseActions().RangeSelectAndEdit = rangeEdit;
        grid->MouseActions().SetEditOnDblClickOnly(!rangeEdit);
        int heard = 0;
        grid->OnDblClickCell = [&heard](TObject*, int, int) { ++heard; };
        grid->FocusCell(3, 2);
        doubleClick(middle(3, 2).X, middle(3, 2).Y);
        EXPECT_EQ(cell(), "3,2");
        EXPECT_FALSE(grid->EditorMode());
        EXPECT_EQ(heard, 1);
        doubleClick(middle(4, 2).X, middle(4, 2).Y);
        EXPECT_TRUE(grid->EditorMode()) << "a cell allowing clicks";
        keyPress(*FocusedControl(), VK_ESCAPE);
        processPosted();
        grid->SetOptions(grid->Options() & ~goEditing);
    }
}

}  // namespace

namespace {

// A window going modal while the left button is down takes the mouse from the grid: whatever the
// press started ends there, and the release that comes after the box does nothing.
class CancelledPress : public GridMouse {
protected:
    TExStringGridPrivate& d() { return grid->Private(); }
    void down(TPoint at) { mouseMessage(*grid, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON); }
    void moveHeld(TPoint at) { mouseMessage(*grid, WM_MOUSEMOVE, at.X, at.Y, MK_LBUTTON); }
    void up(TPoint at) { mouseMessage(*grid, WM_LBUTTONUP, at.X, at.Y); }
    static void box() { TForm(nullptr).ShowModal(); }
    void expectNothingHeld() {
        EXPECT_EQ(GetCaptureControl(), nullptr);
        EXPECT_EQ(grid->GridState(), gsNormal);
        using P = TExStringGridPrivate;
        for (const P::THeldPress held : {P::hpLeftButton, P::hpSelectionHandle, P::hpFixedButton, P::hpCellButton,
                                         P::hpDragSource, P::hpDoOnClick})
            EXPECT_FALSE(d().FHeld.holds(held)) << held;
        EXPECT_EQ(d().FFixedSizing, P::fxNone);
    }
};

// The handle's press with editing on never reaches the standard handling: it too gives way to the
// box, and no release, then or later, pastes the copied cells anywhere.
TEST_F(CancelledPress, ABoxDuringAHandleDragPastesNothing) {
    grid->SetSelectionRectangle(true);
    grid->SetSelectionResizer(true);
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetCells(2, 1, "a");
    grid->SetCells(2, 2, "b");
    grid->SetSelection({2, 1, 2, 2});
    const TRect corner = grid->CellRect(2, 2);
    down({corner.Right - 3, corner.Bottom - 3});
    box();
    expectNothingHeld();
    moveHeld(middle(2, 5));
    up(middle(2, 5));
    clickCell(4, 6);
    for (const TPoint cell : {TPoint{2, 3}, TPoint{2, 4}, TPoint{2, 5}, TPoint{4, 6}})
        EXPECT_EQ(grid->Cells(cell.X, cell.Y), text(cell.X, cell.Y));
    EXPECT_EQ(grid->Cells(2, 1), "a");
}

// Presses the grid handles itself hold the mouse as well: a box ends each, and the release after
// it neither clicks a button, reports a box's release, sorts nor clicks the header.
TEST_F(CancelledPress, ABoxEndsThePressesTheGridTakesItselfAndTheirLateRelease) {
    const struct {
        const char* what;
        std::function<void(TExStringGrid&)> setUp;
        int row;    // pressed in column 2
        TPoint at;  // from the cell's top-left corner
    } cases[] = {
        {"cell button", [](TExStringGrid& g) { g.AddButton(2, 3, 30, 14, "Go", haLeft, vaTop); }, 3, {10, 8}},
        {"check box",
         [](TExStringGrid& g) {
             g.ControlLook().CheckAlwaysActive = true;
             g.AddCheckBox(2, 3, false, false);
         },
         3, {8, 10}},
        {"drag source",
         [](TExStringGrid& g) {
             g.DragDropSettings().OleDropSource = true;
             g.SetSelection({2, 3, 2, 3});
         },
         3, {30, 10}},
        {"row select keeping the columns",
         [](TExStringGrid& g) {
             g.SetOptions(g.Options() | goRowSelect);
             g.Navigation().KeepHorizScroll = true;
         },
         3, {30, 10}},
        {"sorting header", [](TExStringGrid& g) { g.SortSettings().Show = true; }, 0, {30, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp(*grid);
        grid->OnButtonClick = [this](TObject*, int, int) { note("ButtonClick"); };
        grid->OnCheckBoxMouseUp = [this](TObject*, int, int, bool) { note("CheckBoxMouseUp"); };
        grid->OnClick = [this](TObject*) { note("Click"); };
        const TRect r = grid->CellRect(2, c.row);
        const TPoint at{r.Left + c.at.X, r.Top + c.at.Y};
        down(at);
        log.clear();
        box();
        expectNothingHeld();
        EXPECT_EQ(d().FHeld.cellButton(), (TPoint{-1, -1}));
        up(at);
        EXPECT_EQ(log, QStringList{});
        EXPECT_EQ(grid->SortSettings().Column, -1);
        TearDown();
        SetUp();
    }
}

// A border dragged when the box comes keeps its size and reports its end there, once: no later
// change of widths reports it again for the column another press noted.
TEST_F(CancelledPress, ABoxDuringABorderSizingEndsItThereOnce) {
    grid->SetOptions(grid->Options() | goColSizing);
    QStringList ends;
    grid->OnEndColumnSize = [&](TObject*, int ACol) { ends << QString::number(ACol); };
    const int border = grid->CellRect(2, 0).Right;
    mouseMessage(*grid, WM_MOUSEMOVE, border, 10);
    down({border, 10});
    moveHeld({border + 20, 10});
    box();
    EXPECT_EQ(grid->ColWidths(2), 80);
    EXPECT_EQ(ends, QStringList{"2"});
    expectNothingHeld();
    up({border + 20, 10});
    clickCell(4, 0);
    grid->SetColWidths(4, 90);
    EXPECT_EQ(ends, QStringList{"2"});
}

// A box the platform grid's own press handling brings (the cell's selection event) ends the
// press before it turns to selecting: a drag after it selects no range.
TEST_F(CancelledPress, ABoxFromThePressesSelectionEventLeavesNoSelecting) {
    grid->SetOptions(grid->Options() | goRangeSelect);
    grid->OnSelectCell = [](TObject*, int ACol, int ARow, bool&) {
        if (ACol == 3 && ARow == 4) box();
    };
    down(middle(3, 4));
    expectNothingHeld();
    moveHeld(middle(5, 6));
    up(middle(5, 6));
    EXPECT_EQ(grid->Selection(), (TGridRect{3, 4, 3, 4}));
}

}  // namespace

namespace {

// An edit the program ends with EditorMode off, the current cell then moved by the program: the
// typed value is validated once, on the edited cell, as the program moves; a refused one keeps
// the current cell there. A click elsewhere then writes no other cell's text into it.
TEST_F(GridMouse, AClickAfterAnEditEndedByTheProgramKeepsTheEditedText) {
    grid->SetOptions(grid->Options() | goEditing);
    for (const bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "refused" : "accepted");
        QStringList heard;
        grid->OnCellValidate = [&](TObject*, int ACol, int ARow, QString& Value, bool& Valid) {
            heard << QStringLiteral("%1,%2 %3").arg(ACol).arg(ARow).arg(Value);
            Valid = !refuse;
        };
        clickCell(2, 2);
        press(VK_F2);
        ASSERT_TRUE(grid->EditorMode());
        typeChar(*FocusedControl(), 'x');
        grid->SetEditorMode(false);
        const QString typed = grid->Cells(2, 2);
        ASSERT_NE(typed, "2:2");
        grid->FocusCell(4, 4);
        EXPECT_EQ(heard, QStringList{"2,2 " + typed});
        if (refuse) {
            EXPECT_EQ((TPoint{grid->Col(), grid->Row()}), (TPoint{2, 2}));
            EXPECT_EQ(grid->Cells(2, 2), "2:2");
            grid->OnCellValidate = nullptr;
            keyPress(*FocusedControl(), VK_ESCAPE);
            processPosted();
            continue;
        }
        clickCell(3, 3);
        processPosted();
        EXPECT_EQ(heard.size(), 1);
        EXPECT_EQ(grid->Cells(2, 2), typed);
        EXPECT_EQ(grid->Cells(4, 4), "4:4");
        grid->SetCells(2, 2, "2:2");
    }
}

}  // namespace

namespace {

// A box a handler opens on the press's way down ends it as one opened later would: the steps
// after the handler hold nothing, draw nothing pressed, and the late release does nothing.
TEST_F(CancelledPress, ABoxFromAnEventOnThePressesWayDownLeavesNothingHeld) {
    enum TFrom { FromCanClick, FromClickCell, FromMouseDown };
    const struct {
        const char* what;
        TFrom from;
        std::function<void(TExStringGrid&)> setUp;
        int col, row;
        TPoint at;  // from the cell's top-left corner
    } cases[] = {
        {"plain cell selecting", FromCanClick, [](TExStringGrid& g) { g.SetOptions(g.Options() | goRangeSelect); }, 3, 4, {30, 10}},
        {"cell button", FromCanClick, [](TExStringGrid& g) { g.AddButton(2, 3, 30, 14, "Go", haLeft, vaTop); }, 2, 3, {10, 8}},
        {"expand button", FromCanClick, [](TExStringGrid& g) { g.AddExpand(2, 3, 40); }, 2, 3, {52, 7}},
        {"fixed cell as a button", FromCanClick, [](TExStringGrid& g) { g.FixedAsButtons = true; }, 2, 0, {30, 10}},
        {"header border sizing", FromCanClick, [](TExStringGrid& g) { g.SetOptions(g.Options() | goColSizing); }, 2, 0, {59, 10}},
        {"drag source", FromCanClick,
         [](TExStringGrid& g) {
             g.DragDropSettings().OleDropSource = true;
             g.SetSelection({2, 3, 2, 3});
         },
         2, 3, {30, 10}},
        {"drag source's mouse down", FromMouseDown,
         [](TExStringGrid& g) {
             g.DragDropSettings().OleDropSource = true;
             g.SetSelection({2, 3, 2, 3});
         },
         2, 3, {30, 10}},
        {"range start", FromClickCell,
         [](TExStringGrid& g) {
             g.SetOptions(g.Options() | goRangeSelect | goEditing);
             g.MouseActions().RangeSelectAndEdit = true;
             g.OnCanEditCell = [](TObject*, int, int, bool& Allow) { Allow = false; };
         },
         3, 4, {30, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp(*grid);
        bool boxed = false;
        const auto boxOnce = [&boxed] {
            if (boxed) return;
            boxed = true;
            box();
        };
        if (c.from == FromCanClick) grid->OnCanClickCell = [&](TObject*, int, int, bool&) { boxOnce(); };
        if (c.from == FromClickCell) grid->OnClickCell = [&](TObject*, int, int) { boxOnce(); };
        if (c.from == FromMouseDown) grid->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { boxOnce(); };
        grid->OnButtonClick = [this](TObject*, int, int) { note("ButtonClick"); };
        grid->OnExpandClick = [this](TObject*, int, int, bool) { note("ExpandClick"); };
        grid->OnClick = [this](TObject*) { note("Click"); };
        const TRect r = grid->CellRect(c.col, c.row);
        const TPoint at{r.Left + c.at.X, r.Top + c.at.Y};
        mouseMessage(*grid, WM_MOUSEMOVE, at.X, at.Y);
        const TGridRect before = grid->Selection();
        const int width = grid->ColWidths(2);
        down(at);
        EXPECT_TRUE(boxed);
        expectNothingHeld();
        EXPECT_EQ(d().FHeld.cellButton(), (TPoint{-1, -1}));
        TCellGraphic* graphic = grid->GetCellGraphic(2, 3);
        EXPECT_FALSE(graphic && graphic->CellBoolean) << "drawn pushed";
        log.clear();
        moveHeld(middle(5, 6));
        up(middle(5, 6));
        EXPECT_EQ(log, QStringList{});
        EXPECT_EQ(grid->ColWidths(2), width);
        const TGridRect after = grid->Selection();
        EXPECT_TRUE(after.Right - after.Left <= before.Right - before.Left && after.Bottom - after.Top <= before.Bottom - before.Top)
            << "a range dragged";
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

// The second press of a double click holds the mouse as the first did: a box its OnDblClick or
// OnDblClickCell opens ends it, and the pointer moved after the box drags no range; also where
// range select and edit presses the cell again after OnDblClickCell.
TEST_F(CancelledPress, ABoxFromADoubleClickLeavesNoSelecting) {
    for (const int each : {0, 1, 2, 3}) {
        const bool fromCell = each & 1, rangeEdit = each & 2;
        SCOPED_TRACE(QStringLiteral("%1%2").arg(fromCell ? "OnDblClickCell" : "OnDblClick", rangeEdit ? ", range edit" : "").toStdString());
        grid->SetOptions(grid->Options() | goRangeSelect);
        grid->MouseActions().RangeSelectAndEdit = rangeEdit;
        grid->OnDblClick = [fromCell](TObject*) {
            if (!fromCell) box();
        };
        grid->OnDblClickCell = [fromCell](TObject*, int, int) {
            if (fromCell) box();
        };
        const TPoint at = middle(3, 4);
        mouseMessage(*grid, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON);
        up(at);
        mouseMessage(*grid, WM_LBUTTONDBLCLK, at.X, at.Y, MK_LBUTTON);
        EXPECT_EQ(GetCaptureControl(), nullptr);
        EXPECT_NE(grid->GridState(), gsSelecting);
        moveHeld(middle(5, 6));
        up(middle(5, 6));
        EXPECT_EQ(grid->Selection(), (TGridRect{3, 4, 3, 4}));
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

// A box the press's own handlers open, on the cell's parts and on the way to the editor, ends the
// press with it: nothing stays held, the steps after the handler still run, and the late release
// does nothing.
TEST_F(CancelledPress, ABoxFromACellPartsHandlerLeavesNothingHeldAndThePressFinished) {
    const struct {
        const char* what;
        std::function<void(TExStringGrid&, std::function<void()>)> setUp;
        int col, row;
        TPoint at;  // from the cell's top-left corner
        QStringList heard;  // what the press reports, in order
        std::function<bool(TExStringGrid&)> done;  // what the steps after the box did
    } cases[] = {
        {"check box click",
         [](TExStringGrid& g, std::function<void()> Box) {
             g.ControlLook().CheckAlwaysActive = true;
             g.AddCheckBox(2, 3, false, false);
             g.OnCheckBoxClick = [Box](TObject*, int, int, bool) { Box(); };
         },
         2, 3, {8, 10}, {"MouseDown", "Click"},
         [](TExStringGrid& g) {
             bool state = false;
             return g.GetCheckBoxState(2, 3, state) && state && g.Col() == 2 && g.Row() == 3;
         }},
        {"radio button click",
         [](TExStringGrid& g, std::function<void()> Box) {
             g.ControlLook().CheckAlwaysActive = true;
             g.AddRadioButton(2, 3, false);
             g.OnRadioButtonClick = [Box](TObject*, int, int) { Box(); };
         },
         2, 3, {8, 10}, {"MouseDown", "Click"}, [](TExStringGrid& g) { return g.Col() == 2 && g.Row() == 3; }},
        {"node expanded",
         [](TExStringGrid& g, std::function<void()> Box) {
             g.AddNode(2, 3);
             g.ContractNode(2);
             g.OnExpandNode = [Box](TObject*, int, int) { Box(); };
         },
         0, 2, {6, 10}, {"MouseDown", "ClickCell 0,2"},
         [](TExStringGrid& g) { return !g.GetNodeState(2); }},
        {"node column's mouse down",
         [](TExStringGrid& g, std::function<void()> Box) {
             g.AddNode(2, 3);
             g.OnMouseDown = [Box](TObject*, TMouseButton, TShiftState, int, int) { Box(); };
         },
         0, 5, {40, 10}, {"ClickCell 0,5"}, [](TExStringGrid&) { return true; }},
        {"direct edit's cell click",
         [](TExStringGrid& g, std::function<void()> Box) {
             g.SetOptions(g.Options() | goEditing);
             g.MouseActions().DirectEdit = true;
             g.OnClickCell = [Box](TObject*, int, int) { Box(); };
         },
         3, 4, {30, 10}, {"MouseDown"},
         [](TExStringGrid& g) { return g.EditorMode() && g.Col() == 3 && g.Row() == 4; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool boxed = false;
        c.setUp(*grid, [&boxed] {
            if (boxed) return;
            boxed = true;
            box();
        });
        if (!grid->OnMouseDown) grid->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { note("MouseDown"); };
        grid->OnClick = [this](TObject*) { note("Click"); };
        grid->OnCheckBoxMouseUp = [this](TObject*, int, int, bool) { note("CheckBoxMouseUp"); };
        const TRect r = grid->CellRect(c.col, c.row);
        const TPoint at{r.Left + c.at.X, r.Top + c.at.Y};
        mouseMessage(*grid, WM_MOUSEMOVE, at.X, at.Y);
        log.clear();
        down(at);
        EXPECT_TRUE(boxed);
        EXPECT_EQ(log, c.heard);
        EXPECT_TRUE(c.done(*grid));
        EXPECT_EQ(GetCaptureControl(), nullptr);
        EXPECT_NE(grid->GridState(), gsSelecting);
        log.clear();
        moveHeld(middle(5, 6));
        up(middle(5, 6));
        EXPECT_EQ(log, QStringList{});
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

// A double click on a cell's own button belongs to that button to its last release: the second
// press and its release neither click, sort, report the double click nor release anything else,
// behind a hidden column and on a sorting header as well.
TEST_F(GridMouse, ADoubleClickOnACellsButtonEndsWithItsRelease) {
    const struct {
        const char* what;
        std::function<void(TExStringGrid&)> add;  // in real columns
        int col, row;                             // shown
        bool expand;
    } cases[] = {
        {"cell button", [](TExStringGrid& g) { g.AddButton(4, 2, 20, 12, "b", haLeft, vaTop); }, 3, 2, false},
        {"header button", [](TExStringGrid& g) { g.AddButton(4, 0, 20, 12, "b", haLeft, vaTop); }, 3, 0, false},
        {"expand button", [](TExStringGrid& g) { g.AddExpand(4, 3, 40); }, 3, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid->HideColumn(1);
        grid->SortSettings().Show = true;
        grid->SetOptions(grid->Options() | goEditing);
        grid->OnButtonClick = [this](TObject*, int C, int R) { note(QStringLiteral("Button %1,%2").arg(C).arg(R)); };
        grid->OnExpandClick = [this](TObject*, int C, int R, bool) { note(QStringLiteral("Expand %1,%2").arg(C).arg(R)); };
        grid->OnDblClick = [this](TObject*) { note("DblClick"); };
        grid->OnDblClickCell = [this](TObject*, int R, int C) { note(QStringLiteral("DblClickCell %1,%2").arg(C).arg(R)); };
        grid->OnClick = [this](TObject*) { note("Click"); };
        grid->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { note("MouseUp"); };
        grid->OnClickSort = [this](TObject*, int C) { note(QStringLiteral("ClickSort %1").arg(C)); };
        c.add(*grid);
        renderToImage(*grid);
        TRect button;
        if (c.expand) grid->GetExpandButtonRect(c.col, c.row, button);
        else grid->GetCellButtonRect(c.col, c.row, button);
        ASSERT_FALSE(button.IsEmpty());
        const TPoint at{button.Left + 2, button.Top + 2};
        log.clear();
        doubleClick(at.X, at.Y);
        const QString clicked = QStringLiteral("%1 %2,%3").arg(c.expand ? "Expand" : "Button").arg(c.col).arg(c.row);
        EXPECT_EQ(log, (QStringList{QStringLiteral("ClickCell %1,%2").arg(c.col).arg(c.row), clicked}));
        EXPECT_EQ(grid->SortSettings().Column, -1);
        EXPECT_EQ(GetCaptureControl(), nullptr);
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

// A box the drag's first question opens takes the mouse: the press is over, and no drag starts
// without the button that would carry it.
TEST_F(CancelledPress, ABoxFromTheDragsQuestionStartsNoDrag) {
    grid->DragDropSettings().OleDropSource = true;
    grid->SetSelection({2, 3, 2, 3});
    // The box comes from the question, allowed or refused, or from the start's event.
    for (const int from : {0, 1, 2}) {
        SCOPED_TRACE(from);
        QStringList heard;
        grid->OnOleDrag = [&](TObject*, int, int, QString, bool& Allow) {
            heard << "asked";
            Allow = from != 1;
            if (from < 2) box();
        };
        grid->OnOleDragStart = [&](TObject*, int, int) {
            heard << "started";
            if (from == 2) box();
        };
        grid->OnOleDragStop = [&](TObject*, int) { heard << "stopped"; };
        int blocks = 0;
        grid->FOnStartBlockFocus = [&](TObject*) { ++blocks; };
        grid->FOnEndBlockFocus = [&](TObject*) { --blocks; };
        const TPoint at = middle(2, 3);
        down(at);
        moveHeld({at.X + 10, at.Y});
        EXPECT_EQ(heard, from == 2 ? QStringList({"asked", "started"}) : QStringList{"asked"});
        EXPECT_EQ(blocks, 0);
        expectNothingHeld();
        moveHeld(middle(4, 5));
        up(middle(4, 5));
        EXPECT_EQ(grid->Selection(), (TGridRect{2, 3, 2, 3}));
        EXPECT_EQ(grid->Cells(2, 3), text(2, 3));
    }
}

}  // namespace

namespace {

// A box the sizing event opens ends the sizing: its hint goes with it and shows no more, for a
// header border and for a fixed column's border alike.
TEST_F(CancelledPress, ABoxFromTheSizingEventLeavesNoSizingHint) {
    for (const bool fixedColumn : {false, true}) {
        SCOPED_TRACE(fixedColumn ? "fixed column" : "header border");
        grid->SetOptions(grid->Options() | goColSizing);
        grid->MouseActions().SizeFixedCol = fixedColumn;
        grid->HintShowSizing = true;
        bool boxed = false;
        grid->OnColumnSizing = [&boxed](TObject*, int, int) {
            if (boxed) return;
            boxed = true;
            box();
        };
        const int border = grid->CellRect(fixedColumn ? 0 : 2, fixedColumn ? 3 : 0).Right;
        const int y = fixedColumn ? middle(0, 3).Y : 10;
        mouseMessage(*grid, WM_MOUSEMOVE, border, y);
        down({border, y});
        moveHeld({border + 20, y});
        EXPECT_TRUE(boxed);
        expectNothingHeld();
        EXPECT_FALSE(d().FScrollHintShow);
        TearDown();
        SetUp();
    }
}

}  // namespace
