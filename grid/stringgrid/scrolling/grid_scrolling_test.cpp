#include "grid/stringgrid/scrolling/scrolling_fixture.h"

#include "grid/foundation/cell_properties.h"
#include "grid/stringgrid/model/cell_model_records.h"
#include "grid/stringgrid/scrolling/scroll_control.h"
#include "grid/stringgrid/paint/html_hint_window.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/controls/panel.h"
#include "platform/controls/scroll_bar.h"

#include <stdexcept>

namespace {

using GridScrolling = ScrollingFixture;

TEST_F(GridScrolling, TheWindowBarsFollowTheContentAndTheSettings) {
    EXPECT_TRUE(grid->ScrollBarVisible(SB_VERT));
    EXPECT_FALSE(grid->ScrollBarVisible(SB_HORZ));
    grid->SetRowCount(3);
    EXPECT_FALSE(grid->ScrollBarVisible(SB_VERT));
    // ScrollBarAlways keeps a bar that has nothing to scroll.
    grid->SetScrollBarAlways(saVert);
    EXPECT_TRUE(grid->ScrollBarVisible(SB_VERT));
    grid->SetScrollBarAlways(saNone);
    grid->SetRowCount(3);
    EXPECT_FALSE(grid->ScrollBarVisible(SB_VERT));
    // Wide columns bring the horizontal bar.
    grid->SetColWidths(2, 400);
    EXPECT_TRUE(grid->ScrollBarVisible(SB_HORZ));
    grid->SetScrollBars(ssVertical);
    EXPECT_FALSE(grid->ScrollBarVisible(SB_HORZ));
}

// A bar kept with nothing to scroll is drawn and acts disabled; once its direction no longer
// fits it works again.
TEST_F(GridScrolling, ABarKeptWithNothingToScrollIsDisabled) {
    const auto blackPixels = [](TControl& bar) {
        const QImage image = renderToImage(bar);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 40;
        return n;
    };
    grid->SetRowCount(3);
    grid->SetScrollBarAlways(saBoth);
    for (const int bar : {SB_VERT, SB_HORZ}) {
        ASSERT_TRUE(grid->ScrollBarVisible(bar));
        EXPECT_FALSE(grid->ScrollBarControl(bar)->Enabled()) << bar;
        EXPECT_EQ(blackPixels(*grid->ScrollBarControl(bar)), 0) << "greyed arrows " << bar;
    }
    grid->SetRowCount(50);
    TScrollBar& vertical = *grid->ScrollBarControl(SB_VERT);
    EXPECT_TRUE(vertical.Enabled());
    EXPECT_GT(blackPixels(vertical), 0);
    EXPECT_FALSE(grid->ScrollBarControl(SB_HORZ)->Enabled());
    grid->SetColWidths(2, 400);
    EXPECT_TRUE(grid->ScrollBarControl(SB_HORZ)->Enabled());

    // Kept no longer: a bar the rows bring back works.
    grid->SetRowCount(3);
    grid->SetScrollBarAlways(saNone);
    grid->SetRowCount(50);
    ASSERT_TRUE(grid->ScrollBarVisible(SB_VERT));
    EXPECT_TRUE(vertical.Enabled());
}

TEST_F(GridScrolling, SlimBarsTakeThePlaceOfTheWindowBars) {
    grid->SetScrollType(ssMetro);
    ASSERT_NE(grid->VScrollControl(), nullptr);
    EXPECT_EQ(grid->ScrollBars(), ssNone);
    EXPECT_FALSE(grid->ScrollBarVisible(SB_VERT));
    EXPECT_EQ(grid->VScrollControl()->BoundsRect(), (TRect{294, 0, 300, 200}));
    TScrollControl& bar = *grid->VScrollControl();
    int start = 0, size = 0;
    ASSERT_TRUE(bar.Thumb(start, size));
    // 8 of 50 rows: 178 pixels of track below the fixed row x 8 / 50.
    EXPECT_EQ(size, 28);
    EXPECT_EQ(start, 22);
    grid->SetRowCount(1000);
    grid->SetTopRow(992);
    ASSERT_TRUE(bar.Thumb(start, size));
    EXPECT_EQ(size, 20);           // never thinner than 20 pixels
    EXPECT_EQ(start + size, 200);  // and never past the end
    // A press below the thumb pages forward, above it back.
    grid->SetRowCount(50);
    grid->SetTopRow(1);
    click(bar, 3, 150);
    EXPECT_EQ(grid->TopRow(), 9);
    click(bar, 3, 24);
    EXPECT_EQ(grid->TopRow(), 1);
    // Dragging the thumb moves the rows with it: 50 rows over 178 pixels.
    ASSERT_TRUE(bar.Thumb(start, size));
    mouseMessage(bar, WM_LBUTTONDOWN, 3, start + 2, MK_LBUTTON);
    mouseMessage(bar, WM_MOUSEMOVE, 3, start + 2 + 36, MK_LBUTTON);
    EXPECT_EQ(grid->TopRow(), 11);
    mouseMessage(bar, WM_LBUTTONUP, 3, start + 38);
    // Back to window bars in both directions.
    grid->SetScrollType(ssNormal);
    EXPECT_EQ(grid->VScrollControl(), nullptr);
    EXPECT_EQ(grid->ScrollBars(), ssBoth);
    EXPECT_TRUE(grid->ScrollBarVisible(SB_VERT));
}

TEST_F(GridScrolling, SlimBarsAreMadeWithTheWindowAndShowTheGridBeneath) {
    // Set before the grid has a window, the slim bars come with the window.
    auto* later = new TScrollingGrid(nullptr);
    later->SetBounds(0, 0, 300, 200);
    later->SetRowCount(50);
    later->SetScrollType(ssMetro);
    EXPECT_EQ(later->VScrollControl(), nullptr);
    later->SetParent(form);
    later->HandleNeeded();
    ASSERT_NE(later->VScrollControl(), nullptr);
    ASSERT_NE(later->HScrollControl(), nullptr);
    EXPECT_EQ(later->ScrollBars(), ssNone);
    EXPECT_FALSE(later->ScrollBarVisible(SB_VERT));
    const TScrollControl& v = *later->VScrollControl();
    const TScrollControl& h = *later->HScrollControl();
    EXPECT_EQ(v.Direction(), sdVertical);
    EXPECT_EQ(v.Align, alRight);
    EXPECT_EQ(v.BoundsRect(), (TRect{294, 0, 300, 200}));
    EXPECT_EQ(h.Direction(), sdHorizontal);
    EXPECT_EQ(h.Align, alBottom);
    EXPECT_EQ(h.BoundsRect(), (TRect{0, 194, 294, 200}));
    EXPECT_TRUE(v.Visible() && h.Visible());
    // Making them again keeps the ones there are.
    later->CreateScrollControls();
    EXPECT_EQ(later->VScrollControl(), &v);
    delete later;

    // Beside the thumb the bar shows the cells under it; the thumb is drawn in its colour.
    grid->SetScrollType(ssMetro);
    TScrollControl& bar = *grid->VScrollControl();
    bar.SetThumbColor(0x0000FF);
    int start = 0, size = 0;
    ASSERT_TRUE(bar.Thumb(start, size));
    const QImage image = renderToImage(*grid);
    EXPECT_EQ(image.pixelColor(297, 150), image.pixelColor(290, 150));
    EXPECT_NE(image.pixelColor(297, 150), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(296, start + size / 2), QColor(255, 0, 0));
}

TEST_F(GridScrolling, ProportionalThumbsMeasureTheCells) {
    grid->SetScrollProportional(true);
    // As laid out, lines inside the cells: fixed 22, cells 49 x 22 = 1078 pixels, 178 of them
    // shown: E = 178 / 1078.
    TScrollInfo info = grid->GetScrollInfo(SB_VERT);
    EXPECT_EQ(info.Max, 152);
    EXPECT_EQ(info.Page, 26);
    EXPECT_EQ(info.Pos, 0);
    TScrollBar* bar = grid->ScrollBarControl(SB_VERT);
    EXPECT_NEAR(bar->ThumbRect().Height(), (200 - 2 * 17) * 26 / 153, 1);
    // The thumb still runs over 0 .. 127: the last page puts it at the end.
    grid->SetTopRow(42);
    EXPECT_EQ(grid->GetScrollInfo(SB_VERT).Pos, 127);
    vscroll(SB_THUMBPOSITION, 0);
    EXPECT_EQ(grid->TopRow(), 1);
    // Switching it off gives the plain range back.
    grid->SetScrollProportional(false);
    info = grid->GetScrollInfo(SB_VERT);
    EXPECT_EQ(info.Max, 127);
    EXPECT_EQ(info.Page, 0);
}

// Each scroll measures the rows and columns for the proportional thumbs at most once a bar (a
// thumb position once more, to find its row), and leaves both thumbs where a fresh measuring
// puts them. Tall rows and wide columns come first: a count of rows or columns puts a thumb
// elsewhere.
TEST_F(GridScrolling, ProportionalThumbsAreMeasuredOncePerScroll) {
    grid->SetColCount(12);
    for (int i = 1; i < 10; ++i) {
        grid->SetRowHeights(i, 60);
        grid->SetColWidths(i, 150);
    }
    grid->SetOptions(grid->Options() | goThumbTracking);
    grid->SetScrollProportional(true);
    grid->SetLeftCol(3);
    const auto hscroll = [&](uint16_t code, int pos = 0) { grid->Perform(WM_HSCROLL, (uintptr_t(pos) << 16) | code); };
    int(&passes)[2] = TExStringGridPrivate::of(*grid).FThumbPasses;
    const struct {
        const char* name;
        std::function<void()> scroll;
        int rows, cols;
    } steps[] = {
        {"thumb released", [&] { vscroll(SB_THUMBPOSITION, 64); }, 2, 1},
        {"thumb dragged", [&] { vscroll(SB_THUMBTRACK, 90); }, 2, 1},
        {"thumb at the start", [&] { vscroll(SB_THUMBPOSITION, 0); }, 1, 1},
        {"line down", [&] { vscroll(SB_LINEDOWN); }, 1, 1},
        {"page down", [&] { vscroll(SB_PAGEDOWN); }, 1, 1},
        {"end of the scroll", [&] { vscroll(SB_ENDSCROLL); }, 0, 0},
        {"line right", [&] { hscroll(SB_LINEDOWN); }, 1, 1},
        {"thumb dragged right", [&] { hscroll(SB_THUMBTRACK, 100); }, 1, 2},
        {"end of the scroll right", [&] { hscroll(SB_ENDSCROLL); }, 0, 0},
        {"top row set", [&] { grid->SetTopRow(30); }, 1, 1},
    };
    for (const auto& step : steps) {
        const int top = grid->TopRow(), left = grid->LeftCol();
        passes[SB_VERT] = passes[SB_HORZ] = 0;
        step.scroll();
        EXPECT_EQ(passes[SB_VERT], step.rows) << step.name;
        EXPECT_EQ(passes[SB_HORZ], step.cols) << step.name;
        EXPECT_TRUE(grid->TopRow() != top || grid->LeftCol() != left || QString(step.name).startsWith("end")) << step.name;
        for (const int bar : {SB_VERT, SB_HORZ}) {
            const int put = grid->GetScrollInfo(bar).Pos;
            if (bar == SB_VERT) grid->UpdateVScrollProportional();
            else grid->UpdateHScrollProportional();
            EXPECT_EQ(grid->GetScrollInfo(bar).Pos, put) << step.name << " " << bar;
        }
    }
}

// However the view moves (the bars, the wheel, keys, code, rows or columns hidden, counts,
// sizes, a sort, the window sized, the bars kept), both proportional thumbs end where a fresh measure puts
// them, and no scroll is left pending. Tall rows and wide columns come first, so a count of rows
// or columns puts a thumb elsewhere.
TEST_F(GridScrolling, ProportionalThumbsStandWhereAFreshMeasurePutsThemAfterEveryMove) {
    grid->SetColCount(12);
    for (int i = 1; i < 50; ++i) grid->SetCells(1, i, QString::number(100 - i));
    for (int i = 1; i < 10; ++i) {
        grid->SetRowHeights(i, 60);
        grid->SetColWidths(i, 150);
    }
    grid->SetScrollProportional(true);
    grid->SetLeftCol(3);
    grid->SetTopRow(5);
    const auto hscroll = [&](uint16_t code, int pos = 0) { grid->Perform(WM_HSCROLL, (uintptr_t(pos) << 16) | code); };
    const struct {
        const char* name;
        std::function<void()> move;
    } steps[] = {
        {"vthumb track synch", [&] { grid->ScrollSynch = true; vscroll(SB_THUMBTRACK, 70); grid->ScrollSynch = false; }},
        {"vthumb pos", [&] { vscroll(SB_THUMBPOSITION, 40); }},
        {"end", [&] { vscroll(SB_ENDSCROLL); }},
        {"line down", [&] { vscroll(SB_LINEDOWN); }},
        {"line up", [&] { vscroll(SB_LINEUP); }},
        {"page down", [&] { vscroll(SB_PAGEDOWN); }},
        {"page up", [&] { vscroll(SB_PAGEUP); }},
        {"hline", [&] { hscroll(SB_LINEDOWN); }},
        {"hpage", [&] { hscroll(SB_PAGEDOWN); }},
        {"hthumb track synch", [&] { grid->ScrollSynch = true; hscroll(SB_THUMBTRACK, 30); grid->ScrollSynch = false; }},
        {"hthumb pos", [&] { hscroll(SB_THUMBPOSITION, 90); }},
        {"wheel down", [&] { wheel(true); }},
        {"wheel up", [&] { wheel(false); }},
        {"key pgdn", [&] { keyDown(*grid, VK_NEXT); }},
        {"key ctrl end", [&] { keyDown(*grid, VK_END, ssCtrl); }},
        {"key ctrl home", [&] { keyDown(*grid, VK_HOME, ssCtrl); }},
        {"key right x5", [&] { for (int i = 0; i < 5; ++i) keyDown(*grid, VK_RIGHT); }},
        {"top row", [&] { grid->SetTopRow(20); }},
        {"left col", [&] { grid->SetLeftCol(6); }},
        {"hide above", [&] { grid->HideRow(3); }},
        {"hide inside", [&] { grid->HideRow(grid->RealRowIndex(grid->TopRow() + 1)); }},
        {"hide top", [&] { grid->HideRow(grid->RealRowIndex(grid->TopRow())); }},
        {"hide below", [&] { grid->HideRow(45); }},
        {"unhide all", [&] { grid->UnHideRowsAll(); }},
        {"hide col left", [&] { grid->HideColumn(2); }},
        {"hide col left col", [&] { grid->HideColumn(grid->RealColIndex(grid->LeftCol())); }},
        {"unhide cols", [&] { grid->UnHideColumnsAll(); }},
        {"rowcount lower", [&] { grid->SetTopRow(40); grid->SetRowCount(45); }},
        {"rowcount higher", [&] { grid->SetRowCount(60); }},
        {"colcount lower", [&] { grid->SetColCount(9); }},
        {"row height", [&] { grid->SetRowHeights(2, 100); }},
        {"col width", [&] { grid->SetColWidths(1, 300); }},
        {"sort", [&] { grid->SortByColumn(1); }},
        {"resize", [&] { grid->SetBounds(0, 0, 350, 260); }},
        {"resize small", [&] { grid->SetBounds(0, 0, 250, 150); }},
        {"moved again by its handler", [&] {
             grid->OnTopLeftChanged = [&](TObject*) {
                 grid->OnTopLeftChanged = nullptr;
                 grid->SetTopRow(grid->TopRow() + 3);
             };
             vscroll(SB_LINEDOWN);
         }},
        {"a handler raising, then a line up", [&] {
             grid->OnTopLeftChanged = [](TObject*) { throw std::runtime_error("refused"); };
             EXPECT_THROW(vscroll(SB_LINEDOWN), std::runtime_error);
             grid->OnTopLeftChanged = nullptr;
             vscroll(SB_LINEUP);
         }},
        {"bars kept", [&] { grid->SetScrollBarAlways(saBoth); }},
        {"bars no longer kept", [&] { grid->SetScrollBarAlways(saNone); }},
    };
    for (const auto& step : steps) {
        step.move();
        for (const int bar : {SB_VERT, SB_HORZ}) {
            const TScrollInfo put = grid->GetScrollInfo(bar);
            if (bar == SB_VERT) grid->UpdateVScrollProportional();
            else grid->UpdateHScrollProportional();
            const TScrollInfo fresh = grid->GetScrollInfo(bar);
            EXPECT_TRUE(put.Pos == fresh.Pos && put.Max == fresh.Max && put.Page == fresh.Page)
                << step.name << " bar " << bar << ": " << put.Pos << "/" << put.Max << "/" << put.Page << " vs " << fresh.Pos
                << "/" << fresh.Max << "/" << fresh.Page << " top " << grid->TopRow() << " left " << grid->LeftCol();
        }
        EXPECT_FALSE(TExStringGridPrivate::of(*grid).FInScrollMessage) << step.name;
    }
}

TEST_F(GridScrolling, ThumbDragHintsAndSynchronousScrolling) {
    QStringList hints;
    grid->ScrollHints = shVertical;
    grid->OnScrollHint = [&](TObject*, int ARow, QString& text) {
        hints << text;
        if (ARow > 40) text = "near the end";
    };
    vscroll(SB_THUMBTRACK, 64);
    THTMLHintWindow* hint = grid->ScrollHintWindow();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->Visible());
    EXPECT_EQ(hint->Caption(), "Row : 22");
    EXPECT_LE(hint->Width(), 100);
    EXPECT_EQ(grid->TopRow(), 1);  // without ScrollSynch only the release scrolls
    vscroll(SB_THUMBTRACK, 127);
    EXPECT_EQ(hint->Caption(), "near the end");
    vscroll(SB_THUMBPOSITION, 127);
    vscroll(SB_ENDSCROLL);
    EXPECT_FALSE(hint->Visible());
    EXPECT_EQ(grid->TopRow(), 42);
    EXPECT_EQ(hints, (QStringList{"Row : 22", "Row : 42"}));
    grid->ScrollSynch = true;
    vscroll(SB_THUMBTRACK, 64);
    EXPECT_EQ(grid->TopRow(), 22);
}

