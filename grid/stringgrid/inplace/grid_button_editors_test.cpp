/*
 * Tests of the button and unit editors, driven through EditingFixture. openWith assigns an editor
 * kind to a cell, makes that cell current, presses F2, runs the posted messages and returns the
 * opened editor. SetUp logs OnEditChange and OnEllipsClick, wraps the text in angle brackets on an
 * ellipsis click, and gives the unit editor the units mm and cm. Tests that loop over cases call
 * TearDown and SetUp between them, so each case starts from a fresh grid.
 */
#include "grid/stringgrid/editing/editing_fixture.h"
#include "grid/stringgrid/inplace/grid_button_editors.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/inplace/held_clipboard.h"

namespace {

// Editing cells of the edit-with-button and value-and-unit kinds; OnEditChange and
// OnEllipsClick join the log.
class ButtonEditors : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        grid->OnEditChange = [this](TObject*, int ACol, int ARow, QString Value) {
            log << QStringLiteral("EditChange %1,%2 %3").arg(ACol).arg(ARow).arg(Value);
        };
        grid->OnEllipsClick = [this](TObject*, int ACol, int ARow, QString& S) {
            note("EllipsClick", ACol, ARow);
            // The brackets make the pass-through visible: "1:1" comes back as "<1:1>".
            S = "<" + S + ">";
        };
        grid->OnGetEditorProp = [this](TObject*, int, int, TEditLink*) { grid->BtnUnitEdit()->SetUnits({"mm", "cm"}); };
    }
    TCustomMaskEdit& openWith(TEditorType kind, int ACol = 1, int ARow = 1) {
        editorOf[{ACol, ARow}] = kind;
        grid->SetCol(ACol);
        grid->SetRow(ARow);
        // Clearing the log keeps only the events from the F2 onward.
        log.clear();
        keyPress(*grid, VK_F2);
        processPosted();
        // The reference cast throws std::bad_cast if the opened editor is no mask edit.
        return dynamic_cast<TCustomMaskEdit&>(*grid->EditCtrl());
    }
    void typeText(TWinControl& control, const QString& text) {
        for (QChar ch : text) typeChar(control, ch);
    }
};

TEST_F(ButtonEditors, EachKindOpensFiltersCommitsAndCancels) {
    struct Case {
        TEditorType kind;
        QString cell;
        QString typed;
        QString shown;      // the editor's text once typed
        QString committed;  // the cell after Enter
    };
    // Worked cases: numeric "12" typed "3x" drops the "x", giving "123"; the unit cell "5mm" shows
    // "5", typing "0" gives "50", and Enter writes "50mm".
    const Case cases[] = {
        {edEditBtn, "ab", "c!", "abc!", "abc!"},
        {edMaskEditBtn, "ab", "c", "abc", "abc"},
        {edNumericEditBtn, "12", "3x", "123", "123"},
        {edFloatEditBtn, "1", ".5x", "1.5", "1.5"},
        {edUnitEditBtn, "5mm", "0", "50", "50mm"},
        {edNumericUnitEditBtn, "5cm", "x1", "51", "51cm"},
        {edFloatUnitEditBtn, "5cm", ".2x", "5.2", "5.2cm"},
    };
    for (const Case& c : cases) {
        grid->SetCells(1, 1, c.cell);
        TCustomMaskEdit& edit = openWith(c.kind);
        EXPECT_TRUE(edit.Visible()) << c.kind;
        EXPECT_TRUE(edit.Focused()) << c.kind;
        // The caret goes to the end, so the typed text is appended.
        edit.SetSelStart(static_cast<int>(edit.Text().size()));
        typeText(edit, c.typed);
        EXPECT_EQ(edit.Text(), c.shown) << c.kind;
        // The button editors' cell follows the typing; the unit editors' waits for the commit.
        const bool unit = c.committed != c.shown;
        // For unit kinds the cell keeps its loaded text, such as "5mm", until Enter.
        EXPECT_EQ(grid->Cells(1, 1), unit ? c.cell : c.shown) << c.kind;
        keyPress(edit, VK_RETURN);
        processPosted();
        EXPECT_FALSE(edit.Visible()) << c.kind;
        EXPECT_TRUE(grid->Focused()) << c.kind;
        EXPECT_EQ(grid->Cells(1, 1), c.committed) << c.kind;
        // Exactly one EditingDone is logged, and it carries the committed text.
        EXPECT_EQ(log.filter("EditingDone"), QStringList{"EditingDone " + c.committed}) << c.kind;
        EXPECT_EQ(log.last(), "EditCellDone 1,1") << c.kind;

        // Escape gives the cell its text back.
        grid->SetCells(1, 1, c.cell);
        TCustomMaskEdit& again = openWith(c.kind);
        typeText(again, c.typed);
        keyPress(again, VK_ESCAPE);
        processPosted();
        EXPECT_FALSE(again.Visible()) << c.kind;
        EXPECT_EQ(grid->Cells(1, 1), c.cell) << c.kind;
        // The fixture is reset, so the next kind opens on a fresh grid.
        TearDown();
        SetUp();
    }
}

