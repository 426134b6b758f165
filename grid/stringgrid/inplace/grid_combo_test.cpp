/*
 * Tests for the grid's shared combo editor: how the grid fills and reuses it, how keys leave or
 * walk from the cell, validation on Enter, lookup completion, wheel steps and the change,
 * drop-down and close-up events it reports. Most tests open the combo over cell 2,3 with the items
 * red, green and blue through the fixture's showOver, then drive it with synthetic keys, wheel
 * messages and list picks. The fixture's cells read "col:row", so an untouched cell such as 2,2
 * holds "2:2".
 */
#include "grid/stringgrid/inplace/grid_combo.h"

#include "grid/stringgrid/inplace/control_editors_fixture.h"
#include "platform/graphics/canvas.h"

namespace {

class ComboEditorTest : public ControlEditorFixture {
protected:
    // The combo as a window fills it in OnGetEditorType, shown over the cell.
    TGridCombo& open(TComboBoxStyle Style, int ACol = 2, int ARow = 3) {
        // The grid's one combo is cleared and refilled on each open; a list style picks the item
        // that names the cell (-1 when none), an edit style copies the cell text into its field.
        grid->ClearComboString();
        for (const char* item : {"red", "green", "blue"}) grid->AddComboString(item);
        TGridCombo& combo = *grid->Combobox();
        combo.SetStyle(Style);
        if (Style == csDropDownList) combo.SetItemIndex(static_cast<int>(combo.Items().indexOf(grid->Cells(ACol, ARow))));
        else combo.SetText(grid->Cells(ACol, ARow));
        return showOver(combo, Style == csDropDownList ? edComboList : edComboEdit, ACol, ARow);
    }
};

// The grid hands back the same hidden combo each time, parented by it and with the 16-pixel
// button.
TEST_F(ComboEditorTest, WindowsFillTheGridsOneCombo) {
    TGridCombo* combo = grid->Combobox();
    EXPECT_EQ(grid->Combobox(), combo);
    EXPECT_EQ(combo->Parent(), grid);
    EXPECT_FALSE(combo->Visible());
    EXPECT_EQ(combo->ButtonWidth(), 16);
    TObject marker;
    grid->AddComboString("");
    grid->AddComboString("one");
    grid->AddComboStringObject("two", &marker);
    EXPECT_EQ(combo->Items(), (QStringList{"", "one", "two"}));
    EXPECT_EQ(combo->Objects(2), &marker);
    // An item added without an object reads nullptr.
    EXPECT_EQ(combo->Objects(1), nullptr);
    // Removing "one" shifts "two" and its object to index 1; a second removal finds nothing and
    // returns false.
    EXPECT_TRUE(grid->RemoveComboString("one"));
    EXPECT_FALSE(grid->RemoveComboString("one"));
    EXPECT_EQ(combo->Objects(1), &marker);
    grid->ClearComboString();
    EXPECT_TRUE(combo->Items().isEmpty());
    // After clearing, index 0 is out of range and Objects gives nullptr.
    EXPECT_EQ(combo->Objects(0), nullptr);
}

// The combo shows its cell's colour each time it opens over another one, flat as the grid's look
// makes it (put away, a flat combo shows the grid's colour).
TEST_F(ComboEditorTest, TheComboShowsTheColourOfItsCell) {
    // Every cell is edited as a list; rows 3, 4 and back to 3 check that the colour follows each
    // cell the shared combo opens over, not the one before.
    grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edComboList; };
    grid->SetColors(2, 3, RGB(0xFF, 0xA0, 0x40));
    grid->SetColors(2, 4, RGB(0xE0, 0xFA, 0xFE));
    for (int row : {3, 4, 3}) {
        grid->SetCol(2);
        grid->SetRow(row);
        grid->SetFocus();
        // F2 starts the edit; processPosted runs the posted messages that show or hide the combo.
        keyPress(*grid, VK_F2);
        processPosted();
        TGridCombo& combo = *grid->Combobox();
        ASSERT_TRUE(combo.Visible()) << row;
        EXPECT_TRUE(combo.Flat()) << row;
        EXPECT_EQ(combo.Color(), grid->Colors(2, row)) << row;
        keyPress(combo, VK_ESCAPE);
        processPosted();
        EXPECT_FALSE(combo.Visible()) << row;
    }
}

