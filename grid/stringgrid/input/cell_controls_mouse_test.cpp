#include "grid/stringgrid/input/input_fixture.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/controls/scroll_bar.h"
#include "platform/messages/message_ids.h"

#include <functional>
#include <utility>

namespace {

// Cell (2, 2) of 60 x 20 carries a control; the events the mouse fires are logged.
class CellControlsByMouse : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        grid->OnClickCell = [this](TObject*, int ARow, int ACol) { note(QStringLiteral("click %1,%2").arg(ACol).arg(ARow)); };
        grid->OnButtonClick = [this](TObject*, int ACol, int ARow) { note(QStringLiteral("button %1,%2").arg(ACol).arg(ARow)); };
        grid->OnRatingChange = [this](TObject*, int ACol, int ARow, double& Rate, bool& Allow) {
            note(QStringLiteral("rate %1,%2 %3").arg(ACol).arg(ARow).arg(Rate));
            Allow = allowRating;
        };
        grid->OnScrollCell = [this](TObject*, int ACol, int ARow, int Pos, int Min, int Max) {
            note(QStringLiteral("scroll %1,%2 %3 (%4..%5)").arg(ACol).arg(ARow).arg(Pos).arg(Min).arg(Max));
        };
    }
    TPoint at(int dx, int dy) const {
        const TRect r = grid->CellRect(2, 2);
        return {r.Left + dx, r.Top + dy};
    }
    void down(TPoint p) { mouseMessage(*grid, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON); }
    void up(TPoint p) { mouseMessage(*grid, WM_LBUTTONUP, p.X, p.Y); }
    bool allowRating = true;
};

TEST_F(CellControlsByMouse, AButtonClicksWhenReleasedOnItself) {
    grid->SetOptions(grid->Options() | goEditing);  // buttons of cells that may not be edited are disabled
    grid->AddButton(2, 2, 30, 14, "Go", haLeft, vaTop);
    renderToImage(*grid);  // the painter places the button
    // A press on the button leaves the current cell where it is.
    struct Case {
        const char* name;
        TPoint press, release;
        QStringList events;
        QString current;
    };
    const Case cases[] = {
        {"on the button", at(10, 8), at(12, 8), {"click 2,2", "button 2,2"}, "1,1"},
        {"released beside it", at(10, 8), at(50, 8), {"click 2,2"}, "1,1"},
        {"pressed beside it: a press on the cell", at(50, 8), at(50, 8), {"click 2,2"}, "2,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        grid->FocusCell(1, 1);
        down(c.press);
        EXPECT_EQ(cell(), c.current);
        EXPECT_EQ(grid->CellGraphics(2, 2)->CellBoolean, c.press.X == at(10, 8).X) << "drawn pushed";
        up(c.release);
        EXPECT_FALSE(grid->CellGraphics(2, 2)->CellBoolean);
        QStringList got = log;
        got.removeIf([](const QString& e) { return !e.startsWith("click 2") && !e.startsWith("button"); });
        EXPECT_EQ(got, c.events);
    }
}

// A button in the fixed column belongs to no editable cell: it clicks without goEditing.
TEST_F(CellControlsByMouse, AButtonInTheFixedColumnClicksWithoutEditing) {
    grid->AddButton(0, 2, 30, 14, "Go", haLeft, vaTop);
    renderToImage(*grid);
    const TRect r = grid->CellRect(0, 2);
    down({r.Left + 10, r.Top + 8});
    up({r.Left + 12, r.Top + 8});
    EXPECT_TRUE(log.contains("button 0,2"));
    log.clear();
    down({r.Left + 10, r.Top + 8});
    up({r.Left + 50, r.Top + 8});
    EXPECT_FALSE(log.contains("button 0,2")) << "released beside it";
}

TEST_F(CellControlsByMouse, APressOnARatingSetsHalfStarsUnlessRefused) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->AddRating(2, 2, 3, clRed, clGray);
    grid->SetCells(2, 2, "0");
    down(at(40, 8));  // 4 whole steps of 9 pixels: two stars
    up(at(40, 8));
    EXPECT_TRUE(log.contains("rate 2,2 2"));
    EXPECT_DOUBLE_EQ(grid->Floats(2, 2), 2.0);
    allowRating = false;
    down(at(10, 8));
    up(at(10, 8));
    EXPECT_TRUE(log.contains("rate 2,2 0.5"));
    EXPECT_DOUBLE_EQ(grid->Floats(2, 2), 2.0) << "refused";
}