// A character typed with Ctrl held (AltGr on many keyboards) passes the float kinds' filter,
// as it passes the float text editor's; without Ctrl the same character is dropped.
TEST_F(ButtonEditors, TheFloatKindsTypeACharacterTypedWithCtrl) {
    for (TEditorType kind : {edFloatEditBtn, edFloatUnitEditBtn}) {
        // The unit kind starts from "5cm", so both editors show "5".
        grid->SetCells(1, 1, kind == edFloatUnitEditBtn ? "5cm" : "5");
        TCustomMaskEdit& edit = openWith(kind);
        edit.SetSelStart(static_cast<int>(edit.Text().size()));
        // Without Ctrl, "@" fails the float filter.
        typeChar(edit, '@');
        EXPECT_EQ(edit.Text(), "5") << kind;
        // A key down with Ctrl and Alt held that produces "@" gets through.
        keyDown(edit, 'Q', ssCtrl | ssAlt, "@");
        EXPECT_EQ(edit.Text(), "5@") << kind;
        keyUp(edit, 'Q', ssCtrl | ssAlt);
        TearDown();
        SetUp();
    }
}

TEST_F(ButtonEditors, TheEditButtonReportsItsChangesAndOpensByMouse) {
    editorOf[{1, 1}] = edEditBtn;
    // The editor opens by a mouse click on the cell.
    clickCell(1, 1);
    processPosted();
    auto& edit = dynamic_cast<TGridEditBtn&>(*grid->EditCtrl());
    EXPECT_EQ(&edit, grid->BtnEdit());
    EXPECT_TRUE(edit.Focused());
    // The caret goes to the end of "1:1", so the logged value is "1:1z".
    edit.SetSelStart(3);
    log.clear();
    typeChar(edit, 'z');
    EXPECT_EQ(log, QStringList{"EditChange 1,1 1:1z"});
}

TEST_F(ButtonEditors, TheButtonPassesTheTextThroughOnEllipsClick) {
    struct Case {
        bool stopAfterClick;
        bool open;  // after the click
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        grid->BtnEdit()->StopEditAfterClick = c.stopAfterClick;
        auto& edit = dynamic_cast<TGridEditBtn&>(openWith(edEditBtn));
        // F4 acts as a click on the editor's button.
        keyPress(edit, VK_F4);
        processPosted();
        EXPECT_TRUE(log.contains("EllipsClick 1,1")) << c.stopAfterClick;
        EXPECT_EQ(grid->EditMode(), c.open) << c.stopAfterClick;
        if (c.open) {
            EXPECT_EQ(edit.Text(), "<1:1>");
            // 5 is the length of "<1:1>", all of it selected.
            EXPECT_EQ(edit.SelLength(), 5);
        } else {
            EXPECT_EQ(grid->Cells(1, 1), "<1:1>");
        }
        // Ctrl+F4 is no click.
        log.clear();
        // The key is sent only while the editor is still open.
        if (c.open) keyPress(edit, VK_F4, ssCtrl);
        EXPECT_FALSE(log.contains("EllipsClick 1,1"));
        TearDown();
        SetUp();
    }
}

