/*
 * Checks that a column grid keeps one definition item per stored column through moving, hiding,
 * changing the column count, inserting, removing, grouping and loading. Cells answer by the item
 * of their real column. Most tests compare what a column answers against the fixture's data
 * columns: the header from row 0, and the editor and editability in data row 2. The popup tests
 * press mouse buttons on header or data cells. They count OnColumnPopup events and the menus the
 * test driver records, and check where each menu opens.
 */
#include "grid/columngrid/column_grid_fixture.h"
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/paint/cell_visuals_test_support.h"
#include "platform/controls/popup_menu.h"
#include "platform/testkit/testkit.h"

namespace {

// What a column answers in a data row, by the definition it carries.
struct Answers {
    // The header is the text of fixed row 0. The editor and editability are what the grid reports
    // for row 2, which lies below the single fixed row.
    QString header;
    TEditorType editor;
    bool editable;
    // The defaulted comparison lets one EXPECT_EQ check all three answers at once.
    bool operator==(const Answers&) const = default;
};

class ColumnGridStructure : public ColumnGridFixture {
protected:
    void SetUp() override {
        ColumnGridFixture::SetUp();
        // Only the latest move is kept, so each test reads the pair of its most recent MoveColumn;
        // {-1, -1} means no move has happened yet.
        grid->OnAfterColumnMoved = [this](TObject*, int FromIndex, int ToIndex) { lastMove = {FromIndex, ToIndex}; };
    }

    // The answers of real column c (cells are stored by real column).
    Answers answers(int c) const { return {grid->Cells(c, 0), editorOf(c, 2), canEdit(c, 2)}; }

