#include "grid/editors/dropdown/ex_custom_dropdown.h"
#include "grid/stringgrid/editing/editing_fixture.h"
#include "grid/stringgrid/inplace/edit_link.h"
#include "grid/stringgrid/inplace/ex_rich_edit.h"
#include "grid/stringgrid/inplace/grid_check_box_editor.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/inplace/grid_spin.h"
#include "platform/controls/mouse.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/system/conversions.h"
#include "platform/system/date_time_text.h"
#include "platform/system/regional.h"

#include <QImage>
#include <map>

namespace {

// Column 2 is a combo list of "red", "green", "blue" that the grid asks for as the windows do:
// OnGetEditorType sets the kind and fills the public combo.
class EditorControls : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        grid->OnGetEditorType = [this](TObject*, int ACol, int ARow, TEditorType& AEditor) {
            note("GetEditorType", ACol, ARow);
            const auto kind = editorOf.find({ACol, ARow});
            if (kind != editorOf.end()) AEditor = kind->second;
            if (AEditor == edComboList || AEditor == edComboEdit) {
                grid->ClearComboString();
                for (const char* item : {"red", "green", "blue"}) grid->AddComboString(item);
            }
        };
        grid->OnGetEditorProp = [this](TObject*, int ACol, int ARow, TEditLink*) { note("GetEditorProp", ACol, ARow); };
        grid->OnComboChange = [this](TObject*, int ACol, int ARow, int AItemIndex, QString ASelection) {
            log << QStringLiteral("ComboChange %1,%2 %3 %4").arg(ACol).arg(ARow).arg(AItemIndex).arg(ASelection);
        };
    }
    // Opens the editor of cell (ACol, ARow) of the given kind with F2.
    void openWith(TEditorType kind, int ACol = 1, int ARow = 1) {
        editorOf[{ACol, ARow}] = kind;
        grid->SetCol(ACol);
        grid->SetRow(ARow);
        log.clear();
        keyPress(*grid, VK_F2);
        processPosted();
    }
    TRect insideCell(int ACol, int ARow) const {
        const TRect r = grid->CellRect(ACol, ARow);
        return {r.Left, r.Top, r.Right - 1, r.Bottom - 1};
    }
};

// A cell text that is no item shows no item: left unpicked, nothing is written or reported.
TEST_F(EditorControls, AnUnmatchedComboListShowsNoItemAndKeepsTheCellOnEnter) {
    openWith(edComboList, 2, 3);
    TGridCombo& combo = *grid->Combobox();
    ASSERT_TRUE(combo.Visible());
    EXPECT_TRUE(combo.Focused());
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(grid->Cells(2, 3), "2:3");  // nothing written before the edit ends
    keyPress(combo, VK_DOWN, ssAlt);
    keyPress(combo, VK_RETURN);
    processPosted();
    EXPECT_FALSE(combo.Visible());
    EXPECT_EQ(grid->Cells(2, 3), "2:3");
    // The key that opens the edit asks OnCanEditCell first; the end of the edit validates the
    // current cell again through the cell selection, which asks it too.
    EXPECT_EQ(log, QStringList({"CanEdit 2,3", "GetEditorType 2,3", "GetEditorProp 2,3", "EditingDone 2:3",
                                "CanEdit 2,3", "EditCellDone 2,3"}));
}

TEST_F(EditorControls, ComboListSelection) {
    struct Case {
        const char* name;
        QString cell;
        int preset;  // SetComboSelection before the edit, -1 none
        bool filledFirst;  // the list holds its items when the preset is set
        QString shown;
        bool reports;
    };
    // OnGetEditorType fills red, green, blue when the edit opens.
    const Case cases[] = {
        {"cell text among the items", "blue", -1, true, "blue", false},
        {"preset item", "nothing", 1, true, "green", false},
        {"preset before the list is filled", "nothing", 2, false, "blue", false},
        {"preset beyond the items", "nothing", 3, false, "", false},
        {"neither", "nothing", -1, true, "", false},
    };
    for (const Case& c : cases) {
        grid->SetCells(2, 3, c.cell);
        grid->ClearComboString();
        if (c.filledFirst)
            for (const char* item : {"red", "green", "blue"}) grid->AddComboString(item);
        if (c.preset >= 0) grid->SetComboSelection(c.preset);
        openWith(edComboList, 2, 3);
        EXPECT_EQ(grid->Combobox()->Text(), c.shown) << c.name;
        EXPECT_EQ(log.filter("ComboChange").size(), c.reports ? 1 : 0) << c.name;
        TearDown();
        SetUp();
    }
}

TEST_F(EditorControls, ComboReportsTheRealColumnWhenColumnsAreHidden) {
    grid->HideColumn(1);
    // Display column 1 shows real column 2.
    editorOf[{2, 3}] = edComboList;
    grid->SetRow(3);
    grid->SetCol(1);
    log.clear();
    keyPress(*grid, VK_F2);
    keyPress(*grid->Combobox(), VK_DOWN, ssAlt);
    keyPress(*grid->Combobox(), VK_DOWN);
    EXPECT_TRUE(log.contains("ComboChange 2,3 0 red")) << log.join("|").toStdString();
    keyPress(*grid->Combobox(), VK_RETURN);
    processPosted();
    EXPECT_EQ(grid->AllCells(2, 3), "red");
    EXPECT_EQ(log.last(), "EditCellDone 2,3");
}

TEST_F(EditorControls, EscapeKeepsTheCellText) {
    struct Case {
        TEditorType kind;
        QString cell;
        QChar typed;
    };
    const Case cases[] = {
        {edComboEdit, "2:3", 'x'},
        {edComboList, "not an item", 'b'},
        {edSpinEdit, "7", '9'},
        {edCheckBox, "2:3", ' '},
    };
    for (const Case& c : cases) {
        grid->SetCells(2, 3, c.cell);
        openWith(c.kind, 2, 3);
        TWinControl& control = focused();
        typeChar(control, c.typed);
        keyPress(control, VK_ESCAPE);
        processPosted();
        EXPECT_FALSE(control.Visible()) << c.kind;
        EXPECT_FALSE(grid->EditMode()) << c.kind;
        EXPECT_EQ(grid->Cells(2, 3), c.cell) << c.kind;
        EXPECT_TRUE(grid->Focused()) << c.kind;
        TearDown();
        SetUp();
    }
}