TEST_F(GridScrolling, EveryScrollOfTheViewIsReported) {
    QList<TPoint> views;
    grid->SetColCount(12);
    grid->OnTopLeftChanged = [&](TObject*) { views << TPoint{grid->LeftCol(), grid->TopRow()}; };
    vscroll(SB_LINEDOWN);
    grid->SetLeftCol(3);
    grid->SetTopRow(10);
    grid->SetTopRow(10);  // no change, no report
    EXPECT_EQ(views, (QList<TPoint>{{1, 2}, {3, 2}, {3, 10}}));
}

TEST_F(GridScrolling, TheDialogCodeKeepsArrowsCharactersAndTabsWithGoTabs) {
    struct Case {
        TGridOptions add;
        bool autoGoto;
        bool chars, tab;
    } cases[] = {{0, false, true, false},
                 {goEditing, false, true, false},
                 {goEditing, true, true, false},
                 {goTabs, false, true, true},
                 {goTabs | goRowSelect, false, true, false}};
    const TGridOptions base = grid->Options() & ~(goEditing | goTabs | goRowSelect);
    for (const Case& c : cases) {
        grid->SetOptions(base | c.add);
        grid->Navigation().AutoGotoWhenSorted = c.autoGoto;
        const intptr_t all = grid->Perform(WM_GETDLGCODE);
        EXPECT_TRUE(all & DLGC_WANTARROWS) << c.add;
        EXPECT_EQ(bool(all & DLGC_WANTCHARS), c.chars) << c.add;
        EXPECT_EQ(grid->Perform(WM_GETDLGCODE, VK_TAB) != 0, c.tab) << c.add;
        // Enter and Escape stay with the form's default and cancel buttons.
        EXPECT_EQ(grid->Perform(WM_GETDLGCODE, VK_RETURN), 0) << c.add;
        EXPECT_EQ(grid->Perform(WM_GETDLGCODE, VK_ESCAPE), 0) << c.add;
    }
}

