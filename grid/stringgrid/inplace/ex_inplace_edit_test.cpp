#include "grid/stringgrid/inplace/ex_inplace_edit.h"

#include "grid/stringgrid/inplace/inplace_test_fixture.h"
#include "platform/controls/edit.h"
#include "platform/controls/edit_lines.h"
#include "platform/controls/message_beep.h"
#include "platform/core/exception.h"
#include "grid/stringgrid/navigation/refusal_balloon.h"
#include "grid/stringgrid/inplace/held_clipboard.h"
#include "platform/system/regional.h"

namespace {

class TextEditorTest : public InplaceFixture {
protected:
    void SetUp() override {
        InplaceFixture::SetUp();
        SetClipboard(&clipboard);
        savedFormat = FormatSettings;
        FormatSettings.DecimalSeparator = QChar('.');
        FormatSettings.ThousandSeparator = QChar(',');
    }
    void TearDown() override {
        SetClipboard(nullptr);
        FormatSettings = savedFormat;
        InplaceFixture::TearDown();
    }

    // Opens the text editor of the kind on the cell, loaded with Text, caret at the end.
    TExInplaceEdit& open(TEditorType Kind, int ACol = 2, int ARow = 3, const QString& Text = QString()) {
        // Stepping off the cell first closes an edit still open.
        grid->SetRow(ARow == 1 ? 2 : 1);
        if (!Text.isNull()) grid->SetCells(ACol, ARow, Text);
        grid->SetCol(ACol);
        grid->SetRow(ARow);
        grid->OnGetEditorType = [Kind](TObject*, int, int, TEditorType& AEditor) { AEditor = Kind; };
        state().EditControl = Kind;
        grid->SetFocus();
        grid->ShowEditor();
        TExInplaceEdit& edit = *grid->NormalEdit();
        edit.SetSelStart(static_cast<int>(edit.Text().size()));
        return edit;
    }

    static void type(TExInplaceEdit& edit, const QString& text) {
        for (QChar ch : text) typeChar(edit, ch);
    }

    HeldClipboard clipboard;
    TFormatSettings savedFormat;
};

TEST_F(TextEditorTest, EditorIsPlacedOnTheCellAndLoadedWithItsText) {
    TExInplaceEdit& edit = open(edNormal, 2, 3);
    const TRect cell = grid->CellRect(2, 3);
    EXPECT_EQ(edit.BoundsRect(), (TRect{cell.Left, cell.Top, cell.Right - 1, cell.Bottom - 1}));
    EXPECT_EQ(edit.Text(), "2:3");
    EXPECT_TRUE(edit.Focused());
    grid->SetColWidths(1, 120);
    edit.BoundsChanged();
    EXPECT_EQ(edit.Left(), grid->CellRect(2, 3).Left);
}

// A key release tells the grid the pixel position of the character before the caret, where it
// is painted: on its line, after the characters before it.
TEST_F(TextEditorTest, AKeyReleaseToldTheCharacterBeforeTheCaretWhereItIsPainted) {
    std::vector<std::pair<TPoint, int>> told;
    grid->OnEditorKeyUp = [&](const QString&, TPoint Caret, int SelStart) { told.push_back({Caret, SelStart}); };
    grid->Multilinecells = true;
    TExInplaceEdit& edit = open(edNormal, 2, 3, "abcdef\r\nxy");
    edit.SetSelStart(4);
    keyPress(edit, VK_SHIFT);
    edit.SetSelStart(10);
    keyPress(edit, VK_SHIFT);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].second, 4);
    EXPECT_EQ(edit.CharFromPos(told[0].first.X + 1), 3);  // on "d"
    EXPECT_EQ(told[1].second, 10);
    EXPECT_GT(told[1].first.Y, told[0].first.Y);  // the second line
    EXPECT_LT(told[1].first.X, told[0].first.X);  // "x" stands left of "c"
}

TEST_F(TextEditorTest, PasswordCellsHideTheirCharactersOnlyWhileTheyAreEdited) {
    grid->PasswordChar = QChar('#');
    EXPECT_EQ(open(edPassword).PasswordChar(), QChar('#'));
    EXPECT_TRUE(open(edNormal, 3, 4).PasswordChar().isNull());
}