TEST_F(CellControlsByMouse, TheHoveredCellsScrollBarScrollsItsText) {
    grid->AddScrollBar(2, 2, false);
    grid->SetScrollProp(2, 2, {20, 100});
    mouseMove(*grid, at(10, 8).X, at(10, 8).Y);
    const TScrollBar* bar = grid->Private().FScrollBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->Visible());
    const TRect cell = grid->CellRect(2, 2);
    EXPECT_EQ(bar->Left() + bar->Width(), cell.Right - grid->GridLineWidth());
    const_cast<TScrollBar*>(bar)->SetPosition(0);
    // A line is 10 and a page 100 of the range, never past its ends (81 starts the last page).
    const std::pair<uint16_t, int> steps[] = {
        {SB_LINEDOWN, 10}, {SB_PAGEDOWN, 81}, {SB_LINEDOWN, 81}, {SB_LINEUP, 71}, {SB_PAGEUP, 0}, {SB_BOTTOM, 81},
    };
    for (const auto& [code, pos] : steps) {
        grid->Perform(WM_VSCROLL, code, reinterpret_cast<intptr_t>(bar));
        EXPECT_EQ(grid->GetScrollPosition(2, 2), pos) << "code " << code;
        EXPECT_EQ(bar->Position(), pos) << "code " << code;
    }
    EXPECT_TRUE(log.contains("scroll 2,2 10 (0..100)"));
    mouseMove(*grid, grid->CellRect(4, 4).Left + 5, grid->CellRect(4, 4).Top + 5);
    EXPECT_FALSE(bar->Visible()) << "gone over a cell without one";
}

}  // namespace

namespace {

// An edit whose value is refused as a press puts it away stays open on its cell, its end told at
// most once, and the press ends there: the part pressed does not act and the current cell stays.
TEST_F(CellControlsByMouse, APressThatTheOpenEditRefusesLeavesTheCellPartAlone) {
    const struct {
        const char* name;
        std::function<void(TExStringGrid&)> add;
        TPoint press;  // in cell (2, 2)
        std::function<bool(TExStringGrid&)> acted;
    } parts[] = {
        {"check box", [](TExStringGrid& g) { g.AddCheckBox(2, 2, false, false); }, {30, 10},
         [](TExStringGrid& g) { bool on = false; g.GetCheckBoxState(2, 2, on); return on; }},
        {"rating", [](TExStringGrid& g) { g.AddRating(2, 2, 3, clRed, clGray); }, {30, 8},
         [this](TExStringGrid&) { return !log.filter("rate").isEmpty(); }},
        {"button", [](TExStringGrid& g) { g.AddButton(2, 2, 30, 14, "Go", haLeft, vaTop); }, {10, 8},
         [this](TExStringGrid&) { return log.contains("button 2,2"); }},
    };
    for (const auto& part : parts) {
        SCOPED_TRACE(part.name);
        part.add(*grid);
        renderToImage(*grid);
        TRefusedEdit counts;
        openRefusedEdit(counts);
        down(at(part.press.X, part.press.Y));
        up(at(part.press.X, part.press.Y));
        EXPECT_FALSE(part.acted(*grid));
        expectRefusedEditOpen(counts);
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

// Without the focus frame the pressed box's cell is painted again after the click handler, which
// may let the paints run first and then change what the cell shows (the row marked as done).
TEST_F(CellControlsByMouse, WithoutTheFocusFrameTheClickedBoxIsPaintedAfterItsHandler) {
    const struct {
        const char* name;
        bool hideColumn, hideRow;
    } places[] = {{"nothing hidden", false, false}, {"column left hidden", true, false}, {"row above hidden", false, true}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        grid->HideFocusRect = true;
        grid->SetOptions(grid->Options() | goEditing);
        grid->AddCheckBox(3, 4, false, false);
        if (place.hideColumn) grid->HideColumn(2);
        if (place.hideRow) grid->HideRow(2);
        const int col = grid->DisplColIndex(3), row = grid->DisplRowIndex(4);
        renderToImage(*grid);
        processPosted();
        TInvalidationRecorder recorder;
        bool done = false;
        grid->OnGetCellColor = [&](TObject*, int ARow, int, TGridDrawState, TBrush& ABrush, TFont&) {
            if (done && ARow == row) ABrush.Color = clGray;
        };
        grid->OnCheckBoxClick = [&](TObject*, int ACol, int ARow, bool State) {
            EXPECT_EQ(ACol, col);
            EXPECT_EQ(ARow, row);
            recorder.Rects.clear();  // the paints asked for so far have run
            done = State;
        };
        const TRect r = grid->CellRect(col, row);
        mouseMessage(*grid, WM_LBUTTONDOWN, r.Left + 30, r.Top + 10, MK_LBUTTON);
        mouseMessage(*grid, WM_LBUTTONUP, r.Left + 30, r.Top + 10);
        EXPECT_TRUE(done);
        EXPECT_TRUE(recorder.Covers({r.Left + 5, r.Top + 5}));
        TearDown();
        SetUp();
    }
}

}  // namespace
