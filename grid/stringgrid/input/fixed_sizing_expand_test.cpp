/*
 * Unit checks driving the grid with synthetic mouse messages: sizing the fixed column and row by
 * their borders, the platform grid's own border sizing, the node button of the header row and a
 * cell's expand button. The fixture notes each event into log, so a test compares the exact order
 * of events with widths and heights read back from the grid. Most size numbers come from the start
 * size plus how far the pointer moved from the press: for example 60 + 101 - 61 = 100.
 */
#include "grid/stringgrid/input/input_fixture.h"
#include "grid/stringgrid/model/cell_graphic.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/paint/html_hint_window.h"

namespace {

// The fixture's fixed column is 60 pixels wide and its fixed row 20 high: their borders lie at
// 61 and 21.
class FixedSizing : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // Each handler appends one line to log, so the order of the events is checked as well as
        // their values.
        grid->OnClickCell = [this](TObject*, int ARow, int ACol) { note(QStringLiteral("ClickCell %1,%2").arg(ACol).arg(ARow)); };
        grid->OnColumnSizing = [this](TObject*, int ACol, int Size) { note(QStringLiteral("ColumnSizing %1 %2").arg(ACol).arg(Size)); };
        grid->OnRowSizing = [this](TObject*, int ARow, int Size) { note(QStringLiteral("RowSizing %1 %2").arg(ARow).arg(Size)); };
        grid->OnEndColumnSize = [this](TObject*, int ACol) { note(QStringLiteral("EndColumnSize %1").arg(ACol)); };
        grid->OnEndRowSize = [this](TObject*, int ARow) { note(QStringLiteral("EndRowSize %1").arg(ARow)); };
    }
    void hover(int X, int Y) { mouseMessage(*grid, WM_MOUSEMOVE, X, Y); }
    void press(int X, int Y) { mouseMessage(*grid, WM_LBUTTONDOWN, X, Y, MK_LBUTTON); }
    void moveHeld(int X, int Y) { mouseMessage(*grid, WM_MOUSEMOVE, X, Y, MK_LBUTTON); }
    void release(int X, int Y) { mouseMessage(*grid, WM_LBUTTONUP, X, Y); }
    void drag(int X1, int Y1, int X2, int Y2) {
        hover(X1, Y1);
        press(X1, Y1);
        moveHeld(X2, Y2);
        release(X2, Y2);
    }
    // Gives an empty string when the scroll hint window is missing or hidden, so a closed hint and
    // an absent one read the same.
    QString hintText() const {
        const THTMLHintWindow* hint = grid->ScrollHintWindow();
        return hint && hint->Visible() ? hint->Caption() : QString();
    }
};

TEST_F(FixedSizing, DraggingTheFixedColumnsBorderSizesItOnRelease) {
    grid->MouseActions().SizeFixedCol = true;
    grid->OnUpdateColumnSize = [this](TObject*, int ACol, int& AWidth) {
        note(QStringLiteral("UpdateColumnSize %1 %2").arg(ACol).arg(AWidth));
        AWidth += 5;
    };
    const TGridRect before = grid->Selection();
    // The hover arms the sizing first; a press without a move over the border before it would be a
    // plain press.
    hover(61, 70);
    press(61, 70);
    moveHeld(101, 70);
    // The line follows the pointer; the column keeps its width until the release.
    EXPECT_EQ(grid->ColWidths(0), 60);
    // The release sets 100 and reports the end; the update event then adds 5, so the width ends at
    // 105, and the event is seen with the width before that change.
    release(101, 70);
    EXPECT_EQ(grid->ColWidths(0), 105);
    EXPECT_EQ(log, (QStringList{"ColumnSizing 0 100", "EndColumnSize 0", "UpdateColumnSize 0 100"}));
    // A press that starts a sizing does not select the cell under it.
    EXPECT_EQ(grid->Selection(), before);
}

TEST_F(FixedSizing, DraggingTheFixedRowsBorderSizesItOnRelease) {
    grid->MouseActions().SizeFixedRow = true;
    // The row's border lies at 21, so 20 + 46 - 21 gives 45.
    drag(150, 21, 150, 46);
    EXPECT_EQ(grid->RowHeights(0), 45);
    EXPECT_EQ(log, (QStringList{"RowSizing 0 45", "EndRowSize 0"}));
}

