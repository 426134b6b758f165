/*
 * Tests the date-time pickers on a shown form. TAsgDateTimePicker is painted against the platform
 * TDateTimePicker, TCustomDateTimePicker is checked with auto-tab, and TExDateTimePicker is
 * checked as it joins date fields with a separate time part and carries an attached label. Keys go
 * through simulated messages, with posted messages processed between them, and painting is
 * compared through rendered images. The fixture sets '.' as the decimal separator and ',' as the
 * thousand separator. Colours are written with red in the low byte, as 0x0000FF renders pure red
 * and 0x00FF00 green.
 */
#include "grid/editors/ex_date_time_picker.h"

#include "grid/foundation/format_settings_fixture.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/system/date_time_text.h"
#include "platform/testkit/testkit.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace {

class DatePickersTest : public FormatSettingsFixture {
protected:
    void SetUp() override {
        Use(u'.', u',');
        // The form is sized and shown before any picker is made, so that focus and painting work.
        form.SetBounds(0, 0, 400, 200);
        form.Show();
    }
    template <typename T>
    T* make() {
        // Pickers are owned by the form. The tests that delete one do so to start each case with a
        // fresh picker.
        auto* picker = new T(&form);
        picker->SetParent(&form);
        picker->SetBounds(20, 20, 200, 22);
        return picker;
    }
    // A date-time picker showing 4 March 2024 at 9:00 in the format, moving on as digits are typed.
    TExDateTimePicker* autoTabbing(const QString& format) {
        auto* picker = make<TExDateTimePicker>();
        picker->SetFormat(format);
        picker->SetDateTime(at(2024, 3, 4, 9, 0, 0));
        picker->SetAutoTab(true);
        picker->SetFocus();
        return picker;
    }
    // Each typed character handled before the next, as the message loop runs between keys.
    static void type(TWinControl& control, const QString& text) {
        for (QChar c : text) {
            typeChar(control, c);
            // Posted messages run after each character, as they would between real keystrokes. The
            // burst test instead posts all its characters first.
            processPosted();
        }
    }
    static TDateTime at(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
        TDateTime time = 0;
        // The success flag of the time encoding is ignored, so an invalid time leaves time at 0,
        // midnight.
        TryEncodeTime(h, mi, s, ms, time);
        return EncodeDate(y, mo, d) + time;
    }

    TForm form{nullptr};
};

TEST_F(DatePickersTest, WithoutMetroAndWithCtl3DTheDatePickerPaintsAsThePlatformPicker) {
    auto* own = make<TAsgDateTimePicker>();
    auto* plain = make<TDateTimePicker>();
    own->SetDateTime(at(2024, 5, 6, 0, 0, 0));
    plain->SetDateTime(own->DateTime());
    own->ButtonColors.ButtonColor = 0x00FF00;
    // Without metro style the button colour does not show, and both renders match pixel for pixel.
    EXPECT_EQ(renderToImage(*own), renderToImage(*plain));
    EXPECT_EQ(own->Version(), "1.0.0.0");

    // Metro without border colours: the own button, but no own frame.
    own->SetMetroStyle(true);
    const QImage metro = renderToImage(*own);
    const QImage platform = renderToImage(*plain);
    // The button starts ButtonWidth from the right edge. One pixel past the point five pixels in,
    // the button's own colour must show.
    const int left = own->Width() - own->ButtonWidth() + 2 + 1 + 2;
    EXPECT_EQ(metro.pixelColor(left + 1, 5), QColor(0, 255, 0));
    // With no border colour, the frame pixel at the left edge matches the platform picker. Once a
    // border colour is set, that colour is painted there.
    EXPECT_EQ(metro.pixelColor(0, 5), platform.pixelColor(0, 5));
    own->SetBorderColor(0x0000FF);
    EXPECT_EQ(renderToImage(*own).pixelColor(0, 5), QColor(255, 0, 0));
}