TEST_F(TextEditorTest, TabWithGoTabsValidatesAndMovesOnBothWays) {
    grid->SetOptions(grid->Options() | goTabs);
    grid->AlwaysValidate = true;
    int validations = 0;
    grid->OnCellValidate = [&](TObject*, int, int, QString&, bool&) { ++validations; };
    keyDown(open(edNormal, 2, 3), VK_TAB);
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(grid->Col(), 3);
    keyDown(open(edNormal, 2, 3), VK_TAB, ssShift);
    EXPECT_EQ(grid->Col(), 1);
}

TEST_F(TextEditorTest, TypingThroughTheEditorFiltersByKindAndBeepsForRefusedCharacters) {
    struct Case {
        const char* name;
        TEditorType kind;
        QString typed;
        QString result;
        int beeps;
    };
    const Case cases[] = {
        {"numeric", edNumeric, "-1-2a3", "-123", 2},
        {"positive float", edPositiveFloat, "-1.2.5", "1.25", 0},
        {"float", edFloat, "1,5-", "15", 1},
        {"upper case", edUpperCase, "abc", "ABC", 0},
        {"lower case", edLowerCase, "AbC", "abc", 0},
        {"valid chars", edValidChars, "abxc", "abc", 1},
    };
    grid->ValidChars = "abc";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TExInplaceEdit& edit = open(c.kind, 2, 3, "");
        const int before = BeepCount();
        type(edit, c.typed);
        EXPECT_EQ(edit.Text(), c.result);
        EXPECT_EQ(BeepCount() - before, c.beeps);
    }
}

TEST_F(TextEditorTest, KeypadDecimalTypesTheRegionalSeparator) {
    FormatSettings.DecimalSeparator = QChar(',');
    FormatSettings.ThousandSeparator = QChar('.');
    grid->ExcelStyleDecimalSeparator = true;
    TExInplaceEdit& edit = open(edFloat, 2, 3, "1");
    keyDown(edit, VK_DECIMAL, 0, ".");
    EXPECT_EQ(edit.Text(), "1,");
    // The main keyboard's point is the thousand separator here: never typed.
    keyDown(edit, VK_OEM_PERIOD, 0, ".");
    EXPECT_EQ(edit.Text(), "1,");
}

TEST_F(TextEditorTest, MixedCaseRewritesTheTextAndKeepsTheCaretAfterTheTypedCharacter) {
    TExInplaceEdit& edit = open(edMixedCase, 2, 3, "ab cd");
    edit.SetSelStart(3);
    typeChar(edit, QChar('x'));
    EXPECT_EQ(edit.Text(), "Ab Xcd");
    EXPECT_EQ(edit.SelStart(), 4);
}

TEST_F(TextEditorTest, LengthLimitStopsTypingButNotBackspaceOrReplacing) {
    grid->SetMaxEditLength(5);
    TExInplaceEdit& edit = open(edNormal, 2, 3, "abcde");
    edit.Perform(WM_SETFOCUS);
    edit.SetSelStart(5);
    typeChar(edit, QChar('f'));
    EXPECT_EQ(edit.Text(), "abcde");
    typeChar(edit, QChar(8));
    EXPECT_EQ(edit.Text(), "abcd");
    typeChar(edit, QChar('e'));
    edit.SetSelStart(1);
    edit.SetSelLength(1);
    typeChar(edit, QChar('X'));
    EXPECT_EQ(edit.Text(), "aXcde");
}

TEST_F(TextEditorTest, CtrlAAndAChangeEventFromTheEditorOnly) {
    QStringList changes;
    grid->OnEditChange = [&](TObject* Sender, int ACol, int ARow, QString Value) {
        EXPECT_EQ(Sender, grid);
        changes << QStringLiteral("%1,%2:%3").arg(ACol).arg(ARow).arg(Value);
    };
    TExInplaceEdit& edit = open(edNormal, 2, 3, "ab");
    EXPECT_TRUE(changes.isEmpty());
    typeChar(edit, QChar('c'));
    EXPECT_EQ(changes, QStringList{"2,3:abc"});
    keyDown(edit, 'A', ssCtrl);
    EXPECT_EQ(edit.SelLength(), 3);
}