// Escape comes as the window system sends it: a key-down with the character after it. It acts
// once: an open editor closes with the cell's text back and the grid's OnKeyPress hears the
// Escape once (the window's cancel button hears nothing); a grid with nothing open leaves the key
// to the window's cancel button, and without one hears the character.
TEST_F(EditorControls, EscapeActsOnceWhereverItIsPressed) {
    class CancelButton : public TWinControl {
    public:
        using TWinControl::TWinControl;
        int clicks = 0;
        void WndProc(TMessage& m) override {
            if (m.Msg == CM_DIALOGKEY && m.WParam == VK_ESCAPE && takes) {
                ++clicks;
                m.Result = 1;
                return;
            }
            TWinControl::WndProc(m);
        }
        bool takes = true;
    };
    auto* cancel = new CancelButton(form);
    cancel->SetParent(form);
    QStringList pressed;
    grid->OnKeyPress = [&](TObject*, QChar& Key) {
        if (Key == QChar(0x1B)) pressed << "Escape";
    };
    const auto pressEscape = [this](TWinControl& Control) {
        keyDown(Control, VK_ESCAPE, 0, QString(QChar(0x1B)));
        keyUp(Control, VK_ESCAPE);
        processPosted();
    };
    const TEditorType kinds[] = {edNormal,       edComboEdit,          edSpinEdit,          edEditBtn,
                                 edUnitEditBtn,  edDateEdit,           edTimeEdit,          edDateTimeEdit,
                                 edRichEdit,     edTrackbarDropDown,   edMemoDropDown,      edCalculatorDropDown,
                                 edTimePickerDropDown};
    for (TEditorType kind : kinds) {
        grid->SetCells(2, 3, "2:3");
        openWith(kind, 2, 3);
        TWinControl& control = focused();
        ASSERT_NE(&control, grid) << kind;
        pressed.clear();
        pressEscape(control);
        EXPECT_FALSE(grid->EditMode()) << kind;
        EXPECT_EQ(cancel->clicks, 0) << kind;
        EXPECT_EQ(grid->Cells(2, 3), "2:3") << kind;
        EXPECT_EQ(pressed, QStringList{"Escape"}) << kind;
    }
    // Escape in an open pop-up closes the pop-up alone.
    for (TEditorType kind : {edMemoDropDown, edCalculatorDropDown, edTimePickerDropDown}) {
        grid->MouseActions().DirectComboDrop = true;
        openWith(kind, 2, 3);
        auto* dropDown = dynamic_cast<TExCustomDropDown*>(grid->EditCtrl());
        ASSERT_NE(dropDown, nullptr) << kind;
        ASSERT_TRUE(dropDown->DroppedDown()) << kind;
        TWinControl& inPopup = focused();
        pressEscape(inPopup);
        EXPECT_FALSE(dropDown->DroppedDown()) << kind;
        EXPECT_EQ(cancel->clicks, 0) << kind;
        EXPECT_EQ(grid->Cells(2, 3), "2:3") << kind;
        if (grid->EditMode()) {
            pressed.clear();
            pressEscape(focused());
            EXPECT_EQ(pressed, QStringList{"Escape"}) << kind;
        }
        EXPECT_FALSE(grid->EditMode()) << kind;
        EXPECT_EQ(cancel->clicks, 0) << kind;
        grid->MouseActions().DirectComboDrop = false;
    }
    pressed.clear();
    // Nothing open: the window's cancel button takes Escape once.
    grid->SetFocus();
    pressEscape(*grid);
    EXPECT_EQ(cancel->clicks, 1);
    EXPECT_TRUE(pressed.isEmpty());
    // Without one, the grid hears the character.
    cancel->takes = false;
    pressEscape(*grid);
    EXPECT_EQ(pressed, QStringList{"Escape"});
}

// Enter comes as the window system sends it: a key-down with its character after it. In the
// combo the key-down leaves the cell, and the key press still hears the Enter once (a window's
// OnKeyPress jumps to the next field on it) and tells OnReturnKey.
TEST_F(EditorControls, EnterThatLeavesTheComboReachesItsKeyPressOnce) {
    QStringList pressed;
    grid->OnKeyPress = [&](TObject* Sender, QChar& Key) {
        if (Key == QChar('\r')) pressed << (Sender == grid ? "grid" : "editor");
    };
    int returns = 0;
    grid->Combobox()->OnReturnKey = [&](TObject*) { ++returns; };
    for (TEditorType kind : {edComboList, edComboEdit}) {
        grid->SetCells(2, 3, "red");
        openWith(kind, 2, 3);
        TWinControl& control = focused();
        ASSERT_NE(&control, grid) << kind;
        pressed.clear();
        keyDown(control, VK_RETURN, 0, "\r");
        keyUp(control, VK_RETURN);
        processPosted();
        EXPECT_FALSE(grid->EditMode()) << kind;
        EXPECT_EQ(pressed, QStringList{"editor"}) << kind;
    }
    EXPECT_EQ(returns, 2);
}

TEST_F(EditorControls, WaysToStartAControlEdit) {
    struct Case {
        const char* name;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"F2", [this]() { keyPress(*grid, VK_F2); }},
        {"Enter", [this]() { keyPress(*grid, VK_RETURN); }},
        {"typing", [this]() { typeChar(*grid, 'g'); }},
        {"a press on the current cell", [this]() { clickCell(2, 3); }},
        {"EditorMode", [this]() { grid->SetEditorMode(true); }},
    };
    for (const Case& c : cases) {
        editorOf[{2, 3}] = edComboEdit;
        grid->SetCol(2);
        grid->SetRow(3);
        c.start();
        processPosted();
        TGridCombo& combo = *grid->Combobox();
        EXPECT_TRUE(combo.Visible()) << c.name;
        EXPECT_TRUE(combo.Focused()) << c.name;
        EXPECT_TRUE(grid->EditMode()) << c.name;
        EXPECT_EQ(grid->EditCtrl(), &combo) << c.name;
        TearDown();
        SetUp();
    }
}