TEST_F(DatePickersTest, APickerOnItsOwnNeverDrawsTheMetroFrame) {
    auto* picker = make<TCustomDateTimePicker>();
    picker->SetMetroStyle(true);
    picker->SetCtl3D(true);
    picker->SetBorderColor(0x0000FF);
    picker->ButtonColors.ButtonColor = 0x00FF00;
    const QImage image = renderToImage(*picker);
    // Counts pixels of either marker colour anywhere in the image. None may appear, even with
    // metro, Ctl3D, a border colour and a button colour all set.
    int marked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            marked += image.pixelColor(x, y) == QColor(0, 255, 0) || image.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_EQ(marked, 0);
}

TEST_F(DatePickersTest, AutoTabMovesOnOnlyWhenATypedDigitChangedTheTime) {
    auto* picker = make<TCustomDateTimePicker>();
    picker->SetKind(dtkTime);
    picker->SetDateTime(at(2024, 1, 1, 10, 30, 0));
    picker->SetAutoTab(true);
    picker->SetFocus();
    type(*picker, "1");
    EXPECT_EQ(picker->FieldIndex(), 0);  // waits for the second digit
    // Typing 1 then 0 enters 10 over 10. With no change, the caret stays in the hours.
    type(*picker, "0");  // 10 again: no change, no move
    EXPECT_EQ(picker->FieldIndex(), 0);
    type(*picker, "12");
    EXPECT_EQ(picker->DisplayText(), "12:30:00");
    // Typing 12 changes the hour, so the caret moves on to field index 2.
    EXPECT_EQ(picker->FieldIndex(), 2);  // the minutes
}

TEST_F(DatePickersTest, TheDateTimePickerJoinsTheDateFieldsAndTheTimePart) {
    auto* picker = make<TExDateTimePicker>();
    ASSERT_NE(picker->TimePart(), nullptr);
    EXPECT_TRUE(picker->TimePart()->Visible());
    picker->SetDateTime(at(2024, 3, 4, 10, 20, 30, 500));
    // The 500 ms are dropped, so the value reads back in whole seconds.
    EXPECT_EQ(picker->DateTime(), at(2024, 3, 4, 10, 20, 30));
    picker->TimePart()->SetTime(at(1899, 12, 30, 8, 15, 0));
    // Setting the time part replaces only the time of day. SetDate then replaces only the date and
    // keeps 8:15.
    EXPECT_EQ(picker->DateTime(), at(2024, 3, 4, 8, 15, 0));
    picker->SetDate(EncodeDate(2025, 1, 1));
    EXPECT_EQ(picker->DateTime(), at(2025, 1, 1, 8, 15, 0));
    EXPECT_EQ(picker->Version(), "1.2.0.0");

    const TRect part = picker->TimePart()->BoundsRect();
    // The time part sits 2 pixels from the top and ends 21 pixels short of the picker's right edge
    // at 200.
    EXPECT_EQ(part.Top, 2);
    EXPECT_EQ(part.Right, 200 - 21);

    // Switching to date only removes the time part, and switching back makes a new one.
    picker->SetKind(dkDate);
    EXPECT_EQ(picker->TimePart(), nullptr);
    picker->SetKind(dkDateTime);
    EXPECT_NE(picker->TimePart(), nullptr);
}

