/*
 * Drives the grid with mouse messages and checks which cursor it shows over headers, sizable
 * lines, the selection handle, the cell-selector mode and panning, and that crIBeam comes back
 * once the pointer moves on or leaves. The fixture sets crIBeam as the grid's cursor, so any other
 * value seen is one the grid or a handler raised. The helpers differ only in the message and in
 * whether MK_LBUTTON is held, which turns a move into a drag. Some tests read the registered
 * pictures' pixels: the hot spot must be painted and the top-right corner left see-through.
 */
#include "grid/stringgrid/input/grid_cursors.h"
#include "grid/stringgrid/input/input_fixture.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/cursors.h"

namespace {

// The last pixel column of the 32-pixel pictures; none of the registered shapes reach pixel (31,
// 0), so it keeps the see-through colour.
constexpr int PictureCorner = 31;

// The grid's own cursor is crIBeam; the fixed column's border lies at 61, the fixed row's at 21,
// and the line between columns 2 and 3 at 181.
class GridCursors : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        grid->SetCursor(crIBeam);
    }
    // A move without buttons, so the grid decides its cursor anew as for a resting pointer.
    void hover(int X, int Y) { mouseMessage(*grid, WM_MOUSEMOVE, X, Y); }
    void hoverCell(int ACol, int ARow) {
        const TPoint p = middle(ACol, ARow);
        hover(p.X, p.Y);
    }
    void press(int X, int Y) { mouseMessage(*grid, WM_LBUTTONDOWN, X, Y, MK_LBUTTON); }
    void moveHeld(int X, int Y) { mouseMessage(*grid, WM_MOUSEMOVE, X, Y, MK_LBUTTON); }
    void release(int X, int Y) { mouseMessage(*grid, WM_LBUTTONUP, X, Y); }
};

TEST_F(GridCursors, HeadersShowWhatAPressThereSelects) {
    struct Case {
        const char* name;
        bool rowSelect, colSelect, allSelect;
        TPoint cell;
        TCursor cursor;
    };
    // The crIBeam cases turn the other two flags on, so a header shows its cursor only for its own
    // flag, not for any flag set.
    const Case cases[] = {
        {"column header", false, true, false, {2, 0}, crSelectColumn},
        {"row header", true, false, false, {0, 3}, crSelectRow},
        {"corner", false, false, true, {0, 0}, crSelectAll},
        {"column header without ColSelect", true, false, true, {2, 0}, crIBeam},
        {"row header without RowSelect", false, true, true, {0, 3}, crIBeam},
        {"normal cell", true, true, true, {2, 3}, crIBeam},
    };
    // The flags are not reset between cases; each case sets all three, so the order of cases does
    // not matter.
    for (const Case& c : cases) {
        TMouseActions& mouse = grid->MouseActions();
        mouse.RowSelect = c.rowSelect;
        mouse.ColSelect = c.colSelect;
        mouse.AllSelect = c.allSelect;
        hoverCell(c.cell.X, c.cell.Y);
        EXPECT_EQ(grid->Cursor(), c.cursor) << c.name;
        // The grid's own cursor is back as soon as the pointer is elsewhere.
        hoverCell(3, 4);
        EXPECT_EQ(grid->Cursor(), crIBeam) << c.name;
    }
}

TEST_F(GridCursors, TheSelectionHandleShowsTheSelectAllCursor) {
    grid->SetSelectionRectangle(true);
    grid->SetSelectionResizer(true);
    // The selection's bottom-right cell carries the resize handle in its corner: 2 pixels inside
    // hits it, 10 pixels inside does not, and the grid maps the resize mode to crSelectAll.
    const TRect corner = grid->CellRect(grid->Selection().Right, grid->Selection().Bottom);
    hover(corner.Right - 2, corner.Bottom - 2);
    EXPECT_EQ(grid->Cursor(), crSelectAll);
    hover(corner.Right - 10, corner.Bottom - 10);
    EXPECT_EQ(grid->Cursor(), crIBeam);
}