TEST_F(GridScrolling, TheUsersBarScrollsTheGrid) {
    TScrollBar* bar = grid->ScrollBarControl(SB_VERT);
    ASSERT_TRUE(bar->Visible());
    EXPECT_EQ(bar->BoundsRect(), (TRect{283, 0, 300, 200}));
    click(*bar, 8, 195);  // the down arrow
    EXPECT_EQ(grid->TopRow(), 2);
    click(*bar, 8, 170);  // below the thumb
    EXPECT_EQ(grid->TopRow(), 10);
    mouseMessage(*bar, WM_LBUTTONDOWN, 8, bar->ThumbRect().Top + 1, MK_LBUTTON);
    mouseMessage(*bar, WM_MOUSEMOVE, 8, 400, MK_LBUTTON);
    mouseMessage(*bar, WM_LBUTTONUP, 8, 400);
    EXPECT_EQ(grid->TopRow(), 42);
    // Keys move the thumb back.
    for (int i = 0; i < 6; ++i) keyDown(*grid, VK_PRIOR);
    EXPECT_EQ(grid->TopRow(), 1);
    EXPECT_EQ(bar->Position(), 0);
}

TEST_F(GridScrolling, ColumnsFollowTheWidthOfTheGrid) {
    int resized = 0;
    grid->OnResize = [&](TObject*) { ++resized; };
    grid->ColumnSize().SetStretch(true);
    grid->SetBounds(0, 0, 400, 200);
    EXPECT_GE(resized, 1);
    int sum = 0;
    for (int c = 0; c < grid->ColCount(); ++c) sum += grid->ColWidths(c);
    // The last column takes the rest beside the vertical bar, and nothing needs a horizontal one.
    EXPECT_EQ(sum, 400 - 17 - 1);
    EXPECT_FALSE(grid->ScrollBarVisible(SB_HORZ));
    grid->ColumnSize().SetStretch(false);
    // SynchWithGrid scales the widths taken at the reference width.
    for (int c = 0; c < 4; ++c) grid->SetColWidths(c, 50);
    grid->InitOrigColSizes();
    grid->ColumnSize().SynchWithGrid = true;
    grid->SetBounds(0, 0, 600, 200);
    EXPECT_EQ(grid->ColWidths(0), 75);
    EXPECT_EQ(grid->ColWidths(3), 75);
}

