// A grid shown mirrored, driven through its mouse and key messages: what the user presses is
// what is shown there.
#include "grid/stringgrid/input/input_fixture.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/filter/drop_lists.h"
#include "grid/stringgrid/model/cell_graphic.h"
#include "platform/controls/scroll_bar.h"

namespace {

QString rect(const TGridRect& r) { return QStringLiteral("%1,%2-%3,%4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom); }

class MirroredInput : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        SetSysLocaleMiddleEastForTests(true);
        grid->SetBiDiMode(bdRightToLeft);
    }
    void TearDown() override {
        InputFixture::TearDown();
        SetSysLocaleMiddleEastForTests(std::nullopt);
    }
    void drag(TPoint From, TPoint To) {
        mouseMove(*grid, From.X, From.Y);
        mouseMessage(*grid, WM_LBUTTONDOWN, From.X, From.Y, MK_LBUTTON);
        mouseMessage(*grid, WM_MOUSEMOVE, To.X, To.Y, MK_LBUTTON);
        mouseMessage(*grid, WM_LBUTTONUP, To.X, To.Y);
    }
};

TEST_F(MirroredInput, TheSelectionHandleIsTheBottomLeftCornerWhereItShows) {
    grid->SetSelectionRectangle(true);
    grid->SetSelectionResizer(true);
    grid->OnSelectionResize = [this](TObject*, TGridRect Orig, TGridRect New) { note("Resize " + rect(Orig) + " " + rect(New)); };
    const TRect corner = grid->CellRect(2, 2);
    // The corner that is the handle left to right only starts a new selection here.
    grid->SetSelection({1, 1, 2, 2});
    drag({corner.Right - 3, corner.Bottom - 3}, middle(4, 5));
    EXPECT_EQ(rect(grid->Selection()), "2,2-4,5");
    EXPECT_TRUE(log.isEmpty());
    grid->SetSelection({1, 1, 2, 2});
    drag({corner.Left + 3, corner.Bottom - 3}, middle(4, 5));
    EXPECT_EQ(rect(grid->Selection()), "1,1-4,5");
    EXPECT_EQ(log, QStringList{"Resize 1,1-2,2 1,1-4,5"});
}

TEST_F(MirroredInput, LeftAndRightSkipTheFixedCellsTheWayTheyPoint) {
    grid->OnIsFixedCell = [](TObject*, int, int ACol, bool& IsFixed) { IsFixed = ACol == 4; };
    grid->SetCol(3);
    grid->SetRow(3);
    press(VK_LEFT);
    EXPECT_EQ(cell(), "5,3") << "over the fixed column shown left of column 3";
    press(VK_RIGHT);
    EXPECT_EQ(cell(), "3,3");
    press(VK_RIGHT);
    EXPECT_EQ(cell(), "2,3");
}

TEST_F(MirroredInput, ANodeOpensAndClosesFromItsGlyphAtTheRight) {
    grid->AddNode(2, 3);
    grid->CellNode().SetNodeType(cnLeaf);
    grid->MouseActions().PreciseNodeClick = true;
    const int indent = grid->CellNode().NodeIndent();
    const int y = middle(1, 2).Y;
    // The glyph's area, level 1: from Width - indent - 8 - 2 up to the window's right edge.
    struct Case {
        int x;
        bool hit;
    };
    for (const Case& c : {Case{grid->Width() - indent - 11, false}, Case{grid->Width() - indent - 10, true},
                          Case{grid->Width() - 1, true}, Case{10, false}})
        EXPECT_EQ(grid->IsInNodeButton(2, c.x), c.hit) << c.x;
    click(*grid, grid->Width() - 5, y);
    EXPECT_EQ(grid->RowCount(), 6) << "the node closed its two rows";
    click(*grid, grid->Width() - 5, y);
    EXPECT_EQ(grid->RowCount(), 8);
}

TEST_F(MirroredInput, APressInAMergedCellActsOnItsBaseCell) {
    grid->MergeCells(2, 3, 3, 1);
    // Column 4 of the range shows left of column 2, its base.
    ASSERT_LT(grid->CellRect(4, 2).Left, grid->CellRect(2, 2).Left);
    const TRect far = grid->CellRect(4, 2);
    QStringList asked;
    grid->OnSelectCell = [&](TObject*, int ACol, int ARow, bool&) { asked << QStringLiteral("%1,%2").arg(ACol).arg(ARow); };
    click(*grid, far.Left + 5, middle(2, 3).Y);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.first(), "2,3") << "the standard handling is handed the base cell";
    EXPECT_EQ(cell(), "2,3");
    EXPECT_EQ(rect(grid->Selection()), "2,3-2,3");
}