TEST_F(GridCursors, SizableLinesShowTheSplitCursors) {
    struct Case {
        const char* name;
        std::function<void(TExStringGrid&)> set;
        TPoint at;
        TCursor cursor;
    };
    // X 61 is the fixed column's border and X 181 the line between columns 2 and 3; Y 10 lies in
    // the header row and Y 70 among normal rows, where a column line offers no sizing.
    const Case cases[] = {
        {"fixed column border", [](TExStringGrid& g) { g.MouseActions().SizeFixedCol = true; }, {61, 70}, crHSplit},
        {"fixed row border", [](TExStringGrid& g) { g.MouseActions().SizeFixedRow = true; }, {150, 21}, crVSplit},
        {"fixed column border, not sizable", [](TExStringGrid&) {}, {61, 70}, crIBeam},
        {"column line in the header", [](TExStringGrid& g) { g.SetOptions(g.Options() | goColSizing); }, {181, 10},
         crHSplit},
        {"row line in the row header", [](TExStringGrid& g) { g.SetOptions(g.Options() | goRowSizing); }, {30, 81},
         crVSplit},
        {"column line the handler refuses",
         [](TExStringGrid& g) {
             g.SetOptions(g.Options() | goColSizing);
             // A handler that sets Allow to false keeps the line from offering a size, so no split
             // cursor shows.
             g.OnColumnSize = [](TObject*, int, bool& Allow) { Allow = false; };
         },
         {181, 10}, crIBeam},
        {"column line among normal cells", [](TExStringGrid& g) { g.SetOptions(g.Options() | goColSizing); },
         {181, 70}, crIBeam},
    };
    for (const Case& c : cases) {
        c.set(*grid);
        hover(c.at.X, c.at.Y);
        EXPECT_EQ(grid->Cursor(), c.cursor) << c.name;
        hoverCell(3, 4);
        EXPECT_EQ(grid->Cursor(), crIBeam) << c.name;
        // The set functions add options and handlers that are never undone, so the fixture is
        // rebuilt before the next case.
        TearDown();
        SetUp();
    }
}

// While the press holds the fixed sizing, the split cursor stays even with the pointer far from
// the old border at 61.
TEST_F(GridCursors, TheSplitCursorStaysWhileAFixedColumnIsDragged) {
    grid->MouseActions().SizeFixedCol = true;
    hover(61, 70);
    press(61, 70);
    moveHeld(150, 70);
    EXPECT_EQ(grid->Cursor(), crHSplit);
    release(150, 70);
    // The border now lies under the pointer; away from it the grid's cursor is back.
    hover(150, 70);
    EXPECT_EQ(grid->Cursor(), crHSplit);
    hover(250, 100);
    EXPECT_EQ(grid->Cursor(), crIBeam);
}

// The link cell shows crHandPoint again after the header because each move first puts back the
// cursor beneath, so the link hover starts from crIBeam rather than from crSelectColumn.
TEST_F(GridCursors, LinksAndCellCursorsComposeWithTheGridsOwn) {
    grid->MouseActions().ColSelect = true;
    grid->SetURLShow(true);
    grid->SetCells(2, 3, "http://example.com");
    grid->OnGetCellCursor = [](TObject*, int ACol, int ARow, int, int, TCursor& ACursor) {
        if (ACol == 4 && ARow == 5) ACursor = crHourGlass;
    };
    hoverCell(2, 3);
    EXPECT_EQ(grid->Cursor(), crHandPoint);
    hoverCell(2, 0);
    EXPECT_EQ(grid->Cursor(), crSelectColumn);
    hoverCell(2, 3);
    EXPECT_EQ(grid->Cursor(), crHandPoint);
    hoverCell(4, 5);
    EXPECT_EQ(grid->Cursor(), crHourGlass);
    // The handler's cursor holds for its cell only.
    hoverCell(3, 4);
    EXPECT_EQ(grid->Cursor(), crIBeam);
}

