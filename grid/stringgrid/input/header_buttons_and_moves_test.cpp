#include "grid/stringgrid/input/header_drag_button.h"
#include "grid/stringgrid/input/input_fixture.h"
#include "grid/stringgrid/model/cell_model_records.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/controls/popup_menu.h"
#include "platform/testkit/scripted_drag.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

class HeaderPresses : public InputFixture {
protected:
    void press(TPoint at) { mouseMessage(*grid, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON); }
    void moveTo(TPoint at) { mouseMessage(*grid, WM_MOUSEMOVE, at.X, at.Y, MK_LBUTTON); }
    void release(TPoint at) { mouseMessage(*grid, WM_LBUTTONUP, at.X, at.Y); }
    // A press, moves over the cells between, and a hold at the end: the button stays down.
    void dragTo(TPoint from, TPoint to) {
        mouseMessage(*grid, WM_MOUSEMOVE, from.X, from.Y);
        press(from);
        moveTo({(from.X + to.X) / 2, (from.Y + to.Y) / 2});
        moveTo(to);
    }
    TExStringGridPrivate& d() { return grid->Private(); }
    TPoint screen(int X, int Y) const { return grid->ClientToScreen({X, Y}); }
    QRgb pixel(int X, int Y) { return renderToImage(*grid).pixel(X, Y); }
};

using FixedAsButtons = HeaderPresses;