TEST_F(GridScrolling, CellControlsFollowTheirCells) {
    auto* inCell = new TPanel(form);
    inCell->SetParent(grid);
    auto* inFixed = new TPanel(form);
    inFixed->SetParent(grid);
    inFixed->SetBounds(1, 2, 3, 4);
    grid->GetCellProperties(2, 3)->SetControl(inCell);
    grid->GetCellProperties(0, 3)->SetControl(inFixed);
    scrolling->CellControlsUpdate(true);
    const TRect cell = grid->CellRect(2, 3);
    EXPECT_EQ(inCell->BoundsRect(), (TRect{cell.Left - 1, cell.Top - 1, cell.Right, cell.Bottom}));
    EXPECT_TRUE(inCell->Visible());
    grid->SetTopRow(10);  // row 3 leaves the view
    EXPECT_FALSE(inCell->Visible());
    grid->SetTopRow(1);
    EXPECT_TRUE(inCell->Visible());
    EXPECT_EQ(inFixed->BoundsRect(), (TRect{1, 2, 4, 6}));
}

TEST_F(GridScrolling, TheCellsScrollBarMovesWithItsCellAndGoesWithIt) {
    grid->AddScrollBar(2, 3, false);
    grid->SetScrollProp(2, 3, {20, 100});
    const TRect before = grid->CellRect(2, 3);
    mouseMove(*grid, before.Left + 5, before.Top + 5);
    const TScrollBar* bar = grid->Private().FScrollBar;
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->Visible());
    vscroll(SB_LINEDOWN);
    const TRect after = grid->CellRect(2, 3);
    ASSERT_LT(after.Top, before.Top);
    EXPECT_EQ(bar->Top(), after.Top + grid->GridLineWidth());
    EXPECT_EQ(bar->Height(), after.Height() - 2 * grid->GridLineWidth());
    vscroll(SB_LINEDOWN);
    vscroll(SB_LINEDOWN);  // row 3 has left the view
    EXPECT_TRUE(bar->Height() == 0 || !bar->Visible());
    grid->SetTopRow(1);
    EXPECT_EQ(bar->Top(), before.Top + grid->GridLineWidth());
    EXPECT_EQ(bar->Height(), before.Height() - 2 * grid->GridLineWidth());
}

