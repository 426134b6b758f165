/*
 * These tests drive the fixed-cell editors through mouse presses, EditFixedCell and StopEdit, then
 * check which editor is shown, where it lies, what the cell holds and what the log recorded. Every
 * test uses one fixture whose validator refuses "bad" and rewrites "short" to "long", so both
 * refusal and a changed value can be seen. The expectations take a cell's starting text to be its
 * column and row, as in "2:0". Tests that loop over cases call TearDown and SetUp after each case,
 * so every case starts from a fresh grid and an empty log.
 */
#include "grid/stringgrid/editing/editing_fixture.h"
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/inplace/grid_trans_editors.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/graphics/bidi_mode.h"

namespace {

// Fixed cells edited in place: row 0 and column 0 are fixed; validation, changes and the
// fixed-edit event join the log.
class FixedCellEditors : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        // The value is logged before it is judged, so a rewritten "short" is logged as typed and
        // stored as "long".
        grid->OnCellValidate = [this](TObject*, int ACol, int ARow, QString& Value, bool& Valid) {
            log << QStringLiteral("Validate %1,%2 %3").arg(ACol).arg(ARow).arg(Value);
            if (Value == "bad") Valid = false;
            if (Value == "short") Value = "long";
        };
        grid->OnEditChange = [this](TObject*, int ACol, int ARow, QString Value) {
            log << QStringLiteral("EditChange %1,%2 %3").arg(ACol).arg(ARow).arg(Value);
        };
        grid->OnEditingDone = [this](TObject*) { log << "EditingDone"; };
        // EditFixedCell copies these two items into the list it hands DoFixedEdit, so every combo
        // offers them first.
        grid->MouseActions().SetFixedComboValues({"alpha", "beta"});
        // A click gives the grid the focus only in a shown window.
        form->SetVisible(true);
    }
    // The integer midpoint keeps a press away from the cell's borders, where a sizable header
    // would size rather than edit.
    TPoint middle(int ACol, int ARow) const {
        const TRect r = grid->CellRect(ACol, ARow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // Both editors are created on first use, so these return null until a fixed cell of that kind
    // has been opened.
    TGridTransEdit* transEdit() const { return state().EditTrans; }
    TGridTransCombo* transCombo() const { return state().ComboTrans; }
    TExStringGridPrivate& state() const { return grid->Private(); }
    // The shown editor and its text.
    TWinControl* shown() const {
        // The edit box is checked first; normally only one of the two is visible at a time.
        if (transEdit() && transEdit()->Visible()) return transEdit();
        if (transCombo() && transCombo()->Visible()) return transCombo();
        return nullptr;
    }
    QString shownText() const {
        // Callers use this only after asserting that an editor is shown.
        if (shown() == transEdit()) return transEdit()->Text();
        return transCombo()->Text();
    }
};

TEST_F(FixedCellEditors, EachWayOpensItsEditorWhichCommitsWhenLeft) {
    enum Press { leftClick, rightClick, doubleClick };
    struct Case {
        Press press;
        bool column;  // a fixed column's cell, else a fixed row's
        TGridFixedCellEditor editor;
        QString typed;  // typed into an edit, or the item picked from a list
        QString stored;
    };
    // Worked example: the fixed-row cell (2,0) holds "2:0", the caret goes to its end, and typing
    // "X" gives "2:0X"; the list case first sets "alpha" so that picking "beta" is a real change.
    const Case cases[] = {
        {leftClick, false, fceEdit, "X", "2:0X"},
        {rightClick, false, fceComboEdit, "Y", "2:0Y"},
        {doubleClick, true, fceComboList, "beta", "beta"},
        {leftClick, true, fceEdit, "Z", "0:3Z"},
    };
    for (const Case& c : cases) {
        TMouseActions& mouse = grid->MouseActions();
        const TGridFixedCellEdit how = c.press == leftClick ? fceLeftClick : c.press == rightClick ? fceRightClick : fceDblClick;
        (c.column ? mouse.FixedColsEdit : mouse.FixedRowsEdit) = how;
        (c.column ? mouse.FixedColsEditor : mouse.FixedRowsEditor) = c.editor;
        // Column 0 and row 0 are the fixed ones, so a column case uses cell (0,3) and a row case
        // uses (2,0).
        const int col = c.column ? 0 : 2, row = c.column ? 3 : 0;
        // A list shows the item the cell holds.
        if (c.editor == fceComboList) grid->SetCells(col, row, "alpha");
        const TPoint at = middle(col, row);
        switch (c.press) {
        case leftClick: click(*grid, at.X, at.Y); break;
        case rightClick:
            mouseMessage(*grid, WM_RBUTTONDOWN, at.X, at.Y, MK_RBUTTON);
            mouseMessage(*grid, WM_RBUTTONUP, at.X, at.Y);
            break;
        case doubleClick:
            // A double click arrives as a plain click followed by WM_LBUTTONDBLCLK for the second
            // press.
            click(*grid, at.X, at.Y);
            mouseMessage(*grid, WM_LBUTTONDBLCLK, at.X, at.Y, MK_LBUTTON);
            mouseMessage(*grid, WM_LBUTTONUP, at.X, at.Y);
            break;
        }
        // Posted messages are drained so that any work the press queued is done before the editor
        // is looked for.
        processPosted();
        TWinControl* editor = shown();
        ASSERT_NE(editor, nullptr) << c.press;
        EXPECT_EQ(editor == transEdit(), c.editor == fceEdit);
        EXPECT_TRUE(editor->Focused());
        const TRect r = grid->CellRect(col, row);
        // The edit box sits one pixel inside the cell and the combo sits on the cell's left and
        // top edges; the check allows one pixel of slack for both.
        EXPECT_TRUE(editor->BoundsRect().Left >= r.Left - 1 && editor->BoundsRect().Top >= r.Top - 1);
        EXPECT_EQ(shownText(), grid->Cells(col, row));
        log.clear();
        if (c.editor == fceComboList) {
            transCombo()->PickItem(int(transCombo()->Items().indexOf(c.typed)));
        } else {
            // Moving the caret to the end makes the typed character append rather than replace the
            // selected text.
            if (editor == transEdit()) transEdit()->SetSelStart(int(transEdit()->Text().size()));
            else transCombo()->SetSelStart(int(transCombo()->Text().size()));
            typeChar(*editor, c.typed[0]);
        }
        // Exactly one change is reported, naming the stored column and the text as it stands after
        // typing.
        EXPECT_EQ(log.filter("EditChange"), QStringList{QStringLiteral("EditChange %1,%2 %3").arg(col).arg(row).arg(c.stored)});
        // Enter is dropped: the edit goes on.
        const QString before = grid->Cells(col, row);
        // KeyPress turns '\r' into a null character before the base control sees it, so the text
        // and the cell stay as they were.
        typeChar(*editor, '\r');
        EXPECT_TRUE(editor->Visible());
        EXPECT_EQ(shownText(), c.stored);
        EXPECT_EQ(grid->Cells(col, row), before);
        log.clear();
        // Clicking an ordinary cell takes the focus away; the editor's DoExit then calls StopEdit,
        // which validates the text and stores it.
        clickCell(4, 5);
        EXPECT_FALSE(editor->Visible());
        EXPECT_EQ(grid->Cells(col, row), c.stored);
        EXPECT_EQ(log.filter("Validate"), QStringList{QStringLiteral("Validate %1,%2 %3").arg(col).arg(row).arg(c.stored)});
        EXPECT_EQ(log.filter("EditingDone"), QStringList{"EditingDone"});
        TearDown();
        SetUp();
    }
}

// Row 0 is fixed and column 2 is not, so on refusal StopEdit moves the current column to 2 and
// leaves the current row alone.
TEST_F(FixedCellEditors, ARefusedTextKeepsTheEditorOpenAndAChangedOneIsStored) {
    grid->MouseActions().FixedRowsEdit = fceLeftClick;
    grid->EditFixedCell(2, 0);
    ASSERT_EQ(shown(), transEdit());
    transEdit()->SetText("bad");
    EXPECT_FALSE(transEdit()->StopEdit());
    EXPECT_TRUE(transEdit()->Visible());
    EXPECT_TRUE(transEdit()->Focused());
    EXPECT_EQ(grid->Cells(2, 0), "2:0");
    EXPECT_EQ(grid->Col(), 2) << "the grid's current column follows the refused cell";
    // Another fixed cell waits for the refused one.
    grid->EditFixedCell(3, 0);
    // EditFixedCell first asks the open editor to stop; the refusal makes it return early, so the
    // editor still names column 2.
    EXPECT_EQ(transEdit()->Col.Value, 2);
    EXPECT_EQ(log.filter("EditingDone"), QStringList());

    // "short" passes validation but is rewritten through the reference, so "long" is stored and
    // the editor reopens on column 3 with "3:0".
    transEdit()->SetText("short");
    grid->EditFixedCell(3, 0);
    EXPECT_EQ(grid->Cells(2, 0), "long");
    EXPECT_EQ(transEdit()->Col.Value, 3);
    EXPECT_EQ(transEdit()->Text(), "3:0");
}

// The state records the fixed-cell editor only because no edit is open on the current cell; a
// refusal keeps that record, and an accepted value sets it back to Closed.
TEST_F(FixedCellEditors, TheEditStateTellsAFixedCellsEditorUntilItsValueIsTaken) {
    grid->EditFixedCell(2, 0);
    EXPECT_EQ(state().Editing.Editor, TOpenEditor::FixedCellEditor);
    EXPECT_FALSE(grid->EditMode()) << "no edit is open on the current cell";
    transEdit()->SetText("bad");
    EXPECT_FALSE(transEdit()->StopEdit());
    EXPECT_EQ(state().Editing.Editor, TOpenEditor::FixedCellEditor);
    transEdit()->SetText("good");
    EXPECT_TRUE(transEdit()->StopEdit());
    EXPECT_EQ(state().Editing.Editor, TOpenEditor::Closed);
}

TEST_F(FixedCellEditors, TheFixedEditEventChoosesTheEditorAndTheGridMayRefuse) {
    // The handler may switch the editor kind and append to the list, which already holds the
    // fixture's "alpha" and "beta".
    grid->OnFixedEdit = [](TObject*, int, int, TGridFixedCellEditor& AEditor, TStringList* Values) {
        AEditor = fceComboList;
        Values->Add("gamma");
    };
    grid->EditFixedCell(1, 0);
    ASSERT_EQ(shown(), transCombo());
    EXPECT_EQ(transCombo()->Items(), (QStringList{"alpha", "beta", "gamma"}));
    EXPECT_EQ(transCombo()->Style(), csDropDownList);
    // Moving focus to the grid ends the edit through DoExit; with nothing picked, the cell keeps
    // its text.
    grid->SetFocus();
    EXPECT_EQ(shown(), nullptr);

    // With OnCanEditCell refusing, EditFixedCell returns before laying out or showing any editor.
    grid->OnCanEditCell = [](TObject*, int, int, bool& CanEdit) { CanEdit = false; };
    grid->EditFixedCell(2, 0);
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(FixedCellEditors, APressNearTheBorderOfASizableHeaderSizesRatherThanEdits) {
    grid->MouseActions().FixedRowsEdit = fceLeftClick;
    grid->SetOptions(grid->Options() | goColSizing);
    const TRect r = grid->CellRect(2, 0);
    // Two pixels inside column 2's left edge counts as the sizable border, so the press sizes; ten
    // pixels in, the edit box opens.
    click(*grid, r.Left + 2, (r.Top + r.Bottom) / 2);
    EXPECT_EQ(shown(), nullptr);
    click(*grid, r.Left + 10, (r.Top + r.Bottom) / 2);
    EXPECT_EQ(shown(), transEdit());
}

TEST_F(FixedCellEditors, TheValueIsWrittenBeforeTheGridSortsScrollsOrGoes) {
    enum Event { sorted, scrolled, destroyed };
    for (Event e : {sorted, scrolled, destroyed}) {
        // Thirty columns give SetLeftCol(10) room to scroll column 2 out of view.
        grid->SetColCount(30);
        grid->EditFixedCell(2, 0);
        ASSERT_EQ(shown(), transEdit()) << e;
        transEdit()->SetText("head");
        QString written;
        // Replacing the handler lets each case see whether the value was written before the grid
        // changed or went away.
        grid->OnEditingDone = [&](TObject*) { written = "done"; };
        switch (e) {
        case sorted: grid->Sort(2, sdAscending); break;
        case scrolled: grid->SetLeftCol(10); break;
        case destroyed:
            delete grid;
            // Once the grid is deleted, only the event can be checked, so grid is set to null and
            // the cell checks below are skipped.
            grid = nullptr;
            break;
        }
        EXPECT_EQ(written, "done") << e;
        if (grid) {
            EXPECT_EQ(grid->Cells(2, 0), "head") << e;
            EXPECT_EQ(shown(), nullptr) << e;
        }
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

// The keyboard the fixed cell's editor takes leaves the open cell edit, whose close must not take
// that editor with it; a list left without a pick keeps the cell's text.
TEST_F(FixedCellEditors, AnOpenCellEditGoesFirstAndAListLeftUnpickedKeepsTheText) {
    // goEditing lets ShowInplaceEdit open a text edit on the normal cell (2,2) first.
    grid->SetOptions(grid->Options() | goEditing);
    grid->FocusCell(2, 2);
    grid->ShowInplaceEdit();
    ASSERT_TRUE(grid->EditMode());
    grid->MouseActions().FixedRowsEditor = fceComboList;
    grid->EditFixedCell(2, 0);
    EXPECT_FALSE(grid->EditMode());
    ASSERT_EQ(shown(), transCombo()) << "the fixed cell's list closed as it opened";
    // "2:0" is not among "alpha" and "beta", so indexOf gives -1 and the list opens with nothing
    // picked.
    EXPECT_EQ(transCombo()->ItemIndex(), -1);
    grid->SetFocus();
    EXPECT_EQ(shown(), nullptr);
    // Leaving a list with nothing picked makes StopEdit take the cell's own text, so "2:0" is
    // written back unchanged.
    EXPECT_EQ(grid->Cells(2, 0), "2:0");
}

}  // namespace

namespace {

// A fixed cell's list behind a hidden column: only a picked item is written, into the stored
// column under the pointer, however the list is left.
TEST_F(FixedCellEditors, AFixedCellsListWritesOnlyWhatWasPickedHoweverItIsLeft) {
    enum Leave { escThenClick, tabThenGrid, clickElsewhere, focusToGrid };
    struct Case {
        Leave leave;
        QString held;  // the cell's text before
        int pick;      // -1: nothing picked
        QString stored;
        bool mirrored = false;
    };
    // "odd" matches no item, so the unpicked cases keep it; the empty text shows that an unpicked
    // list keeps an empty cell empty too; the mirrored cases repeat the layout and storage checks
    // right to left.
    const Case cases[] = {
        {escThenClick, "odd", -1, "odd"},        {tabThenGrid, "odd", -1, "odd"},
        {clickElsewhere, "odd", 1, "beta", true}, {focusToGrid, "alpha", -1, "alpha", true},
        {clickElsewhere, "alpha", 1, "beta"},     {escThenClick, "", -1, ""},
    };
    for (const Case& c : cases) {
        if (c.mirrored) grid->SetBiDiMode(bdRightToLeft);
        grid->MouseActions().FixedRowsEdit = fceLeftClick;
        grid->MouseActions().FixedRowsEditor = fceComboList;
        grid->HideColumn(1);  // shown column 3 is stored column 4
        grid->SetAllCells(4, 0, c.held);
        const TPoint at = middle(3, 0);
        click(*grid, at.X, at.Y);
        processPosted();
        ASSERT_EQ(shown(), transCombo()) << c.leave;
        // The combo's Col holds the stored column (4), even though the press hit shown column 3.
        EXPECT_EQ(transCombo()->Col.Value, 4);
        const TRect cell = grid->CellRect(3, 0), laid = transCombo()->BoundsRect();
        EXPECT_TRUE(laid.Left >= cell.Left - 1 && laid.Right <= cell.Right) << c.leave;
        // Index 1 is "beta" in the fixture's list.
        if (c.pick >= 0) transCombo()->PickItem(c.pick);
        switch (c.leave) {
        case escThenClick:
            keyPress(*transCombo(), VK_ESCAPE);
            clickCell(4, 5);
            break;
        case tabThenGrid:
            keyPress(*transCombo(), VK_TAB);
            grid->SetFocus();
            break;
        case clickElsewhere: clickCell(4, 5); break;
        case focusToGrid: grid->SetFocus(); break;
        }
        EXPECT_EQ(shown(), nullptr) << c.leave;
        EXPECT_EQ(grid->AllCells(4, 0), c.stored) << c.leave << " " << c.held.toStdString();
        // The hidden column 1 and the shown neighbour (stored column 3) must keep their own texts.
        EXPECT_EQ(grid->AllCells(3, 0), "3:0") << c.leave;
        EXPECT_EQ(grid->AllCells(1, 0), "1:0") << c.leave;
        TearDown();
        SetUp();
    }
}

// Opening another fixed cell loads its text without reporting it as typed.
TEST_F(FixedCellEditors, OpeningAnotherFixedCellReportsNoChange) {
    // Loading a cell's text happens while OnChange is null, so no kind reports the switch to (3,0)
    // as typing; for the list, "beta" is found at index 1.
    for (TGridFixedCellEditor kind : {fceEdit, fceComboEdit, fceComboList}) {
        grid->MouseActions().FixedRowsEditor = kind;
        grid->SetCells(3, 0, "beta");
        grid->EditFixedCell(2, 0);
        ASSERT_NE(shown(), nullptr) << kind;
        log.clear();
        grid->EditFixedCell(3, 0);
        EXPECT_EQ(log.filter("EditChange"), QStringList()) << kind;
        EXPECT_EQ(shownText(), "beta") << kind;
        TearDown();
        SetUp();
    }
}

// A cell's edit open when a fixed cell's editor is asked for, by each press: a refused value keeps
// the cell's edit and opens nothing; an accepted or untouched one is stored and the editor opens.
TEST_F(FixedCellEditors, ACellsOpenEditDecidesWhetherAFixedCellsEditorOpens) {
    enum Press { leftClick, rightClick, doubleClick };
    for (Press press : {leftClick, rightClick, doubleClick})
        for (const QString& typed : {QStringLiteral("bad"), QStringLiteral("good"), QString()}) {
            TMouseActions& mouse = grid->MouseActions();
            mouse.FixedRowsEdit = press == leftClick ? fceLeftClick : press == rightClick ? fceRightClick : fceDblClick;
            grid->FocusCell(2, 2);
            grid->ShowInplaceEdit();
            ASSERT_TRUE(textEditorOpen());
            if (!typed.isNull()) textEditor()->SetText(typed);
            const TPoint at = middle(3, 0);
            if (press == rightClick) {
                mouseMessage(*grid, WM_RBUTTONDOWN, at.X, at.Y, MK_RBUTTON);
                mouseMessage(*grid, WM_RBUTTONUP, at.X, at.Y);
            } else {
                click(*grid, at.X, at.Y);
                if (press == doubleClick) {
                    mouseMessage(*grid, WM_LBUTTONDBLCLK, at.X, at.Y, MK_LBUTTON);
                    mouseMessage(*grid, WM_LBUTTONUP, at.X, at.Y);
                }
            }
            processPosted();
            const bool refused = typed == "bad";
            EXPECT_EQ(textEditorOpen(), refused) << press << " " << typed.toStdString();
            // Untouched or refused, the cell keeps "2:2"; accepted, it stores the typed text.
            EXPECT_EQ(grid->Cells(2, 2), refused || typed.isNull() ? "2:2" : typed) << press << " " << typed.toStdString();
            EXPECT_EQ(shown() != nullptr, !refused) << press << " " << typed.toStdString();
            if (!refused) {
                EXPECT_TRUE(shown()->Focused()) << press;
            }
            // Nothing was typed into the fixed cell, so its text is unchanged in every case.
            EXPECT_EQ(grid->Cells(3, 0), "3:0");
            TearDown();
            SetUp();
        }
}

}  // namespace

namespace {

// A refused header value the grid scrolls away from: the editor stays over the header it edits.
TEST_F(FixedCellEditors, ARefusedHeaderValueKeepsItsEditorOverItsHeaderAsTheGridScrolls) {
    grid->SetColCount(30);
    grid->EditFixedCell(2, 0);
    ASSERT_EQ(shown(), transEdit());
    transEdit()->SetText("bad");
    log.clear();
    // Scrolling asks the editor to stop; the refused value brings column 2 back into view and lays
    // the editor over it again.
    grid->SetLeftCol(10);
    processPosted();
    EXPECT_EQ(grid->Cells(2, 0), "2:0");
    ASSERT_EQ(shown(), transEdit());
    const TRect cell = grid->CellRect(2, 0), laid = transEdit()->BoundsRect();
    // cell.Right > cell.Left confirms that column 2 is visible again rather than squeezed to
    // nothing.
    EXPECT_TRUE(laid.Left >= cell.Left && laid.Right <= cell.Right && cell.Right > cell.Left)
        << "left col " << grid->LeftCol() << ", editor at " << laid.Left << ".." << laid.Right;
    // At most two validations show that the refusal does not set off a repeating round of scroll
    // and validate.
    EXPECT_LE(log.filter("Validate").size(), 2) << log.join(" | ").toStdString();
}

}  // namespace
