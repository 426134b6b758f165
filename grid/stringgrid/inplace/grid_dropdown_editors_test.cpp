/*
 * Tests the grid's drop-down cell editors by driving them with key presses, clicks and posted
 * messages, then checking the cell's text, colour and image, the editor's selection and the event
 * log. DropDownEditors records an editor kind for a cell, opens that editor with F2 and adds
 * OnEditChange to the fixture's log. Most tests loop over kinds and call TearDown then SetUp at
 * the end of each round, so every round starts on a fresh grid. PickerEditors also logs the
 * colours and images the pickers report. Its click helpers move the pointer to the spot before
 * clicking.
 */
#include "grid/editors/dropdown/color_cube.h"
#include "grid/editors/dropdown/color_palette.h"
#include "grid/editors/dropdown/hue_lightness_panel.h"
#include "grid/stringgrid/editing/editing_fixture.h"
#include "grid/stringgrid/inplace/grid_dropdown_editors.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/image_list.h"
#include "platform/controls/memo.h"
#include "platform/controls/message_beep.h"
#include "platform/system/conversions.h"
#include "platform/system/regional.h"
#include "platform/graphics/graphic.h"

#include <functional>

namespace {

// Editing cells of the drop-down kinds; OnEditChange joins the log.
class DropDownEditors : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        // Each edit change is logged as "EditChange col,row value", between the fixture's own
        // events.
        grid->OnEditChange = [this](TObject*, int ACol, int ARow, QString Value) {
            log << QStringLiteral("EditChange %1,%2 %3").arg(ACol).arg(ARow).arg(Value);
        };
    }
    void select(TEditorType kind, int ACol, int ARow) {
        // The kind is recorded per cell in editorOf. The log is cleared so that a test only checks
        // events from the opening on.
        editorOf[{ACol, ARow}] = kind;
        grid->SetCol(ACol);
        grid->SetRow(ARow);
        log.clear();
    }
    // Opens the editor of the cell with F2.
    TExCustomDropDown& openWith(TEditorType kind, int ACol = 1, int ARow = 1) {
        select(kind, ACol, ARow);
        keyPress(*grid, VK_F2);
        // Posted messages are delivered here, so the editor is shown and focused before it is
        // returned.
        processPosted();
        return editor();
    }
    TExCustomDropDown& editor() { return dynamic_cast<TExCustomDropDown&>(*grid->EditCtrl()); }
    void typeText(TWinControl& control, const QString& text) {
        for (QChar ch : text) typeChar(control, ch);
    }
};

struct Kind {
    TEditorType kind;
    std::function<TExCustomDropDown*(TExStringGrid&)> accessor;
    // writesWhileTyping is true only for the memo, whose change handler copies its text into the
    // cell at each keystroke.
    QString committed;  // the cell after "3" is typed over "12" and Enter pressed
    bool writesWhileTyping = false;
};

// The time picker keeps a mask of its own, and the pickers take no typing: their tests are
// further down.
const Kind kinds[] = {
    {edTrackbarDropDown, [](TExStringGrid& g) -> TExCustomDropDown* { return g.TrackbarDropDown(); }, "3"},
    // The memo's lines follow into the cell as they change.
    {edMemoDropDown, [](TExStringGrid& g) -> TExCustomDropDown* { return g.MemoDropDown(); }, "3", true},
    // The calculator shows its result with its precision.
    {edCalculatorDropDown, [](TExStringGrid& g) -> TExCustomDropDown* { return g.CalculatorDropDown(); }, "3.00"},
    {edDetailDropDown, [](TExStringGrid& g) -> TExCustomDropDown* { return g.DetailPickerDropDown(); }, "3"},
    {edGridDropDown, [](TExStringGrid& g) -> TExCustomDropDown* { return g.GridDropDown(); }, "3"},
    {edExGridDropDown, [](TExStringGrid& g) -> TExCustomDropDown* { return g.ExGridDropDown(); }, "3"},
};