TEST_F(GridScrolling, TheGridTimerServesSearchHoverAndBlink) {
    TInvalidationRecorder recorder;
    grid->Navigation().AutoGotoIncremental = true;
    grid->IncrSearchText = "ab";
    advance(1500);
    EXPECT_EQ(grid->IncrSearchText, "ab");
    advance(500);  // the fourth tick
    EXPECT_EQ(grid->IncrSearchText, "");
    // Hovering makes the cell under the pointer current, never a fixed one.
    grid->Hovering = true;
    const TRect r = grid->CellRect(2, 4);
    mouseMove(*grid, r.Left + 5, r.Top + 5);
    advance(500);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 4);
    mouseMove(*grid, 5, 5);
    advance(500);
    EXPECT_EQ(grid->Row(), 4);
    grid->Hovering = false;
    // Blinking repaints the cells with the blink tag and no other.
    grid->SetCells(1, 2, "<BLINK>on</BLINK>");
    grid->EnableBlink = true;
    recorder.Rects.clear();
    advance(500);
    const TRect blink = grid->CellRect(1, 2), other = grid->CellRect(2, 2);
    EXPECT_TRUE(recorder.Covers({blink.Left + 2, blink.Top + 2}));
    EXPECT_FALSE(recorder.Covers({other.Left + 2, other.Top + 2}));
    // Behind a hidden column the blinking cell shows one column to the left.
    grid->HideColumn(1);
    grid->SetCells(1, 2, "");
    grid->SetCells(3, 2, "<BLINK>on</BLINK>");
    recorder.Rects.clear();
    advance(500);
    const TRect shown = grid->CellRect(2, 2), beside = grid->CellRect(3, 2);
    EXPECT_TRUE(recorder.Covers({shown.Left + 2, shown.Top + 2}));
    EXPECT_FALSE(recorder.Covers({beside.Left + 2, beside.Top + 2}));
}

