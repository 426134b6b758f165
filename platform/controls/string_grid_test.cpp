/*
 * Exercises the string grid through a subclass that records each painted cell and counts top-left
 * changes, on a fixture whose layout every expected number below is derived from. Tests drive the
 * grid by setters, synthetic key, mouse, wheel and paint messages, then read back the current
 * cell, selection, first row and column in view, sizes, texts, recorded invalidations and pixels.
 * A parameterised suite covers the navigation keys, one per case. A right-to-left fixture switches
 * a test locale and the bidi mode on in SetUp and resets the locale in TearDown after the grid is
 * gone.
 */
#include "platform/controls/string_grid.h"

#include "platform/controls/form.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/graphics/canvas.h"
#include "platform/testkit/testkit.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {

// A grid that records what it paints and how often it scrolls.
class TRecordingGrid : public TStringGrid {
public:
    using TStringGrid::TStringGrid;
    using TStringGrid::GridState;
    using TStringGrid::MoveColRow;
    using TStringGrid::SetColHidden;
    using TStringGrid::SetRowHidden;
    using TStringGrid::InsertRowsAt;
    using TStringGrid::DeleteRowsAt;
    using TStringGrid::TakeRowCells;
    using TStringGrid::PutRowCells;
    using TStringGrid::PlaceSelectionOutside;

    // A set, so a cell painted twice in the same state counts once; tests that count cells drop
    // the state and compare column-row pairs.
    std::set<std::tuple<int, int, int>> drawn;  // column, row, state
    int topLeftChanges = 0;

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override {
        drawn.insert({ACol, ARow, AState});
        TStringGrid::DrawCell(ACol, ARow, ARect, AState);
    }
    // Only counts the call; the base version is not invoked, so each clamp or scroll that changes
    // the first row or column in view adds one.
    void TopLeftChanged() override { ++topLeftChanges; }
};

// 10 rows by 5 columns of 64 x 24 pixels with 1-pixel lines, in a 320 x 120 window: columns
// start at 0, 65, 130, 195, 260; rows at 0, 25, 50, 75, 100, so rows 1..3 fit whole below the
// fixed row and the last page starts at row 7.
class StringGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No parent: the grid stands alone, and TearDown owns and deletes it.
        grid = new TRecordingGrid(nullptr);
        grid->SetBounds(0, 0, 320, 120);
        // Columns keep their default count; only the rows are raised, so every layout number in
        // the tests rests on these two calls.
        grid->SetRowCount(10);
    }
    void TearDown() override { delete grid; }
    // X is the column and Y the row, matching TGridCoord as the grid reports it.
    TGridCoord current() const { return {grid->Col(), grid->Row()}; }

    TRecordingGrid* grid = nullptr;
};

// Shrinking to 2 columns and 3 rows clamps the current cell from (4, 9) to the last scrollable
// cell (1, 2), yet texts outside the new counts stay stored and show again when the counts grow
// back.
TEST_F(StringGridTest, CountsKeepTheirCellsWhenTheyShrink) {
    grid->SetCells(4, 9, "corner");
    grid->SetCells(7, 20, "beyond");
    grid->SetRow(9);
    grid->SetCol(4);
    grid->SetRowCount(3);
    grid->SetColCount(2);
    EXPECT_EQ(current(), (TGridCoord{1, 2}));
    EXPECT_EQ(grid->Cells(4, 9), "corner");
    grid->SetRowCount(10);
    grid->SetColCount(5);
    EXPECT_EQ(grid->Cells(4, 9), "corner");
    // A cell that lay beyond both counts from the start also keeps its text.
    EXPECT_EQ(grid->Cells(7, 20), "beyond");
    EXPECT_EQ(grid->ColWidths(4), 64);

    // A count never drops below 1, and the fixed count stays below it.
    grid->SetColCount(0);
    EXPECT_EQ(grid->ColCount(), 1);
    EXPECT_EQ(grid->FixedCols(), 0);
    // With 10 rows, 10 fixed rows would leave none scrollable, so it throws; so do a negative
    // column and row index 10, one past the last.
    EXPECT_THROW(grid->SetFixedRows(10), EInvalidGridOperation);
    EXPECT_THROW(grid->SetCells(-1, 0, "x"), EInvalidGridOperation);
    EXPECT_THROW(grid->SetRow(10), EInvalidGridOperation);
}

// From (1, 1), raising the fixed counts to 3 rows and 2 columns moves the current cell and the
// first cell in view to the first scrollable ones, (2, 3).
TEST_F(StringGridTest, RaisingTheFixedCountsPushesTheCurrentCellOut) {
    grid->SetFixedRows(3);
    grid->SetFixedCols(2);
    EXPECT_EQ(current(), (TGridCoord{2, 3}));
    EXPECT_EQ(grid->TopRow(), 3);
    EXPECT_EQ(grid->LeftCol(), 2);
}

