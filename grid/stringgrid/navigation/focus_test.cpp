#include "grid/stringgrid/editing/editing_fixture.h"
#include "platform/controls/edit.h"

#include <functional>

namespace {

// The editing grid beside another control that can take the focus.
class GridFocus : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        other = new TEdit(form);
        other->SetParent(form);
        other->SetBounds(700, 0, 80, 20);
    }

    TEdit* other = nullptr;
};

TEST_F(GridFocus, FocusComingBackWithAlwaysEditReopensTheTextEditor) {
    grid->Navigation().AlwaysEdit = true;
    grid->SetCol(2);
    grid->SetRow(3);
    keyPress(*grid, VK_F2);  // the text editor is made
    other->SetFocus();
    EXPECT_FALSE(textEditorOpen());
    grid->SetFocus();
    ASSERT_TRUE(textEditorOpen());
    EXPECT_EQ(textEditor()->Text(), "2:3");

    // Not on a cell that may not be edited.
    other->SetFocus();
    grid->SetReadOnly(2, 3, true);
    grid->SetFocus();
    EXPECT_FALSE(textEditorOpen());
}

TEST_F(GridFocus, FocusLeavingDuringAnEditKeepsWhatWasTyped) {
    QStringList validated;
    grid->OnCellValidate = [&](TObject*, int ACol, int ARow, QString& Value, bool&) {
        validated << QStringLiteral("%1,%2 %3").arg(ACol).arg(ARow).arg(Value);
    };
    grid->SetCol(2);
    grid->SetRow(3);
    typeChar(*grid, 'n');
    typeChar(focused(), 'e');
    typeChar(focused(), 'w');
    other->SetFocus();
    EXPECT_FALSE(textEditorOpen());
    EXPECT_FALSE(grid->EditMode());
    EXPECT_EQ(grid->Cells(2, 3), "new");
    EXPECT_EQ(validated, QStringList{"2,3 new"});
    processPosted();
    EXPECT_EQ(log.filter("EditCellDone"), QStringList{"EditCellDone 2,3"});

    // Back in the grid, the next edit starts from the stored value.
    grid->SetFocus();
    keyPress(*grid, VK_F2);
    typeChar(focused(), '!');
    keyPress(focused(), VK_ESCAPE);
    EXPECT_EQ(grid->Cells(2, 3), "new");
}

TEST_F(GridFocus, ClicksAndFocusEntryTakeTheSnapshotOfTheCurrentCell) {
    TExStringGridPrivate& p = grid->Private();
    clickCell(4, 5);
    EXPECT_EQ(p.FOldCol.Value, 4);
    EXPECT_EQ(p.FOldRow, 5);
    EXPECT_EQ(p.FOldCellText, "4:5");
    grid->SetCells(4, 5, "changed");
    other->SetFocus();
    grid->SetFocus();
    EXPECT_EQ(p.FOldCellText, "changed");
}

TEST_F(GridFocus, AnEditorControlBeingHiddenDoesNotEndTheGridsFocus) {
    TExStringGridPrivate& p = grid->Private();
    p.FBlockKill = true;
    EXPECT_EQ(grid->Perform(WM_KILLFOCUS), 1);
    p.FBlockKill = false;
    EXPECT_EQ(grid->Perform(WM_KILLFOCUS), 0);
}

// Code making a cell current after a press on a read-only cell took editing off: an editable
// cell opens its editor with F2 again, the read-only one still does not.
TEST_F(GridFocus, FocusCellAfterAReadOnlyCellEditsWhereEditingIsAllowed) {
    grid->SetReadOnly(4, 5, true);
    for (const auto& [col, row, edits] : {std::tuple{2, 3, true}, std::tuple{4, 5, false}}) {
        clickCell(4, 5);
        ASSERT_FALSE(grid->Options() & goEditing);
        grid->FocusCell(col, row);
        keyPress(*grid, VK_F2);
        EXPECT_EQ(textEditorOpen(), edits) << col << "," << row;
        if (textEditorOpen()) keyPress(focused(), VK_ESCAPE);
    }
}