// A range whose first column or row is scrolled out of view: a press on the part in view makes
// the range current, without range selection its base, either way round.
TEST_F(MirroredInput, APressOnAMergedCellWhoseBaseIsScrolledOutSelectsIt) {
    grid->SetColCount(20);
    grid->SetRowCount(40);
    for (const bool mirrored : {false, true})
        for (const bool rows : {false, true})
            for (const bool rangeSelect : {false, true}) {
                SCOPED_TRACE(QStringLiteral("mirrored %1, rows %2, range select %3").arg(mirrored).arg(rows).arg(rangeSelect).toStdString());
                grid->SetBiDiMode(mirrored ? bdRightToLeft : bdLeftToRight);
                grid->SetOptions(rangeSelect ? grid->Options() | goRangeSelect : grid->Options() & ~goRangeSelect);
                grid->MergeCells(2, 3, rows ? 1 : 3, rows ? 3 : 1);
                grid->FocusCell(6, 6);
                if (rows) grid->SetTopRow(4);
                else grid->SetLeftCol(3);
                const TPoint at = rows ? TPoint{middle(2, 6).X, middle(2, 4).Y} : TPoint{middle(4, 2).X, middle(2, 3).Y};
                log.clear();
                grid->OnClickCell = [this](TObject*, int ARow, int ACol) { note(QStringLiteral("Click %1,%2").arg(ACol).arg(ARow)); };
                click(*grid, at.X, at.Y);
                const QString pressed = rows ? "2,4" : "4,3";
                EXPECT_EQ(cell(), rangeSelect ? pressed : "2,3");
                EXPECT_EQ(log, QStringList{"Click 2,3"});
                grid->SplitCells(2, 3);
                grid->SetLeftCol(1);
                grid->SetTopRow(1);
            }
}

// A narrow base and a wide last column: a press anywhere in the range, also far into its last
// column, hands the standard handling a point in the base cell, as left to right.
TEST_F(MirroredInput, APressAnywhereInAMergedCellOfUnevenColumnsActsOnItsBaseCell) {
    grid->MergeCells(2, 3, 3, 1);
    grid->SetColWidths(2, 20);
    grid->SetColWidths(4, 120);
    QStringList asked;
    grid->OnSelectCell = [&](TObject*, int ACol, int ARow, bool&) { asked << QStringLiteral("%1,%2").arg(ACol).arg(ARow); };
    for (const int c : {2, 3, 4}) {
        const TRect part = grid->CellRect(c, 2);
        for (const int x : {part.Left + 2, (part.Left + part.Right) / 2, part.Right - 3}) {
            SCOPED_TRACE(QStringLiteral("column %1 at %2").arg(c).arg(x).toStdString());
            grid->FocusCell(1, 6);
            asked.clear();
            click(*grid, x, middle(2, 3).Y);
            ASSERT_FALSE(asked.isEmpty());
            EXPECT_EQ(asked.first(), "2,3");
            EXPECT_EQ(cell(), "2,3");
            EXPECT_EQ(rect(grid->Selection()), "2,3-2,3");
        }
    }
}