TEST_F(StringGridTest, CellRectAndMouseToCellFollowTheLayout) {
    // Rects exclude the grid line: column 2 now runs 130 to 230 with its line at 230. Row 4 runs
    // 100 to 124, past the 120-pixel bottom, yet its full rect is returned. Row 5 lies out of view
    // and column 5 does not exist, so both give an empty rect.
    grid->SetColWidths(2, 100);
    struct Case {
        int col, row;
        TRect rect;
    };
    // Column 2 is 100 wide, so column 3 starts at 231 and column 4 at 296, partly in view.
    for (const Case& c : {Case{0, 0, {0, 0, 64, 24}}, Case{2, 1, {130, 25, 230, 49}}, Case{4, 4, {296, 100, 360, 124}},
                          Case{1, 5, {}}, Case{5, 1, {}}}) {
        EXPECT_EQ(grid->CellRect(c.col, c.row), c.rect) << c.col << "," << c.row;
    }
    // With row 4 first in view it sits right below the fixed row at 25, row 2 is scrolled away,
    // and fixed row 0 stays at the top.
    grid->SetTopRow(4);
    EXPECT_EQ(grid->CellRect(1, 4), (TRect{65, 25, 129, 49}));
    EXPECT_EQ(grid->CellRect(1, 2), TRect{});
    EXPECT_EQ(grid->CellRect(1, 0), (TRect{65, 0, 129, 24}));

    struct Hit {
        int x, y;
        TGridCoord cell;
    };
    // A line belongs to the cell before it; past the last cell in view there is none.
    for (const Hit& h : {Hit{0, 0, {0, 0}}, Hit{64, 24, {0, 0}}, Hit{65, 25, {1, 4}}, Hit{300, 110, {4, 7}},
                         Hit{10, 130, {-1, -1}}, Hit{-1, 5, {-1, -1}}}) {
        EXPECT_EQ(grid->MouseCoord(h.x, h.y), h.cell) << h.x << "," << h.y;
    }
}

TEST_F(StringGridTest, VisibleCountsAndScrollLimits) {
    // Rows end at 49, 74 and 99 within the 120 height; the fourth ends at 124.
    EXPECT_EQ(grid->VisibleRowCount(), 3);  // the row starting at 100 is cut off
    EXPECT_EQ(grid->VisibleColCount(), 3);  // so is the column starting at 260
    // The last first row is the row count minus the 3 visible rows: 10 - 3 = 7. 0 is clamped to
    // the first scrollable row, 1; the two clamped calls count as two changes.
    grid->SetTopRow(100);
    EXPECT_EQ(grid->TopRow(), 7);  // the last page
    grid->SetTopRow(0);
    EXPECT_EQ(grid->TopRow(), 1);
    EXPECT_EQ(grid->topLeftChanges, 2);
    // 5 columns minus 3 visible leaves 2 as the largest first column.
    grid->SetLeftCol(4);
    EXPECT_EQ(grid->LeftCol(), 2);  // from there the last column fits whole

    // A window too small for one row still counts the top row as visible.
    grid->SetBounds(0, 0, 50, 10);
    EXPECT_EQ(grid->VisibleRowCount(), 1);
    EXPECT_EQ(grid->VisibleColCount(), 1);
    EXPECT_EQ(grid->CellRect(2, 1), (TRect{65, 25, 129, 49}));
}

// The anchor stays at (2, 2) while Shift+Down and Shift+Left move the current cell to (1, 3); a
// plain Right collapses the selection onto the new current cell (2, 3).
TEST_F(StringGridTest, SelectionRunsFromTheAnchorToTheCurrentCell) {
    grid->SetRow(2);
    grid->SetCol(2);
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 2, 2, 2}));
    keyPress(*grid, VK_DOWN, ssShift);
    keyPress(*grid, VK_LEFT, ssShift);
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 2, 2, 3}));
    EXPECT_EQ(current(), (TGridCoord{1, 3}));
    keyPress(*grid, VK_RIGHT);
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 3, 2, 3}));

    // SetSelection makes the top-left corner current and the bottom-right the anchor, so
    // Shift+Down from (1, 4) to (1, 5) keeps row 6 as the far edge.
    grid->SetSelection({1, 4, 3, 6});
    EXPECT_EQ(current(), (TGridCoord{1, 4}));
    keyPress(*grid, VK_DOWN, ssShift);  // the bottom-right corner is the anchor
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 5, 3, 6}));

    // Row select widens the selection to the last column, 4, with the rows unchanged.
    grid->SetOptions(grid->Options() | goRowSelect);
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 5, 4, 6}));
    // Without range select Shift does not extend: the selection collapses to the new current cell
    // (1, 6).
    grid->SetOptions(DefaultGridOptions & ~goRangeSelect);
    keyPress(*grid, VK_DOWN, ssShift);
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 6, 1, 6}));
}

