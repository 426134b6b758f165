/*
 * Drives a TAsgSpinEdit on a form through simulated keys, typed characters, mouse messages and a
 * stepped clock, and checks its text and values for the integer, float, date and time spin types.
 * The fixture makes comma the decimal separator and dot the thousand separator, so floats read as
 * "3,25", and dates come out day first. Refused characters are counted through the beep counter.
 * Failed date and time steps are counted through the message boxes the test driver records. The
 * tests start from limits of 0 and 100, which the first test shows by clamping 250 and -5.
 */
#include "grid/editors/asg_spin_edit.h"

#include "grid/foundation/format_settings_fixture.h"
#include "platform/controls/form.h"
#include "platform/controls/message_beep.h"
#include "platform/system/date_time_text.h"
#include "platform/testkit/testkit.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

class AsgSpinEditTest : public FormatSettingsFixture {
protected:
    void SetUp() override {
        Use(u',', u'.');
        spin = new TAsgSpinEdit(&form);
        spin->SetParent(&form);
        spin->SetBounds(10, 10, 100, 21);
        // Focus is set last, after the edit has a parent and bounds, so that key and character
        // messages reach it.
        spin->SetFocus();
    }
    // Types text at the end; returns how many characters were refused (each with a beep).
    int type(const QString& text) {
        // Beeps are counted across the whole string, so "1a2-" refusing 'a' and '-' gives 2.
        const int before = BeepCount();
        for (QChar c : text) typeChar(*spin, c);
        return BeepCount() - before;
    }
    void caretAt(int pos) {
        spin->SetSelStart(pos);
    }

    TForm form{nullptr};
    TAsgSpinEdit* spin = nullptr;
};

TEST_F(AsgSpinEditTest, IntegersClampToTheirLimitsUnlessTheLimitsAreEqual) {
    spin->SetValue(250);
    EXPECT_EQ(spin->Text(), "100");
    spin->SetValue(-5);
    EXPECT_EQ(spin->Text(), "0");
    // With MaxValue equal to MinValue (both 0) no clamping applies, so 250 is kept.
    spin->MaxValue = 0;
    spin->SetValue(250);
    EXPECT_EQ(spin->Value(), 250);
    spin->SetText("12x");
    // MinValue is raised after the text is set and the value is read only when asked, so a text
    // that is not a number yields the current lower limit, 7.
    spin->MinValue = 7;
    EXPECT_EQ(spin->Value(), 7);  // not a number: the lower limit
    // A blank text reads as 0, below the lower limit of 7, not as the limit.
    spin->SetText(" ");
    EXPECT_EQ(spin->Value(), 0);
}

TEST_F(AsgSpinEditTest, KeysAndArrowButtonsStepAndTheEndsHold) {
    spin->SetValue(98);
    keyPress(*spin, VK_UP);
    keyPress(*spin, VK_UP);
    // The third step from 98 would reach 101, so it holds at 100.
    keyPress(*spin, VK_UP);
    EXPECT_EQ(spin->Value(), 100);
    keyPress(*spin, VK_DOWN);
    EXPECT_EQ(spin->Value(), 99);
    TExTimerSpeedButton* down = spin->Button()->DownButton();
    click(*down, 3, 3);
    EXPECT_EQ(spin->Value(), 98);
    // Read-only refuses the step with a single beep and leaves 98.
    spin->SetReadOnly(true);
    const int beeps = BeepCount();
    keyPress(*spin, VK_UP);
    EXPECT_EQ(spin->Value(), 98);
    EXPECT_EQ(BeepCount(), beeps + 1);
}

TEST_F(AsgSpinEditTest, StepsFromTheEndsOfTheIntegerRangeStayInIt) {
    // A typed value beyond the limits steps to the nearest limit; without limits it stays.
    spin->SetText("2147483647");
    keyPress(*spin, VK_UP);
    EXPECT_EQ(spin->Value(), 100);
    // Equal limits remove the range, so stepping up from INT_MAX must hold at INT_MAX rather than
    // wrap to INT_MIN, and stepping down from INT_MIN likewise holds.
    spin->MaxValue = 0;
    spin->SetText("2147483647");
    keyPress(*spin, VK_UP);
    EXPECT_EQ(spin->Value(), INT_MAX);
    spin->SetText("-2147483648");
    keyPress(*spin, VK_DOWN);
    EXPECT_EQ(spin->Value(), INT_MIN);
}