TEST_F(EditorControls, TheStartingKeyIsTheFirstCharacterOfTheControl) {
    editorOf[{1, 1}] = edComboEdit;
    typeChar(*grid, 'k');
    processPosted();
    EXPECT_TRUE(grid->Combobox()->Text().endsWith('k'));
    // Keys typed fast, already waiting when the first opens the editor, come after it.
    const std::pair<TEditorType, QString> kinds[] = {
        {edComboEdit, "2.5"}, {edEditBtn, "2.5"}, {edFloatSpinEdit, "2.50"}, {edMemoDropDown, "2.5"}};
    for (const auto& [kind, written] : kinds) {
        TearDown();
        SetUp();
        editorOf[{1, 1}] = kind;
        grid->SetCells(1, 1, "");
        typeChar(*grid, '2');
        typeChar(*FocusedControl(), '.');
        typeChar(*FocusedControl(), '5');
        processPosted();
        keyPress(*FocusedControl(), VK_RETURN);
        processPosted();
        EXPECT_EQ(grid->Cells(1, 1), written) << kind;
    }
    // The check box and the time picker take no starting key: the time stays as it was.
    TearDown();
    SetUp();
    editorOf[{1, 1}] = edCheckBox;
    typeChar(*grid, 'k');
    processPosted();
    EXPECT_EQ(grid->Cells(1, 1), "1:1");
    TearDown();
    SetUp();
    editorOf[{1, 1}] = edTimeEdit;
    grid->SetCells(1, 1, "10:30:00");
    typeChar(*grid, '5');
    processPosted();
    keyPress(*FocusedControl(), VK_RETURN);
    processPosted();
    EXPECT_EQ(grid->Cells(1, 1), "10:30:00");
}

TEST_F(EditorControls, SpinKindsLoadAndCommitTheirValue) {
    grid->SetCells(1, 1, "5");
    openWith(edSpinEdit);
    TGridSpin& spin = *grid->SpinEdit();
    ASSERT_TRUE(spin.Visible());
    EXPECT_EQ(spin.SpinType(), sptNormal);
    EXPECT_EQ(spin.Value(), 5);
    keyPress(spin, VK_PRIOR);
    keyPress(spin, VK_RETURN);
    processPosted();
    EXPECT_FALSE(spin.Visible());
    EXPECT_EQ(grid->Cells(1, 1), "6");
    EXPECT_EQ(log.filter("EditingDone"), QStringList{"EditingDone 6"});

    grid->SetCells(1, 2, "abc 2.5");
    openWith(edFloatSpinEdit, 1, 2);
    EXPECT_EQ(spin.SpinType(), sptFloat);
    EXPECT_DOUBLE_EQ(spin.FloatValue(), 2.5);
}

TEST_F(EditorControls, TheCheckBoxEditorShowsTheCellTextAndWritesNothing) {
    openWith(edCheckBox);
    TGridCheckBox& check = *grid->Private().EditCheck;
    ASSERT_TRUE(check.Visible());
    EXPECT_EQ(check.Caption(), "1:1");
    EXPECT_FALSE(check.Checked());
    keyPress(check, VK_SPACE);
    EXPECT_TRUE(check.Checked());
    keyPress(check, VK_RETURN);
    processPosted();
    EXPECT_FALSE(check.Visible());
    EXPECT_EQ(grid->Cells(1, 1), "1:1");
    EXPECT_TRUE(log.contains("EditCellDone 1,1"));
}

TEST_F(EditorControls, ControlsAreMadeOnFirstUseAndReused) {
    EXPECT_FALSE(grid->Private().FEditSpin);
    EXPECT_FALSE(grid->Private().EditCheck);
    openWith(edSpinEdit);
    TGridSpin* spin = grid->SpinEdit();
    keyPress(*spin, VK_RETURN);
    openWith(edSpinEdit, 1, 2);
    EXPECT_EQ(grid->SpinEdit(), spin);
    EXPECT_TRUE(spin->Visible());
}

TEST_F(EditorControls, ControlsCoverTheirCellAndFollowItAsTheGridScrollsAndSizes) {
    for (TEditorType kind : {edComboEdit, edSpinEdit, edCheckBox, edMemoDropDown}) {
        openWith(kind, 2, 2);
        TWinControl& control = *FocusedControl();
        EXPECT_EQ(control.BoundsRect(), insideCell(2, 2)) << kind;
        grid->SetColWidths(1, 100);
        EXPECT_EQ(control.BoundsRect(), insideCell(2, 2)) << kind;
        grid->SetRowHeights(1, 40);
        EXPECT_EQ(control.BoundsRect(), insideCell(2, 2)) << kind;
        grid->SetRowCount(60);
        grid->SetTopRow(2);
        EXPECT_EQ(control.BoundsRect(), insideCell(2, 2)) << kind;
        TearDown();
        SetUp();
    }
}

TEST_F(EditorControls, ScrollingTheCellOutOfViewCommitsTheEdit) {
    // Controls, and edValidChars, whose text reaches the cell only when the edit ends.
    struct Case {
        TEditorType kind;
        QString written;  // the drop-down and button editors open with their text selected
    };
    grid->ValidChars = "!";
    for (const Case& c : {Case{edComboEdit, "2:2!"}, Case{edMemoDropDown, "!"}, Case{edEditBtn, "!"},
                          Case{edUnitEditBtn, "!"}, Case{edValidChars, "2:2!"}}) {
        grid->SetRowCount(60);
        openWith(c.kind, 2, 2);
        typeChar(focused(), '!');
        grid->SetTopRow(30);
        EXPECT_FALSE(focused().Visible() && &focused() != grid) << c.kind;
        EXPECT_FALSE(grid->EditMode()) << c.kind;
        EXPECT_EQ(grid->Cells(2, 2), c.written) << c.kind;
        EXPECT_TRUE(log.contains("EditingDone " + c.written)) << c.kind;
        TearDown();
        SetUp();
        grid->ValidChars = "!";
    }
}

// The spin editor leaves the wheel to the grid: its value does not step, the current cell moves
// a notch of rows and the typed value is validated and written on the way out.
TEST_F(EditorControls, TheWheelOverASpinEditorMovesTheGridAndCommitsTheTypedValue) {
    struct Case {
        TEditorType kind;
        QString written;
    };
    for (const Case& c : {Case{edSpinEdit, "7"}, Case{edFloatSpinEdit, "7.00"}}) {
        QStringList validated;
        grid->OnCellValidate = [&](TObject*, int ACol, int ARow, QString& Value, bool&) {
            validated << QStringLiteral("%1,%2 %3").arg(ACol).arg(ARow).arg(Value);
        };
        grid->SetCells(1, 1, "5");
        openWith(c.kind);
        typeChar(focused(), '7');
        const int notch = Mouse.WheelScrollLines();
        focused().Perform(WM_MOUSEWHEEL, uintptr_t(uint16_t(-120)) << 16, 0);
        processPosted();
        EXPECT_EQ(grid->Row(), 1 + notch) << c.kind;
        EXPECT_FALSE(grid->EditMode()) << c.kind;
        EXPECT_FALSE(grid->SpinEdit()->Visible()) << c.kind;
        EXPECT_EQ(grid->Cells(1, 1), c.written) << c.kind;
        EXPECT_EQ(validated, QStringList{"1,1 " + c.written}) << c.kind;
        TearDown();
        SetUp();
    }
}