TEST_F(StringGridTest, SelectCellCanRefuseAMove) {
    // Refuses only row 3, so both the key and the click aimed at row 3 leave the current cell on
    // row 2 and the selection with it.
    grid->OnSelectCell = [](TObject*, int, int ARow, bool& CanSelect) { CanSelect = ARow != 3; };
    grid->SetRow(2);
    keyPress(*grid, VK_DOWN);
    EXPECT_EQ(current(), (TGridCoord{1, 2}));
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 2, 1, 2}));
    click(*grid, 70, 75 + 5);  // row 3
    EXPECT_EQ(grid->Row(), 2);
}

// from and fromTop set the state before the key; to and top are the expected current cell and
// first row after it.
struct KeyCase {
    const char* name;
    TGridCoord from;
    int fromTop;
    uint16_t key;
    TShiftState shift;
    TGridCoord to;
    int top;
};

class StringGridKeys : public StringGridTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(StringGridKeys, MoveTheCurrentCellWithinTheScrollableCells) {
    const KeyCase& k = GetParam();
    grid->SetCol(k.from.X);
    grid->SetRow(k.from.Y);
    // The first row is set last, so the earlier SetRow cannot scroll it away from fromTop.
    grid->SetTopRow(k.fromTop);
    keyPress(*grid, k.key, k.shift);
    EXPECT_EQ(current(), k.to);
    EXPECT_EQ(grid->TopRow(), k.top);
}