TEST_F(FixedSizing, ThePressKeepsItsDistanceFromTheBorder) {
    // Grabbed two pixels left of the border and let go where it was grabbed: nothing changes.
    grid->MouseActions().SizeFixedCol = true;
    // Two pixels left of border 61 is still inside the three-pixel grab zone; a move to the same
    // spot still reports a sizing, of the unchanged 60.
    drag(59, 70, 59, 70);
    EXPECT_EQ(grid->ColWidths(0), 60);
    EXPECT_EQ(log, (QStringList{"ColumnSizing 0 60", "EndColumnSize 0"}));
    // 60 + 33 - 63 = 30: the pointer's distance from the border is kept, not snapped onto it.
    drag(63, 70, 33, 70);
    EXPECT_EQ(grid->ColWidths(0), 30);
    // Dragged past the grid's left edge the column shrinks to nothing, not below.
    const int border = 31;
    // 30 + (-20) - 31 = -21, which is clamped to 0.
    drag(border, 70, -20, 70);
    EXPECT_EQ(grid->ColWidths(0), 0);
}

TEST_F(FixedSizing, WithoutTheOptionOrAfterLeavingABorderPressIsAPlainPress) {
    const TPoint p{61, grid->CellRect(1, 3).Top + 5};
    // Without SizeFixedCol the same press lands in cell 1,3 and the drag does not size anything.
    drag(p.X, p.Y, p.X + 30, p.Y);
    EXPECT_EQ(grid->ColWidths(0), 60);
    EXPECT_EQ(log.first(), "ClickCell 1,3");

    log.clear();
    grid->MouseActions().SizeFixedCol = true;
    hover(p.X, p.Y);
    // The leave message drops the armed sizing, so the press that follows is a plain press even on
    // the border.
    grid->Perform(CM_MOUSELEAVE, 0, 0);
    press(p.X, p.Y);
    release(p.X, p.Y);
    EXPECT_EQ(grid->ColWidths(0), 60);
    EXPECT_EQ(log, (QStringList{"ClickCell 1,3"}));
}

TEST_F(FixedSizing, TheSizingLineIsDrawnWhereThePointerIs) {
    grid->MouseActions().SizeFixedCol = true;
    hover(61, 70);
    const QImage plain = renderToImage(*grid);
    press(61, 70);
    moveHeld(150, 70);
    const QImage sizing = renderToImage(*grid);
    int onLine = 0, elsewhere = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != sizing.pixel(x, y)) ++(x == 150 ? onLine : elsewhere);
    EXPECT_GT(onLine, 50);
    EXPECT_EQ(elsewhere, 0);
    release(150, 70);
    // 60 + 150 - 61 = 149.
    EXPECT_EQ(grid->ColWidths(0), 149);
    // The line goes with the release.
    grid->SetColWidths(0, 60);
    hover(61, 70);
    // Once the width is back to 60, the picture is exactly the plain one, so the release left no
    // trace of the line.
    EXPECT_EQ(renderToImage(*grid), plain);
}

TEST_F(FixedSizing, TheSizingHintShowsTheSizeUntilTheRelease) {
    grid->HintShowSizing = true;
    grid->MouseActions().SizeFixedCol = true;
    hover(61, 70);
    press(61, 70);
    moveHeld(91, 70);
    // 60 + 91 - 61 = 90, shown as the fixed sizing hint with the "cw" key.
    EXPECT_EQ(hintText(), "cw=<b>90</b>");
    release(91, 70);
    // The release closes the hint.
    EXPECT_EQ(hintText(), "");

    grid->SetOptions(grid->Options() | goRowSizing);
    const TRect r = grid->CellRect(0, 3);
    hover(20, r.Bottom);
    press(20, r.Bottom);
    moveHeld(20, r.Bottom + 10);
    moveHeld(20, r.Bottom + 15);
    // This is the platform's own row sizing: the row's 20 pixels grown by the 15 dragged, measured
    // from the row's cell rather than from the fixed row.
    EXPECT_EQ(hintText(), "rh=<b>35</b>");
    // One sizing event is sent for each move, so both steps are reported, not only the last.
    EXPECT_EQ(log.filter("RowSizing"), (QStringList{"RowSizing 3 30", "RowSizing 3 35"}));
    release(20, r.Bottom + 15);
    EXPECT_EQ(hintText(), "");
    EXPECT_EQ(grid->RowHeights(3), 35);
}