// Held on a hovered header, the button shows the pressed colours until it comes up: the
// header is repainted at the press and at the release, as a button or not, either way the
// columns run.
TEST_F(FixedAsButtons, AHoveredHeaderShowsThePressedColoursWhileHeld) {
    constexpr TColor Hover = 0xFF00FF, Down = 0x00FF00;  // the same in either byte order
    grid->Look = glXP;
    grid->HoverFixedCells = hfFixedRows;
    grid->DUDGradientHoverFrom = grid->DUDGradientHoverTo = Hover;
    grid->DUDGradientDownFrom = grid->DUDGradientDownTo = Down;
    grid->SetCells(2, 0, "");
    for (const bool mirrored : {false, true})
        for (const bool asButton : {false, true}) {
            SCOPED_TRACE(QStringLiteral("mirrored %1, as button %2").arg(mirrored).arg(asButton).toStdString());
            SetSysLocaleMiddleEastForTests(mirrored);
            grid->SetBiDiMode(mirrored ? bdRightToLeft : bdLeftToRight);
            grid->FixedAsButtons = asButton;
            const TRect h = grid->CellRect(2, 0);
            const TPoint at = middle(2, 0), inside{h.Left + 10, h.Top + 6};
            const auto shown = [&] { return TColor(pixel(inside.X, inside.Y) & 0xFFFFFF); };
            mouseMessage(*grid, WM_MOUSEMOVE, at.X, at.Y);
            EXPECT_EQ(shown(), Hover);
            {
                TInvalidationRecorder repainted;
                press(at);
                EXPECT_TRUE(repainted.Covers(inside)) << "at the press";
            }
            EXPECT_EQ(shown(), Down);
            {
                TInvalidationRecorder repainted;
                release(at);
                EXPECT_TRUE(repainted.Covers(inside)) << "at the release";
            }
            EXPECT_EQ(shown(), Hover);
        }
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

TEST_F(FixedAsButtons, AHeaderCellIsDrawnDownWhileHeldAndClicksOnReleaseOverIt) {
    grid->FixedAsButtons = true;
    QList<QPoint> clicks;
    grid->OnButtonClick = [&](TObject*, int ACol, int ARow) { clicks << QPoint(ACol, ARow); };
    const TRect h = grid->CellRect(2, 0);
    const QRgb up = pixel(h.Left, h.Top + 5);
    press(middle(2, 0));
    EXPECT_NE(pixel(h.Left, h.Top + 5), up) << "drawn down";
    EXPECT_TRUE(clicks.isEmpty());
    release(middle(2, 0));
    EXPECT_EQ(pixel(h.Left, h.Top + 5), up) << "drawn up again";
    EXPECT_EQ(clicks, (QList<QPoint>{{2, 0}}));

    // Fixed-column cells are buttons too.
    click(*grid, middle(0, 3).X, middle(0, 3).Y);
    EXPECT_EQ(clicks.last(), QPoint(0, 3));
}

TEST_F(FixedAsButtons, NoClickWhenReleasedElsewhereOrWhenOffOrWithoutFixedLines) {
    QList<QPoint> clicks;
    grid->OnButtonClick = [&](TObject*, int ACol, int ARow) { clicks << QPoint(ACol, ARow); };
    clickCell(2, 0);
    grid->FixedAsButtons = true;
    press(middle(2, 0));
    release(middle(3, 0));
    EXPECT_FALSE(d().FHeld.holds(TExStringGridPrivate::hpFixedButton));
    grid->SetOptions(grid->Options() & ~goFixedVertLine);
    clickCell(2, 0);
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_EQ(d().FHeld.cellButton(), (TPoint{-1, -1}));
}

// A header cell that is a button and also drops down or expands: one press, one action.
TEST_F(FixedAsButtons, PressingItsDropDownButtonIsNoClick) {
    grid->FixedAsButtons = true;
    QList<QPoint> clicks;
    grid->OnButtonClick = [&](TObject*, int ACol, int ARow) { clicks << QPoint(ACol, ARow); };
    grid->ControlLook().FixedDropDownButton = true;
    grid->HoverFixedCells = hfFixedRows;
    TPopupMenu menu{nullptr};
    menu.Items = {"Sort"};
    grid->SetFixedDropDownMenu(&menu);
    const TRect h3 = grid->CellRect(3, 0);
    mouseMessage(*grid, WM_MOUSEMOVE, h3.Right - 8, h3.Top + 5);
    click(*grid, h3.Right - 8, h3.Top + 5);
    EXPECT_EQ(driver().menus().size(), 1u);
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_FALSE(d().FHeld.holds(TExStringGridPrivate::hpFixedButton));
}

// A menu popped up from the cell's drop-down button, or a drag out of the header, takes the
// release: no release message comes, yet the cell comes up and the next header click clicks.
TEST_F(FixedAsButtons, WhatTakesTheReleaseLetsThePushedCellUp) {
    struct Case {
        const char* taker;
        std::function<void()> setUp;
        TPoint pressAt, moveTo;  // no move when moveTo is the press point
    };
    const TRect h2 = grid->CellRect(2, 0);
    const TPoint mid = middle(2, 0), onDropButton{h2.Right - 8, h2.Top + 5};
    TPopupMenu menu{nullptr};
    menu.Items = {"Sort"};
    const std::vector<Case> cases = {
        {"menu",
         [&] {
             grid->ControlLook().FixedDropDownButton = true;
             grid->HoverFixedCells = hfFixedRows;
             grid->SetFixedDropDownMenu(&menu);
         },
         onDropButton, onDropButton},
        {"drag",
         [&] {
             grid->SetOptions(grid->Options() & ~goEditing);
             grid->DragDropSettings().OleDropSource = true;
             grid->DragDropSettings().OleColumnDragDrop = true;
             grid->EnhRowColMove = false;
         },
         mid, {mid.X + 20, mid.Y}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taker);
        grid->FixedAsButtons = true;
        QList<QPoint> clicks;
        grid->OnButtonClick = [&](TObject*, int ACol, int ARow) { clicks << QPoint(ACol, ARow); };
        c.setUp();
        const QRgb up = pixel(h2.Left, h2.Top + 5);
        const size_t menusBefore = driver().menus().size();
        ScriptedDrag drag;
        drag.escape();
        mouseMessage(*grid, WM_MOUSEMOVE, c.pressAt.X, c.pressAt.Y);
        press(c.pressAt);
        if (c.moveTo.X != c.pressAt.X) moveTo(c.moveTo);
        EXPECT_EQ(driver().menus().size() - menusBefore + size_t(drag.drags), 1u) << "the release was taken";
        EXPECT_FALSE(d().FHeld.holds(TExStringGridPrivate::hpFixedButton));
        EXPECT_FALSE(d().FHeld.holds(TExStringGridPrivate::hpFixedDropDown));
        EXPECT_EQ(pixel(h2.Left, h2.Top + 5), up) << "drawn up again";
        clickCell(4, 0);
        EXPECT_EQ(clicks, (QList<QPoint>{{4, 0}}));
        TearDown();
        SetUp();
    }
}

TEST_F(FixedAsButtons, AnExpandButtonInAHeaderCellTogglesOnceComesUpAndDoesNotSort) {
    grid->FixedAsButtons = true;
    grid->SortSettings().Show = true;
    grid->AddExpand(2, 0, 60);
    QStringList expands;
    grid->OnExpandClick = [&](TObject*, int ACol, int ARow, bool Expanded) {
        expands << QStringLiteral("%1,%2 %3").arg(ACol).arg(ARow).arg(Expanded);
    };
    TRect b;
    grid->GetExpandButtonRect(2, 0, b);
    const TPoint at{(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2};
    click(*grid, at.X, at.Y);
    EXPECT_EQ(expands, (QStringList{"2,0 1"}));
    EXPECT_FALSE(grid->GetCellGraphic(2, 0)->CellBoolean) << "the expand button came up";
    EXPECT_EQ(grid->SortSettings().Column, -1);
}

class FixedDropDown : public HeaderPresses {
protected:
    void SetUp() override {
        HeaderPresses::SetUp();
        grid->ControlLook().FixedDropDownButton = true;
        grid->HoverFixedCells = hfFixedRows;
        grid->SortSettings().Show = true;
        menu.Items = {"Sort", "Hide"};
        menu.OnItemClick = [this](TObject*, int Index) { note(QStringLiteral("item %1").arg(Index)); };
        grid->SetFixedDropDownMenu(&menu);
    }
    TPoint onButton(int ACol) const {
        const TRect h = grid->CellRect(ACol, 0);
        return {h.Right - 8, h.Top + 5};
    }
    TPopupMenu menu{nullptr};
};

TEST_F(FixedDropDown, ThePressOnTheButtonPopsTheMenuUpUnderItAndDoesNotSort) {
    grid->OnFixedDropDownClick = [&](TObject*, int ACol, int ARow, TPopupMenu*& AMenu, bool&) {
        note(QStringLiteral("drop %1,%2 tag %3").arg(ACol).arg(ARow).arg(AMenu ? AMenu->Tag : -1));
    };
    driver().answerNextMenu(2);
    const QString column3 = grid->Cells(3, 1);
    click(*grid, onButton(3).X, onButton(3).Y);
    EXPECT_EQ(log, (QStringList{"drop 3,0 tag 3", "item 1"}));
    ASSERT_EQ(driver().menus().size(), 1u);
    const TRect h = grid->CellRect(3, 0);
    EXPECT_EQ(TPoint(driver().menus()[0].X, driver().menus()[0].Y), screen(h.Right - 16, h.Bottom));
    EXPECT_FALSE(driver().menus()[0].RightAligned);
    EXPECT_EQ(grid->SortSettings().Column, -1);
    EXPECT_EQ(grid->Cells(3, 1), column3);
    EXPECT_FALSE(d().FNoMouseLeave);
    EXPECT_EQ(d().FHoverFixedX, -1);
}

// Mirrored, the button shows at the cell's left: the menu drops from below the point that
// turns into the layout's (right - 16, bottom), inside the cell it belongs to.
TEST_F(FixedDropDown, MirroredTheMenuPopsUpUnderTheButtonWhereItShows) {
    SetSysLocaleMiddleEastForTests(true);
    grid->SetBiDiMode(bdRightToLeft);
    const TRect h = grid->CellRect(3, 0);
    click(*grid, h.Left + 8, h.Top + 5);
    EXPECT_EQ(driver().menus().size(), 1u);
    if (!driver().menus().empty()) {
        EXPECT_EQ(TPoint(driver().menus()[0].X, driver().menus()[0].Y), screen(h.Left + 16, h.Bottom));
        EXPECT_TRUE(driver().menus()[0].RightAligned) << "opens leftward, off the header";
    }
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

TEST_F(FixedDropDown, TheEventMayTakeTheMenuAwayOrKeepTheCellHighlighted) {
    grid->OnFixedDropDownClick = [&](TObject*, int, int, TPopupMenu*& AMenu, bool& Keep) {
        AMenu = nullptr;
        Keep = true;
    };
    click(*grid, onButton(2).X, onButton(2).Y);
    EXPECT_TRUE(driver().menus().empty());
    EXPECT_TRUE(d().FNoMouseLeave);
    // The pointer leaving keeps the highlight; only a reset ends it.
    grid->Perform(CM_MOUSELEAVE);
    EXPECT_EQ(d().FHoverFixedX, 2);
    grid->ResetFixedCellHighlight();
    EXPECT_FALSE(d().FNoMouseLeave);
    EXPECT_EQ(d().FHoverFixedX, -1);
    EXPECT_EQ(d().FHoverFixedY, -1);
}

TEST_F(FixedDropDown, NoMenuBesideTheButtonOrWhereTheColumnShowsNone) {
    grid->OnCanShowFixedDropDown = [](TObject*, int ACol, bool& CanShow) { CanShow = ACol != 4; };
    click(*grid, onButton(4).X, onButton(4).Y);
    const TPoint beside = middle(2, 0);
    click(*grid, beside.X, beside.Y);
    EXPECT_TRUE(driver().menus().empty());
    EXPECT_EQ(grid->SortSettings().Column, 2) << "a plain header click still sorts";
    grid->HoverFixedCells = hfNone;
    click(*grid, onButton(3).X, onButton(3).Y);
    EXPECT_TRUE(driver().menus().empty());
}

// A merged header is painted whole by its base cell, which shows its base column's button at the
// merged right edge: the pointer over any part hovers it, and the press there drops the menu for
// the base column. Hidden columns left of and inside the header change nothing.
TEST_F(FixedDropDown, AMergedHeaderShowsAndDropsItsBaseColumnsButtonAtItsRightEdge) {
    struct TCase {
        std::vector<int> hidden;  // stored columns
        int base, last;           // the header's shown columns
    };
    grid->Look = glXP;
    grid->OnCanShowFixedDropDown = [](TObject*, int ACol, bool& CanShow) { CanShow = ACol == 2; };
    grid->OnFixedDropDownClick = [&](TObject*, int ACol, int ARow, TPopupMenu*&, bool&) {
        note(QStringLiteral("drop %1,%2").arg(ACol).arg(ARow));
    };
    grid->MergeCells(2, 0, 3, 1);
    for (const TCase& c : {TCase{{}, 2, 4}, TCase{{1, 3}, 1, 2}}) {
        SCOPED_TRACE(c.hidden.size());
        grid->UnHideColumnsAll();
        for (const int col : c.hidden) grid->HideColumn(col);
        log.clear();
        const size_t menus = driver().menus().size();
        // The cell rectangle of any part is the whole header's; its parts are the columns' widths.
        const TRect h = grid->CellRect(c.base, 0);
        for (int part = c.base; part <= c.last; ++part) {
            const int x = h.Left + grid->ColWidths(c.base) * (part - c.base) + 5;
            mouseMessage(*grid, WM_MOUSEMOVE, x, h.Top + 5);
            EXPECT_EQ(TColor(pixel(h.Right - 8, h.Top + 9) & 0xFFFFFF), clBlack) << "part " << part;
        }
        const TPoint button = onButton(c.base);
        mouseMessage(*grid, WM_MOUSEMOVE, button.X, button.Y);
        click(*grid, button.X, button.Y);
        EXPECT_EQ(log, QStringList{QStringLiteral("drop %1,0").arg(c.base)});
        EXPECT_EQ(driver().menus().size(), menus + 1);
    }
}

class EnhancedMoves : public HeaderPresses {
protected:
    void SetUp() override {
        HeaderPresses::SetUp();
        grid->SetOptions(grid->Options() | goColMoving | goRowMoving);
        grid->DragDropSettings().ShowCells = false;
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->ColCount(); ++c) grid->SetCells(c, r, text(c, r));
    }
    TRect arrowAt(TArrowWindow* arrow) const { return arrow->BoundsRect(); }
};

TEST_F(EnhancedMoves, AMovedColumnDragsAHeaderButtonAndArrowsMarkWhereItLands) {
    QList<int> moving;
    grid->OnColumnMoving = [&](TObject*, int ACol, bool&) { moving << ACol; };
    const TPoint from = middle(2, 0), to = middle(4, 0);
    dragTo(from, to);
    THeaderDragButton* button = d().MoveButton;
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Visible());
    EXPECT_EQ(button->Caption(), "2:0");
    const TRect h2 = grid->CellRect(2, 0), h4 = grid->CellRect(4, 0);
    const TPoint pressAt = screen(to.X - (from.X - h2.Left), to.Y - (from.Y - h2.Top));
    EXPECT_EQ(button->BoundsRect(), (TRect{pressAt.X, pressAt.Y, pressAt.X + 60, pressAt.Y + 20}));
    // Moving right, the arrows stand on the target's right edge, below and above its header.
    ASSERT_TRUE(d().ArwU->Visible() && d().ArwD->Visible());
    EXPECT_EQ(d().ArwU->Left(), screen(h4.Right - 5, 0).X);
    EXPECT_EQ(d().ArwU->Top(), screen(0, h4.Bottom).Y);
    EXPECT_EQ(d().ArwD->Top(), screen(0, h4.Top - 8).Y);
    EXPECT_FALSE(d().ArwL->Visible());
    EXPECT_EQ(moving.last(), 4);
    EXPECT_EQ(grid->Cursor(), crDrag);

    release(to);
    EXPECT_EQ(grid->Cells(4, 3), "2:3");
    EXPECT_EQ(grid->Cells(2, 3), "3:3");
    EXPECT_FALSE(button->Visible());
    EXPECT_FALSE(d().ArwU->Visible() || d().ArwD->Visible());
    EXPECT_EQ(grid->Cursor(), crDefault);
}

// Mirrored, a column moving to higher columns goes left: the arrows stand on the target's
// left edge, where the column lands.
TEST_F(EnhancedMoves, MirroredTheArrowsStandOnTheEdgeWhereTheColumnLands) {
    SetSysLocaleMiddleEastForTests(true);
    grid->SetBiDiMode(bdRightToLeft);
    const TRect h4 = grid->CellRect(4, 0);
    dragTo(middle(2, 0), middle(4, 0));
    EXPECT_TRUE(d().ArwU->Visible() && d().ArwD->Visible());
    EXPECT_EQ(d().ArwU->Left(), screen(h4.Left - 5, 0).X);
    EXPECT_EQ(d().ArwD->Left(), screen(h4.Left - 5, 0).X);
    release(middle(4, 0));
    EXPECT_EQ(grid->Cells(4, 3), "2:3");
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

// The platform grid's own row drag (no enhanced moving) neither puts a row onto the floating
// footer's row nor takes that row up among the others: cells and heights stay where they were.
TEST_F(EnhancedMoves, ThePlainRowDragLeavesTheFootersRowLast) {
    grid->EnhRowColMove = false;
    grid->FloatingFooter().SetFooterStyle(fsFixedLastRow);
    grid->FloatingFooter().SetVisible(true);
    const int last = grid->RowCount() - 1;
    grid->SetRowHeights(2, 30);
    const auto snapshot = [this] {
        QStringList rows;
        for (int r = 0; r < grid->RowCount(); ++r)
            rows << grid->Cells(1, r) + "/" + QString::number(grid->RowHeights(r));
        return rows;
    };
    const QStringList before = snapshot();
    for (const auto& [from, to] : {std::pair{2, last}, std::pair{last, 2}}) {
        dragTo(middle(0, from), middle(0, to));
        release(middle(0, to));
        EXPECT_EQ(snapshot(), before) << from << " -> " << to;
    }
    dragTo(middle(0, 2), middle(0, 3));
    release(middle(0, 3));
    EXPECT_EQ(grid->Cells(1, 3), before.at(2).section('/', 0, 0)) << "other rows still move";
}

// The grid losing the mouse (a window popping up, the button released elsewhere) abandons the move.
TEST_F(EnhancedMoves, CancelModeAbandonsTheMove) {
    dragTo(middle(2, 0), middle(4, 0));
    ASSERT_EQ(grid->Cursor(), crDrag);
    grid->Perform(WM_CANCELMODE);
    EXPECT_EQ(grid->Cursor(), crDefault);
    EXPECT_FALSE(d().MoveButton->Visible());
    EXPECT_FALSE(d().MoveButton->Enabled());
    EXPECT_FALSE(d().ArwU->Visible() || d().ArwD->Visible());
    release(middle(4, 0));
    EXPECT_EQ(grid->Cells(2, 3), "2:3");
    EXPECT_EQ(grid->Cells(4, 3), "4:3");
}

TEST_F(EnhancedMoves, AMirroredGridsPictureHasItsRightEdgeAtThePointerPlusColumnZero) {
    SetSysLocaleMiddleEastForTests(true);
    grid->SetBiDiMode(bdRightToLeft);
    grid->DragDropSettings().ShowCells = true;
    const TPoint from = middle(2, 0), to = middle(4, 0);
    dragTo(from, to);
    TPictureWindow* picture = d().MoveForm;
    ASSERT_NE(picture, nullptr);
    const TRect h2 = grid->CellRect(2, 0);
    const TPoint at = screen(to.X - (from.X - h2.Left), to.Y - (from.Y - h2.Top));
    EXPECT_EQ(picture->Left() + picture->Width(), at.X + grid->ColWidths(0));
    EXPECT_EQ(picture->Top(), at.Y);
    // Inside the grid lines the picture shows the column as the mirrored grid shows it.
    const QRect inner(2, 2, h2.Width() - 4, 56);
    const QImage shown = renderToImage(*picture).copy(inner).convertToFormat(QImage::Format_RGB32);
    const QImage painted =
        renderToImage(*grid).copy(inner.translated(h2.Left, h2.Top)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, painted);
    release(to);
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

TEST_F(EnhancedMoves, WithShowCellsAPictureOfTheColumnFollowsThePointerInstead) {
    grid->DragDropSettings().ShowCells = true;
    const TPoint from = middle(2, 0), to = middle(4, 0);
    dragTo(from, to);
    TPictureWindow* picture = d().MoveForm;
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->Visible());
    EXPECT_TRUE(d().MoveButton == nullptr || !d().MoveButton->Visible());
    // The header and the visible rows of column 2, as painted in the grid.
    const TRect h2 = grid->CellRect(2, 0), last = grid->CellRect(2, grid->RowCount() - 1);
    EXPECT_EQ(picture->Width(), h2.Width());
    EXPECT_EQ(picture->Height(), last.Bottom - h2.Top);
    EXPECT_EQ(picture->Content().Width(), h2.Width());
    const TPoint at = screen(to.X - (from.X - h2.Left), to.Y - (from.Y - h2.Top));
    EXPECT_EQ(TPoint(picture->Left(), picture->Top()), at);
    // Inside the grid lines the picture shows what the grid shows.
    const QRect inner(2, 2, h2.Width() - 4, 56);
    const QImage shown = renderToImage(*picture).copy(inner).convertToFormat(QImage::Format_RGB32);
    const QImage painted =
        renderToImage(*grid).copy(inner.translated(h2.Left, h2.Top)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, painted);

    release(to);
    EXPECT_EQ(d().MoveForm, nullptr);
    EXPECT_EQ(grid->Cells(4, 3), "2:3");
}

TEST_F(EnhancedMoves, MovingLeftMarksTheTargetsLeftEdge) {
    dragTo(middle(4, 0), middle(2, 0));
    const TRect h2 = grid->CellRect(2, 0);
    EXPECT_EQ(d().ArwU->Left(), screen(h2.Left - 5, 0).X);
    release(middle(2, 0));
    EXPECT_EQ(grid->Cells(2, 5), "4:5");
}

TEST_F(EnhancedMoves, ARefusedTargetShowsNoDropAndTheReleaseMovesNothing) {
    grid->OnColumnMoving = [](TObject*, int ACol, bool& Allow) { Allow = ACol != 4; };
    dragTo(middle(2, 0), middle(4, 0));
    EXPECT_EQ(grid->Cursor(), crNoDrop);
    release(middle(4, 0));
    EXPECT_EQ(grid->Cells(2, 3), "2:3");
    EXPECT_EQ(grid->Cells(4, 3), "4:3");
    EXPECT_EQ(grid->Cursor(), crDefault);
    EXPECT_EQ(grid->SortSettings().Column, -1) << "the release ends the move and sorts nothing";
}

TEST_F(EnhancedMoves, OnColumnMoveRefusingStopsTheMoveAtOnce) {
    QList<int> asked;
    grid->OnColumnMove = [&](TObject*, int ACol, bool& Allow) {
        asked << ACol;
        Allow = false;
    };
    dragTo(middle(2, 0), middle(4, 0));
    EXPECT_TRUE(d().MoveButton == nullptr || !d().MoveButton->Visible());
    release(middle(4, 0));
    EXPECT_EQ(grid->Cells(2, 3), "2:3");
    EXPECT_EQ(asked.first(), 2);
}

TEST_F(EnhancedMoves, ARowMovesFromItsFixedCellWithArrowsBesideTheTargetRow) {
    QList<int> moving;
    grid->OnRowMoving = [&](TObject*, int ARow, bool&) { moving << ARow; };
    dragTo(middle(0, 2), middle(0, 5));
    EXPECT_EQ(d().MoveButton->Caption(), "0:2");
    const TRect r5 = grid->CellRect(0, 5);
    ASSERT_TRUE(d().ArwL->Visible() && d().ArwR->Visible());
    EXPECT_EQ(TPoint(d().ArwL->Left(), d().ArwL->Top()), screen(r5.Left - 10, r5.Bottom - 5));
    EXPECT_EQ(TPoint(d().ArwR->Left(), d().ArwR->Top()), screen(r5.Right, r5.Bottom - 5));
    EXPECT_EQ(moving.last(), 5);
    release(middle(0, 5));
    EXPECT_EQ(grid->Cells(3, 5), "3:2");
    EXPECT_EQ(grid->Cells(3, 2), "3:3");
    EXPECT_FALSE(d().ArwL->Visible());
}

// With rows picked one by one, a Shift press on a row header extends the selection; a row move
// the platform grid starts from it moves the pressed row, not the one an earlier press held.
TEST_F(EnhancedMoves, AShiftPressedRowHeaderMovesThePressedRow) {
    grid->MouseActions().SetDisjunctRowSelect(true);
    QList<int> asked;
    grid->OnRowMove = [&](TObject*, int ARow, bool&) { asked << ARow; };
    click(*grid, middle(0, 2).X, middle(0, 2).Y);
    const TPoint from = middle(0, 5), to = middle(0, 6);
    mouseMessage(*grid, WM_LBUTTONDOWN, from.X, from.Y, MK_LBUTTON | MK_SHIFT);
    mouseMessage(*grid, WM_MOUSEMOVE, from.X, from.Y + 6, MK_LBUTTON | MK_SHIFT);
    mouseMessage(*grid, WM_MOUSEMOVE, to.X, to.Y, MK_LBUTTON | MK_SHIFT);
    mouseMessage(*grid, WM_LBUTTONUP, to.X, to.Y, MK_SHIFT);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.first(), 5);
    EXPECT_EQ(grid->Cells(3, 2), "3:2") << "the row of the earlier press stays";
    EXPECT_EQ(grid->Cells(3, 6), "3:5");
    EXPECT_EQ(grid->Cells(3, 5), "3:6");
}

// A moved row is reported; a synchronised grid repeats row and column moves, once even when it
// is synchronised back.
TEST_F(EnhancedMoves, MovesAreReportedAndRepeatedInTheSynchronisedGrid) {
    TTestStringGrid partner(form);
    partner.SetColCount(grid->ColCount());
    partner.SetRowCount(grid->RowCount());
    for (int r = 0; r < partner.RowCount(); ++r)
        for (int c = 0; c < partner.ColCount(); ++c) partner.SetCells(c, r, "p" + text(c, r));
    grid->SyncGrid().SetGrid(&partner);
    grid->SyncGrid().MoveRow = grid->SyncGrid().MoveColumn = true;
    partner.SyncGrid().SetGrid(grid);
    partner.SyncGrid().MoveRow = partner.SyncGrid().MoveColumn = true;
    QStringList moved;
    grid->OnRowMoved = [&](TObject*, int From, int To) { moved << QStringLiteral("grid %1>%2").arg(From).arg(To); };
    partner.OnRowMoved = [&](TObject*, int From, int To) { moved << QStringLiteral("partner %1>%2").arg(From).arg(To); };

    dragTo(middle(0, 2), middle(0, 5));
    release(middle(0, 5));
    EXPECT_EQ(grid->Cells(3, 5), "3:2");
    EXPECT_EQ(partner.Cells(3, 5), "p3:2");
    EXPECT_EQ(partner.Cells(3, 2), "p3:3");
    EXPECT_EQ(moved, (QStringList{"grid 2>5", "partner 2>5"}));

    dragTo(middle(2, 0), middle(4, 0));
    release(middle(4, 0));
    EXPECT_EQ(partner.Cells(4, 1), "p2:1");
    EXPECT_EQ(partner.Cells(2, 1), "p3:1");
    grid->SyncGrid().SetGrid(nullptr);
    partner.SyncGrid().SetGrid(nullptr);
}

TEST_F(EnhancedMoves, AMovedRowsPictureSpansTheVisibleColumns) {
    grid->DragDropSettings().ShowCells = true;
    dragTo(middle(0, 2), middle(0, 5));
    ASSERT_NE(d().MoveForm, nullptr);
    const TRect first = grid->CellRect(0, 2), last = grid->CellRect(grid->ColCount() - 1, 2);
    EXPECT_EQ(d().MoveForm->Width(), last.Right - first.Left);
    EXPECT_EQ(d().MoveForm->Height(), first.Height());
    release(middle(0, 5));
    EXPECT_EQ(d().MoveForm, nullptr);
    EXPECT_EQ(grid->Cells(3, 5), "3:2");
}

TEST_F(EnhancedMoves, ADragPastTheRightEdgeScrollsHiddenColumnsIn) {
    grid->SetColCount(12);
    const int left = grid->LeftCol();
    dragTo(middle(2, 0), {grid->Width() + 5, 10});
    moveTo({grid->Width() + 6, 10});
    EXPECT_EQ(grid->LeftCol(), left + 2);
    moveTo({5, 10});
    EXPECT_EQ(grid->LeftCol(), left + 1) << "over the fixed column it scrolls back";
    release({5, 10});
}

// Mirrored, the far edge is the left one and the fixed column stands at the right.
TEST_F(EnhancedMoves, AMirroredDragPastTheLeftEdgeScrollsHiddenColumnsIn) {
    SetSysLocaleMiddleEastForTests(true);
    grid->SetBiDiMode(bdRightToLeft);
    grid->SetColCount(12);
    const int left = grid->LeftCol();
    dragTo(middle(2, 0), {-6, 10});
    moveTo({-7, 10});
    EXPECT_EQ(grid->LeftCol(), left + 2);
    moveTo({grid->Width() - 6, 10});
    EXPECT_EQ(grid->LeftCol(), left + 1) << "over the fixed column it scrolls back";
    release({grid->Width() - 6, 10});
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

TEST_F(EnhancedMoves, WithoutTheEnhancedMoveThePlatformGridMovesAlone) {
    grid->EnhRowColMove = false;
    dragTo(middle(2, 0), middle(4, 0));
    EXPECT_TRUE(d().MoveButton == nullptr || !d().MoveButton->Visible());
    EXPECT_FALSE(d().ArwU->Visible());
    release(middle(4, 0));
    EXPECT_EQ(grid->Cells(4, 3), "2:3");
}

// The release that drops a column sorts nothing, whichever move took it; a header click without
// a move still sorts.
TEST_F(EnhancedMoves, TheReleaseThatMovesAColumnDoesNotSort) {
    grid->SortSettings().SetShow(true);
    QList<int> sorted;
    grid->OnClickSort = [&](TObject*, int ACol) { sorted << ACol; };
    for (const bool enhanced : {true, false}) {
        grid->EnhRowColMove = enhanced;
        dragTo(middle(2, 0), middle(4, 0));
        release(middle(4, 0));
        EXPECT_EQ(sorted, QList<int>{}) << "enhanced " << enhanced;
    }
    EXPECT_EQ(grid->Cells(4, 3), "3:3");
    press(middle(3, 0));
    release(middle(3, 0));
    EXPECT_EQ(sorted, QList<int>{3});
}

// A column a handler moves while a header is clicked is no drag that drops it: the click sorts,
// with the header movable or not.
TEST_F(EnhancedMoves, AColumnMovedByTheClickHandlerStopsNoSort) {
    grid->SortSettings().SetShow(true);
    grid->EnhRowColMove = false;
    QList<int> sorted;
    grid->OnClickSort = [&](TObject*, int ACol) { sorted << ACol; };
    grid->OnClick = [&](TObject*) { grid->MoveColumn(4, 5); };
    for (const bool movable : {false, true}) {
        grid->SetOptions(movable ? grid->Options() | goColMoving : grid->Options() & ~goColMoving);
        sorted.clear();
        press(middle(2, 0));
        release(middle(2, 0));
        EXPECT_EQ(sorted, QList<int>{2}) << "movable " << movable;
    }
}

} // namespace

namespace {

int darkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 100;
    return n;
}

TEST_F(EnhancedMoves, TheDragButtonTakesTheHeaderLookAndRendersMarkupCaptions) {
    grid->SetCells(2, 0, "<b>W</b>");
    dragTo(middle(2, 0), middle(4, 0));
    THeaderDragButton* button = d().MoveButton;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Grid, grid);
    const int markup = darkPixels(renderToImage(*button));
    button->SetCaption("<b>W<b>");
    const int plain = darkPixels(renderToImage(*button));
    EXPECT_GT(markup, 0);
    EXPECT_GT(plain, markup * 2) << "a caption without a closing tag shows its tags as text";
    release(middle(4, 0));
}