// Typed, or left as loaded with AlwaysValidate, a refused value keeps the editor open.
TEST_F(ButtonEditors, ARefusedValueKeepsTheEditorOpen) {
    for (bool typed : {true, false}) {
        // Without typing, the value left as loaded is still checked because AlwaysValidate is set.
        grid->AlwaysValidate = !typed;
        grid->OnCellValidate = [](TObject*, int, int, QString& Value, bool& Valid) {
            Valid = Value != "bad";
            if (!Valid) Value = "fix me";
        };
        grid->SetCells(1, 1, typed ? "good" : "bad");
        TCustomMaskEdit& edit = openWith(edEditBtn);
        edit.SelectAll();
        if (typed) typeText(edit, "bad");
        // Down is a leaving key; the refusal keeps the row at 1.
        keyPress(edit, VK_DOWN);
        processPosted();
        EXPECT_TRUE(edit.Visible()) << typed;
        EXPECT_EQ(edit.Text(), "fix me") << typed;
        // 6 is the length of "fix me", all of it selected after the refusal.
        EXPECT_EQ(edit.SelLength(), 6) << typed;
        EXPECT_EQ(grid->Row(), 1) << typed;
        EXPECT_EQ(grid->EditControl(), edEditBtn) << typed;
        TearDown();
        SetUp();
    }
}

// The unit editor shows the cell's text again on a refusal, also of a value left as loaded.
TEST_F(ButtonEditors, TheUnitEditorStaysOnARefusedValueLeftAsLoaded) {
    grid->AlwaysValidate = true;
    // The value as loaded is itself refused.
    grid->OnCellValidate = [](TObject*, int, int, QString& Value, bool& Valid) { Valid = Value != "5mm"; };
    grid->SetCells(1, 1, "5mm");
    TCustomMaskEdit& edit = openWith(edUnitEditBtn);
    keyPress(edit, VK_DOWN);
    processPosted();
    EXPECT_TRUE(edit.Visible());
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->EditControl(), edUnitEditBtn);
}

TEST_F(ButtonEditors, TheUnitEditorSplitsTheCellAndReportsUnitChanges) {
    QStringList units;
    grid->OnUnitChanged = [&](TObject*, int ACol, int ARow, QString NewUnit) {
        units << QStringLiteral("%1,%2 %3").arg(ACol).arg(ARow).arg(NewUnit);
    };
    grid->SetCells(1, 1, "7cm");
    openWith(edUnitEditBtn);
    TGridUnitEditBtn& edit = *grid->BtnUnitEdit();
    // The cell "7cm" is split into the value "7" and the unit "cm".
    EXPECT_EQ(edit.Text(), "7");
    EXPECT_EQ(edit.UnitID(), "cm");
    // A pick from the button's menu.
    edit.Perform(WM_COMMAND, 1);
    EXPECT_EQ(units, QStringList{"1,1 mm"});
}

// A unit picked from the button's menu is told with the column as shown, also when a column to
// its left is hidden.
TEST_F(ButtonEditors, AUnitPickedIsToldWithTheShownColumn) {
    QStringList units;
    grid->OnUnitChanged = [&](TObject*, int ACol, int ARow, QString NewUnit) {
        units << QStringLiteral("%1,%2 %3").arg(ACol).arg(ARow).arg(NewUnit);
    };
    // With column 1 hidden, the data of column 2 is shown in column 1, so SetCol(1) opens the
    // editor assigned to {2,1}, and the unit is told as column 1.
    grid->HideColumn(1);
    grid->SetCells(2, 1, "7cm");
    editorOf[{2, 1}] = edUnitEditBtn;
    grid->SetCol(1);
    grid->SetRow(1);
    keyPress(*grid, VK_F2);
    processPosted();
    TGridUnitEditBtn& edit = *grid->BtnUnitEdit();
    ASSERT_TRUE(edit.Visible());
    edit.Perform(WM_COMMAND, 1);
    EXPECT_EQ(units, QStringList{"1,1 mm"});
}