TEST_F(TextEditorTest, PasteFollowsTheKindTheLimitAndTheEvents) {
    TExInplaceEdit& edit = open(edNumeric, 2, 3, "12");
    clipboard.text = "3-4";
    edit.Perform(WM_PASTE);
    EXPECT_EQ(edit.Text(), "12");

    clipboard.text = "34\r\n";
    QString after;
    grid->OnClipboardAfterPasteCell = [&](TObject*, int, int, QString Value) { after = Value; };
    edit.SetSelStart(1);
    edit.Perform(WM_PASTE);
    EXPECT_EQ(edit.Text(), "1342");
    EXPECT_EQ(edit.SelStart(), 3);
    EXPECT_EQ(edit.SelLength(), 0);
    EXPECT_EQ(after, "1342");
    EXPECT_EQ(grid->Cells(2, 3), "1342");

    // A selection is replaced and the pasted text selected.
    clipboard.text = "9";
    edit.SetSelStart(0);
    edit.SetSelLength(2);
    edit.Perform(WM_PASTE);
    EXPECT_EQ(edit.Text(), "942");
    EXPECT_EQ(edit.SelStart(), 0);
    EXPECT_EQ(edit.SelLength(), 1);

    grid->OnClipboardPaste = [](TObject*, bool& Allow) { Allow = false; };
    edit.Perform(WM_PASTE);
    EXPECT_EQ(edit.Text(), "942");
}

// A paste the editor refuses writes nothing back: the cell keeps the tags its editor hides.
TEST_F(TextEditorTest, ARefusedPasteLeavesTheCellsTagsAlone) {
    TExInplaceEdit& edit = open(edNumeric, 2, 3, "<b>12</b>");
    ASSERT_EQ(edit.Text(), "12");
    clipboard.text = "3-4";
    edit.Perform(WM_PASTE);
    EXPECT_EQ(edit.Text(), "12");
    EXPECT_EQ(grid->Cells(2, 3), "<b>12</b>");
}

TEST_F(TextEditorTest, ThousandSeparatorIsNeverTypedButMayBePasted) {
    TExInplaceEdit& edit = open(edFloat, 2, 3, "1");
    typeChar(edit, QChar(','));
    EXPECT_EQ(edit.Text(), "1");
    edit.SelectAll();
    clipboard.text = "1,234.5";
    edit.Perform(WM_PASTE);
    EXPECT_EQ(edit.Text(), "1,234.5");
}

TEST_F(TextEditorTest, PasteKeepsEarlierLineBreaksAndRespectsTheLengthLimit) {
    TExInplaceEdit& edit = open(edNormal, 2, 3, "");
    clipboard.text = "a\r\nb\r\n";
    edit.Perform(WM_PASTE);
    EXPECT_EQ(edit.Text(), "a\r\nb\r\n");

    grid->SetMaxEditLength(4);
    TExInplaceEdit& limited = open(edNormal, 2, 3, "abc");
    limited.Perform(WM_SETFOCUS);
    limited.SetSelStart(3);
    clipboard.text = "de";
    limited.Perform(WM_PASTE);
    EXPECT_EQ(limited.Text(), "abc");
}

TEST_F(TextEditorTest, ClipboardEventsMayRefuseCopyAndCut) {
    TExInplaceEdit& edit = open(edNormal, 2, 3, "abc");
    edit.SelectAll();
    grid->OnClipboardCut = [](TObject*, bool& Allow) { Allow = false; };
    edit.Perform(WM_CUT);
    EXPECT_EQ(edit.Text(), "abc");
    edit.Perform(WM_COPY);
    EXPECT_EQ(clipboard.text, "abc");
}

TEST_F(TextEditorTest, LookupCompletesTypedTextAndBackspaceDoesNotCompleteAgain) {
    grid->Lookup = true;
    grid->LookupItems().Add("banana");
    grid->LookupItems().Add("Apple");
    TExInplaceEdit& edit = open(edNormal, 2, 3, "");
    keyPress(edit, 'A', 0);
    keyDown(edit, 'A', 0, "a");
    keyUp(edit, 'A', 0);
    EXPECT_EQ(edit.Text(), "apple");
    EXPECT_EQ(edit.SelStart(), 1);
    EXPECT_EQ(edit.SelLength(), 4);
    keyDown(edit, VK_BACK, 0, "\b");
    keyUp(edit, VK_BACK, 0);
    EXPECT_EQ(edit.Text(), "a");
    EXPECT_EQ(edit.SelLength(), 0);
}

TEST_F(TextEditorTest, EscapeTakesBackTheTextOfTheStartOfTheEdit) {
    TExInplaceEdit& edit = open(edNormal, 2, 3);
    type(edit, "xyz");
    EXPECT_EQ(grid->Cells(2, 3), "2:3xyz");
    keyDown(edit, VK_ESCAPE);
    EXPECT_FALSE(edit.Visible());
    EXPECT_EQ(grid->Cells(2, 3), "2:3");
}