using RowMoves = InputFixture;

TEST_F(RowMoves, CtrlUpAndDownMoveTheCurrentRowButNotOntoTheFooterRowOfAFixedLastRowFooter) {
    grid->SetFixedRows(1);
    TFloatingFooter& footer = grid->FloatingFooter();
    footer.FooterStyle = fsFixedLastRow;
    footer.Visible = true;
    grid->Navigation().CursorMoveRows = true;
    int moves = 0;
    grid->OnRowMoved = [&](TObject*, int, int) { ++moves; };
    const int last = grid->RowCount() - 1;
    grid->SetCol(1);
    grid->SetRow(last - 2);
    // The current row moves, and the current cell with it; it does not step off it first.
    press(VK_DOWN, ssCtrl);
    EXPECT_EQ(grid->Row(), last - 1);
    EXPECT_EQ(grid->Cells(1, last - 1), text(1, last - 2));
    EXPECT_EQ(grid->Cells(1, last - 2), text(1, last - 1));
    EXPECT_EQ(moves, 1);
    // Above the footer it moves no further.
    press(VK_DOWN, ssCtrl);
    EXPECT_EQ(grid->Row(), last - 1);
    EXPECT_EQ(grid->Cells(1, last - 1), text(1, last - 2)) << "the row stays above the footer";
    EXPECT_EQ(grid->Cells(1, last), text(1, last));
    EXPECT_EQ(moves, 1);
    press(VK_UP, ssCtrl);
    EXPECT_EQ(grid->Row(), last - 2);
    EXPECT_EQ(grid->Cells(1, last - 2), text(1, last - 2));
    EXPECT_EQ(moves, 2);
}