// Writing XYOffset repaints the grid; UpdateXYOffset only stores it.
TEST_F(GridScrolling, WritingXYOffsetRepaintsUpdatingItDoesNot) {
    TInvalidationRecorder recorder;
    grid->UpdateXYOffset(5, 6);
    EXPECT_EQ(TPoint(grid->XYOffset), (TPoint{5, 6}));
    EXPECT_TRUE(recorder.Rects.empty());
    grid->XYOffset = {3, 4};
    EXPECT_EQ(TPoint(grid->XYOffset), (TPoint{3, 4}));
    const TRect cell = grid->CellRect(2, 2);
    EXPECT_TRUE(recorder.Covers({cell.Left + 1, cell.Top + 1}));
}

// Blinking text shows in one phase of the timer and not in the next; the rest stays.
TEST_F(GridScrolling, BlinkingTextShowsInEveryOtherPhase) {
    grid->SetCells(1, 2, "<BLINK>on</BLINK>");
    grid->SetCells(2, 2, "still");
    grid->EnableBlink = true;
    const TRect blink = grid->CellRect(1, 2), other = grid->CellRect(2, 2);
    const auto cells = [&] {
        const QImage image = renderToImage(*grid);
        return std::pair{image.copy(blink.Left, blink.Top, blink.Width(), blink.Height()),
                         image.copy(other.Left, other.Top, other.Width(), other.Height())};
    };
    const auto shown = cells();
    advance(500);
    const auto hidden = cells();
    advance(500);
    EXPECT_NE(hidden.first, shown.first);
    EXPECT_EQ(hidden.second, shown.second);
    EXPECT_EQ(cells().first, shown.first);
    advance(500);
    grid->EnableBlink = false;
    EXPECT_EQ(cells().first, shown.first) << "shown whatever the phase when blinking is off";
}