TEST_F(ComboEditorTest, ComboIndexReadsAndWritesACellThroughTheItemsTheEventGives) {
    std::vector<std::pair<int, int>> asked;
    // The event is asked once per ComboIndex or SetComboIndex call and fills the items each time:
    // (2,3) once and (2,4) three times.
    grid->OnGetEditorProp = [&](TObject*, int ACol, int ARow, TEditLink*) {
        asked.emplace_back(ACol, ARow);
        grid->ClearComboString();
        for (const char* item : {"red", "green", "blue"}) grid->AddComboString(item);
    };
    grid->SetCells(2, 3, "green");
    EXPECT_EQ(grid->ComboIndex(2, 3), 1);
    EXPECT_EQ(grid->GetComboCount(), 3);
    // Cell 2,4 holds "2:4", which names no item, so its index is -1.
    EXPECT_EQ(grid->ComboIndex(2, 4), -1);
    grid->SetComboIndex(2, 4, 2);
    EXPECT_EQ(grid->Cells(2, 4), "blue");
    // Index 7 is past the three items and leaves "blue" in place.
    grid->SetComboIndex(2, 4, 7);
    EXPECT_EQ(grid->Cells(2, 4), "blue");
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 3}, {2, 4}, {2, 4}, {2, 4}}));
}

TEST_F(ComboEditorTest, ListStyleLeftAndRightCloseTheEditorAndMove) {
    grid->SetCells(2, 3, "green");
    // In list style Right is a leaving key: the editor closes and Right goes on to the grid, so
    // column 2 becomes 3.
    keyDown(open(csDropDownList), VK_RIGHT);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_FALSE(state().Editing.onCell());
    grid->SetCells(3, 3, "blue");
    keyDown(open(csDropDownList, 3, 3), VK_LEFT);
    EXPECT_EQ(grid->Col(), 2);
}

TEST_F(ComboEditorTest, EditStyleLeftAtTheStartWalksOnlyWithCursorWalkEditor) {
    TGridCombo& combo = open(csDropDown);
    combo.SetSelStart(0);
    // Left with the caret at 0 walks only from the key-up, and only when CursorWalkEditor is on;
    // before that the column stays 2, after it the grid walks to column 1.
    keyPress(combo, VK_LEFT);
    EXPECT_EQ(grid->Col(), 2);
    grid->Navigation().CursorWalkEditor = true;
    TGridCombo& walking = open(csDropDown);
    walking.SetSelStart(0);
    keyPress(walking, VK_LEFT);
    EXPECT_EQ(grid->Col(), 1);
}

TEST_F(ComboEditorTest, UpWithoutComboGetUpDownClosesAndMovesUpLeavingThatCellAlone) {
    // With ComboGetUpDown off, Up hides the editor with no validation, focuses the grid with
    // AlwaysEdit held off and passes Up on: row 3 becomes 2, "typed" is written nowhere and cell
    // 2,2 keeps "2:2".
    grid->Navigation().ComboGetUpDown = false;
    TGridCombo& combo = open(csDropDown);
    combo.SetText("typed");
    keyDown(combo, VK_UP);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Cells(2, 2), "2:2");
    EXPECT_TRUE(grid->Focused());
}