// Fixed footer rows hold what the program puts there: no row moves into them or out of them.
TEST_F(RowMoves, CtrlUpAndDownKeepRowsOutOfTheFixedFooters) {
    grid->SetFixedRows(1);
    grid->SetFixedFooters(2);
    grid->Navigation().CursorMoveRows = true;
    const int lastNormal = grid->RowCount() - 3;
    const auto footers = [&] { return grid->Cells(1, lastNormal + 1) + "|" + grid->Cells(1, lastNormal + 2); };
    const QString kept = footers();
    grid->SetCol(1);
    grid->SetRow(lastNormal - 1);
    press(VK_DOWN, ssCtrl);
    EXPECT_EQ(grid->Row(), lastNormal);
    EXPECT_EQ(grid->Cells(1, lastNormal), text(1, lastNormal - 1));
    press(VK_DOWN, ssCtrl);
    EXPECT_EQ(grid->Row(), lastNormal);
    EXPECT_EQ(grid->Cells(1, lastNormal), text(1, lastNormal - 1)) << "the row stays above the footers";
    EXPECT_EQ(footers(), kept);
    // A block reaching the last normal row stays above them too.
    grid->SetSelection({1, lastNormal - 1, 1, lastNormal});
    press(VK_DOWN, ssCtrl);
    EXPECT_EQ(footers(), kept);
    EXPECT_EQ(grid->Cells(1, lastNormal), text(1, lastNormal - 1));
}

}  // namespace