TEST_F(TextEditorTest, RefusedValidationKeepsTheEditorOpenWithTheValidatorsText) {
    grid->OnCellValidate = [](TObject*, int, int, QString& Value, bool& Valid) {
        Valid = false;
        Value = "fixed";
    };
    TExInplaceEdit& edit = open(edNormal, 2, 3);
    type(edit, "bad");
    keyDown(edit, VK_RETURN, 0, "\r");
    EXPECT_EQ(edit.Text(), "fixed");
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_TRUE(edit.Focused());
}

// An Enter the grid accepts goes through the editor's key-down event: its handler sees it, and
// Shift+Enter in a multi-line grid sizes the row for one more line before the grid moves on.
TEST_F(TextEditorTest, AnAcceptedEnterReachesTheEditorsKeyEvents) {
    grid->Multilinecells = true;
    grid->SizeWhileTyping().Height = true;
    grid->Navigation().AdvanceOnEnter = true;
    int rowSized = -1;
    grid->OnEndRowSize = [&](TObject*, int ARow) { rowSized = ARow; };
    TExInplaceEdit& edit = open(edNormal, 2, 3, "one");
    QStringList keys;
    edit.OnKeyDown = [&](TObject*, uint16_t& Key, TShiftState) { keys << QString("down %1").arg(Key); };
    edit.OnKeyPress = [&](TObject*, QChar& Key) { keys << QString("press %1").arg(Key.unicode()); };
    const int oneLine = grid->RowHeights(3);
    keyDown(edit, VK_RETURN, ssShift, "\r");
    EXPECT_EQ(keys, (QStringList{"down 13", "press 13"}));
    EXPECT_EQ(rowSized, 3);
    EXPECT_GT(grid->RowHeights(3), oneLine);
    EXPECT_EQ(grid->Cells(2, 3), "one");
    // A handler that takes the key keeps the grid where it is.
    grid->SetRow(2);
    TExInplaceEdit& again = open(edNormal, 2, 3, "two");
    again.OnKeyDown = [](TObject*, uint16_t& Key, TShiftState) { Key = 0; };
    keyDown(again, VK_RETURN, 0, "\r");
    EXPECT_EQ(grid->Row(), 3);
}

// Enter that types a line break stays in the editor; in a kind that breaks no lines it leaves
// as Enter does, to the next cell.
TEST_F(TextEditorTest, EnterThatBreaksALineKeepsTheEditorOpen) {
    struct Case {
        const char* name;
        TEditorType kind;
        bool lineFeedOnEnter;
        TShiftState shift;
        const char* cell;
        int col;
        bool open;
    };
    const Case cases[] = {
        {"Enter with LineFeedOnEnter", edNormal, true, 0, "123\r\n", 2, true},
        {"Ctrl+Enter with AllowCtrlEnter", edNormal, false, ssCtrl, "123\r\n", 2, true},
        {"Enter with LineFeedOnEnter, numeric", edNumeric, true, 0, "123", 3, true},
    };
    grid->Navigation().AdvanceOnEnter = true;
    grid->Navigation().AllowCtrlEnter = true;
    grid->Multilinecells = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->Navigation().LineFeedOnEnter = c.lineFeedOnEnter;
        grid->SetCol(2);
        TExInplaceEdit& edit = open(c.kind, 2, 3, "12");
        type(edit, "3");
        keyDown(edit, VK_RETURN, c.shift, "\r");
        EXPECT_EQ(grid->Cells(2, 3), c.cell);
        EXPECT_EQ(grid->Col(), c.col);
        EXPECT_EQ(grid->Row(), 3);
        EXPECT_EQ(edit.Visible(), c.open);
    }
}