// With 3 rows visible and last first row 7: PageDown from row 2 with row 1 on top moves both by 3,
// to row 5 and top 4. From top 4, top clamps at 7 while row 5 + 3 = 8 stays. From row 8 the row
// clamps at the last row, 9. PageUp from 9 with top 7 gives 6 and 4. Down from row 3, the last
// whole row, scrolls top to 2. Ctrl+End reaches (4, 9) and scrolls to the last page. Ctrl with Up
// or Down moves only the view, one row, within 1 to 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringGridKeys,
    ::testing::Values(KeyCase{"DownScrollsIntoView", {1, 3}, 1, VK_DOWN, 0, {1, 4}, 2},
                      KeyCase{"UpStopsAtTheFixedRow", {1, 1}, 1, VK_UP, 0, {1, 1}, 1},
                      KeyCase{"LeftStopsAtTheFixedColumn", {1, 1}, 1, VK_LEFT, 0, {1, 1}, 1},
                      KeyCase{"End", {2, 2}, 1, VK_END, 0, {4, 2}, 1},
                      KeyCase{"Home", {3, 2}, 1, VK_HOME, 0, {1, 2}, 1},
                      KeyCase{"CtrlEnd", {1, 1}, 1, VK_END, ssCtrl, {4, 9}, 7},
                      KeyCase{"CtrlHome", {3, 9}, 7, VK_HOME, ssCtrl, {1, 1}, 1},
                      KeyCase{"PageDown", {1, 2}, 1, VK_NEXT, 0, {1, 5}, 4},
                      KeyCase{"PageDownStopsAtTheLastPage", {1, 5}, 4, VK_NEXT, 0, {1, 8}, 7},
                      KeyCase{"PageDownStopsAtTheLastRow", {1, 8}, 7, VK_NEXT, 0, {1, 9}, 7},
                      KeyCase{"PageUp", {1, 9}, 7, VK_PRIOR, 0, {1, 6}, 4},
                      KeyCase{"PageUpStopsAtTheFirstRow", {1, 3}, 1, VK_PRIOR, 0, {1, 1}, 1},
                      KeyCase{"CtrlDownScrollsOnly", {1, 3}, 1, VK_DOWN, ssCtrl, {1, 3}, 2},
                      KeyCase{"CtrlUpScrollsOnly", {1, 5}, 3, VK_UP, ssCtrl, {1, 5}, 2},
                      KeyCase{"CtrlDownStopsAtTheLastPage", {1, 8}, 7, VK_DOWN, ssCtrl, {1, 8}, 7},
                      KeyCase{"CtrlUpStopsAtTheFirstRow", {1, 2}, 1, VK_UP, ssCtrl, {1, 2}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StringGridTest, OnKeyDownCanTakeTheKey) {
    // Zeroing the key in OnKeyDown stops the grid's own handling: KeyDown returns when Key is 0
    // after the base call.
    grid->OnKeyDown = [](TObject*, uint16_t& Key, TShiftState) {
        if (Key == VK_DOWN) Key = 0;
    };
    keyPress(*grid, VK_DOWN);
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(StringGridTest, TheWheelMovesTheCurrentRowOneRowPerMessage) {
    // The wheel delta goes in the high word of WParam; the low word, the held keys and buttons,
    // stays 0.
    auto wheel = [&](int delta) {
        return DeliverMessage(*grid, WM_MOUSEWHEEL, static_cast<uintptr_t>(static_cast<uint32_t>(delta & 0xFFFF) << 16));
    };
    grid->SetRow(3);
    // One message moves one row whatever its size, here -240; the handler reports it handled with
    // 1. Row 4 lies below the last whole row, so the top moves to 2.
    EXPECT_EQ(wheel(-240), 1);
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->TopRow(), 2);
    // Four steps up from row 4 pass 3, 2, 1 and then stay on the first scrollable row.
    wheel(120);
    wheel(120);
    wheel(120);
    wheel(120);
    EXPECT_EQ(grid->Row(), 1);
    grid->SetRow(9);
    // No shown row follows 9, so the wheel leaves the current row there.
    wheel(-120);
    EXPECT_EQ(grid->Row(), 9);
}

// Tilted right the wheel shows the next column, left the one before; the current cell stays.
TEST_F(StringGridTest, TheSidewaysWheelScrollsOneColumnPerMessage) {
    // 12 columns leave room to scroll sideways; each tilt moves the first column in view one
    // place, 1 to 2 to 3 and back to 2.
    grid->SetColCount(12);
    auto tilt = [&](int delta) {
        return DeliverMessage(*grid, WM_MOUSEHWHEEL, static_cast<uintptr_t>(static_cast<uint32_t>(delta & 0xFFFF) << 16));
    };
    EXPECT_EQ(tilt(120), 1);
    tilt(120);
    EXPECT_EQ(grid->LeftCol(), 3);
    tilt(-120);
    EXPECT_EQ(grid->LeftCol(), 2);
    EXPECT_EQ(current(), (TGridCoord{1, 1}));
}

TEST_F(StringGridTest, MouseSelectsCellsAndRanges) {
    // x 140 lies in column 2 (130 to 194) and y 55 in row 2 (50 to 74).
    click(*grid, 140, 55);  // (2, 2)
    EXPECT_EQ(current(), (TGridCoord{2, 2}));
    EXPECT_TRUE(grid->Focused());
    // Shift with range select extends from the anchor (2, 2) to (3, 3).
    mouseMessage(*grid, WM_LBUTTONDOWN, 200, 80, MK_LBUTTON | MK_SHIFT);  // (3, 3)
    mouseMessage(*grid, WM_LBUTTONUP, 200, 80);
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 2, 3, 3}));

    // A press at (1, 1) dragged to (2, 2) selects the range between; the move after release
    // carries no button and changes nothing.
    mouseMessage(*grid, WM_LBUTTONDOWN, 70, 30, MK_LBUTTON);  // (1, 1)
    mouseMessage(*grid, WM_MOUSEMOVE, 140, 55, MK_LBUTTON);
    mouseMessage(*grid, WM_LBUTTONUP, 140, 55);
    mouseMessage(*grid, WM_MOUSEMOVE, 270, 105);  // button up: no longer selecting
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 2, 2}));

    // A press on a fixed cell leaves the current cell where it is.
    click(*grid, 10, 55);  // a fixed cell
    EXPECT_EQ(current(), (TGridCoord{2, 2}));
}

TEST_F(StringGridTest, MovedRowsAndColumnsCarryCellsSizesAndTheCurrentCell) {
    // An arbitrary address used only as a tag: it is compared, never dereferenced.
    TObject* tag = reinterpret_cast<TObject*>(uintptr_t{0x1000});
    grid->SetCells(2, 2, "two");
    grid->SetObjects(2, 2, tag);
    grid->SetRowHeights(2, 40);
    grid->SetRow(2);
    // Texts, objects and the row height travel with the row, row 2 falls back to the default
    // height, and the current row follows to 6.
    grid->MoveRow(2, 6);
    EXPECT_EQ(grid->Cells(2, 6), "two");
    EXPECT_EQ(grid->Objects(2, 6), tag);
    EXPECT_EQ(grid->RowHeights(6), 40);
    EXPECT_EQ(grid->RowHeights(2), 24);
    EXPECT_EQ(grid->Row(), 6);

    grid->SetCol(2);
    grid->MoveColumn(2, 1);
    EXPECT_EQ(grid->Cells(1, 6), "two");
    EXPECT_EQ(grid->Col(), 1);
    // Index 10 lies past the last row, 9.
    EXPECT_THROW(grid->MoveRow(1, 10), EInvalidGridOperation);
}