TEST_F(EditorControls, TheFocusLeavingForAnotherControlCommitsTheEdit) {
    // As when a button of the window is pressed: the value is in the cell before its click runs.
    struct Case {
        TEditorType kind;
        QChar typed;
        QString written;  // the spin and drop-down editors open with their text selected
    };
    const Case cases[] = {
        {edComboEdit, '7', "57"}, {edSpinEdit, '7', "7"}, {edMemoDropDown, '7', "7"}, {edValidChars, '!', "5!"}};
    for (const Case& c : cases) {
        grid->ValidChars = "!";
        auto* other = new TEdit(form);
        other->SetParent(form);
        grid->SetCells(2, 2, "5");
        openWith(c.kind, 2, 2);
        typeChar(focused(), c.typed);
        other->SetFocus();
        EXPECT_FALSE(grid->EditMode()) << c.kind;
        EXPECT_EQ(grid->Cells(2, 2), c.written) << c.kind;
        TearDown();
        SetUp();
    }
}

TEST_F(EditorControls, AGridDestroyedDuringAControlEditKeepsTheValue) {
    struct Case {
        TEditorType kind;
        QString written;  // the drop-down opens with its text selected
    };
    for (const Case& c : {Case{edComboEdit, "2:2?"}, Case{edDetailDropDown, "?"}}) {
        openWith(c.kind, 2, 2);
        typeChar(focused(), '?');
        QString written;
        grid->OnEditingDone = [&](TObject*) { written = grid->Cells(2, 2); };
        delete grid;
        grid = nullptr;
        EXPECT_EQ(written, c.written) << c.kind;
        TearDown();
        SetUp();
    }
}

TEST_F(EditorControls, KindsWithoutTheirControlInThisBuild) {
    struct Case {
        TEditorType kind;
        bool textEditor;
    };
    const Case cases[] = {
        {edDataCheckBox, false}, {edCustom, false},
    };
    for (const Case& c : cases) {
        openWith(c.kind);
        EXPECT_EQ(textEditorOpen(), c.textEditor) << c.kind;
        EXPECT_TRUE(grid->EditMode()) << c.kind;
        TearDown();
        SetUp();
    }
}

TEST_F(EditorControls, ACustomEditLinkIsPlacedMovedAndCommitted) {
    TTestLink link(nullptr);
    grid->EditLink = &link;
    openWith(edCustom, 2, 2);
    ASSERT_TRUE(link.edit);
    EXPECT_TRUE(link.edit->Visible());
    EXPECT_EQ(link.edit->Text(), "2:2");
    const TRect cell = grid->CellRect(2, 2);
    EXPECT_EQ(link.edit->Left(), cell.Left);
    grid->SetColWidths(1, 90);
    EXPECT_EQ(link.edit->Left(), grid->CellRect(2, 2).Left);
    typeChar(*link.edit, '+');
    keyPress(*link.edit, VK_RETURN);
    processPosted();
    EXPECT_FALSE(link.edit->Visible());
    EXPECT_EQ(grid->Cells(2, 2), "2:2+");
    EXPECT_TRUE(log.contains("EditCellDone 2,2"));
    // Escape takes the editor back to the text the cell had when the edit began.
    keyPress(*grid, VK_F2);
    typeChar(*link.edit, '-');
    keyPress(*link.edit, VK_ESCAPE);
    EXPECT_FALSE(link.edit->Visible());
    EXPECT_EQ(grid->Cells(2, 2), "2:2+");
    grid->EditLink = nullptr;
}

TEST_F(EditorControls, SortingCommitsTheOpenEditIntoItsOwnRow) {
    // Column 2 holds v7 .. v1 downwards; the edit on row 2 (v6) must not land on the row that
    // the sort brings there.
    grid->ValidChars = "!";
    for (TEditorType kind : {edNormal, edValidChars, edComboEdit}) {
        for (int r = 1; r < 8; ++r) grid->SetCells(2, r, QString("v%1").arg(8 - r));
        openWith(kind, 2, 2);
        typeChar(focused(), '!');
        grid->Sort(2, sdAscending);
        processPosted();
        EXPECT_FALSE(grid->EditMode()) << kind;
        QStringList column;
        for (int r = 1; r < 8; ++r) column << grid->Cells(2, r);
        EXPECT_EQ(column, QStringList({"v1", "v2", "v3", "v4", "v5", "v6!", "v7"})) << kind;
        TearDown();
        SetUp();
        grid->ValidChars = "!";
    }
}

TEST_F(EditorControls, RowsShiftingUnderAnOpenEditTakeItsValueAlong) {
    struct Case {
        const char* name;
        std::function<void(TExStringGrid&)> change;
        int row;  // where the edited cell's value ends (once unfiltered); -1: its row is cut off
    };
    const auto filterOn = [](TExStringGrid& g, const QString& condition) {
        TFilterData& item = *g.Filter().Add();
        item.Column = 3;
        item.Condition = condition;
        g.SetFilterActive(true);
    };
    const Case cases[] = {
        {"a row removed above", [](TExStringGrid& g) { g.RemoveRows(1, 1); }, 5},
        {"a row inserted above", [](TExStringGrid& g) { g.InsertRows(1, 1, true); }, 7},
        {"the edited row cut off", [](TExStringGrid& g) { g.SetRowCount(4); }, -1},
        {"a row moved from above to below", [](TExStringGrid& g) { g.MoveRow(1, 8); }, 5},
        {"the edited row moved", [](TExStringGrid& g) { g.MoveRow(6, 2); }, 2},
        {"a filter keeping only the row below", [&](TExStringGrid& g) { filterOn(g, "3:7"); }, 6},
        {"a filter keeping only the edited row", [&](TExStringGrid& g) { filterOn(g, "3:6"); }, 6},
    };
    grid->ValidChars = "!";
    for (const Case& c : cases)
        for (TEditorType kind : {edNormal, edValidChars, edComboEdit}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << kind);
            grid->SetRowCount(10);
            openWith(kind, 2, 6);
            typeChar(focused(), '!');
            c.change(*grid);
            EXPECT_FALSE(grid->EditMode());
            // Enter afterwards writes nothing into the row now at the editor's place.
            keyPress(focused().Visible() ? focused() : *grid, VK_RETURN);
            processPosted();
            grid->SetFilterActive(false);
            QStringList column;
            for (int r = 1; r < grid->RowCount(); ++r) column << grid->Cells(2, r);
            EXPECT_EQ(column.count("2:6!"), c.row < 0 ? 0 : 1);
            if (c.row >= 0) {
                EXPECT_EQ(grid->Cells(2, c.row), "2:6!");
            }
            EXPECT_EQ(column.count("2:7"), c.row < 0 ? 0 : 1);
            TearDown();
            SetUp();
            grid->ValidChars = "!";
        }
}

