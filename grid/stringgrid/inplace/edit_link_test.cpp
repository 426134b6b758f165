/*
 * Tests of a custom cell editor that a link puts into the grid. TTestLink places a mask edit of
 * its own and routes its key-downs to the link's EditKeyDown, and the fixture's show starts a
 * custom edit, makes the link the grid's EditLink and shows it on a cell, in that order. The tests
 * then either call EditKeyDown directly or press keys on the edit, and check the cell text, the
 * current cell, the focus and the subclassing. PopupLinkTest does the same with the editor inside
 * a popup form whose freeing is deferred until posted messages run. As the expectations show,
 * cells start out holding "col:row".
 */
#include "grid/stringgrid/inplace/edit_link.h"

#include "grid/stringgrid/inplace/inplace_test_fixture.h"
#include "grid/stringgrid/inplace/typed_burst.h"
#include "platform/controls/activation.h"
#include "platform/controls/application.h"
#include "platform/controls/custom_combo_box.h"
#include "platform/controls/mask_edit.h"

namespace {

// A link that puts an edit of its own into the cell, as an application's custom editor would.
class TTestLink : public TEditLink {
public:
    using TEditLink::TEditLink;
    // Notification nulls edit once the control is freed elsewhere, so this delete then acts on
    // nullptr, which does nothing.
    ~TTestLink() override { delete edit; }

    // The edit is made only on the first call; later shows only reparent it, so created counts
    // controls made and stays 1 across two edits.
    void CreateEditor(TWinControl* AParent) override {
        if (!edit) {
            edit = new TCustomMaskEdit(nullptr);
            // Key-downs go to the link's EditKeyDown, whose key rule decides which keys leave the
            // cell.
            edit->OnKeyDown = [this](TObject* Sender, uint16_t& Key, TShiftState Shift) {
                EditKeyDown(Sender, Key, Shift);
            };
            // Asks to be told when the edit is freed, which reaches the Notification override
            // below.
            edit->FreeNotification(this);
            ++created;
        }
        edit->SetParent(AParent);
    }
    // Called by the link for a popup editor once the edit has ended; destroyed counts these calls
    // for the popup tests.
    void DestroyEditor() override {
        delete edit;
        edit = nullptr;
        ++destroyed;
    }
    TWinControl* GetEditControl() override { return edit; }
    // An empty string when no control exists yet or it was freed.
    QString GetEditorValue() override { return edit ? edit->Text() : QString(); }
    void SetEditorValue(const QString& s) override {
        if (edit) edit->SetText(s);
    }

    // The base class hears the removal first; only a removal of this link's own edit clears the
    // pointer.
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TEditLink::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == edit) edit = nullptr;
    }

    TCustomMaskEdit* edit = nullptr;
    int created = 0;
    int destroyed = 0;
};

class EditLinkTest : public InplaceFixture {
protected:
    // The link is freed while the grid still exists, before the fixture's own teardown.
    void TearDown() override {
        link.reset();
        InplaceFixture::TearDown();
    }

    // beginEdit puts the grid into a custom edit on the cell before the link is set and shown; the
    // empty QChar means no key is handed to the editor.
    void show(int ACol, int ARow) {
        beginEdit(edCustom, ACol, ARow);
        grid->EditLink = link.get();
        link->ShowInGrid(*grid, ACol, ARow, clYellow, grid->Font(), QChar());
    }

    // The link has no owner component; the unique_ptr alone frees it, and tests replace it to get
    // a fresh link.
    std::unique_ptr<TTestLink> link = std::make_unique<TTestLink>(nullptr);
};

// Editor bounds are the cell rectangle less the grid line at the right and bottom, e.g.
// {10,20,110,44} with a line of 1 gives {10,20,109,43}.
TRect lessLines(TRect r, int line) { return {r.Left, r.Top, r.Right - line, r.Bottom - line}; }