TEST_F(StringGridTest, DeletedRowsAndColumnsTakeTheirCellsAlong) {
    for (int r = 0; r < 10; ++r) grid->SetCells(1, r, QString::number(r));
    grid->SetRowHeights(4, 40);
    grid->SetRow(6);
    // Rows below 3 move up one: row 4's text and 40-pixel height now sit at 3, index 9 reads empty
    // with 9 rows left, and current row 6 follows its content to 5.
    grid->DeleteRow(3);
    EXPECT_EQ(grid->RowCount(), 9);
    EXPECT_EQ(grid->Cells(1, 3), "4");
    EXPECT_EQ(grid->RowHeights(3), 40);
    EXPECT_EQ(grid->Cells(1, 9), QString());
    EXPECT_EQ(grid->Row(), 5);  // stays on its row's content

    grid->SetCells(3, 0, "three");
    grid->DeleteColumn(2);
    EXPECT_EQ(grid->ColCount(), 4);
    EXPECT_EQ(grid->Cells(2, 0), "three");

    // Deleting the only row keeps a row count of 1 and clears that row's text.
    TStringGrid single(nullptr);
    single.SetFixedRows(0);
    single.SetRowCount(1);
    single.SetCells(0, 0, "only");
    single.DeleteRow(0);
    EXPECT_EQ(single.RowCount(), 1);
    EXPECT_EQ(single.Cells(0, 0), QString());
}

TEST_F(StringGridTest, WritingATextRepaintsItsCellWhenInView) {
    TInvalidationRecorder recorder;
    // The recorder sees invalidations only once the window exists.
    grid->HandleNeeded();
    grid->SetCells(2, 2, "x");
    ASSERT_EQ(recorder.Rects.size(), 1u);
    // The rect includes the cell's right and bottom lines: 130 to 195 wide, 50 to 75 high,
    // exclusive ends.
    EXPECT_EQ(recorder.Rects[0], (TRect{130, 50, 195, 75}));  // with its lines
    recorder.Rects.clear();
    // Row 8 is out of view and column 12 lies past the count, so neither repaints.
    grid->SetCells(2, 8, "out of view");
    grid->SetCells(12, 1, "beyond the columns");
    EXPECT_TRUE(recorder.Rects.empty());
}

TEST_F(StringGridTest, PaintingCallsDrawCellForEveryCellInViewWithItsState) {
    grid->SetSelection({1, 1, 2, 1});
    grid->SetFocus();
    grid->SetCells(2, 1, "text");
    const QImage image = renderToImage(*grid);
    std::set<std::pair<int, int>> cells;
    for (const auto& [c, r, s] : grid->drawn) cells.insert({c, r});
    // Rows 0 to 4 are in view, the partly shown row 4 included: 5 columns by 5 rows.
    EXPECT_EQ(cells.size(), 25u);  // 5 columns by rows 0..4
    EXPECT_TRUE(grid->drawn.count({0, 3, gdFixed}));
    EXPECT_TRUE(grid->drawn.count({3, 0, gdFixed}));
    // With the grid focused, the current cell (1, 1) draws as focused and the other selected cell
    // (2, 1) as selected.
    EXPECT_TRUE(grid->drawn.count({1, 1, gdFocused}));
    EXPECT_TRUE(grid->drawn.count({2, 1, gdSelected}));
    EXPECT_TRUE(grid->drawn.count({3, 3, 0}));

    // Default drawing: the selected cell in the highlight colour, lines between cells.
    const QColor highlight(0, 120, 215);
    // (190, 45) lies inside cell (2, 1), 130 to 193 by 25 to 48; (129, 60) is the line after
    // column 1.
    EXPECT_EQ(image.pixelColor(190, 45), highlight);
    EXPECT_EQ(image.pixelColor(129, 60), QColor(0xC0, 0xC0, 0xC0));
    bool written = false;
    // Some pixel inside the selected cell differs from the highlight, so its text was drawn over
    // it.
    for (int x = 132; x < 190; ++x)
        for (int y = 27; y < 45; ++y) written |= image.pixelColor(x, y) != highlight;
    EXPECT_TRUE(written);
}