// The time part keeps the time it holds, typed there perhaps, through every new layout.
TEST_F(DatePickersTest, LayingOutTheTimePartKeepsItsTime) {
    // Each entry changes the layout in a different way, and the time set in the time part, 8:15,
    // must survive each one.
    const std::pair<const char*, std::function<void(TExDateTimePicker&)>> layouts[] = {
        {"width", [](TExDateTimePicker& p) { p.SetWidth(260); }},
        {"colour", [](TExDateTimePicker& p) { p.SetColor(clYellow); }},
        {"first paint", [](TExDateTimePicker& p) { renderToImage(p); }},
        {"border", [](TExDateTimePicker& p) { p.SetBorderStyle(bsNone); }},
        {"time format", [](TExDateTimePicker& p) { p.SetTimeFormat("HH:mm:ss"); }},
    };
    for (const auto& [what, layout] : layouts) {
        auto* picker = make<TExDateTimePicker>();
        picker->SetDateTime(at(2024, 3, 4, 10, 20, 30));
        picker->TimePart()->SetTime(at(1899, 12, 30, 8, 15, 0));
        layout(*picker);
        EXPECT_EQ(picker->DateTime(), at(2024, 3, 4, 8, 15, 0)) << what;
        delete picker;
    }
    auto* picker = make<TExDateTimePicker>();
    picker->SetDateTime(at(2024, 3, 4, 10, 20, 30));
    // Writing the time to the control itself, not to its time part, must also reach the combined
    // value.
    picker->SetTime(at(1899, 12, 30, 8, 15, 0));
    EXPECT_EQ(picker->DateTime(), at(2024, 3, 4, 8, 15, 0)) << "a time written to the control";
}

TEST_F(DatePickersTest, AnUntickedDateTimePickerDisablesItsTimePart) {
    auto* picker = make<TExDateTimePicker>();
    picker->SetShowCheckBox(true);
    // Unticking disables the time part. Space on the focused picker toggles the tick, and the time
    // part follows it.
    picker->SetChecked(false);
    EXPECT_FALSE(picker->TimePart()->Enabled());
    picker->SetFocus();
    keyPress(*picker, VK_SPACE);
    EXPECT_TRUE(picker->Checked());
    EXPECT_TRUE(picker->TimePart()->Enabled());
    keyPress(*picker, VK_SPACE);
    EXPECT_FALSE(picker->TimePart()->Enabled());
}

TEST_F(DatePickersTest, AutoTabLeavesTheLastDateFieldForTheTimePart) {
    // Checked both with an explicit day-first format and with the empty default format.
    for (const QString& format : {QString("dd/MM/yyyy"), QString()}) {
        SCOPED_TRACE(format.toStdString());
        auto* picker = autoTabbing(format);
        type(*picker, "15");
        EXPECT_EQ(picker->FieldIndex(), 2);  // on to the month
        keyPress(*picker, VK_RIGHT);
        // Filling the year, the last date field, moves the focus out of the date fields and into
        // the time part.
        type(*picker, "2023");
        EXPECT_TRUE(picker->TimePart()->Focused());
        delete picker;
    }
}

// Digits typed in one burst (a fast typist, a scanner) are queued whole before the first is
// handled: each still lands in the field the ones before it left the caret in.
TEST_F(DatePickersTest, AutoTabFillsTheFieldsInTurnFromDigitsQueuedInOneBurst) {
    const auto burst = [](TWinControl& control, const QString& digits) {
        // All characters are posted before any is handled, so each must find the field the
        // previous one moved to.
        for (QChar ch : digits) PostMessage(&control, WM_CHAR, ch.unicode());
        processPosted();
    };
    auto* time = make<TCustomDateTimePicker>();
    time->SetKind(dtkTime);
    time->SetDateTime(at(2024, 1, 1, 10, 30, 0));
    time->SetAutoTab(true);
    time->SetFocus();
    burst(*time, "114559");
    EXPECT_EQ(time->DateTime(), at(2024, 1, 1, 11, 45, 59));
    delete time;
    for (const QString& format : {QString("dd/MM/yyyy"), QString()}) {
        SCOPED_TRACE(format.toStdString());
        auto* picker = autoTabbing(format);
        // Day 05, month 07 and year 2023 fill the date fields in turn, and the time of 9:00 is
        // left as it was.
        burst(*picker, "05072023");
        EXPECT_EQ(picker->DateTime(), at(2023, 7, 5, 9, 0, 0));
        EXPECT_TRUE(picker->TimePart()->Focused());
        delete picker;
    }
}