namespace {

// Columns moved while rows are out of view: the rows come back with their cells under the
// headers they had. Column 1 is left in place: a grouped grid keeps its group texts there.
class ColumnMoves : public InputFixture {
protected:
    QString row(int ARow) const {
        QStringList out;
        for (int c = 0; c < grid->ColCount(); ++c) out << grid->Cells(c, ARow);
        return out.join(' ');
    }
};

TEST_F(ColumnMoves, RowsOutOfViewMoveWithTheirColumns) {
    struct Case {
        const char* how;
        std::function<void(TExStringGrid&)> hide, show;
    };
    const std::vector<Case> cases = {
        {"hidden", [](TExStringGrid& g) { g.HideRow(2); }, [](TExStringGrid& g) { g.UnHideRow(2); }},
        {"range", [](TExStringGrid& g) { g.HideRows(2, 4); }, [](TExStringGrid& g) { g.UnHideRows(2, 4); }},
        {"filtered",
         [](TExStringGrid& g) {
             TFilterData& keep = *g.Filter().Add();
             keep.Column = 1;
             keep.Condition = "1:3";
             g.SetFilterActive(true);
         },
         [](TExStringGrid& g) { g.SetFilterActive(false); }},
        {"grouped",
         [](TExStringGrid& g) {
             g.Group(5);
             g.ContractAll();
         },
         [](TExStringGrid& g) {
             g.ExpandAll();
             g.UnGroup();
         }},
    };
    for (const Case& c : cases) {
        c.hide(*grid);
        grid->MoveColumn(2, 4);
        c.show(*grid);
        for (int r = 1; r < 6; ++r)
            EXPECT_EQ(row(r), QStringLiteral("0:%1 1:%1 3:%1 4:%1 2:%1 5:%1").arg(r)) << c.how << " row " << r;
        // A fresh grid for the next way.
        TearDown();
        SetUp();
    }
}

TEST_F(ColumnMoves, TheSortIndexesFollowTheirColumns) {
    grid->SortSettings().IndexShow = true;
    grid->SortIndexes().AddIndex(3, true);
    grid->SortIndexes().AddIndex(1, false);
    grid->SortSettings().Column = 3;
    grid->MoveColumn(1, 4);
    EXPECT_EQ(grid->SortSettings().Column, 2);
    EXPECT_EQ(grid->SortIndexes().SaveToString(), "u2;d4");
}

// The column where a column moving right lands steps aside towards where that one came from: the
// sort and the current cell stay on it.
TEST_F(ColumnMoves, TheSortAndTheCurrentCellStayOnTheColumnWhereTheMovedOneLands) {
    grid->SortSettings().Column = 4;
    grid->FocusCell(4, 2);
    grid->MoveColumn(1, 4);
    EXPECT_EQ(grid->Cells(3, 0), "4:0");
    EXPECT_EQ(grid->SortSettings().Column, 3);
    EXPECT_EQ(grid->Col(), 3);
}

} // namespace