TEST_F(StringGridTest, PaintingWalksOnlyTheCellsInTheDirtyArea) {
    QImage image(320, 120, QImage::Format_ARGB32);
    QPainter painter(&image);
    // The canvas goes to the paint message through LParam; the clip decides which cells are
    // walked.
    painter.setClipRect(130, 50, 65, 25);  // exactly cell (2, 2) with its lines
    TCanvas canvas(&painter);
    grid->Perform(WM_PAINT, 0, reinterpret_cast<intptr_t>(&canvas));
    std::set<std::pair<int, int>> cells;
    for (const auto& [c, r, s] : grid->drawn) cells.insert({c, r});
    EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{2, 2}}));

    grid->drawn.clear();
    // The clip spans column 0's end at 64 and row 0's at 24, so the four cells meeting there are
    // drawn.
    painter.setClipRect(60, 20, 10, 10);  // the corner where four cells meet
    grid->Perform(WM_PAINT, 0, reinterpret_cast<intptr_t>(&canvas));
    cells.clear();
    for (const auto& [c, r, s] : grid->drawn) cells.insert({c, r});
    EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
}

TEST_F(StringGridTest, HiddenColumnsAndRowsTakeNoPixelsAndTheKeysStepOverThem) {
    grid->SetColHidden(2, true);
    grid->SetRowHidden(2, true);
    EXPECT_EQ(grid->CellRect(2, 1), TRect{});
    // With column 2 and row 2 hidden, column 3 starts at 130 and row 3 at 50, where column 2 and
    // row 2 stood.
    EXPECT_EQ(grid->CellRect(3, 3), (TRect{130, 50, 194, 74}));
    EXPECT_EQ(grid->MouseCoord(140, 55), (TGridCoord{3, 3}));
    EXPECT_EQ(grid->ColWidths(2), 64);  // the size is kept

    // Right from (1, 1) skips column 2 to 3, Down skips row 2 to 3, and Left and Up skip them back
    // to (1, 1).
    keyPress(*grid, VK_RIGHT);
    EXPECT_EQ(current(), (TGridCoord{3, 1}));
    keyPress(*grid, VK_DOWN);
    EXPECT_EQ(current(), (TGridCoord{3, 3}));
    keyPress(*grid, VK_LEFT);
    keyPress(*grid, VK_UP);
    EXPECT_EQ(current(), (TGridCoord{1, 1}));

    // The first row in view is always a shown one.
    grid->SetRowHidden(2, false);
    // Hiding the row that is first in view moves the first row to the next shown one, 3.
    grid->SetTopRow(2);
    grid->SetRowHidden(2, true);
    EXPECT_EQ(grid->TopRow(), 3);
}

TEST_F(StringGridTest, DraggingIsOneStateFromPressToRelease) {
    EXPECT_EQ(grid->GridState(), gsNormal);
    // A press on a scrollable cell with range select on enters the selecting state until the
    // release; without range select a press leaves the state normal.
    mouseMessage(*grid, WM_LBUTTONDOWN, 70, 30, MK_LBUTTON);
    EXPECT_EQ(grid->GridState(), gsSelecting);
    mouseMessage(*grid, WM_LBUTTONUP, 70, 30);
    EXPECT_EQ(grid->GridState(), gsNormal);
    grid->SetOptions(DefaultGridOptions & ~goRangeSelect);
    mouseMessage(*grid, WM_LBUTTONDOWN, 70, 30, MK_LBUTTON);
    EXPECT_EQ(grid->GridState(), gsNormal);
}