TEST_F(EditorControls, RowsShownAgainAboveAnOpenEditLeaveItsValueInItsRow) {
    // Row 6 stands at display row 4 with rows 2 and 3 hidden, at display row 1 when filtered.
    struct Case {
        const char* name;
        std::function<void(TExStringGrid&)> hide, show;
        int openAt;
    };
    const Case cases[] = {
        {"hidden rows", [](TExStringGrid& g) { g.HideRows(2, 3); }, [](TExStringGrid& g) { g.UnHideRows(2, 3); }, 4},
        {"a filter level",
         [](TExStringGrid& g) {
             TFilterData& item = *g.Filter().Add();
             item.Column = 3;
             item.Condition = "3:6";
             g.SetFilterActive(true);
         },
         [](TExStringGrid& g) { g.SetFilterActive(false); }, 1},
    };
    grid->ValidChars = "!";
    for (const Case& c : cases)
        for (TEditorType kind : {edNormal, edValidChars, edComboEdit}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << kind);
            c.hide(*grid);
            openWith(kind, 2, c.openAt);
            typeChar(focused(), '!');
            c.show(*grid);
            EXPECT_FALSE(grid->EditMode());
            keyPress(focused().Visible() ? focused() : *grid, VK_RETURN);
            processPosted();
            EXPECT_EQ(grid->Cells(2, 6), "2:6!");
            EXPECT_EQ(grid->Cells(2, c.openAt), QString("2:%1").arg(c.openAt));
            TearDown();
            SetUp();
            grid->ValidChars = "!";
        }
}

TEST_F(EditorControls, ColumnsShiftingUnderAnOpenEditTakeItsValueAlong) {
    struct Case {
        const char* name;
        std::function<void(TExStringGrid&)> change;
        int col;         // where the edited cell's value ends
        QString atCol3;  // what then stands where the editor was
    };
    const Case cases[] = {
        {"a column removed left", [](TExStringGrid& g) { g.RemoveCols(1, 1); }, 2, "4:2"},
        {"a column inserted left", [](TExStringGrid& g) { g.InsertCols(1, 1); }, 4, "2:2"},
        {"the edited column moved", [](TExStringGrid& g) { g.MoveColumn(3, 5); }, 5, "4:2"},
    };
    grid->ValidChars = "!";
    for (const Case& c : cases)
        for (TEditorType kind : {edNormal, edValidChars, edComboEdit}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << kind);
            openWith(kind, 3, 2);
            typeChar(focused(), '!');
            c.change(*grid);
            EXPECT_FALSE(grid->EditMode());
            keyPress(focused().Visible() ? focused() : *grid, VK_RETURN);
            processPosted();
            EXPECT_EQ(grid->Cells(c.col, 2), "3:2!");
            EXPECT_EQ(grid->Cells(3, 2), c.atCol3);
            TearDown();
            SetUp();
            grid->ValidChars = "!";
        }
}

TEST_F(EditorControls, TextTypedIntoAnEditableComboIsReportedAsAComboChange) {
    grid->HideColumn(1);
    // Display column 1 shows real column 2: the item report names the real column, the extra
    // edit-change report the display one.
    editorOf[{2, 3}] = edComboEdit;
    grid->SetRow(3);
    grid->SetCol(1);
    keyPress(*grid, VK_F2);
    TGridCombo& combo = *grid->Combobox();
    ASSERT_TRUE(combo.Focused());
    log.clear();
    typeChar(combo, 'x');
    const QString typed = combo.Text();
    EXPECT_EQ(log.filter("ComboChange"),
              (QStringList{"ComboChange 2,3 -1 " + typed, "ComboChange 1,3 -1 " + typed}));
}

TEST_F(EditorControls, AClickThatStartsAnEditableComboPutsItsCaretUnderThePointer) {
    grid->MouseActions().CaretPositioning = true;
    editorOf[{1, 1}] = edComboEdit;
    grid->SetCells(1, 1, "123456");
    const TRect r = grid->CellRect(1, 1);
    click(*grid, r.Left + 12, (r.Top + r.Bottom) / 2);
    processPosted();
    TGridCombo& combo = *grid->Combobox();
    ASSERT_TRUE(combo.Focused());
    EXPECT_EQ(combo.Text(), "123456");
    EXPECT_EQ(combo.SelLength(), 0);
    EXPECT_TRUE(combo.SelStart() > 0 && combo.SelStart() < 6) << combo.SelStart();
    typeChar(combo, 'x');
    EXPECT_NE(combo.Text(), "x") << "typing goes in at the caret, it does not replace the text";
}

TEST_F(EditorControls, DirectEditWithDirectComboDropReportsTheSelectionWhenTheComboOpens) {
    int reports = 0;
    grid->OnSelectionChanged = [&](TObject*, int, int, int, int) { ++reports; };
    grid->MouseActions().DirectEdit = true;
    grid->MouseActions().DirectComboDrop = true;
    editorOf[{2, 2}] = edComboList;
    grid->SetCol(2);
    grid->SetRow(2);
    reports = 0;
    keyPress(*grid, VK_F2);
    ASSERT_TRUE(grid->Combobox()->Focused());
    EXPECT_EQ(reports, 1);
}