// Editing the program switched off after a press on a read-only cell had taken it off stays off:
// neither code making an editable cell current nor a press on one brings it back. Off from the
// start it already stays off.
TEST_F(GridFocus, EditingTheProgramSwitchedOffStaysOffAfterAReadOnlyPress) {
    grid->SetReadOnly(4, 5, true);
    const std::function<void()> moves[] = {[this] { grid->FocusCell(2, 3); }, [this] { clickCell(2, 3); }};
    for (const bool readOnlyPress : {false, true})
        for (int route = 0; route < 2; ++route) {
            grid->SetOptions(grid->Options() | goEditing);
            clickCell(3, 3);
            if (readOnlyPress) clickCell(4, 5);
            grid->SetOptions(grid->Options() | goEditing);
            grid->SetOptions(grid->Options() & ~goEditing);
            moves[route]();
            keyPress(*grid, VK_F2);
            EXPECT_FALSE(textEditorOpen()) << "read-only press " << readOnlyPress << " route " << route;
            if (textEditorOpen()) keyPress(focused(), VK_ESCAPE);
        }
}

// Editing the program writes off while a press on a read-only cell holds it off already (the
// write changes nothing) stays off too; a write that turns it on again edits at once.
TEST_F(GridFocus, EditingWrittenOffWhileAReadOnlyPressHoldsItOffStaysOff) {
    grid->SetReadOnly(4, 5, true);
    clickCell(3, 3);
    clickCell(4, 5);
    ASSERT_FALSE(grid->Options() & goEditing);
    grid->SetOptions(grid->Options() & ~goEditing);
    clickCell(2, 3);
    keyPress(*grid, VK_F2);
    EXPECT_FALSE(textEditorOpen());
    grid->SetOptions(grid->Options() | goEditing);
    keyPress(*grid, VK_F2);
    EXPECT_TRUE(textEditorOpen());
    if (textEditorOpen()) keyPress(focused(), VK_ESCAPE);
}

}  // namespace

// A write of other options only, while a press on a read-only cell holds editing off, is no word
// on editing: an editable cell made current by code or by a press edits again.
TEST_F(GridFocus, WritingOtherOptionsAfterAReadOnlyPressLeavesEditingToComeBack) {
    grid->SetReadOnly(4, 5, true);
    const std::function<void()> moves[] = {[this] { grid->FocusCell(2, 3); }, [this] { clickCell(2, 3); }};
    const std::function<TGridOptions(TGridOptions)> writes[] = {[](TGridOptions o) { return o | goColSizing; },
                                                               [](TGridOptions o) { return o & ~goRangeSelect; }};
    for (int write = 0; write < 2; ++write)
        for (int route = 0; route < 2; ++route) {
            grid->SetOptions((grid->Options() | goEditing | goRangeSelect) & ~goColSizing);
            clickCell(3, 3);
            clickCell(4, 5);
            ASSERT_FALSE(grid->Options() & goEditing);
            grid->SetOptions(writes[write](grid->Options()));
            moves[route]();
            keyPress(*grid, VK_F2);
            EXPECT_TRUE(textEditorOpen()) << "write " << write << " route " << route;
            if (textEditorOpen()) keyPress(focused(), VK_ESCAPE);
        }
}

// A node expanded in a row-select grid switches row select off and on around the rows it shows:
// a press on a read-only cell before it still leaves an editable cell's check box active.
TEST_F(GridFocus, ExpandingANodeAfterAReadOnlyPressKeepsCheckBoxesActive) {
    grid->SetOptions(grid->Options() | goRowSelect);
    grid->SetReadOnly(4, 3, true);
    grid->AddCheckBox(2, 2, false, false);
    grid->AddNode(6, 2);
    grid->ContractNode(6);
    clickCell(4, 3);
    ASSERT_FALSE(grid->Options() & goEditing);
    grid->ExpandNode(6);
    clickCell(2, 2);
    bool state = false;
    grid->GetCheckBoxState(2, 2, state);
    EXPECT_TRUE(state);
}