TEST_F(EditLinkTest, InPlaceEditorIsCreatedPlacedLoadedFocusedAndFollowsItsCell) {
    int propsAsked = 0;
    // The grid asks for the editor's properties with the link and the cell being edited, once per
    // show.
    grid->OnGetEditorProp = [&](TObject*, int ACol, int ARow, TEditLink* L) {
        EXPECT_EQ(L, link.get());
        EXPECT_EQ(ACol, 2);
        EXPECT_EQ(ARow, 3);
        ++propsAsked;
    };
    show(2, 3);
    ASSERT_NE(link->edit, nullptr);
    EXPECT_EQ(link->Grid(), grid);
    EXPECT_EQ(link->EditCell(), (TPoint{2, 3}));
    EXPECT_EQ(link->edit->Parent(), grid);
    EXPECT_EQ(link->edit->BoundsRect(), lessLines(grid->CellRect(2, 3), grid->GridLineWidth()));
    EXPECT_EQ(link->edit->Text(), "2:3");
    EXPECT_TRUE(link->edit->Focused());
    EXPECT_TRUE(link->SubClassed());
    EXPECT_EQ(propsAsked, 1);

    // The grid scrolls: the editor goes with its cell.
    grid->SetColWidths(1, 90);
    // A changed column width moves the cell; PlaceOnCell recomputes the bounds from the cell
    // rectangle.
    link->PlaceOnCell();
    EXPECT_EQ(link->edit->BoundsRect(), lessLines(grid->CellRect(2, 3), grid->GridLineWidth()));

    link->edit->SetText("new");
    // Hiding writes the editor's text into the cell, hides the control, undoes the subclassing and
    // ends the edit on the cell.
    link->HideInGrid();
    EXPECT_EQ(grid->Cells(2, 3), "new");
    EXPECT_FALSE(link->edit->Visible());
    EXPECT_FALSE(link->SubClassed());
    EXPECT_FALSE(state().Editing.onCell());

    // A second edit reuses the control the link made.
    grid->OnGetEditorProp = {};
    // With the prop handler cleared, only the reuse of the control and its reload from the new
    // cell are checked.
    show(4, 5);
    EXPECT_EQ(link->created, 1);
    EXPECT_EQ(link->edit->Text(), "4:5");
}

// A custom editor whose control is an editable combo box.
class TComboLink : public TEditLink {
public:
    using TEditLink::TEditLink;
    ~TComboLink() override { delete combo; }
    // Like TTestLink, the combo is made once and reparented on each show, but no key-down is
    // routed to the link.
    void CreateEditor(TWinControl* AParent) override {
        if (!combo) {
            combo = new TCustomComboBox(nullptr);
            // The drop-down style gives the combo a text field, so characters can be typed besides
            // the items picked.
            combo->SetStyle(csDropDown);
            combo->AutoComplete = false;
            combo->SetItems({"red", "green", "blue"});
        }
        combo->SetParent(AParent);
    }
    TWinControl* GetEditControl() override { return combo; }
    QString GetEditorValue() override { return combo->Text(); }
    void SetEditorValue(const QString& s) override { combo->SetText(s); }
    TCustomComboBox* combo = nullptr;
};

TEST_F(EditLinkTest, ACombosPicksAndEditsInACustomEditorAreToldAsComboChanges) {
    TComboLink comboLink(nullptr);
    QStringList changes;
    grid->OnComboChange = [&](TObject*, int ACol, int ARow, int AItemIndex, QString ASelection) {
        changes << QStringLiteral("%1,%2 %3 %4").arg(ACol).arg(ARow).arg(AItemIndex).arg(ASelection);
    };
    grid->HideColumn(1);  // the display column is told
    beginEdit(edCustom, 2, 3);
    grid->EditLink = &comboLink;
    comboLink.ShowInGrid(*grid, 2, 3, clWhite, grid->Font(), QChar());
    TCustomComboBox& combo = *comboLink.combo;
    combo.SetText("");
    // Down on empty text picks the first item, told as index 0 with its text "red" at the display
    // cell 2,3.
    keyPress(combo, VK_DOWN);
    EXPECT_EQ(changes, QStringList{"2,3 0 red"});
    changes.clear();
    typeChar(combo, 'x');
    // Typing a character that matches no item is told twice, each time with index -1 and an empty
    // selection.
    EXPECT_EQ(changes, (QStringList{"2,3 -1 ", "2,3 -1 "}));
    comboLink.HideInGrid();
    // comboLink is a local; the grid stops pointing at it before it goes out of scope.
    grid->EditLink = nullptr;
}

TEST_F(EditLinkTest, AFreedLinkIsNoLongerTheGridsLink) {
    show(2, 3);
    link->HideInGrid();
    // Freeing the link clears the grid's EditLink.
    link.reset();
    EXPECT_EQ(grid->EditLink, nullptr);
}

TEST_F(EditLinkTest, ALinkOutlivesTheGridThatShowedIt) {
    show(2, 3);
    link->HideInGrid();
    // form owns the grid; deleting it leaves the link alive and clears its Grid() pointer.
    delete form;
    form = nullptr;
    EXPECT_EQ(link->Grid(), nullptr);
}