// A validator may correct the value it accepts: whichever key leaves the cell, the cell keeps
// the corrected value and not the typed one.
TEST_F(TextEditorTest, EveryKeyThatLeavesWritesTheValidatedValue) {
    struct Case {
        const char* name;
        uint16_t key;
        TShiftState shift;
        bool atStart;
        bool onRelease;
    };
    const Case cases[] = {
        {"Enter", VK_RETURN, 0, false, false},        {"Tab", VK_TAB, 0, false, false},
        {"Up", VK_UP, 0, false, false},               {"Down", VK_DOWN, 0, false, false},
        {"Shift+Right", VK_RIGHT, ssShift, false, false}, {"Shift+Left", VK_LEFT, ssShift, true, false},
        {"Left walk", VK_LEFT, 0, true, true},
    };
    grid->SetOptions(grid->Options() | goTabs);
    grid->Navigation().CursorWalkEditor = true;
    grid->Navigation().AdvanceOnEnter = true;
    grid->OnCellValidate = [](TObject*, int, int, QString& Value, bool&) { Value = Value.toUpper(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TExInplaceEdit& edit = open(edNormal, 2, 3, "x");
        type(edit, "abc");
        if (c.atStart) edit.SetSelStart(0);
        if (c.onRelease) keyPress(edit, c.key, c.shift);
        else keyDown(edit, c.key, c.shift, c.key == VK_RETURN ? "\r" : "");
        EXPECT_EQ(grid->Cells(2, 3), "XABC");
    }
}

TEST_F(TextEditorTest, UpLeavesOnlyFromTheFirstLine) {
    grid->Multilinecells = true;
    grid->AlwaysValidate = true;
    int validations = 0;
    grid->OnCellValidate = [&](TObject*, int, int, QString&, bool&) { ++validations; };
    TExInplaceEdit& edit = open(edNormal, 2, 3, "one\r\ntwo");
    keyDown(edit, VK_UP);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(validations, 0);
    EXPECT_EQ(edit.SelStart(), 3);
    keyDown(edit, VK_UP);
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(grid->Row(), 2);
}

// A long text the grid wraps counts its lines as shown: Up from the last shown line of one
// typed line moves the caret up a line, and Down leaves only from the last shown line.
TEST_F(TextEditorTest, UpAndDownCountTheLinesAsShownInAWrappedText) {
    grid->AlwaysValidate = true;
    int validations = 0;
    grid->OnCellValidate = [&](TObject*, int, int, QString&, bool&) { ++validations; };
    grid->SetRowHeights(3, 80);
    const QString words = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii";
    TExInplaceEdit& edit = open(edNormal, 2, 3, words);
    const int lines = static_cast<int>(edit.Perform(EM_GETLINECOUNT));
    ASSERT_GT(lines, 2);
    keyDown(edit, VK_UP);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(validations, 0);
    EXPECT_EQ(edit.Perform(EM_LINEFROMCHAR, static_cast<uintptr_t>(-1)), lines - 2);
    keyDown(edit, VK_DOWN);
    EXPECT_EQ(edit.Perform(EM_LINEFROMCHAR, static_cast<uintptr_t>(-1)), lines - 1);
    EXPECT_EQ(grid->Row(), 3);
    keyDown(edit, VK_DOWN);
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(grid->Row(), 4);
}

TEST_F(TextEditorTest, CursorWalkMovesToTheNeighbourCellOnKeyUp) {
    grid->Navigation().CursorWalkEditor = true;
    TExInplaceEdit& edit = open(edNormal, 2, 3);
    edit.SetSelStart(0);
    keyPress(edit, VK_LEFT);
    EXPECT_EQ(grid->Col(), 1);
    // The walk opens the editor on the reached cell.
    EXPECT_EQ(grid->NormalEdit()->Text(), "1:3");

    TExInplaceEdit& again = open(edNormal, 2, 3);
    keyPress(again, VK_RIGHT);
    EXPECT_EQ(grid->Col(), 3);

    grid->Navigation().CursorWalkEditor = false;
    TExInplaceEdit& still = open(edNormal, 2, 3);
    still.SetSelStart(0);
    keyPress(still, VK_LEFT);
    EXPECT_EQ(grid->Col(), 2);
}

// A value the grid refuses keeps the walk in the editor, as it keeps every other key: validated
// once, the editor open with the validator's text, the current cell where it was. Beside a
// control cell too.
TEST_F(TextEditorTest, ARefusedValueStopsTheCursorWalk) {
    grid->Navigation().CursorWalkEditor = true;
    int validations = 0;
    bool corrects = false;
    grid->OnCellValidate = [&](TObject*, int, int, QString& Value, bool& Valid) {
        ++validations;
        Valid = false;
        if (corrects) Value = Value.toUpper();
    };
    for (const bool besideACheckBox : {false, true}) {
        if (besideACheckBox) {
            grid->AddCheckBox(1, 3, false, false);
            grid->AddCheckBox(3, 3, false, false);
        }
        for (const uint16_t key : {VK_LEFT, VK_RIGHT}) for (const bool correcting : {false, true}) {
            SCOPED_TRACE(testing::Message() << (besideACheckBox ? "beside a check box, " : "") << "key " << key
                                            << (correcting ? ", corrected" : ""));
            corrects = correcting;
            TExInplaceEdit& edit = open(edNormal, 2, 3, "");
            type(edit, "ab");
            edit.SetSelStart(key == VK_LEFT ? 0 : 2);
            validations = 0;
            keyPress(edit, key);
            processPosted();
            EXPECT_EQ(validations, 1);
            EXPECT_EQ(grid->Col(), 2);
            EXPECT_TRUE(edit.Visible() && edit.Focused());
            EXPECT_EQ(edit.Text(), correcting ? "AB" : "ab");
            keyPress(edit, VK_ESCAPE);
        }
    }
}

TEST_F(TextEditorTest, ShiftLeftAtTheStartCommitsAndLeavesTheFocusOnTheGrid) {
    grid->Navigation().CursorWalkEditor = true;
    TExInplaceEdit& edit = open(edNormal, 2, 3, "");
    type(edit, "new");
    edit.SetSelStart(0);
    keyDown(edit, VK_LEFT, ssShift);
    EXPECT_EQ(grid->Cells(2, 3), "new");
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_TRUE(grid->Focused());
}

TEST_F(TextEditorTest, LosingTheFocusValidatesAndEndsTheEdit) {
    auto* other = new TEdit(form);
    other->SetParent(form);
    QStringList events;
    grid->OnCellValidate = [&](TObject*, int, int, QString& Value, bool&) { events << "validate " + Value; };
    grid->OnEditingDone = [&](TObject*) { events << "done"; };
    grid->LookupHistory = true;
    TExInplaceEdit& edit = open(edNormal, 2, 3);
    type(edit, "!");
    other->SetFocus();
    EXPECT_EQ(events, (QStringList{"validate 2:3!", "done"}));
    EXPECT_EQ(grid->Cells(2, 3), "2:3!");
    EXPECT_GE(grid->LookupItems().IndexOf("2:3!"), 0);
    EXPECT_FALSE(state().Editing.onCell());
}

// The grid's WordWrap reaches an editor it made earlier, in the edit under way and the next: a
// long typed text then stays on the first line of a tall cell.
TEST_F(TextEditorTest, WordWrapReachesAnEditorMadeEarlier) {
    grid->SetRowHeights(3, 80);
    auto inkInTheLowerHalf = [](TExInplaceEdit& edit) {
        const QImage image = renderToImage(edit);
        int ink = 0;
        for (int y = image.height() / 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x) ink += qGray(image.pixel(x, y)) < 128;
        return ink;
    };
    const QString words = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii";
    TExInplaceEdit& edit = open(edNormal, 2, 3, "");
    type(edit, words);
    EXPECT_GT(inkInTheLowerHalf(edit), 0) << "wrapped by default";
    grid->SetWordWrap(false);
    EXPECT_EQ(inkInTheLowerHalf(edit), 0);
    TExInplaceEdit& next = open(edNormal, 2, 3, "");
    type(next, words);
    EXPECT_EQ(inkInTheLowerHalf(next), 0);
}

// A walk out of the text leaves the editor open on the cell reached only with
// CursorWalkAlwaysEdit, ready for typing: without it, the editor auto edit opens there is put
// away again.
TEST_F(TextEditorTest, CursorWalkAlwaysEditOpensTheEditorOnTheCellReached) {
    grid->Navigation().CursorWalkEditor = true;
    for (const int mode : {0, 1, 2, 3}) {
        const bool autoEdit = mode & 1, alwaysEdit = mode & 2;
        grid->Navigation().AdvanceAutoEdit = autoEdit;
        grid->Navigation().CursorWalkAlwaysEdit = alwaysEdit;
        for (const uint16_t key : {VK_LEFT, VK_RIGHT}) {
            SCOPED_TRACE(testing::Message() << "auto edit " << autoEdit << ", always edit " << alwaysEdit << ", key " << key);
            TExInplaceEdit& edit = open(edNormal, 2, 3, "ab");
            edit.SetSelStart(key == VK_LEFT ? 0 : 2);
            keyPress(edit, key);
            processPosted();
            EXPECT_EQ(grid->Col(), key == VK_LEFT ? 1 : 3);
            EXPECT_EQ(grid->EditMode(), alwaysEdit);
            EXPECT_EQ(edit.Visible() && edit.Focused(), alwaysEdit);
            if (alwaysEdit) {
                EXPECT_EQ(edit.Text(), key == VK_LEFT ? "1:3" : "3:3");
            }
        }
    }
}

}  // namespace

