/*
 * Tests check boxes, radio buttons and other decorations of the string grid, each on a fresh
 * fixture grid. The fixture's check-box change event is recorded into a list, so a test can
 * compare the exact order and count of (column, row, state) reports. Data check boxes keep their
 * state as the cell's text. Plain and three-state boxes keep it beside a caption. Tests cover
 * reading and toggling, undo and redo, hidden rows, merged ranges, the shared row-select box of
 * column 0, radio columns and groups, and hit testing of the box square.
 */
#include "grid/stringgrid/cells/cell_lookup.h"
#include "grid/stringgrid/model/string_grid_test_fixture.h"
#include "grid/stringgrid/paint/control_look.h"
#include "grid/foundation/grid_undo.h"
#include "platform/core/exception.h"

#include <functional>
#include <vector>

namespace {

// One recorded change event. The defaulted equality lets a whole vector of them be compared in one
// EXPECT_EQ, so the order and the count of events are checked as well.
struct Change {
    int col, row;
    bool state;
    bool operator==(const Change&) const = default;
};

class CheckBoxCells : public StringGridFixture {
protected:
    // The handler is installed after the fixture's own SetUp has built the grid. Every toggle or
    // write that fires the event appends to changes in call order.
    void SetUp() override {
        StringGridFixture::SetUp();
        grid->OnCheckBoxChange = [this](TObject*, int c, int r, bool s) { changes.push_back({c, r, s}); };
    }
    // A missing box fails the test through EXPECT_TRUE rather than stopping it, and the read then
    // returns false.
    bool read(int c, int r) {
        bool state = false;
        EXPECT_TRUE(grid->GetCheckBoxState(c, r, state));
        return state;
    }
    std::vector<Change> changes;
};

TEST_F(CheckBoxCells, DataCheckBoxesReadTheirTextExactlyAndKeepAKnownOne) {
    const char* texts[] = {"Y", "N", "", "y"};
    // Rows 1 to 4 of column 2 get the texts Y, N, empty and lowercase y before the column gets
    // data boxes with state false.
    for (int r = 1; r <= 4; ++r) grid->SetCells(2, r, texts[r - 1]);
    grid->AddCheckBoxColumn(2, false, true);
    // "y" and the empty text are no check text: they take the state given.
    EXPECT_EQ(QStringList({grid->Cells(2, 1), grid->Cells(2, 2), grid->Cells(2, 3), grid->Cells(2, 4)}),
              QStringList({"Y", "N", "N", "N"}));
    // Written back after the box exists, lowercase y reads as unchecked, while Y reads checked, so
    // only the exact text Y counts as true.
    grid->SetCells(2, 4, "y");
    EXPECT_EQ(std::vector<bool>({read(2, 1), read(2, 2), read(2, 4)}), std::vector<bool>({true, false, false}));
    // Adding a box with state true over a cell that already holds a check text leaves that text;
    // the given state applies only to other text.
    grid->AddCheckBox(2, 3, true, true);
    EXPECT_EQ(grid->Cells(2, 3), "N");  // a check text stays
    // x is no check text, so the new box takes the given state true and writes Y.
    grid->SetCells(2, 5, "x");
    grid->AddCheckBox(2, 5, true, true);
    EXPECT_EQ(grid->Cells(2, 5), "Y");
}

TEST_F(CheckBoxCells, PerCellCheckTextsDecideReadingAndToggling) {
    // Only column 2 answers its check texts through these events, as 1 and 0; other columns keep
    // the default texts.
    grid->OnGetCheckTrue = [](TObject*, int c, int, QString& v) {
        if (c == 2) v = "1";
    };
    grid->OnGetCheckFalse = [](TObject*, int c, int, QString& v) {
        if (c == 2) v = "0";
    };
    // Y is not this column's true text, so the box reads unchecked; the toggle then writes 1, the
    // column's own true text, and reports true once.
    grid->SetCells(2, 3, "Y");
    grid->AddCheckBox(2, 3, false, true);
    EXPECT_FALSE(read(2, 3));
    EXPECT_TRUE(grid->ToggleCheckBox(2, 3));
    EXPECT_EQ(grid->Cells(2, 3), "1");
    EXPECT_EQ(changes, std::vector<Change>({{2, 3, true}}));
}

TEST_F(CheckBoxCells, PlainCheckBoxStateIsStoredAndWrittenWithoutEvent) {
    // data false makes a plain box, whose state is stored apart from the fixture's text for the
    // cell.
    grid->AddCheckBox(1, 2, false, false);
    EXPECT_TRUE(grid->ToggleCheckBox(1, 2));
    EXPECT_TRUE(grid->IsChecked(1, 2));
    EXPECT_EQ(grid->Cells(1, 2), "1:2");  // the text is the cell's own
    // SetCheckBoxState changes the state without firing the change event, so only the toggle was
    // counted.
    EXPECT_TRUE(grid->SetCheckBoxState(1, 2, false));
    EXPECT_FALSE(grid->IsChecked(1, 2));
    EXPECT_EQ(changes.size(), 1u);
    // Both writers return false where the cell has no box.
    EXPECT_FALSE(grid->SetCheckBoxState(1, 3, true));  // no check box there
    EXPECT_FALSE(grid->ToggleCheckBox(1, 3));
}

TEST_F(CheckBoxCells, StateOfAHiddenRowIsReadAndWrittenByRealRow) {
    grid->AddCheckBox(1, 5, true, false);
    grid->AddCheckBox(2, 5, false, true);
    // Rows 3 to 5 are hidden, yet reads and writes still reach row 5 by its real row number.
    grid->HideRows(3, 5);
    EXPECT_TRUE(read(1, 5));
    EXPECT_TRUE(grid->SetCheckBoxState(2, 5, true));
    // AllCells reads the stored text whatever is hidden, and shows that the data box wrote Y into
    // the hidden row.
    EXPECT_EQ(grid->AllCells(2, 5), "Y");
    grid->UnHideRowsAll();
    EXPECT_EQ(grid->Cells(2, 5), "Y");
    EXPECT_TRUE(grid->IsChecked(1, 5));
}

TEST_F(CheckBoxCells, ATogglingIsRegisteredForUndoByItsNewState) {
    TExGridUndoRedo undo(nullptr);
    grid->SetUndoRedo(&undo);
    grid->SetCells(2, 3, "N");
    grid->AddCheckBox(2, 3, true, true);  // the text says unchecked
    // The toggle writes Y, and the undo step registered for it brings back the earlier text N.
    grid->ToggleCheckBox(2, 3);
    EXPECT_EQ(grid->Cells(2, 3), "Y");
    undo.Undo();
    EXPECT_EQ(grid->Cells(2, 3), "N");
    // The undo object lives on the stack, so the grid is detached from it before it goes out of
    // scope.
    grid->SetUndoRedo(nullptr);
}

// A plain or three-state box keeps its state beside its text, which is its caption: undo and
// redo give the box its state back and leave the caption as it is.
TEST_F(CheckBoxCells, UndoAndRedoOfABoxBesideItsCaptionRestoreTheStateAndKeepTheCaption) {
    TExGridUndoRedo undo(nullptr);
    grid->SetUndoRedo(&undo);
    QStringList told;
    // Each undone step is reported with its cell and its from and to texts; the last report is
    // checked after the third undo.
    undo.OnUndo = [&](TObject*, TBaseGrid*, int c, int r, const QString& from, const QString& to) {
        told << QStringLiteral("undo %1,%2 %3>%4").arg(c).arg(r).arg(from, to);
    };
    const auto triState = [&](int c, int r) {
        TCheckBoxState state = cbUnchecked;
        EXPECT_TRUE(grid->GetCheckBoxState(c, r, state));
        return state;
    };
    grid->SetCells(1, 2, "Enable");
    grid->AddCheckBox(1, 2, false, false);
    grid->SetCells(3, 4, "Mode");
    // This overload takes a TCheckBoxState and makes a three-state box; the two toggles take it
    // from unchecked to grayed to checked.
    grid->AddCheckBox(3, 4, cbUnchecked);
    grid->ToggleCheckBox(1, 2);
    grid->ToggleCheckBox(3, 4);
    grid->ToggleCheckBox(3, 4);
    ASSERT_TRUE(grid->IsChecked(1, 2));
    ASSERT_EQ(triState(3, 4), cbChecked);

    // Undo runs in reverse order: the two three-state steps first, then the plain box.
    undo.Undo();
    EXPECT_EQ(triState(3, 4), cbGrayed);
    undo.Undo();
    EXPECT_EQ(triState(3, 4), cbUnchecked);
    undo.Undo();
    EXPECT_FALSE(grid->IsChecked(1, 2));
    // The plain box's step is reported in check-text form, Y to N, although its caption stays
    // Enable.
    EXPECT_EQ(told.last(), "undo 1,2 Y>N");
    // Undoing also moves the grid's current cell to the undone cell.
    EXPECT_EQ((TPoint{grid->Col(), grid->Row()}), (TPoint{1, 2}));
    // Two redos replay the first two steps: the plain toggle, then the three-state toggle to
    // grayed.
    undo.Redo();
    undo.Redo();
    EXPECT_TRUE(grid->IsChecked(1, 2));
    EXPECT_EQ(triState(3, 4), cbGrayed);
    EXPECT_EQ(grid->Cells(1, 2), "Enable");
    EXPECT_EQ(grid->Cells(3, 4), "Mode");
    grid->SetUndoRedo(nullptr);
}

TEST_F(CheckBoxCells, CheckAllFiresOnlyForChangedRows) {
    grid->SetRowCount(5);
    // Every box of the column starts checked, so CheckAll changes nothing and fires nothing.
    // UnCheckAll then fires once per row 1 to 4 and never for row 0.
    grid->AddCheckBoxColumn(3, true, true);
    grid->CheckAll(3);
    EXPECT_TRUE(changes.empty());
    grid->UnCheckAll(3);
    EXPECT_EQ(changes, std::vector<Change>({{3, 1, false}, {3, 2, false}, {3, 3, false}, {3, 4, false}}));
}

TEST_F(CheckBoxCells, UserTogglingAsksWhetherTheCellMayBeEdited) {
    grid->AddCheckBox(1, 2, false, false);
    // The handler refuses editing of every cell.
    grid->OnCanEditCell = [](TObject*, int, int, bool& CanEdit) { CanEdit = false; };
    // ToggleCheck with true is the user's toggle: it asks OnCanEditCell and gives up on a refusal.
    // ToggleCheckBox from code does not ask.
    EXPECT_FALSE(grid->ToggleCheck(1, 2, true));
    EXPECT_FALSE(grid->IsChecked(1, 2));
    EXPECT_TRUE(grid->ToggleCheckBox(1, 2));
    // CheckAlwaysActive lets the user's toggle past the refusal, taking the box from checked back
    // to unchecked.
    grid->ControlLook().CheckAlwaysActive = true;
    EXPECT_TRUE(grid->ToggleCheck(1, 2, true));
    EXPECT_FALSE(grid->IsChecked(1, 2));
}

TEST_F(CheckBoxCells, ThreeStateBoxCyclesAndReportsOnlyChecked) {
    grid->AddCheckBox(1, 2, cbUnchecked);
    std::vector<TCheckBoxState> seen;
    // The three-state cycle is unchecked, grayed, checked, unchecked. The change event carries a
    // boolean that is true only for checked, so grayed reports false.
    for (int i = 0; i < 3; ++i) {
        grid->ToggleCheckBox(1, 2);
        TCheckBoxState s = cbUnchecked;
        grid->GetCheckBoxState(1, 2, s);
        seen.push_back(s);
    }
    EXPECT_EQ(seen, std::vector<TCheckBoxState>({cbGrayed, cbChecked, cbUnchecked}));
    EXPECT_EQ(changes, std::vector<Change>({{1, 2, false}, {1, 2, true}, {1, 2, false}}));
}

TEST_F(CheckBoxCells, AutoCheckGroupSetsChildrenAndTheNodeBox) {
    grid->Grouping().AutoCheckGroup = true;
    grid->AddNode(2, 4);  // rows 3 .. 5 are its children
    grid->AddCheckBoxColumn(1, false, false);
    // Toggling the node row's box sets the boxes of its children.
    grid->ToggleCheckBox(1, 2);
    EXPECT_TRUE(grid->IsChecked(1, 3) && grid->IsChecked(1, 4) && grid->IsChecked(1, 5));
    auto nodeState = [&] {
        TCheckBoxState s = cbUnchecked;
        grid->GetCheckBoxState(1, 2, s);
        return s;
    };
    EXPECT_EQ(nodeState(), cbChecked);
    // Unchecking row 4 leaves rows 3 and 5 checked, a mixed group, so the node shows grayed;
    // checking it again makes them agree.
    grid->ToggleCheckBox(1, 4);
    EXPECT_EQ(nodeState(), cbGrayed);
    grid->ToggleCheckBox(1, 4);
    EXPECT_EQ(nodeState(), cbChecked);
}

TEST_F(CheckBoxCells, AddingOutsideTheGridRaisesAndCreatesNothing) {
    // Column 9 is hidden but still inside the grid, so a box can be added there. Column 10, row 12
    // and row -1 lie outside, and each raises Exception.
    grid->HideColumn(9);
    EXPECT_NO_THROW(grid->AddCheckBox(9, 11, true, false));
    EXPECT_THROW(grid->AddCheckBox(10, 1, true, false), Exception);
    EXPECT_THROW(grid->AddRadioButton(1, 12, true), Exception);
    EXPECT_THROW(grid->AddCheckBox(1, -1, cbChecked), Exception);
}

TEST_F(CheckBoxCells, RadioButtonsOfAColumnExcludeEachOther) {
    grid->AddRadioButtonColumn(4);
    // Selecting in a radio column moves its single selection; the column index reports the
    // selected row, and -1 means none.
    EXPECT_TRUE(grid->SelectRadioButton(4, 3, false));
    EXPECT_TRUE(grid->SelectRadioButton(4, 6, false));
    EXPECT_EQ(grid->GetRadioButtonColumnIndex(4), 6);
    EXPECT_FALSE(grid->IsRadioButtonChecked(4, 3));
    grid->SetRadioButtonColumnIndex(4, 8);
    EXPECT_EQ(grid->GetRadioButtonColumnIndex(4), 8);
    grid->SetRadioButtonColumnIndex(4, -1);
    EXPECT_EQ(grid->GetRadioButtonColumnIndex(4), -1);
    // Column 5 has no radio buttons, so selecting there fails.
    EXPECT_FALSE(grid->SelectRadioButton(5, 3, false));
    grid->RemoveRadioButtonColumn(4);
    EXPECT_FALSE(grid->HasRadioButton(4, 3));
}

TEST_F(CheckBoxCells, RadioGroupMovesToTheNextOptionAndWraps) {
    // The option list is filled after the radio is made. The choice follows the cell text: B is
    // index 1, so the next option is C at index 2, and after C it wraps to A.
    TStringList* options = grid->CreateRadio(2, 2, 0, -1);
    ASSERT_NE(options, nullptr);
    for (const char* o : {"A", "B", "C"}) options->Add(o);
    grid->SetCells(2, 2, "B");
    grid->SelectNextRadio(2, 2, false);
    int idx = 0;
    EXPECT_TRUE(grid->GetRadioIdx(2, 2, idx));
    EXPECT_EQ(idx, 2);
    EXPECT_EQ(grid->Cells(2, 2), "C");
    grid->SelectNextRadio(2, 2, false);
    EXPECT_EQ(grid->Cells(2, 2), "A");
    // Below -1 the text alone carries the choice.
    grid->SetRadioIdx(2, 2, -2);
    grid->SetCells(2, 2, "C");
    // With index -2 the option after the text C wraps to A, while the index stays -2.
    grid->SelectNextRadio(2, 2, false);
    EXPECT_EQ(grid->Cells(2, 2), "A");
    grid->GetRadioIdx(2, 2, idx);
    EXPECT_EQ(idx, -2);
    // Index -1 selects nothing and empties the cell text.
    EXPECT_TRUE(grid->SetRadioIdx(2, 2, -1));
    EXPECT_EQ(grid->Cells(2, 2), "");
}

TEST_F(CheckBoxCells, RowCheckBoxesShareOneRecordThatRemovalKeeps) {
    grid->MouseActions().SetHotmailRowSelect(true);
    // With hotmail row select, column 0 of every row answers with one shared record, so removing a
    // box there leaves the record in place.
    TCellGraphic* shared = grid->GetCellGraphic(0, 3);
    EXPECT_EQ(grid->GetCellGraphic(0, 7), shared);
    grid->RemoveCheckBox(0, 3);
    EXPECT_EQ(grid->GetCellGraphic(0, 3), shared);
    // In column 0 the box state is the row's selection: setting it selects row 3 and fires one
    // change event.
    EXPECT_TRUE(grid->SetCellCheckState(0, 3, true));
    EXPECT_TRUE(grid->RowSelect(3));
    EXPECT_TRUE(grid->IsChecked(0, 3));
    EXPECT_EQ(changes, std::vector<Change>({{0, 3, true}}));
}

TEST_F(CheckBoxCells, TheSharedRowCheckBoxShowsTheRowAskedFor) {
    grid->MouseActions().SetHotmailRowSelect(true);
    grid->MouseActions().SetDisjunctRowSelect(true);
    grid->SetRowSelect(4, true);
    // The shared record is refilled for the row asked on each query, so CellBoolean shows that
    // row's selection.
    EXPECT_TRUE(grid->GetCellGraphic(0, 4)->CellBoolean);
    EXPECT_FALSE(grid->GetCellGraphic(0, 5)->CellBoolean);
    // The header box: half checked with some rows selected, checked with all.
    const TCellGraphic* header = grid->GetCellGraphic(0, 0);
    EXPECT_FALSE(header->CellBoolean);
    // CellAngle 1 marks the header as half checked, and it drops to 0 once every row is selected.
    EXPECT_EQ(header->CellAngle, 1);
    for (int r = 1; r < grid->RowCount(); ++r) grid->SetRowSelect(r, true);
    header = grid->GetCellGraphic(0, 0);
    EXPECT_TRUE(header->CellBoolean);
    EXPECT_EQ(header->CellAngle, 0);
    // A hidden row before it: display row 4 is real row 5.
    grid->SetRowSelect(5, false);
    grid->HideRow(2);
    EXPECT_FALSE(grid->GetCellGraphic(0, 4)->CellBoolean);
    EXPECT_TRUE(grid->GetCellGraphic(0, 3)->CellBoolean);
    grid->ControlLook().ControlStyle = csFlat;
    // With the flat control style the shared record is painted transparent.
    EXPECT_TRUE(grid->GetCellGraphic(0, 3)->CellTransparent);
}

TEST_F(CheckBoxCells, DataGraphicCellsShowTheirTextAsAGraphic) {
    grid->AddCheckBox(1, 2, false, true);
    grid->AddCheckBox(1, 3, false, false);
    grid->CreateCellGraphic(1, 4)->SetDataImage(0, haBeforeText, vaTop);
    // A data box and a data image count as data graphic cells. A plain box and an undecorated cell
    // do not, while the shared row box of column 0 does under hotmail selection.
    EXPECT_TRUE(IsDataGraphicCell(*grid, 1, 2));
    EXPECT_FALSE(IsDataGraphicCell(*grid, 1, 3));
    EXPECT_TRUE(IsDataGraphicCell(*grid, 1, 4));
    EXPECT_FALSE(IsDataGraphicCell(*grid, 1, 5));
    grid->MouseActions().SetHotmailRowSelect(true);
    EXPECT_TRUE(IsDataGraphicCell(*grid, 0, 5));
}

TEST_F(CheckBoxCells, PreciseHitTestUsesTheCheckSizeSquare) {
    grid->AddCheckBox(1, 2, false, false);
    const TRect r = grid->CellRect(1, 2);
    // Without the precise check, the whole cell counts as the box, even its bottom right pixel.
    EXPECT_TRUE(grid->IsInCheckBox(1, 2, r.Right - 1, r.Bottom - 1));
    grid->MouseActions().PreciseCheckBoxCheck = true;
    // With it, only a square from the top left corner counts: offsets 2 to 16 hit and 17 misses.
    EXPECT_TRUE(grid->IsInCheckBox(1, 2, r.Left + 2, r.Top + 2));
    EXPECT_TRUE(grid->IsInCheckBox(1, 2, r.Left + 16, r.Top + 16));
    EXPECT_FALSE(grid->IsInCheckBox(1, 2, r.Left + 17, r.Top + 2));
    // A point one row height lower lies in cell (1,3), which has no box, so it misses.
    EXPECT_FALSE(grid->IsInCheckBox(1, 3, r.Left + 2, r.Top + 2 + r.Height()));
}

TEST_F(CheckBoxCells, PreciseHitTestFollowsTheCellsOwnAlignment) {
    grid->MouseActions().PreciseCheckBoxCheck = true;
    const int s = grid->ControlLook().CheckSize;
    grid->SetCells(1, 2, QString());
    grid->AddCheckBox(1, 2, false, false);
    // Right aligned with empty text, the check-size square sits at the right edge: r.Right - 3 and
    // r.Right - s - 2 hit, and the left edge misses.
    grid->SetAlignments(1, 2, taRightJustify);
    const TRect r = grid->CellRect(1, 2);
    EXPECT_TRUE(grid->IsInCheckBox(1, 2, r.Right - 3, r.Top + 2));
    EXPECT_TRUE(grid->IsInCheckBox(1, 2, r.Right - s - 2, r.Top + 2));
    EXPECT_FALSE(grid->IsInCheckBox(1, 2, r.Left + 2, r.Top + 2));
    // The text stands at the right edge: the box moves left by its painted width.
    grid->SetCells(1, 2, "abc");
    const int text = grid->GetCellTextSize(1, 2, false, false).cx;
    EXPECT_TRUE(grid->IsInCheckBox(1, 2, r.Right - s - 2 - text, r.Top + 2));
    EXPECT_FALSE(grid->IsInCheckBox(1, 2, r.Right - 3, r.Top + 2));
    grid->SetAlignments(1, 2, taCenter);
    // Centred, the box starts at half the spare width; a 100 pixel cell with s = 15 puts it at
    // Left + 42.
    EXPECT_TRUE(grid->IsInCheckBox(1, 2, r.Left + (r.Right - r.Left - s) / 2, r.Top + 2));
    EXPECT_FALSE(grid->IsInCheckBox(1, 2, r.Left + 2, r.Top + 2));
}

}  // namespace