TEST_F(ButtonEditors, PasteReplacesTheSelectionOrGoesInAtTheCaretWithoutAKindCheck) {
    HeldClipboard clipboard;
    // The fixture's clipboard serves the pastes until it is released at the end.
    SetClipboard(&clipboard);
    bool after = false;
    // The after-paste event must not fire for a paste into the editor.
    grid->OnClipboardAfterPasteCell = [&](TObject*, int, int, QString) { after = true; };
    grid->SetCells(1, 1, "12");
    TCustomMaskEdit& edit = openWith(edNumericEditBtn);
    clipboard.text = "3-4\r\n";
    edit.SetSelStart(1);
    edit.SetSelLength(0);
    edit.Perform(WM_PASTE);
    // "3-4\r\n" loses its final line break and goes in at caret 1 of "12"; the minus sign passes
    // even in a numeric editor.
    EXPECT_EQ(edit.Text(), "13-42");
    EXPECT_EQ(edit.SelStart(), 4);
    EXPECT_EQ(edit.SelLength(), 0);
    EXPECT_EQ(grid->Cells(1, 1), "13-42");
    EXPECT_FALSE(after);

    clipboard.text = "9";
    edit.SetSelStart(0);
    edit.SetSelLength(2);
    edit.Perform(WM_PASTE);
    EXPECT_EQ(edit.Text(), "9-42");
    EXPECT_EQ(edit.SelStart(), 0);
    // The pasted "9" replaced "13" and is left selected.
    EXPECT_EQ(edit.SelLength(), 1);

    grid->OnClipboardBeforePasteCell = [](TObject*, int, int, QString& Value, bool& Allow) {
        Allow = Value != "no";
        Value = "<" + Value + ">";
    };
    clipboard.text = "no";
    edit.Perform(WM_PASTE);
    // The before-paste event refused "no", so the text is unchanged.
    EXPECT_EQ(edit.Text(), "9-42");
    clipboard.text = "yes";
    edit.SelectAll();
    edit.Perform(WM_PASTE);
    // "yes" was rewritten to "<yes>" and replaced the whole selected text.
    EXPECT_EQ(edit.Text(), "<yes>");
    grid->OnClipboardPaste = [](TObject*, bool& Allow) { Allow = false; };
    edit.Perform(WM_PASTE);
    // With OnClipboardPaste refusing, nothing is pasted.
    EXPECT_EQ(edit.Text(), "<yes>");
    SetClipboard(nullptr);
}

TEST_F(ButtonEditors, LeftAtTheStartAndRightAtTheEndWalkToTheNeighbourCell) {
    struct Case {
        bool cursorWalk;
        uint16_t key;
        int caret;  // where the caret stands before the key
        int col;    // the current column afterwards
    };
    // With the walk on, Right at caret 3 goes to column 3, Left at 0 goes to column 1, and Right
    // at 1 stays in column 2; with the walk off, Right at 3 stays in column 2.
    const Case cases[] = {
        {true, VK_RIGHT, 3, 3}, {true, VK_LEFT, 0, 1}, {true, VK_RIGHT, 1, 2}, {false, VK_RIGHT, 3, 2},
    };
    for (const Case& c : cases) {
        grid->Navigation().CursorWalkEditor = c.cursorWalk;
        TCustomMaskEdit& edit = openWith(edEditBtn, 2, 1);
        edit.SetSelStart(c.caret);
        edit.SetSelLength(0);
        keyPress(edit, c.key);
        processPosted();
        EXPECT_EQ(grid->Col(), c.col) << c.cursorWalk << c.key << c.caret;
        // The editor is still open only where the caret stayed in column 2.
        EXPECT_EQ(grid->BtnEdit()->Visible(), c.col == 2) << c.cursorWalk << c.key << c.caret;
        TearDown();
        SetUp();
    }
}

}  // namespace