// A walk that lands on a cell that may not be edited leaves the edit closed there.
TEST_F(TextEditorTest, CursorWalkAlwaysEditOpensNoEditorOnACellThatMayNotBeEdited) {
    grid->Navigation().CursorWalkEditor = true;
    grid->Navigation().AdvanceAutoEdit = false;
    grid->Navigation().CursorWalkAlwaysEdit = true;
    grid->Navigation().AdvanceSkipReadOnlyCells = false;
    grid->OnCanEditCell = [](TObject*, int, int ACol, bool& CanEdit) { CanEdit = ACol != 3 && ACol != 1; };
    for (const uint16_t key : {VK_LEFT, VK_RIGHT}) {
        SCOPED_TRACE(key);
        TExInplaceEdit& edit = open(edNormal, 2, 3, "ab");
        edit.SetSelStart(key == VK_LEFT ? 0 : 2);
        keyPress(edit, key);
        processPosted();
        EXPECT_EQ(grid->Col(), key == VK_LEFT ? 1 : 3);
        EXPECT_FALSE(edit.Visible());
        EXPECT_FALSE(grid->EditMode());
    }
}

// Right from the end of the text on a range that ends at the last normal column goes on to the
// next row, also beside a check box in a fixed column at the right, and so with a hidden column
// left of the range.
TEST_F(TextEditorTest, CursorWalkFromARangeAtTheLastColumnGoesOnToTheNextRow) {
    grid->Navigation().CursorWalkEditor = true;
    grid->SetFixedRightCols(1);
    grid->AddCheckBox(9, 3, false, false);
    grid->MergeCells(7, 3, 2, 1);
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "a hidden column left of the range" : "nothing hidden");
        if (hidden) grid->HideColumn(3);
        TExInplaceEdit& edit = open(edNormal, hidden ? 6 : 7, 3, "ab");
        keyPress(edit, VK_RIGHT);
        processPosted();
        EXPECT_EQ(grid->Col(), 1);
        EXPECT_EQ(grid->Row(), 4);
    }
}