namespace {

// A header merged over two columns: a column moved onto either of its parts lands beside that
// part, and the arrows stand there, not at the edge of the merged header.
TEST_F(EnhancedMoves, TheArrowsOverAMergedHeaderStandWhereTheColumnLands) {
    struct Case {
        int from, to;
    };
    const auto own = [this](int ACol) {
        const TRect r = grid->CalcCellRect(ACol, 0);
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    for (const Case& c : {Case{1, 2}, Case{1, 3}, Case{5, 3}, Case{5, 2}}) {
        SCOPED_TRACE(QStringLiteral("%1 to %2").arg(c.from).arg(c.to).toStdString());
        grid->SplitAllCells();
        for (int col = 0; col < 6; ++col) grid->SetCells(col, 0, QString("h%1").arg(col));
        grid->MergeCells(2, 0, 2, 1);
        const QString moved = grid->Cells(c.from, 0);
        dragTo(middle(c.from, 0), own(c.to));
        ASSERT_TRUE(d().ArwD->Visible());
        const int markAt = grid->ScreenToClient({d().ArwD->Left() + 5, 0}).X;
        release(own(c.to));
        EXPECT_EQ(grid->Cells(c.to, 0), moved);
        int before = 0;
        for (int col = 0; col < grid->ColCount(); ++col)
            if (col != c.to && own(col).X < markAt) ++before;
        EXPECT_EQ(before, c.to);
    }
}

}  // namespace

namespace {

// A fixed cell merged over two rows: a row moved onto either of its parts lands beside that
// part, and the arrows stand there, not at the edge of the merged cell.
TEST_F(EnhancedMoves, TheArrowsOverAMergedFixedCellStandWhereTheRowLands) {
    struct Case {
        int from, to;
    };
    const auto own = [this](int ARow) {
        const TRect r = grid->CalcCellRect(0, ARow);
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    for (const Case& c : {Case{1, 3}, Case{1, 4}, Case{6, 4}, Case{6, 3}}) {
        SCOPED_TRACE(QStringLiteral("%1 to %2").arg(c.from).arg(c.to).toStdString());
        grid->SplitAllCells();
        for (int r = 0; r < grid->RowCount(); ++r) grid->SetCells(0, r, text(0, r));
        grid->MergeCells(0, 3, 1, 2);
        const QString moved = grid->Cells(3, c.from);
        dragTo(middle(0, c.from), own(c.to));
        ASSERT_TRUE(d().ArwL->Visible() && d().ArwR->Visible());
        const int markAt = grid->ScreenToClient({0, d().ArwL->Top() + 5}).Y;
        EXPECT_EQ(d().ArwR->Top(), d().ArwL->Top());
        release(own(c.to));
        EXPECT_EQ(grid->Cells(3, c.to), moved);
        int above = 0;
        for (int r = 0; r < grid->RowCount(); ++r)
            if (r != c.to && own(r).Y < markAt) ++above;
        EXPECT_EQ(above, c.to);
    }
}

}  // namespace

// The dragged header button keeps the header's size wherever the pointer goes: a column's the
// height of its header row over a taller row, a row's the width of its fixed cell over a wider
// column.
TEST_F(EnhancedMoves, TheDragButtonKeepsTheHeadersSizeOverATallerRowOrAWiderColumn) {
    grid->SetRowHeights(3, 45);
    grid->SetColWidths(3, 90);
    dragTo(middle(2, 0), middle(4, 3));
    ASSERT_TRUE(d().MoveButton && d().MoveButton->Visible());
    EXPECT_EQ(d().MoveButton->Height(), grid->RowHeights(0));
    EXPECT_EQ(d().MoveButton->Width(), grid->ColWidths(2));
    release(middle(4, 3));
    dragTo(middle(0, 2), middle(3, 4));
    ASSERT_TRUE(d().MoveButton->Visible());
    EXPECT_EQ(d().MoveButton->Width(), grid->ColWidths(0));
    EXPECT_EQ(d().MoveButton->Height(), grid->RowHeights(2));
    release(middle(3, 4));
}

namespace {

// A move whose handler raises still ends the drag: the grid is back to normal, and a plain click
// on a cell afterwards moves no row or column.
TEST_F(EnhancedMoves, AMoveWhoseHandlerRaisesEndsTheDrag) {
    bool raise = true;
    grid->OnRowMoved = [&](TObject*, int, int) {
        if (std::exchange(raise, false)) throw Exception("stop");
    };
    grid->OnColumnMoved = grid->OnRowMoved;
    struct TCase {
        const char* what;
        TPoint from, to;
    };
    for (const TCase& c : {TCase{"row", middle(0, 2), middle(0, 4)}, TCase{"column", middle(2, 0), middle(4, 0)}}) {
        SCOPED_TRACE(c.what);
        raise = true;
        driver().reset();
        dragTo(c.from, c.to);
        ASSERT_EQ(grid->Cursor(), crDrag);
        release(c.to);
        EXPECT_EQ(driver().boxes().size(), 1u);
        EXPECT_EQ(grid->GridState(), gsNormal);
        EXPECT_EQ(grid->Cursor(), crDefault);
        QStringList before;
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int col = 0; col < grid->ColCount(); ++col) before << grid->Cells(col, r);
        press(middle(3, 5));
        release(middle(3, 5));
        QStringList after;
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int col = 0; col < grid->ColCount(); ++col) after << grid->Cells(col, r);
        EXPECT_EQ(after, before) << "a click moved cells";
    }
}

}  // namespace