// Alt+Down drops the list and stays on the cell, also where plain Up and Down leave it.
TEST_F(ComboEditorTest, AltDownDropsTheListWhereverUpAndDownGo) {
    // Both settings and both styles: Alt+Down is never a leaving key and skips the Up/Down
    // shortcut, so the base combo drops the list while the row stays 3 and the edit goes on.
    // CloseUp closes it before the next round.
    for (const bool comboGetsUpDown : {true, false}) {
        grid->Navigation().ComboGetUpDown = comboGetsUpDown;
        for (const TComboBoxStyle style : {csDropDown, csDropDownList}) {
            SCOPED_TRACE(QStringLiteral("style %1, ComboGetUpDown %2").arg(style).arg(comboGetsUpDown).toStdString());
            TGridCombo& combo = open(style);
            keyPress(combo, VK_DOWN, ssAlt);
            EXPECT_TRUE(combo.DroppedDown());
            EXPECT_EQ(grid->Row(), 3);
            EXPECT_TRUE(grid->EditMode());
            combo.CloseUp(true);
        }
    }
}

// The list an edit combo drops starts at the item its text names, not at one an earlier edit left
// chosen: Enter in the list writes what was picked, and a value nobody changed stays.
TEST_F(ComboEditorTest, TheDroppedListOfAnEditComboStartsAtItsText) {
    // Each case: the cell text, whether Down is pressed in the dropped list, and the text Enter
    // should leave in the cell.
    const struct {
        const char* cell;
        bool down;
        const char* written;
    } cases[] = {{"red", false, "red"}, {"red", true, "green"}, {"purple", false, "purple"}, {"purple", true, "red"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + (c.down ? ", Down" : ""));
        grid->SetCells(2, 3, "blue");
        // Enter over "blue" in list style leaves the shared combo with item 2 chosen, the stale
        // choice the edit combo must not start from.
        keyPress(open(csDropDownList), VK_RETURN);
        grid->SetCells(2, 3, c.cell);
        TGridCombo& combo = open(csDropDown);
        keyPress(combo, VK_DOWN, ssAlt);
        ASSERT_TRUE(combo.DroppedDown());
        if (c.down) keyPress(combo, VK_DOWN);
        keyPress(combo, VK_RETURN);
        EXPECT_FALSE(grid->EditMode());
        // DropDown chooses the item from the text: "red" gives 0, and Down gives green; "purple"
        // names none (-1), so Enter leaves the unchanged value, and Down from -1 goes to red.
        EXPECT_EQ(grid->Cells(2, 3), QString::fromLatin1(c.written));
    }
}

// The wheel steps an edit combo on from the item its text names, not from one chosen before.
TEST_F(ComboEditorTest, TheWheelStepsAnEditComboOnFromItsText) {
    grid->SetCells(2, 3, "green");
    TGridCombo& combo = open(csDropDown);
    // Item 0 is chosen but the text says green: the wheel, not dropped, first takes index 1 from
    // the text, and one step down gives 2, "blue".
    combo.SetItemIndex(0);
    combo.SetText("green");
    // The high word carries -120, read back as a signed 16-bit delta; a negative delta steps down
    // the list.
    combo.Perform(WM_MOUSEWHEEL, MakeWParam(0, -120));
    EXPECT_EQ(combo.Text(), "blue");
    combo.SetText("purple");
    // "purple" names no item (-1); stepping down gives min(0, 2) = 0, "red".
    combo.Perform(WM_MOUSEWHEEL, MakeWParam(0, -120));
    EXPECT_EQ(combo.Text(), "red");
}

TEST_F(ComboEditorTest, EnterWritesTheCellAndARefusalShowsTheValidatorsText) {
    grid->SetCells(2, 3, "green");
    TGridCombo& combo = open(csDropDownList);
    combo.SetItemIndex(2);
    // Enter validates and writes "blue" into the cell; in list style the item of the written text
    // (2) is chosen again.
    keyDown(combo, VK_RETURN);
    EXPECT_EQ(grid->Cells(2, 3), "blue");
    EXPECT_EQ(combo.ItemIndex(), 2);

    // The validator refuses every value and proposes its own text, which the refused edit field
    // then shows.
    grid->OnCellValidate = [](TObject*, int, int, QString& Value, bool& Valid) {
        Valid = false;
        Value = "proposed";
    };
    TGridCombo& edit = open(csDropDown);
    edit.SetText("wrong");
    // Enter refuses with select-all: the proposal is wholly selected, auto-advance is held and the
    // combo keeps the focus.
    keyDown(edit, VK_RETURN);
    EXPECT_EQ(edit.Text(), "proposed");
    EXPECT_EQ(edit.SelLength(), static_cast<int>(edit.Text().size()));
    EXPECT_TRUE(state().FNoAutoAdvance);
    EXPECT_TRUE(edit.Focused());
}