// A kind whose typing does not follow into the cell while typed keeps what was typed when the
// grid takes the keyboard from the editor, as the X server's press on another cell does first:
// the press validates it and moves on, as another control taking the keyboard does.
TEST_F(TextEditorTest, TypedTextOfEveryKindOutlivesTheGridTakingTheKeyboard) {
    auto* other = new TEdit(form);
    other->SetParent(form);
    grid->ValidChars = "abc";
    QStringList validated;
    grid->OnCellValidate = [&](TObject*, int, int, QString& Value, bool&) { validated << Value; };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a press on another cell", [&] {
             grid->SetFocus();
             const TRect r = grid->CellRect(3, 4);
             click(*grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
         }},
        {"another control", [&] { other->SetFocus(); }},
    };
    for (const TEditorType kind : {edValidChars, edNormal})
        for (const auto& [way, leave] : ways) {
            TExInplaceEdit& edit = open(kind, 2, 3, "a");
            validated.clear();
            type(edit, "bc");
            leave();
            processPosted();
            const std::string where = std::string(way) + (kind == edNormal ? ", normal" : ", valid characters");
            EXPECT_EQ(grid->Cells(2, 3), "abc") << where;
            EXPECT_EQ(validated, QStringList{"abc"}) << where;
        }
}

namespace {

// The window closed by its close box, or hidden by the program, takes the keyboard from the
// editor: the typed text is validated into its cell and the edit ends before the caller reads
// the cells, beside a hidden column and row; the window shown again edits no more.
TEST_F(TextEditorTest, TheWindowClosedWithTheEditorOpenKeepsTheTypedText) {
    for (const bool closeBox : {true, false}) {
        SCOPED_TRACE(closeBox ? "close box" : "hidden");
        QStringList events;
        grid->OnCellValidate = [&](TObject*, int ACol, int ARow, QString& Value, bool&) {
            events << QStringLiteral("validate %1,%2 %3").arg(ACol).arg(ARow).arg(Value);
        };
        grid->UnHideColumnsAll();
        grid->UnHideRowsAll();
        grid->HideColumn(1);
        grid->HideRow(1);
        grid->ValidChars = "!";
        const int stored = grid->RealColIndex(2);
        grid->SetCells(stored, 3, "x");
        form->Show();
        TExInplaceEdit& edit = open(edValidChars, 2, 3);
        type(edit, "!");
        if (closeBox) form->Perform(WM_CLOSE);
        else form->Hide();
        EXPECT_EQ(events, QStringList{QStringLiteral("validate %1,3 x!").arg(stored)});
        EXPECT_EQ(grid->Cells(stored, 3), "x!");
        EXPECT_FALSE(grid->EditMode());
        form->Show();
        EXPECT_FALSE(grid->EditMode());
        EXPECT_EQ(grid->Cells(stored, 3), "x!");
    }
}

}  // namespace