// What a cell paints at one side shows at the other, and a press reaches it there: a check box
// (left to right at the cell's left), half stars counted from the shown start, a cell button and
// the header's filter button (left to right at the cell's right).
TEST_F(MirroredInput, APressReachesWhatACellShowsWhereItShows) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->MouseActions().PreciseCheckBoxCheck = true;
    grid->AddCheckBox(2, 3, false, false);
    const TRect box = grid->CellRect(2, 3);
    click(*grid, box.Right - 7, box.Top + 7);
    bool checked = false;
    grid->GetCheckBoxState(2, 3, checked);
    EXPECT_TRUE(checked) << "the box shows at the cell's right";

    grid->AddRating(3, 2, 3, clRed, clGray);
    grid->SetCells(3, 2, "0");
    const TRect stars = grid->CellRect(3, 2);
    click(*grid, stars.Right - 1 - 40, stars.Top + 8);  // 4 whole steps of 9 pixels: two stars
    EXPECT_DOUBLE_EQ(grid->Floats(3, 2), 2.0);

    grid->AddButton(4, 4, 20, 14, "b", haLeft, vaTop);
    grid->OnButtonClick = [this](TObject*, int ACol, int ARow) { note(QStringLiteral("Button %1,%2").arg(ACol).arg(ARow)); };
    renderToImage(*grid);  // the painter places the button
    const TRect shown = grid->CellRect(4, 4);
    TRect button;
    grid->GetCellButtonRect(4, 4, button);
    EXPECT_GT(button.Left, shown.Left + 30) << "a button at the left stands at the cell's right";
    EXPECT_LE(button.Right, shown.Right);
    const QString current = cell();
    click(*grid, button.Left + 3, button.Top + 3);
    EXPECT_EQ(log, QStringList{"Button 4,4"});
    EXPECT_EQ(cell(), current) << "a press on a button does not move the current cell";

    for (int r = 1; r < 8; ++r) grid->SetCells(1, r, QString(QChar('h' - r)));
    grid->SortSettings().Show = true;
    grid->SetFilterDropDownAuto(true);
    const TRect header = grid->CellRect(1, 0);
    click(*grid, header.Left + 8, header.Top + 5);
    EXPECT_TRUE(grid->FilterDropList().Visible());
    EXPECT_EQ(grid->Cells(1, 1), "g") << "the filter button does not sort";
}