namespace {

// Every decoration query of a covered cell of a merged range answers for the range's base cell.
TEST_F(CheckBoxCells, TheCoveredHalfOfAMergedCellAnswersForItsBaseCell) {
    // Each case decorates the base cell of a range merged over columns 2 and 3, then asks through
    // both cells; column 4 lies outside the range and must answer false.
    struct Case {
        const char* name;
        std::function<void()> decorate;
        std::function<bool(int, int)> ask;
    };
    TStringList options;
    options.Add("a");
    const Case cases[] = {
        {"check box", [&] { grid->AddCheckBox(2, 2, true, false); }, [&](int c, int r) { return grid->HasCheckBox(c, r); }},
        {"data check box", [&] { grid->AddCheckBox(2, 2, true, true); },
         [&](int c, int r) { return grid->HasDataCheckBox(c, r) && IsDataGraphicCell(*grid, c, r); }},
        {"radio button", [&] { grid->AddRadioButton(2, 2, true); },
         [&](int c, int r) { return grid->HasRadioButton(c, r) && grid->IsRadioButtonChecked(c, r); }},
        {"radio group", [&] { grid->AddRadio(2, 2, 0, 0, &options); },
         [&](int c, int r) { return grid->IsRadio(c, r) && grid->GetRadioStrings(c, r) == &options; }},
        {"control cell", [&] { grid->AddButton(2, 2, 40, 20, "go", haLeft, vaTop); },
         [&](int c, int r) { return grid->IsControlCell(c, r); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->MergeCells(2, 2, 2, 1);
        c.decorate();
        EXPECT_TRUE(c.ask(2, 2));
        EXPECT_TRUE(c.ask(3, 2));
        EXPECT_FALSE(c.ask(4, 2));
        // Removing the decoration and splitting the range give the next case an undecorated,
        // unmerged grid.
        grid->RemoveCellGraphic(2, 2);
        grid->SplitCells(2, 2);
    }
    // Writing through the covered cell reaches the base cell's button.
    grid->MergeCells(2, 2, 2, 1);
    grid->AddRadioButton(2, 2, true);
    // The write through the covered cell (3,2) unchecks the button stored at the base cell (2,2).
    EXPECT_TRUE(grid->SetRadioButtonState(3, 2, false));
    EXPECT_FALSE(grid->IsRadioButtonChecked(2, 2));
}

}  // namespace