// A press that opens a control editor, and a drag with the button held on to another cell:
// the editor stays open over its cell and no cells are selected, whether the press opened it
// directly or as the press on the current cell.
TEST_F(EditorControls, ADragAfterThePressThatOpenedAControlEditorMovesNothing) {
    grid->SetOptions(grid->Options() | goRangeSelect);
    const auto centre = [this](int ACol, int ARow) {
        const TRect r = grid->CellRect(ACol, ARow);
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    for (const TEditorType kind : {edSpinEdit, edComboList, edMemoDropDown}) {
        for (const bool onCurrent : {false, true}) {
            grid->MouseActions().DirectEdit = !onCurrent;
            editorOf[{2, 2}] = kind;
            grid->SetCol(onCurrent ? 2 : 1);
            grid->SetRow(onCurrent ? 2 : 1);
            const TPoint from = centre(2, 2), to = centre(4, 5);
            mouseMessage(*grid, WM_LBUTTONDOWN, from.X, from.Y, MK_LBUTTON);
            processPosted();
            ASSERT_NE(grid->EditCtrl(), nullptr) << kind << " " << onCurrent;
            const TWinControl& editor = *grid->EditCtrl();
            mouseMessage(*grid, WM_MOUSEMOVE, to.X, to.Y, MK_LBUTTON);
            mouseMessage(*grid, WM_LBUTTONUP, to.X, to.Y);
            processPosted();
            EXPECT_EQ(grid->GridState(), gsNormal) << kind << " " << onCurrent;
            EXPECT_EQ(grid->Selection(), (TGridRect{2, 2, 2, 2})) << kind << " " << onCurrent;
            EXPECT_TRUE(grid->EditMode() && editor.Visible()) << kind << " " << onCurrent;
            EXPECT_EQ(editor.BoundsRect(), insideCell(2, 2)) << kind << " " << onCurrent;
            keyPress(*FocusedControl(), VK_ESCAPE);
            processPosted();
        }
    }
}

// The list of a combo sized to its items is measured against the combo over this cell, not
// against the width it had before: short items open a list as wide as the cell.
TEST_F(EditorControls, AnAutoSizedComboListIsMeasuredAtTheCellsWidth) {
    grid->Navigation().AutoComboDropSize = true;
    grid->SetColWidths(1, 64);
    grid->SetColWidths(2, 301);
    for (const int col : {1, 2, 1}) {
        openWith(edComboList, col, 1);
        TGridCombo& combo = *grid->Combobox();
        ASSERT_EQ(combo.Width(), insideCell(col, 1).Width()) << col;
        EXPECT_EQ(combo.Perform(CB_GETDROPPEDWIDTH), combo.Width()) << col;
        keyPress(combo, VK_ESCAPE);
        processPosted();
    }
}

// Not sized to its items, the list opens at the combo's own drop width, also after an edit
// that sized it to the items of a wide column.
TEST_F(EditorControls, AComboListNotSizedToItsItemsTakesTheDropWidth) {
    grid->SetColWidths(1, 64);
    grid->SetColWidths(2, 301);
    grid->Combobox()->SetDropWidth(150);
    grid->Navigation().AutoComboDropSize = true;
    openWith(edComboList, 2, 1);
    TGridCombo& combo = *grid->Combobox();
    ASSERT_GT(combo.Perform(CB_GETDROPPEDWIDTH), 150);
    keyPress(combo, VK_ESCAPE);
    processPosted();
    grid->Navigation().AutoComboDropSize = false;
    openWith(edComboList, 1, 1);
    ASSERT_LT(combo.Width(), 150);
    EXPECT_EQ(combo.Perform(CB_GETDROPPEDWIDTH), 150);
}

// The spin editor draws its arrows themed exactly where the grid's look is themed.
TEST_F(EditorControls, TheSpinEditorTakesTheGridsThemedLook) {
    for (const bool themed : {true, false}) {
        grid->Private().FIsWinXP = themed;
        EXPECT_EQ(grid->SpinEdit()->Button()->IsWinXP(), themed);
        TearDown();
        SetUp();
    }
}

// Inside the cell's lines the drop-downs and the rich edit draw no frame of their own; the rich
// edit's text stands 2 pixels in from each side. The hidden rich edit that lays out rich text
// is the grid's own child, without a frame either.
TEST_F(EditorControls, TheDropDownsAndTheRichEditShowNoFrame) {
    for (int kind = edTrackbarDropDown; kind <= edExGridDropDown; ++kind) {
        openWith(static_cast<TEditorType>(kind), 2, 2);
        auto* dropDown = dynamic_cast<TExCustomDropDown*>(grid->EditCtrl());
        ASSERT_NE(dropDown, nullptr) << kind;
        EXPECT_EQ(dropDown->BorderWidth(), 0) << kind;
        EXPECT_EQ(dropDown->BoundsRect(), insideCell(2, 2)) << kind;
        keyPress(*dropDown, VK_ESCAPE);
        processPosted();
    }
    grid->SetCells(2, 2, "text");
    openWith(edRichEdit, 2, 2);
    TExRichEdit& rich = *grid->InplaceRichEdit();
    ASSERT_TRUE(rich.Visible());
    TRect text;
    rich.Perform(EM_GETRECT, 0, reinterpret_cast<intptr_t>(&text));
    EXPECT_EQ(text, (TRect{2, 2, rich.Width() - 2, rich.Height() - 2}));
    const QImage shown = renderToImage(rich);
    const QColor edge = shown.pixelColor(0, rich.Height() / 2);
    EXPECT_EQ(RGB(edge.red(), edge.green(), edge.blue()), ColorToRGB(rich.Color())) << "no frame at the left edge";
    TRichEdit& hidden = *grid->RichEdit();
    EXPECT_EQ(hidden.Parent(), grid);
    EXPECT_FALSE(hidden.Visible());
    EXPECT_EQ(hidden.BorderStyle, TRichEdit::bsNone);
}

// Every editor kind opened with F2 on a cell that holds a value of its sort (several lines, a
// number, a date, a time, a masked value, rich text, a colour) and closed with Escape, or with
// Enter and no change, leaves the cell byte for byte as it was.
TEST_F(EditorControls, EveryKindOpenedAndClosedWithoutAChangeLeavesTheCellAsItWas) {
    const QString lines = "line1\r\nline2";
    const QString date = DateToStr(EncodeDate(2024, 3, 4));
    const QString time = TimeToStr(EncodeTime(9, 30, 0, 0));
    const QString dateTime = FormatDateTime(FormatSettings.ShortDateFormat + " " + FormatSettings.ShortTimeFormat,
                                            EncodeDate(2024, 3, 4) + EncodeTime(10, 20, 0, 0));
    const QString sep = FormatSettings.TimeSeparator;
    const QString rich = "{\\rtf1\\ansi{\\fonttbl{\\f0 Tahoma;}}\\f0\\fs16 rich \\b bold\\b0\\par}";
    // A colour cell holds the text the picker gives its colour.
    grid->SetColors(1, 1, clRed);
    openWith(edColorPickerDropDown);
    keyPress(focused(), VK_RETURN);
    processPosted();
    const QString colour = grid->Cells(1, 1);
    const std::map<TEditorType, QString> values = {
        {edNormal, lines},           {edSpinEdit, "42"},           {edComboEdit, "free text"},
        {edComboList, "green"},      {edEditBtn, "button text"},   {edCheckBox, "caption"},
        {edDateEdit, date},          {edDateEditUpDown, date},     {edTimeEdit, time},
        {edButton, "press"},         {edDataCheckBox, "Y"},        {edNumeric, "-42"},
        {edPositiveNumeric, "42"},   {edFloat, "3.25"},            {edCapital, "Two Words"},
        {edMixedCase, "two wORDS"},  {edPassword, "secret"},       {edUnitEditBtn, "12.5kg"},
        {edLowerCase, "MiXed"},      {edUpperCase, "MiXed"},       {edFloatSpinEdit, "3.25"},
        {edTimeSpinEdit, time},      {edDateSpinEdit, date},       {edNumericEditBtn, "42"},
        {edFloatEditBtn, "3.25"},    {edCustom, "<b>Bold</b>"},    {edRichEdit, rich},
        {edNone, lines},             {edDateTimeEdit, dateTime},   {edValidChars, "abc"},
        {edTrackbarDropDown, "40"},  {edMemoDropDown, lines},      {edCalculatorDropDown, "12.5"},
        {edTimePickerDropDown, "09" + sep + "30" + sep + "00"},    {edDetailDropDown, "detail"},
        {edGridDropDown, "lookup"},  {edColorPickerDropDown, colour}, {edImagePickerDropDown, "picture"},
        {edExGridDropDown, "lookup"}, {edPositiveFloat, "3.25"},   {edNumericUnitEditBtn, "12kg"},
        {edFloatUnitEditBtn, "12.5kg"}, {edMaskEditBtn, "12-34"},
    };
    ASSERT_EQ(values.size(), 43u);
    TEditorType current = edNormal;
    grid->OnGetEditMask = [&current](TObject*, int, int, QString& Value) {
        if (current == edMaskEditBtn) Value = QStringLiteral("00-00;1;_");
    };
    TTestLink link(nullptr);
    for (const auto& [kind, value] : values) {
        current = kind;
        for (const uint16_t key : {uint16_t(VK_ESCAPE), uint16_t(VK_RETURN)}) {
            grid->EditLink = &link;
            grid->SetColors(1, 1, clRed);
            grid->SetCells(1, 1, value);
            openWith(kind);
            keyPress(focused(), key);
            processPosted();
            EXPECT_EQ(grid->Cells(1, 1), value) << kind << (key == VK_ESCAPE ? " Escape" : " Enter");
            // Leaving the cell ends an edit that opened no control (a data check box).
            grid->SetFocus();
            grid->SetCol(2);
        }
    }
    grid->EditLink = nullptr;
}

}  // namespace