TEST_F(EditLinkTest, KeysTypedInOneBurstReachTheEditorInTheOrderTyped) {
    grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edCustom; };
    grid->EditLink = link.get();
    // The first key opens the editor: typed on the cell, or handed to the link as it is shown.
    for (const bool onCell : {false, true}) {
        SCOPED_TRACE(onCell ? "typed on the cell" : "handed to the link");
        grid->FocusCell(2, 3);
        grid->SetFocus();
        // queueTyped puts the rest of the burst in the queue; processPosted below delivers it
        // after the editor is open.
        queueTyped("bcdefgh");
        if (onCell) {
            typeChar(*grid, 'a');
        } else {
            beginEdit(edCustom, 2, 3);
            link->ShowInGrid(*grid, 2, 3, clWhite, grid->Font(), QChar('a'));
        }
        ASSERT_TRUE(link->edit && link->edit->Focused());
        processPosted();
        EXPECT_EQ(link->edit->Text(), "abcdefgh");
        // Escape closes the edit so the next pass starts from the cell again.
        keyDown(*link->edit, VK_ESCAPE);
    }
}

TEST_F(EditLinkTest, WhileSubclassedTheEditorClaimsTabFromTheDialogWithGoTabs) {
    show(2, 3);
    // While the link subclasses its editor, the answer for Tab follows goTabs; after
    // RestoreWinProc the editor no longer claims Tab.
    EXPECT_EQ(link->edit->Perform(WM_GETDLGCODE, VK_TAB) & DLGC_WANTTAB, 0);
    grid->SetOptions(grid->Options() | goTabs);
    EXPECT_NE(link->edit->Perform(WM_GETDLGCODE, VK_TAB) & DLGC_WANTTAB, 0);
    link->RestoreWinProc();
    EXPECT_EQ(link->edit->Perform(WM_GETDLGCODE, VK_TAB) & DLGC_WANTTAB, 0);
}

// Whether the key left the editor: it then closed the edit and gave the grid the focus.
struct KeyRuleCase {
    const char* name;
    uint16_t key;
    TShiftState shift;
    // Optional setup run on the fresh link before it is shown, setting one Want flag; null sets
    // none.
    void (*want)(TEditLink&);
    // True when the key ends the edit and gives the grid the focus.
    bool leaves;
};

TEST_F(EditLinkTest, KeyRuleDecidesWhichKeysLeaveTheEditor) {
    const KeyRuleCase cases[] = {
        {"Left", VK_LEFT, 0, nullptr, true},
        {"Down", VK_DOWN, 0, nullptr, true},
        {"PageUp", VK_PRIOR, 0, nullptr, true},
        {"End", VK_END, 0, nullptr, true},
        {"Home never leaves", VK_HOME, 0, nullptr, false},
        {"a letter", 'A', 0, nullptr, false},
        {"Alt with any key", 'A', ssAlt, nullptr, true},
        {"Alt+Up wanted", VK_UP, ssAlt, [](TEditLink& l) { l.WantKeyUpDown = true; }, false},
        {"End wanted", VK_END, 0, [](TEditLink& l) { l.WantKeyHomeEnd = true; }, false},
        {"Right wanted", VK_RIGHT, 0, [](TEditLink& l) { l.WantKeyLeftRight = true; }, false},
        {"PageDown wanted", VK_NEXT, 0, [](TEditLink& l) { l.WantKeyPriorNext = true; }, false},
        {"Enter wanted", VK_RETURN, 0, [](TEditLink& l) { l.WantKeyReturn = true; }, false},
        {"Escape wanted", VK_ESCAPE, 0, [](TEditLink& l) { l.WantKeyEscape = true; }, false},
        {"Tab wanted", VK_TAB, 0, [](TEditLink& l) { l.WantTabs = true; }, false},
        {"WantReturns plays no part", VK_RETURN, 0, [](TEditLink& l) { l.WantReturns = true; }, true},
    };
    for (const KeyRuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new link so a Want flag set by an earlier case does not carry over.
        link = std::make_unique<TTestLink>(nullptr);
        if (c.want) c.want(*link);
        show(2, 3);
        uint16_t key = c.key;
        // EditKeyDown takes the key by reference and may zero it, so a copy of the case's key is
        // passed.
        link->EditKeyDown(link->edit, key, c.shift);
        EXPECT_EQ(grid->Focused(), c.leaves);
        // A key that leaves takes the edit off the cell; one that stays keeps it there and the
        // grid unfocused.
        EXPECT_EQ(state().Editing.onCell(), !c.leaves);
    }
}