TEST_F(FixedSizing, AHeaderBorderDragReportsEveryStep) {
    grid->SetOptions(grid->Options() | goColSizing);
    const TRect h = grid->CellRect(2, 0);
    hover(h.Right, 10);
    press(h.Right, 10);
    moveHeld(h.Right + 10, 10);
    moveHeld(h.Right + 25, 10);
    release(h.Right + 25, 10);
    EXPECT_EQ(grid->ColWidths(2), 85);
    // A header border drag reports each step: the width grows by the 10 pixels and then the 25
    // pixels dragged.
    EXPECT_EQ(log.filter("ColumnSizing"), (QStringList{"ColumnSizing 2 70", "ColumnSizing 2 85"}));
}

// The platform grid sizes live as the border moves; the end of the sizing, its scaling of the
// other columns or rows and the width the update event sets come once, at the release.
TEST_F(FixedSizing, ASizingDragEndsOnceAtTheRelease) {
    grid->SetOptions(grid->Options() | goColSizing | goRowSizing);
    grid->MouseActions().AllColumnSize = true;
    grid->MouseActions().AllRowSize = true;
    for (int c = 1; c < grid->ColCount(); ++c) grid->SetColWidths(c, 60);
    int updates = 0;
    grid->OnUpdateColumnSize = [&](TObject*, int, int& AWidth) {
        ++updates;
        AWidth = 50;
    };
    grid->OnEndColumnSize = [this](TObject*, int ACol) {
        note(QStringLiteral("EndColumnSize %1 at %2").arg(ACol).arg(grid->ColWidths(ACol)));
    };
    const TRect h = grid->CellRect(2, 0);
    hover(h.Right, 10);
    press(h.Right, 10);
    moveHeld(h.Right + 15, 10);
    moveHeld(h.Right + 30, 10);
    EXPECT_EQ(log.filter("EndColumnSize"), QStringList());
    // While the border moves, only the dragged column changes; the other columns are scaled at the
    // release alone.
    EXPECT_EQ(grid->ColWidths(3), 60) << "no scaling while the border moves";
    release(h.Right + 30, 10);
    // At the end the dragged column is 60 + 30 = 90, before the update event runs.
    EXPECT_EQ(log.filter("EndColumnSize"), QStringList{"EndColumnSize 2 at 90"});
    EXPECT_EQ(updates, 1);
    // The update event runs once and sets the dragged column to 50, while AllColumnSize has
    // already given every other column the 90 reached.
    EXPECT_EQ(grid->ColWidths(2), 50);
    for (int c : {1, 3, grid->ColCount() - 1}) EXPECT_EQ(grid->ColWidths(c), 90) << c;

    for (int r = 1; r < grid->RowCount(); ++r) grid->SetRowHeights(r, 20);
    const TRect v = grid->CellRect(0, 2);
    hover(10, v.Bottom);
    press(10, v.Bottom);
    moveHeld(10, v.Bottom + 5);
    moveHeld(10, v.Bottom + 10);
    EXPECT_EQ(log.filter("EndRowSize"), QStringList());
    release(10, v.Bottom + 10);
    EXPECT_EQ(log.filter("EndRowSize"), QStringList{"EndRowSize 2"});
    EXPECT_EQ(grid->RowHeights(2), 30);
    // The row drag of 10 pixels gives 30, and AllRowSize gives the same height to the other rows.
    for (int r : {1, 3}) EXPECT_EQ(grid->RowHeights(r), 30) << r;
}