// The cell-selector cursor is chosen before the grid asks the cell handler, so the handler is
// never called while the mode is on and asked stays 0.
TEST_F(GridCursors, TheCellSelectorModeShowsItsOwnCursorWithoutAskingTheCells) {
    int asked = 0;
    grid->OnGetCellCursor = [&](TObject*, int, int, int, int, TCursor& ACursor) {
        ++asked;
        ACursor = crHourGlass;
    };
    grid->CellSelectorMode = true;
    hoverCell(4, 5);
    EXPECT_EQ(grid->Cursor(), crCellSelector);
    EXPECT_EQ(asked, 0);
    // Leaving the grid lowers the cell-selector cursor back to crIBeam.
    grid->Perform(CM_MOUSELEAVE);
    EXPECT_EQ(grid->Cursor(), crIBeam);
    grid->CellSelectorMode = false;
    hoverCell(4, 5);
    // With the mode off, nothing of the grid's own is wanted over a normal cell, so the handler's
    // cursor shows.
    EXPECT_EQ(grid->Cursor(), crHourGlass);
}

TEST_F(GridCursors, LeavingTheGridPutsItsCursorBack) {
    grid->MouseActions().ColSelect = true;
    hoverCell(2, 0);
    ASSERT_EQ(grid->Cursor(), crSelectColumn);
    grid->Perform(CM_MOUSELEAVE);
    EXPECT_EQ(grid->Cursor(), crIBeam);
}

TEST_F(GridCursors, EachOwnCursorHasAPictureThatPointsWithItsHotSpot) {
    // A hover runs the grid's cursor code, which registers the pictures before they are looked up.
    hoverCell(3, 4);
    for (const TCursor id : {crSelectRow, crSelectColumn, crSelectAll, crCellSelector}) {
        const TRegisteredCursor* cursor = FindRegisteredCursor(id);
        ASSERT_NE(cursor, nullptr) << id;
        const QColor hot = cursor->Picture.Image().pixelColor(cursor->HotSpot.X, cursor->HotSpot.Y);
        // QColor(255, 0, 255) is the fuchsia the pictures use as their see-through colour.
        EXPECT_NE(hot, QColor(255, 0, 255)) << id;
        EXPECT_EQ(cursor->Picture.Image().pixelColor(PictureCorner, 0), QColor(255, 0, 255)) << id;
    }
}

TEST_F(GridCursors, PanningShowsAPictureOfTheOriginAndOfEachDirection) {
    grid->IntelliPan = ipBoth;
    const TPoint origin = middle(2, 3);
    // A middle press with IntelliPan on starts panning, which registers the pan pictures and shows
    // the origin one.
    mouseMessage(*grid, WM_MBUTTONDOWN, origin.X, origin.Y, MK_MBUTTON);
    ASSERT_EQ(grid->Cursor(), crPanOrigin);
    const QColor seeThrough(255, 0, 255);
    struct Pan {
        TCursor id;
        TPoint direction;
    };
    for (const Pan pan : {Pan{crPanOrigin, {0, 0}}, Pan{crPanDown, {0, 1}}, Pan{crPanLeft, {-1, 0}},
                          Pan{crPanRight, {1, 0}}, Pan{crPanUp, {0, -1}}, Pan{crPanUpRight, {1, -1}},
                          Pan{crPanUpLeft, {-1, -1}}, Pan{crPanDownRight, {1, 1}}, Pan{crPanDownLeft, {-1, 1}}}) {
        const TRegisteredCursor* cursor = FindRegisteredCursor(pan.id);
        ASSERT_NE(cursor, nullptr) << pan.id;
        const QImage picture = cursor->Picture.Image();
        const TPoint c = cursor->HotSpot;
        EXPECT_NE(picture.pixelColor(c.X, c.Y), seeThrough) << pan.id << ": the dot where the pan started";
        EXPECT_EQ(picture.pixelColor(PictureCorner, 0), seeThrough) << pan.id;
        const TPoint d = pan.direction;
        if (d.X == 0 && d.Y == 0) continue;
        // An arrow head on the side the view moves to, none on the other.
        const int reach = d.X != 0 && d.Y != 0 ? 7 : 10;
        EXPECT_NE(picture.pixelColor(c.X + d.X * reach, c.Y + d.Y * reach), seeThrough) << pan.id;
        EXPECT_EQ(picture.pixelColor(c.X - d.X * reach, c.Y - d.Y * reach), seeThrough) << pan.id;
    }
    mouseMessage(*grid, WM_MBUTTONDOWN, origin.X, origin.Y, MK_MBUTTON);
}

}  // namespace