TEST_F(EditLinkTest, TabToNextAtEndCommitsMovesOnAndAsksForTheNextEditor) {
    grid->Navigation().TabToNextAtEnd = true;
    int f2 = 0;
    // Counts F2 key-downs reaching the grid: one F2 is how the grid asks for the next cell's
    // editor after the Tab.
    grid->OnKeyDown = [&](TObject*, uint16_t& Key, TShiftState) { f2 += Key == VK_F2; };
    show(2, 3);
    link->edit->SetText("tabbed");
    uint16_t key = VK_TAB;
    link->EditKeyDown(link->edit, key, 0);
    // The Tab is taken: zeroed, so nothing else handles it.
    EXPECT_EQ(key, 0);
    EXPECT_EQ(grid->Cells(2, 3), "tabbed");
    EXPECT_EQ(grid->Col(), 3);
    // At once: keys typed right behind the Tab find the next cell's editor open.
    EXPECT_EQ(f2, 1);
}

// The cell Tab reaches is asked whether it holds a control by the column it shows, not by the
// hidden one stored at its place.
TEST_F(EditLinkTest, BehindAHiddenColumnTabAsksForTheEditorOfTheCellReached) {
    grid->Navigation().TabToNextAtEnd = true;
    int f2 = 0;
    grid->OnKeyDown = [&](TObject*, uint16_t& Key, TShiftState) { f2 += Key == VK_F2; };
    // The checkbox is stored at column 3, which is then hidden, so Tab from shown column 2 reaches
    // the cell stored at column 4, which has none.
    grid->AddCheckBox(3, 3, false, false);
    grid->HideColumn(3);
    show(2, 3);
    uint16_t key = VK_TAB;
    link->EditKeyDown(link->edit, key, 0);
    EXPECT_EQ(grid->RealColIndex(grid->Col()), 4);
    // Had the hidden checkbox been consulted, no editor would be asked for and f2 would stay 0.
    EXPECT_EQ(f2, 1);
}

TEST_F(EditLinkTest, KeysTypedInOneBurstBehindTabGoIntoTheNextCellsEditor) {
    grid->Navigation().TabToNextAtEnd = true;
    grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edCustom; };
    // The next cell's editor opens inside the Tab's own key handling, on the same control.
    show(2, 3);
    link->edit->SetText("one");
    // Each Tab commits and moves right, and the text after it lands in the next cell's editor; the
    // final Enter commits "six" and ends the edit on column 4.
    queueTyped("\ttwo\tsix\r");
    processPosted();
    EXPECT_EQ(grid->Cells(2, 3), "one");
    EXPECT_EQ(grid->Cells(3, 3), "two");
    EXPECT_EQ(grid->Cells(4, 3), "six");
    EXPECT_EQ(grid->Col(), 4);
    EXPECT_FALSE(grid->EditMode());
}

TEST_F(EditLinkTest, EscapeRestoresTheCellTextFromTheStartOfTheEditAndStays) {
    show(2, 3);
    link->edit->SetText("typed");
    keyDown(*link->edit, VK_ESCAPE);
    // The cell gets back its text from the start of the edit, and the current cell does not move.
    EXPECT_EQ(grid->Cells(2, 3), "2:3");
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_TRUE(grid->Focused());
}

// F2 opens the link on the cell's edit text, not on the text the cell shows; Enter and Escape
// without a change leave the cell as it was.
TEST_F(EditLinkTest, TheEditorOpensOnTheEditTextAndAnUnchangedCloseKeepsTheCell) {
    grid->EditLink = link.get();
    grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edCustom; };
    // The displayed text gains " kg", which must not reach the editor.
    grid->OnGetDisplText = [](TObject*, int, int, QString& Value) { Value += " kg"; };
    struct Case {
        QString cell, loaded;
    };
    // A plain value loads as it is; a value with tags loads as its text, "Bold", and closing
    // unchanged leaves the tags in the cell.
    for (const Case& c : {Case{"5", "5"}, Case{"<b>Bold</b>", "Bold"}}) {
        for (const uint16_t key : {uint16_t(VK_RETURN), uint16_t(VK_ESCAPE)}) {
            grid->SetCells(2, 3, c.cell);
            grid->SetCol(2);
            grid->SetRow(3);
            grid->SetFocus();
            keyPress(*grid, VK_F2);
            ASSERT_TRUE(link->edit && link->edit->Focused()) << qPrintable(c.cell);
            EXPECT_EQ(link->edit->Text(), c.loaded) << qPrintable(c.cell);
            keyDown(*link->edit, key);
            processPosted();
            EXPECT_EQ(grid->Cells(2, 3), c.cell) << qPrintable(c.cell) << " " << key;
        }
    }
}