TEST_F(DropDownEditors, EachKindOpensChangesAndCommits) {
    for (const Kind& k : kinds) {
        grid->SetCells(1, 1, "12");
        TExCustomDropDown& dd = openWith(k.kind);
        // The editor the grid opened is the same object its public accessor returns.
        ASSERT_EQ(&dd, k.accessor(*grid)) << k.kind;
        EXPECT_TRUE(dd.Visible()) << k.kind;
        EXPECT_TRUE(dd.Focused()) << k.kind;
        EXPECT_EQ(dd.Text(), "12") << k.kind;
        typeChar(dd, '3');
        // "3" typed over the selected "12" reaches the cell at once only for the memo. The other
        // kinds write only on commit.
        EXPECT_EQ(grid->Cells(1, 1), k.writesWhileTyping ? "3" : "12") << k.kind;
        keyPress(dd, VK_RETURN);
        processPosted();
        EXPECT_FALSE(dd.Visible()) << k.kind;
        EXPECT_TRUE(grid->Focused()) << k.kind;
        EXPECT_EQ(grid->Cells(1, 1), k.committed) << k.kind;
        // The calculator's result written into its edit is a change of its own.
        QStringList changes{"EditChange 1,1 3"};
        // Only the calculator commits "3.00" rather than "3". Its result written into the edit
        // adds a second EditChange carrying the formatted value.
        if (k.committed != "3") changes << "EditChange 1,1 " + k.committed;
        // Expected order: the grid asks whether the cell can be edited and which editor it takes,
        // then come the edit changes, the editing done with the committed text, and the cell's
        // edit end.
        EXPECT_EQ(log, QStringList({"CanEdit 1,1", "GetEditorType 1,1"}) + changes +
                           QStringList({"EditingDone " + k.committed, "CanEdit 1,1", "EditCellDone 1,1"}))
            << k.kind;
        TearDown();
        SetUp();
    }
}

TEST_F(DropDownEditors, EscapeGivesTheCellItsTextBack) {
    for (const Kind& k : kinds) {
        grid->SetCells(1, 1, "12");
        TExCustomDropDown& dd = openWith(k.kind);
        typeChar(dd, '3');
        keyPress(dd, VK_ESCAPE);
        processPosted();
        EXPECT_FALSE(dd.Visible()) << k.kind;
        EXPECT_FALSE(grid->EditMode()) << k.kind;
        EXPECT_TRUE(grid->Focused()) << k.kind;
        // Escape undoes even the memo, which had already written "3" into the cell while typing.
        EXPECT_EQ(grid->Cells(1, 1), "12") << k.kind;
        TearDown();
        SetUp();
    }
}

TEST_F(DropDownEditors, AMouseClickOpensTheEditorWithTheCaretUnderThePointer) {
    struct Case {
        TEditorType kind;
        bool caretAtClick;
    };
    for (const Case c : {Case{edTrackbarDropDown, true}, Case{edMemoDropDown, true}, Case{edCalculatorDropDown, true},
                         Case{edDetailDropDown, false}, Case{edGridDropDown, false}}) {
        grid->MouseActions().CaretPositioning = true;
        grid->SetCells(1, 1, "123456");
        select(c.kind, 1, 1);
        const TRect r = grid->CellRect(1, 1);
        // The click lands 10 pixels into the cell, inside the text "123456". With CaretPositioning
        // on, that may place the caret there instead of selecting all.
        click(*grid, r.Left + 10, (r.Top + r.Bottom) / 2);
        processPosted();
        TExCustomDropDown& dd = editor();
        EXPECT_TRUE(dd.Visible()) << c.kind;
        EXPECT_TRUE(dd.Focused()) << c.kind;
        EXPECT_EQ(dd.Text(), "123456") << c.kind;
        // The caret lands inside the text rather than the whole text being selected.
        EXPECT_EQ(dd.SelLength() == 0 && dd.SelStart() > 0 && dd.SelStart() < 6, c.caretAtClick) << c.kind;
        // DoEnter clears the click flag, so it only serves the click that opened this edit.
        EXPECT_FALSE(grid->Private().LButFlg) << c.kind;
        TearDown();
        SetUp();
    }
}