TEST_F(AsgSpinEditTest, AHeldArrowRepeatsAfter400MsThenEvery100) {
    spin->SetValue(10);
    TExTimerSpeedButton* up = spin->Button()->UpButton();
    mouseMessage(*up, WM_LBUTTONDOWN, 3, 3, MK_LBUTTON);
    // The first repeat comes 400 ms after the press: at 399 nothing has moved, and at 400 the
    // value is 11.
    advance(399);
    EXPECT_EQ(spin->Value(), 10);
    advance(1);
    EXPECT_EQ(spin->Value(), 11);
    advance(99);
    EXPECT_EQ(spin->Value(), 11);
    advance(1);
    EXPECT_EQ(spin->Value(), 12);
    // After the first repeat each 100 ms adds one, so 200 ms more take 12 to 14.
    advance(200);
    EXPECT_EQ(spin->Value(), 14);
    mouseMessage(*up, WM_LBUTTONUP, 3, 3);  // the release clicks once more
    EXPECT_EQ(spin->Value(), 15);
    // Once the button is released the timer stops, and a further second leaves 15.
    advance(1000);
    EXPECT_EQ(spin->Value(), 15);
}

TEST_F(AsgSpinEditTest, TypedCharactersAreFilteredByType) {
    spin->SetText("");
    EXPECT_EQ(type("1a2-"), 2);
    EXPECT_EQ(spin->Text(), "12");
    // A minus is accepted at the start of the text: caret 0 gives "-12".
    caretAt(0);
    EXPECT_EQ(type("-"), 0);
    caretAt(0);
    EXPECT_EQ(type("-"), 1);  // a second minus
    spin->SetSelStart(0);
    spin->SetSelLength(1);
    EXPECT_EQ(type("-"), 0);  // unless the one there is selected

    // With two decimals, ",25" after "3" is accepted in full. A third decimal and the thousand
    // separator are each refused with one beep.
    spin->SetSpinType(sptFloat);
    spin->SetPrecision(2);
    spin->SetText("3");
    caretAt(1);
    EXPECT_EQ(type(",25"), 0);
    EXPECT_EQ(type("7"), 1);  // a third decimal
    EXPECT_EQ(type("."), 1);  // the thousand separator
    EXPECT_EQ(spin->Text(), "3,25");
    // Selecting the '5' at position 3 lets a digit replace it even though two decimals are already
    // there, giving "3,29".
    spin->SetSelStart(3);
    spin->SetSelLength(1);
    EXPECT_EQ(type("9"), 0);  // replacing a selected decimal
    EXPECT_EQ(spin->Text(), "3,29");
    EXPECT_DOUBLE_EQ(spin->FloatValue(), 3.29);
}

TEST_F(AsgSpinEditTest, WithTheEditorDisabledOnlyStepsChangeTheValue) {
    // With editing off, typed characters beep, Delete changes nothing and a paste is ignored. Only
    // the up step moves 5 to 6, and the stepped text is left selected.
    spin->EditorEnabled = false;
    spin->SetValue(5);
    EXPECT_EQ(type("7"), 1);
    keyPress(*spin, VK_DELETE);
    keyPress(*spin, VK_UP);
    EXPECT_EQ(spin->Text(), "6");
    EXPECT_EQ(spin->SelLength(), 1);
    spin->Perform(WM_PASTE);
    EXPECT_EQ(spin->Text(), "6");
}

TEST_F(AsgSpinEditTest, FloatsTakeTheirPrecisionAndPageSteps) {
    spin->SetSpinType(sptFloat);
    // Before a precision is set the text shows 15 decimals of one third. Setting precision 2
    // rewrites it to "0,33".
    spin->SetFloatValue(1.0 / 3);
    EXPECT_EQ(spin->Text(), "0,333333333333333");
    spin->SetPrecision(2);
    EXPECT_EQ(spin->Text(), "0,33");
    // Page Up steps the float by 1, so 0,33 becomes 1,33.
    keyPress(*spin, VK_PRIOR);
    EXPECT_EQ(spin->Text(), "1,33");
    // With the Excel-style setting, the keypad's decimal key, whose character is '.', enters the
    // regional separator ','.
    spin->ExcelStyleDecimalSeparator = true;
    spin->SetText("");
    typeChar(*spin, '4');
    keyDown(*spin, VK_DECIMAL, 0, ".");  // the keypad's key types the regional separator
    keyUp(*spin, VK_DECIMAL);
    EXPECT_EQ(spin->Text(), "4,");
}