    // The read-only column answers edNormal but not editable, because its definition sets only
    // ReadOnly and keeps the default editor.
    const Answers plain{"Name", edNormal, true}, combo{"Mode", edComboList, true}, check{"Enabled", edDataCheckBox, true},
        spin{"Count", edSpinEdit, true}, readOnly{"Status", edNormal, false};
    // The real indexes OnAfterColumnMoved last gave.
    std::pair<int, int> lastMove{-1, -1};
};

TEST_F(ColumnGridStructure, MovingAColumnMovesItsDefinition) {
    // Both values are moved off their starting values, so the checks after the move show that the
    // item itself travelled.
    item(Check).ColumnPopupType = cpAllCellsLClick;
    item(Check).PrintFontCustom = false;
    // Real order [Fixed, Plain, Combo, Check, Spin] becomes [Fixed, Check, Plain, Combo, Spin].
    // Plain and Combo shift right by one and Spin stays at 4.
    grid->MoveColumn(Check, Plain);
    EXPECT_EQ(lastMove, std::pair(int(Check), int(Plain)));
    EXPECT_EQ(answers(Plain), check);
    EXPECT_EQ(answers(Combo), plain);
    EXPECT_EQ(answers(Check), combo);
    EXPECT_EQ(answers(Spin), spin);
    EXPECT_EQ(item(Check).ComboItems().ToStringList(), (QStringList{"Off", "On", "Auto"}));
    // The whole definition goes along, not only what a copy would take.
    EXPECT_EQ(item(Plain).ColumnPopupType, cpAllCellsLClick);
    EXPECT_FALSE(item(Plain).PrintFontCustom);
    // The move reorders items without adding or removing any.
    EXPECT_EQ(grid->Columns().Count(), ColumnCount);
}

TEST_F(ColumnGridStructure, HiddenColumnsKeepTheirDefinitions) {
    // Hiding lowers ColCount by one, but the item count stays at six. Display index 2 now shows
    // real column 3, as RealColIndex confirms.
    grid->HideColumn(Combo);
    EXPECT_EQ(grid->ColCount(), ColumnCount - 1);
    EXPECT_EQ(grid->Columns().Count(), ColumnCount);
    // Real columns answer as before, the hidden one too.
    EXPECT_EQ(answers(Combo), combo);
    EXPECT_EQ(answers(Check), check);
    EXPECT_EQ(answers(ReadOnly), readOnly);
    EXPECT_EQ(grid->RealColIndex(Combo), Check);

    // Moving while a column is hidden maps display to real indexes.
    grid->MoveColumn(Combo, Plain);
    EXPECT_EQ(lastMove, std::pair(int(Check), int(Plain)));
    grid->UnHideColumnsAll();
    EXPECT_EQ(grid->ColCount(), ColumnCount);
    EXPECT_EQ(answers(Plain), check);
    EXPECT_EQ(answers(Check), combo);
    EXPECT_EQ(answers(ReadOnly), readOnly);
}

TEST_F(ColumnGridStructure, ColumnCountChangesKeepOneItemPerColumn) {
    // Growing from six to eight columns adds two items. They copy the last definition, so index 7
    // is read-only.
    grid->SetColCount(ColumnCount + 2);
    EXPECT_EQ(grid->Columns().Count(), ColumnCount + 2);
    // New columns look and edit like the last one.
    EXPECT_TRUE(item(ColumnCount + 1).ReadOnly);
    // Shrinking drops items from the end and leaves Fixed, Plain and Combo unchanged.
    grid->SetColCount(3);
    EXPECT_EQ(grid->Columns().Count(), 3);
    EXPECT_EQ(answers(Combo), combo);
}

TEST_F(ColumnGridStructure, InsertedColumnsGetNewItemsInPlace) {
    // Two blank items go in at 1 and 2, with an empty header and edNormal. Each later definition
    // moves two places along with its column.
    grid->InsertCols(Plain, 2);
    EXPECT_EQ(grid->ColCount(), ColumnCount + 2);
    ASSERT_EQ(grid->Columns().Count(), ColumnCount + 2);
    EXPECT_EQ(item(Plain).Header(), "");
    EXPECT_EQ(item(Plain + 1).Editor(), edNormal);
    EXPECT_EQ(item(Plain + 2).Header(), "Name");
    EXPECT_EQ(answers(Combo + 2), combo);
    EXPECT_EQ(answers(ReadOnly + 2), readOnly);

    // Removing the same two columns brings every definition back to its first index.
    grid->RemoveCols(Plain, 2);
    EXPECT_EQ(grid->Columns().Count(), ColumnCount);
    EXPECT_EQ(answers(Plain), plain);
    EXPECT_EQ(answers(Spin), spin);
}

TEST_F(ColumnGridStructure, HeaderListLinesBecomeItemHeaders) {
    TStringList headers;
    headers.Assign(QStringList{"#", "A", "B"});
    // Only three lines, so only the first three items are renamed and Check keeps "Enabled". The
    // header text also lands in row 0's cell.
    grid->SetColumnHeaders(headers);
    EXPECT_EQ(item(Fixed).Header(), "#");
    EXPECT_EQ(item(Plain).Header(), "A");
    EXPECT_EQ(item(Combo).Header(), "B");
    EXPECT_EQ(item(Check).Header(), "Enabled");
    EXPECT_EQ(grid->Cells(Combo, 0), "B");
}

TEST_F(ColumnGridStructure, WidthsScaleAndLookupsFollowTheGrid) {
    // Width flows both ways between the grid and the item.
    grid->SetColWidths(Combo, 77);
    EXPECT_EQ(item(Combo).Width(), 77);
    EXPECT_EQ(item(Combo).StoredWidth(), 77);
    item(Spin).SetWidth(40);
    EXPECT_EQ(grid->ColWidths(Spin), 40);

    item(Plain).Name = "name";
    EXPECT_EQ(grid->GetColumnByName("name"), &item(Plain));
    // The lookup matches the item's Name exactly: "name" finds it, but the header text "Name" does
    // not.
    EXPECT_EQ(grid->GetColumnByName("Name"), nullptr);

    item(Plain).Font().SetSize(8);
    item(Plain).PrintFont().SetSize(8);
    // Scaling by 3/2 takes the screen font from 8 to 12 and leaves the print font at 8.
    grid->ChangeScale(3, 2);
    EXPECT_EQ(item(Plain).Font().Size(), 12);
    EXPECT_EQ(item(Plain).PrintFont().Size(), 8);
    EXPECT_EQ(grid->GetVersionString(), "3.1.3.1 Aug, 2012");
}

TEST_F(ColumnGridStructure, GroupingTakesTheColumnsDefinitionOutAndBack) {
    const char* values[] = {"Off", "Off", "On", "Auto"};
    for (int r = 1; r < 5; ++r) grid->SetCells(Combo, r, values[r - 1]);
    item(Combo).DropDownCount = 5;
    // Grouping takes the combo column and its item out. Check's definition then sits at index 2,
    // and Status moves to ReadOnly - 1.
    grid->Group(Combo);
    ASSERT_EQ(grid->ColCount(), ColumnCount - 1);
    EXPECT_EQ(grid->Columns().Count(), ColumnCount - 1);
    EXPECT_EQ(item(Combo).Editor(), edDataCheckBox);
    EXPECT_EQ(item(ReadOnly - 1).Header(), "Status");

    // Ungrouping restores the whole definition, including the combo items and the non-default
    // DropDownCount of 5.
    grid->UnGroup();
    ASSERT_EQ(grid->Columns().Count(), ColumnCount);
    EXPECT_EQ(item(Combo).Editor(), edComboList);
    EXPECT_EQ(item(Combo).ComboItems().Count(), 3);
    EXPECT_EQ(item(Combo).DropDownCount, 5);
    EXPECT_EQ(answers(Check), check);
    EXPECT_EQ(answers(ReadOnly), readOnly);
}

TEST_F(ColumnGridStructure, InsertionAndRemovalBehindAHiddenColumnKeepRealPlaces) {
    // Here InsertCols and RemoveCols work on real places. Inserting at 2 puts the blank item
    // between hidden Plain and Combo, so Combo's answers move to index 3.
    grid->HideColumn(Plain);
    // Real places: the new item goes before the combo column, after the hidden one.
    grid->InsertCols(Combo, 1);
    ASSERT_EQ(grid->Columns().Count(), ColumnCount + 1);
    EXPECT_EQ(item(Plain).Header(), "Name");
    EXPECT_EQ(item(Combo).Header(), "");
    EXPECT_EQ(answers(Combo + 1), combo);
    grid->RemoveCols(Combo, 1);
    ASSERT_EQ(grid->Columns().Count(), ColumnCount);
    EXPECT_EQ(answers(Combo), combo);
    grid->UnHideColumnsAll();
    EXPECT_EQ(answers(Plain), plain);
}

}  // namespace