TEST_F(EditLinkTest, EnterCommitsAndMovesOnlyWithAdvanceOnEnter) {
    show(2, 3);
    link->edit->SetText("one");
    keyDown(*link->edit, VK_RETURN);
    EXPECT_EQ(grid->Cells(2, 3), "one");
    // Without AdvanceOnEnter, Enter commits but the current cell stays on column 2.
    EXPECT_EQ(grid->Col(), 2);

    grid->Navigation().AdvanceOnEnter = true;
    show(2, 3);
    link->edit->SetText("two");
    keyDown(*link->edit, VK_RETURN);
    EXPECT_EQ(grid->Cells(2, 3), "two");
    EXPECT_EQ(grid->Col(), 3);
}

TEST_F(EditLinkTest, RefusedCommitReopensTheEditorOnTheSameCell) {
    // Only the value "bad" is refused.
    grid->OnCellValidate = [](TObject*, int, int, QString& Value, bool& Valid) { Valid = Value != "bad"; };
    // The editor that opens again is the one the cell asks for.
    grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edCustom; };
    show(2, 3);
    link->edit->SetText("bad");
    uint16_t key = VK_DOWN;
    link->EditKeyDown(link->edit, key, 0);
    // The refusal is recorded, the Down does not move the row, and the editor is open and focused
    // again on row 3.
    EXPECT_TRUE(state().FLastValidation);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_TRUE(link->edit->Visible());
    EXPECT_TRUE(link->edit->Focused());
}

TEST_F(EditLinkTest, ArrowKeyCommitsMovesTheCurrentCellAndDisablesTheEditor) {
    show(2, 3);
    link->edit->SetText("moved");
    keyDown(*link->edit, VK_DOWN);
    EXPECT_EQ(grid->Cells(2, 3), "moved");
    EXPECT_EQ(grid->Row(), 4);
    // The arrow ends the edit: the control stays but is disabled.
    EXPECT_FALSE(link->edit->Enabled());
}

class PopupLinkTest : public EditLinkTest {
protected:
    void SetUp() override {
        EditLinkTest::SetUp();
        // esPopup puts the editor in a popup form of 150 by 60 instead of in the cell.
        link->EditStyle = esPopup;
        link->PopupWidth = 150;
        link->PopupHeight = 60;
    }
};

TEST_F(PopupLinkTest, PopupFormStandsAtTheCellAndHoldsTheEditor) {
    // As the expectations show, PopupTop alone is not used: both coordinates come from the cell
    // until PopupLeft is set too.
    link->PopupTop = 300;  // PopupLeft stays -1: the cell decides
    show(2, 3);
    TEditLinkPopupForm* form = link->PopupForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Name, "gridform");
    EXPECT_EQ(form->Owner(), Application);
    const TRect cell = grid->CellRect(2, 3);
    EXPECT_EQ((TPoint{form->Left(), form->Top()}), grid->ClientToScreen(TPoint{cell.Left, cell.Top}));
    EXPECT_EQ(form->Width(), 150);
    EXPECT_EQ(form->Height(), 60);
    EXPECT_EQ(link->edit->Parent(), form);
    // The editor fills the form less the grid lines, e.g. {0,0,149,59} with a line of 1.
    EXPECT_EQ(link->edit->BoundsRect(), lessLines(TRect{0, 0, 150, 60}, grid->GridLineWidth()));

    link->PopupLeft = 40;
    show(2, 3);
    EXPECT_EQ((TPoint{form->Left(), form->Top()}), (TPoint{40, 300}));
}

TEST_F(PopupLinkTest, LeavingByKeyCommitsDestroysTheEditorAndHidesTheFormForReuse) {
    show(2, 3);
    TEditLinkPopupForm* form = link->PopupForm();
    link->edit->SetText("popped");
    keyDown(*link->edit, VK_RETURN);
    EXPECT_EQ(grid->Cells(2, 3), "popped");
    // The form is only hidden, and is reused by the next show.
    EXPECT_FALSE(form->Visible());
    // The editor goes once its own key handling is over.
    processPosted();
    // DestroyEditor runs from a posted message, not inside the key-down that ended the edit.
    EXPECT_EQ(link->edit, nullptr);
    EXPECT_EQ(link->destroyed, 1);

    show(3, 3);
    EXPECT_EQ(link->PopupForm(), form);
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(link->edit->Text(), "3:3");
}