TEST_F(DropDownEditors, DownCommitsAndMovesWhileAltDownOpensTheDropDown) {
    grid->SetCells(1, 1, "12");
    TExCustomDropDown& dd = openWith(edTrackbarDropDown);
    typeChar(dd, '7');
    // Alt+Down never leaves the editor: it opens the pop-up and the grid stays in edit mode with
    // "7" uncommitted.
    keyPress(dd, VK_DOWN, ssAlt);
    EXPECT_TRUE(dd.DroppedDown());
    EXPECT_TRUE(grid->EditMode());
    dd.HideDropDown(false);
    // A plain Down commits. It writes "7" into the cell and moves the grid to the next row.
    keyPress(dd, VK_DOWN);
    processPosted();
    EXPECT_FALSE(dd.Visible());
    EXPECT_EQ(grid->Cells(1, 1), "7");
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(DropDownEditors, TheColourPickerLeavesOnlyByItsOwnKeys) {
    grid->SetCells(1, 1, "12");
    grid->SetColors(1, 1, clRed);
    grid->OnColorSelected = [this](TObject*, int ACol, int ARow, TColor& Color, QString& Value) {
        note("ColorSelected", ACol, ARow);
        Value = "chosen " + Value;
        if (Color == clLime) Color = clGreen;
    };
    QStringList validated;
    grid->OnCellValidate = [&](TObject*, int, int, QString& Value, bool&) { validated << Value; };
    // The colour picker opens on the cell's colour red, not on its text "12".
    auto& dd = dynamic_cast<TGridColorDropDown&>(openWith(edColorPickerDropDown));
    // It opens on the cell's colour, not its text.
    EXPECT_EQ(dd.SelectedColor(), clRed);
    dd.ShowDropDown();
    dd.SetSelectedColor(clLime);
    // While the palette is open Down does not leave the editor, so neither the text nor the colour
    // changes.
    keyPress(dd, VK_DOWN);
    processPosted();
    EXPECT_TRUE(grid->EditMode());
    EXPECT_EQ(grid->Cells(1, 1), "12");
    EXPECT_EQ(grid->Colors(1, 1), clRed);
    // Enter is the colour picker's only committing key. The OnColorSelected handler above prefixes
    // the text and turns lime into green.
    keyPress(dd, VK_RETURN);
    processPosted();
    EXPECT_FALSE(grid->EditMode());
    // The event may change the colour and the text the cell takes.
    EXPECT_EQ(grid->Cells(1, 1), "chosen " + dd.SelectedColorText());
    EXPECT_EQ(grid->Colors(1, 1), clGreen);
    EXPECT_EQ(log.filter("ColorSelected"), QStringList{"ColorSelected 1,1"});
    // The field shows no text: the colour's text is what is validated.
    EXPECT_EQ(validated, QStringList{dd.SelectedColorText()});

    // Home leaves the closed colour picker; it stays in every other drop-down.
    for (TEditorType kind : {edColorPickerDropDown, edTrackbarDropDown}) {
        grid->SetCol(1);
        TExCustomDropDown& other = openWith(kind, 2, 2);
        // Home leaves the closed colour picker and keeps the track bar in edit mode. That is why
        // only the track bar still needs an Escape to close.
        keyPress(other, VK_HOME);
        processPosted();
        EXPECT_EQ(grid->EditMode(), kind != edColorPickerDropDown) << kind;
        if (grid->EditMode()) keyPress(other, VK_ESCAPE);
    }
}

TEST_F(DropDownEditors, EnterWritesTheCalculatorsPendingResult) {
    TExCustomDropDown& dd = openWith(edCalculatorDropDown);
    dd.SetTextDirect(QString());
    typeText(dd, "12+3");
    keyPress(dd, VK_RETURN);
    processPosted();
    // Enter on "12+3" runs the pending addition before writing. The cell gets 15 in the
    // calculator's two-decimal form, not the last operand 3.
    EXPECT_EQ(grid->Cells(1, 1), "15.00");
}

TEST_F(DropDownEditors, ARefusedValueKeepsTheEditorOpenWithTheValidatorsText) {
    // Enter, Down and Tab are all leaving keys. Each must stop at a refused value.
    for (uint16_t key : {uint16_t(VK_RETURN), uint16_t(VK_DOWN), uint16_t(VK_TAB)}) {
        grid->OnCellValidate = [](TObject*, int, int, QString& Value, bool& Valid) {
            Valid = Value != "bad";
            if (!Valid) Value = "fix me";
        };
        grid->SetCells(1, 1, "12");
        TExCustomDropDown& dd = openWith(edMemoDropDown);
        dd.SetTextDirect(QString());
        typeText(dd, "bad");
        // The validator refuses "bad" and replaces it with "fix me". The editor then shows that
        // text and stays on cell 1,1, where Down or Tab would otherwise have moved.
        keyPress(dd, key);
        processPosted();
        EXPECT_TRUE(dd.Visible()) << key;
        EXPECT_TRUE(grid->EditMode()) << key;
        EXPECT_EQ(dd.Text(), "fix me") << key;
        EXPECT_EQ(grid->Row(), 1) << key;
        EXPECT_EQ(grid->Col(), 1) << key;
        TearDown();
        SetUp();
    }
}

// With AlwaysValidate a value the user left as it was is validated too; refused, the editor
// takes the validator's text as for a changed value, and the next key commits that text.
TEST_F(DropDownEditors, ARefusedUnchangedValueShowsTheValidatorsText) {
    struct Case {
        uint16_t key;
        // Enter and Down select all of "fixed", so SelStart is 0 and SelLength is 5. Tab puts the
        // caret after its five characters instead.
        bool allSelected;  // else the caret at the end
    } cases[] = {{VK_RETURN, true}, {VK_DOWN, true}, {VK_TAB, false}};
    for (const Case& c : cases) {
        grid->AlwaysValidate = true;
        grid->OnCellValidate = [](TObject*, int, int, QString& Value, bool& Valid) {
            Valid = Value != "bad";
            if (!Valid) Value = "fixed";
        };
        grid->SetCells(1, 1, "bad");
        TExCustomDropDown& dd = openWith(edDetailDropDown);
        // The cell already holds "bad" and nothing is typed. AlwaysValidate still sends the
        // unchanged value through the validator.
        keyPress(dd, c.key);
        processPosted();
        ASSERT_TRUE(dd.Visible()) << c.key;
        EXPECT_EQ(dd.Text(), "fixed") << c.key;
        EXPECT_EQ(dd.SelLength(), c.allSelected ? 5 : 0) << c.key;
        EXPECT_EQ(dd.SelStart(), c.allSelected ? 0 : 5) << c.key;
        // The second Enter sends "fixed", which the validator accepts, so the edit closes with it.
        keyPress(dd, VK_RETURN);
        processPosted();
        EXPECT_FALSE(dd.Visible()) << c.key;
        EXPECT_EQ(grid->Cells(1, 1), "fixed") << c.key;
        TearDown();
        SetUp();
    }
}

TEST_F(DropDownEditors, TabWithoutTabOptionIsValidatedThenHandedToTheGrid) {
    QStringList validated, gridKeys;
    grid->OnKeyDown = [&](TObject* Sender, uint16_t& Key, TShiftState) {
        if (Sender == grid) gridKeys << QString::number(Key);
    };
    grid->OnCellValidate = [&](TObject*, int ACol, int ARow, QString& Value, bool&) {
        validated << QStringLiteral("%1,%2 %3").arg(ACol).arg(ARow).arg(Value);
    };
    ASSERT_FALSE(grid->Options() & goTabs);
    TExCustomDropDown& dd = openWith(edDetailDropDown);
    // Without goTabs the editor still claims Tab from the dialog handling. It answers 1 to
    // WM_GETDLGCODE, so the key reaches it.
    EXPECT_EQ(dd.Perform(WM_GETDLGCODE, VK_TAB), 1);
    typeChar(dd, '9');
    keyPress(dd, VK_TAB);
    processPosted();
    // The typed "9" is validated for cell 1,1 before the Tab goes on to the grid's own OnKeyDown.
    EXPECT_EQ(validated.value(0), "1,1 9");
    EXPECT_FALSE(dd.Visible());
    EXPECT_EQ(grid->Cells(1, 1), "9");
    EXPECT_TRUE(gridKeys.contains(QString::number(VK_TAB)));
}

TEST_F(DropDownEditors, TheListsOpenOnTheItemOfTheCellText) {
    grid->SetCells(1, 1, "Banana");
    auto& detail = *grid->DetailPickerDropDown();
    for (const char* caption : {"Apple", "Banana", "Cherry"}) detail.Items().Add().Caption = caption;
    openWith(edDetailDropDown);
    // The detail list opens on the item whose caption equals the cell text: "Banana" is item 1.
    EXPECT_EQ(detail.ItemIndex(), 1);
    keyPress(detail, VK_ESCAPE);

    auto& list = *grid->GridDropDown();
    for (const char* name : {"Apple", "Banana", "Cherry"}) list.Items().Add({name, "fruit"});
    openWith(edGridDropDown);
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(list.Text(), "Banana");
    keyPress(list, VK_ESCAPE);

    // The grid with items looks the text up by its start; an empty cell opens on the first item.
    auto& exGrid = *grid->ExGridDropDown();
    for (const char* name : {"Apple", "Banana", "Cherry"}) exGrid.Items().Add({name, "fruit"});
    grid->SetCells(1, 1, "Ch");
    openWith(edExGridDropDown);
    // The grid with items matches the text by its start, so "Ch" finds "Cherry", item 2.
    EXPECT_EQ(exGrid.ItemIndex(), 2);
    EXPECT_TRUE(exGrid.Grid()->FixedRowAlways);
    keyPress(exGrid, VK_ESCAPE);
    grid->SetCells(1, 1, "");
    openWith(edExGridDropDown);
    // An empty cell opens the grid with items on item 0.
    EXPECT_EQ(exGrid.ItemIndex(), 0);
    keyPress(exGrid, VK_ESCAPE);
}

TEST_F(DropDownEditors, TheMemoOpensWithItsCaretAtTheStart) {
    grid->SetCells(1, 1, "first line");
    auto& memo = *grid->MemoDropDown();
    // With AutoSelect off, opening the memo selects nothing and leaves the caret at 0.
    memo.AutoSelect = false;
    openWith(edMemoDropDown);
    EXPECT_EQ(memo.SelStart(), 0);
    EXPECT_EQ(memo.SelLength(), 0);
}

TEST_F(DropDownEditors, TheImagePickerOpensOnTheCellsImageAndWritesTheChosenOne) {
    TImageList images(nullptr);
    for (int i = 0; i < 3; ++i) images.Add(TBitmap(16, 16));
    grid->SetGridImages(&images);
    // Cell 1,1 shows image 1 from the list. Cell 2,1 holds a data image whose index is the text
    // "2".
    grid->AddImageIdx(1, 1, 1, haLeft, vaTop);
    grid->SetCells(2, 1, "2");
    grid->AddDataImage(2, 1, 0, haLeft, vaTop);
    grid->OnImageSelected = [this](TObject*, int ACol, int ARow, int& Index) {
        note("ImageSelected", ACol, ARow);
        // The handler may change the chosen index. A pick of 0 is written as 2.
        if (Index == 0) Index = 2;
    };
    auto& picker = *grid->ImagePickerDropDown();
    openWith(edImagePickerDropDown);
    EXPECT_EQ(picker.Images(), &images);
    EXPECT_EQ(picker.Items().size(), 3u);
    EXPECT_EQ(picker.ImageIndex(), 1);
    picker.SetImageIndex(0);
    keyPress(picker, VK_RETURN);
    processPosted();
    int index = -1;
    // The list-image cell takes the handler's index 2, not the picked 0.
    grid->GetImageIdx(1, 1, index);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(log.filter("ImageSelected"), QStringList{"ImageSelected 1,1"});

    // A data image cell holds the index as its text.
    openWith(edImagePickerDropDown, 2, 1);
    // On the data image cell the picker opens at index 2, read from the cell's text.
    EXPECT_EQ(picker.ImageIndex(), 2);
    picker.SetImageIndex(1);
    keyPress(picker, VK_RETURN);
    processPosted();
    // A data image cell gets the picked index as its text: 1 becomes "1".
    EXPECT_EQ(grid->Cells(2, 1), "1");
    // The grid is detached from the local image list before that list is destroyed at the end of
    // the test.
    grid->SetGridImages(nullptr);
}

TEST_F(DropDownEditors, TheTimePickerTypesOverItsDigitsThroughItsMask) {
    const QString sep = FormatSettings.TimeSeparator;
    const QString time = "12" + sep + "34" + sep + "56";
    grid->SetCells(1, 1, time);
    TExCustomDropDown& dd = openWith(edTimePickerDropDown);
    ASSERT_EQ(&dd, grid->TimePickerDropDown());
    dd.SetSelStart(0);
    const int beeps = BeepCount();
    // From position 0, "09" overwrites the hours. The "x" is refused in a digit place with one
    // beep. The caret then skips the separator, so "15" overwrites the minutes and the seconds
    // stay 56.
    typeText(dd, "09x15");
    EXPECT_EQ(BeepCount() - beeps, 1) << "a letter in a digit place";
    EXPECT_EQ(dd.Text(), "09" + sep + "15" + sep + "56") << "the caret skipped the separator";
    keyPress(dd, VK_ESCAPE);
    processPosted();
    EXPECT_EQ(grid->Cells(1, 1), time);
    openWith(edTimePickerDropDown);
    // With a one-character separator, position 3 is the first minute digit. Typing 0 there turns
    // 34 into 04.
    dd.SetSelStart(3);
    typeText(dd, "0");
    keyPress(dd, VK_RETURN);
    processPosted();
    EXPECT_EQ(grid->Cells(1, 1), "12" + sep + "04" + sep + "56");
}

TEST_F(DropDownEditors, TheMemoWritesItsLinesIntoTheCellAlsoFromItsOpenPopUpAndEscapeTakesThemBack) {
    grid->SetCells(1, 2, "1:2");
    TExCustomDropDown& dd = openWith(edMemoDropDown, 1, 2);
    TGridMemoDropDown& memo = *grid->MemoDropDown();
    ASSERT_EQ(&dd, &memo);
    memo.SetSelStart(static_cast<int>(memo.Text().size()));
    typeChar(memo, 'x');
    // The 'x' typed in the edit reaches the cell at once through the memo's OnChange.
    EXPECT_EQ(grid->Cells(1, 2), "1:2x");
    keyPress(memo, VK_DOWN, ssAlt);
    ASSERT_TRUE(memo.DroppedDown());
    TMemo& lines = *memo.Memo();
    lines.SetSelStart(static_cast<int>(lines.Text().size()));
    typeChar(lines, 'y');
    // Text typed into the open pop-up reaches the cell through OnMemoChange, joined line by line.
    EXPECT_EQ(grid->Cells(1, 2), "1:2xy") << "typed in the open memo";
    // The pop-up is closed as cancelled, and the following Escape restores the cell's text from
    // before the edit.
    memo.HideDropDown(true);
    keyPress(memo, VK_ESCAPE);
    processPosted();
    EXPECT_EQ(grid->Cells(1, 2), "1:2") << "Escape gives the cell the text it had";
}

// The memo opens with the cell's lines; however its pop-up closes (Escape, Alt+Up, by code),
// the cell keeps them, line breaks and all.
TEST_F(DropDownEditors, TheMemoOpensWithTheCellsLinesAndClosingItKeepsThem) {
    // The cell text holds "\r\n". The pop-up shows two lines, and the cell must keep that exact
    // text after the pop-up closes and after Enter.
    const QString lines = "line1\r\nline2";
    const std::function<void(TGridMemoDropDown&)> closers[] = {
        [](TGridMemoDropDown&) { keyPress(*FocusedControl(), VK_ESCAPE); },
        [](TGridMemoDropDown&) { keyPress(*FocusedControl(), VK_UP, ssAlt); },
        [](TGridMemoDropDown& memo) { memo.HideDropDown(false); },
    };
    for (size_t i = 0; i < std::size(closers); ++i) {
        grid->SetCells(1, 1, lines);
        TGridMemoDropDown& memo = *grid->MemoDropDown();
        ASSERT_EQ(&openWith(edMemoDropDown), &memo);
        keyPress(memo, VK_DOWN, ssAlt);
        ASSERT_TRUE(memo.DroppedDown()) << i;
        EXPECT_EQ(memo.Memo()->Lines(), QStringList({"line1", "line2"})) << i;
        closers[i](memo);
        EXPECT_FALSE(memo.DroppedDown()) << i;
        EXPECT_EQ(grid->Cells(1, 1), lines) << i;
        keyPress(memo, VK_RETURN);
        processPosted();
        EXPECT_EQ(grid->Cells(1, 1), lines) << i;
    }
}

// The time picker takes the cell's time when it opens: its watch shows it, and closing the
// watch keeps it. A one-digit hour stands right-aligned in its places, as the cell then gets it.
TEST_F(DropDownEditors, TheTimePickerAndItsWatchOpenAtTheCellsTime) {
    const QString sep = FormatSettings.TimeSeparator;
    struct Case {
        QString cell, shown;
    };
    for (const Case& c : {Case{"09" + sep + "30" + sep + "00", "09" + sep + "30" + sep + "00"},
                          Case{"9" + sep + "30" + sep + "00", " 9" + sep + "30" + sep + "00"}}) {
        grid->SetCells(1, 1, c.cell);
        auto& picker = *grid->TimePickerDropDown();
        picker.Animation = false;
        openWith(edTimePickerDropDown);
        EXPECT_EQ(picker.Text(), c.shown) << qPrintable(c.cell);
        EXPECT_EQ(picker.Time(), EncodeTime(9, 30, 0, 0)) << qPrintable(c.cell);
        keyPress(picker, VK_DOWN, ssAlt);
        ASSERT_TRUE(picker.DroppedDown()) << qPrintable(c.cell);
        EXPECT_EQ(picker.ExWatch()->Time(), EncodeTime(9, 30, 0, 0)) << qPrintable(c.cell);
        // Alt+Up in the open watch closes the pop-up, keeping the time the watch was opened at.
        keyPress(*FocusedControl(), VK_UP, ssAlt);
        EXPECT_FALSE(picker.DroppedDown()) << qPrintable(c.cell);
        keyPress(picker, VK_RETURN);
        processPosted();
        EXPECT_EQ(grid->Cells(1, 1), c.shown) << qPrintable(c.cell);
    }
    auto& picker = *grid->TimePickerDropDown();
    picker.SetText("11" + sep + "22" + sep + "33");
    // Setting the text directly also updates Time(), not only the shown digits.
    EXPECT_EQ(picker.Time(), EncodeTime(11, 22, 33, 0)) << "a text set by code sets the time";
}

// A time left with a required place empty is not taken: the cell keeps its time, the editor
// stays open and says why.
TEST_F(DropDownEditors, TheTimePickerRefusesATimeWithAnEmptyPlace) {
    const QString sep = FormatSettings.TimeSeparator;
    const QString time = "09" + sep + "30" + sep + "00";
    grid->SetCells(1, 1, time);
    TExCustomDropDown& dd = openWith(edTimePickerDropDown);
    // With a one-character separator, position 6 is the first seconds digit. Delete blanks it,
    // leaving " 0" in the seconds.
    dd.SetSelStart(6);
    keyPress(dd, VK_DELETE);
    EXPECT_EQ(dd.Text(), "09" + sep + "30" + sep + " 0");
    const size_t boxes = driver().boxes().size();
    keyPress(dd, VK_RETURN);
    processPosted();
    // The refusal shows one message box and writes nothing. The editor stays the grid's current
    // one until Escape.
    ASSERT_EQ(driver().boxes().size(), boxes + 1);
    EXPECT_EQ(driver().boxes().back().text, "Invalid input value.  Use escape key to abandon changes");
    EXPECT_EQ(grid->Cells(1, 1), time);
    EXPECT_TRUE(dd.Visible());
    EXPECT_EQ(grid->EditCtrl(), &dd);
    keyPress(dd, VK_ESCAPE);
    processPosted();
    EXPECT_EQ(grid->Cells(1, 1), time);
}

// A colour or an image the user picks in the grid's picker, in every way the picker offers,
// is told once and written into the cell; opening the pop-up and leaving it picks nothing.
class PickerEditors : public DropDownEditors {
protected:
    void SetUp() override {
        DropDownEditors::SetUp();
        grid->OnColorSelect = [this](TObject*, int ACol, int ARow, TColor Color, QString Value) {
            // Each pick is logged as "col,row" followed by the colour as six hex digits and the
            // value text, or by the image index.
            picks << QStringLiteral("%1,%2 %3 %4").arg(ACol).arg(ARow).arg(Color, 6, 16, QLatin1Char('0')).arg(Value);
        };
        grid->OnImageSelect = [this](TObject*, int ACol, int ARow, int Index) {
            picks << QStringLiteral("%1,%2 image %3").arg(ACol).arg(ARow).arg(Index);
        };
    }
    // A press and a release where the pointer rests.
    static void clickAt(TControl& control, int x, int y) {
        // The pointer is moved to the spot first, then pressed and released there.
        mouseMove(control, x, y);
        click(control, x, y);
    }
    static void clickItem(TExCustomItemSelector& list, int index) {
        TCustomItemSelector& panel = *list.ItemSelectorPanel();
        // The item is scrolled into view before its rectangle is read, so the click lands on a
        // visible item.
        list.ScrollItemInView(index);
        TRect r;
        panel.GetItemRect(index, r);
        clickAt(panel, r.Left + 3, r.Top + 3);
    }
    QStringList picks;
};

TEST_F(PickerEditors, AColourPickedInEachStyleIsToldOnceAndWrittenIntoTheCell) {
    struct Case {
        TColorSelectionStyle style;
        std::function<void(TGridColorDropDown&)> pick;  // in the open pop-up
        TColor picked;
    };
    const Case cases[] = {
        {csList, [](TGridColorDropDown& p) { clickItem(*p.ItemSelector(), 10); }, 0x00FF00},
        {csList, [](TGridColorDropDown& p) { clickItem(*p.ItemSelector(), 12); }, 0xFF0000},  // the shown one
        {csDiscrete,
         [](TGridColorDropDown& p) {
             TRect r;
             p.ColorSelector()->GetItemRect(5, r);
             clickAt(*p.ColorSelector(), r.Left + 2, r.Top + 2);
         },
         0x4D50C0},
        // Red is also a named colour: the cube and the spectrum name it twice.
        {csColorCube,
         [](TGridColorDropDown& p) {
             // The cube reports this one click twice. NewPick drops the repeat, so picks must
             // still hold exactly one entry.
             const auto& red = p.ColorCubePanel()->Cell(118);
             clickAt(*p.ColorCubePanel(), red.X, red.Y);
         },
         0x0000FF},
        {csSpectrum, [](TGridColorDropDown& p) { clickAt(*p.SpectrumPanel(), 11, 10 + 64); }, 0x0000FF},
    };
    for (const Case& c : cases) {
        const QString where = QStringLiteral("style %1, colour %2").arg(c.style).arg(c.picked, 6, 16);
        grid->SetCells(1, 1, "12");
        grid->SetColors(1, 1, clBlue);
        TGridColorDropDown& picker = *grid->ColorPickerDropDown();
        picker.ColorValueText = cvtHTML;
        picker.SetColorSelectionStyle(c.style);
        ASSERT_EQ(&openWith(edColorPickerDropDown), &picker);
        keyPress(picker, VK_DOWN, ssAlt);
        ASSERT_TRUE(picker.DroppedDown()) << qPrintable(where);
        // Opening the pop-up reports no pick.
        EXPECT_TRUE(picks.isEmpty()) << qPrintable(where);
        c.pick(picker);
        processPosted();
        EXPECT_FALSE(picker.DroppedDown()) << qPrintable(where);
        const QString text = picker.SelectedColorText();
        // A click picks, closes the pop-up and reports exactly once, with the colour and its text.
        EXPECT_EQ(picks, QStringList(QStringLiteral("1,1 %1 %2").arg(c.picked, 6, 16, QLatin1Char('0')).arg(text)))
            << qPrintable(where);
        keyPress(picker, VK_RETURN);
        processPosted();
        EXPECT_FALSE(grid->EditMode()) << qPrintable(where);
        EXPECT_EQ(grid->Colors(1, 1), c.picked) << qPrintable(where);
        EXPECT_EQ(grid->Cells(1, 1), text) << qPrintable(where);
        // Committing with Enter writes the colour and text into the cell without reporting the
        // pick again.
        EXPECT_EQ(picks.size(), 1) << qPrintable(where);
        picks.clear();
    }
}

TEST_F(PickerEditors, AnImagePickedInTheListIsToldOnceAndWrittenIntoTheCell) {
    TImageList images(nullptr);
    for (int i = 0; i < 4; ++i) images.Add(TBitmap(16, 16));
    grid->SetGridImages(&images);
    grid->AddImageIdx(1, 1, 1, haLeft, vaTop);
    TGridImageDropDown& picker = *grid->ImagePickerDropDown();
    ASSERT_EQ(&openWith(edImagePickerDropDown), &picker);
    keyPress(picker, VK_DOWN, ssAlt);
    ASSERT_TRUE(picker.DroppedDown());
    // Clicking item 3 reports "image 3" once, and Enter then writes 3 into the cell.
    clickItem(*picker.List(), 3);
    processPosted();
    EXPECT_FALSE(picker.DroppedDown());
    EXPECT_EQ(picks, QStringList("1,1 image 3"));
    keyPress(picker, VK_RETURN);
    processPosted();
    int index = -1;
    grid->GetImageIdx(1, 1, index);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(picks.size(), 1);
    grid->SetGridImages(nullptr);
}

// Opened, its pop-up opened and left with Escape, or closed again and the editor left by Enter
// or by a click on another cell: nothing is told and the cell keeps its colour, text and image.
TEST_F(PickerEditors, APickerLeftWithoutAPickTellsAndWritesNothing) {
    TImageList images(nullptr);
    for (int i = 0; i < 3; ++i) images.Add(TBitmap(16, 16));
    grid->SetGridImages(&images);
    // Three ways out without a pick: Escape from the open pop-up; closing it with Alt+Up and then
    // pressing Enter; or closing it and clicking cell 3,3.
    const std::function<void(TExCustomDropDown&)> leaves[] = {
        [](TExCustomDropDown& p) { keyPress(p, VK_ESCAPE); },
        [](TExCustomDropDown& p) {
            keyPress(p, VK_UP, ssAlt);
            keyPress(p, VK_RETURN);
        },
        [this](TExCustomDropDown& p) {
            keyPress(p, VK_UP, ssAlt);
            clickCell(3, 3);
        },
    };
    for (const TEditorType kind : {edColorPickerDropDown, edImagePickerDropDown}) {
        for (size_t i = 0; i < std::size(leaves); ++i) {
            const bool image = kind == edImagePickerDropDown;
            grid->SetCells(1, 1, "12");
            grid->SetColors(1, 1, clRed);
            // Only the image round gives the cell an image. In the colour rounds GetImageIdx
            // leaves index at -1.
            if (image) grid->AddImageIdx(1, 1, 1, haLeft, vaTop);
            // The fixture's form is not shown: a click gives the grid no keyboard.
            grid->SetFocus();
            TExCustomDropDown& picker = openWith(kind);
            keyPress(picker, VK_DOWN, ssAlt);
            ASSERT_TRUE(picker.DroppedDown()) << kind;
            leaves[i](picker);
            processPosted();
            int index = -1;
            grid->GetImageIdx(1, 1, index);
            EXPECT_FALSE(grid->EditMode()) << kind << " " << i;
            EXPECT_EQ(grid->Cells(1, 1), "12") << kind << " " << i;
            EXPECT_EQ(grid->Colors(1, 1), clRed) << kind << " " << i;
            EXPECT_EQ(index, image ? 1 : -1) << kind << " " << i;
            EXPECT_EQ(picks, QStringList()) << kind << " " << i;
            // The image is removed and cell 1,1 selected again, because the third way moved the
            // grid to 3,3.
            grid->RemoveImageIdx(1, 1);
            grid->SetCol(1);
            grid->SetRow(1);
        }
    }
    grid->SetGridImages(nullptr);
}

// The pickers come with the 16 basic colours and take no typing: Left and Right step through
// the open list.
TEST_F(PickerEditors, ThePickersTakeNoTypingAndTheirKeysStepThroughTheOpenList) {
    TGridColorDropDown& colours = *grid->ColorPickerDropDown();
    // The colour picker holds 16 colours, added by ColorPickerDropDown through AddDefaultColors.
    // Neither picker takes typing, because madeOnce is called without Typing.
    EXPECT_EQ(colours.Colors().size(), 16u);
    EXPECT_FALSE(colours.EditorEnabled());
    EXPECT_FALSE(grid->ImagePickerDropDown()->EditorEnabled());
    grid->SetColors(1, 1, 0x008080);  // Olive, item 3
    openWith(edColorPickerDropDown);
    // The cell's colour selects its matching list item, index 3, when the editor opens.
    EXPECT_EQ(colours.ItemIndex(), 3);
    keyPress(colours, VK_DOWN, ssAlt);
    // Left and Right are not leaving keys. They go to the control and step through the open list,
    // 3 to 4, then back to 2, and the pop-up stays open.
    keyPress(colours, VK_RIGHT);
    EXPECT_EQ(colours.ItemIndex(), 4);
    keyPress(colours, VK_LEFT);
    keyPress(colours, VK_LEFT);
    EXPECT_EQ(colours.ItemIndex(), 2);
    EXPECT_TRUE(colours.DroppedDown());
}

}  // namespace
