/*
 * Tests for the fixture's string grid that check how its BeginUpdate, EndUpdate, StartUpdate and
 * ResetUpdate calls control redrawing, how a stretched column follows the client width, how
 * notifiers are registered, how spreadsheet mode sets options, how drag scrolling is timed and how
 * column sizing is hit-tested and refused. A TInvalidationRecorder collects the rects invalidated
 * while it exists, so a test creates it just before the calls whose redraws it counts. The drag
 * tests move time forward with advance(ms) and then read TopRow.
 */
#include "grid/stringgrid/filter/footer_panel.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/model/string_grid_test_fixture.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/core/exception.h"
#include "platform/testkit/testkit.h"

namespace {

using UpdateLocking = StringGridFixture;

// Two BeginUpdate calls bring the lock count to two. Cell and colour changes and an explicit
// Invalidate are all held back. Only the second EndUpdate brings the count to zero and redraws.
TEST_F(UpdateLocking, NestedLocksRepaintOnceAtTheOutermostEnd) {
    TInvalidationRecorder recorder;
    grid->BeginUpdate();
    grid->BeginUpdate();
    EXPECT_TRUE(grid->LockUpdate());
    grid->SetCells(2, 2, "x");
    grid->SetColors(3, 3, clRed);
    grid->Invalidate();
    grid->EndUpdate();
    // The count is still one here, so nothing has reached the recorder yet.
    EXPECT_TRUE(recorder.Rects.empty());
    grid->EndUpdate();
    ASSERT_EQ(recorder.Rects.size(), 1u);
    // The single redraw covers the whole client rect, not just cells (2,2) and (3,3).
    EXPECT_EQ(recorder.Rects[0], grid->ClientRect());
    EXPECT_FALSE(grid->LockUpdate());
}

// An EndUpdate with no lock open still redraws once. ResetUpdate clears two StartUpdate locks
// without matching ends.
TEST_F(UpdateLocking, AnUnmatchedEndRedrawsAndAResetDropsTheCount) {
    TInvalidationRecorder recorder;
    grid->EndUpdate();
    EXPECT_EQ(recorder.Rects.size(), 1u);
    grid->StartUpdate();
    grid->StartUpdate();
    grid->ResetUpdate();
    EXPECT_FALSE(grid->LockUpdate());
}

// The lock taken while the grid is hidden still counts. The EndUpdate after showing the grid
// balances it and produces the one redraw.
TEST_F(UpdateLocking, AnInvisibleGridStillBalancesItsLock) {
    grid->SetVisible(false);
    grid->BeginUpdate();
    grid->SetVisible(true);
    // The recorder starts after the grid is shown again, so the single rect expected comes from
    // EndUpdate.
    TInvalidationRecorder recorder;
    grid->EndUpdate();
    EXPECT_FALSE(grid->LockUpdate());
    EXPECT_EQ(recorder.Rects.size(), 1u);
}

TEST_F(UpdateLocking, StretchColumnFillsTheClientWidth) {
    grid->SetBounds(0, 0, 500, 300);
    grid->SetColCount(3);
    for (int c = 0; c < 3; ++c) grid->SetColWidths(c, 100);
    grid->ColumnSize().SetStretch(true);
    // -1 stretches the last column. With 500 px and two 100 px columns it gets 299, which is one
    // less than 500 - 200.
    grid->StretchColumn(-1);
    EXPECT_EQ(grid->ColWidths(2), 299);
    // The grid has columns 0..2, so index 3 is out of range.
    EXPECT_THROW(grid->StretchColumn(3), Exception);
    for (int c = 0; c < 2; ++c) grid->SetColWidths(c, 400);
    // The other columns take 800 px of the 500, leaving nothing, so the stretched column falls
    // back to DefaultColWidth.
    grid->StretchColumn(2);
    EXPECT_EQ(grid->ColWidths(2), grid->DefaultColWidth());
}

// Turning the flag on stretches the fixture's placed grid at once to the same 299. A grid without
// a parent keeps 100.
TEST_F(UpdateLocking, TurningStretchOnStretchesAtOnceOnlyInAPlacedGrid) {
    grid->SetBounds(0, 0, 500, 300);
    grid->SetColCount(3);
    for (int c = 0; c < 3; ++c) grid->SetColWidths(c, 100);
    grid->ColumnSize().SetStretch(true);
    EXPECT_EQ(grid->ColWidths(2), 299);

    TExStringGrid loose(nullptr);  // no parent: the flag alone
    loose.SetBounds(0, 0, 500, 300);
    loose.SetColCount(3);
    for (int c = 0; c < 3; ++c) loose.SetColWidths(c, 100);
    loose.ColumnSize().SetStretch(true);
    EXPECT_TRUE(loose.ColumnSize().Stretch());
    EXPECT_EQ(loose.ColWidths(2), 100);
}

// Registering the same notifier twice stores it once. A single UnRegisterNotifier is then enough
// to silence it.
TEST_F(UpdateLocking, ANotifierRegisteredTwiceIsToldOnce) {
    struct Counter : TGridChangeNotifier {
        using TGridChangeNotifier::TGridChangeNotifier;
        void CellsChanged(TRect) override { ++calls; }
        int calls = 0;
    } counter(nullptr);
    grid->RegisterNotifier(&counter);
    grid->RegisterNotifier(&counter);
    grid->CellsChanged(TRect{0, 0, 1, 1});
    EXPECT_EQ(counter.calls, 1);
    grid->UnRegisterNotifier(&counter);
    grid->CellsChanged(TRect{0, 0, 1, 1});
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(UpdateLocking, SpreadSheetUseSwitchesOnRangesAndOffLeavesThem) {
    // goRangeSelect and goEditing are cleared first so the test shows that SetSpreadSheet(true)
    // sets both.
    grid->SetOptions(grid->Options() & ~(goRangeSelect | goEditing));
    grid->SetSpreadSheet(true);
    EXPECT_TRUE(grid->SpreadSheet());
    EXPECT_TRUE(grid->SelectionRectangle());
    EXPECT_TRUE(grid->SelectionResizer());
    EXPECT_TRUE(grid->Navigation().AllowSmartClipboard);
    EXPECT_TRUE(grid->MouseActions().RangeSelectAndEdit);
    EXPECT_EQ(grid->Options() & (goRangeSelect | goEditing), goRangeSelect | goEditing);
    grid->SetSpreadSheet(false);
    EXPECT_FALSE(grid->SpreadSheet());
    // Switching spreadsheet mode off clears SpreadSheet but leaves goEditing as it was.
    EXPECT_TRUE(grid->Options() & goEditing);
}

TEST_F(UpdateLocking, TheArrowColourIsThatOfAllFourArrows) {
    grid->SetArrowColor(clRed);
    EXPECT_EQ(grid->ArrowColor(), clRed);
    const auto& d = grid->Private();
    // The up, down, left and right arrow windows each take the colour set on the grid.
    for (const TArrowWindow* arrow : {d.ArwU, d.ArwD, d.ArwL, d.ArwR}) EXPECT_EQ(arrow->Color(), clRed);
}

TEST_F(UpdateLocking, SettingTheDragScrollOptionsCopiesTheirDelaysMarginsAndSwitch) {
    TDragScrollOptions source;
    source.Active = true;
    source.Delays.InitialDelay = 300;
    source.Delays.RepeatDelay = 30;
    source.Margins.TopMargin = 5;
    source.Margins.RightMargin = 7;
    grid->SetDragScrollOptions(source);
    const TDragScrollOptions& options = grid->DragScrollOptions();
    // The grid keeps its own options object; source is copied into it field by field.
    EXPECT_NE(&options, &source);
    EXPECT_TRUE(options.Active);
    EXPECT_EQ(options.Delays.InitialDelay, 300);
    EXPECT_EQ(options.Delays.RepeatDelay, 30);
    EXPECT_EQ(options.Margins.TopMargin, 5);
    // BottomMargin is not set in source, yet it comes through as 50.
    EXPECT_EQ(options.Margins.BottomMargin, 50);
    EXPECT_EQ(options.Margins.RightMargin, 7);

    // A drag 10 pixels below the top is now outside the top margin: nothing scrolls.
    grid->SetBounds(0, 0, 400, 200);
    grid->SetRowCount(100);
    grid->SetTopRow(4);
    bool accept = false;
    // y = 10 lies below the 5 px top margin, so 400 ms, past the 300 ms initial delay, scroll
    // nothing.
    grid->DragOver(nullptr, 200, 10, dsDragEnter, accept);
    advance(400);
    EXPECT_EQ(grid->TopRow(), 4);
}

TEST_F(UpdateLocking, ADragHeldNearTheTopScrollsUpOneRowPerRepeatDelay) {
    grid->SetBounds(0, 0, 400, 200);
    grid->SetRowCount(100);
    grid->SetTopRow(4);
    TDragScrollOptions& options = grid->DragScrollOptions();
    options.Delays.InitialDelay = 100;
    options.Delays.RepeatDelay = 50;
    bool accept = false;
    grid->DragOver(nullptr, 200, 100, dsDragEnter, accept);  // in the middle: nothing
    advance(200);
    EXPECT_EQ(grid->TopRow(), 4);
    grid->DragOver(nullptr, 200, 10, dsDragMove, accept);
    advance(200);
    EXPECT_EQ(grid->TopRow(), 4) << "off without Active";

    options.Active = true;
    grid->DragOver(nullptr, 200, 10, dsDragMove, accept);
    // The first scroll needs the full 100 ms initial delay: 99 ms leave row 4.
    advance(99);
    EXPECT_EQ(grid->TopRow(), 4);
    advance(1);
    EXPECT_EQ(grid->TopRow(), 3);
    // After the first scroll each 50 ms repeat moves one more row.
    advance(50);
    EXPECT_EQ(grid->TopRow(), 2);
    advance(200);
    // 200 ms would allow four more rows, but scrolling stops at the first non-fixed row.
    EXPECT_EQ(grid->TopRow(), grid->FixedRows()) << "up to the first normal row";

    int asked = 0;
    // The handler refuses upward scrolling and allows downward, so the next drag near the top is
    // asked about but does not move.
    grid->OnDragScroll = [&](TObject*, int, int, TDragScrollDirection& Direction, bool& CanScroll) {
        ++asked;
        CanScroll = Direction == dsdDown;
    };
    grid->DragOver(nullptr, 200, 10, dsDragMove, accept);
    advance(200);
    EXPECT_GT(asked, 0);
    EXPECT_EQ(grid->TopRow(), grid->FixedRows()) << "the event refused";
    grid->DragOver(nullptr, 200, 195, dsDragMove, accept);
    advance(150);
    // 100 ms initial delay plus one 50 ms repeat within 150 ms gives two rows down.
    EXPECT_EQ(grid->TopRow(), grid->FixedRows() + 2) << "down after 100 and 150";
    // dsDragLeave stops the scroll timer, so 500 more ms change nothing.
    grid->DragOver(nullptr, 200, 195, dsDragLeave, accept);
    advance(500);
    EXPECT_EQ(grid->TopRow(), grid->FixedRows() + 2) << "a drag that left stops";
}

TEST_F(UpdateLocking, SizingPositionsLieNearTheEdgesOfTheHeaderCells) {
    grid->SetOptions(grid->Options() | goColSizing);
    const TRect header = grid->CellRect(2, 0);
    // A point 2 px inside the right edge of a header cell is a sizing position. A point 10 px from
    // its left edge is not.
    EXPECT_TRUE(grid->IsSizingPosition(header.Right - 2, header.Top + 5));
    EXPECT_FALSE(grid->IsSizingPosition(header.Left + 10, header.Top + 5));
    const TRect below = grid->CellRect(2, 3);
    EXPECT_FALSE(grid->IsSizingPosition(below.Right - 2, below.Top + 5));
    // Merging header cells 1..3 keeps the border inside the merged header usable for sizing.
    grid->MergeCells(1, 0, 3, 1);
    EXPECT_TRUE(grid->IsSizingPosition(header.Right - 2, header.Top + 5)) << "inside a merged header";
    grid->SetOptions(grid->Options() & ~goColSizing);
    EXPECT_FALSE(grid->IsSizingPosition(header.Right - 2, header.Top + 5));
}

TEST_F(UpdateLocking, AStretchedColumnFollowsOtherWidthsAndCounts) {
    grid->SetBounds(0, 0, 500, 300);
    grid->SetColCount(3);
    grid->ColumnSize().SetStretch(true);
    grid->SetColWidths(0, 100);
    grid->SetColWidths(1, 150);
    // 500 - 100 - 150 = 250, shown as 249: the same one pixel less as in
    // StretchColumnFillsTheClientWidth.
    EXPECT_EQ(grid->ColWidths(2), 249);
    grid->SetColCount(2);
    // With two columns the last one takes 500 - 100, again less one: 399.
    EXPECT_EQ(grid->ColWidths(1), 399);
}

// A stretch that takes the horizontal scroll bar away docks the floating footer at the bottom of
// the grown client area at once.
TEST_F(UpdateLocking, AStretchThatEndsTheHorizontalScrollBarDocksTheFooterAtTheBottom) {
    grid->SetBounds(0, 0, 500, 300);
    grid->SetColCount(3);
    grid->ColumnSize().SetStretch(true);
    grid->SetColWidths(0, 100);
    // 100 + 600 exceeds the 500 px width, so a horizontal scroll bar shortens the client area.
    grid->SetColWidths(1, 600);
    grid->FloatingFooter().SetVisible(true);
    const int withBar = grid->ClientRect().Bottom;
    const TFooterPanel& footer = grid->FooterPanel();
    ASSERT_EQ(footer.Top() + footer.Height(), withBar);
    // Now 100 + 100 fits, the stretched column takes the rest and the bar goes away.
    grid->SetColWidths(1, 100);
    ASSERT_GT(grid->ClientRect().Bottom, withBar) << "the scroll bar went";
    EXPECT_EQ(footer.Top() + footer.Height(), grid->ClientRect().Bottom);
}

// The column asked about a sizing is the one whose border is dragged, whichever way the grid
// runs: mirrored, a column's border is its left edge on screen.
TEST_F(UpdateLocking, TheColumnSizeEventIsAskedAboutTheColumnSized) {
    grid->SetOptions(grid->Options() | goColSizing);
    for (const bool mirrored : {false, true}) {
        SetSysLocaleMiddleEastForTests(mirrored);
        grid->SetBiDiMode(mirrored ? bdRightToLeft : bdLeftToRight);
        grid->SetColWidths(2, 64);
        QList<int> asked;
        grid->OnColumnSize = [&](TObject*, int ACol, bool& Allow) {
            asked << ACol;
            // Sizing column 2 is refused, so its width must stay at 64 whichever way the drag
            // goes.
            Allow = ACol != 2;
        };
        const TRect h2 = grid->CellRect(2, 0);
        // When mirrored, column 2's border is one pixel left of its left edge, and widening drags
        // leftwards.
        const int border = mirrored ? h2.Left - 1 : h2.Right, wider = mirrored ? -30 : 30;
        mouseMessage(*grid, WM_MOUSEMOVE, border, 5);
        mouseMessage(*grid, WM_LBUTTONDOWN, border, 5, MK_LBUTTON);
        mouseMessage(*grid, WM_MOUSEMOVE, border + wider, 5, MK_LBUTTON);
        mouseMessage(*grid, WM_LBUTTONUP, border + wider, 5);
        ASSERT_FALSE(asked.isEmpty()) << mirrored;
        EXPECT_EQ(asked.first(), 2) << mirrored;
        EXPECT_EQ(grid->ColWidths(2), 64) << "refused, mirrored " << mirrored;
    }
    // The mirrored locale is reset, and the handler is cleared because it refers to a list that no
    // longer exists.
    SetSysLocaleMiddleEastForTests(std::nullopt);
    grid->OnColumnSize = nullptr;
}

}  // namespace