TEST_F(PopupLinkTest, AnArrowKeyLeavesWithoutFreeingTheEditorUnderItsOwnKeyHandling) {
    show(2, 3);
    link->edit->SetText("down");
    keyDown(*link->edit, VK_DOWN);
    processPosted();
    EXPECT_EQ(grid->Cells(2, 3), "down");
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(link->edit, nullptr);
}

TEST_F(PopupLinkTest, AnEditorShownAgainBeforeTheDeferredExitStays) {
    show(2, 3);
    // Escape posts the editor's destruction; showing again before it runs cancels it, so destroyed
    // stays 0 and the same control reloads "3:3".
    keyDown(*link->edit, VK_ESCAPE);
    show(3, 3);
    processPosted();
    ASSERT_NE(link->edit, nullptr);
    EXPECT_EQ(link->destroyed, 0);
    EXPECT_EQ(link->edit->Text(), "3:3");
}

TEST_F(PopupLinkTest, AutoPopupWidthFollowsTheCell) {
    link->AutoPopupWidth = true;
    grid->SetColWidths(2, 111);
    show(2, 3);
    // AutoPopupWidth overwrites PopupWidth with the column width when shown.
    EXPECT_EQ(link->PopupWidth, 111);
    EXPECT_EQ(link->PopupForm()->Width(), 111);
}

TEST_F(PopupLinkTest, ClickingElsewhereCommitsThroughTheFormsDeactivation) {
    show(2, 3);
    link->edit->SetText("away");
    // Deactivating the form commits the editor's text and hides the form, and the grid records the
    // focus change.
    link->PopupForm()->Perform(WM_ACTIVATE, WA_INACTIVE);
    EXPECT_EQ(grid->Cells(2, 3), "away");
    EXPECT_TRUE(state().InvokedFocusChange);
    EXPECT_FALSE(link->PopupForm()->Visible());
}

TEST_F(PopupLinkTest, AnotherGridsPopupFormIsFreedBeforeANewOneIsMade) {
    show(2, 3);
    TEditLinkPopupForm* first = link->PopupForm();
    TTestLink other(nullptr);
    other.EditStyle = esPopup;
    other.PopupWidth = 80;
    other.PopupHeight = 20;
    other.ShowInGrid(*grid, 4, 4, clWhite, grid->Font(), QChar());
    EXPECT_NE(other.PopupForm(), nullptr);
    // Only one form named "gridform" exists under Application: the second link's show frees the
    // first link's form before making its own.
    EXPECT_EQ(Application->FindComponent("gridform"), other.PopupForm());
    // The first link heard that its form went and makes a new one next time.
    EXPECT_EQ(link->PopupForm(), nullptr);
    (void)first;
    // The form is owned by Application, not by the link, so the test frees it before other goes
    // out of scope.
    delete other.PopupForm();
}

}  // namespace

namespace {

// The pop-up form hidden by a key that ended the edit loses the activation only afterwards, as
// the window system hands it back to the grid's window: by then the edit is over, and the
// cell keeps what the key committed, with the editor freed or not yet, beside a hidden column.
TEST_F(PopupLinkTest, TheFormsLateDeactivationAfterAKeyEndedTheEditKeepsTheCell) {
    for (const bool freed : {true, false}) {
        SCOPED_TRACE(freed ? "editor freed" : "editor not yet freed");
        grid->UnHideColumnsAll();
        grid->HideColumn(1);
        // The stored column behind shown column 2 once column 1 is hidden; the cell is read and
        // written there.
        const int stored = grid->RealColIndex(2);
        grid->SetCells(stored, 3, "old");
        show(2, 3);
        TEditLinkPopupForm* popup = link->PopupForm();
        // The popup becomes the active window, so activating the main form afterwards deactivates
        // it.
        ActivateWindow(popup);
        link->edit->SetText("typed");
        keyDown(*link->edit, VK_RETURN);
        // In one pass the posted destruction of the editor runs before the late deactivation, in
        // the other after it.
        if (freed) processPosted();
        ActivateWindow(form);
        EXPECT_EQ(grid->Cells(stored, 3), "typed");
        EXPECT_FALSE(popup->Visible());
        processPosted();
        // The posted messages after the deactivation leave the committed text in place.
        EXPECT_EQ(grid->Cells(stored, 3), "typed");
    }
}

}  // namespace