namespace {

// The row header's cursor is the grid's own: a press there still selects the row. A cursor the
// program sets meanwhile ends the mode, and the press selects the one cell.
TEST_F(GridCursors, ACursorSetByOthersEndsTheHeaderSelectMode) {
    grid->MouseActions().RowSelect = true;
    grid->SetOptions(grid->Options() | goRangeSelect);
    // Without a program cursor the press selects the whole row; a cursor set by the program
    // changes the grid's cursor from outside, which resets the mouse select mode, so the press
    // picks only the pressed cell.
    for (const bool program : {false, true}) {
        // The selection starts from one cell on each pass, so only the press can make it the row.
        grid->SetSelection({2, 2, 2, 2});
        hoverCell(0, 3);
        ASSERT_EQ(grid->Cursor(), crSelectRow);
        if (program) grid->SetCursor(crHourGlass);
        const TPoint p = middle(0, 3);
        press(p.X, p.Y);
        release(p.X, p.Y);
        // The whole row 3 from the first non-fixed column to the last column.
        const TGridRect row{grid->FixedCols(), 3, grid->ColCount() - 1, 3};
        if (program) EXPECT_NE(grid->Selection(), row);
        else EXPECT_EQ(grid->Selection(), row);
        // Puts crIBeam back so the second pass starts from the grid's own cursor.
        grid->SetCursor(crIBeam);
    }
}

}  // namespace

namespace {

// The rows scroll under the pointer resting on the row header: a row border brought under it
// shows the sizing cursor and a press there sizes the row, and a row's middle brought back
// shows row selection again; beside a hidden row above and mirrored.
TEST_F(GridCursors, AScrollUnderTheRestingPointerDecidesAgainWhatAHeaderPressDoes) {
    // Enough rows for the top row to move by one.
    grid->SetRowCount(40);
    grid->MouseActions().RowSelect = true;
    grid->SetOptions(grid->Options() | goRangeSelect | goRowSizing);
    plainBesideHiddenRowAndMirrored([this] {
        // A taller first row: one row scrolled brings the border of rows 3 and 4 where row 2's
        // middle was.
        grid->SetRowHeights(1, grid->DefaultRowHeight() + 10);
        grid->SetTopRow(2);
        // Taken with row 2 on top: X in the row header, Y at the top of row 4, the border of rows
        // 3 and 4.
        const TPoint p{middle(0, 2).X, grid->CellRect(0, 4).Top};
        grid->SetTopRow(1);
        hover(p.X, p.Y);
        ASSERT_EQ(grid->Cursor(), crSelectRow);
        // No mouse move follows the scroll; the cursor changes because the grid decides it again
        // when the rows move under the pointer.
        grid->SetTopRow(2);
        EXPECT_EQ(grid->Cursor(), crVSplit);
        grid->SetTopRow(1);
        EXPECT_EQ(grid->Cursor(), crSelectRow);
        grid->SetTopRow(2);
        const TGridRect before = grid->Selection();
        press(p.X, p.Y);
        EXPECT_EQ(grid->GridState(), gsRowSizing);
        release(p.X, p.Y);
        // The press started row sizing instead of selecting, so the selection is unchanged.
        EXPECT_EQ(grid->Selection(), before);
        grid->Perform(CM_MOUSELEAVE);
        // Restores row 1's height, since the body runs again for each layout.
        grid->SetRowHeights(1, grid->DefaultRowHeight());
    });
}

}  // namespace