namespace {

// A grid shown mirrored: what reads right to left and aligns so.
class MirroredEditors : public EditorControls {
protected:
    void SetUp() override {
        EditorControls::SetUp();
        SetSysLocaleMiddleEastForTests(true);
        grid->SetBiDiMode(bdRightToLeft);
    }
    void TearDown() override {
        EditorControls::TearDown();
        SetSysLocaleMiddleEastForTests(std::nullopt);
    }
};

TEST_F(MirroredEditors, EditorsLeaveOutTheLineAtTheCellsLeftEdge) {
    const TRect cell = grid->CellRect(2, 2);
    ASSERT_GT(cell.Left, grid->Width() / 2) << "column 2 stands right of the middle";
    const TRect inside{cell.Left + 1, cell.Top, cell.Right - 1, cell.Bottom - 1};
    for (TEditorType kind : {edNormal, edSpinEdit, edComboEdit}) {
        openWith(kind, 2, 2);
        TWinControl& control = *FocusedControl();
        EXPECT_EQ(control.BoundsRect(), inside) << kind;
        keyPress(control, VK_ESCAPE);
        processPosted();
    }
    // A merged cell's editor covers the whole range where it is shown.
    grid->MergeCells(2, 3, 2, 1);
    openWith(edNormal, 2, 3);
    const TRect range = grid->CellRect(2, 3);
    EXPECT_EQ(range.Right, grid->CellRect(2, 2).Right);
    EXPECT_EQ(FocusedControl()->BoundsRect(), (TRect{range.Left + 1, range.Top, range.Right - 1, range.Bottom - 1}));
}

// The box of the pixels in r that are not of colour paper, across.
TRect inkIn(const QImage& image, const TRect& r, TColor paper) {
    TRect box{r.Right, r.Top, r.Left, r.Bottom};
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            const QRgb c = image.pixel(x, y);
            if (TColor(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16)) == paper) continue;
            box.Left = std::min(box.Left, x);
            box.Right = std::max(box.Right, x + 1);
        }
    return box;
}