// The arrows wrap at the edge they step towards: mirrored, Left steps to the higher columns,
// which stand to the left, and an inward step never wraps.
TEST_F(MirroredInput, LoopingArrowsWrapAtTheEdgeTheyStepTowards) {
    struct Case {
        const char* name;
        TCursorAdvance advance;
        TPoint from;
        uint16_t key;
        TPoint to;
    } cases[] = {
        {"Left loops from the last column", caLoop, {5, 4}, VK_LEFT, {1, 4}},
        {"Left snakes from the last column", caSnake, {5, 4}, VK_LEFT, {1, 5}},
        {"Right loops from the first column", caLoop, {1, 4}, VK_RIGHT, {5, 4}},
        {"Right snakes from the first column", caSnake, {1, 4}, VK_RIGHT, {5, 3}},
        {"Right steps in from the last column", caSnake, {5, 4}, VK_RIGHT, {4, 4}},
        {"Left steps in from the first column", caLoop, {1, 4}, VK_LEFT, {2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->Navigation().CursorAdvance = c.advance;
        grid->FocusCell(c.from.X, c.from.Y);
        press(c.key);
        EXPECT_EQ(cell(), QStringLiteral("%1,%2").arg(c.to.X).arg(c.to.Y));
    }
}

// While the search panel lies over the last rows, an arrow that would step off the last row or
// off either end of it is taken: it fires OnKeyDown and moves nothing, also where the arrows
// loop. Mirrored, Left steps towards the last column.
TEST_F(MirroredInput, ArrowsStayOnTheLastRowUnderTheSearchPanel) {
    grid->SetBounds(0, 0, 500, 400);
    grid->SetRowCount(40);
    grid->SearchFooter().SetVisible(true);
    grid->Navigation().CursorAdvance = caLoop;
    int keyDowns = 0;
    grid->OnKeyDown = [&](TObject*, uint16_t&, TShiftState) { ++keyDowns; };
    struct Case {
        const char* name;
        bool mirrored;
        TPoint from;
        uint16_t key;
        TPoint to;
    } cases[] = {
        {"Down from the last row", false, {3, 39}, VK_DOWN, {3, 39}},
        {"Right from the last cell", false, {5, 39}, VK_RIGHT, {5, 39}},
        {"Left from the first cell", false, {1, 39}, VK_LEFT, {1, 39}},
        {"Right from inside the last row", false, {3, 39}, VK_RIGHT, {4, 39}},
        {"Right from the last cell above the last row", false, {5, 38}, VK_RIGHT, {1, 38}},
        {"mirrored, Down from the last row", true, {3, 39}, VK_DOWN, {3, 39}},
        {"mirrored, Left from the last cell", true, {5, 39}, VK_LEFT, {5, 39}},
        {"mirrored, Right from the first cell", true, {1, 39}, VK_RIGHT, {1, 39}},
        {"mirrored, Right from the last cell", true, {5, 39}, VK_RIGHT, {4, 39}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->SetBiDiMode(c.mirrored ? bdRightToLeft : bdLeftToRight);
        grid->FocusCell(c.from.X, c.from.Y);
        grid->SetTopRow(grid->RowCount() - grid->VisibleRowCount());
        keyDowns = 0;
        press(c.key);
        EXPECT_EQ(cell(), QStringLiteral("%1,%2").arg(c.to.X).arg(c.to.Y));
        EXPECT_EQ(keyDowns, 1);
        EXPECT_EQ(grid->TopRow(), grid->RowCount() - grid->VisibleRowCount()) << "the view stays at the end";
    }
}

// On a node's merged cell the arrow pointing the way the rows read opens the node and the other
// closes it; in a row-select grid the arrows scroll the way they point. Mirrored, Left points
// towards the higher columns.
TEST_F(MirroredInput, ArrowsOpenNodesAndScrollRowsTheWayTheyPoint) {
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "left to right");
        grid->SetBiDiMode(mirrored ? bdRightToLeft : bdLeftToRight);
        const uint16_t forward = mirrored ? VK_LEFT : VK_RIGHT, back = mirrored ? VK_RIGHT : VK_LEFT;
        grid->SetOptions(grid->Options() & ~goRowSelect);
        grid->SetColCount(6);
        grid->SetRowCount(8);
        grid->AddNode(2, 3);
        grid->MergeCells(1, 2, 4, 1);
        grid->FocusCell(1, 2);
        press(back);
        EXPECT_EQ(grid->RowCount(), 6) << "closed";
        grid->FocusCell(1, 2);
        press(forward);
        EXPECT_EQ(grid->RowCount(), 8) << "open";
        grid->RemoveNode(2);
        grid->SplitCells(1, 2);

        grid->SetOptions(grid->Options() | goRowSelect);
        grid->Navigation().LeftRightRowSelect = false;
        grid->SetColCount(40);
        grid->FocusCell(12, 4);
        grid->SetLeftCol(10);
        press(forward);
        EXPECT_EQ(grid->LeftCol(), 11);
        press(back);
        press(back);
        EXPECT_EQ(grid->LeftCol(), 9);
    }
}

// Mirrored, column 2's border with column 3 shows at column 2's left edge: a double click on
// either side of that line fits column 2, as a press there sizes it.
TEST_F(MirroredInput, ADoubleClickOnAHeaderBorderFitsTheColumnWhoseBorderShowsThere) {
    grid->SetOptions(grid->Options() | goColSizing);
    for (const int c : {1, 2, 3}) grid->SetCells(c, 3, "a text far wider than sixty pixels");
    // The last pixel of column 3, where left to right column 2's right border grabs.
    const int line = grid->CellRect(2, 0).Left - 1;
    for (const int x : {line - 1, line, line + 1}) {
        for (const int c : {1, 2, 3}) grid->SetColWidths(c, 60);
        mouseMessage(*grid, WM_LBUTTONDOWN, x, 10, MK_LBUTTON);
        EXPECT_EQ(grid->GridState(), gsColSizing) << x;
        mouseMessage(*grid, WM_LBUTTONUP, x, 10);
        mouseMessage(*grid, WM_LBUTTONDBLCLK, x, 10, MK_LBUTTON);
        mouseMessage(*grid, WM_LBUTTONUP, x, 10);
        EXPECT_GT(grid->ColWidths(2), 60) << x;
        EXPECT_EQ(grid->ColWidths(1), 60) << x;
        EXPECT_EQ(grid->ColWidths(3), 60) << x;
    }
}

// The filter list opens at its button: left to right from the button's left edge rightwards,
// mirrored from its right edge leftwards; a list that would pass the window's far edge ends at
// (mirrored: starts at) the column's edge instead.
TEST_F(MirroredInput, TheFilterListOpensAtItsButtonWhereItShows) {
    for (int r = 1; r < 8; ++r)
        for (const int c : {1, 5}) grid->SetCells(c, r, QString(QChar('h' - r)));
    grid->SetFilterDropDownAuto(true);
    grid->FilterDropDown().Width = 200;
    const TDropList& list = grid->FilterDropList();
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "left to right");
        grid->SetBiDiMode(mirrored ? bdRightToLeft : bdLeftToRight);
        for (const int c : {1, 5}) {
            const TRect h = grid->CellRect(c, 0);
            click(*grid, mirrored ? h.Left + 8 : h.Right - 8, h.Top + 5);
            ASSERT_TRUE(list.Visible()) << c;
            const TRect l = list.BoundsRect();
            EXPECT_EQ(l.Top, h.Top + 16);
            EXPECT_EQ(l.Width(), 200);
            if (c == 1) EXPECT_EQ(mirrored ? l.Right : l.Left, mirrored ? h.Left + 16 : h.Right - 16) << "at the button";
            else EXPECT_EQ(mirrored ? l.Left : l.Right, mirrored ? h.Left : h.Right) << "at the column's edge";
            EXPECT_TRUE(l.Left >= 0 && l.Right <= grid->Width());
        }
        click(*grid, middle(3, 3).X, middle(3, 3).Y);
        ASSERT_FALSE(list.Visible());
    }
}