// Mirrored, a column's border shows at its left edge and a drag to the left widens it.
TEST_F(FixedSizing, MirroredBordersAreTakenWhereTheyShow) {
    SetSysLocaleMiddleEastForTests(true);
    grid->SetBiDiMode(bdRightToLeft);
    // Mirrored, the layout's x runs from the right edge, so shownX - n is layout x n.
    const int shownX = grid->Width() - 1;  // of the layout's x 0
    grid->MouseActions().SizeFixedCol = true;
    // Layout x 61 to 101, the same drag as the unmirrored one, again gives 100.
    drag(shownX - 61, 70, shownX - 101, 70);
    EXPECT_EQ(grid->ColWidths(0), 100);
    EXPECT_EQ(log, (QStringList{"ColumnSizing 0 100", "EndColumnSize 0"}));

    log.clear();
    grid->SetOptions(grid->Options() | goColSizing);
    const TRect h = grid->CellRect(2, 0);
    // Mirrored, the border of column 2 lies just left of its shown rectangle, so a drag further
    // left widens it by 10 and then 25.
    hover(h.Left - 1, 10);
    press(h.Left - 1, 10);
    moveHeld(h.Left - 11, 10);
    moveHeld(h.Left - 26, 10);
    release(h.Left - 26, 10);
    EXPECT_EQ(grid->ColWidths(2), 85);
    EXPECT_EQ(log.filter("ColumnSizing"), (QStringList{"ColumnSizing 2 70", "ColumnSizing 2 85"}));
    // This resets the locale for the tests that follow; EXPECT failures do not stop the test, so
    // the reset still runs.
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

// Rows 2-4 and 5-6 are nodes; the header row carries a node button of its own.
class HeaderNodeButton : public FixedSizing {
protected:
    void SetUp() override {
        FixedSizing::SetUp();
        grid->AddNode(2, 3);
        grid->AddNode(5, 2);
        grid->AddNode(0, 1);
    }
    void clickHeaderNode() {
        int x = 1;
        while (!grid->IsInNodeButton(0, x)) ++x;
        click(*grid, x, 10);
    }
};

TEST_F(HeaderNodeButton, OpensAndClosesEveryNodeAtOnce) {
    grid->MouseActions().NodeAllExpandContract = true;
    // The header's glyph shows what the next click does: open, it closes all.
    clickHeaderNode();
    // Closing all nodes hides two rows of the three-row node and one of the two-row node: 8
    // becomes 5.
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_TRUE(grid->GetNodeState(2) && grid->GetNodeState(3));
    // A node state of true means closed, and the header's own node follows the others.
    EXPECT_TRUE(grid->GetNodeState(0));
    clickHeaderNode();
    EXPECT_EQ(grid->RowCount(), 8);
    EXPECT_FALSE(grid->GetNodeState(2) || grid->GetNodeState(5));
    EXPECT_FALSE(grid->GetNodeState(0));
}

TEST_F(HeaderNodeButton, DoesNothingWithoutTheOption) {
    clickHeaderNode();
    // Without NodeAllExpandContract, a click on the header's node button leaves all eight rows
    // shown.
    EXPECT_EQ(grid->RowCount(), 8);
}

// Cell (2, 3) is an expand cell that opens to 60 pixels.
class ExpandButton : public FixedSizing {
protected:
    void SetUp() override {
        FixedSizing::SetUp();
        grid->AddExpand(2, 3, 60);
        grid->OnExpandClick = [this](TObject*, int ACol, int ARow, bool Expanded) {
            note(QStringLiteral("ExpandClick %1,%2 %3").arg(ACol).arg(ARow).arg(Expanded));
        };
    }
    TPoint button() const {
        TRect r;
        grid->GetExpandButtonRect(2, 3, r);
        // The middle of the expand button's rectangle, read again for each use because the
        // rectangle moves when the row height changes.
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // The cell graphic's boolean holds the button's pushed state.
    bool pushed() const { return grid->GetCellGraphic(2, 3)->CellBoolean; }
};

TEST_F(ExpandButton, AClickOnTheButtonTogglesTheCellAndItsRowHeight) {
    const QString before = cell();
    const TPoint b = button();
    press(b.X, b.Y);
    EXPECT_TRUE(pushed());
    // The press already pushes the button and reports the cell click, but the toggle waits for the
    // release.
    EXPECT_EQ(log, (QStringList{"ClickCell 2,3"}));
    release(b.X, b.Y);
    EXPECT_FALSE(pushed());
    EXPECT_EQ(grid->RowHeights(3), 60);
    // The current cell stays where it was before the press.
    EXPECT_EQ(cell(), before);
    const TPoint b2 = button();
    click(*grid, b2.X, b2.Y);
    EXPECT_EQ(grid->RowHeights(3), 20);
    EXPECT_EQ(log.filter("Expand"), (QStringList{"ExpandClick 2,3 1", "ExpandClick 2,3 0"}));
}

TEST_F(ExpandButton, AnAbandonedClickLeavesTheCellButTheButtonComesUp) {
    const TPoint b = button();
    // Released away from the button.
    press(b.X, b.Y);
    // Released over a plain cell: the button comes up and the row keeps its 20 pixels.
    release(middle(4, 3).X, middle(4, 3).Y);
    EXPECT_FALSE(pushed());
    EXPECT_EQ(grid->RowHeights(3), 20);
    // Released over the button of another expand cell.
    grid->AddExpand(4, 3, 80);
    TRect other;
    grid->GetExpandButtonRect(4, 3, other);
    press(b.X, b.Y);
    release(other.Left + 5, other.Top + 5);
    EXPECT_FALSE(pushed());
    // Released over a different expand button, neither cell toggles: only the button that was
    // pressed counts.
    EXPECT_FALSE(grid->GetExpandState(2, 3) || grid->GetExpandState(4, 3));
    EXPECT_TRUE(log.filter("Expand").isEmpty());
}

TEST_F(ExpandButton, WorksInACellThatMayNotBeEdited) {
    // Expand buttons never look disabled, so they never are.
    grid->OnCanEditCell = [](TObject*, int, int, bool& CanEdit) { CanEdit = false; };
    const TPoint b = button();
    click(*grid, b.X, b.Y);
    EXPECT_EQ(grid->RowHeights(3), 60);
}

TEST_F(ExpandButton, AButtonRightOfAHiddenColumnStillToggles) {
    grid->HideColumn(1);
    TRect r;
    // With column 1 hidden, stored column 2 shows as column 1, so the button is looked up and
    // reported by its display column.
    grid->GetExpandButtonRect(1, 3, r);
    ASSERT_FALSE(r.IsEmpty()) << "display column 1 shows the expand cell";
    click(*grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    EXPECT_EQ(grid->RowHeights(3), 60);
    EXPECT_EQ(log.filter("Expand"), (QStringList{"ExpandClick 1,3 1"}));
}

TEST_F(ExpandButton, TheButtonUnderThePointerIsDrawnHoveredUntilThePointerGoes) {
    // Flat with colour tones: the buttons are drawn in the tone of their state.
    TColorTones tones;
    tones.Background.BrushColor = 0xF0F0F0;
    tones.Hover.BrushColor = 0x40C0F0;
    grid->SetColorTones(tones);
    grid->SetFlat(true);
    TRect r;
    grid->GetExpandButtonRect(2, 3, r);
    auto face = [&] { return renderToImage(*grid).copy(r.Left, r.Top, r.Width(), r.Height()); };
    const QImage plain = face();
    const TPoint b = button();
    mouseMessage(*grid, WM_MOUSEMOVE, b.X, b.Y);
    EXPECT_NE(face(), plain);
    // The hovered button is held as a column and row pair in the private part.
    EXPECT_EQ(grid->Private().FHoverButton, (TPoint{2, 3}));
    mouseMessage(*grid, WM_MOUSEMOVE, middle(4, 3).X, middle(4, 3).Y);
    EXPECT_EQ(face(), plain);
    mouseMessage(*grid, WM_MOUSEMOVE, b.X, b.Y);
    // The mouse leave alone, with no further move, draws the button plain again.
    grid->Perform(CM_MOUSELEAVE);
    EXPECT_EQ(face(), plain);
}

TEST_F(ExpandButton, APressBesideTheButtonIsAPlainPress) {
    const TRect r = grid->CellRect(2, 3);
    // Inside the cell but off the button, the press only makes it the current cell and does not
    // expand it.
    click(*grid, r.Left + 5, r.Bottom - 3);
    EXPECT_EQ(cell(), "2,3");
    EXPECT_FALSE(grid->GetExpandState(2, 3));
}

}  // namespace