TEST_F(AsgSpinEditTest, DatesStepTheFieldUnderTheCaret) {
    spin->SetSpinType(sptDate);
    spin->SetDateValue(EncodeDate(2024, 1, 31));
    EXPECT_EQ(spin->Text(), "31/01/2024");
    // Caret 0 is in the day, so adding one day to 31 January rolls over into February.
    caretAt(0);
    keyPress(*spin, VK_UP);
    EXPECT_EQ(spin->Text(), "01/02/2024");
    caretAt(4);
    keyPress(*spin, VK_UP);  // the second field of a day-first format: the month
    EXPECT_EQ(spin->Text(), "01/03/2024");
    EXPECT_FALSE(spin->UsDates());
    // No 29 February in 2025: the step fails with the date error and the value stays.
    spin->SetDateValue(EncodeDate(2024, 2, 29));
    caretAt(8);
    const size_t boxes = driver().boxes().size();
    keyPress(*spin, VK_UP);
    EXPECT_EQ(spin->Text(), "29/02/2024");
    ASSERT_EQ(driver().boxes().size(), boxes + 1);
    EXPECT_EQ(driver().boxes().back().text, "Invalid argument to date encode");
    // From 31 March 2023 the year step gives a valid date, so it succeeds.
    spin->SetDateValue(EncodeDate(2023, 3, 31));
    caretAt(8);
    keyPress(*spin, VK_UP);  // any other day steps its year
    EXPECT_EQ(spin->Text(), "31/03/2024");
    // The value rebuilt from its date part and its time part matches itself within 1e-9, and it
    // lies after 2020.
    spin->SetText("0");
    EXPECT_NEAR(spin->DateValue(), DateOf(spin->DateValue()) + TimeOf(spin->DateValue()), 1e-9);
    EXPECT_GT(spin->DateValue(), EncodeDate(2020, 1, 1));  // "0" reads as now
}

TEST_F(AsgSpinEditTest, TimesStepByTheirUnitAndWrapAtMidnight) {
    spin->SetSpinType(sptTime);
    spin->SetTimeValue(0);
    EXPECT_EQ(spin->Text(), "00:00:00");
    // Caret 3 is in the minutes. One minute down from midnight wraps the whole time to 23:59:00,
    // and one hour up from 23 then wraps to 0.
    caretAt(3);
    keyPress(*spin, VK_DOWN);
    EXPECT_EQ(spin->Text(), "23:59:00");
    caretAt(0);
    keyPress(*spin, VK_UP);
    EXPECT_EQ(spin->Text(), "00:59:00");
    spin->ShowSeconds = false;
    // Hiding seconds takes effect only when the value is written again, and the hour then shows
    // without a leading zero.
    spin->SetTimeValue(spin->TimeValue());
    EXPECT_EQ(spin->Text(), "0:59");

    // An increment beyond its unit fails with the time error and the value stays.
    struct Case {
        int hours, minutes, seconds, caret;
    } cases[] = {{24, 1, 1, 0}, {1, 60, 1, 3}, {1, 90, 1, 3}};
    // The cases are an hour increment of 24 at the hours (caret 0), and minute increments of 60
    // and 90 at the minutes (caret 3). Each one fails and adds exactly one box.
    for (const Case& c : cases) {
        spin->IncrementHours = c.hours;
        spin->IncrementMinutes = c.minutes;
        spin->IncrementSeconds = c.seconds;
        const size_t boxes = driver().boxes().size();
        caretAt(c.caret);
        keyPress(*spin, VK_UP);
        EXPECT_EQ(spin->Text(), "0:59");
        ASSERT_EQ(driver().boxes().size(), boxes + 1);
        EXPECT_EQ(driver().boxes().back().text, "Invalid argument to time encode");
    }
}

TEST_F(AsgSpinEditTest, LeavingRewritesAValueOutsideItsLimits) {
    spin->SetText("500");
    // Moving the focus to the form makes the edit leave, which clamps the out-of-range 500 to the
    // upper limit of 100.
    form.SetFocus();
    EXPECT_EQ(spin->Text(), "100");
}

TEST_F(AsgSpinEditTest, TheSpinButtonKeepsItsLeastWidthAndSplitsBetweenItsArrows) {
    TAsgSpinButton& button = *spin->Button();
    button.SetDirection(spHorizontal);
    // Asked for width 12, the button keeps its least width of 20. The arrows split it into 0 to 10
    // and 11 to 21, and the up arrow points right with a 9-pixel glyph.
    button.SetBounds(0, 0, 12, 16);
    EXPECT_EQ(button.Width(), 20);
    EXPECT_EQ(button.DownButton()->BoundsRect(), (TRect{0, 0, 10, 16}));
    EXPECT_EQ(button.UpButton()->BoundsRect(), (TRect{11, 0, 21, 16}));
    EXPECT_EQ(button.UpButton()->ButtonDirection, bdRight);
    EXPECT_FALSE(button.UpButton()->Glyph().Empty());
    EXPECT_EQ(button.UpButton()->Glyph().Width(), 9);
}

}  // namespace