TEST_F(ComboEditorTest, EscapeTakesBackTheCellTextAndItsItem) {
    grid->SetCells(2, 3, "red");
    TGridCombo& combo = open(csDropDownList);
    combo.SetItemIndex(1);
    // Escape closes the combo without writing item 1: the cell keeps "red" and the grid is
    // focused.
    keyDown(combo, VK_ESCAPE);
    EXPECT_FALSE(combo.Visible());
    EXPECT_EQ(grid->Cells(2, 3), "red");
    EXPECT_TRUE(grid->Focused());
}

TEST_F(ComboEditorTest, LookupCompletesFromTheItemsAndBackspaceDoesNotCompleteAgain) {
    grid->Lookup = true;
    grid->SetCells(2, 3, "");
    TGridCombo& combo = open(csDropDown);
    // On the key-up DoChange completes the prefix "g" (text left of the caret at 1) to "green",
    // item 1, selecting the 4 added letters.
    keyDown(combo, 'G', 0, "g");
    keyUp(combo, 'G');
    EXPECT_EQ(combo.Text(), "green");
    EXPECT_EQ(combo.SelStart(), 1);
    EXPECT_EQ(combo.SelLength(), 4);
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_TRUE(combo.ItemChange);
    // Backspace sets WorkMode off, so DoChange completes nothing and the field keeps "g".
    keyDown(combo, VK_BACK, 0, "\b");
    keyUp(combo, VK_BACK);
    EXPECT_EQ(combo.Text(), "g");
}

TEST_F(ComboEditorTest, SelectionChangesReportTheRealColumnTheItemAndItsObject) {
    TObject marker;
    // Reports give the real column: 3, not the display column 2.
    grid->HideColumn(1);  // display column 2 is real column 3
    QStringList events;
    grid->OnComboChange = [&](TObject*, int ACol, int ARow, int Index, QString Selection) {
        events << QStringLiteral("change %1,%2 %3 %4").arg(ACol).arg(ARow).arg(Index).arg(Selection);
    };
    grid->OnComboObjectChange = [&](TObject*, int, int, int, QString, TObject* AObject) {
        events << (AObject == &marker ? "object" : "no object");
    };
    TGridCombo& combo = open(csDropDownList);
    // "white" with its object is added after opening, as item 3.
    grid->AddComboStringObject("white", &marker);
    combo.SetItemIndex(2);
    combo.Perform(WM_MOUSEWHEEL, MakeWParam(0, -120));
    EXPECT_EQ(combo.ItemIndex(), 3);
    // The second step is clamped at Count() - 1 = 3 yet is still reported, so each wheel step
    // gives one change and one object event.
    combo.Perform(WM_MOUSEWHEEL, MakeWParam(0, -120));
    EXPECT_EQ(combo.ItemIndex(), 3);
    EXPECT_EQ(events, (QStringList{"change 3,3 3 white", "object", "change 3,3 3 white", "object"}));
}

// A pick in the dropped list, by the mouse or the arrow keys, is reported once; the windows
// fill the rest of the row from it.
TEST_F(ComboEditorTest, EveryPickInTheListIsReportedOnce) {
    QStringList events;
    grid->OnComboChange = [&](TObject*, int, int, int Index, QString Selection) {
        events << QStringLiteral("%1 %2").arg(Index).arg(Selection);
    };
    grid->SetCells(2, 3, "red");
    TGridCombo& combo = open(csDropDownList);
    combo.SetDroppedDown(true);
    // One pick reports once through CBN_SELCHANGE; closing up adds nothing while DirectComboClose
    // is off.
    combo.PickItem(2);
    combo.CloseUp(true);
    EXPECT_EQ(events, QStringList{"2 blue"});
    combo.SetDroppedDown(true);
    // In the dropped list Up is neither a leaving key nor the grid's Up, so the list moves to
    // green and reports it once.
    keyDown(combo, VK_UP);
    EXPECT_EQ(events, (QStringList{"2 blue", "1 green"}));
    combo.CloseUp(true);
    EXPECT_EQ(events.size(), 2);
}