// Mirrored, a comment's mark shows at the cell's top-left corner, and its hint stands there.
TEST_F(MirroredInput, ACommentsHintStandsAtItsMark) {
    grid->AddComment(3, 3, "note");
    const TRect r = grid->CellRect(3, 3);
    QString hint;
    TPoint at;
    TColor colour = clNone;
    ASSERT_TRUE(grid->PrepareCellHint(middle(3, 3), hint, at, colour));
    EXPECT_EQ(hint, "note");
    EXPECT_EQ(at, (TPoint{r.Left, r.Top}));
    const QImage image = renderToImage(*grid);
    EXPECT_EQ(image.pixelColor(r.Left + 3, r.Top + 1), QColor(Qt::red)) << "the mark";
    EXPECT_NE(image.pixelColor(r.Right - 4, r.Top + 1), QColor(Qt::red));
}

// The scroll bar laid over a hovered cell stands where the cell paints its own: mirrored, at
// the cell's left.
TEST_F(MirroredInput, AHoveredCellsScrollBarStandsWhereTheCellPaintsIt) {
    grid->AddScrollBar(2, 2, false);
    grid->SetScrollProp(2, 2, {20, 100});
    const TPoint at = middle(2, 2);
    mouseMove(*grid, at.X, at.Y);
    const TScrollBar* bar = grid->Private().FScrollBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->Visible());
    EXPECT_EQ(bar->Left(), grid->CellRect(2, 2).Left + grid->GridLineWidth());
}

// A drag held at the window's right edge scrolls towards the first columns, which stand there.
TEST_F(MirroredInput, ADragHeldAtTheRightEdgeScrollsTowardsTheFirstColumns) {
    grid->SetColCount(40);
    grid->SetLeftCol(10);
    TDragScrollOptions& options = grid->DragScrollOptions();
    options.Active = true;
    options.Delays.InitialDelay = 100;
    bool accept = false;
    grid->DragOver(nullptr, grid->Width() - 5, 150, dsDragEnter, accept);
    advance(100);
    EXPECT_EQ(grid->LeftCol(), 9);
    grid->DragOver(nullptr, grid->Width() - 5, 150, dsDragLeave, accept);
}

}  // namespace

namespace {

// Mirrored, the step over a fixed column goes the way the arrow points: Left over it to the
// higher columns, Right back, a hidden column beyond it left out.
TEST_F(MirroredInput, ArrowsStepOverAFixedColumnTheWayTheyPoint) {
    grid->SetColCount(7);
    grid->Navigation().SkipFixedCells = true;
    grid->HideColumn(4);
    grid->OnIsFixedCell = [](TObject*, int, int ACol, bool& IsFixed) { IsFixed = ACol == 3; };
    const auto at = [&] { return grid->Cells(grid->RealColIndex(grid->Col()), grid->Row()); };
    grid->FocusCell(2, 3);
    press(VK_LEFT);
    EXPECT_EQ(at(), "5:3");
    press(VK_RIGHT);
    EXPECT_EQ(at(), "2:3");
    grid->OnIsFixedCell = nullptr;
}

}  // namespace
