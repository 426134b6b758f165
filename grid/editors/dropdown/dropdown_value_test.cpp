/*
 * Checks the drop-down's value handling on a fixture-owned editor. Parameterised typing cases set
 * the type, precision and sign, write the raw text with a caret and selection, feed keys one by
 * one and compare Text(). The other cases cover valid characters and the length limit, the
 * separator jump, the keypad decimal key, change-event counts, money regrouping, caret limits set
 * by the prefix and suffix, written values read back through FloatValue, type changes,
 * normalisation when focus leaves, paste and copy.
 */
#include "grid/editors/dropdown/dropdown_fixture.h"
#include "platform/system/clipboard.h"

namespace {

class DropDownValue : public DropDownFixture {
protected:
    void type(const QString& keys) {
        // Each character goes through typeChar as its own keystroke, so per-key filtering and
        // change notices apply one key at a time.
        for (QChar c : keys) typeChar(*dd, c);
    }
    // Writes the edit's text as it stands and puts the caret (-1: the end) and selection.
    void start(const QString& text, int caret = -1, int selection = 0) {
        // SetTextDirect skips SetText's formatting and its prefix and suffix, so the edit holds
        // exactly the given string.
        dd->SetTextDirect(text);
        dd->SetSelStart(caret < 0 ? static_cast<int>(text.size()) : caret);
        dd->SetSelLength(selection);
    }
};

// One typing case: the edit type, precision and Signed flag, the starting text with its caret and
// selection, the keys to type ("\b" is Backspace), and the Text() expected after them.
struct Typing {
    const char* name;
    TDropDownEditType type;
    int precision;
    bool isSigned;
    const char* text;
    int caret;
    int selection;
    const char* keys;
    const char* expected;
};

class DropDownTyping : public DropDownValue, public ::testing::WithParamInterface<Typing> {};

TEST_P(DropDownTyping, EachEditTypeFiltersWhatIsTyped) {
    const Typing& t = GetParam();
    // The type is set before the precision because SetPrecision ignores types other than string,
    // float and money.
    dd->SetEditType(t.type);
    dd->SetPrecision(t.precision);
    dd->Signed = t.isSigned;
    start(t.text, t.caret, t.selection);
    type(t.keys);
    EXPECT_EQ(dd->Text(), t.expected) << t.name;
}

// Worked cases: in "12.34" at precision 2 the caret at 3 sits before '3', so a typed '9'
// overwrites it and gives "12.94", while a digit at the end is dropped. On signed numeric "12", a
// minus with the caret at 1 still puts the sign in front.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropDownTyping,
    ::testing::Values(
        Typing{"string takes anything", etString, 0, false, "ab", -1, 0, "c-1!", "abc-1!"},
        Typing{"backspace", etString, 0, false, "abc", -1, 0, "\b", "ab"},
        Typing{"numeric drops letters and an unsigned minus", etNumeric, 0, false, "12", -1, 0, "a-3", "123"},
        Typing{"a signed minus toggles the sign where the caret is", etNumeric, 0, true, "12", 1, 0, "-", "-12"},
        Typing{"and toggles it back", etNumeric, 0, true, "12", 1, 0, "--", "12"},
        Typing{"a minus over the whole value", etNumeric, 0, true, "12", 0, 2, "-", "-"},
        Typing{"float refuses a second separator", etFloat, -1, false, "1.5", -1, 0, ".2", "1.52"},
        Typing{"float with precision 0 refuses the separator", etFloat, 0, false, "12", -1, 0, ".", "12"},
        Typing{"float with a negative precision takes one", etFloat, -1, false, "12", -1, 0, "..", "12."},
        Typing{"full decimals drop digits at the end", etFloat, 2, false, "12.34", -1, 0, "5", "12.34"},
        Typing{"a digit among full decimals overwrites the next", etFloat, 2, false, "12.34", 3, 0, "9", "12.94"},
        Typing{"the separator into an empty value", etFloat, 2, false, "", 0, 0, ".", "0."},
        Typing{"letters never reach a float", etFloat, 2, false, "1", -1, 0, "x", "1"},
        Typing{"money groups its thousands as it is typed", etMoney, 0, false, "", 0, 0, "1234567", "1,234,567"},
        Typing{"money takes the separator after a whole group", etMoney, 2, false, "1,234", -1, 0, ".5", "1,234.5"},
        Typing{"money never takes a typed thousand separator", etMoney, 2, false, "12", -1, 0, ",", "12"},
        Typing{"hex keeps what it takes as typed", etHex, 0, false, "", 0, 0, "1aZ-f", "1a-f"},
        Typing{"alphanumeric", etAlphaNumeric, 0, false, "", 0, 0, "a1_ b", "a1b"},
        Typing{"upper case", etUppercase, 0, false, "", 0, 0, "abC", "ABC"},
        Typing{"lower case", etLowerCase, 0, false, "", 0, 0, "ABc", "abc"},
        Typing{"names", etMixedCase, 0, false, "", 0, 0, "john smith", "John Smith"},
        Typing{"ranges never start or double a separator", etRange, 0, false, "", 0, 0, ",1-5,,7;9x", "1-5,7;9"},
        Typing{"no separator beside another", etRange, 0, false, "1-", -1, 0, ",;", "1-"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The LengthLimit of 3 binds the integer part: "123" refuses a fourth digit. As a float at
// precision 2, a '9' at caret 1 is refused, while at caret 4, after the separator, it is inserted
// to give "123.95".
TEST_F(DropDownValue, ValidCharsAndTheLengthLimit) {
    dd->SetEditType(etValidChars);
    dd->ValidChars = "xyz";
    start("");
    type("xaybz");
    EXPECT_EQ(dd->Text(), "xyz");

    dd->SetEditType(etNumeric);
    dd->LengthLimit = 3;
    start("123");
    type("4");
    EXPECT_EQ(dd->Text(), "123");
    // A full integer part still takes the decimal separator and decimals, not more digits.
    dd->SetEditType(etFloat);
    dd->SetPrecision(2);
    start("123");
    type(".");
    EXPECT_EQ(dd->Text(), "123.");
    start("123.5", 1);
    type("9");
    EXPECT_EQ(dd->Text(), "123.5");
    start("123.5", 4);
    type("9");
    EXPECT_EQ(dd->Text(), "123.95");
}

// "1234.5" shows as "1,234.50", with the separator at index 5. Typing the separator again at caret
// 0 inserts nothing and moves the caret to 6, the first decimal.
TEST_F(DropDownValue, TheSeparatorTypedAgainJumpsToTheDecimals) {
    dd->SetEditType(etMoney);
    dd->SetPrecision(2);
    dd->SetText("1234.5");
    dd->SetSelStart(0);
    type(".");
    EXPECT_EQ(dd->Text(), "1,234.50");
    EXPECT_EQ(dd->SelStart(), 6);
}

// The expected "3," shows the keypad's decimal key arriving as the regional separator set through
// Use, not as '.'.
TEST_F(DropDownValue, TheKeypadDecimalKeyTypesTheRegionalSeparator) {
    Use(u',', u'.');
    dd->SetEditType(etFloat);
    dd->SetPrecision(-1);
    dd->ExcelStyleDecimalSeparator = true;
    start("3");
    keyDown(*dd, VK_DECIMAL, 0, ".");
    EXPECT_EQ(dd->Text(), "3,");
}

// Backspace over a full selection and a character replacing it each raise exactly one notice, and
// so does a signed minus. A 'q' refused by the numeric type raises none.
TEST_F(DropDownValue, EveryTypedChangeFiresOneChangeEvent) {
    int changes = 0;
    dd->OnChange = [&](TObject*) { ++changes; };
    start("abc", 0, 3);
    changes = 0;
    type("\b");
    EXPECT_EQ(dd->Text(), "");
    EXPECT_EQ(changes, 1);
    start("abc", 0, 3);
    changes = 0;
    type("x");
    EXPECT_EQ(dd->Text(), "x");
    EXPECT_EQ(changes, 1);
    dd->SetEditType(etNumeric);
    dd->Signed = true;
    start("5", 0);
    changes = 0;
    type("-");
    EXPECT_EQ(dd->Text(), "-5");
    EXPECT_EQ(changes, 1);
    type("q");
    EXPECT_EQ(changes, 1);
    dd->SetText("7");
    EXPECT_EQ(changes, 2) << "a text set by code is a change too";
}

// Money regroups its thousands after each digit and on a written value; the regrouping is part
// of that change, not one of its own.
TEST_F(DropDownValue, MoneyRegroupsWithoutAChangeEventOfItsOwn) {
    dd->SetEditType(etMoney);
    int changes = 0;
    dd->OnChange = [&](TObject*) { ++changes; };
    start("");
    changes = 0;
    type("1234");
    EXPECT_EQ(dd->Text(), "1,234");
    // Four digits raise four notices even though the fourth also regroups "1234" into "1,234"; the
    // regrouping's own notice is swallowed through blockChange_.
    EXPECT_EQ(changes, 4);
    type("5");
    EXPECT_EQ(changes, 5) << "a later key is told as before";
    changes = 0;
    // SetFloatValue writes through SetText and then FormatThousands: one notice for the write,
    // while the regrouping adds none.
    dd->SetFloatValue(1234567);
    EXPECT_EQ(dd->Text(), "1,234,567");
    EXPECT_EQ(changes, 1);
    changes = 0;
    dd->SetIntValue(7654321);
    EXPECT_EQ(dd->Text(), "7,654,321");
    EXPECT_EQ(changes, 1);
}

// The prefix "$ " is two characters long, so the value spans positions 2 to 4. Home and Left stop
// at 2, Backspace there leaves the prefix intact, and End, Right and Delete stop at 4 before "
// kg".
TEST_F(DropDownValue, PrefixAndSuffixStayOutOfTheCaretsWay) {
    dd->Prefix = "$ ";
    dd->Suffix = " kg";
    dd->SetText("12");
    EXPECT_EQ(dd->EditText(), "$ 12 kg");
    dd->SetSelStart(3);
    keyPress(*dd, VK_HOME);
    EXPECT_EQ(dd->SelStart(), 2);
    keyPress(*dd, VK_LEFT);
    EXPECT_EQ(dd->SelStart(), 2);
    type("\b");
    EXPECT_EQ(dd->Text(), "12");
    keyPress(*dd, VK_END);
    EXPECT_EQ(dd->SelStart(), 4);
    keyPress(*dd, VK_RIGHT);
    keyPress(*dd, VK_DELETE);
    EXPECT_EQ(dd->SelStart(), 4);
    EXPECT_EQ(dd->EditText(), "$ 12 kg");
    keyPress(*dd, VK_HOME, ssShift);
    EXPECT_EQ(dd->SelText(), "12");
    // A suffix the user damaged is still cut by its length.
    dd->SetTextDirect("$ 12 k");
    // The value after the prefix is "12 k"; cutting the three characters of " kg" leaves "1".
    EXPECT_EQ(dd->Text(), "1");
}

// Shift+Home selects the value backwards, from its end to the prefix: Shift+Right then takes
// its first character out of the selection.
TEST_F(DropDownValue, ShiftHomeSelectsTheValueBackToThePrefix) {
    dd->Prefix = "$";
    dd->SetText("1234");
    // Caret 3 falls between '2' and '3', yet Shift+Home selects all four digits.
    dd->SetSelStart(3);
    keyPress(*dd, VK_HOME, ssShift);
    EXPECT_EQ(dd->SelText(), "1234");
    keyPress(*dd, VK_RIGHT, ssShift);
    EXPECT_EQ(dd->SelText(), "234");
    keyPress(*dd, VK_RIGHT, ssShift);
    EXPECT_EQ(dd->SelText(), "34");
}

// One written case: the text passed to SetText, the Text() expected back, and the FloatValue
// expected from it.
struct Written {
    TDropDownEditType type;
    int precision;
    const char* written;
    const char* shown;
    double value;
};

class DropDownWriting : public DropDownValue, public ::testing::WithParamInterface<Written> {};

TEST_P(DropDownWriting, TextWritesAreFormattedAndReadBack) {
    const Written& w = GetParam();
    dd->SetEditType(w.type);
    dd->SetPrecision(w.precision);
    dd->SetText(w.written);
    EXPECT_EQ(dd->Text(), w.shown) << w.written;
    EXPECT_DOUBLE_EQ(dd->FloatValue(), w.value) << w.written;
}

// Read-backs: money at precision 0 keeps "1,234." and reads 1234 once the trailing separator is
// dropped. "Error" and "-" read 0, "ff" is shown as "FF" and reads 255, a string reads its leading
// number 12.5, and a range reads 0 through the default branch.
INSTANTIATE_TEST_SUITE_P(Cases, DropDownWriting,
                         ::testing::Values(Written{etMoney, 2, "", "0.00", 0},
                                           Written{etMoney, 2, "1234.5", "1,234.50", 1234.5},
                                           Written{etMoney, 0, "1,234.", "1,234.", 1234},
                                           Written{etFloat, 2, "3", "3.00", 3},
                                           Written{etFloat, 2, "Error", "Error", 0},
                                           Written{etNumeric, 0, "", "0", 0},
                                           Written{etNumeric, 0, "-", "-", 0},
                                           Written{etHex, 0, "ff", "FF", 255},
                                           Written{etString, 0, "12.5abc", "12.5abc", 12.5},
                                           Written{etRange, 0, "1-3", "1-3", 0}));

TEST_F(DropDownValue, FloatAndIntegerWritesByType) {
    dd->SetEditType(etMoney);
    dd->SetPrecision(2);
    // At precision 2, 1234567.891 is written as fixed "1234567.89" and then regrouped to
    // "1,234,567.89". IsModified is true because SetFloatValue sets it after SetText clears it.
    dd->SetFloatValue(1234567.891);
    EXPECT_EQ(dd->Text(), "1,234,567.89");
    EXPECT_TRUE(dd->IsModified());
    dd->SetEditType(etHex);
    dd->SetIntValue(255);
    EXPECT_EQ(dd->Text(), "FF");
    dd->SetEditType(etNumeric);
    dd->SetIntValue(-42);
    EXPECT_EQ(dd->Text(), "-42");
    // A value the new type cannot hold becomes 0.
    dd->SetEditType(etString);
    dd->SetText("abc");
    dd->SetEditType(etFloat);
    EXPECT_EQ(dd->Text(), "0.00");
}

// The test expects an empty numeric value to become "0" when focus leaves, unless
// AllowNumericNullValue is set. A float "3.5" is reformatted to "3.50" without becoming modified.
TEST_F(DropDownValue, LeavingTheEditNormalisesTheValue) {
    auto* next = new TExCustomDropDown(&owner);
    next->SetParent(&owner);
    dd->SetEditType(etNumeric);
    start("");
    next->SetFocus();
    EXPECT_EQ(dd->Text(), "0");

    dd->AllowNumericNullValue = true;
    dd->SetFocus();
    start("");
    next->SetFocus();
    EXPECT_EQ(dd->Text(), "");

    dd->SetEditType(etFloat);
    dd->SetPrecision(2);
    dd->SetFocus();
    start("3.5");
    dd->SetIsModified(false);
    next->SetFocus();
    EXPECT_EQ(dd->Text(), "3.50");
    EXPECT_FALSE(dd->IsModified());
}

// A paste is refused as a whole when any character fails the type's rules ("3a"). A money paste is
// formatted like a write. OnClipboardPaste receives the text as it would become, "1,234.50x", and
// clearing allow keeps the old text.
TEST_F(DropDownValue, PastesPassTheTypesRules) {
    dd->SetEditType(etNumeric);
    start("12");
    Clipboard().SetContent("3a", {});
    dd->Perform(WM_PASTE);
    EXPECT_EQ(dd->Text(), "12");
    Clipboard().SetContent("34", {});
    dd->Perform(WM_PASTE);
    EXPECT_EQ(dd->Text(), "1234");
    EXPECT_TRUE(dd->IsModified());

    dd->SetEditType(etMoney);
    dd->SetPrecision(2);
    dd->SetText("");
    dd->SelectAll();
    Clipboard().SetContent("1234.5", {});
    dd->Perform(WM_PASTE);
    EXPECT_EQ(dd->Text(), "1,234.50");

    bool asked = false;
    dd->OnClipboardPaste = [&](TObject*, QString value, bool& allow) {
        asked = value == "1,234.50x";
        allow = false;
    };
    dd->SetEditType(etString);
    dd->SetSelStart(static_cast<int>(dd->Text().size()));
    Clipboard().SetContent("x", {});
    dd->Perform(WM_PASTE);
    EXPECT_TRUE(asked);
    EXPECT_EQ(dd->Text(), "1,234.50");
}

// In "#hello" the value starts at 1, so selection start 2 with length 3 covers "ell". Both the
// event and the clipboard get only that part.
TEST_F(DropDownValue, CopyReportsTheSelectedPartOfTheValue) {
    dd->Prefix = "#";
    dd->SetText("hello");
    dd->SetSelStart(2);
    dd->SetSelLength(3);
    QString reported;
    dd->OnClipboardCopy = [&](TObject*, QString value, bool&) { reported = value; };
    dd->Perform(WM_COPY);
    EXPECT_EQ(reported, "ell");
    EXPECT_EQ(Clipboard().AsText(), "ell");
}

}  // namespace