// Letters typed into a list cell within the pause find the item they begin, as the same list
// does outside a grid; a letter after the pause, or one that begins nothing with the letters
// before it, steps to the next item it begins. Every pick is told to the window at once, and a
// window that answers it by rewriting the row (as the module window does) loses no letter.
TEST_F(ComboEditorTest, LettersTypedTogetherPickTheItemTheyBeginAsOutsideAGrid) {
    // The empty first item is the starting pick; the others share leading letters so type-search
    // has to tell them apart.
    const QStringList items{"", "DI 8xLogicLevel", "DO 8xLogicLevel", "DIO 8xLogicLevel", "Int"};
    // Letters, with "|" for a pause; the items picked after each letter.
    const struct {
        const char* typed;
        QStringList picked;
    } cases[] = {
        {"dio", {"DI 8xLogicLevel", "DI 8xLogicLevel", "DIO 8xLogicLevel"}},
        {"do", {"DI 8xLogicLevel", "DO 8xLogicLevel"}},
        {"di|i", {"DI 8xLogicLevel", "DI 8xLogicLevel", "Int"}},
        {"d|d|d", {"DI 8xLogicLevel", "DO 8xLogicLevel", "DIO 8xLogicLevel"}},
        {"dix", {"DI 8xLogicLevel", "DI 8xLogicLevel", "DI 8xLogicLevel"}},
        {"DIO", {"DI 8xLogicLevel", "DI 8xLogicLevel", "DIO 8xLogicLevel"}},
    };
    // Types the case into the combo; the items shown after each letter.
    const auto typeInto = [](TCustomComboBox& combo, const char* typed) {
        QStringList shown;
        for (const char* ch = typed; *ch; ++ch) {
            if (*ch == '|') {
                // "|" waits 600 ms, past the type-search pause, so the next letter starts a new
                // search.
                advance(600);
                continue;
            }
            typeChar(combo, QChar(*ch));
            shown << combo.Text();
        }
        advance(600);
        return shown;
    };
    // A plain combo outside any grid, given the same items, is the reference each case is checked
    // against first.
    TAsgComboBox outside(form);
    outside.SetParent(form);
    outside.SetStyle(csDropDownList);
    outside.SetItems(items);
    for (const auto& c : cases) {
        outside.SetItemIndex(0);
        outside.SetFocus();
        EXPECT_EQ(typeInto(outside, c.typed), c.picked) << "outside a grid: " << c.typed;

        grid->SetCells(2, 3, "");
        grid->ClearComboString();
        for (const QString& item : items) grid->AddComboString(item);
        TGridCombo& combo = *grid->Combobox();
        combo.SetStyle(csDropDownList);
        combo.SetItemIndex(0);
        QStringList told;
        // The handler rewrites the row on each pick, as a window filling a row would; the letters
        // typed after it must still arrive.
        grid->OnComboChange = [&](TObject*, int ACol, int ARow, int, QString Selection) {
            told << Selection;
            grid->SetCells(ACol, ARow, Selection);
            for (int c = 3; c < grid->ColCount(); ++c) grid->SetCells(c, ARow, Selection);
        };
        showOver(combo, edComboList, 2, 3);
        EXPECT_EQ(typeInto(combo, c.typed), c.picked) << "in a grid: " << c.typed;
        // Only picks that change the item are told, so repeats in picked collapse: "dio" tells DI
        // and then DIO.
        QStringList changes;
        for (const QString& item : c.picked)
            if (changes.isEmpty() || changes.last() != item) changes << item;
        EXPECT_EQ(told, changes) << c.typed;
        grid->OnComboChange = {};
        // Escape closes the combo before the next case opens it again.
        keyPress(combo, VK_ESCAPE);
    }
}