TEST_F(StringGridTest, WholeRowsMoveInAndOutWithTheirHeightsAndTheCurrentCell) {
    for (int r = 0; r < 10; ++r) grid->SetCells(1, r, QString::number(r));
    grid->SetRowHeights(5, 40);
    grid->SetRow(6);
    // Three rows dropped from 10 leave 7: text "3" moves to 2 and row 5's 40-pixel height to 3,
    // two dropped rows lying above it. The current row 6 was dropped, so the row after it, old 7,
    // now at 4, becomes current.
    grid->DeleteRowsAt({2, 4, 6});
    EXPECT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(grid->Cells(1, 2), "3");
    EXPECT_EQ(grid->RowHeights(3), 40);  // row 5 moved up two places
    EXPECT_EQ(grid->Row(), 4);  // the row after the dropped one

    // Two empty rows of default height go in at 2, pushing text "3" from 2 to 4 and the current
    // row from 4 to 6.
    grid->InsertRowsAt(2, 2);
    EXPECT_EQ(grid->RowCount(), 9);
    EXPECT_EQ(grid->Cells(1, 2), QString());
    EXPECT_EQ(grid->Cells(1, 4), "3");
    EXPECT_EQ(grid->RowHeights(2), 24);
    EXPECT_EQ(grid->Row(), 6);
    // Index 10 lies beyond the 9 rows, even counting an append at 9.
    EXPECT_THROW(grid->InsertRowsAt(10, 1), EInvalidGridOperation);

    // The cells taken from row 4 leave it empty and fill row 2 when put back there.
    auto cells = grid->TakeRowCells(4);
    EXPECT_EQ(grid->Cells(1, 4), QString());
    grid->PutRowCells(2, std::move(cells));
    EXPECT_EQ(grid->Cells(1, 2), "3");

    // A grid keeps one row, however many are dropped.
    grid->DeleteRowsAt({0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(grid->RowCount(), 1);
}

// Moving the selection to (5, 10), one past the last column and row, makes painting mark no cell
// selected or focused.
TEST_F(StringGridTest, ASelectionOutsideTheGridShowsNothingSelected) {
    grid->SetSelection({1, 1, 2, 2});
    grid->PlaceSelectionOutside();
    EXPECT_EQ(grid->Selection(), (TGridRect{5, 10, 5, 10}));
    renderToImage(*grid);
    for (const auto& [c, r, s] : grid->drawn) EXPECT_FALSE(s & (gdSelected | gdFocused)) << c << "," << r;
}

}  // namespace

namespace {

// Columns start at 0, 65, 130 ...: the line of column 1 is at x = 129.
TEST_F(StringGridTest, HeaderDragsSizeAndMoveColumnsAndRows) {
    auto drag = [&](int X1, int Y1, int X2, int Y2) {
        mouseMessage(*grid, WM_LBUTTONDOWN, X1, Y1, MK_LBUTTON);
        mouseMessage(*grid, WM_MOUSEMOVE, X2, Y2, MK_LBUTTON);
        mouseMessage(*grid, WM_LBUTTONUP, X2, Y2);
    };
    // Default options lack column sizing, so the same drag changes nothing.
    drag(129, 10, 150, 10);
    EXPECT_EQ(grid->ColWidths(1), 64) << "no sizing without goColSizing";

    grid->SetOptions(grid->Options() | goColSizing | goRowSizing | goColMoving | goRowMoving);
    drag(129, 10, 150, 10);
    EXPECT_EQ(grid->ColWidths(1), 85);
    EXPECT_EQ(grid->GridState(), gsNormal);
    drag(10, 49, 10, 60);  // the line of row 1
    EXPECT_EQ(grid->RowHeights(1), 35);

    grid->SetCells(1, 3, "moved");
    // With column 1 now 65 to 149, x 170 lies in column 2; the column moves there with its cells
    // and its 85-pixel width.
    drag(100, 10, 170, 10);  // from column 1's header to column 2's
    EXPECT_EQ(grid->Cells(2, 3), "moved");
    EXPECT_EQ(grid->ColWidths(2), 85);
    drag(100, 10, 100, 10);  // a click moves nothing
    EXPECT_EQ(grid->Cells(2, 3), "moved");
}

// The event fires once, after the move, when Cells(ToIndex, 3) already shows the moved text.
// Moving column 2 onto itself and moving a row raise no column event.
TEST_F(StringGridTest, AMovedColumnIsReportedOnceItHasMoved) {
    QStringList moves;
    grid->OnColumnMoved = [&](TObject* Sender, int FromIndex, int ToIndex) {
        EXPECT_EQ(Sender, grid);
        moves << QStringLiteral("%1>%2 %3").arg(FromIndex).arg(ToIndex).arg(grid->Cells(ToIndex, 3));
    };
    grid->SetOptions(grid->Options() | goColMoving);
    grid->SetCells(1, 3, "moved");
    mouseMessage(*grid, WM_LBUTTONDOWN, 100, 10, MK_LBUTTON);
    mouseMessage(*grid, WM_MOUSEMOVE, 170, 10, MK_LBUTTON);
    mouseMessage(*grid, WM_LBUTTONUP, 170, 10);
    grid->MoveColumn(2, 2);
    grid->MoveRow(1, 2);
    EXPECT_EQ(moves, QStringList{"1>2 moved"});
}

}  // namespace

// Mirrored: the grid's own layout runs from the right edge, what meets the window keeps the
// window's coordinates.
class RightToLeftStringGridTest : public StringGridTest {
protected:
    void SetUp() override {
        StringGridTest::SetUp();
        // The test locale goes on before the bidi mode; TearDown resets it after the base TearDown
        // has deleted the grid.
        SetSysLocaleMiddleEastForTests(true);
        grid->SetCells(0, 1, "WW");
        grid->SetBiDiMode(bdRightToLeft);
    }
    void TearDown() override {
        StringGridTest::TearDown();
        SetSysLocaleMiddleEastForTests(std::nullopt);
    }
};

TEST_F(RightToLeftStringGridTest, TheFirstColumnStandsAtTheRightAndTheVerticalBarAtTheLeft) {
    // Column 1 lies at 65 .. 129 from the right edge of the 320-pixel window.
    EXPECT_EQ(grid->CellRect(1, 1), (TRect{191, 25, 255, 49}));
    ASSERT_TRUE(grid->ScrollBarVisible(SB_VERT));
    EXPECT_EQ(grid->ScrollBarControl(SB_VERT)->Left(), 0);
    EXPECT_EQ(grid->ScrollBarControl(SB_HORZ)->Left(), grid->ScrollBarControl(SB_VERT)->Width());

    const QImage image = renderToImage(*grid);
    // Column 0's text reads from the cell's right: ink within its first 30 pixels from 320.
    int inkLeft = 320, inkRight = -1;
    // Column 0 covers x 256 to 319 on screen; text aligned to its right leaves ink only from 281
    // on.
    for (int x = 256; x < 320; ++x)
        for (int y = 27; y < 47; ++y)
            if (qGray(image.pixel(x, y)) < 100) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
    EXPECT_GT(inkLeft, 280);
    EXPECT_LT(inkRight, 319);
    // The fixed column's right line stands at its left edge on the screen.
    EXPECT_NE(image.pixelColor(255, 60), image.pixelColor(260, 60));
}

TEST_F(RightToLeftStringGridTest, APressFindsTheCellShownUnderItAndTheArrowsStepTheWayTheyPoint) {
    // 320 - 1 - 140 = 179 mirrors the press that hit (2, 2) unmirrored.
    click(*grid, 320 - 1 - 140, 55);  // (2, 2) seen from the right
    EXPECT_EQ(current(), (TGridCoord{2, 2}));
    EXPECT_EQ(grid->MouseCoord(319, 30).X, 0);
    // Mirrored, Left moves to the next column and each Right to the one before.
    keyPress(*grid, VK_LEFT);
    EXPECT_EQ(current(), (TGridCoord{3, 2}));
    keyPress(*grid, VK_RIGHT);
    keyPress(*grid, VK_RIGHT);
    EXPECT_EQ(current(), (TGridCoord{1, 2}));

    // Sizing grabs the line shown at the left edge of column 1's header.
    grid->SetOptions(grid->Options() | goColSizing);
    // Column 1's line at 129 mirrors to x 190; dragging to the mirror of 139 gives 139 - 65 = 74.
    mouseMessage(*grid, WM_LBUTTONDOWN, 320 - 1 - 129, 10, MK_LBUTTON);
    EXPECT_EQ(grid->GridState(), gsColSizing);
    mouseMessage(*grid, WM_MOUSEMOVE, 320 - 1 - 139, 10, MK_LBUTTON);
    mouseMessage(*grid, WM_LBUTTONUP, 320 - 1 - 139, 10);
    EXPECT_EQ(grid->ColWidths(1), 74);
}

// A window going modal during a press ends the grid's selecting or sizing where it stands: the
// moves and the release that follow with the button still down select and size nothing.
TEST_F(StringGridTest, AModalWindowOpenedDuringAPressEndsItsSelectingOrSizing) {
    grid->SetOptions(DefaultGridOptions | goColSizing);
    // Every press opens a modal form from OnMouseDown, while the press is still under way.
    grid->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) { TForm(nullptr).ShowModal(); };
    const struct {
        const char* name;
        TPoint press;
    } presses[] = {{"a cell", {70, 30}}, {"a header border", {129, 10}}};
    for (const auto& [name, press] : presses) {
        SCOPED_TRACE(name);
        const TGridRect before = grid->Selection();
        mouseMessage(*grid, WM_LBUTTONDOWN, press.X, press.Y, MK_LBUTTON);
        EXPECT_EQ(grid->GridState(), gsNormal);
        EXPECT_EQ(GetCaptureControl(), nullptr);
        mouseMessage(*grid, WM_MOUSEMOVE, 200, 80, MK_LBUTTON);
        mouseMessage(*grid, WM_LBUTTONUP, 200, 80);
        // The cell press lands on (1, 1), already current, so the selection is that one cell; the
        // header press keeps the earlier selection. In both cases the later move and release
        // select and size nothing.
        EXPECT_EQ(grid->Selection(), press.Y > 24 ? (TGridRect{1, 1, 1, 1}) : before);
        EXPECT_EQ(grid->ColWidths(1), 64);
    }
}