namespace {

TEST_F(ColumnGridFixture, ColumnPopupFollowsButtonPopupTypeAndRow) {
    TPopupMenu menu(nullptr);
    menu.Items = {"Hide", "Sort"};
    item(Plain).ColumnPopup = &menu;
    int fired = 0;
    TPopupMenu* given = nullptr;
    grid->OnColumnPopup = [&](TObject*, int ACol, int ARow, TPopupMenu* PopupMenu) {
        ++fired;
        given = PopupMenu;
        EXPECT_EQ(ACol, Plain);
    };
    // Row 0 is the header and row 2 a data row, so each case tests one side of the fixed/normal
    // split.
    const TRect data = grid->CellRect(Plain, 2), header = grid->CellRect(Plain, 0);
    struct Case {
        TColumnPopupType type;
        TMouseButton button;
        int row;
        bool fires, pops;
    } cases[] = {{cpFixedCellsRClick, mbRight, 2, true, false}, {cpFixedCellsRClick, mbRight, 0, true, true},
                 {cpFixedCellsRClick, mbLeft, 0, false, false}, {cpNormalCellsLClick, mbLeft, 2, true, true},
                 {cpNormalCellsLClick, mbLeft, 0, true, false},  {cpAllCellsRClick, mbRight, 0, true, true},
                 {cpAllCellsRClick, mbRight, 2, true, true},      {cpAllCellsLClick, mbRight, 2, false, false},
                 {cpAllCellsRClick, mbMiddle, 2, false, false}};
    for (const Case& c : cases) {
        item(Plain).ColumnPopupType = c.type;
        fired = 0;
        // Clearing the recorded menus makes each case count only its own.
        driver().reset();
        const TRect& r = c.row == 0 ? header : data;
        // Pressing 2 pixels inside the top-left corner keeps the hit inside the intended cell.
        grid->MouseDown(c.button, 0, r.Left + 2, r.Top + 2);
        EXPECT_EQ(fired, c.fires ? 1 : 0) << c.type << " " << c.button << " row " << c.row;
        ASSERT_EQ(driver().menus().size(), c.pops ? 1u : 0u) << c.type << " " << c.button << " row " << c.row;
        if (!c.pops) continue;
        // Under the cell, at its left edge.
        const TPoint at = grid->ClientToScreen({r.Left, r.Bottom});
        EXPECT_EQ(TPoint(driver().menus()[0].X, driver().menus()[0].Y), at);
        EXPECT_EQ(driver().menus()[0].Items, menu.Items);
    }
    // given holds the last menu passed in, which must be the column's own.
    EXPECT_EQ(given, &menu);
    // Columns without a menu stay quiet.
    fired = 0;
    // Combo has no ColumnPopup, so a right press there must fire nothing.
    const TRect other = grid->CellRect(Combo, 2);
    grid->MouseDown(mbRight, 0, other.Left + 2, other.Top + 2);
    EXPECT_EQ(fired, 0);
}

// A left press on a header whose menu takes the release ends there: the pointer moved over
// other headers afterwards extends no column selection, and no column shows picked as a press
// held would show it.
TEST_F(ColumnGridFixture, AHeaderMenuThatTakesTheReleaseEndsThePress) {
    TPopupMenu menu(nullptr);
    menu.Items = {"Hide"};
    item(Plain).ColumnPopup = &menu;
    item(Plain).ColumnPopupType = cpFixedCellsLClick;
    grid->SetOptions(grid->Options() | goRangeSelect);
    const auto middle = [&](int ACol, int ARow) {
        const TRect r = grid->CellRect(ACol, ARow);
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    // The move first tells the grid where the pointer is, and carries the left-button flag only
    // while the button is held.
    const auto mouse = [&](uint32_t Msg, int ACol, int ARow, uintptr_t Keys) {
        const TPoint at = middle(ACol, ARow);
        mouseMessage(*grid, WM_MOUSEMOVE, at.X, at.Y, Keys & MK_LBUTTON);
        mouseMessage(*grid, Msg, at.X, at.Y, Keys);
    };
    const auto paintedPicked = [&](int ACol, int ARow) {
        // A cell counts as picked when it would be drawn with the selection colour.
        return CellVisuals(*grid, ACol, ARow, gdSelected, true).Brush.Color == grid->SelectionColor();
    };
    for (const bool disjunct : {false, true}) {
        SCOPED_TRACE(disjunct ? "columns picked one by one" : "columns selected from the headers");
        grid->MouseActions().SetDisjunctColSelect(disjunct);
        // Disjunct picking and header selection are set as opposites, so each pass tests one mode
        // alone.
        grid->MouseActions().ColSelect = !disjunct;
        // A press and release on a data cell first gives a plain cell selection to start from.
        mouse(WM_LBUTTONDOWN, Combo, 2, MK_LBUTTON);
        mouse(WM_LBUTTONUP, Combo, 2, 0);
        driver().reset();
        mouse(WM_LBUTTONDOWN, Plain, 0, MK_LBUTTON);
        ASSERT_EQ(driver().menus().size(), 1u);
        const TGridRect before = grid->Selection();
        mouse(WM_MOUSEMOVE, Spin, 0, 0);
        // The two moves over Spin's header carry no button flag, and the selection must stay as it
        // was before the header press.
        mouse(WM_MOUSEMOVE, Spin, 0, 0);
        EXPECT_EQ(grid->Selection(), before);
        if (disjunct) {
            EXPECT_FALSE(paintedPicked(grid->Col(), grid->Row()));
        }
    }
}

// With a column hidden to its left, a press opens the menu of the column drawn under it and the
// event names that column's stored index.
TEST_F(ColumnGridFixture, AColumnPopupBelongsToTheColumnDrawnUnderThePress) {
    TPopupMenu hidden(nullptr), combo(nullptr), check(nullptr);
    hidden.Items = {"hidden"};
    combo.Items = {"combo"};
    check.Items = {"check"};
    const std::pair<int, TPopupMenu*> menus[] = {{Plain, &hidden}, {Combo, &combo}, {Check, &check}};
    for (const auto& [column, menu] : menus) {
        item(column).ColumnPopup = menu;
        item(column).ColumnPopupType = cpAllCellsRClick;
    }
    std::vector<std::pair<int, TPopupMenu*>> fired;
    grid->OnColumnPopup = [&](TObject*, int ACol, int, TPopupMenu* PopupMenu) { fired.emplace_back(ACol, PopupMenu); };
    // The hidden Plain column holds its own menu, so any press that maps to it would show the
    // "hidden" items.
    grid->HideColumn(Plain);
    for (const int stored : {Combo, Check}) {
        fired.clear();
        driver().reset();
        // RealToDisplCol turns the stored index into the drawn one, so the press lands on that
        // column.
        const TRect r = grid->CellRect(grid->RealToDisplCol(stored), 2);
        grid->MouseDown(mbRight, 0, r.Left + 2, r.Top + 2);
        ASSERT_EQ(fired.size(), 1u) << stored;
        // The event reports the stored index, not the drawn one.
        EXPECT_EQ(fired[0].first, stored);
        ASSERT_EQ(driver().menus().size(), 1u) << stored;
        EXPECT_EQ(driver().menus()[0].Items, item(stored).ColumnPopup->Items);
        EXPECT_EQ(TPoint(driver().menus()[0].X, driver().menus()[0].Y), grid->ClientToScreen({r.Left, r.Bottom}));
    }
}

}  // namespace

namespace {

TEST_F(ColumnGridFixture, LoadingFillsMissingDefinitionsAndKeepsTheColumns) {
    // NoRecursion surrounds the deletes so only the items go. Column 5 still exists afterwards, as
    // SetCells and SetColWidths on it show.
    grid->Columns().NoRecursion = true;
    grid->Columns().Delete(ReadOnly);
    grid->Columns().Delete(Spin);
    grid->Columns().NoRecursion = false;
    grid->SetCells(ReadOnly, 2, "kept");
    grid->SetColWidths(ReadOnly, 123);
    // Loaded adds items for the two columns that lack them, leaving their cells and widths alone.
    // The refilled item at index 5 gets DefIdx 5.
    grid->Loaded();
    EXPECT_EQ(grid->ColCount(), ColumnCount);
    EXPECT_EQ(grid->Columns().Count(), ColumnCount);
    EXPECT_EQ(grid->Cells(ReadOnly, 2), "kept");
    EXPECT_EQ(grid->ColWidths(ReadOnly), 123);
    EXPECT_EQ(item(ReadOnly).DefIdx, ReadOnly);
}

}  // namespace