TEST_F(DatePickersTest, TheDateTimePickersLabelTakesItsSettingsAndFollowsThePicker) {
    auto* picker = make<TExDateTimePicker>();
    picker->SetParentFont(false);
    picker->SetLabelCaption("When");
    TLabel& label = *picker->PickerLabel();
    picker->SetLabelPosition(lpTopLeft);
    picker->SetLabelMargin(6);
    EXPECT_EQ(picker->LabelMargin(), 6);
    // The picker's top is 20 and the label stands above it, so the label's bottom is 6 pixels
    // above the picker.
    EXPECT_EQ(label.Top(), 20 - label.Height() - 6);
    picker->SetLabelTransparent(true);
    EXPECT_TRUE(label.Transparent);
    TFont font;
    font.SetSize(14);
    picker->SetLabelFont(font);
    EXPECT_EQ(label.Font().Size(), 14);
    // Beside the picker the label leaves its caption's plain text width, an accelerator's "&"
    // counted as the picker has always measured it.
    picker->SetLabelCaption("&When");
    picker->SetLabelPosition(lpLeftCenter);
    TBitmap measure(1, 1);
    measure.Canvas().Font.Assign(label.Font());
    ASSERT_GT(measure.Canvas().TextWidth("&When"), measure.Canvas().TextWidth("When"));
    // With the "&When" caption left of the picker, the label's left is the picker's left minus the
    // width of "&When" (ampersand included) minus the margin of 6.
    EXPECT_EQ(label.Left(), picker->Left() - measure.Canvas().TextWidth("&When") - 6);

    // Disabled with the picker unless always enabled, which enables it at once.
    picker->SetEnabled(false);
    EXPECT_FALSE(label.Enabled());
    // Always-enabled re-enables a label already disabled with the picker, without waiting for the
    // picker to change.
    picker->SetLabelAlwaysEnabled(true);
    EXPECT_TRUE(label.Enabled());

    QStringList events;
    // Each handler records "?" if the sender is not the picker, so the label's events must report
    // the picker as their sender.
    picker->OnLabelClick = [&](TObject* sender) { events << (sender == picker ? "click" : "?"); };
    picker->OnLabelDblClick = [&](TObject* sender) { events << (sender == picker ? "double click" : "?"); };
    picker->OnClick = [&](TObject* sender) { events << (sender == picker ? "picker click" : "?"); };
    label.Perform(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    label.Perform(WM_LBUTTONUP, 0, 0);
    label.Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
    picker->SetEnabled(true);
    // A click on the time part must reach the picker's own OnClick.
    click(*picker->TimePart(), 3, 3);
    EXPECT_TRUE(events.contains("click"));
    EXPECT_TRUE(events.contains("double click"));
    EXPECT_TRUE(events.contains("picker click"));
    EXPECT_FALSE(events.contains("?"));

    // The label goes with the picker to a new parent, and hides and shows with it.
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 100, 300, 80);
    // Reparenting the picker moves the label to the panel, and hiding or showing the picker does
    // the same to the label.
    picker->SetParent(panel);
    EXPECT_EQ(label.Parent(), panel);
    picker->Hide();
    EXPECT_FALSE(label.Visible());
    picker->Show();
    EXPECT_TRUE(label.Visible());
}

TEST_F(DatePickersTest, LoadingAnUntickedDateTimePickerLeavesItUnticked) {
    auto* picker = make<TExDateTimePicker>();
    picker->SetShowCheckBox(true);
    picker->SetDateTime(at(2024, 5, 6, 7, 8, 9));
    picker->SetLabelCaption("Start");
    picker->SetChecked(false);
    // Loaded must not re-tick an unticked picker or re-enable its time part.
    picker->Loaded();
    EXPECT_FALSE(picker->Checked());
    EXPECT_FALSE(picker->TimePart()->Enabled());
    // With the parent's font the label takes the picker's, also when the parent's changes.
    form.Font().SetSize(15);
    EXPECT_EQ(picker->PickerLabel()->Font().Size(), 15);
}

}  // namespace