TEST_F(GridScrolling, NothingIsPaintedWhileUpdatesAreHeld) {
    grid->SetColor(clRed);
    grid->BeginUpdate();
    const QImage held = renderToImage(*grid);
    grid->EndUpdate();
    const QImage shown = renderToImage(*grid);
    // The picture starts white; the cells are painted red.
    const TRect cell = grid->CellRect(2, 3);
    EXPECT_EQ(held.pixelColor(cell.Left + 3, cell.Top + 3), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(cell.Left + 3, cell.Top + 3), QColor(Qt::red));
}

}  // namespace

#include "grid/stringgrid/editing/editing_fixture.h"
#include "grid/stringgrid/inplace/grid_spin.h"

namespace {

using ScrollingWhileEditing = EditingFixture;

TEST_F(ScrollingWhileEditing, TheBarKeepsAnEditOnItsCellOrCommitsIt) {
    grid->SetBounds(0, 0, 300, 150);
    grid->SetRowCount(40);
    clickCell(2, 2);
    clickCell(2, 2);
    ASSERT_TRUE(textEditorOpen());
    typeChar(focused(), '!');
    const auto lineDown = [&] { grid->Perform(WM_VSCROLL, SB_LINEDOWN); };
    lineDown();  // row 2 still shows: the editor moves up with it
    EXPECT_TRUE(textEditorOpen());
    EXPECT_EQ(textEditor()->Top(), grid->CellRect(2, 2).Top);
    lineDown();  // row 2 has left the view
    EXPECT_FALSE(grid->EditMode());
    EXPECT_EQ(grid->Cells(2, 2), "2:2!");
}

TEST_F(ScrollingWhileEditing, TheBarEndsAnEditInAControlEditor) {
    grid->SetBounds(0, 0, 300, 150);
    grid->SetRowCount(40);
    editorOf[{2, 4}] = edSpinEdit;
    clickCell(2, 4);
    clickCell(2, 4);
    ASSERT_TRUE(grid->EditMode());
    ASSERT_TRUE(grid->SpinEdit() && grid->SpinEdit()->Visible());
    grid->Perform(WM_VSCROLL, SB_LINEDOWN);  // row 4 still shows
    EXPECT_FALSE(grid->EditMode());
    EXPECT_FALSE(grid->SpinEdit()->Visible());
}

}  // namespace