namespace {

// The window hiding with the edit open, by its close box, by the program or at the end of a
// modal run, beside a hidden column: a validation that raises is reported as any error of a
// window's message and the window hides all the same (OnHide runs, a modal run returns its
// result); one that refuses leaves the cell as it was, closes the edit and shows no balloon
// under the hidden window. The keyboard goes where the program sends it afterwards.
TEST_F(TextEditorTest, TheWindowHidesWhateverTheEditsValidationAnswers) {
    enum Way { CloseBox, Program, ModalEnd };
    for (const bool raises : {true, false})
        for (const Way way : {CloseBox, Program, ModalEnd}) {
            SCOPED_TRACE(testing::Message() << (raises ? "raises " : "refuses ") << way);
            driver().reset();
            grid->UnHideColumnsAll();
            grid->HideColumn(1);
            grid->InvalidEntryText = "not a part";
            const int stored = grid->RealColIndex(2);
            grid->SetCells(stored, 3, "old");
            grid->OnCellValidate = [raises](TObject*, int, int, QString&, bool& Valid) {
                if (raises) throw Exception("no such part");
                Valid = false;
            };
            int hidden = 0;
            form->OnHide = [&](TObject*) { ++hidden; };
            const auto editAndType = [&] {
                TExInplaceEdit& edit = open(edNormal, 2, 3);
                type(edit, "q");
            };
            if (way == ModalEnd) {
                driver().onNextModal([&](TForm& f) {
                    editAndType();
                    f.SetModalResult(mrOk);
                });
                TModalResult result = mrNone;
                EXPECT_NO_THROW(result = form->ShowModal());
                EXPECT_EQ(result, mrOk);
            } else {
                form->Show();
                editAndType();
                if (way == CloseBox) DeliverMessage(*form, WM_CLOSE);
                else EXPECT_NO_THROW(form->Hide());
            }
            EXPECT_FALSE(form->Visible());
            EXPECT_EQ(hidden, 1);
            if (raises) {
                ASSERT_EQ(driver().boxes().size(), 1u);
                EXPECT_EQ(driver().boxes()[0].text, "no such part");
            } else {
                EXPECT_TRUE(driver().boxes().empty());
                EXPECT_EQ(grid->Cells(stored, 3), "old");
                EXPECT_FALSE(grid->EditMode());
                const TRefusalBalloon* balloon = FindRefusalBalloon(*grid);
                EXPECT_TRUE(!balloon || !balloon->Visible());
            }
            grid->OnCellValidate = nullptr;
            form->OnHide = nullptr;
            form->Show();
            grid->SetFocus();
            EXPECT_TRUE(grid->Focused());
            form->Hide();
        }
}

}  // namespace

namespace {

// The keyboard gone from the editor to another field of the window (a click there) while the
// edit's validation raises, beside a hidden column: the error is reported and the edit ends
// all the same, as the window system moved the focus on; the editor left
// over the cell would hold an edit the grid no longer runs.
TEST_F(TextEditorTest, TheEditEndsWhenItsValidationRaisesAsTheFocusGoesToAnotherField) {
    auto* other = new TWinControl(form);
    other->SetParent(form);
    grid->HideColumn(1);
    grid->SetCells(grid->RealColIndex(2), 3, "old");
    grid->OnCellValidate = [](TObject*, int, int, QString&, bool&) { throw Exception("no such part"); };
    form->Show();
    TExInplaceEdit& edit = open(edNormal, 2, 3);
    type(edit, "q");
    EXPECT_NO_THROW(FocusAsWindowSystem(*other));
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].text, "no such part");
    EXPECT_TRUE(other->Focused());
    EXPECT_FALSE(grid->EditMode());
    EXPECT_FALSE(edit.Visible());
}

}  // namespace