// The grid hears of the list opening and closing (row, real column); with DirectComboClose the
// close-up also commits the picked item and ends the edit.
TEST_F(ComboEditorTest, DropDownAndCloseUpAreReportedAndADirectCloseCommits) {
    grid->HideColumn(1);  // display column 2 is real column 3
    QStringList events;
    // The events take (row, column) while the log writes the column first.
    grid->OnComboDropDown = [&](TObject*, int ARow, int ACol) {
        events << QStringLiteral("drop %1,%2").arg(ACol).arg(ARow);
    };
    grid->OnComboCloseUp = [&](TObject*, int ARow, int ACol) {
        events << QStringLiteral("close %1,%2 %3").arg(ACol).arg(ARow).arg(grid->Cells(3, 3));
    };
    grid->OnComboChange = [&](TObject*, int, int, int Index, QString Selection) {
        events << QStringLiteral("change %1 %2").arg(Index).arg(Selection);
    };
    grid->SetCells(3, 3, "red");
    TGridCombo& combo = open(csDropDownList);
    combo.SetDroppedDown(true);
    combo.SetDroppedDown(false);
    // Without a direct close the close-up only reports: the cell keeps "red" and the edit goes on.
    EXPECT_EQ(events, (QStringList{"drop 3,3", "close 3,3 red"}));
    EXPECT_TRUE(grid->EditMode());

    events.clear();
    grid->MouseActions().DirectComboClose = true;
    combo.SetDroppedDown(true);
    combo.PickItem(2);
    combo.CloseUp(true);
    // With DirectComboClose the pick reports once and the close-up reports again while committing,
    // so "change 2 blue" comes twice; the cell already reads "blue" when the close is told, the
    // edit ends and the grid takes the focus.
    EXPECT_EQ(events, (QStringList{"drop 3,3", "change 2 blue", "change 2 blue", "close 3,3 blue"}));
    EXPECT_FALSE(grid->EditMode());
    EXPECT_FALSE(combo.Visible());
    EXPECT_TRUE(grid->Focused());
}

TEST_F(ComboEditorTest, ReturnKeyEventAndTheGridsKeyPressSeeTypedCharacters) {
    QString pressed;
    bool returned = false;
    // The grid's OnKeyPress sees every typed character, with the combo as Sender.
    grid->OnKeyPress = [&](TObject* Sender, QChar& Key) {
        EXPECT_EQ(Sender, grid->Combobox());
        pressed += Key;
    };
    TGridCombo& combo = open(csDropDown);
    combo.OnReturnKey = [&](TObject*) { returned = true; };
    typeChar(combo, QChar('x'));
    // Enter fires OnReturnKey after the grid's key press has seen it.
    typeChar(combo, QChar('\r'));
    EXPECT_EQ(pressed, "x\r");
    EXPECT_TRUE(returned);
}

TEST_F(ComboEditorTest, DropDownWidthLeavesRoomForTheScrollBar) {
    const QString wide = QStringLiteral("a rather long item of the list");
    TGridCombo& combo = *grid->Combobox();
    // 60 pixels wide with 8 rows shown: eight items need no scroll bar, so the wide item widens
    // the list to its width plus 8.
    combo.SetBounds(0, 0, 60, 20);
    combo.DropDownCount = 8;
    const int textWidth = grid->Canvas().TextWidth(wide);
    QStringList items{wide};
    for (int i = 0; i < 7; ++i) items << "x";
    combo.SetItems(items);
    combo.SizeDropDownWidth();
    EXPECT_EQ(combo.Perform(CB_GETDROPPEDWIDTH), textWidth + 8);
    items << "y" << "z";
    // Ten items are more than 8 and bring a scroll bar, so the margin grows to 25.
    combo.SetItems(items);
    combo.SizeDropDownWidth();
    EXPECT_EQ(combo.Perform(CB_GETDROPPEDWIDTH), textWidth + 25);
}

}  // namespace