namespace {

using DisjunctCellKeys = ScrollingFixture;

TEST_F(DisjunctCellKeys, ShiftWidensTheMarkedCellsAndSpaceMarksTheCurrentOne) {
    grid->MouseActions().SetDisjunctCellSelect(true);
    auto marked = [&] {
        QStringList cells;
        for (int i = 0; i < grid->SelectedCellsCount(); ++i)
            cells << QStringLiteral("%1,%2").arg(grid->SelectedCell(i).X).arg(grid->SelectedCell(i).Y);
        cells.sort();
        return cells.join(' ');
    };
    grid->FocusCell(1, 2);
    keyPress(*grid, VK_RIGHT, ssShift);
    keyPress(*grid, VK_DOWN, ssShift);
    EXPECT_EQ(marked(), "1,2 1,3 2,2") << "the current cell, where the keys took it, stays unmarked";

    grid->FocusCell(3, 5);
    keyPress(*grid, VK_SPACE);
    EXPECT_EQ(marked(), "3,5");
    grid->FocusCell(3, 6);
    keyPress(*grid, VK_SPACE, ssCtrl);
    EXPECT_EQ(marked(), "3,5 3,6");
    keyPress(*grid, VK_SPACE, ssCtrl);
    EXPECT_EQ(marked(), "3,5");

    grid->OnSelectCell = [](TObject*, int, int, bool& CanSelect) { CanSelect = false; };
    keyPress(*grid, VK_SPACE);
    EXPECT_EQ(marked(), "3,5") << "a refused cell is not marked";
}

}  // namespace

namespace {

TEST_F(ScrollingFixture, AMirroredGridWithMergedCellsRepaintsWholeWhenAScrollEnds) {
    SetSysLocaleMiddleEastForTests(true);
    auto endScroll = [this] {
        TInvalidationRecorder recorder;
        grid->Perform(WM_HSCROLL, SB_ENDSCROLL);
        return std::find(recorder.Rects.begin(), recorder.Rects.end(), grid->ClientRect()) != recorder.Rects.end();
    };
    grid->MergeCells(1, 2, 2, 1);
    EXPECT_FALSE(endScroll()) << "left to right";
    grid->SetBiDiMode(bdRightToLeft);
    EXPECT_TRUE(endScroll());
    grid->SplitCells(1, 2);
    EXPECT_FALSE(endScroll()) << "no merged cells";
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

// With the fixed columns wider than the window, or a last column wider than the room beside
// them, the proportional thumb still runs to its end: the last column brought first puts it at
// 127, and each position it stood at brings its column back.
TEST_F(GridScrolling, AProportionalThumbReachesItsEndPastWideColumns) {
    const auto thumbTo = [this](int Pos) { grid->Perform(WM_HSCROLL, (uintptr_t(Pos) << 16) | SB_THUMBPOSITION); };
    for (const auto& [fixedWidth, lastWidth] : {std::pair{320, 64}, std::pair{100, 250}}) {
        const std::string name = std::to_string(fixedWidth) + " " + std::to_string(lastWidth);
        grid->SetColCount(8);
        grid->SetColWidths(0, fixedWidth);
        grid->SetColWidths(7, lastWidth);
        grid->SetScrollProportional(true);
        for (int first = 1; first < grid->ColCount(); ++first) {
            grid->SetLeftCol(first);
            const int pos = grid->GetScrollInfo(SB_HORZ).Pos;
            EXPECT_EQ(pos == 127, first == 7) << name << " column " << first << " at " << pos;
            thumbTo(pos ? 0 : 127);
            thumbTo(pos);
            EXPECT_EQ(grid->LeftCol(), first) << name << " thumb at " << pos;
        }
        TearDown();
        SetUp();
    }
}

}  // namespace

// A proportional thumb's hint names the row its release brings to the top; at the end of the
// bar that is the first row of the last page, also with a row hidden above or at the end.
TEST_F(GridScrolling, AProportionalThumbsHintNamesTheRowItBringsToTheTop) {
    for (int i = 1; i < 10; ++i) grid->SetRowHeights(i, 60);
    grid->SetScrollProportional(true);
    grid->ScrollHints = shVertical;
    for (const int hidden : {-1, 3, 49}) {
        if (hidden >= 0) grid->HideRow(hidden);
        for (const int pos : {64, 126, 127}) {
            vscroll(SB_THUMBTRACK, pos);
            const QString hint = grid->ScrollHintWindow()->Caption();
            vscroll(SB_THUMBPOSITION, pos);
            vscroll(SB_ENDSCROLL);
            EXPECT_EQ(hint, "Row : " + QString::number(grid->TopRow())) << "hidden " << hidden << ", thumb at " << pos;
        }
        grid->UnHideRowsAll();
    }
}
