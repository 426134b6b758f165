/*
 * Tests of how edit controls treat typing. Limit_Typed_Text cuts only the inserted part of an edit
 * to a maximum length and reports the caret. TEdit's MaxLength limits typing and native edits,
 * never text set by code. Change events fire once per real change, and a masked field compares the
 * shaped text. CharCase applies to typed keys, including ones an OnKeyPress handler rewrites.
 * Enter in a rich edit types a line break instead of reaching the form as a dialog key.
 */
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/controls/mask_edit.h"
#include "platform/controls/rich_edit.h"
#include "platform/testkit/testkit.h"

#include <gtest/gtest.h>

namespace {

// Each character goes through typeChar as its own keystroke, so limits and handlers see it one key
// at a time.
void type(TWinControl& control, const QString& text) {
    for (QChar ch : text) typeChar(control, ch);
}

TEST(LimitTypedText, CutsOnlyWhatTheUserInserts) {
    struct Case {
        const char *old, *now;
        int max;
        const char* kept;
        int caret;
    };
    // Worked case {"ab","aPASTEb",5}: room is 5-2=3, so "PASTE" is cut to "PAS" and the caret
    // lands after it at 1+3=4. A refused insert leaves the caret at the insertion point, 2 in
    // "abXcd".
    const Case cases[] = {
        {"abc", "abXc", 0, "abXc", 3},               // no limit
        {"abc", "abXc", 4, "abXc", 3},               // fits exactly
        {"abcd", "abXcd", 4, "abcd", 2},             // full: refused whole
        {"ab", "aPASTEb", 5, "aPASb", 4},            // a paste keeps what fits
        {"abcdef", "abcdeXf", 3, "abcdef", 5},       // longer than the limit from code: no typing
        {"abcdef", "acdef", 3, "acdef", 1},          // ... but deleting works
        {"abcdef", "aXf", 3, "aXf", 2},              // a selection replaced within the limit
        {"", "0123456789abcdefXYZ", 15, "0123456789abcde", 15},
    };
    for (const Case& c : cases) {
        // Starting at -1 makes a call that never sets the caret fail the check.
        int caret = -1;
        EXPECT_EQ(Limit_Typed_Text(c.old, c.now, c.max, caret), c.kept) << c.old << " -> " << c.now;
        EXPECT_EQ(caret, c.caret) << c.old << " -> " << c.now;
    }
}

TEST(Edit, MaxLengthLimitsTypingButNeverTextSetByCode) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->MaxLength = 5;
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    // Code may exceed MaxLength; typing into a text already over the limit is then refused and
    // raises no change.
    edit->SetText("a longer text");
    EXPECT_EQ(edit->Text(), "a longer text");
    EXPECT_EQ(changes, 1);
    type(*edit, "x");
    EXPECT_EQ(edit->Text(), "a longer text");
    EXPECT_EQ(changes, 1);
    edit->SetText("");
    type(*edit, "1234567");
    EXPECT_EQ(edit->Text(), "12345");
    // Seven changes: one per SetText and one for each of the five accepted keys; the two refused
    // keys raise none.
    EXPECT_EQ(changes, 7);
    edit->TextEditedNatively("12PASTE345");
    EXPECT_EQ(edit->Text(), "12345");
    edit->SetText("12");
    // A paste into "12" keeps only the three characters that fit.
    edit->TextEditedNatively("12PASTE");
    EXPECT_EQ(edit->Text(), "12PAS");
}

// A text written by code raises the change as the user's edits do, once per change; a quiet
// write raises none, and a masked text raises one change for the shape it takes.
TEST(Edit, TextSetByCodeRaisesTheChangeAndAQuietWriteNone) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    QStringList changes;
    edit->OnChange = [&](TObject*) { changes << edit->Text(); };
    edit->SetText("one");
    edit->SetText("one");
    edit->SetTextQuietly("two");
    edit->SetText("three");
    EXPECT_EQ(changes, QStringList({"one", "three"}));
    auto* masked = new TCustomMaskEdit(&form);
    masked->SetParent(&form);
    masked->SetEditMask("00:00;1;_");
    changes.clear();
    masked->OnChange = [&](TObject*) { changes << masked->Text(); };
    // "1234" is shaped to "12:34", so the later "12:34" matches the shown text and raises nothing.
    masked->SetText("1234");
    masked->SetText("12:34");
    EXPECT_EQ(changes, QStringList({"12:34"})) << "the same shape again is no change";
}

TEST(Edit, CharCaseTurnsTypedLettersOnly) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->CharCase = ecLowerCase;
    edit->SetText("Set By Code");
    type(*edit, "AbC");
    // Only the typed letters are lowered; the text from code keeps its capitals.
    EXPECT_EQ(edit->Text(), "abcSet By Code");
    // What a KeyPress handler makes of a key is typed, in the field's case.
    edit->OnKeyPress = [](TObject*, QChar& key) {
        if (key == '!') key = QChar('Q');
    };
    edit->SetText("");
    type(*edit, "!");
    EXPECT_EQ(edit->Text(), "q");
}

TEST(RichEdit, EnterTypesALineBreakAndStaysFromTheDefaultButton) {
    TForm form(nullptr);
    auto* memo = new TRichEdit(&form);
    memo->SetParent(&form);
    int dialogKeys = 0;
    // Catcher counts CM_DIALOGKEY messages reaching a sibling, showing whether Enter was passed to
    // the form.
    class Catcher : public TWinControl {
    public:
        using TWinControl::TWinControl;
        int* count = nullptr;
        void WndProc(TMessage& m) override {
            if (m.Msg == CM_DIALOGKEY) ++*count;
            TWinControl::WndProc(m);
        }
    };
    auto* catcher = new Catcher(&form);
    catcher->count = &dialogKeys;
    catcher->SetParent(&form);
    type(*memo, "line 1");
    // Enter arrives as both a key press and a '\r' character, as from a real keyboard; the memo
    // stores the break as "\n".
    keyPress(*memo, VK_RETURN);
    typeChar(*memo, QChar('\r'));
    type(*memo, "line 2");
    EXPECT_EQ(memo->Text(), "line 1\nline 2");
    EXPECT_EQ(dialogKeys, 0);

    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    keyPress(*edit, VK_RETURN);
    typeChar(*edit, QChar('\r'));
    // A plain edit passes Enter to the form once and types nothing.
    EXPECT_EQ(dialogKeys, 1);
    EXPECT_EQ(edit->Text(), "");
}

}  // namespace