// The text editor and the editors with buttons show the cell's text where the cell paints it,
// mirrored as they stand unmirrored (against the cell's right edge, their buttons at the left),
// and a press on a digit of it opens the text editor or the combo with the caret before it.
TEST_F(MirroredEditors, EditorsShowTheTextWhereTheCellPaintsItAndAPressFindsItsDigit) {
    const TColor paper = clWhite;
    grid->SetColor(paper);
    grid->SetCells(2, 2, "8888");
    grid->MouseActions().CaretPositioning = true;
    TBitmap measure(1, 1);
    measure.Canvas().Font.Assign(grid->Font());
    const int digit = measure.Canvas().TextWidth("8");
    // How far the editor's text stands in from the painted text's left and right ends, by kind.
    std::map<TEditorType, std::pair<int, int>> unmirrored;
    for (bool mirrored : {false, true}) {
        grid->SetBiDiMode(mirrored ? bdRightToLeft : bdLeftToRight);
        grid->SetCol(4);
        grid->SetRow(4);
        const TRect cell = insideCell(2, 2);
        const TRect painted = inkIn(renderToImage(*grid), {cell.Left + 1, cell.Top + 1, cell.Right, cell.Bottom}, paper);
        ASSERT_LT(painted.Left, painted.Right) << mirrored;
        EXPECT_EQ(painted.Right > (cell.Left + cell.Right) / 2, mirrored);
        for (TEditorType kind : {edNormal, edSpinEdit, edComboEdit, edEditBtn, edMemoDropDown}) {
            SCOPED_TRACE(testing::Message() << "mirrored " << mirrored << ", kind " << kind);
            editorOf[{2, 2}] = kind;
            grid->SetCol(2);
            grid->SetRow(2);
            // A press at the left edge of the third digit.
            click(*grid, painted.Left + 2 * digit, (cell.Top + cell.Bottom) / 2);
            processPosted();
            TWinControl& control = focused();
            ASSERT_NE(&control, grid);
            // Inside the frame; the buttons stand at the side away from the text.
            const int buttons = kind == edNormal ? 0 : 22;
            const TRect area = mirrored ? TRect{buttons + 3, 1, control.Width() - 3, control.Height() - 1}
                                        : TRect{3, 1, control.Width() - buttons - 3, control.Height() - 1};
            // The buttons that are controls of their own stand there too.
            for (int i = 0; i < control.ControlCount(); ++i) {
                const TControl& button = *control.Controls(i);
                if (button.Visible()) {
                    EXPECT_EQ(button.Left() + button.Width() / 2 < control.Width() / 2, mirrored);
                }
            }
            const TRect ink = inkIn(renderToImage(control), area, paper);
            const int in = ink.Left + control.Left() - painted.Left, out = painted.Right - (ink.Right + control.Left());
            if (!mirrored) {
                unmirrored[kind] = {in, out};
            } else {
                EXPECT_NEAR(in, unmirrored[kind].second, 1);
                EXPECT_NEAR(out, unmirrored[kind].first, 1);
            }
            EXPECT_LE(std::abs(in) + std::abs(out), 12);
            if (kind == edNormal || kind == edComboEdit) {
                auto* edit = dynamic_cast<TInplaceEdit*>(&control);
                auto* combo = dynamic_cast<TGridCombo*>(&control);
                EXPECT_EQ(edit ? edit->SelStart() : combo ? combo->SelStart() : -1, 2);
            }
            keyPress(control, VK_ESCAPE);
            processPosted();
            grid->SetCol(4);
        }
    }
}

// The cursor walk out of an editor control validates its value once before it leaves: a refused
// value keeps the edit on its cell, and an accepted one is what the cell keeps as the validator
// corrected it, into a neighbouring check box cell too.
TEST_F(EditorControls, TheCursorWalkLeavesOnlyWithAValidatedValue) {
    grid->Navigation().CursorWalkEditor = true;
    bool valid = false;
    int validations = 0;
    grid->OnCellValidate = [&](TObject*, int, int, QString& Value, bool& Valid) {
        ++validations;
        Valid = valid;
        Value += "!";
    };
    for (const bool besideACheckBox : {false, true}) {
        if (besideACheckBox) {
            grid->AddCheckBox(1, 3, false, false);
            grid->AddCheckBox(3, 3, false, false);
        }
        for (const TEditorType kind : {edComboEdit, edEditBtn}) {
            for (const bool left : {true, false}) {
                for (const bool accepted : {false, true}) {
                    SCOPED_TRACE(testing::Message() << (besideACheckBox ? "beside a check box, " : "") << "kind " << kind
                                                    << (left ? ", Left" : ", Right") << (accepted ? ", accepted" : ", refused"));
                    editorOf[{2, 3}] = kind;
                    grid->SetCells(2, 3, "5");
                    grid->SetFocus();
                    grid->FocusCell(2, 3);
                    keyPress(*grid, VK_F2);
                    TWinControl& control = focused();
                    ASSERT_NE(&control, grid);
                    keyPress(control, VK_END);
                    typeChar(control, '7');
                    keyPress(control, left ? VK_HOME : VK_END);
                    valid = accepted;
                    validations = 0;
                    keyPress(control, left ? VK_LEFT : VK_RIGHT);
                    processPosted();
                    EXPECT_EQ(validations, 1);
                    EXPECT_EQ(grid->Col(), accepted ? (left ? 1 : 3) : 2);
                    if (accepted) {
                        EXPECT_EQ(grid->Cells(2, 3), "57!");
                    } else {
                        EXPECT_TRUE(control.Visible() && FocusedControl() == &control);
                    }
                    if (FocusedControl() != grid) keyPress(focused(), VK_ESCAPE);
                    valid = true;
                    grid->SetFocus();
                    grid->FocusCell(4, 5);
                    processPosted();
                }
            }
        }
    }
}

// Left at the start and Right at the end of an editor's text walk the way the arrow points, as
// the grid's own arrows step: mirrored, Left goes to the next column.
TEST_F(MirroredEditors, TheCursorWalkFollowsTheArrow) {
    grid->Navigation().CursorWalkEditor = true;
    for (TEditorType kind : {edNormal, edComboEdit, edEditBtn}) {
        for (bool left : {true, false}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << (left ? ", Left" : ", Right"));
            openWith(kind, 2, 2);
            TWinControl& control = focused();
            ASSERT_NE(&control, grid);
            if (auto* edit = dynamic_cast<TCustomEdit*>(&control)) edit->SetSelStart(left ? 0 : int(edit->Text().size()));
            if (auto* combo = dynamic_cast<TGridCombo*>(&control)) combo->SetSelStart(left ? 0 : int(combo->Text().size()));
            keyPress(control, left ? VK_LEFT : VK_RIGHT);
            processPosted();
            EXPECT_EQ(grid->Col(), left ? 3 : 1);
            grid->SetFocus();
            grid->SetCol(2);
        }
    }
    // The grid's own arrow agrees.
    keyPress(*grid, VK_LEFT);
    EXPECT_EQ(grid->Col(), 3);
}

}  // namespace