namespace {

// A header click whose OnClick handler raises leaves no move of its column under way: a plain
// click on a cell afterwards moves nothing.
TEST_F(EnhancedMoves, AHeaderClickWhoseHandlerRaisesLeavesNoMove) {
    bool raise = true;
    grid->OnClick = [&](TObject*) {
        if (std::exchange(raise, false)) throw Exception("stop");
    };
    for (const bool enhanced : {true, false}) {
        SCOPED_TRACE(enhanced ? "enhanced" : "plain");
        grid->EnhRowColMove = enhanced;
        raise = true;
        driver().reset();
        press(middle(2, 0));
        release(middle(2, 0));
        EXPECT_EQ(driver().boxes().size(), 1u);
        EXPECT_EQ(grid->GridState(), gsNormal);
        press(middle(3, 5));
        release(middle(3, 5));
        EXPECT_EQ(grid->Cells(2, 1), "2:1") << "a click moved the column";
    }
}

// The picture of the moved cells stands where they stood at the press and goes as far as the
// pointer went: for a column wider than column 0 and mirrored, and for a row taken by its
// second fixed cell, whose picture starts at the first.
TEST_F(EnhancedMoves, ThePictureStartsOverTheMovedCellsWhereTheyShow) {
    struct Case {
        const char* what;
        bool mirrored, column;
    };
    grid->DragDropSettings().ShowCells = true;
    grid->SetFixedCols(2);
    const Case cases[] = {
        {"column", false, true}, {"mirrored column", true, true}, {"row", false, false}, {"mirrored row", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetSysLocaleMiddleEastForTests(c.mirrored);
        grid->SetBiDiMode(c.mirrored ? bdRightToLeft : bdLeftToRight);
        grid->SetColWidths(2, 100);
        const TPoint from = c.column ? middle(2, 0) : middle(1, 2), to = c.column ? middle(4, 0) : middle(1, 5);
        // The cells the picture shows: the column over the rows, the row over the columns.
        const TRect first = c.column ? grid->CellRect(2, 0) : grid->CellRect(0, 2);
        const TRect last = c.column ? grid->CellRect(2, grid->RowCount() - 1) : grid->CellRect(grid->ColCount() - 1, 2);
        const TPoint corner{std::min(first.Left, last.Left), first.Top};
        dragTo(from, to);
        TPictureWindow* picture = d().MoveForm;
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(TPoint(picture->Left(), picture->Top()), screen(corner.X + to.X - from.X, corner.Y + to.Y - from.Y));
        release(to);
        SetSysLocaleMiddleEastForTests(std::nullopt);
    }
}

}  // namespace

// A moved line that crosses a merged cell: its picture is the line's own strip as the grid shows
// it there, the part of the merged cell over it included, not the merged cell's whole width
// (height) with nothing beside the line; with a hidden column (row) inside the range, mirrored.
TEST_F(EnhancedMoves, ThePictureOfALineCrossingAMergedCellIsTheLinesOwnStrip) {
    struct Case {
        const char* what;
        bool mirrored, column;
    };
    grid->DragDropSettings().ShowCells = true;
    grid->SetRowCount(10);
    grid->MergeCells(2, 4, 3, 1);  // columns 2 to 4 of row 4, column 3 hidden
    grid->MergeCells(1, 5, 1, 3);  // rows 5 to 7 of column 1, row 6 hidden
    grid->HideColumn(3);
    grid->HideRow(6);
    const Case cases[] = {{"column", false, true}, {"mirrored column", true, true}, {"row", false, false},
                          {"mirrored row", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetSysLocaleMiddleEastForTests(c.mirrored);
        grid->SetBiDiMode(c.mirrored ? bdRightToLeft : bdLeftToRight);
        const TPoint from = c.column ? middle(2, 0) : middle(0, 5), to = c.column ? middle(3, 0) : middle(0, 2);
        const QImage painted = renderToImage(*grid);
        dragTo(from, to);
        TPictureWindow* picture = d().MoveForm;
        ASSERT_NE(picture, nullptr);
        const QImage content = picture->Content().Image();
        EXPECT_EQ(c.column ? content.width() : content.height(), c.column ? grid->ColWidths(2) : grid->RowHeights(5));
        // Where the strip stood before the pointer moved it.
        const TPoint at = grid->ScreenToClient({picture->Left(), picture->Top()});
        const QImage under = painted.copy(at.X - (to.X - from.X), at.Y - (to.Y - from.Y), content.width(), content.height());
        int differing = 0;
        for (int y = 0; y < content.height(); ++y)
            for (int x = 0; x < content.width(); ++x) differing += content.pixel(x, y) != under.pixel(x, y);
        EXPECT_LT(differing, content.width() * content.height() / 20);
        release(from);
        SetSysLocaleMiddleEastForTests(std::nullopt);
    }
}

// A column move over a header that shows a link, the wheel turned there too: the move keeps its
// cursor, and the release moves the column, takes the header button away and puts back the
// cursor the grid had before the move.
TEST_F(EnhancedMoves, AMoveOverALinkKeepsItsCursorToTheRelease) {
    grid->SetRowCount(30);
    grid->SetURLShow(true);
    grid->MouseActions().SetWheelAction(waScroll);
    grid->SetCells(4, 0, "http://example.com");
    grid->SetCells(2, 3, "moved");
    int started = 0;
    grid->FOnStartBlockFocus = [&](TObject*) { ++started; };
    const TPoint from = middle(2, 0), to = middle(4, 0);
    dragTo(from, to);
    moveTo({to.X + 5, to.Y});
    EXPECT_EQ(started, 1) << "one move, begun once";
    ASSERT_EQ(grid->Cursor(), crDrag);
    grid->Perform(WM_MOUSEWHEEL, uintptr_t(uint16_t(-120)) << 16, 0);
    ASSERT_GT(grid->TopRow(), 1);
    EXPECT_EQ(grid->Cursor(), crDrag);
    release({to.X + 5, to.Y});
    EXPECT_EQ(grid->Cells(4, 3), "moved");
    EXPECT_FALSE(d().MoveButton->Visible());
    EXPECT_EQ(grid->Cursor(), crDefault);
}

// A window going modal during a press ends it as a release that does nothing: the header pushed
// comes up unclicked and unsorted, a cell press selects no range, and the pointer afterwards
// finds what a press would do there again (the sizing cursor on a header border).
TEST_F(HeaderPresses, AModalWindowOpenedDuringAPressEndsItAsAReleaseThatDoesNothing) {
    grid->SetOptions(grid->Options() | goRangeSelect | goColSizing);
    grid->FixedAsButtons = true;
    grid->SortSettings().Show = true;
    int clicks = 0, buttonClicks = 0;
    grid->OnClick = [&](TObject*) { ++clicks; };
    grid->OnButtonClick = [&](TObject*, int, int) { ++buttonClicks; };
    grid->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) { TForm(nullptr).ShowModal(); };
    for (const auto& [col, row] : {std::pair{2, 0}, std::pair{2, 2}}) {
        SCOPED_TRACE(QStringLiteral("pressed %1,%2").arg(col).arg(row).toStdString());
        press(middle(col, row));
        EXPECT_EQ(grid->GridState(), gsNormal);
        EXPECT_EQ(GetCaptureControl(), nullptr);
        EXPECT_FALSE(d().FHeld.holds(TExStringGridPrivate::hpFixedButton));
        EXPECT_EQ(d().FHeld.cellButton(), (TPoint{-1, -1}));
        // The box took the release; a drag the grid still hears selects nothing.
        moveTo(middle(4, 4));
        EXPECT_EQ(clicks + buttonClicks, 0);
        EXPECT_EQ(grid->SortSettings().Column, -1);
        EXPECT_EQ(grid->Selection().Right, grid->Selection().Left) << "no range selected";
        const TRect header = grid->CellRect(3, 0);
        mouseMessage(*grid, WM_MOUSEMOVE, header.Right, header.Top + 5);
        EXPECT_EQ(grid->Cursor(), crHSplit);
        mouseMessage(*grid, WM_MOUSEMOVE, 2, 2 + grid->RowHeights(0));
    }
}

// A box the header's click opens at the release comes after the press has ended: the rest of that
// release still runs, and the line dragged still moves.
TEST_F(EnhancedMoves, ABoxOpenedByTheReleasesClickLeavesTheMoveToRun) {
    int clicks = 0;
    grid->OnClick = [&](TObject*) {
        ++clicks;
        TForm(nullptr).ShowModal();
    };
    const TPoint from = middle(2, 0), to = middle(4, 0);
    dragTo(from, to);
    release(to);
    EXPECT_EQ(grid->Cells(4, 3), "2:3");
    EXPECT_FALSE(d().MoveButton && d().MoveButton->Visible());
    EXPECT_EQ(GetCaptureControl(), nullptr);
}

namespace {

// A box the move's events open ends the press there: the step that fired them leaves no button,
// arrow or drag cursor behind, its start is ended once, and the release moves nothing.
TEST_F(EnhancedMoves, ABoxFromTheMovesEventsLeavesNothingOfTheMove) {
    enum TFrom { fromMoving, fromStart };
    for (const TFrom from : {fromMoving, fromStart}) {
        SCOPED_TRACE(from == fromMoving ? "moving" : "start");
        int started = 0, ended = 0;
        grid->FOnStartBlockFocus = [&](TObject*) {
            ++started;
            if (from == fromStart) TForm(nullptr).ShowModal();
        };
        grid->FOnEndBlockFocus = [&](TObject*) { ++ended; };
        grid->OnColumnMoving = [&](TObject*, int, bool&) {
            if (from == fromMoving) TForm(nullptr).ShowModal();
        };
        const TPoint to = middle(4, 0);
        dragTo(middle(2, 0), to);
        EXPECT_EQ(grid->Cursor(), crDefault);
        EXPECT_FALSE(d().MoveButton && d().MoveButton->Visible());
        EXPECT_FALSE(d().ArwU->Visible() || d().ArwD->Visible());
        EXPECT_EQ(GetCaptureControl(), nullptr);
        EXPECT_EQ(started, 1);
        EXPECT_EQ(ended, 1);
        release(to);
        EXPECT_EQ(grid->Cells(2, 3), "2:3");
        EXPECT_EQ(grid->Cells(4, 3), "4:3");
        TearDown();
        SetUp();
    }
}

}  // namespace
